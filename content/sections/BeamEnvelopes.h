#pragma once
// The member envelopes of the three beam checks (floor system, main girder,
// girder support) read in one form, for the viewer's and the printed beam
// sections alike, and the members of a check.

#include "data/UnitFormat.h"

#include <span>
#include <string>
#include <vector>

struct SMemberSection;

namespace beam_check {

// The member count of a check, bounded by its array; 0 outside the checks.
int memberCount(int check);
std::span<const SMemberSection> members(int check);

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
// concentrated load P) or the moment M_l of several loads; fromFreeLoads
// when that load or moment is the arbitrary loads' (the main girder).
struct DeflectionLoad {
    bool single;
    double load;
    double moment;
    bool fromFreeLoads;
};
DeflectionLoad deflectionLoadOf(int check, int member);

// The coefficients k of a span's deflection: M_l L^2 / 9.6 E I for several
// loads or a distributed one, P L^3 / 48 E I for one load at mid-span.
inline constexpr double kSpanCoefficient = 9.6;
inline constexpr double kPointCoefficient = 48.0;

// One member's row of the deflection section: the load it comes from, the
// length it is judged against (cm or mm, as GetMemberDeflectionSpan) and
// whether that is an arm, the deflection, and the coefficient k that turns
// the row's numbers into it: deflection = M_l L^2 / (k E I), or P L^3 /
// (k E I) for one load. On an arm k is the free end's own (3 for a load at a
// cantilever's tip, 3 L / (L + L_b) at an overhang's with the support's
// turn, 4 for a uniform load on a cantilever); unknown where nothing bends it.
struct DeflectionRow {
    DeflectionLoad load{};
    bool arm = false;
    double span = 0.0;
    double deflection = 0.0;
    double coefficient = 0.0;
    bool coefficientKnown = true;
};
DeflectionRow deflectionRowOf(int check, int member);

// The stress table of a check's members for one effect, for the viewer
// document and the printed report: force, section value (and a reinforced
// deck plate's girder beside it), stress, allowable and verdict. Headers
// row by row, symbols in the printed report's mark-up when printMarkup, units
// in notation.
struct StressTable {
    std::vector<std::string> headers;
    std::vector<std::string> cells;
    int columns = 0;
    int layout = 0;
    bool reinforced = false;   // six columns: set three characters further left
};
StressTable StressTableOf(int check, int effect, bool printMarkup, UnitNotation notation);

} // namespace beam_check
