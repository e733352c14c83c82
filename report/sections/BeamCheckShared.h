#pragma once
// What the source files of the beam-check sections share: the fixed margins,
// the trailing blank, the members of a check and the member envelopes of the
// three beam checks read in one form.

#include "data/CheckRecords.h"
#include "data/DesignRecords.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportFormats.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace beam_check {

inline constexpr int kMargin = 8;
inline constexpr int kCentre = 1;
inline constexpr int kNoSpan = -1;

// The member count of a check, bounded by its array.
inline int memberCount(int check) {
    if (check < 0 || check >= kDesignCheckCount)
        return 0;
    return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
}

inline std::span<const SMemberSection> members(int check) {
    if (check < 0 || check >= kDesignCheckCount)
        return {};
    return std::span<const SMemberSection>(g_CheckMembers[check], static_cast<size_t>(memberCount(check)));
}

// One blank line at the end while the page list counted one.
inline void trailingBlank(CMirelFile& file, int word2) {
    if (LowHalf(word2) != 0)
        file.WriteBlankLines(1);
}

// A member's forces and stresses for one effect (0 bending moment, 1 shear
// force): dead, live, impact, maximum, bending stress, shear stress and
// deflection, as the floor-system, main-girder and girder-support results
// hold them.
struct MemberEnvelope {
    double dead;
    double live;
    double impact;
    double maximum;
    double bendingStress;
    double shearStress;
    double deflection;
};
// Zero for a check, effect or member out of range.
MemberEnvelope envelopeOf(int check, int effect, int member);

// The live-load deflection's governing load of a member: single (one
// concentrated load P) or the moment M_l of several loads.
struct DeflectionLoad {
    bool single;
    double load;
    double moment;
};
DeflectionLoad deflectionLoadOf(int check, int member);

// The stress table of a check's members for one effect, for the viewer
// document and the printed report: force, section value (and a reinforced
// deck plate's girder beside it), stress, allowable and verdict. Headers
// row by row, symbols in the printed report's mark-up when printMarkup.
struct StressTable {
    std::vector<std::string> headers;
    std::vector<std::string> cells;
    int columns = 0;
    int layout = 0;
    bool reinforced = false;   // six columns: set three characters further left
};
StressTable StressTableOf(int check, int effect, bool printMarkup);

} // namespace beam_check
