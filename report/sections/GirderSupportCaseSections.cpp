// Items 24 and 98 of the girder-support chapter: each live-load case (and the
// arbitrary loads) on the girder-support beam with its loading and force
// diagrams, and the results list of one effect.

#include "report/sections/GirderSupportSections.h"

#include "content/sections/ListingKinds.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "engine/CheckOutcome.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "report/figures/GirderSupportFigures.h"
#include "report/sections/BeamCheckShared.h"
#include "report/sections/LiveLoadSections.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace beam_check;

namespace {

// Writes two items on the girder-support beam: one load case with its load figure, force diagram
// and force table, and a list of the largest value per enabled load. Packed words select the
// effect, direction and listing kind, and dataIndexOf turns the kind into the index under which
// the results are stored. Both writers then read the same g_GirderSupportResults block, index 0
// for moment and 1 for shear, so the results must be in place before either runs. Nothing is
// calculated here beyond picking, copying and formatting.
constexpr int kLegendMargin = 12;
constexpr int kLegendText = 16;
constexpr int kPartMargin = 6;
constexpr int kArbitraryKind = 16;

void legend(CMirelFile& file, std::string_view symbol, const std::string& text) {
    file.WriteTabbedText(kLegendMargin, symbol, CMirelFile::TabColumn(kLegendText), text);
}

// The data index of a listing kind: kinds 1-9 the live-load kinds 0-8, the
// two parts of each L load their kind 9-11, 16 the arbitrary loads; -1 for
// any other.
int dataIndexOf(int listingKind) {
    // Kind 1 gives index 0 and kind 9 gives index 8.
    if (listingKind >= 1 && listingKind <= 9)
        return listingKind - 1;
    // Integer division folds two parts into one index: 10 and 11 give 9, 12 and 13 give 10, 14 and
    // 15 give 11.
    if (listingKind >= 10 && listingKind <= 15)
        return 9 + (listingKind - 10) / 2;
    if (listingKind == kArbitraryKind)
        return kFreeLoadResultKind;
    return -1;
}

// The clamp turns a negative count into 0, so callers can test the result with > 0.
int freeLoadCount(int check) { return std::clamp(g_FreeLoads[check].count, 0, kMaxFreeLoads); }

} // namespace

void GirderSupportSections::WriteGirderSupportMomentShear(CMirelFile& file, int* work, const int* words) const {
    // The halves of words[0], words[2] and words[3] carry separate values. An effect half other
    // than 1 counts as moment, and the direction is clamped because it indexes the results below.
    const int entry = LowHalf(words[0]);
    const int effect = HighHalf(words[0]) == 1 ? 1 : 0;
    const int member = LowHalf(words[2]);
    const int direction = std::clamp(HighHalf(words[2]), 0, kLoadingDirectionCount - 1);
    const int kind = LowHalf(words[3]);
    const int subsection = HighHalf(words[3]);
    const int check = kCheckGirderSupport;
    const bool moment = effect == 0;

    // The title belongs to the first entry of the first member; later cases continue beneath it.
    if (member == 0 && entry == 0) {
        m_shared.WriteSubsectionTitle(file, work, moment ? "主桁反力による最大曲げモーメント" : "主桁反力による最大せん断力",
                                      subsection);
        file.WriteBlankLines(1);
    }
    // Entered reactions have no load cases to name.
    const bool captioned = GetDesignSelector(13) == 1 &&
                           (kind == kArbitraryKind ? freeLoadCount(check) > 0 : CountEnabledLoadCases(check) != 0);
    // An arbitrary-load case is captioned when such loads exist, any other kind when the check has
    // enabled load cases.
    if (captioned)
        LiveLoadSections(m_document).WriteLoadCaseCaption(file, work, kind, entry, direction, effect, 1);

    // For an unlisted kind p is -1: the counts stay 0, data stays on the zeroed record, and the
    // table shrinks to its closing line.
    const int p = dataIndexOf(kind);
    int segment = 0;
    int rows = 0;
    if (p >= 0)
        GetGirderSupportCaseCounts(effect, direction, p, &segment, &rows);
    // The clamp must come before the copy and the table loop, since both trust rows as a bound on
    // forceRows.
    rows = std::clamp(rows, 0, kForceRowCapacity);
    // The arbitrary loads get a case record of their own: their force rows
    // and maximum, nothing else.
    auto own = std::make_unique<SGirderSupportCase>();
    // Fields that the arbitrary loads do not fill must read as zero when the figures use the
    // record. It has to live until the table is written, because data may point into it.
    std::memset(own.get(), 0, sizeof(SGirderSupportCase));
    const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[effect];
    const SGirderSupportCase* data = own.get();
    if (p == kFreeLoadResultKind) {
        // The rows are copied as one run of three values each, so 4 rows copy 12 values.
        std::copy_n(&block.freeLoads.forceRows[0][0], rows * 3, &own->forceRows[0][0]);
        own->caseMax = block.freeLoads.maximum;
    } else if (p >= 0) {
        data = &block.cases[direction][p];
    }

    const std::string folder = file.GetOutputFolder();
    std::string path;
    char loadName[96];
    char forceName[96];
    int modelCode = 0;
    // The name carries the values that select the case, so different cases get different files.
    // Effect 1, direction 0, index 2, 3 segments and 5 rows end in _1_0_2_3_5.dxf.
    std::snprintf(loadName, sizeof loadName, "msketaloaddisp_%d_%d_%d_%d_%d_%d.dxf", check, effect, direction, p,
                  segment, rows);
    // The figures are named whether or not they were written.
    (void)DrawGirderSupportLoad(path, folder, loadName, *data, segment, rows, modelCode);
    file.WriteFigureLine(loadName, 9, kMargin, 6);
    // This name includes modelCode as it stands after the load figure was drawn, so keep the two
    // drawings in this order.
    std::snprintf(forceName, sizeof forceName, "msketadanmendisp_%d_%d_%d_%d_%d_%d_%d.dxf", check, effect, direction,
                  p, segment, rows, modelCode);
    (void)DrawGirderSupportForceDiagram(path, folder, forceName, *data, effect, segment, rows, modelCode);
    file.WriteFigureLine(forceName, 9, kMargin, 6);
    file.WriteBlankLines(1);

    legend(file, "x@_{max}", moment ? "：最大曲げモーメント発生位置（m）" : "：最大せん断力発生位置（m）");
    file.WriteBlankLines(1);

    const auto format = [moment](double v) { return moment ? FormatMomentValue(v, 0) : FormatForceValue(v, 0); };
    // Three symbols come first, then their three units, making the two header rows that the table
    // call asks for.
    const std::vector<std::string> headers = {"x", "P", moment ? "M@_{l}" : "S@_{l}", "m", UnitLabelForce(0),
                                              moment ? UnitLabelMoment(0) : UnitLabelForce(0)};
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(3 * (rows + 1)));
    for (int i = 0; i < rows; ++i) {
        // A row holds position, load and effect; the position is printed without its sign.
        const double* row = data->forceRows[i];
        cells.insert(cells.end(), {FormatMetreValue(std::fabs(row[0]), 0), FormatForceValue(row[1], 0), format(row[2])});
    }
    // The closing line leaves x and P blank and puts the case maximum under the effect, hence rows
    // + 1 below: 4 rows give 15 cells.
    cells.insert(cells.end(), {"", "", format(data->caseMax)});
    m_shared.WriteValueTable(file, kMargin, work, rows + 1, headers, cells, 3, 43, 2);
    file.WriteBlankLines(1);

    legend(file, "x@_{ }", "：荷重載荷位置（m）");
    legend(file, "P@_{ }", "：荷重強度" + UnitLabelForce(1));
    if (moment)
        legend(file, "M@_{l  }", "：x@_{max}に生じる曲げモーメント" + UnitLabelMoment(1));
    else
        legend(file, "S@_{l  }", "：x@_{max}に生じるせん断力" + UnitLabelForce(1));
    trailingBlank(file, words[1]);
}

