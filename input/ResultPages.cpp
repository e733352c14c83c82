/*
 * Turns the stored results of the design checks into what the results dialog shows: the list of
 * pages of a check, a grid or a set of fields for a page, and the commands for previous, next and
 * close. The records are global and are read at the call. Grids with a row for each member start
 * from memberGrid, which fills the six common columns; the page then writes its own headings and
 * cells from column 6 on. Verdicts against a limit become a mark on the cell. Navigation searches
 * the calculated checks, or follows a fixed route in guided mode.
 */
#include "input/ResultPages.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "engine/CommandIds.h"
#include "engine/substructure/PileDesign.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <tuple>
#include <utility>

namespace str = halvane::str;

namespace {

namespace cmd = halvane::cmd;
// Values of g_GuidedDesignMode whose route has a next step after some checks. 0 means that guided
// mode is off.
constexpr int kGuidedRoadDeck = 2;
constexpr int kGuidedTemporaryJetty = 3;
constexpr int kArbitraryIndex = 12;      // direction 0, after the twelve live-load kinds
// Also the index of the first column a page adds, where the loops that blank out an unsolved pile
// begin.
constexpr int kMemberColumns = 6;        // No, section, H, B, t1, t2
constexpr const char* kNoSolution = "解なし";

bool isSi() {
    return g_UnitSystem == 1;
}

const char* unitText(const char* si, const char* conventional) {
    return isSi() ? si : conventional;
}

// The pattern must hold exactly one conversion, for a double. Text beyond 63 characters is cut
// off.
std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// A damaged count is clamped to 0 to kMaxCheckMembers and an unknown check gives 0, so callers can
// loop up to the result without testing either.
int memberCount(int check) {
    if (check < 0 || check >= kDesignCheckCount)
        return 0;
    return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
}

bool hasLiveOrArbitraryLoads(int check) {
    // Must come before the lookup below, which uses check as an index. Checks from
    // kLiveLoadCheckCount on have no live loads and no free loads.
    if (check < 0 || check >= kLiveLoadCheckCount)
        return false;
    return CountEnabledLoadCases(check) != 0 || g_FreeLoads[check].count > 0;
}

std::string fullWidthDigit(int n) {
    static const char* const digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    // 3 gives the full-width digit, while 10 or a negative number comes out in ordinary digits.
    return n >= 0 && n <= 9 ? digits[n] : std::to_string(n);
}

ResultMark markOf(bool within) {
    return within ? ResultMark::Within : ResultMark::Over;
}

// ---- the common member grid

// Columns 0 to 5 and the two heading rows; the page adds its own columns.
ResultGrid memberGrid(int check, const std::vector<int>& widths, bool breakDimensionHeads) {
    ResultGrid g;
    g.fixedColumns = 1;
    g.headingRows = 2;
    g.widthUnits = widths;
    // The widths decide the number of columns, so they must cover the six common columns as well
    // as those of the page.
    const int cols = int(widths.size());
    g.align.assign(size_t(cols), ResultAlign::Right);
    g.align[0] = ResultAlign::Centre;
    g.align[1] = ResultAlign::Left;
    g.headings.assign(2, std::vector<std::string>(size_t(cols)));
    g.headings[0][0] = "No";
    g.headings[0][1] = "形鋼名";
    g.headings[0][2] = "標準断面寸法\n(mm)";
    // The second set starts with a line break, which drops the letters to the lower line on pages
    // whose own second-row headings have two lines.
    static const char* const dims[2][4] = {{"H", "B", "t1", "t2"}, {"\nH", "\nB", "\nt1", "\nt2"}};
    for (int c = 0; c < 4; ++c)
        g.headings[1][size_t(2 + c)] = std::string(dims[breakDimensionHeads ? 1 : 0][c]);
    // A merge is first column, first row, last column, last row: the number and the section name
    // span both heading rows, and the dimensions heading covers columns 2 to 5 of the first row.
    g.merges = {{0, 0, 0, 1}, {1, 0, 1, 1}, {2, 0, 5, 0}};
    const int n = memberCount(check);
    for (int i = 0; i < n; ++i) {
        const SMemberSection& m = g_CheckMembers[check][i];
        std::vector<ResultCell> row(static_cast<size_t>(cols));
        row[0].text = std::to_string(i + 1);
        // The clamp keeps the string id within the eight section names even when the stored shape
        // type is out of range.
        row[1].text = LoadStringRing(str::kSectionNameFirst + unsigned(std::clamp(m.shapeType, 0, 7)));
        row[2].text = format("%4.0f", m.H);
        row[3].text = format("%4.0f", m.B);
        row[4].text = format("%4.1f", m.t1);
        row[5].text = format("%4.1f", m.t2);
        g.rows.push_back(std::move(row));
    }
    return g;
}

void setHead(ResultGrid& g, int col, const std::string& row0, const std::string& row1) {
    g.headings[0][size_t(col)] = row0;
    g.headings[1][size_t(col)] = row1;
}

// A value beside its limit, the pair under one row-0 heading.
void setPairHead(ResultGrid& g, int col, const std::string& row0, const char* value, const char* limit) {
    // The limit goes into col + 1, so col must not be the last column. The merge stretches row0
    // over both.
    g.headings[0][size_t(col)] = row0;
    g.headings[1][size_t(col)] = value;
    g.headings[1][size_t(col + 1)] = limit;
    g.merges.push_back({col, 0, col + 1, 0});
}

std::vector<int> widthsOf(std::initializer_list<int> leading, int extra, int extraWidth) {
    // With the six common widths, an extra of 4 and an extraWidth of 12 the result has ten
    // entries: the six as given, then 12 four times.
    std::vector<int> w(leading);
    w.insert(w.end(), size_t(extra), extraWidth);
    return w;
}

// ---- navigation

int nearestCalculated(int check, int step) {
    // The search starts beside check, so check itself is never returned. With checks 0, 2 and 5
    // calculated, a start at 2 finds 0 with step -1 and 5 with step +1. The step must not be 0, or
    // the loop would stay on an uncalculated check for good.
    for (int k = check + step; k >= 0 && k < kDesignCheckCount; k += step)
        if (g_CheckState[k] != 0)
            return k;
    return -1;
}

// ---- load-case values

struct CaseValues {
    // Indexed by direction, then by live-load kind, with one more slot for the free loads. m holds
    // moments, or reactions for the intermediate piles, and s holds shears. What a check has no
    // value for stays 0.
    double m[kLoadingDirectionCount][kArbitraryIndex + 1] = {};
    double s[kLoadingDirectionCount][kArbitraryIndex + 1] = {};
};

void collectCases(int check, int member, CaseValues& v) {
    // The member matters to the floor system and the main girder, which keep values for each
    // member. The other checks keep one value for each load case.
    const int m = std::clamp(member, 0, kMaxCheckMembers - 1);
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        // All kinds are copied, whether enabled or not; LoadCaseGrid picks its rows by the
        // settings afterwards.
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            switch (check) {
            case kCheckFloorSystem:
                v.m[d][k] = g_FloorResults[0].caseMaxima[d][k][m].design;
                v.s[d][k] = g_FloorResults[1].caseMaxima[d][k][m].design;
                break;
            case kCheckMainGirder:
                v.m[d][k] = g_GirderResults.effect[0].caseMax[d][k][m].total;
                v.s[d][k] = g_GirderResults.effect[1].caseMax[d][k][m].total;
                break;
            case kCheckGirderSupport:
                v.m[d][k] = g_GirderSupportResults.effect[0].cases[d][k].caseMax;
                v.s[d][k] = g_GirderSupportResults.effect[1].cases[d][k].caseMax;
                break;
            // The pile reactions have no shear part, so s stays 0 here and for their free loads
            // below.
            default:
                v.m[d][k] = g_PileReactionResults.caseTotal[d][k];
                break;
            }
        }
    }
    // Free loads have no direction, so their value goes into direction 0 alone and the same slot
    // of the other direction stays 0.
    double* am = &v.m[0][kArbitraryIndex];
    double* as = &v.s[0][kArbitraryIndex];
    switch (check) {
    case kCheckFloorSystem:
        *am = g_FloorResults[0].freeLoadBlocks[m].governingEffect;
        *as = g_FloorResults[1].freeLoadBlocks[m].governingEffect;
        break;
    case kCheckMainGirder:
        *am = g_GirderResults.effect[0].freeLoads[m].effectTotal;
        *as = g_GirderResults.effect[1].freeLoads[m].effectTotal;
        break;
    case kCheckGirderSupport:
        *am = g_GirderSupportResults.effect[0].freeLoads.maximum;
        *as = g_GirderSupportResults.effect[1].freeLoads.maximum;
        break;
    default:
        *am = g_PileReactionResults.freeLoads.total;
        break;
    }
}

