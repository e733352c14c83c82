#pragma once
// The pile chapter (check 5): the builders of its input and bearing items,
// and what its result items (content/sections/PileResultContent.h) share:
// the selector values, the bounded member count, member index and axis, the
// member caption, the plain printf conversion some lines
// use, and the verdicts of the stress check.

#include "content/items/ContentBuilders.h"
#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"

#include <algorithm>
#include <span>
#include <string>

namespace pile_report {

using halvane::codes::kBothAxes;          // selector 7: designed about both axes
inline constexpr int kFinitePile = 1;      // selector 8
inline constexpr int kHeadFixed = 2;       // selector 9 of the semi-infinite pile
inline constexpr const char* kNoValue = "----";

// A pile check always has one to five members; a count from a damaged file
// never indexes past the arrays.
inline int memberCount() { return std::clamp(g_CheckMemberCount[kCheckPile], 1, kMaxCheckMembers); }
inline int boundedAxis(int axis) { return axis == 1 ? 1 : 0; }
inline bool validMember(int m) { return m >= 0 && m < memberCount(); }

inline const SMemberSection& member(int m) { return g_CheckMembers[kCheckPile][m]; }
inline const SPileAxisResult& axisResult(int m, int axis) { return g_PileDesignResults[m].axis[boundedAxis(axis)]; }

inline bool lacksSolution(int m) { return g_PileDesignResults[m].status == kPileResultNoSolution; }
// The stress check's record: axis block 1 holds it in every mode.
inline const SPileAxisResult& stressOf(int m) { return g_PileDesignResults[m].axis[1]; }

// "%8s %4.0lf×%4.0lf×%4.1lf×%4.1lf": the section name (blank for a section
// given by its dimensions) and the size.
std::string memberCaption(const SMemberSection& s);

} // namespace pile_report

// True when the lateral analysis of member m about axis a has no answer:
// the engine marked the member and this axis has no characteristic value or
// is a finite pile too short for its constants.
bool PileAxisLacksSolution(int member, int axis);
// The second cause alone: the report says why the values are missing.
bool PileAxisTooShort(int member, int axis);
// The OK/OUT texts of item 610 for member m: the interaction ratio and the
// local-buckling stress; both "OUT" for a member without solution.
const char* PileRatioVerdictText(int member);
const char* PileLocalBucklingVerdictText(int member);
// Where member m's axial stress reaches an Euler strength its stress check
// divides by, the words that stand for the unbounded ratio and stress
// ("σc ≧ σeaz：座屈" in the report's mark-up); empty otherwise. Both
// verdicts are then OUT.
std::string PileBucklingWords(int member);
// The words that stand for member m's interaction ratio where it has no
// meaning: the buckling words above, or, where the flange fixing distance
// lies beyond the bending formula (l/b > 30), words that say so; empty
// otherwise. The ratio's verdict is then OUT.
std::string PileRatioWords(int member);
// The legend text of the allowable axial stress (from "："), named by the
// axis whose radius made it: member m's, or with m = -1 the check's members
// together (the least radius where they differ).
std::string PileColumnAllowableText(int member);

namespace content {
class ItemContent;
}

// The tip dimensions of the piles of check (the embedment or the pile
// check): width or diameter (both axes when designed so), tip area and
// perimeter, one row per member, then a blank line.
void AddPileDimensionTable(content::ItemContent& out, int margin, int check, UnitNotation notation);

// The pile chapter's builders: title, design conditions, members and
// allowable stresses, the place of the bearing calculations, the tip forces
// of a supporting pile.
std::span<const ContentBinding> PileContent();