void GirderSupportSections::WriteGirderSupportResultList(CMirelFile& file, int* work, const int* words) const {
    const int number = LowHalf(words[0]);
    const int effect = HighHalf(words[0]) == 1 ? 1 : 0;
    const bool moment = effect == 0;
    const bool asMoments = LowHalf(words[2]) == 0;
    const int check = kCheckGirderSupport;

    file.WritePageBreaks(1);
    file.WriteBlankLines(1);
    file.WriteReportText(kPartMargin, "　" + std::string(ReportSectionNumber(number)) + "）計算結果一覧");
    file.WriteBlankLines(1);

    const auto format = [asMoments](double v) { return asMoments ? FormatMomentValue(v, 0) : FormatForceValue(v, 0); };
    const std::vector<std::string> headers = {"荷重名称", "状態", "方向", moment ? "M@_{l}" : "S@_{l}",
                                              "",         "",     "",     moment ? UnitLabelMoment(0) : UnitLabelForce(0)};
    const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[effect];
    const SLiveLoadSetting& setting = g_LiveLoadSettings[check];
    std::vector<std::string> cells;
    int rows = 0;
    // The loop runs over stored indexes, so ofRecord supplies the listing kind that the name and
    // state lookups expect.
    for (int u = 0; u < kLiveLoadKindCount; ++u) {
        const int kind = listing_kind::ofRecord(u);
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            // Disabled pairs leave no row, so rows counts what was pushed. Four cells must go in
            // per row to match the table width.
            if (setting.enabled[d][u] == 0)
                continue;
            cells.push_back(listing_kind::name(kind));
            cells.push_back(listing_kind::state(kind));
            // Indexes above 8 are the L loads, which show a dash instead of a direction.
            cells.push_back(u <= 8 ? (d == 0 ? "平行" : "直交") : "---");
            cells.push_back(format(block.cases[d][u].caseMax));
            ++rows;
        }
    }
    // The arbitrary loads have a single maximum, not one per direction, so they add one row with
    // blank state and direction.
    if (freeLoadCount(check) > 0) {
        cells.insert(cells.end(), {"任意荷重", "", "", format(block.freeLoads.maximum)});
        ++rows;
    }
    m_shared.WriteValueTable(file, kMargin, work, rows, headers, cells, 4, 7, 2);
    file.WriteBlankLines(1);
    if (moment)
        legend(file, "M@_{l}", "：主桁反力による最大曲げモーメント" + UnitLabelMoment(1));
    else
        legend(file, "S@_{l}", "：主桁反力による最大せん断力" + UnitLabelForce(1));
    trailingBlank(file, words[1]);
}