// Keeps the first of equal largest values (within the tolerance); nothing
// is kept while every value is 0 or below.
struct Largest {
    // Offered 5, 8 and 8 for rows 0 to 2 it ends on row 1, as the second 8 is not larger. A row
    // still at -1 tells the caller to mark nothing.
    double value = 0.0;
    int row = -1;
    void offer(double v, int r) {
        if (CompareTol(v, value) > 0) {
            value = v;
            row = r;
        }
    }
};

// Takes the place of the load-case list when IsGirderReactionMode holds. It has a row for each
// main girder, with the reaction due to the moment beside the one due to the shear.
ResultGrid reactionGrid() {
    ResultGrid g;
    g.fixedColumns = 1;
    g.headingRows = 1;
    g.widthUnits = {3, 25, 25};
    g.align = {ResultAlign::Centre, ResultAlign::Right, ResultAlign::Right};
    g.headings = {{"No", std::string("曲げﾓｰﾒﾝﾄによる主桁反力\n") + unitText("(kN)", "(tf)"),
                   std::string("せん断力による主桁反力\n") + unitText("(kN)", "(tf)")}};
    g.label = " ";
    // A damaged girder count must not read past the ten girders.
    const int n = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    for (int i = 0; i < n; ++i) {
        g.rows.push_back({{std::to_string(i + 1)},
                          {FormatForceValue(g_GirderReactions.reactionForMoment[i], 0)},
                          {FormatForceValue(g_GirderReactions.reactionForShear[i], 0)}});
    }
    return g;
}

