// Items 200 to 221 of the girder-support chapter and item 28; the dead-load
// writers also serve the intermediate piles.

#include "report/sections/GirderSupportSections.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/EnteredGirderReactions.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportFormats.h"
#include "report/document/ReportOutput.h"
#include "report/figures/DeadReactionFigures.h"
#include "report/sections/BeamCheckShared.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

using namespace beam_check;

namespace {

// Writes the girder-support chapter: dead loads, main-girder reactions, self-weight forces and the
// force totals per member. RegisterGirderSupportSections ties item names to the dispatch
// templates, which build a GirderSupportSections on the report's document for each call and pass
// on the packed words. The dead-load writers pick their record by g_CurrentCheck, so that must be
// set before they run; the force writers read the girder-support records directly. The results are
// read from shared records and never changed here, so the calculation has to come first.
constexpr int kPartMargin = 6;
constexpr int kLegendMargin = 12;
constexpr int kLegendText = 16;
constexpr int kFigureMargin = 6;
constexpr int kFigureRows = 10;
// Girder reactions computed (1) or entered (0).
constexpr int kReactionsComputed = 13;

void legend(CMirelFile& file, std::string_view symbol, const std::string& text) {
    file.WriteTabbedText(kLegendMargin, symbol, CMirelFile::TabColumn(kLegendText), text);
}

// Every check other than the intermediate pile gets the girder-support record, so the writers
// reject other checks before calling this.
const SSupportDeadLoads& deadLoadsOf(int check) {
    return check == kCheckIntermediatePile ? g_PileReactionDeadLoads : g_GirderSupportDeadLoads;
}

// One flag is enough: the handrail parts, columns and legends appear together whichever side is
// loaded.
bool handrailActs(const SSupportDeadLoads& dl) { return dl.leftApplied != 0 || dl.rightApplied != 0; }

// Bounds the loops over the per-girder arrays; a negative count becomes 0 and gives tables without
// girder rows.
int girderCount() { return std::clamp(g_ShapeData.girderCount, 0, kMaxGirders); }

bool reactionsEntered() { return GetDesignSelector(kReactionsComputed) == 0; }

// "　１）name", numbered in the order written.
class PartHeadings {
public:
    explicit PartHeadings(CMirelFile& file) : m_file(file) {}
    // The number advances with each heading written, so an omitted part leaves no gap: without
    // miscellaneous loads the girder self-weight becomes part 1. The name brings its own closing
    // bracket.
    void write(std::string_view name) {
        std::string line = "　";
        line += ReportSectionNumber(m_part++);
        line += name;
        m_file.WriteReportText(kPartMargin, line);
    }

private:
    // Held by reference, so the file must outlive this object; a new object starts again from the
    // first number.
    CMirelFile& m_file;
    int m_part = 0;
};

// Two dead-load figures side by side: across and along the main girders.
void writeFigurePair(CMirelFile& file, int check, const char* label, const char* suffix, double acrossValue,
                     int acrossMode, double alongValue) {
    file.WriteReportText(kMargin, label);
    char across[64];
    char along[64];
    // The suffix keeps the pairs of one check apart, and the check number keeps the girder support
    // apart from the piles. Suffix z with check 3 would give ketadeadloaddispparaz3.dxf.
    std::snprintf(across, sizeof across, "ketadeadloaddisppara%s%d.dxf", suffix, check);
    std::snprintf(along, sizeof along, "ketadeadloaddispangl%s%d.dxf", suffix, check);
    const std::string folder = file.GetOutputFolder();
    std::string path;
    // The cells name the figures whether or not they were written.
    (void)DrawDeadReactionAcross(path, folder, across, acrossValue, acrossMode);
    (void)DrawDeadReactionAlong(path, folder, along, alongValue, 0);
    constexpr std::array<int, 2> kChartWidths = {45, 45};
    file.BeginReportTable(kChartWidths, 2, kFigureRows);
    // The cell refers to the figure by its bare name, while the drawing call above also received
    // the folder. The figure starts in row 0, with a span of 9 for the 10 rows.
    file.SetFigureCell(0, 0, across, kCentre, kNoSpan, kFigureRows - 1);
    file.SetFigureCell(1, 0, along, kCentre, kNoSpan, kFigureRows - 1);
    file.WriteReportLine("@Font;FontSize=1.5;Text=");
    file.WriteReportTable(kFigureMargin, -1, -1, 0);
    file.WriteBlankLines(1);
}

// The format must take exactly one double. Text beyond 47 characters is cut off by the buffer
// limit.
std::string plainValue(const char* format, double value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

// ---------------------------------------------------------------------------
// Items 200, 204 and 205

void GirderSupportSections::WriteGirderSupportTitle(CMirelFile& file, int* work, int, int) const {
    m_shared.WriteCheckTitle(file, work);
}

void GirderSupportSections::WriteGirderSupportLoadHeading(CMirelFile& file, int* work, int, int) const {
    m_shared.WriteSectionTitle(file, work, "荷重");
}

// Writes up to four numbered parts: miscellaneous loads, girder self-weight, support self-weight
// and handrail loads. The first and last depend on loads being present. For the first two, the
// calculated value is preferred and the input is the fallback. Any check other than girder support
// or intermediate pile returns before anything is written, the trailing blank included.
void GirderSupportSections::WriteGirderSupportDeadLoad(CMirelFile& file, int* work, int word1, int word2) const {
    const int check = g_CurrentCheck;
    if (check != kCheckGirderSupport && check != kCheckIntermediatePile)
        return;
    const SSupportDeadLoads& dl = deadLoadsOf(check);
    const SCheckDeadLoad& input = g_CheckDeadLoads[check];
    PartHeadings part(file);

    m_shared.WriteSubsectionTitle(file, work, "死荷重", HighHalf(word1));
    // Without miscellaneous loads the whole part is left out, heading included, and the next part
    // takes its number.
    if (CountMiscDeadLoads(check) != 0) {
        part.write("）雑荷重");
        file.WriteBlankLines(1);
        // The stored count is bounded by the size of the input array before it drives the loop.
        const int entries = std::clamp(input.miscCount, 0, kMaxMiscDeadLoads);
        std::vector<std::string> cells;
        double sum = 0.0;
        for (int i = 0; i < entries; ++i) {
            // The name is a fixed-size field, so its size is passed along with it.
            cells.push_back(halvane::text::recordText(halvane::text::fieldText(input.misc[i].name, kMiscNameSize)));
            cells.push_back(FormatAreaLoadValue(input.misc[i].intensity, 0));
            sum += input.misc[i].intensity;
        }
        // The calculated total stands whenever there is one.
        cells.push_back("");
        // Entries of 0.5 and 0.3 print 0.8 when the calculated intensity is zero; a calculated 0.9
        // would be printed instead.
        cells.push_back(FormatAreaLoadValue(IsNonZero(dl.intensity) ? dl.intensity : sum, 0));
        // Six headers fill three rows of two columns: names, symbols, units. The final argument 3
        // in the call below is that row count and must change with this list.
        const std::vector<std::string> headers = {"名称", "荷重強度", "", "W@_{d1}", "", UnitLabelAreaLoad(0)};
        m_shared.WriteValueTable(file, kMargin, work, entries + 1, headers, cells, 2, 0, 3);
        file.WriteBlankLines(1);
    }

    part.write("）主桁自重");
    file.WriteBlankLines(1);
    {
        const SSelfWeightEntry& entry = input.girderSelfWeight;
        // A zero calculated self-weight is taken as not available, and the entered intensity is
        // shown.
        const double value = IsNonZero(dl.girderSelfWeight) ? dl.girderSelfWeight : entry.intensity;
        const std::vector<std::string> headers = {"荷重強度", "W@_{d2}", UnitLabelLineLoad(0)};
        const std::vector<std::string> cells = {FormatLineLoadValue(value, 0)};
        // The table takes a span, so the single entry is passed as a span of one. It points into
        // the shared input record, so nothing temporary has to be kept alive.
        m_shared.WriteMemberListTable(file, kMargin, work, 1, headers, std::span<const SSelfWeightEntry>(&entry, 1),
                                      cells, 1, 0);
        file.WriteBlankLines(1);
    }

    part.write("）桁受け自重");
    file.WriteBlankLines(1);
    {
        const std::vector<std::string> headers = {"荷重強度", "W@_{d3}", UnitLabelLineLoad(0)};
        // The pile check has one support entry and uses element 0 of the calculated weights. The
        // girder support has one weight per member, so its table takes the member list instead.
        if (check == kCheckIntermediatePile) {
            const SSelfWeightEntry& entry = input.supportSelfWeight;
            const std::vector<std::string> cells = {FormatLineLoadValue(dl.supportSelfWeight[0], 0)};
            m_shared.WriteMemberListTable(file, kMargin, work, 1, headers,
                                          std::span<const SSelfWeightEntry>(&entry, 1), cells, 1, 0);
        } else {
            const int count = memberCount(check);
            std::vector<std::string> cells;
            // Cell m must stay in step with member m, because the table pairs the cells with
            // members(check) by position.
            for (int m = 0; m < count; ++m)
                cells.push_back(FormatLineLoadValue(dl.supportSelfWeight[m], 0));
            m_shared.WriteMemberTable(file, kMargin, work, count, headers, members(check), cells, 1, 0);
        }
    }

    if (handrailActs(dl)) {
        file.WriteBlankLines(1);
        part.write("）手摺荷重");
        // The engine sets the right flag only for a load P2, so one row is
        // P1 alone and P2 is 0 in the sum.
        const int rows = dl.rightApplied != 0 ? 2 : 1;
        // Both intensities are read whichever flags are set, since the closing line adds the two.
        const double P[2] = {g_HandrailLoad.leftIntensity, g_HandrailLoad.rightIntensity};
        std::vector<std::string> cells;
        for (int j = 0; j < rows; ++j) {
            cells.push_back(CMirelFile::FormatReportInt("P%d", j + 1));
            cells.push_back(FormatLineLoadValue(P[j], 0));
        }
        cells.push_back("");
        cells.push_back(FormatAreaLoadValue(P[0] + P[1], 0));
        const std::vector<std::string> headers = {"名称", "荷重強度", "", "W@_{d3}", "", UnitLabelLineLoad(0)};
        // One row is added for the total: with P1 and P2 the table has three rows, with P1 alone
        // two.
        m_shared.WriteValueTable(file, kMargin, work, rows + 1, headers, cells, 2, 0, 3);
        // The girder-support report starts a new page after the handrail part; the pile report
        // runs on.
        if (check == kCheckGirderSupport)
            file.WritePageBreaks(1);
    }
    trailingBlank(file, word2);
}

// ---------------------------------------------------------------------------
// Items 209 and 210

void GirderSupportSections::WriteMainGirderReactionTitle(CMirelFile& file, int* work, int, int) const {
    // The section title is written in both modes. The two tables below appear when the reactions
    // were entered by hand; computed reactions are reported by other items.
    m_shared.WriteSectionTitle(file, work, "主桁反力");
    if (!reactionsEntered())
        return;
    file.WriteBlankLines(1);
    file.WriteReportText(kMargin, "①最大曲げモーメントが発生する時の主桁反力");
    // Effect 0 selects the reactions for the largest moment; the second table passes 1 for the
    // largest shear.
    WriteReactionByGirderTable(file, kMargin, kLegendMargin, work, 0);
    file.WriteBlankLines(1);
    file.WriteReportText(kMargin, "②最大せん断力が発生する時の主桁反力");
    WriteReactionByGirderTable(file, kMargin, kLegendMargin, work, 1);
}

// Lists the entered reaction of each main girder for one effect, followed by its legend. The table
// is built cell by cell through the file and does not use the work array. The effect is clamped
// because it selects the set of entered reactions.
void GirderSupportSections::WriteReactionByGirderTable(CMirelFile& file, int tableMargin, int legendMargin,
                                                       int* /*work*/, int effect) const {
    effect = std::clamp(effect, 0, kEffectCount - 1);
    const int girders = girderCount();
    constexpr std::array<int, 2> kWidths = {8, 12};
    // Two rows are added for the header: the symbol and its unit.
    file.BeginReportTable(kWidths, 2, girders + 2);
    file.HideVerticalRule(1, -1, -1);
    file.HideHorizontalRule(2, -1, -1);
    file.SetTableCell(0, 0, "主桁No", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(1, 0, "P", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(1, 1, UnitLabelForce(0), kCentre, kNoSpan, kNoSpan);
    for (int i = 0; i < girders; ++i) {
        // Girder index 0 goes to row 2, below the header, and is printed as number 1.
        file.SetTableCell(0, i + 2, CMirelFile::FormatReportInt("%2d", i + 1), kCentre, kNoSpan, kNoSpan);
        file.SetTableCell(1, i + 2, FormatForceValue(EnteredGirderReaction(effect, i), 0), kCentre, kNoSpan, kNoSpan);
    }
    file.WriteReportTable(tableMargin, -1, -1, 1);
    file.WriteBlankLines(1);
    file.WriteReportText(legendMargin, "P ：主桁反力" + UnitLabelForce(1));
}

// Writes the figures, the table and the legend of the dead-load reactions, in that order. Entered
// reactions make this item empty for the girder support, while the pile check is written in either
// mode.
void GirderSupportSections::WriteDeadLoadReaction(CMirelFile& file, int* work, int word1, int word2) const {
    const int check = g_CurrentCheck;
    if (check != kCheckGirderSupport && check != kCheckIntermediatePile)
        return;
    if (check == kCheckGirderSupport && reactionsEntered())
        return;
    const SSupportDeadLoads& dl = deadLoadsOf(check);
    const bool pile = check == kCheckIntermediatePile;
    // This one flag decides the handrail figures, legends and the last equation. The table works
    // it out again from the same record, so columns and legend agree.
    const bool handrail = handrailActs(dl);

    m_shared.WriteSubsectionTitle(file, work, pile ? "死荷重による中間杭の最大反力" : "死荷重による主桁反力",
                                  HighHalf(word1));
    file.WriteBlankLines(1);
    // The pile report nests these reactions under a numbered part of its own, so it needs two more
    // headings.
    if (pile) {
        file.WriteReportText(kPartMargin, "　１）雑荷重および主桁自重による中間杭の最大反力");
        file.WriteBlankLines(1);
        file.WriteReportText(kMargin, "①主桁反力");
    }
    file.WriteBlankLines(1);

    // Values above 10000 and 30000 tell the along figure which loads it shows.
    if (CountMiscDeadLoads(check) != 0)
        writeFigurePair(file, check, "雑荷重", "z", dl.intensity, 0, 10001.0);
    // The self-weight pair is drawn in every case, and its along figure receives the real load
    // where the other two pairs pass the marks 10001 and 30001.
    writeFigurePair(file, check, "主桁自重", "s", dl.girderSelfWeight, 1, dl.girderSelfWeight);
    file.WriteBlankLines(1);
    if (handrail)
        writeFigurePair(file, check, "手摺荷重", "tesuri", dl.girderSelfWeight, 100, 30001.0);

    // The table reads g_CurrentCheck for itself, so it relies on the check made at the top of this
    // method.
    WriteDeadLoadReactionTable(file, kMargin, work);

    const std::string area = UnitLabelAreaLoad(1);
    const std::string line = UnitLabelLineLoad(1);
    const std::string force = UnitLabelForce(1);
    // The equations are printed as text for the reader; the table shows the stored values without
    // recalculating them. By these equations a weight of 0.5 over h1 = 2.0 gives Q = 1.0, and with
    // h2 = 3.0 a reaction P = 3.0.
    legend(file, "W@_{d1}", "：雑荷重の重量" + area);
    legend(file, "h@_{1 }", "：主桁に負荷する分布下の面積（m）");
    legend(file, "Q@_{d1}", "：雑荷重による主桁反力影響値" + line);
    file.WriteEquation(kLegendText, "　Q_{d1} ＝ W_{d1}･h_{1}");
    legend(file, "h@_{2 }", "：桁受けに負荷する分布下の面積（m）");
    legend(file, "P@_{d1}", "：雑荷重による主桁反力" + force);
    file.WriteEquation(kLegendText, "　P_{d1} ＝ Q_{d1}･h_{2}");
    legend(file, "W@_{d2}", "：主桁自重" + line);
    legend(file, "Q@_{d2}", "：主桁自重による主桁反力影響値" + line);
    file.WriteEquation(kLegendText, "　Q_{d2} ＝ W_{d2}");
    legend(file, "P@_{d2}", "：主桁自重による主桁反力" + force);
    file.WriteEquation(kLegendText, "　P_{d2} ＝ Q_{d2}･h_{2}");
    // These entries explain the four extra columns that the table has under the same condition.
    if (handrail) {
        legend(file, "Q@_{d3}", "：手摺荷重P1による主桁反力影響値" + line);
        legend(file, "P@_{d3}", "：手摺荷重P1による主桁反力" + force);
        file.WriteEquation(kLegendText, "　P_{d3} ＝ Q_{d3}･h_{2}");
        legend(file, "Q@_{d4}", "：手摺荷重P2による主桁反力影響値" + line);
        legend(file, "P@_{d4}", "：手摺荷重P2による主桁反力" + force);
        file.WriteEquation(kLegendText, "　P_{d4} ＝ Q_{d4}･h_{2}");
    }
    legend(file, "P@_{d }", "：死荷重による主桁反力" + force);
    // The sum names four terms or two, matching the reaction columns shown in the table.
    file.WriteEquation(kLegendText,
                       handrail ? "　P_{d} ＝ P_{d1}＋P_{d2}＋P_{d3}＋P_{d4}" : "　P_{d} ＝ P_{d1}＋P_{d2}");
    trailingBlank(file, word2);
}

// Writes one row per girder with nine columns, or thirteen when a handrail load acts. Symbols,
// units and cells are three parallel lists: a column added to one must be added to the others at
// the same place, or the values slip under the wrong heading.
void GirderSupportSections::WriteDeadLoadReactionTable(CMirelFile& file, int margin, int* work) const {
    const int check = g_CurrentCheck;
    const SSupportDeadLoads& dl = deadLoadsOf(check);
    const bool handrail = handrailActs(dl);
    const int girders = girderCount();
    const std::string area = UnitLabelAreaLoad(0);
    const std::string line = UnitLabelLineLoad(0);
    const std::string force = UnitLabelForce(0);

    std::vector<std::string> symbols = {"W@_{d1}", "h@_{1}", "Q@_{d1}", "h@_{2}", "P@_{d1}",
                                        "W@_{d2}", "Q@_{d2}", "P@_{d2}"};
    std::vector<std::string> units = {area, "m", line, "m", force, line, line, force};
    if (handrail) {
        // The handrail columns go in before the total, so that the total stays last in both
        // layouts.
        symbols.insert(symbols.end(), {"Q@_{d3}", "P@_{d3}", "Q@_{d4}", "P@_{d4}"});
        units.insert(units.end(), {line, force, line, force});
    }
    symbols.push_back("P@_{d}");
    units.push_back(force);
    const int columns = static_cast<int>(symbols.size());
    // The table expects the whole symbol row first and then the whole unit row: 18 headers for
    // nine columns, 26 for thirteen.
    std::vector<std::string> headers = symbols;
    headers.insert(headers.end(), units.begin(), units.end());

    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(columns * girders));
    for (int g = 0; g < girders; ++g) {
        // The load intensity and the girder self-weight are single values repeated in every row;
        // the other cells belong to girder g.
        cells.insert(cells.end(), {FormatAreaLoadValue(dl.intensity, 0), FormatMetreValue(dl.width[g], 0),
                                   FormatLineLoadValue(dl.load[g], 0), FormatMetreValue(dl.unitReaction[g], 0),
                                   FormatForceValue(dl.loadReaction[g], 0), FormatLineLoadValue(dl.girderSelfWeight, 0),
                                   FormatLineLoadValue(dl.selfWeight[g], 0), FormatForceValue(dl.selfReaction[g], 0)});
        if (handrail)
            cells.insert(cells.end(),
                         {FormatLineLoadValue(dl.handrail1[g], 0), FormatForceValue(dl.handrail1Reaction[g], 0),
                          FormatLineLoadValue(dl.handrail2[g], 0), FormatForceValue(dl.handrail2Reaction[g], 0)});
        // The total is the stored one, not a sum of the cells before it.
        cells.push_back(FormatForceValue(dl.total[g], 0));
    }
    if (handrail) {
        // Thirteen columns need the whole width of a page of their own.
        file.WritePageBreaks(1);
        // The wide layout ignores the caller's margin and starts at 0.
        m_shared.WriteValueTable(file, 0, work, girders, headers, cells, columns, 28, 2);
    } else {
        m_shared.WriteValueTable(file, margin, work, girders, headers, cells, columns, 6, 2);
    }
    file.WriteBlankLines(1);
}

// ---------------------------------------------------------------------------
// Items 214 to 221

void GirderSupportSections::WriteGirderSupportMomentShearHeading(CMirelFile& file, int* work, int,
                                                                 int word2) const {
    // The high half of the second word tells shear (1) from moment; any other value gives the
    // moment title.
    m_shared.WriteSectionTitle(file, work, HighHalf(word2) == 1 ? "最大せん断力" : "最大曲げモーメント");
}

// Shows, per member, the support's own weight and the moment or shear it causes. It reads the
// girder-support record directly, so it does not depend on g_CurrentCheck.
void GirderSupportSections::WriteGirderSupportSelfWeightForces(CMirelFile& file, int* work, int word1,
                                                               int word2) const {
    const bool shear = HighHalf(word2) == 1;
    const SSupportDeadLoads& dl = g_GirderSupportDeadLoads;
    m_shared.WriteSubsectionTitle(file, work, shear ? "桁受け自重による最大せん断力" : "桁受け自重による最大曲げモーメント",
                                  HighHalf(word1));
    file.WriteBlankLines(1);
    // Three header rows of two columns: names, symbols, units. The effect changes the second
    // column and leaves the load column as it is.
    const std::vector<std::string> headers = {"荷重強度",
                                              shear ? "せん断力" : "曲げﾓｰﾒﾝﾄ",
                                              "W@_{d3}",
                                              shear ? "S@_{d}" : "M@_{d}",
                                              UnitLabelLineLoad(0),
                                              shear ? UnitLabelForce(0) : UnitLabelMoment(0)};
    const int count = memberCount(kCheckGirderSupport);
    std::vector<std::string> cells;
    // The same index m reads the weight, the force and, in the table call, the member, so the
    // order of members must not change between them.
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatLineLoadValue(dl.supportSelfWeight[m], 0));
        cells.push_back(shear ? FormatForceValue(dl.selfWeightShear[m], 0) : FormatMomentValue(dl.selfWeightMoment[m], 0));
    }
    m_shared.WriteMemberTable(file, kMargin, work, count, headers, members(kCheckGirderSupport), cells, 2, 0);
    trailingBlank(file, word2);
}

// Closes the chapter's forces: for each member the part from its own weight, the part from the
// girder reactions, and the total. The first column shows how the load is divided, as a percentage
// share or as a number of supports.
void GirderSupportSections::WriteGirderSupportForceTotal(CMirelFile& file, int* work, int word1, int word2) const {
    const int effect = HighHalf(word2) == 1 ? 1 : 0;
    const bool shear = effect == 1;
    // Mode 1 reads shareOrCount as a share and any other mode as a count. The heading, unit,
    // number format and note below all follow this flag and have to change together.
    const bool shareMode = g_CalcConditions.girderSupportInputMode == 1;
    file.WriteBlankLines(1);
    m_shared.WriteSubsectionTitle(file, work, shear ? "最大せん断力" : "最大曲げモーメント", HighHalf(word1));
    file.WriteBlankLines(1);

    const std::string unit = shear ? UnitLabelForce(0) : UnitLabelMoment(0);
    const char* const s = shear ? "S" : "M";
    // Twelve headers make three rows of four. The first row names just the share or count, the
    // second holds the force symbols, and the third the units.
    const std::vector<std::string> headers = {shareMode ? "分担率" : "本数", "", "", "",
                                              "", std::string(s) + "@_{d}", std::string(s) + "@_{l}",
                                              std::string(s) + "@_{max}", shareMode ? "％" : "本", unit, unit, unit};
    const auto format = [shear](double v) { return shear ? FormatForceValue(v, 0) : FormatMomentValue(v, 0); };
    const int count = memberCount(kCheckGirderSupport);
    std::vector<std::string> cells;
    for (int m = 0; m < count; ++m) {
        // The effect picks the result set and m the member, matching the member list given to the
        // table.
        const SGirderSupportEnvelope& e = g_GirderSupportResults.effect[effect].members[m];
        // A count is a whole number, a share three decimals; neither is
        // nudged as the report's values are.
        const double share = g_CheckMembers[kCheckGirderSupport][m].shareOrCount;
        // A share of 50 prints as 50.000 with a leading space to fill seven places; a count of 2
        // prints as 2.
        cells.push_back(shareMode ? plainValue("%7.3lf", share) : plainValue("%.0lf", share));
        // The three forces are printed as stored; the total is not added up again here, so
        // rounding may leave it a last digit away from the two printed parts.
        cells.push_back(format(e.deadForce));
        cells.push_back(format(e.reactionForce));
        cells.push_back(format(e.totalForce));
    }
    m_shared.WriteMemberTable(file, kMargin, work, count, headers, members(kCheckGirderSupport), cells, 4, 0);
    file.WriteBlankLines(1);

    // Every branch below assigns a string literal, so the pointer is set and stays valid when it
    // is written.
    const char* note = nullptr;
    if (shear)
        note = shareMode ? "分担率：全せん断力のうち桁受け１本当たりが受け持つせん断力の分担率"
                         : "本数　：全せん断力を受け持つ桁受けの本数";
    else
        note = shareMode ? "分担率：全曲げモーメントのうち桁受け１本当たりが受け持つモーメントの分担率"
                         : "本数　：曲げモーメントを受け持つ桁受の本数";
    file.WriteReportText(kLegendMargin, note);
    const std::string bracketed = shear ? UnitLabelForce(1) : UnitLabelMoment(1);
    if (shear) {
        legend(file, "S@_{d   }", "  ：桁受け１本当たりの自重による最大せん断力" + bracketed);
        legend(file, "S@_{l   }", "  ：主桁反力による桁受け１本当たりの最大せん断力" + bracketed);
        legend(file, "S@_{max }", "  ：桁受け１本当たりの最大せん断力" + bracketed);
    } else {
        legend(file, "M@_{d   }", "  ：桁受け１本当たりの自重による最大曲げモーメント" + bracketed);
        legend(file, "M@_{l   }", "  ：主桁反力による桁受け１本当たりの最大曲げモーメント" + bracketed);
        legend(file, "M@_{max }", "  ：桁受け１本当たりの最大曲げモーメント" + bracketed);
    }
    trailingBlank(file, word2);
}

// ---------------------------------------------------------------------------
// Item 28

void GirderSupportSections::WriteGirderSupportNoMoment(CMirelFile& file, int* work, const int* words) const {
    // The subsection number sits in the high half of words[3], the same place as in
    // WriteGirderSupportMomentShear, which is why this method takes the whole word array rather
    // than two words.
    m_shared.WriteSubsectionTitle(file, work, "主桁反力による最大曲げモーメント", HighHalf(words[3]));
    file.WriteBlankLines(1);
    // Stands in place of the moment results: the printed reason is that all main girders rest on
    // piles, so no moment arises.
    file.WriteReportText(kMargin, "主桁が全て杭に載っているためモーメントは発生しない。");
    trailingBlank(file, words[1]);
}

// ---------------------------------------------------------------------------

namespace {

// Turns a member function into a plain function with the dispatcher's signature. The method is a
// template argument, so each instance needs no stored state, and the writer object lasts for one
// call. It hands over words[0] and words[1]; the three int arguments are ignored.
template <void (GirderSupportSections::*Method)(CMirelFile&, int*, int, int) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (GirderSupportSections(report.document()).*Method)(file, work, words[0], words[1]);
}

// For methods that need more than two words. The array is passed through unchanged, and the
// methods used with it read as far as words[3].
template <void (GirderSupportSections::*Method)(CMirelFile&, int*, const int*) const>
void dispatchWords(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (GirderSupportSections(report.document()).*Method)(file, work, words);
}

// Gives a name a writer with no output, so the item is still registered but adds nothing to the
// report.
void writeNothing(ReportOutput&, CMirelFile&, int, int, int, int*, const int*) {}

} // namespace

