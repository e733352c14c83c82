/*
 * Appends the live-load part of the report to an ItemContent: headings, the cases of a floor
 * system with caption, figure, position table and legend, and the list of results of one member. A
 * builder unpacks the packed words of its item, writes a heading that depends on the position in
 * the run, then adds the body from the global setting and result records. Those records are read
 * as they stand at the call, so they must be filled beforehand; the one calculation made here
 * splits the arbitrary loads' total into a live and an impact part. The functions outside the
 * unnamed namespace are the pieces that other sections share, and the binding table at the end
 * ties report items to builders.
 */
#include "content/sections/LiveLoadContent.h"

#include "content/CheckedMemberCaption.h"
#include "content/sections/LiveCaseEntryWords.h"
#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/BeamEnvelopes.h"
#include "content/sections/FloorCaseTable.h"
#include "content/sections/ListingKinds.h"
#include "content/sections/SharedContent.h"
#include "content/sections/ValueTableContent.h"
#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"

#include <algorithm>
#include <string>
#include <vector>

using content::ItemContent;
using listing_kind::CaptionForm;

namespace {

constexpr int kLiveLoadCaptionMargin = 6;
constexpr int kLiveLoadMargin = 8;
constexpr int kSumTitleMargin = 10;
// Legends put their symbol at column 12 and their explanation at 16; plain text lines of a legend
// start at 16 too, so they continue the explanation above them.
constexpr int kLiveLoadSymbolColumn = 12;
constexpr int kLiveLoadTextColumn = 16;
// The loading and the section-force curve of a case, each eight lines.
constexpr int kLiveLoadFigurePairLines = 16;

// The intermediate piles' maximum reaction: one record per case, no member.
constexpr int kPileReaction = 2;

// Any direction other than 1 reads as parallel, so callers must reject or bound bad directions
// themselves.
const char* directionWord(int direction) { return direction == 1 ? "直交" : "平行"; }

// A check with a single member never gets a member caption, as there is nothing to tell apart.
bool severalMembers(int check) { return beam_check::memberCount(check) >= 2; }

// Without a document a new document's option holds: no governing quantity.
int headingOptionOf(const ItemContext& item) {
    // The range test protects the index into m_itemSelection. The fallback 1 works because
    // LoadCaseCaptionText names the quantity for option 0 alone.
    if (item.document == nullptr || item.check < 0 || item.check >= kDesignCheckCount)
        return 1;
    return item.document->m_itemSelection[item.check].headingOption;
}

void addMemberCaption(ItemContent& out, int check, int member) {
    std::string caption;
    FormatCheckedMemberCaption(caption, check, member, 0);
    out.text(kLiveLoadCaptionMargin, caption);
}

// The viewer document writes a blank line under the subtitle whether or not
// one was shown; the printed page gives the subtitle and the member caption
// two lines each. False when that blank line stands alone.
bool addHeading(ItemContent& out, const ItemContext& item, const char* title, int subsection, bool titled,
                bool captioned, int member) {
    if (titled)
        out.subtitle(content::ItemSubtitleText(item, title, subsection));
    out.blank();
    // A member after the first gets its caption without a subtitle, and then no extra printed
    // line; that line is added only where both were written.
    if (captioned) {
        addMemberCaption(out, item.check, member);
        if (titled)
            AddPrintedSpacing(out);
    }
    // The caller uses this to decide whether its own caption needs a spacing line on the printed
    // page.
    return titled || captioned;
}


// Effects 1 and 2 are both forces, so a pile reaction is formatted exactly like a shear force.
std::string sectionValue(double value, int effect) {
    return effect == 0 ? FormatMomentValue(value, 0) : FormatForceValue(value, 0);
}

// ---- item 21 ----

void addCaseLegend(ItemContent& out, const floor_case::Legend& legend, int effect) {
    // The lines are played back in the order BuildLegend gave them. Factor and LSum are only
    // markers: their numbers come from the fields of the legend itself, not from the line, and
    // they expand into several lines each.
    for (const floor_case::Line& l : legend.lines) {
        switch (l.kind) {
        case floor_case::LineKind::Legend: out.legend(kLiveLoadSymbolColumn, l.symbol, kLiveLoadTextColumn, l.text); break;
        case floor_case::LineKind::Text:
        case floor_case::LineKind::Share: out.text(kLiveLoadTextColumn, l.text); break;
        case floor_case::LineKind::Formula: out.formula(kLiveLoadTextColumn, l.text); break;
        case floor_case::LineKind::Factor:
            AddLiveForceFactorLines(out, effect, legend.factorSum, legend.factorValue, legend.k);
            break;
        case floor_case::LineKind::LSum: AddLiveForceSum(out, effect, legend.sums); break;
        }
    }
}

// The flag AddLiveCaseHeading returns is dropped, because no caption follows in this item.
void buildHeading(ItemContent& out, const ItemContext& item) {
    AddLiveCaseHeading(out, item);
}

// Writes heading, caption, figure, symbol legend and positions in that order. The heading comes
// before the words are checked, so even a rejected case opens and closes its section like the
// others.
void buildFloorCase(ItemContent& out, const ItemContext& item) {
    const bool headed = AddLiveCaseHeading(out, item);
    const LiveCaseEntryWords words = UnpackLiveCaseEntry(item.words);
    const int loadCounter = words.number;
    const int effect = words.effect;
    const int member = words.member;
    const int direction = words.direction;
    const int listingKind = words.listingKind;
    // These words go on as indices into the case records, so each is checked against its bounds
    // first. A negative record number marks a listing kind that has no record.
    if (listing_kind::recordOf(listingKind) < 0 || effect < 0 || effect >= kFloorEffectCount || direction < 0 ||
        direction >= kLoadingDirectionCount || member < 0 || member >= kMaxCheckMembers) {
        content::EndSection(out, item.words);
        return;
    }
    const bool moment = effect == 0;
    // The uniform part of the old L load goes on under the line part's
    // caption.
    if (listingKind != listing_kind::kLLoadOld + 1)
        out.text(kLiveLoadCaptionMargin, LoadCaseCaptionText(item.check, listingKind, loadCounter, direction, effect, true,
                                                     headingOptionOf(item)));
    // The old L load takes two consecutive listing kinds: kLLoadOld for the line load p and the
    // next one for the uniform load q. The first carries the numbered caption and both carry a
    // line naming their part.
    if (listingKind == listing_kind::kLLoadOld) {
        out.blank();
        out.text(kLiveLoadMargin, moment ? "線荷重pによる曲げモーメント" : "線荷重pによるせん断力");
    } else if (listingKind == listing_kind::kLLoadOld + 1) {
        out.text(kLiveLoadMargin, moment ? "等分布荷重qによる曲げモーメント" : "等分布荷重qによるせん断力");
    }
    // When the heading came to a lone blank line, the printed page has no heading above the
    // caption and takes no spacing here.
    if (headed)
        AddPrintedSpacing(out);

    // The figure's numbers go effect, direction, member, kind; AddFloorCasePositions takes member,
    // kind, direction, effect. All are plain ints, so a swapped pair would still compile.
    out.figure(content::ContentFigure::FloorLiveCase, item.check,
               content::LiveCaseNumbers{effect, direction, member, listingKind}, kLiveLoadFigurePairLines);
    out.blank();
    out.legend(kLiveLoadSymbolColumn, "x@_{max}", kLiveLoadTextColumn,
               moment ? "：最大曲げモーメント発生位置（m）" : "：最大せん断力発生位置（m）");
    out.blank();
    // The position table has its own numbering of kinds, so the listing kind is converted and must
    // not be passed as it is.
    AddFloorCasePositions(out, item.check, member, listing_kind::floorTableKind(listingKind), direction, effect,
                          item.notation);
    content::EndSection(out, item.words);
}

// ---- item 99 ----

struct CaseValues {
    // The total is copied from the record, not added up from the other two.
    double live = 0.0;
    double impact = 0.0;
    double total = 0.0;
};

// Looks up one case by the record's kind, not the listing kind. The pile reaction is settled
// first, before effect serves as an index into the floor or girder results. A check without such
// records yields zeros, so its row still appears. The caller must have bounded effect and member.
CaseValues caseValues(int check, int effect, int direction, int kind, int member) {
    if (effect == kPileReaction) {
        if (check != kCheckIntermediatePile)
            return {};
        const SPileReactionResults& r = g_PileReactionResults;
        return {r.cases[direction][kind].liveReaction, r.caseImpact[direction][kind], r.caseTotal[direction][kind]};
    }
    if (check == kCheckFloorSystem) {
        const SFloorCaseMax& m = g_FloorResults[effect].caseMaxima[direction][kind][member];
        return {m.live, m.impactPart, m.design};
    }
    if (check == kCheckMainGirder) {
        const SGirderCaseMax& m = g_GirderResults.effect[effect].caseMax[direction][kind][member];
        return {m.effect, m.impactPart, m.total};
    }
    return {};
}

// The arbitrary-load result with impact of a member.
double arbitraryTotal(int check, int effect, int member) {
    // Follows the same order of tests as caseValues, so both parts of the results list draw on the
    // same check's records.
    if (effect == kPileReaction)
        return check == kCheckIntermediatePile ? g_PileReactionResults.freeLoads.total : 0.0;
    if (check == kCheckFloorSystem)
        return g_FloorResults[effect].freeLoadBlocks[member].governingEffect;
    if (check == kCheckMainGirder)
        return g_GirderResults.effect[effect].freeLoads[member].effectTotal;
    return 0.0;
}

// The texts of the results list that change with the effect: three column symbols and two legend
// explanations, to which the unit is appended later.
struct SummaryTexts {
    const char* value;
    const char* impact;
    const char* total;
    const char* valueText;
    const char* impactText;
};

// Indexed by effect, so the order must stay moment, shear, reaction.
constexpr SummaryTexts kSummaryTexts[] = {
    {"M@_{l}", "M@_{i}", "M@_{l}＋M@_{i}", "：活荷重による最大曲げモーメント", "：衝撃係数による最大曲げモーメント"},
    {"S@_{l}", "S@_{i}", "S@_{l}＋S@_{i}", "：活荷重による最大せん断力", "：衝撃係数による最大せん断力"},
    {"R@_{l}", "R@_{i}", "R@_{l}＋R@_{i}", "：活荷重による中間杭の最大反力", "：衝撃係数による中間杭の最大反力"},
};

// The blank flag is handed over because AddLiveSummary writes the closing blank line itself, where
// the case builder leaves that to EndSection.
void buildSummary(ItemContent& out, const ItemContext& item) {
    const LiveSummaryEntryWords words = UnpackLiveSummaryEntry(item.words);
    AddLiveSummary(out, item, words.subsection, words.effect, words.member, words.blank != 0);
}

} // namespace