// The listing index of a live-load kind among the load names: the L-load
// kinds 10 and 11 skip the unnamed second parts.
unsigned loadNameIndex(int kind) {
    // Kind 10 becomes index 11 and kind 11 becomes 13, while the kinds from 0 to 9 keep their
    // number. Names and states are both looked up with this index.
    return kind == LiveLoadKind::kLLoadA ? 11u : kind == LiveLoadKind::kLLoadB ? 13u : unsigned(kind);
}

// ---- pile pages

const SPileHeadConditions& headConditions(int check) {
    // Must agree with the member set that EmbedmentGrid picks through p: the embedment check has
    // conditions of its own, and other checks read those of the pile design.
    return check == kCheckEmbedment ? g_EmbedmentConditions : g_PileConditions;
}

ResultCell noSolution() {
    // The Over mark makes a missing answer show up as a failure and not as a cell without a
    // verdict.
    return {kNoSolution, ResultMark::Over};
}

} // namespace

// Selector 13 counts for the girder support check alone. In this mode ResultPagesOf offers the
// reaction page even when no live or free load is set, since the page does not list load cases.
bool IsGirderReactionMode(int check) {
    return check == kCheckGirderSupport && GetDesignSelector(13) == 0;
}

// The pages appear in the order they are added here. A load-case page of a member carries the
// member's index and a displacement page its axis. An unknown check gives an empty list.
std::vector<ResultPageEntry> ResultPagesOf(int check) {
    std::vector<ResultPageEntry> pages;
    const bool loads = hasLiveOrArbitraryLoads(check);
    switch (check) {
    case kCheckFloorSystem:
    case kCheckMainGirder:
        pages.push_back({ResultPageKind::StressCheck, "応力度照査"});
        // Each member has its own case values and so a page of its own. The index passed on counts
        // from 0 and the title from 1, so index 0 is titled with the digit １.
        if (loads)
            for (int i = 0; i < memberCount(check); ++i)
                pages.push_back({ResultPageKind::LoadCase, "検討部材" + fullWidthDigit(i + 1), i});
        pages.push_back({ResultPageKind::DeadLoad, "死荷重"});
        break;
    case kCheckGirderSupport:
        pages.push_back({ResultPageKind::StressCheck, "応力度照査"});
        if (IsGirderReactionMode(check) || loads)
            pages.push_back({ResultPageKind::LoadCase, "主桁反力"});
        pages.push_back({ResultPageKind::DeadLoad, "死荷重"});
        break;
    case kCheckIntermediatePile:
        // One page serves all members here, because the case totals of the piles are not kept by
        // member.
        if (loads)
            pages.push_back({ResultPageKind::LoadCase, "活荷重一覧"});
        pages.push_back({ResultPageKind::DeadLoadTotal, "死荷重"});
        break;
    case kCheckEmbedment:
        pages.push_back({ResultPageKind::Embedment, "必要根入れ長"});
        break;
    case kCheckPile:
        // Any nonzero pileCalcType replaces the whole set of pile pages with the single page of
        // tip forces.
        if (g_CalcConditions.pileCalcType != 0) {
            pages.push_back({ResultPageKind::PileTipForce, "支持杭先端の作用力"});
            break;
        }
        pages.push_back({ResultPageKind::Embedment, "必要根入れ長"});
        // Mode 2 has a displacement page for each axis, and the other modes show axis 0 alone. The
        // last number of an entry is the axis that DisplacementGrid takes.
        if (GetDesignSelector(7) == 2) {
            pages.push_back({ResultPageKind::Displacement, "杭の変位(強軸)", 0, 0});
            pages.push_back({ResultPageKind::Displacement, "杭の変位(弱軸)", 0, 1});
        } else {
            pages.push_back({ResultPageKind::Displacement, "杭の変位", 0, 0});
        }
        pages.push_back({ResultPageKind::PileStressCheck, "応力度照査"});
        break;
    case kCheckBracing:
    case kCheckHorizontalTie:
    case kCheckBolt:
        pages.push_back({ResultPageKind::StressCheck, "応力度照査"});
        break;
    default:
        break;
    }
    return pages;
}

// A check outside the known range leaves the brackets empty instead of loading a string that
// belongs to something else.
std::string ResultDialogTitle(int check) {
    std::string title = "計算結果（";
    if (check >= 0 && check < kDesignCheckCount)
        title += LoadStringRing(str::kCheckTitleFirst + unsigned(check));
    return title + "）";
}

bool IsResultPreviousEnabled(int check) {
    if (g_GuidedDesignMode != 0)
        return true;
    // Agrees with ResultPreviousCommand outside guided mode: enabled exactly when a calculated
    // check lies before this one.
    return nearestCalculated(check, -1) >= 0;
}

bool IsResultNextEnabled(int check) {
    // Mode 0 searches the calculated checks. The two guided routes go on from a fixed range of
    // checks whether or not the next one has been calculated, and any other mode has no next step.
    switch (g_GuidedDesignMode) {
    case 0: return nearestCalculated(check, +1) >= 0;
    case kGuidedRoadDeck: return check == 0 || check == 1;
    case kGuidedTemporaryJetty: return check >= 0 && check <= 4;
    default: return false;
    }
}

