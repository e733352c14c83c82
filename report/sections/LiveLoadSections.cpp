// Items 20 and 99 of the floor-system and main-girder chapters, and the case
// caption that every live-load section opens with.

#include "report/sections/LiveLoadSections.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "content/CheckedMemberCaption.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "content/sections/ListingKinds.h"
#include "report/document/ReportOutput.h"
#include "report/sections/BeamCheckShared.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <string>
#include <vector>

using namespace beam_check;

namespace {

constexpr int kCaptionMargin = 6;
constexpr int kLegendMargin = 12;
constexpr int kLegendText = 16;
// Only 1 means perpendicular; any other value reads as parallel.
const char* directionWord(int direction) { return direction == 1 ? "直交" : "平行"; }

// Member captions are omitted when a check has fewer than two members, as there is nothing to tell
// apart.
bool isMultiMember() { return memberCount(g_CurrentCheck) >= 2; }

void writeMemberCaption(CMirelFile& file, int member) {
    std::string caption;
    FormatCheckedMemberCaption(caption, member, 0);
    file.WriteReportText(kCaptionMargin, caption);
}

// The three values of one live-load case of the current check, as the case
// maxima hold them: live, impact part, with impact.
struct CaseValues {
    // The zero defaults are what the summary prints when a combination has no stored result.
    double live = 0.0;
    double impact = 0.0;
    double total = 0.0;
};

// Case 2: the intermediate piles' maximum reaction (one record per case, no
// member).
constexpr int kPileReactionCase = 2;

// Picks the result store from the current check and brings its differently named fields into one
// live, impact, total order. The floor and girder branches do not test direction and kind, so
// callers must pass them in range, as the loops of WriteLiveSummary do.
CaseValues caseValues(int effect, int direction, int kind, int member) {
    CaseValues v;
    if (effect == kPileReactionCase && g_CurrentCheck == kCheckIntermediatePile) {
        if (direction < 0 || direction >= kLoadingDirectionCount || kind < 0 || kind >= kLiveLoadKindCount)
            return v;
        const SPileReactionResults& r = g_PileReactionResults;
        v = {r.cases[direction][kind].liveReaction, r.caseImpact[direction][kind], r.caseTotal[direction][kind]};
        return v;
    }
    // Effect 2 outside the intermediate-pile check ends here with zeros, because the floor and
    // girder results are read only for moment and shear.
    if (effect < 0 || effect > 1 || member < 0 || member >= kMaxCheckMembers)
        return v;
    if (g_CurrentCheck == kCheckFloorSystem) {
        const SFloorCaseMax& m = g_FloorResults[effect].caseMaxima[direction][kind][member];
        v = {m.live, m.impactPart, m.design};
    } else if (g_CurrentCheck == kCheckMainGirder) {
        const SGirderCaseMax& m = g_GirderResults.effect[effect].caseMax[direction][kind][member];
        v = {m.effect, m.impactPart, m.total};
    }
    return v;
}

// The arbitrary-load result with impact of a member.
double arbitraryTotal(int effect, int member) {
    if (effect == kPileReactionCase && g_CurrentCheck == kCheckIntermediatePile)
        return g_PileReactionResults.freeLoads.total;
    if (effect < 0 || effect > 1 || member < 0 || member >= kMaxCheckMembers)
        return 0.0;
    if (g_CurrentCheck == kCheckFloorSystem)
        return g_FloorResults[effect].freeLoadBlocks[member].governingEffect;
    if (g_CurrentCheck == kCheckMainGirder)
        return g_GirderResults.effect[effect].freeLoads[member].effectTotal;
    return 0.0;
}

// The three symbols head the table columns. The value and impact symbols appear again in the
// legend, each with its explanatory text.
struct SummaryTexts {
    const char* value;
    const char* impact;
    const char* total;
    const char* valueText;
    const char* impactText;
};

// Indexed by effect: moment, shear, pile reaction. The order must match the effect codes, and
// WriteLiveSummary clamps to 0 to 2 so that the subscript stays inside.
constexpr SummaryTexts kSummaryTexts[] = {
    {"M@_{l}", "M@_{i}", "M@_{l}＋M@_{i}", "：活荷重による最大曲げモーメント", "：衝撃係数による最大曲げモーメント"},
    {"S@_{l}", "S@_{i}", "S@_{l}＋S@_{i}", "：活荷重による最大せん断力", "：衝撃係数による最大せん断力"},
    {"R@_{l}", "R@_{i}", "R@_{l}＋R@_{i}", "：活荷重による中間杭の最大反力", "：衝撃係数による中間杭の最大反力"},
};

} // namespace