std::string LoadCaseCaptionText(int check, int kind, int number, int direction, int effect, bool withEffect,
                                int headingOption) {
    std::string text = "　";
    // A case without a number gets two full-width blanks in place of the number and its bracket,
    // so its text starts where a numbered one would.
    if (number >= 0) {
        text += ReportSectionNumber(number);
        text += "）";
    } else {
        text += "　　";
    }
    // The caption form decides which parts are named: direction only, state and direction, the
    // load alone, or a fixed text. None adds nothing, which leaves just the number or the blanks.
    switch (listing_kind::captionForm(kind)) {
    case CaptionForm::Loaded:
        text += listing_kind::name(kind) + "が主桁に対して" + directionWord(direction) + "に載荷する場合";
        break;
    case CaptionForm::LoadedInState:
        text += listing_kind::name(kind) + "が" + listing_kind::state(kind) + "において主桁に対し" +
                directionWord(direction) + "に載荷する場合";
        break;
    case CaptionForm::LLoad: text += listing_kind::name(kind) + "が載荷する場合"; break;
    case CaptionForm::Arbitrary: text += "任意荷重が載荷する場合"; break;
    case CaptionForm::None: break;
    }
    // From the intermediate pile check upwards the quantity is the pile reaction whatever effect
    // says; below it, 0 is the moment and anything else shear.
    if (withEffect && headingOption == 0) {
        if (check >= kCheckIntermediatePile)
            text += "(中間杭の最大反力)";
        else
            text += effect == 0 ? "(最大曲げモーメント)" : "(最大せん断力)";
    }
    return text;
}