// Returns 0 when there is nowhere to go. Outside guided mode uncalculated checks are skipped: from
// check 2, with 1 uncalculated and 0 calculated, the command is kResultsFirst + 0.
int ResultPreviousCommand(int check) {
    if (g_GuidedDesignMode == 0) {
        const int k = nearestCalculated(check, -1);
        return k >= 0 ? cmd::kResultsFirst + k : 0;
    }
    // The members-to-check screen of the check; the intermediate piles have
    // none and go back to their dead loads.
    switch (check) {
    case kCheckFloorSystem:
    case kCheckMainGirder:
    case kCheckGirderSupport: return cmd::kSuperstructureMembers[check];
    case kCheckIntermediatePile: return cmd::kDeadLoads[kCheckIntermediatePile];
    case kCheckEmbedment: return cmd::kEmbedmentMembers;
    case kCheckPile: return cmd::kPileMembers;
    default: return 0;
    }
}

// Outside guided mode this leads to the results of the next calculated check. In guided mode it
// leads to an input screen instead: after the main girder and the girder support to the live-load
// setting of the check that follows, hence check + 1.
int ResultNextCommand(int check) {
    if (g_GuidedDesignMode == 0) {
        const int k = nearestCalculated(check, +1);
        return k >= 0 ? cmd::kResultsFirst + k : 0;
    }
    switch (check) {
    case kCheckMainGirder:
    case kCheckGirderSupport: return cmd::kLiveLoadSetting[check + 1];
    case kCheckIntermediatePile:
        // Without soil data there is no embedment to find: on to the pile design.
        return g_CalcConditions.bearingFormulaKind == halvane::codes::kBearingDirectInput ? cmd::kPileConditions : cmd::kEmbedmentConditions;
    case kCheckEmbedment: return cmd::kPileConditions;
    default: return 0;
    }
}

int ResultCloseCommand() {
    // A guided run closes by going on to saving the project under a name. Otherwise 0 stands for
    // no command, as in the two functions above.
    return g_GuidedDesignMode != 0 ? cmd::kFileSaveAs : 0;
}

// ---- stress check page

ResultGrid StressCheckGrid(int check) {
    // Relies on the floor system, main girder and girder support being consecutive values. These
    // three have a deflection in column 10, so they add five columns where the others add four.
    const bool beam = check >= kCheckFloorSystem && check <= kCheckGirderSupport;
    ResultGrid g = memberGrid(check, widthsOf({3, 10, 5, 5, 5, 5}, beam ? 5 : 4, 12), true);
    const std::string stressUnit = unitText("(N/mm^2)", "(kgf/cm^2)");
    // Braces and ties show a slenderness ratio in the first pair where the other checks show a
    // stress.
    const bool slender = check == kCheckBracing || check == kCheckHorizontalTie;
    if (beam)
        setPairHead(g, 6, "曲げ応力度\n" + stressUnit, "計算値\nσ", "許容値\nσ_a");
    else if (slender)
        setPairHead(g, 6, "細長比\n", "計算値\nl／R", "上限値\na");
    else
        setPairHead(g, 6, "支圧応力度\n" + stressUnit, "計算値\nσ", "許容値\nσ_a");
    // The choice holds for all rows, because it is made on the bracing record as a whole and not
    // for each member. Ties take the compression heading in every case.
    if (check == kCheckBracing && !BracingInCompression(g_BracingData))
        setPairHead(g, 8, "軸方向引張応力度\n" + stressUnit, "計算値\nσ_t", "許容値\nσ_ta");
    else if (slender)
        setPairHead(g, 8, "軸方向圧縮応力度\n" + stressUnit, "計算値\nσ_c", "許容値\nσ_ca");
    else
        setPairHead(g, 8, "せん断応力度\n" + stressUnit, "計算値\nτ", "許容値\nτ_a");
    if (beam)
        setHead(g, 10, std::string("たわみ量\n") + unitText("(mm)", "(cm)"), "\nδ");

    // Depends on the unit system of the data, not on that of the display. Outside system 1 lengths
    // count as cm, so a deflection of 1.2 becomes 12 mm for the verdict.
    const double toMm = g_DataUnitSystem == 1 ? 1.0 : 10.0;
    // memberGrid made one row for each member, so the row number also serves as the member index
    // into the result records.
    for (int i = 0; i < int(g.rows.size()); ++i) {
        double v1 = 0, l1 = 0, v2 = 0, l2 = 0, deflection = 0;
        const double* allowable = g_CheckAllowables[check].allowable[i];
        switch (check) {
        // Index 0 is the moment side and index 1 the shear side, as in collectCases. The
        // deflection comes from the moment side.
        case kCheckFloorSystem:
            v1 = g_FloorResults[0].memberEnvelope[i].bendingStress;
            v2 = g_FloorResults[1].memberEnvelope[i].shearStress;
            deflection = g_FloorResults[0].memberEnvelope[i].deflection;
            l1 = allowable[0];
            l2 = allowable[1];
            break;
        case kCheckMainGirder:
            v1 = g_GirderResults.effect[0].envelope[i].bendingStress;
            v2 = g_GirderResults.effect[1].envelope[i].shearStress;
            deflection = g_GirderResults.effect[0].envelope[i].deflection;
            l1 = allowable[0];
            l2 = allowable[1];
            break;
        case kCheckGirderSupport:
            v1 = g_GirderSupportResults.effect[0].members[i].bendingStress;
            v2 = g_GirderSupportResults.effect[1].members[i].shearStress;
            deflection = g_GirderSupportResults.effect[0].members[i].deflection;
            l1 = allowable[0];
            l2 = allowable[1];
            break;
        // The slenderness limit is one value for all members, while the allowable axial stress is
        // looked up for each of them.
        case kCheckBracing:
            v1 = g_BracingData.slenderness[i];
            l1 = g_BracingData.slendernessLimit;
            v2 = g_BracingData.memberStress[i];
            l2 = allowable[0];
            break;
        case kCheckHorizontalTie:
            v1 = g_TieData.slenderness[i];
            l1 = g_TieData.slendernessLimit;
            v2 = g_TieData.memberStress[i];
            l2 = allowable[0];
            break;
        // The bolts take both limits from their own record, the same for every row, and leave the
        // table of allowables unused.
        default:
            v1 = g_BoltData.bearingStress[i];
            l1 = g_BoltData.allowableBearingStress;
            v2 = g_BoltData.shearStress[i];
            l2 = g_BoltData.allowableShearStress;
            break;
        }
        std::vector<ResultCell>& row = g.rows[size_t(i)];
        // The same flag picks the judged quantity here and the number format below, so a change to
        // one must be made to the other.
        const JudgedQuantity first = slender ? JudgedQuantity::Slenderness : JudgedQuantity::Stress;
        row[6] = {slender ? FormatFixed6p1(v1) : FormatStressValue(v1, 0), markOf(IsWithinLimitAsJudged(first, v1, l1))};
        row[7].text = slender ? FormatFixed6p1(l1) : FormatStressValue(l1, 0);
        row[8] = {FormatStressValue(v2, 0), markOf(IsWithinLimitAsJudged(JudgedQuantity::Stress, v2, l2))};
        row[9].text = FormatStressValue(l2, 0);
        if (beam && check == kCheckFloorSystem && DeckPlateFloor()) {
            // A deck plate's deflection is never worked out: no value and
            // no verdict, as the report's summary has it.
            row[10] = {"－", ResultMark::None};
        } else if (beam) {
            // Judged in mm in either unit system.
            const double span = GetMemberDeflectionSpan(check, i) * toMm;
            // The divisor and the limit in mm are set for each check, and the span for each
            // member, so equal deflections can get different verdicts.
            const bool within = IsDeflectionWithinLimit(deflection * toMm, span, g_CalcConditions.deflectionDivisor[check],
                                                        g_CalcConditions.deflectionLimitMm[check])
                                != 0;
            // Passes the deflection on as stored; the conversion to mm serves the verdict alone.
            row[10] = {FormatForceNumber(deflection), markOf(within)};
        }
    }
    return g;
}

