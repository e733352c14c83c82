// Items 503 and 504 (soil layers, bearing formula) of the embedment and pile
// chapters, item 555 (the ultimate bearing capacity of one member), and
// their registration. The formula and legend texts are in BearingTexts.cpp.

#include "report/sections/BearingSections.h"

#include "data/DesignCodes.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/NumericUtils.h"
#include "content/CheckedMemberCaption.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "report/document/ReportOutput.h"
#include "content/sections/BearingChoices.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <string>
#include <vector>

using namespace bearing_choices;

namespace {

// Writes the soil-layer table, the bearing formula with its legend, and the worked bearing
// capacity of a single member. The formula kind chosen in the project decides which columns and
// texts appear, while g_CurrentCheck decides whose results are read. For a member, the
// skin-friction table is written first and adds up two totals, which the formula with its numbers
// then uses. Lookups go through bearingOf, which yields nullptr for a check or member without
// results.
constexpr int kMargin = 8;
constexpr int kCaptionMargin = 6;
constexpr const char* kNoValue = "----";

// The kind is read afresh on each use, so the tables follow the selector as it stands when a
// section is written.
int formulaKind() { return GetDesignSelector(10); }
// Kinds from kBearingDirectInput upward have no layer table, and a negative kind is treated the
// same way.
bool hasTable(int kind) { return kind >= 0 && kind < halvane::codes::kBearingDirectInput; }
bool isPileCheck(int check) { return check == kCheckEmbedment || check == kCheckPile; }
// The stored count is limited to the array size, so a member index below it stays inside the
// result arrays.
int memberCount(int check) { return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); }

void trailingBlank(CMirelFile& file, int word2) {
    if (LowHalf(word2) != 0)
        file.WriteBlankLines(1);
}

// Handed to SoilCell, FrictionCell and BearingFormulaNumbers, which get the report's own number
// formatters through it.
const CellFormat kCellFormat{CMirelFile::FormatReportValue, CMirelFile::FormatAbsRange,
                             CMirelFile::FormatReportValues2};


// ---- soil-layer table (item 503) ----


// The bearing result of member m of the current check; nullptr outside the
// checks and members.
const SPileBearingResult* bearingOf(int member) {
    const int check = g_CurrentCheck;
    if (!isPileCheck(check) || member < 0 || member >= memberCount(check))
        return nullptr;
    // The results are stored from the embedment check on, so that check uses row 0. The tests
    // above must pass first, or the difference could fall outside the array.
    return &g_PileBearingResults[check - kCheckEmbedment][member];
}

// Rows from a damaged or partial record never reach past the layers.
int rowCountOf(const SPileBearingResult& r) { return std::clamp(r.layerCount, 0, kMaxSoilLayers); }

} // namespace

// The title and the blank line are written even when the formula kind has no table. In that case
// the section consists of the heading and, if asked for, the trailing blank.
void BearingSections::WriteSoilLayerTable(CMirelFile& file, int* work, int, int word2) const {
    m_shared.WriteSectionTitle(file, work, "土層データ");
    file.WriteBlankLines(1);
    const int kind = formulaKind();
    if (hasTable(kind)) {
        const SoilTable table = SoilTableOf(kind);
        std::vector<ColumnHeader> headers;
        for (SoilColumn c : table.columns)
            headers.push_back(SoilHeader(c, Markup::Viewer));
        // The header texts go in row by row, all names, then all symbols, then all units. Three
        // columns give nine texts, which match the 3 header rows passed to WriteValueTable.
        std::vector<std::string> headerTexts;
        for (const ColumnHeader& h : headers)
            headerTexts.push_back(h.name);
        for (const ColumnHeader& h : headers)
            headerTexts.push_back(h.symbol);
        for (const ColumnHeader& h : headers)
            headerTexts.push_back(h.unit);

        // A layer count outside the array bounds is cut to them. With zero layers the table is
        // still written, with headers and no rows.
        const int layers = std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers);
        std::vector<std::string> cells;
        // Cells are laid out layer by layer in the order of the headers, so both loops must run
        // over the same table.columns.
        for (int i = 0; i < layers; ++i) {
            for (SoilColumn c : table.columns)
                cells.push_back(SoilCell(c, i, kCellFormat));
        }
        m_shared.WriteValueTable(file, kMargin, work, layers, headerTexts, cells, static_cast<int>(headers.size()),
                                 table.layout, 3);
    }
    trailingBlank(file, word2);
}

// Writes general text without looking up a member's result. The subsection index is in the high
// half of word 1 here, whereas WriteUltimateBearingCalc expects it in the low half.
void BearingSections::WriteUltimateBearingFormula(CMirelFile& file, int* work, int word1, int word2) const {
    m_shared.WriteSectionTitle(file, work, "極限支持力");
    m_shared.WriteSubsectionTitle(file, work, "支持力公式", HighHalf(word1));
    file.WriteBlankLines(1);
    WriteBearingFormulaText(file, work);
    file.WriteBlankLines(1);
    WriteBearingLegend(file, work);
    trailingBlank(file, word2);
}