// Case 0 of member block 0 gets the subtitle, and the member caption too if several members are
// checked. Case 0 of block 1 gets the caption alone. Case 3 of any block gets only the blank line,
// and the result is false.
bool AddLiveCaseHeading(ItemContent& out, const ItemContext& item) {
    const LiveCaseEntryWords words = UnpackLiveCaseEntry(item.words);
    const bool first = words.number == 0;
    return addHeading(out, item, words.effect == 1 ? "活荷重による最大せん断力" : "活荷重による最大曲げモーメント",
                      words.subsection, words.memberBlock == 0 && first, severalMembers(item.check) && first,
                      words.member);
}

// Table and legend are built independently, and each is left out when its builder returns false.
// The blank line between them is written either way.
void AddFloorCasePositions(ItemContent& out, int check, int member, int tableKind, int direction, int effect,
                           UnitNotation notation) {
    floor_case::Table t;
    if (floor_case::BuildTable(check, member, tableKind, direction, effect, notation, t))
        out.table(kLiveLoadMargin, std::move(t.table));
    out.blank();
    floor_case::Legend legend;
    if (floor_case::BuildLegend(check, member, tableKind, direction, effect, notation, legend))
        addCaseLegend(out, legend, effect);
}

// A legend without fields is the mark for a line that exists on the printed page only.
void AddPrintedSpacing(ItemContent& out) { out.legend(std::vector<content::Field>{}); }