// ---- load-case page

ResultGrid LoadCaseGrid(int check, int memberIndex) {
    // Must come first: in this mode the page shows the reactions of the main girders, and neither
    // the member index nor the load cases play a part.
    if (IsGirderReactionMode(check))
        return reactionGrid();
    // The intermediate piles have one value column, the reaction. Column 5 does not exist in their
    // grid, so each write to it has to stay behind this flag.
    const bool reactions = check == kCheckIntermediatePile;
    ResultGrid g;
    g.fixedColumns = 4;
    g.headingRows = 1;
    g.widthUnits = {3, 20, 18, 9, 14};
    g.align = {ResultAlign::Centre, ResultAlign::Left, ResultAlign::Left, ResultAlign::Centre, ResultAlign::Right};
    g.headings = {{"No", "荷重名称\n", "状 態\n", "方 向\n",
                   reactions ? std::string("R_max\n") + unitText("(kN)", "(tf)")
                             : std::string("M_max\n") + unitText("(kN･m)", "(tf･m)")}};
    if (!reactions) {
        g.widthUnits.push_back(14);
        g.align.push_back(ResultAlign::Right);
        g.headings[0].push_back(std::string("S_max\n") + unitText("(kN)", "(tf)"));
    }
    // A member index out of range falls back to the nearest valid one, because it indexes the
    // member table and the case values.
    const int member = std::clamp(memberIndex, 0, kMaxCheckMembers - 1);
    // These two checks have a page for each member, so the label tells which section is shown. H
    // 300, B 300, t1 10 and t2 15 end the label as 300×300×10.0×15.0.
    if (check == kCheckFloorSystem || check == kCheckMainGirder) {
        const SMemberSection& m = g_CheckMembers[check][member];
        char text[160];
        std::snprintf(text, sizeof text, "%s：%.0lf×%.0lf×%.1lf×%.1lf",
                      LoadStringRing(str::kSectionNameFirst + unsigned(std::clamp(m.shapeType, 0, 7))).c_str(), m.H, m.B,
                      m.t1, m.t2);
        g.label = text;
    } else {
        g.label = " ";
    }
    // A check without live-load settings gets the headings alone. The return has to stand before
    // g_LiveLoadSettings and g_FreeLoads are indexed with check.
    if (check < 0 || check >= kLiveLoadCheckCount)
        return g;

    CaseValues v;
    collectCases(check, member, v);
    Largest largestM, largestS;
    auto addRow = [&](std::string name, std::string state, std::string direction, double m, double s) {
        // Taken before the row is added, so n is the row's own index, which the maxima remember,
        // and n + 1 is the number printed. Cases that are not enabled leave no gap in the
        // numbering.
        const int n = int(g.rows.size());
        std::vector<ResultCell> row(size_t(g.columnCount()));
        row[0].text = std::to_string(n + 1);
        row[1].text = std::move(name);
        row[2].text = std::move(state);
        row[3].text = std::move(direction);
        row[4].text = reactions ? FormatForceValue(m, 0) : FormatMomentValue(m, 0);
        largestM.offer(m, n);
        if (!reactions) {
            row[5].text = FormatForceValue(s, 0);
            largestS.offer(s, n);
        }
        g.rows.push_back(std::move(row));
    };
    const SLiveLoadSetting& setting = g_LiveLoadSettings[check];
    // With the kind outside and the direction inside, the two directions of one load stand on
    // neighbouring rows.
    for (int k = 0; k < kLiveLoadKindCount; ++k) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            if (!LiveLoadCaseFlag(setting, d, k))
                continue;
            const unsigned s = loadNameIndex(k);
            // The L loads act along the whole deck: no direction to name.
            const char* direction = k >= 9 ? "" : d == 0 ? "平 行" : "直 交";
            addRow(LoadStringRing(str::kLiveLoadNameFirst + s), LoadStringRing(str::kLiveLoadStateFirst + s), direction, v.m[d][k],
                   v.s[d][k]);
        }
    }
    // Comes last in the list but takes part in the search for the largest value like any other
    // row.
    if (g_FreeLoads[check].count != 0)
        addRow("任意荷重", "", "", v.m[0][kArbitraryIndex], v.s[0][kArbitraryIndex]);
    // Done after all rows are in, since a later one may still be larger. The Within mark
    // highlights the governing case here; nothing is compared with a limit.
    if (largestM.row >= 0)
        g.rows[size_t(largestM.row)][4].mark = ResultMark::Within;
    // For the pile reactions no shear is ever offered, so the row stays -1 and the missing column
    // 5 is not touched.
    if (largestS.row >= 0)
        g.rows[size_t(largestS.row)][5].mark = ResultMark::Within;
    return g;
}

