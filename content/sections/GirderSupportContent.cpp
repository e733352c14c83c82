/*
 * Fills report items of the girder support check and the dead-load items of the intermediate piles
 * with titles, tables, figures and legends. GirderSupportContent() pairs report items with
 * builders; a builder unpacks the words packed into its item to learn section numbers, effect or
 * member, reads the global input and result records, and appends to the ItemContent in reading
 * order. The builders keep no state between calls, so what an item shows depends on its context
 * and on those records at that moment. The functions in namespace content pick one stored load
 * case, so that a table and its figure can be asked for by the same effect, direction and record.
 */
#include "content/sections/GirderSupportContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/counts/LineCounters.h"
#include "content/sections/BeamEntryWords.h"
#include "content/sections/BeamEnvelopes.h"
#include "content/sections/InputListingTexts.h"
#include "content/sections/ListingKinds.h"
#include "content/sections/LiveCaseEntryWords.h"
#include "content/sections/LiveLoadContent.h"
#include "content/sections/ReactionEntryWords.h"
#include "content/sections/SharedContent.h"
#include "content/sections/SupportDeadLoadTable.h"
#include "content/sections/ValueTableContent.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/EnteredGirderReactions.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "engine/CheckOutcome.h"
#include "platform/RecordText.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

using content::ItemContent;
using content::TableCell;