// Connects the chapter's items to their writers by name. The names must match those the dispatcher
// knows, because SetSectionWriter finds its route by that text and reports whether it succeeded.
void RegisterGirderSupportSections(ReportOutput& report) {
    using G = GirderSupportSections;
    struct Entry {
        const char* name;
        SectionWriter writer;
    };
    // Methods taking two words go through dispatch and those taking the array through
    // dispatchWords; a mismatch does not compile. The two reaction tables are missing here because
    // other methods call them directly.
    const Entry entries[] = {
        {"WriteGirderSupportTitle", dispatch<&G::WriteGirderSupportTitle>},
        {"WriteGirderSupportLoadHeading", dispatch<&G::WriteGirderSupportLoadHeading>},
        {"WriteGirderSupportDeadLoad", dispatch<&G::WriteGirderSupportDeadLoad>},
        {"WriteMainGirderReactionTitle", dispatch<&G::WriteMainGirderReactionTitle>},
        {"WriteDeadLoadReaction", dispatch<&G::WriteDeadLoadReaction>},
        // Their places in the page list receive the main-girder reaction items.
        {"WriteLiveReactionPlaceholder", writeNothing},
        {"WriteFreeReactionPlaceholder", writeNothing},
        {"WriteReactionSummaryPlaceholder", writeNothing},
        {"WriteGirderSupportMomentShearHeading", dispatch<&G::WriteGirderSupportMomentShearHeading>},
        {"WriteGirderSupportSelfWeightForces", dispatch<&G::WriteGirderSupportSelfWeightForces>},
        {"WriteGirderSupportLiveForcesPlaceholder", writeNothing},
        {"WriteGirderSupportForceTotal", dispatch<&G::WriteGirderSupportForceTotal>},
        {"WriteGirderSupportNoMoment", dispatchWords<&G::WriteGirderSupportNoMoment>},
        {"WriteGirderSupportMomentShear", dispatchWords<&G::WriteGirderSupportMomentShear>},
        {"WriteGirderSupportResultList", dispatchWords<&G::WriteGirderSupportResultList>},
    };
    for (const Entry& e : entries) {
        // The call stands outside the assert on purpose: with NDEBUG the assert disappears, and
        // the registration must still happen. The result is then unused, hence maybe_unused, and
        // an unknown name goes unreported in such a build.
        [[maybe_unused]] const bool known = report.SetSectionWriter(e.name, e.writer);
        assert(known && "every girder-support item has a route in the dispatcher");
    }
}