// ---- pile pages

ResultGrid EmbedmentGrid(int check) {
    // With direct input there is no ultimate capacity and no safety factor to show, so the page
    // adds three columns instead of five.
    const bool direct = g_CalcConditions.bearingFormulaKind == halvane::codes::kBearingDirectInput;
    ResultGrid g = memberGrid(check, widthsOf({3, 10, 5, 5, 5, 5}, direct ? 3 : 5, 14), false);
    const std::string forceUnit = unitText("(kN)", "(tf)");
    // Set 0 belongs to the embedment check and set 1 to the pile design. Members and bearing
    // results are read with the same index.
    const int p = check == kCheckEmbedment ? 0 : 1;
    const SPileHeadConditions& head = headConditions(check);
    // The allowable capacity and the vertical load move with the layout: columns 7 and 8 with
    // direct input, 9 and 10 otherwise.
    int qa = 0;
    int v = 0;
    if (direct) {
        setHead(g, 6, "根入れ長\n(m)", "L");
        setHead(g, 7, "許容支持力\n" + forceUnit, "Q_a");
        setHead(g, 8, "軸方向鉛直力\n" + forceUnit, "V");
        qa = 7;
        v = 8;
    } else {
        setHead(g, 6, check == kCheckEmbedment ? "必要根入れ長\n(m)" : "根入れ長\n(m)", "");
        setHead(g, 7, "極限支持力\n" + forceUnit, "Q_u");
        setHead(g, 8, "安全率\n", "F_s");
        setHead(g, 9, "許容支持力\n" + forceUnit, "Q_a");
        setHead(g, 10, "軸方向鉛直力\n" + forceUnit, "V");
        qa = 9;
        v = 10;
    }
    for (int i = 0; i < int(g.rows.size()); ++i) {
        const SPileMember& member = g_PileMembers[p][i];
        const SPileBearingResult& bearing = g_PileBearingResults[p][i];
        const bool solved = bearing.status != kPileResultNoSolution;
        std::vector<ResultCell>& row = g.rows[size_t(i)];
        // Here the length is itself the result, so it gives way to the no-solution text when none
        // was found. In the other cases the member's own embedment length is shown and stands even
        // then.
        const bool requiredLength = !direct && check == kCheckEmbedment;
        row[6].text = FormatMetreValue(requiredLength ? member.requiredEmbedment : member.embedmentLength, 0);
        if (requiredLength && !solved)
            row[6] = noSolution();
        // With direct input column 7 is the allowable capacity and column 8 the load, so these two
        // cells must not be written in that layout.
        if (!direct) {
            row[7] = solved ? ResultCell{FormatForceValue(bearing.ultimateCapacity, 0)} : noSolution();
            row[8].text = format("%.3lf", head.safetyFactor);
        }
        // The load is judged against the capacity, but the mark sits on the capacity: a load of
        // 500 against 600 marks the 600 as within.
        row[size_t(qa)] = solved ? ResultCell{FormatForceValue(bearing.allowableCapacity, 0),
                                              markOf(IsWithinLimitAsJudged(JudgedQuantity::Force, head.verticalLoad,
                                                                           bearing.allowableCapacity))}
                                 : noSolution();
        // The vertical load belongs to the pile head conditions and is the same in every row.
        row[size_t(v)].text = FormatForceValue(head.verticalLoad, 0);
    }
    return g;
}