namespace {

// Left margins of the item's text and tables. Legend symbols start at kSupportLegendMargin and
// their meanings at kSupportLegendColumn; formulas use that column too, so they line up under the
// meanings.
constexpr int kSupportMargin = 8;
constexpr int kSupportPartMargin = 6;
constexpr int kSupportLegendMargin = 12;
constexpr int kSupportLegendColumn = 16;
// Girder reactions computed (1) or entered (0).
constexpr int kReactionsComputed = 13;
// The value layouts: a list with its sum row, the live-load results list.
constexpr int kSummedList = 0;
constexpr int kResultList = 7;
// "主桁No" and the reaction P: the entered reactions, no sum row.
constexpr content::TableLayout kGirderReactions{content::TableFamily::Value, 50};

// The count is held between 0 and kMaxGirders, so the loops and table sizes taken from it stay in
// that range even if the record holds something else.
int supportGirderCount() { return std::clamp(g_ShapeData.girderCount, 0, kMaxGirders); }
int freeLoadCount() { return std::clamp(g_FreeLoads[kCheckGirderSupport].count, 0, kMaxFreeLoads); }
// Selector value 0 alone means entered; any other value is treated as computed.
bool reactionsEntered() { return GetDesignSelector(kReactionsComputed) == 0; }
// Variant 1 picks shear; any other variant falls to the bending moment.
bool shearOf(const ItemWords& words) { return UnpackBeamEntry(words).variant == 1; }
bool supportOrPiles(int check) { return check == kCheckGirderSupport || check == kCheckIntermediatePile; }

// Any check other than the piles gets the girder support's loads, so builders that serve several
// checks test supportOrPiles() first.
const SSupportDeadLoads& supportDeadLoadsOf(int check) {
    return check == kCheckIntermediatePile ? g_PileReactionDeadLoads : g_GirderSupportDeadLoads;
}

std::string forceOrMoment(bool shear, double v) { return shear ? FormatForceValue(v, 0) : FormatMomentValue(v, 0); }
// Callers pass 0 for table header cells and 1 for units that follow legend text.
std::string forceOrMomentUnit(bool shear, int bracketed) {
    return shear ? UnitLabelForce(bracketed) : UnitLabelMoment(bracketed);
}

void supportLegend(ItemContent& out, std::string symbol, std::string meaning) {
    out.legend(kSupportLegendMargin, std::move(symbol), kSupportLegendColumn, std::move(meaning));
}

// "　１）name", numbered in the order added.
class PartHeadings {
public:
    // Keeps a reference, so the ItemContent must outlive this object. The names passed to add()
    // begin with the closing bracket that follows the number.
    explicit PartHeadings(ItemContent& out) : m_out(out) {}
    void add(const char* name) {
        m_out.text(kSupportPartMargin, "　" + std::string(ReportSectionNumber(m_part++)) + name);
    }

private:
    ItemContent& m_out;
    // Counts headings really added, from 0, so a part left out leaves no gap: without
    // miscellaneous loads the girder self-weight takes index 0 instead of 1.
    int m_part = 0;
};

// ---- items 200 and 300: the chapter titles of the girder support and the
// intermediate piles stand alone in the viewer document

void buildBareTitle(ItemContent& out, const ItemContext& item) {
    // The text comes from item.check, which is how one builder serves both chapters.
    out.chapterTitle(content::ChapterTitleText(item.check), true);
}

// ---- item 204

void supportBuildLoadHeading(ItemContent& out, const ItemContext& item) {
    out.sectionTitle("荷重", UnpackBeamEntry(item.words).section);
}

// ---- items 205 and 303

void addMiscDeadLoads(ItemContent& out, int check, UnitNotation notation) {
    const SCheckDeadLoad& input = g_CheckDeadLoads[check];
    // Bounds the read of misc[] to its capacity, whatever count the record holds.
    const int entries = std::clamp(input.miscCount, 0, kMaxMiscDeadLoads);
    std::vector<std::string> cells;
    double sum = 0.0;
    for (int i = 0; i < entries; ++i) {
        cells.push_back(halvane::text::recordText(halvane::text::fieldText(input.misc[i].name, kMiscNameSize)));
        cells.push_back(FormatAreaLoadValue(input.misc[i].intensity, 0));
        sum += input.misc[i].intensity;
    }
    // The calculated total stands whenever there is one.
    const double total = supportDeadLoadsOf(check).intensity;
    // The sum row comes last, with an empty name. The sum of the entries is printed when the
    // calculated intensity is zero, as when entries of 1.0 and 0.5 have no result yet and the row
    // shows 1.5.
    cells.push_back("");
    cells.push_back(FormatAreaLoadValue(IsNonZero(total) ? total : sum, 0));
    const std::string headers[] = {"名称", "荷重強度", "", "W@_{d1}", "", UnitLabelAreaLoad(0, notation)};
    // Cells run row by row, two to a row, under three header rows. Three entries give 3 + 1 = 4
    // rows and 8 cells; the row count passed has to match the cells pushed.
    out.table(kSupportMargin, content::ValueTable(kSummedList, entries + 1, headers, cells, 2, 3));
}

// P1 and, when it acts as well, P2; the sum adds both as they stand.
void addHandrailLoads(ItemContent& out, int rows) {
    // Indexed by row below, so rows must not exceed 2.
    const double P[2] = {g_HandrailLoad.leftIntensity, g_HandrailLoad.rightIntensity};
    std::vector<std::string> cells;
    for (int j = 0; j < rows; ++j) {
        cells.push_back("P" + std::to_string(j + 1));
        cells.push_back(FormatLineLoadValue(P[j], 0));
    }
    cells.push_back("");
    cells.push_back(FormatAreaLoadValue(P[0] + P[1], 0));
    const std::string headers[] = {"名称", "荷重強度", "", "W@_{d3}", "", UnitLabelLineLoad(0)};
    out.table(kSupportMargin, content::ValueTable(kSummedList, rows + 1, headers, cells, 2, 3));
}

// Serves both checks. The part headings are numbered as they are added, so the order of the blocks
// below fixes the numbers the reader sees.
void supportBuildDeadLoad(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    // Without this test another check would fall through to the girder support's loads in
    // supportDeadLoadsOf().
    if (!supportOrPiles(check))
        return;
    const SSupportDeadLoads& dl = supportDeadLoadsOf(check);
    const SCheckDeadLoad& input = g_CheckDeadLoads[check];
    PartHeadings part(out);

    out.subtitle(content::SubtitleOf(item, "死荷重", UnpackBeamEntry(item.words).subsection));
    if (CountMiscDeadLoads(check) != 0) {
        part.add("）雑荷重");
        out.blank();
        addMiscDeadLoads(out, check, item.notation);
        out.blank();
    }

    part.add("）主桁自重");
    out.blank();
    {
        const SSelfWeightEntry& entry = input.girderSelfWeight;
        // The calculated self-weight wins; the entered intensity stands in while the calculated
        // one is zero.
        const double value = IsNonZero(dl.girderSelfWeight) ? dl.girderSelfWeight : entry.intensity;
        const std::string headers[] = {"荷重強度", "W@_{d2}", UnitLabelLineLoad(0)};
        const TableCell cells[] = {{FormatLineLoadValue(value, 0)}};
        // The single entry is passed as a span of length 1, so the table has one member row and
        // one value column.
        out.table(kSupportMargin, content::MemberListTable({content::TableFamily::MemberList, 0}, headers, {&entry, 1}, 1,
                                                    cells, 1));
        out.blank();
    }

    part.add("）桁受け自重");
    out.blank();
    {
        const std::string headers[] = {"荷重強度", "W@_{d3}", UnitLabelLineLoad(0)};
        // The piles have one support entry, whose value sits at index 0. The girder support has
        // one value per member, with the row count taken from beam_check so that names and values
        // stay paired.
        if (check == kCheckIntermediatePile) {
            const TableCell cells[] = {{FormatLineLoadValue(dl.supportSelfWeight[0], 0)}};
            out.table(kSupportMargin, content::MemberListTable({content::TableFamily::MemberList, 0}, headers,
                                                        {&input.supportSelfWeight, 1}, 1, cells, 1));
        } else {
            const int count = beam_check::memberCount(check);
            std::vector<TableCell> cells;
            for (int m = 0; m < count; ++m)
                cells.push_back({FormatLineLoadValue(dl.supportSelfWeight[m], 0)});
            out.table(kSupportMargin, content::MemberTable(content::kMemberFiveValues, headers,
                                                    beam_check::members(check), count, cells, 1));
        }
    }

    // A row count of zero drops the heading as well as the table. The page break after the loads
    // belongs to the girder support alone; the pile item runs on.
    if (const int rows = SupportHandrailRows(dl); rows > 0) {
        out.blank();
        part.add("）手摺荷重");
        addHandrailLoads(out, rows);
        if (check == kCheckGirderSupport)
            out.pageBreak();
    }
    content::EndSection(out, item.words);
}

// ---- item 209

// The entered reaction of every main girder for one effect.
void addEnteredReactions(ItemContent& out, int effect) {
    // Effect 0 is the case of largest moment and 1 that of largest shear, as buildReactionTitle
    // passes them. With no girders the table still has its two header rows.
    const int girders = supportGirderCount();
    content::Table t;
    t.layout = kGirderReactions;
    t.columns = 2;
    t.headerRows = 2;
    t.rows = girders + 2;
    // The cells must exist before at() writes to them. Five girders give 5 + 2 = 7 rows and 14
    // cells.
    t.cells.resize(static_cast<size_t>(t.columns * t.rows));
    t.rules = {{true, 1, -1, -1}, {false, 2, -1, -1}};
    t.at(0, 0).text = "主桁No";
    t.at(1, 0).text = "P";
    t.at(1, 1).text = UnitLabelForce(0);
    // at() takes the column first, then the row. Girder i lands on row i + 2, below the headers,
    // and is numbered from 1.
    for (int i = 0; i < girders; ++i) {
        t.at(0, i + 2).text = FormatPlain("%2d", i + 1);
        t.at(1, i + 2).text = FormatForceValue(EnteredGirderReaction(effect, i), 0);
    }
    out.table(kSupportMargin, std::move(t));
    out.blank();
    out.text(kSupportLegendMargin, "P ：主桁反力" + UnitLabelForce(1));
}

// With computed reactions the heading stands alone here. Entered ones are listed at once, since
// buildDeadLoadReaction writes nothing for the girder support in that mode.
void buildReactionTitle(ItemContent& out, const ItemContext& item) {
    out.sectionTitle("主桁反力", UnpackBeamEntry(item.words).section);
    if (!reactionsEntered())
        return;
    out.blank();
    out.text(kSupportMargin, "①最大曲げモーメントが発生する時の主桁反力");
    addEnteredReactions(out, 0);
    out.blank();
    out.text(kSupportMargin, "②最大せん断力が発生する時の主桁反力");
    addEnteredReactions(out, 1);
}

// ---- items 210 and 350

// The lines each pair of dead-load figures takes, across and along the main
// girders, so the item keeps the height the pages were laid out with.
constexpr int kMiscFigureLines = 9;
constexpr int kSelfWeightFigureLines = 9;
constexpr int kHandrailFigureLines = 10;
// The reaction tables: nine columns, thirteen with the handrail loads on a
// page of their own at the left edge.
constexpr int kReactionColumns = 6;
// Like kReactionColumns, this is a layout number handed to ValueTable and not a count; the number
// of columns comes from the reaction table itself.
constexpr int kHandrailReactionColumns = 28;

// The figure receives the check and the part number, not the loads, so whatever draws it has to
// look the values up. The line count reserves its height in the item.
void addFigurePair(ItemContent& out, const char* label, int check, content::DeadLoadPart part, int lines) {
    out.text(kSupportMargin, label);
    out.figure(content::ContentFigure::DeadLoadReactionPair, check, content::DeadLoadNumbers{static_cast<int>(part)},
               lines);
}

// Shows how the dead loads become reactions: figures of the loads, the table per girder, then the
// symbols and formulas in the order of the calculation.
void buildDeadLoadReaction(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    if (!supportOrPiles(check))
        return;
    // Entered reactions replace the calculation, so not even the subtitle appears. The selector
    // has no bearing on the piles, whose item is built either way.
    if (check == kCheckGirderSupport && reactionsEntered())
        return;
    const SSupportDeadLoads& dl = supportDeadLoadsOf(check);
    const bool pile = check == kCheckIntermediatePile;
    // Governs the handrail figure, its legend and the sum formula, while the table's layout
    // follows t.handrail. The two must agree, or the legend would explain columns the table lacks.
    const bool handrail = SupportHandrailRows(dl) > 0;

    out.subtitle(content::SubtitleOf(item, pile ? "死荷重による中間杭の最大反力" : "死荷重による主桁反力",
                                     UnpackBeamEntry(item.words).subsection));
    out.blank();
    if (pile) {
        out.text(kSupportPartMargin, "　１）雑荷重および主桁自重による中間杭の最大反力");
        out.blank();
        out.text(kSupportMargin, "①主桁反力");
    }
    out.blank();

    // The miscellaneous figure is left out when there are no such loads, though its symbols stay
    // in the legend below, because the formula for the sum still names them.
    if (CountMiscDeadLoads(check) != 0)
        addFigurePair(out, "雑荷重", check, content::DeadLoadPart::Misc, kMiscFigureLines);
    addFigurePair(out, "主桁自重", check, content::DeadLoadPart::GirderSelfWeight, kSelfWeightFigureLines);
    out.blank();
    if (handrail)
        addFigurePair(out, "手摺荷重", check, content::DeadLoadPart::Handrail, kHandrailFigureLines);

    const int girders = supportGirderCount();
    // The table module supplies headers, cells and column count together, so a change of columns
    // there also needs a fitting layout number here.
    const support_dead_load::Table t = support_dead_load::ReactionTable(dl, girders, item.notation);
    if (t.handrail) {
        // Thirteen columns need the whole width of a page of their own.
        out.pageBreak();
        out.table(0, content::ValueTable(kHandrailReactionColumns, girders, t.headers, t.cells, t.columns, 2));
    } else {
        out.table(kSupportMargin, content::ValueTable(kReactionColumns, girders, t.headers, t.cells, t.columns, 2));
    }
    out.blank();

    const std::string area = UnitLabelAreaLoad(1, item.notation);
    const std::string line = UnitLabelLineLoad(1);
    const std::string force = UnitLabelForce(1);
    // The legend follows the chain of the formulas: an area load times h1 gives a load per metre,
    // and that times h2 gives a force. A load of 2.0 with h1 = 1.5 gives Q = 3.0, and with h2 =
    // 4.0 gives P = 12.0.
    supportLegend(out, "W@_{d1}", "：雑荷重の重量" + area);
    supportLegend(out, "h@_{1 }", "：主桁に負荷する分布下の面積（m）");
    supportLegend(out, "Q@_{d1}", "：雑荷重による主桁反力影響値" + line);
    out.formula(kSupportLegendColumn, "　Q@_{d1} ＝ W@_{d1}･h@_{1}");
    supportLegend(out, "h@_{2 }", "：桁受けに負荷する分布下の面積（m）");
    supportLegend(out, "P@_{d1}", "：雑荷重による主桁反力" + force);
    out.formula(kSupportLegendColumn, "　P@_{d1} ＝ Q@_{d1}･h@_{2}");
    supportLegend(out, "W@_{d2}", "：主桁自重" + line);
    supportLegend(out, "Q@_{d2}", "：主桁自重による主桁反力影響値" + line);
    out.formula(kSupportLegendColumn, "　Q@_{d2} ＝ W@_{d2}");
    supportLegend(out, "P@_{d2}", "：主桁自重による主桁反力" + force);
    out.formula(kSupportLegendColumn, "　P@_{d2} ＝ Q@_{d2}･h@_{2}");
    // P1 and P2 are explained together, even when a single handrail load acts.
    if (handrail) {
        supportLegend(out, "Q@_{d3}", "：手摺荷重P1による主桁反力影響値" + line);
        supportLegend(out, "P@_{d3}", "：手摺荷重P1による主桁反力" + force);
        out.formula(kSupportLegendColumn, "　P@_{d3} ＝ Q@_{d3}･h@_{2}");
        supportLegend(out, "Q@_{d4}", "：手摺荷重P2による主桁反力影響値" + line);
        supportLegend(out, "P@_{d4}", "：手摺荷重P2による主桁反力" + force);
        out.formula(kSupportLegendColumn, "　P@_{d4} ＝ Q@_{d4}･h@_{2}");
    }
    supportLegend(out, "P@_{d }", "：死荷重による主桁反力" + force);
    out.formula(kSupportLegendColumn, handrail ? "　P@_{d} ＝ P@_{d1}＋P@_{d2}＋P@_{d3}＋P@_{d4}"
                                        : "　P@_{d} ＝ P@_{d1}＋P@_{d2}");
    content::EndSection(out, item.words);
}

// The intermediate piles' dead-load reactions: always the first subsection
// of the dead-load part.
void buildPileDeadLoadReaction(ItemContent& out, const ItemContext& item) {
    // These words are packed in another layout than the one buildDeadLoadReaction unpacks, so part
    // and blank are repacked as beam entry words. The subsection is left out and keeps its
    // default. The rest of the context, such as the check, passes on unchanged.
    const ReactionEntryWords dead = UnpackReactionEntry(ReportItem::PileDeadLoadReaction, item.words);
    ItemContext cut = item;
    cut.words = PackBeamEntry({.section = dead.part, .blank = dead.blank});
    buildDeadLoadReaction(out, cut);
}

// The page list puts other items in these places.
void supportBuildNothing(ItemContent&, const ItemContext&) {}

// ---- items 214 to 221

void supportBuildMomentShearHeading(ItemContent& out, const ItemContext& item) {
    out.sectionTitle(shearOf(item.words) ? "最大せん断力" : "最大曲げモーメント",
                     UnpackBeamEntry(item.words).section);
}

// Lists per member the support's own weight and the shear or moment it causes. The data come from
// the girder support's records whatever item.check says.
void buildSelfWeightForces(ItemContent& out, const ItemContext& item) {
    const bool shear = shearOf(item.words);
    const SSupportDeadLoads& dl = g_GirderSupportDeadLoads;
    out.subtitle(content::SubtitleOf(
        item, shear ? "桁受け自重による最大せん断力" : "桁受け自重による最大曲げモーメント",
        UnpackBeamEntry(item.words).subsection));
    out.blank();
    const std::string headers[] = {"荷重強度", shear ? "せん断力" : "曲げﾓｰﾒﾝﾄ", "W@_{d3}",
                                   shear ? "S@_{d}" : "M@_{d}", UnitLabelLineLoad(0), forceOrMomentUnit(shear, 0)};
    // One count drives the loop and the table, so the two cells per member stay beside the right
    // member name.
    const int count = beam_check::memberCount(kCheckGirderSupport);
    std::vector<TableCell> cells;
    for (int m = 0; m < count; ++m) {
        cells.push_back({FormatLineLoadValue(dl.supportSelfWeight[m], 0)});
        cells.push_back({forceOrMoment(shear, shear ? dl.selfWeightShear[m] : dl.selfWeightMoment[m])});
    }
    out.table(kSupportMargin, content::MemberTable(content::kMemberFiveValues, headers,
                                            beam_check::members(kCheckGirderSupport), count, cells, 2));
    content::EndSection(out, item.words);
}

// Puts together, per member, the force from self-weight, the force from the girder reactions and
// the total, after the share or count that the member is designed with.
void buildForceTotal(ItemContent& out, const ItemContext& item) {
    const bool shear = shearOf(item.words);
    const int effect = shear ? 1 : 0;
    const bool shareMode = g_CalcConditions.girderSupportInputMode != 0;
    // Header, unit and number format of the first column come as a set from the input mode. The
    // note under the table tests the same mode, so both speak of either a share or a count.
    const input_listing::ShareColumn share =
        input_listing::girderSupportShareColumn(g_CalcConditions.girderSupportInputMode);
    out.blank();
    out.subtitle(content::SubtitleOf(item, shear ? "最大せん断力" : "最大曲げモーメント",
                                     UnpackBeamEntry(item.words).subsection));
    out.blank();

    const std::string unit = forceOrMomentUnit(shear, 0);
    const std::string s = shear ? "S" : "M";
    const std::string headers[] = {share.header, "",          "",          "",
                                   "",           s + "@_{d}", s + "@_{l}", s + "@_{max}",
                                   share.unit,   unit,        unit,        unit};
    // Four cells per member must match the four columns of the three header rows above; a new
    // column needs a change in both and in the count passed to MemberTable.
    const int count = beam_check::memberCount(kCheckGirderSupport);
    std::vector<TableCell> cells;
    for (int m = 0; m < count; ++m) {
        const SGirderSupportEnvelope& e = g_GirderSupportResults.effect[effect].members[m];
        // A count is a whole number, a share three decimals; neither is
        // nudged as the report's values are.
        cells.push_back({FormatPlain(share.format, g_CheckMembers[kCheckGirderSupport][m].shareOrCount)});
        cells.push_back({forceOrMoment(shear, e.deadForce)});
        cells.push_back({forceOrMoment(shear, e.reactionForce)});
        // The total is read from the stored envelope and not added up from the two cells before
        // it.
        cells.push_back({forceOrMoment(shear, e.totalForce)});
    }
    out.table(kSupportMargin, content::MemberTable(content::kMemberFiveValues, headers,
                                            beam_check::members(kCheckGirderSupport), count, cells, 4));
    out.blank();

    const char* note = nullptr;
    if (shear)
        note = shareMode ? "分担率：全せん断力のうち桁受け１本当たりが受け持つせん断力の分担率"
                         : "本数　：全せん断力を受け持つ桁受けの本数";
    else
        note = shareMode ? "分担率：全曲げモーメントのうち桁受け１本当たりが受け持つモーメントの分担率"
                         : "本数　：曲げモーメントを受け持つ桁受の本数";
    out.text(kSupportLegendMargin, note);
    const std::string bracketed = forceOrMomentUnit(shear, 1);
    if (shear) {
        supportLegend(out, "S@_{d   }", "  ：桁受け１本当たりの自重による最大せん断力" + bracketed);
        supportLegend(out, "S@_{l   }", "  ：主桁反力による桁受け１本当たりの最大せん断力" + bracketed);
        supportLegend(out, "S@_{max }", "  ：桁受け１本当たりの最大せん断力" + bracketed);
    } else {
        supportLegend(out, "M@_{d   }", "  ：桁受け１本当たりの自重による最大曲げモーメント" + bracketed);
        supportLegend(out, "M@_{l   }", "  ：主桁反力による桁受け１本当たりの最大曲げモーメント" + bracketed);
        supportLegend(out, "M@_{max }", "  ：桁受け１本当たりの最大曲げモーメント" + bracketed);
    }
    content::EndSection(out, item.words);
}

// ---- item 24

// The lines of the loading figure and the force diagram under it, so the
// item keeps the height the pages were laid out with.
constexpr int kCaseFigureLines = 14;
constexpr int kSupportCaptionMargin = 6;
// A layout number for ValueTable, not a limit on rows; the table's length is c.rows + 1.
constexpr int kCaseRows = 43;

// The listing kind runs 1 to 16.
void supportBuildMomentShear(ItemContent& out, const ItemContext& item) {
    // One item shows one load case for one effect: caption, loading figure, then the table of
    // positions, loads and forces. The packed words name the case.
    const LiveCaseEntryWords words = UnpackLiveCaseEntry(item.words);
    const int entry = words.number;
    // Effect 1 is shear and anything else becomes moment. The direction is clamped as well, since
    // both values index the result arrays.
    const int effect = words.effect == 1 ? 1 : 0;
    const int member = words.member;
    const int direction = std::clamp(words.direction, 0, kLoadingDirectionCount - 1);
    const int kind = words.listingKind;
    const bool moment = effect == 0;

    // The subtitle opens the run of cases once, at the first entry of the first member; later
    // items continue below it.
    if (member == 0 && entry == 0) {
        out.subtitle(content::SubtitleOf(
            item, moment ? "主桁反力による最大曲げモーメント" : "主桁反力による最大せん断力", words.subsection));
        out.blank();
    }
    // Entered reactions have no load cases to name.
    const bool captioned =
        !reactionsEntered() && (kind == listing_kind::kArbitraryLoads ? freeLoadCount() > 0
                                                                      : CountEnabledLoadCases(kCheckGirderSupport) != 0);
    if (captioned)
        out.text(kSupportCaptionMargin, LoadCaseCaptionText(item.check, kind, entry, direction, 0, false, 1));

    const int record = content::GirderSupportRecordOf(kind);
    // Backing store for cases that cannot be pointed to in the results. c.data may point into it,
    // so it has to live until the table is built.
    auto own = std::make_unique<SGirderSupportCase>();
    const content::GirderSupportCase c = content::GirderSupportCaseOf(effect, direction, record, *own);
    // The figure gets the same effect, direction and record as the table below, so both describe
    // one case.
    out.figure(content::ContentFigure::GirderSupportCase, item.check,
               content::SupportCaseNumbers{effect, direction, record}, kCaseFigureLines);
    out.blank();

    supportLegend(out, "x@_{max}", moment ? "：最大曲げモーメント発生位置（m）" : "：最大せん断力発生位置（m）");
    out.blank();

    const std::string headers[] = {"x", "P", moment ? "M@_{l}" : "S@_{l}", "m", UnitLabelForce(0),
                                   forceOrMomentUnit(!moment, 0)};
    std::vector<std::string> cells;
    // One extra row holds the maximum. Four force rows make 3 × (4 + 1) = 15 cells.
    cells.reserve(static_cast<size_t>(3 * (c.rows + 1)));
    for (int i = 0; i < c.rows; ++i) {
        // A force row holds position, load and resulting force. The position is printed without
        // its sign.
        const double* row = c.data->forceRows[i];
        cells.insert(cells.end(), {FormatMetreValue(std::fabs(row[0]), 0), FormatForceValue(row[1], 0),
                                   forceOrMoment(!moment, row[2])});
    }
    // The closing row leaves position and load empty and carries the maximum of the case. It is
    // there even when the case has no force rows.
    cells.insert(cells.end(), {"", "", forceOrMoment(!moment, c.data->caseMax)});
    out.table(kSupportMargin, content::ValueTable(kCaseRows, c.rows + 1, headers, cells, 3, 2));
    out.blank();

    supportLegend(out, "x@_{ }", "：荷重載荷位置（m）");
    supportLegend(out, "P@_{ }", "：荷重強度" + UnitLabelForce(1));
    if (moment)
        supportLegend(out, "M@_{l  }", "：x@_{max}に生じる曲げモーメント" + UnitLabelMoment(1));
    else
        supportLegend(out, "S@_{l  }", "：x@_{max}に生じるせん断力" + UnitLabelForce(1));
    content::EndSection(out, item.words);
}

// ---- items 28 and 98

void buildNoMoment(ItemContent& out, const ItemContext& item) {
    // A fixed sentence takes the place of the moment listing; no result is read here, so the
    // choice of this item must already be made.
    out.subtitle(content::SubtitleOf(item, "主桁反力による最大曲げモーメント",
                                     UnpackLiveCaseEntry(item.words).subsection));
    out.blank();
    out.text(kSupportMargin, "主桁が全て杭に載っているためモーメントは発生しない。");
    content::EndSection(out, item.words);
}

// The first member's list formats the values as moments, any other as
// forces.
void buildResultList(ItemContent& out, const ItemContext& item) {
    // Gathers the maxima of the enabled load cases into one list. The number sets the heading, the
    // effect picks the result block and the member decides the number format.
    const LiveCaseEntryWords words = UnpackLiveCaseEntry(item.words);
    const int number = words.number;
    const bool moment = words.effect != 1;
    const bool asMoments = words.member == 0;

    out.pageBreak();
    out.blank();
    out.text(kSupportPartMargin, "　" + std::string(ReportSectionNumber(number)) + "）計算結果一覧");
    out.blank();

    const auto format = [asMoments](double v) { return asMoments ? FormatMomentValue(v, 0) : FormatForceValue(v, 0); };
    const std::string headers[] = {"荷重名称", "状態", "方向", moment ? "M@_{l}" : "S@_{l}",
                                   "",         "",     "",     forceOrMomentUnit(!moment, 0)};
    const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[moment ? 0 : 1];
    const SLiveLoadSetting& setting = g_LiveLoadSettings[kCheckGirderSupport];
    std::vector<std::string> cells;
    int rows = 0;
    // The outer loop over records and the inner one over directions set the order of the list, so
    // both directions of a load stand together.
    for (int u = 0; u < kLiveLoadKindCount; ++u) {
        // Names and states are looked up by listing kind, while results and flags are indexed by
        // record; mixing the two numbers would label a value with another load.
        const int kind = listing_kind::ofRecord(u);
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            if (!LiveLoadCaseFlag(setting, d, u))
                continue;
            cells.push_back(listing_kind::name(kind));
            cells.push_back(listing_kind::state(kind));
            // Records 0 to 8 are told apart by direction, 0 being parallel. Later records print
            // dashes in that column.
            cells.push_back(u <= 8 ? (d == 0 ? "平行" : "直交") : "---");
            cells.push_back(format(block.cases[d][u].caseMax));
            ++rows;
        }
    }
    // The arbitrary loads have one result for the effect, kept outside cases[][], and so add a
    // single row without state or direction.
    if (freeLoadCount() > 0) {
        cells.insert(cells.end(), {"任意荷重", "", "", format(block.freeLoads.maximum)});
        ++rows;
    }
    // The row count must equal a quarter of the cells. Three enabled cases plus arbitrary loads
    // give 4 rows and 16 cells.
    out.table(kSupportMargin, content::ValueTable(kResultList, rows, headers, cells, 4, 2));
    out.blank();
    if (moment)
        supportLegend(out, "M@_{l}", "：主桁反力による最大曲げモーメント" + UnitLabelMoment(1));
    else
        supportLegend(out, "S@_{l}", "：主桁反力による最大せん断力" + UnitLabelForce(1));
    content::EndSection(out, item.words);
}

} // namespace

