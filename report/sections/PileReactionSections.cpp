#include "report/sections/PileReactionSections.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "content/sections/PileReactionContent.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "report/document/ReportOutput.h"
#include "report/figures/PileReactionFigures.h"
#include "report/sections/BeamCheckShared.h"
#include "report/sections/GirderSupportSections.h"
#include "report/sections/LiveLoadSections.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace beam_check;

namespace {

constexpr int kPartMargin = 6;
constexpr int kLegendMargin = 12;
constexpr int kLegendText = 16;
constexpr int kPileReactionCase = 2;   // the results list's case of the pile reaction
constexpr int kPointLoads = 20;
constexpr int kDistributedLoads = 21;

void legend(CMirelFile& file, std::string_view symbol, const std::string& text) {
    file.WriteTabbedText(kLegendMargin, symbol, CMirelFile::TabColumn(kLegendText), text);
}

// A zeroed case record that holds a dead-load part's pile and rows where a
// live-load case holds its own.
std::unique_ptr<SPileReactionCase> zeroedCase(int pile, int rows) {
    auto data = std::make_unique<SPileReactionCase>();
    std::memset(data.get(), 0, sizeof(SPileReactionCase));
    data->governingPile = pile;
    data->pileRowCount = rows;
    return data;
}

// The influence-line figure of a dead-load part, with its figure line.
void drawDeadFigure(CMirelFile& file, const char* pattern, const SPileReactionCase& data, int mode) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, kCheckIntermediatePile);
    std::string path;
    // The figure line names the file whether or not it was written.
    (void)DrawPileReactionInfluence(path, file.GetOutputFolder(), name, data, mode, 0);
    file.WriteFigureLine(name, 12, kMargin, 6);
    file.WriteBlankLines(2);
}

} // namespace

void PileReactionSections::WritePileReactionTitle(CMirelFile& file, int* work, int, int) const {
    m_shared.WriteCheckTitle(file, work);
}

void PileReactionSections::WritePileReactionDeadLoad(CMirelFile& file, int* work, int word1, int word2) const {
    GirderSupportSections(m_document).WriteGirderSupportDeadLoad(file, work, word1, word2);
}

void PileReactionSections::WritePileLiveSummary(CMirelFile& file, int* work, int word1, int word2) const {
    LiveLoadSections(m_document).WriteLiveSummary(file, work, PackHalves(HighHalf(word1), kPileReactionCase), word2);
}

void PileReactionSections::WritePileDeadLoadReaction(CMirelFile& file, int* work, int word1, int word2) const {
    // Always the first subsection of the dead-load part.
    GirderSupportSections(m_document).WriteDeadLoadReaction(file, work, word1 & 0xFFFF, word2);
}

void PileReactionSections::WritePileDeadReactionMisc(CMirelFile& file, int* work, int, int word2) const {
    const SPileDeadReaction& dr = g_PileDeadReaction;
    const int rows = PileDeadMiscRowCount();
    file.WriteReportText(kMargin, "②雑荷重及び主桁自重による中間杭の最大反力");
    {
        auto data = zeroedCase(dr.d1Pile, rows);
        std::copy_n(dr.d1Rows, rows, data->pileRows);
        drawDeadFigure(file, "cyuantidispf_%d.dxf", *data, kPointLoads);
    }

    const std::string line = UnitLabelLineLoad(0);
    const std::vector<std::string> headers = {"x", "P@_{d}", "y", "R@_{d1}", "m", line, "", line};
    std::vector<std::string> cells;
    for (int i = 0; i < rows; ++i) {
        const SPileRow& row = dr.d1Rows[i];
        cells.insert(cells.end(), {FormatMetreValue(std::fabs(row.x), 0), FormatLineLoadValue(row.P, 0),
                                   FormatMetreValue(row.y, 0), FormatLineLoadValue(row.R, 0)});
    }
    cells.insert(cells.end(), {"", "", "", FormatLineLoadValue(PileDeadMiscSum(), 0)});
    m_shared.WriteValueTable(file, kMargin, work, rows + 1, headers, cells, 4, 43, 2);
    file.WriteBlankLines(1);

    legend(file, "x@_{  }", "：荷重載荷位置（m）");
    legend(file, "P@_{d }", "：主桁反力" + UnitLabelLineLoad(1));
    legend(file, "y@_{  }", "：影響線縦距");
    legend(file, "R@_{d1}", "：雑荷重および主桁自重による中間杭の最大反力" + UnitLabelLineLoad(1));
    trailingBlank(file, word2);
}

void PileReactionSections::WritePileDeadReactionSelfWeight(CMirelFile& file, int* work, int word1,
                                                           int word2) const {
    const SPileDeadReaction& dr = g_PileDeadReaction;
    const int rows = PileDeadSelfWeightRowCount();
    file.WriteReportText(kPartMargin, "　" + std::string(ReportSectionNumber(LowHalf(word1))) +
                                          "）桁受け自重による中間杭の最大反力");
    {
        // The self weight is uniform over its range: W_d3 at both ends (the
        // row's fourth value is the area under the line, not an intensity).
        auto data = zeroedCase(dr.d2Pile, rows);
        for (int i = 0; i < rows; ++i)
            data->pileRows[i] = {dr.d2Rows[i][0], dr.d2Rows[i][1], dr.d2Rows[i][2], dr.d2Rows[i][2]};
        drawDeadFigure(file, "cyuantidisps_%d.dxf", *data, kDistributedLoads);
    }

    const std::vector<std::string> headers = {"荷重載荷位置", "W@_{d3}", "a", "R@_{d2}", "m", UnitLabelLineLoad(0),
                                              "m",            UnitLabelForce(0)};
    std::vector<std::string> cells;
    for (int i = 0; i < rows; ++i) {
        const double* row = dr.d2Rows[i];
        cells.insert(cells.end(), {CMirelFile::FormatAbsRange(row[0], row[1]), FormatLineLoadValue(row[2], 0),
                                   FormatMetreValue(row[3], 0), FormatForceValue(row[4], 0)});
    }
    cells.insert(cells.end(), {"", "", "", FormatForceValue(PileDeadSelfWeightSum(), 0)});
    m_shared.WriteValueTable(file, kMargin, work, rows + 1, headers, cells, 4, 41, 2);
    file.WriteBlankLines(1);

    legend(file, "W@_{d3}", "：桁受け自重" + UnitLabelLineLoad(1));
    legend(file, "a@_{  }", "：分布下の面積（m）");
    legend(file, "R@_{d2}", "：杭反力" + UnitLabelForce(1));
    trailingBlank(file, word2);
}

// ---------------------------------------------------------------------------

namespace {

template <void (PileReactionSections::*Method)(CMirelFile&, int*, int, int) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (PileReactionSections(report.document()).*Method)(file, work, words[0], words[1]);
}

} // namespace

void RegisterPileReactionSections(ReportOutput& report) {
    using P = PileReactionSections;
    const SectionWriterBinding entries[] = {
        {ReportItem::PileReactionTitle, dispatch<&P::WritePileReactionTitle>},
        {ReportItem::PileReactionDeadLoad, dispatch<&P::WritePileReactionDeadLoad>},
        {ReportItem::PileLiveSummary, dispatch<&P::WritePileLiveSummary>},
        {ReportItem::PileDeadLoadReaction, dispatch<&P::WritePileDeadLoadReaction>},
        {ReportItem::PileDeadReactionMisc, dispatch<&P::WritePileDeadReactionMisc>},
        {ReportItem::PileDeadReactionSelfWeight, dispatch<&P::WritePileDeadReactionSelfWeight>},
    };
    report.BindSectionWriters(entries);
}