ResultGrid DisplacementGrid(int axis) {
    // Column 10 exists only while this flag is set, so both its heading and its cells depend on
    // it.
    const bool slope = GetDesignSelector(8) != 0;
    ResultGrid g = memberGrid(kCheckPile, widthsOf({3, 10, 5, 5, 5, 5}, slope ? 5 : 4, 14), false);
    const std::string lengthUnit = unitText("(mm)", "(cm)");
    setHead(g, 6, "杭の特性値\n(m^-^1)", "β");
    setHead(g, 7, std::string("最大曲げﾓｰﾒﾝﾄ\n") + unitText("(kN･m)", "(tf･m)"), "M_max");
    setHead(g, 8, "杭頭変位\n" + lengthUnit, "δ");
    setHead(g, 9, "地表面変位\n" + lengthUnit, "f");
    if (slope)
        setHead(g, 10, "杭頭傾斜角\n(rad)", "α");
    // Anything but 1 falls back to axis 0, which keeps the index at 0 or 1.
    const int a = axis == 1 ? 1 : 0;
    for (int i = 0; i < int(g.rows.size()); ++i) {
        const SPileDesignResult& design = g_PileDesignResults[i];
        const SPileAxisResult& r = design.axis[a];
        std::vector<ResultCell>& row = g.rows[size_t(i)];
        // Without a solution every added column gets the text, including the optional slope, and
        // the row is finished before any result is formatted.
        if (design.status == kPileResultNoSolution) {
            for (int c = kMemberColumns; c < g.columnCount(); ++c)
                row[size_t(c)] = noSolution();
            continue;
        }
        row[6].text = FormatPerMetreValue(r.beta, 0);
        // Two moments are stored for the axis, and this column shows one of them.
        row[7].text = FormatMomentValue(PickLargerMagnitude(r.moment1, r.moment2), 0);
        row[8].text = FormatPreciseSectionLength(r.headDisplacement, 0);
        row[9].text = FormatPreciseSectionLength(r.groundDisplacement, 0);
        if (slope)
            row[10].text = FormatFixed7p4(r.headSlope, 0);
    }
    return g;
}

ResultGrid PileStressGrid() {
    const int mode = GetDesignSelector(7);
    // Mode 0 has three pairs: axial stress, bending stress and the ratio. The other modes have
    // two: the ratio and then the combined stress. The ratio therefore sits in column 10 or in
    // column 6, which the special cases below have to follow.
    const bool axial = mode == 0;
    ResultGrid g = memberGrid(kCheckPile, widthsOf({3, 10, 5, 5, 5, 5}, axial ? 6 : 4, 14), false);
    const std::string stressUnit = unitText("(N/mm^2)", "(kgf/cm^2)");
    if (axial) {
        setPairHead(g, 6, "軸方向圧縮応力度\n" + stressUnit, "σ_c", "σ_ca");
        setPairHead(g, 8, "曲げ圧縮応力度\n" + stressUnit, "σ_b", "σ_ba");
        setPairHead(g, 10, "式１\n", "計算値", "許容値");
    } else {
        setPairHead(g, 6, "式１\n", "計算値", "許容値");
        setPairHead(g, 8, "式２\n", "計算値", "許容値");
    }
    // Gives the value with its verdict and the limit without one, in the order of the two columns
    // of a pair.
    auto stressPair = [](double value, double limit) {
        return std::pair{ResultCell{FormatStressValue(value, 0),
                                    markOf(IsWithinLimitAsJudged(JudgedQuantity::Stress, value, limit))},
                         ResultCell{FormatStressValue(limit, 0)}};
    };
    // The limit of a ratio is fixed at 1.0: 0.850 is within and 1.200 is over.
    auto ratioPair = [](double value) {
        return std::pair{ResultCell{format("%10.3f", value),
                                    markOf(IsWithinLimitAsJudged(JudgedQuantity::StressRatio, value, 1.0))},
                         ResultCell{format("%3.1f", 1.0)}};
    };
    for (int i = 0; i < int(g.rows.size()); ++i) {
        const SPileDesignResult& design = g_PileDesignResults[i];
        // The stress check is made on the record of axis 1 in every mode.
        const SPileAxisResult& r = design.axis[1];
        const double* allowable = g_CheckAllowables[kCheckPile].allowable[i];
        std::vector<ResultCell>& row = g.rows[size_t(i)];
        // The ordinary values are written first and the special cases below replace some of them,
        // so this order must stay.
        if (axial) {
            std::tie(row[6], row[7]) = stressPair(r.axialStress, allowable[0]);
            std::tie(row[8], row[9]) = stressPair(r.bendingStress, allowable[1]);
            std::tie(row[10], row[11]) = ratioPair(r.stressRatio);
        } else {
            std::tie(row[6], row[7]) = ratioPair(r.stressRatio);
            // The combined stress has its own allowable at index 3; the entries 0 and 1 serve the
            // separate stresses of mode 0.
            std::tie(row[8], row[9]) = stressPair(r.combinedStress, allowable[3]);
        }
        // No answer for the pile: its values are not numbers; the limits stand.
        if (design.status == kPileResultNoSolution) {
            // A step of 2 hits the value columns 6, 8 and 10 and passes over the limits in 7, 9
            // and 11.
            for (int c = kMemberColumns; c < g.columnCount(); c += 2)
                row[size_t(c)] = noSolution();
            // Keeps the buckling and out-of-range texts below from replacing the no-solution text.
            continue;
        }
        // At an Euler strength the ratio and the amplified stress have no
        // bound: the pile buckles, which the cells say instead of "inf".
        if (PileMemberEulerStrengthReached(i) >= 0) {
            // Mode 0 replaces column 10 alone, so the axial and bending stresses stay readable.
            // The other modes replace both the ratio in column 6 and the combined stress in column
            // 8.
            const int first = axial ? 10 : 6;
            for (int c = first; c < g.columnCount(); c += 2)
                row[size_t(c)] = ResultCell{"座屈", ResultMark::Over};
        } else if (design.bendingBeyondFormula != 0) {
            // No allowable bending stress (l/b beyond its formula): the
            // ratio is no answer.
            row[size_t(axial ? 10 : 6)] = ResultCell{"範囲外", ResultMark::Over};
        }
    }
    return g;
}