// No trailing blank, whatever the flag of the second word.
void BearingSections::WriteUltimateBearingCalc(CMirelFile& file, int* work, int word1, int /*word2*/) const {
    // Word 1 carries two values: the subsection index low and the member index high. For member 2
    // in subsection 1 the halves are 1 and 2.
    const int subsection = LowHalf(word1);
    const int member = HighHalf(word1);
    // Without a result for this member nothing is written, neither headings nor caption.
    if (bearingOf(member) == nullptr)
        return;
    // The section heading opens here when no formula section came before.
    if (subsection == 0 && member == 0)
        m_shared.WriteSectionTitle(file, work, "極限支持力");
    // The members share one subsection, so its title comes with the first member and the later
    // ones continue beneath it.
    if (member == 0)
        m_shared.WriteSubsectionTitle(file, work, "極限支持力", subsection);
    // A single member needs no caption to tell it apart.
    if (memberCount(g_CurrentCheck) > 1) {
        std::string caption;
        FormatCheckedMemberCaption(caption, member, 1);
        file.WriteReportText(kCaptionMargin, caption);
    }
    file.WriteBlankLines(1);
    // The totals start at zero for each member, because the table adds to them and does not reset
    // them. The table must also run before the values are written, or the formula would show
    // zeros.
    double sumA = 0.0;
    double sumB = 0.0;
    WriteSkinFrictionTable(file, work, member, sumA, sumB);
    WriteBearingFormulaText(file, work);
    WriteBearingFormulaValues(file, work, member, sumA, sumB);
}

// Adds the member's friction to sumA and sumB while it builds the rows. If there is no result or
// the kind has no table, both totals stay as passed in and just the blank line is written.
void BearingSections::WriteSkinFrictionTable(CMirelFile& file, int* work, int member, double& sumA,
                                             double& sumB) const {
    const SPileBearingResult* result = bearingOf(member);
    const int kind = formulaKind();
    if (result != nullptr && hasTable(kind)) {
        const FrictionTable table = FrictionTableOf(kind, GetSoilKindMask(), Markup::Viewer);
        const int columns = static_cast<int>(table.columns.size());
        std::vector<std::string> headers;
        for (const FrictionColumn& c : table.columns)
            headers.push_back(c.name);
        for (const FrictionColumn& c : table.columns)
            headers.push_back(c.symbol);
        // Some tables have a second symbol row. It must go between the symbols and the units, and
        // headerRows tells WriteValueTable to expect four rows instead of three.
        if (table.headerRows == 4) {
            for (const FrictionColumn& c : table.columns)
                headers.push_back(c.symbol2);
        }
        for (const FrictionColumn& c : table.columns)
            headers.push_back(c.unit);

        const int rows = rowCountOf(*result);
        std::vector<std::string> cells;
        for (int i = 0; i < rows; ++i) {
            const SPileBearingLayer& row = result->layers[i];
            for (const FrictionColumn& c : table.columns) {
                cells.push_back(FrictionCell(c, row, kCellFormat));
                // A column marked A or B adds to that total, and other columns add nothing. The
                // sum takes the number from the layer record, not the formatted cell text.
                if (c.sum == FrictionSum::A)
                    sumA += FrictionNumber(c.source, row);
                else if (c.sum == FrictionSum::B)
                    sumB += FrictionNumber(c.source, row);
            }
        }
        // Builds the closing totals row. Columns without a sum get an empty string, so the row has
        // as many cells as the others.
        for (const FrictionColumn& c : table.columns)
            cells.push_back(c.sum == FrictionSum::A   ? FormatForceValue(sumA, 0)
                            : c.sum == FrictionSum::B ? FormatForceValue(sumB, 0)
                                              : std::string());
        // The row count includes the totals row: five layers make six rows. With no layers the
        // totals row still appears, alone.
        m_shared.WriteValueTable(file, kMargin, work, rows + 1, headers, cells, columns, table.layout,
                                 table.headerRows);
    }
    file.WriteBlankLines(1);
}

void BearingSections::WriteBearingFormulaValues(CMirelFile& file, int* /*work*/, int member, double sumA,
                                                double sumB) const {
    const SPileBearingResult* result = bearingOf(member);
    // A non-null result also shows that the check is one of the two pile checks and the member is
    // in range, which the g_PileMembers index below relies on.
    if (result == nullptr)
        return;
    const int check = g_CurrentCheck;
    const std::string numbers = BearingFormulaNumbers(*result, g_PileMembers[check - kCheckEmbedment][member], sumA,
                                                      sumB, kCellFormat);
    // Not each formula kind has to supply a line of inserted numbers. When the text is empty the
    // line is dropped and the capacity follows the formula directly.
    if (!numbers.empty())
        file.WriteEquation(kMargin, " _{  } " + numbers);

    // Check 5 without a solution has no capacity to show.
    if (check == kCheckPile && result->status == kPileResultNoSolution)
        file.WriteEquation(kMargin, std::string(" _{  } ＝ ") + kNoValue);
    else
        file.WriteEquation(kMargin,
                           " _{  } " + CMirelFile::FormatReportValue(ReportFmtEqForce.Select(), result->ultimateCapacity));
}

namespace {

// Adapts a writer method to the plain function form of a binding and passes on the first two
// words. The three unnamed integers are not used.
template <void (BearingSections::*Method)(CMirelFile&, int*, int, int) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (BearingSections(report.document()).*Method)(file, work, words[0], words[1]);
}

} // namespace

// Binds the soil table and the formula twice, once for each chapter, to the same writers. They
// tell the chapters apart through g_CurrentCheck, so no separate pile versions are needed.
void RegisterBearingSections(ReportOutput& report) {
    using B = BearingSections;
    const SectionWriterBinding entries[] = {
        {ReportItem::SoilLayerTable, dispatch<&B::WriteSoilLayerTable>},
        {ReportItem::UltimateBearingFormula, dispatch<&B::WriteUltimateBearingFormula>},
        {ReportItem::UltimateBearingCalc, dispatch<&B::WriteUltimateBearingCalc>},
        // The pile chapter passes every argument on.
        {ReportItem::PileSoilLayerTable, dispatch<&B::WriteSoilLayerTable>},
        {ReportItem::PileUltimateBearingFormula, dispatch<&B::WriteUltimateBearingFormula>},
    };
    report.BindSectionWriters(entries);
}