namespace content {

// Arbitrary loads map to a record number of their own, which GirderSupportCaseIn tests for before
// the ordinary records.
int GirderSupportRecordOf(int listingKind) {
    if (listingKind == listing_kind::kArbitraryLoads)
        return kFreeLoadResultKind;
    return listing_kind::recordOf(listingKind);
}

// Reads the current project's results, with the first pile position as reference; use
// GirderSupportCaseIn to read another set of results.
GirderSupportCase GirderSupportCaseOf(int effect, int direction, int record, SGirderSupportCase& own) {
    return GirderSupportCaseIn(g_GirderSupportResults, g_ShapeData.pilePos[0], effect, direction, record, own);
}

// Returns a view of one case. The data pointer is not null: it leads into results or to own, so
// both must outlive the returned value. The caller's own is overwritten in every case and must not
// be part of results.
GirderSupportCase GirderSupportCaseIn(const SGirderSupportResults& results, double firstPile, int effect,
                                      int direction, int record, SGirderSupportCase& own) {
    effect = std::clamp(effect, 0, kEffectCount - 1);
    direction = std::clamp(direction, 0, kLoadingDirectionCount - 1);
    const SGirderSupportEffectResults& block = results.effect[effect];
    GirderSupportCase c;
    // A negative record stands for no case. The counts are not looked up for it, and the data end
    // up as the zeroed own.
    if (record >= 0)
        GirderSupportCaseCounts(block, firstPile, direction, record, &c.segment, &c.rows);
    // Has to come before the copy below, which would otherwise run past forceRows if the count
    // were too large.
    c.rows = std::clamp(c.rows, 0, kForceRowCapacity);
    // Clears what an earlier call left, so rows that are not filled read as zero. This needs the
    // struct to stay plain data, without members that own memory.
    std::memset(&own, 0, sizeof own);
    if (record == kFreeLoadResultKind) {
        // Arbitrary loads are stored in a different struct, so rows and maximum are copied into
        // the shape of an ordinary case. Three values per row are copied as one block: 5 rows move
        // 15 doubles.
        std::copy_n(&block.freeLoads.forceRows[0][0], c.rows * 3, &own.forceRows[0][0]);
        own.caseMax = block.freeLoads.maximum;
        c.data = &own;
    } else if (record >= 0 && record < kLiveLoadKindCount) {
        // Ordinary cases are not copied, so a later change to the results shows through this
        // pointer.
        c.data = &block.cases[direction][record];
    } else {
        // A record outside the known ones yields a case of zeros instead of an index past the
        // array.
        c.data = &own;
    }
    return c;
}

// Lets the builders ask for a subtitle when the item has no document, by putting a default one in
// its place.
std::string SubtitleOf(const ItemContext& item, const char* text, int index) {
    if (item.document != nullptr)
        return SubtitleText(item, text, index);
    // Built once, on the first call that needs it, and kept for the rest of the program, so the
    // pointer below stays valid. The context is copied so that the caller's item keeps its null
    // document.
    static const ProjectDocument fresh;
    ItemContext asFresh = item;
    asFresh.document = &fresh;
    return SubtitleText(asFresh, text, index);
}

} // namespace content