// ---- dead-load pages

ResultGrid DeadLoadGrid(int check) {
    // The two widths after the common six are for the moment and the shear. Neither is judged, so
    // no cell of this page gets a mark.
    ResultGrid g = memberGrid(check, {3, 10, 5, 5, 5, 5, 14, 14}, false);
    setHead(g, 6, std::string("最大曲げﾓｰﾒﾝﾄ\n") + unitText("(kN･m)", "(tf･m)"), "M_max");
    setHead(g, 7, std::string("最大せん断力\n") + unitText("(kN)", "(tf)"), "S_max");
    for (int i = 0; i < int(g.rows.size()); ++i) {
        // A check other than the three below would print these zeros.
        double moment = 0.0;
        double shear = 0.0;
        if (check == kCheckFloorSystem) {
            moment = g_FloorDeadLoads.moment[i];
            shear = g_FloorDeadLoads.shear[i];
        } else if (check == kCheckMainGirder) {
            moment = g_GirderDeadLoads.moment[i];
            shear = g_GirderDeadLoads.shear[i];
        } else if (check == kCheckGirderSupport) {
            moment = g_GirderSupportDeadLoads.selfWeightMoment[i];
            shear = g_GirderSupportDeadLoads.selfWeightShear[i];
        }
        g.rows[size_t(i)][6].text = FormatMomentValue(moment, 0);
        g.rows[size_t(i)][7].text = FormatForceValue(shear, 0);
    }
    return g;
}

// Adds up R over the rows in use. A damaged count is clamped to the capacity of the table and no
// rows give 0; rows of 12.5 and 7.5 give 20.
double DeadReactionRd1() {
    const SPileDeadReaction& r = g_PileDeadReaction;
    const int n = std::clamp(r.d1RowCount, 0, kPileRowCapacity);
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += r.d1Rows[i].R;
    return sum;
}

// Column 4 of a row plays the part here that R has in DeadReactionRd1. The bound is taken from the
// array itself and so follows a change of its size.
double DeadReactionRd2() {
    const SPileDeadReaction& r = g_PileDeadReaction;
    constexpr int kRows = int(std::size(r.d2Rows));
    const int n = std::clamp(r.d2RowCount, 0, kRows);
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += r.d2Rows[i][4];
    return sum;
}

// The order is fixed, the d1 sum first and the d2 sum second. The third decimal in tf keeps about
// the resolution of two decimals in kN, as 0.001 tf is roughly 0.01 kN.
std::vector<ResultField> DeadLoadTotalFields() {
    const char* pattern = isSi() ? "%.2lf" : "%.3lf";
    const char* unit = unitText("kN", "tf");
    return {{format(pattern, DeadReactionRd1()), unit}, {format(pattern, DeadReactionRd2()), unit}};
}

// Reads the first pile's record of axis 0 alone, so the page shows one set of forces however many
// members there are. The order is vertical load, horizontal load, moment, and the decimals follow
// the unit system as in DeadLoadTotalFields.
std::vector<ResultField> PileTipForceFields() {
    const SPileAxisResult& tip = g_PileDesignResults[0].axis[0];
    const char* pattern = isSi() ? "%.2lf" : "%.3lf";
    return {{format(pattern, tip.tipVerticalLoad), unitText("kN", "tf")},
            {format(pattern, tip.tipHorizontalLoad), unitText("kN", "tf")},
            {format(pattern, tip.tipMoment), unitText("kN･m", "tf･m")}};
}
