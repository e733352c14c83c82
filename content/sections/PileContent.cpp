#include "content/sections/PileContent.h"

#include "data/DesignCodes.h"
#include "data/Numeric.h"
#include "engine/CheckOutcome.h"
#include "platform/Text.h"

#include <cstdio>

namespace pile_report {

std::string plainFormat(const char* format, double a) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a);
    return buffer;
}

std::string plainFormat(const char* format, double a, double b, double c) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

std::string memberCaption(const SMemberSection& s) {
    constexpr unsigned kSectionNameFirst = 64300;
    constexpr int kSectionNameCount = 9;
    constexpr int kNameCells = 8;
    std::string name;
    if (s.shapeType != halvane::codes::kShapeTypeByDimensions && s.shapeType >= 0 && s.shapeType < kSectionNameCount)
        name = LoadStringRing(kSectionNameFirst + static_cast<unsigned>(s.shapeType));
    // "%8s" of the CP932 form: right-aligned in eight half-width cells.
    std::string caption(static_cast<size_t>(std::max(kNameCells - halvane::text::displayWidth(name), 0)), ' ');
    caption += name;
    char size[128];
    std::snprintf(size, sizeof size, " %4.0lf×%4.0lf×%4.1lf×%4.1lf", s.H, s.B, s.t1, s.t2);
    return caption + size;
}

} // namespace pile_report

using namespace pile_report;

bool PileAxisLacksSolution(int member, int axis) {
    if (member < 0 || member >= kMaxCheckMembers)
        return true;
    return lacksSolution(member) && !(axisResult(member, axis).beta > 0.0);
}

const char* PileRatioVerdictText(int member) {
    if (member < 0 || member >= kMaxCheckMembers || lacksSolution(member))
        return "OUT";
    return IsInteractionRatioWithinLimit(stressOf(member).stressRatio) != 0 ? "OK" : "OUT";
}

const char* PileLocalBucklingVerdictText(int member) {
    if (member < 0 || member >= kMaxCheckMembers || lacksSolution(member))
        return "OUT";
    return IsStressWithinLimit(stressOf(member).combinedStress, g_CheckAllowables[kCheckPile].allowable[member][3])
                   != 0
               ? "OK"
               : "OUT";
}