// Only the listing kind, number and direction shape the caption; the other parameters have no
// influence on it.
void LiveLoadSections::WriteLoadCaseCaption(CMirelFile& file, int* /*work*/, int listingKind, int number,
                                            int direction, int /*effect*/, int /*mode*/) const {
    file.WriteReportText(kCaptionMargin, LoadCaseCaptionText(listingKind, number, direction));
}

void LiveLoadSections::WriteLiveMomentShearHeading(CMirelFile& file, int* work, const int* words) const {
    const int loadCounter = LowHalf(words[0]);
    const int effect = HighHalf(words[0]);
    const int member = LowHalf(words[2]);
    const int subsection = HighHalf(words[3]);
    const int memberBlock = LowHalf(words[4]);
    // The title opens the subsection once, at the first load case of the first member block. With
    // memberBlock 1 and loadCounter 0 only the blank line and the member caption appear, and with
    // loadCounter 3 just the blank line.
    if (memberBlock == 0 && loadCounter == 0)
        m_shared.WriteSubsectionTitle(file, work, effect == 1 ? "活荷重による最大せん断力" : "活荷重による最大曲げモーメント",
                                      subsection);
    file.WriteBlankLines(1);
    if (isMultiMember() && loadCounter == 0)
        writeMemberCaption(file, member);
}