void AddLiveSummary(ItemContent& out, const ItemContext& item, int subsection, int effect, int member,
                    bool trailingBlank) {
    // The words come from the page list: an effect or member past its
    // record must not index past it.
    effect = std::clamp(effect, 0, kPileReaction);
    const int check = item.check;
    // The inner max keeps the upper bound at 0 or more: with a member count of 0 the range is 0 to
    // 0, where std::clamp would otherwise get bounds in the wrong order.
    member = std::clamp(member, 0, std::max(beam_check::memberCount(check), 1) - 1);
    const SummaryTexts& t = kSummaryTexts[effect];
    // The clamped member decides on the subtitle, so it appears once, above the first member's
    // list.
    addHeading(out, item, "計算結果一覧", subsection, member == 0, severalMembers(check), member);

    constexpr int kColumns = 7;
    const std::string unit = effect == 0 ? UnitLabelMoment(0) : UnitLabelForce(0);
    // Two header rows of seven, row by row. The second holds the units, and the impact factor has
    // none.
    const std::vector<std::string> headers = {"荷重名称", "状態", "方向", t.value, "i", t.impact, t.total,
                                              "",         "",     "",     unit,    "",  unit,     unit};
    // A row for every enabled case (up to 2 x 12) and the arbitrary loads.
    std::vector<std::string> cells;
    // With 2 directions and 12 kinds this reserves 7 × 25 = 175 strings, the 25th row being the
    // arbitrary loads.
    cells.reserve(static_cast<size_t>(kColumns) * (kLoadingDirectionCount * kLiveLoadKindCount + 1));
    // Must equal the number of complete groups of kColumns strings in cells, so both grow together
    // below.
    int rows = 0;
    // Outside this range there are no settings to index, and the table keeps its headers with no
    // rows.
    if (check >= 0 && check < kLiveLoadCheckCount) {
        const SLiveLoadSetting& setting = g_LiveLoadSettings[check];
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            // k indexes the setting and result records, while the names go by listed; the two
            // numberings must not be mixed.
            const int listed = listing_kind::ofRecord(k);
            for (int d = 0; d < kLoadingDirectionCount; ++d) {
                if (!LiveLoadCaseFlag(setting, d, k))
                    continue;
                const CaseValues v = caseValues(check, effect, d, k, member);
                cells.insert(cells.end(), {listing_kind::name(listed), listing_kind::state(listed),
                                           halvane::codes::isLLoad(k) ? "---" : directionWord(d),
                                           sectionValue(v.live, effect), FormatFixed5p3(setting.impact[d][k]),
                                           sectionValue(v.impact, effect), sectionValue(v.total, effect)});
                ++rows;
            }
        }
        const SFreeLoads& free = g_FreeLoads[check];
        // However many arbitrary loads there are, they share one row, since the record holds one
        // governing total for them together.
        if (std::clamp(free.count, 0, kMaxFreeLoads) > 0) {
            const int decimals = g_UnitSystem == 1 ? 2 : 3;
            const double total = arbitraryTotal(check, effect, member);
            const double divisor = 1.0 + free.impact;
            // An impact coefficient of -1 leaves no live part to split off.
            const double live = IsNonZero(divisor) ? RoundToDecimals(total / divisor, decimals) : 0.0;
            // Taken as the remainder so that both printed parts add up to the total. For a total
            // of 100.00 and a factor of 0.3, live is 100 / 1.3 = 76.92 and impact 23.08. With a
            // factor of -1 the whole total lands here.
            const double impact = RoundToDecimals(total - live, decimals);
            cells.insert(cells.end(), {"任意荷重", "", "", sectionValue(live, effect), FormatRounded("%4.2lf", free.impact),
                                       sectionValue(impact, effect), sectionValue(total, effect)});
            ++rows;
        }
    }
    out.table(kLiveLoadMargin, content::ValueTable(7, rows, headers, cells, kColumns, 2));

    out.blank();
    const std::string bracketed = effect == 0 ? UnitLabelMoment(1) : UnitLabelForce(1);
    out.legend(kLiveLoadSymbolColumn, t.value, kLiveLoadTextColumn, t.valueText + bracketed);
    out.legend(kLiveLoadSymbolColumn, "i@_{ }", kLiveLoadTextColumn, "：衝撃係数");
    out.legend(kLiveLoadSymbolColumn, t.impact, kLiveLoadTextColumn, t.impactText + bracketed);
    if (trailingBlank)
        out.blank();
}