std::span<const ContentBinding> GirderSupportContent() {
    // Several items share a builder, which tells them apart by the check or by the packed words;
    // the paired moment and shear items rely on this. Items whose place is taken by others are
    // bound to the empty builder.
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::GirderSupportTitle, buildBareTitle},
        {ReportItem::PileReactionTitle, buildBareTitle},
        {ReportItem::GirderSupportLoadHeading, supportBuildLoadHeading},
        {ReportItem::GirderSupportDeadLoad, supportBuildDeadLoad},
        {ReportItem::PileReactionDeadLoad, supportBuildDeadLoad},
        {ReportItem::MainGirderReactionTitle, buildReactionTitle},
        {ReportItem::DeadLoadReaction, buildDeadLoadReaction},
        {ReportItem::PileDeadLoadReaction, buildPileDeadLoadReaction},
        {ReportItem::LiveReactionPlaceholder, supportBuildNothing},
        {ReportItem::FreeReactionPlaceholder, supportBuildNothing},
        {ReportItem::ReactionSummaryPlaceholder, supportBuildNothing},
        {ReportItem::GirderSupportMomentShearHeading, supportBuildMomentShearHeading},
        {ReportItem::GirderSupportMomentShearHeadingSecond, supportBuildMomentShearHeading},
        {ReportItem::GirderSupportSelfWeightForces, buildSelfWeightForces},
        {ReportItem::GirderSupportSelfWeightForcesSecond, buildSelfWeightForces},
        {ReportItem::GirderSupportLiveForcesPlaceholder, supportBuildNothing},
        {ReportItem::GirderSupportLiveForcesPlaceholderSecond, supportBuildNothing},
        {ReportItem::GirderSupportForceTotal, buildForceTotal},
        {ReportItem::GirderSupportForceTotalSecond, buildForceTotal},
        {ReportItem::GirderSupportNoMoment, buildNoMoment},
        {ReportItem::GirderSupportResultList, buildResultList},
        {ReportItem::GirderSupportMomentShear, supportBuildMomentShear},
    };
    // The span points to static storage, so callers may keep it.
    return kBindings;
}