// Called once per member; the title comes with member 0 and later members add their own table
// under it. Each table has one row per enabled load case, plus one for arbitrary loads if there
// are any.
void LiveLoadSections::WriteLiveSummary(CMirelFile& file, int* work, int word1, int word2) const {
    const int subsection = LowHalf(word1);
    // An effect beyond the known range is pulled to the nearest end, so 5 is listed as pile
    // reaction.
    const int effect = std::clamp(HighHalf(word1), 0, kPileReactionCase);
    const int member = HighHalf(word2);
    const SummaryTexts& t = kSummaryTexts[effect];
    const auto format = [effect](double value) {
        return effect == 0 ? FormatMomentValue(value, 0) : FormatForceValue(value, 0);
    };
    const std::string unit = effect == 0 ? UnitLabelMoment(0) : UnitLabelForce(0);

    if (member == 0)
        m_shared.WriteSubsectionTitle(file, work, "計算結果一覧", subsection);
    file.WriteBlankLines(1);
    if (isMultiMember())
        writeMemberCaption(file, member);

    constexpr int kColumns = 7;
    // There are two header rows of seven here, names and units, with the symbols standing in the
    // first. Each row of cells must supply seven entries to match, blank ones included.
    const std::vector<std::string> headers = {"荷重名称", "状態", "方向", t.value, "i", t.impact, t.total,
                                              "",         "",     "",     unit,    "",  unit,     unit};
    // A row for every enabled case (up to 2 x 12) and the arbitrary loads.
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(kColumns) * (kLoadingDirectionCount * kLiveLoadKindCount + 1));
    int rows = 0;
    const int check = g_CurrentCheck;
    if (check >= 0 && check < kLiveLoadCheckCount) {
        const SLiveLoadSetting& setting = g_LiveLoadSettings[check];
        // The load kind is the outer loop, so both directions of one load stand next to each other
        // in the table.
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            // Names and states are looked up by listing kind, while the settings and results use
            // the record index k. The two numberings must not be mixed.
            const int listed = listing_kind::ofRecord(k);
            for (int d = 0; d < kLoadingDirectionCount; ++d) {
                if (setting.enabled[d][k] == 0)
                    continue;
                const CaseValues v = caseValues(effect, d, k, member);
                cells.push_back(listing_kind::name(listed));
                cells.push_back(listing_kind::state(listed));
                // For L loads the direction column shows dashes in place of a direction word.
                cells.push_back(halvane::codes::isLLoad(k) ? "---" : directionWord(d));
                cells.push_back(format(v.live));
                cells.push_back(FormatFixed5p3(setting.impact[d][k]));
                cells.push_back(format(v.impact));
                cells.push_back(format(v.total));
                ++rows;
            }
        }
        const SFreeLoads& free = g_FreeLoads[check];
        if (std::clamp(free.count, 0, kMaxFreeLoads) > 0) {
            // Both parts are rounded to two decimals in SI and three otherwise.
            const int decimals = g_UnitSystem == 1 ? 2 : 3;
            const double total = arbitraryTotal(effect, member);
            // Only the total including impact is stored, so the live part is recovered by dividing
            // by 1 + i. In SI a total of 100 with i = 0.3 gives 76.92.
            const double divisor = 1.0 + free.impact;
            // An impact coefficient of -1 leaves no live part to split off.
            const double live = IsNonZero(divisor) ? RoundToDecimals(total / divisor, decimals) : 0.0;
            // Taking the rounded live part from the total, instead of computing i times live,
            // keeps the printed parts adding up to the total: 100 less 76.92 leaves 23.08.
            const double impact = RoundToDecimals(total - live, decimals);
            cells.insert(cells.end(), {"任意荷重", "", "", format(live),
                                       CMirelFile::FormatReportValue("%4.2lf", free.impact), format(impact),
                                       format(total)});
            ++rows;
        }
    }
    m_shared.WriteValueTable(file, kMargin, work, rows, headers, cells, kColumns, 7, 2);

    file.WriteBlankLines(1);
    // The unit label is fetched a second time with argument 1 for the legend text; the table
    // header uses the variant for 0.
    const std::string bracketed = effect == 0 ? UnitLabelMoment(1) : UnitLabelForce(1);
    file.WriteTabbedText(kLegendMargin, t.value, CMirelFile::TabColumn(kLegendText), t.valueText + bracketed);
    file.WriteTabbedText(kLegendMargin, "i@_{ }", CMirelFile::TabColumn(kLegendText), "：衝撃係数");
    file.WriteTabbedText(kLegendMargin, t.impact, CMirelFile::TabColumn(kLegendText), t.impactText + bracketed);
    trailingBlank(file, word2);
}

// ---------------------------------------------------------------------------

namespace {

// These adapters give the section methods the common signature the report binds. Each builds a
// temporary LiveLoadSections on the report's document, so the object itself carries no state from
// one item to the next.
void dispatchHeading(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    LiveLoadSections(report.document()).WriteLiveMomentShearHeading(file, work, words);
}

// The summary packs its words differently: the low half of words[0] is the subsection number here,
// but the load counter for the moment and shear items.
void dispatchSummary(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    LiveLoadSections(report.document()).WriteLiveSummary(file, work, words[0], words[1]);
}

void dispatchFloorCase(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    LiveLoadSections(report.document()).WriteLiveMomentShear(file, work, words);
}

void dispatchGirderReaction(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    LiveLoadSections(report.document()).WriteMainGirderLiveReaction(file, work, words);
}

void dispatchGirderForce(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    LiveLoadSections(report.document()).WriteMainGirderLiveMomentShear(file, work, words);
}

} // namespace

// Each item must be paired with the adapter whose method unpacks that item's word layout. The
// signatures are identical, so the compiler will not notice a swapped pair.
void RegisterLiveLoadSections(ReportOutput& report) {
    const SectionWriterBinding entries[] = {
        {ReportItem::LiveMomentShearHeading, dispatchHeading},
        {ReportItem::LiveSummary, dispatchSummary},
        {ReportItem::LiveMomentShear, dispatchFloorCase},
        {ReportItem::MainGirderLiveReaction, dispatchGirderReaction},
        {ReportItem::MainGirderLiveMomentShear, dispatchGirderForce},
    };
    report.BindSectionWriters(entries);
}