// Prints sum times k, then value, which the caller has already worked out; nothing is multiplied
// here.
void AddLiveForceFactorLines(ItemContent& out, int effect, double sumBefore, double value, double k) {
    const bool moment = effect == 0;
    out.blank();
    out.legend(kLiveLoadSymbolColumn, moment ? "M@_{l  }" : "S@_{l  }", kLiveLoadTextColumn, moment ? "＝ ΣM@_{li}･k" : "＝ ΣS@_{li}･k");
    // The number format of the current unit system is extended by the factor, so one call fills in
    // both the sum and k.
    const std::string format = std::string(ReportFmtEqNumber.Select()) + "×%.3lf";
    out.legend(kLiveLoadSymbolColumn, " @_{   }", kLiveLoadTextColumn, FormatRounded(format.c_str(), sumBefore, k));
    out.legend(kLiveLoadSymbolColumn, " @_{   }", kLiveLoadTextColumn,
               FormatRounded(moment ? ReportFmtEqMoment : ReportFmtEqForce, value));
    out.blank();
    out.text(kLiveLoadTextColumn, "k：断面力に掛ける割増し係数");
}

// sums must hold three values. The total in sums[0] is printed as given, so rounding can leave the
// printed parts slightly off it in the last digit.
void AddLiveForceSum(ItemContent& out, int effect, const double* sums) {
    const bool moment = effect == 0;
    out.blank();
    out.text(kSumTitleMargin, moment ? "最大曲げモーメント" : "最大せん断力");
    out.blank();
    out.legend(kLiveLoadSymbolColumn, moment ? "M@_{l  }" : "S@_{l  }", kLiveLoadTextColumn,
               moment ? "＝ M@_{l1}＋M@_{l2}" : "＝ S@_{l1}＋S@_{l2}");
    out.legend(kLiveLoadSymbolColumn, " @_{   }", kLiveLoadTextColumn, FormatRounded(ReportFmtEqSum, sums[1], sums[2]));
    out.legend(kLiveLoadSymbolColumn, " @_{   }", kLiveLoadTextColumn,
               FormatRounded(moment ? ReportFmtEqMoment : ReportFmtEqForce, sums[0]));
}

// The table is static, so the returned span stays valid after the call.
std::span<const ContentBinding> LiveLoadContent() {
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::LiveMomentShearHeading, buildHeading},
        {ReportItem::LiveMomentShear, buildFloorCase},
        {ReportItem::LiveSummary, buildSummary},
    };
    return kBindings;
}
