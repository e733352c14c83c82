/*
 * Builds the one-line caption of a checked member, choosing a label or a full-width number by
 * style and then adding the section name and four dimensions. The string table supplies the name,
 * which is padded to a fixed column. Rejected arguments leave the caption empty because it is
 * cleared first.
 */
#include "content/CheckedMemberCaption.h"

#include "data/DesignCodes.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Text.h"
#include "content/ReportFormats.h"

#include <algorithm>

namespace {

constexpr int kSectionNameCount = 9; // the string table's section names
constexpr int kNameCells = 8;

} // namespace

std::string ReportSectionName(int shapeType) {
    if (shapeType == halvane::codes::kShapeTypeByDimensions || shapeType < 0 || shapeType >= kSectionNameCount)
        return {};
    return LoadStringRing(halvane::str::kSectionNameFirst + static_cast<unsigned>(shapeType));
}

std::string PaddedToEightCells(std::string_view name) {
    const int width = halvane::text::displayWidth(name);
    // The clamp matters: a name ten cells wide would give -2, which as a size_t asks for an
    // enormous string. Such a name goes out unpadded and uncut.
    std::string out(static_cast<size_t>(std::max(kNameCells - width, 0)), ' ');
    out += name;
    return out;
}

void FormatCheckedMemberCaption(std::string& out, int check, int member, int style) {
    out.clear();
    if (style != 0 && style != 1)
        return;
    if (check < 0 || check >= kDesignCheckCount)
        return;
    // Bounds the stored count, so a value beyond kMaxCheckMembers cannot admit a larger member
    // index.
    const int count = std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
    if (member < 0 || member >= count)
        return;
    const SMemberSection& m = g_CheckMembers[check][member];
    out = "　";
    if (style == 0) {
        out += "検討部材：";
    } else {
        out += ReportSectionNumber(member);
        out += "）";
    }
    out += PaddedToEightCells(ReportSectionName(m.shapeType));
    out += FormatPlain(" %4.0lf×%4.0lf×%4.1lf×%4.1lf", m.H, m.B, m.t1, m.t2);
}
