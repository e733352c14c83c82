// Items 503 and 504 (soil layers, bearing formula) of the embedment and pile
// chapters, item 555 (the ultimate bearing capacity of one member), and
// their registration. The formula and legend texts are in BearingTexts.cpp.

#include "report/sections/BearingSections.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/NumericUtils.h"
#include "print/sections/CheckedMemberCaption.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportFormats.h"
#include "report/document/ReportOutput.h"
#include "report/sections/BearingChoices.h"

#include <algorithm>
#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

using namespace bearing_choices;

namespace {

constexpr int kMargin = 8;
constexpr int kCaptionMargin = 6;
constexpr int kDirectInput = 11;
constexpr int kSand = 0;
constexpr const char* kNoValue = "----";

int formulaKind() { return GetDesignSelector(10); }
bool hasTable(int kind) { return kind >= 0 && kind < kDirectInput; }
bool isPileCheck(int check) { return check == kCheckEmbedment || check == kCheckPile; }
int memberCount(int check) { return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); }

void trailingBlank(CMirelFile& file, int word2) {
    if (LowHalf(word2) != 0)
        file.WriteBlankLines(1);
}

const CellFormat kCellFormat{CMirelFile::FormatReportValue, CMirelFile::FormatAbsRange};

// The kind-dependent values of a layer row after its soil field.
double valueOf(const SPileBearingLayer& row, int k) { return row.value[k + 1]; }

// The formula with numbers prints as printf does, without the report's
// rounding nudge.
[[gnu::format(printf, 1, 2)]] std::string plain(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// ---- soil-layer table (item 503) ----


// The bearing result of member m of the current check; nullptr outside the
// checks and members.
const SPileBearingResult* bearingOf(int member) {
    const int check = g_CurrentCheck;
    if (!isPileCheck(check) || member < 0 || member >= memberCount(check))
        return nullptr;
    return &g_PileBearingResults[check - kCheckEmbedment][member];
}

// Rows from a damaged or partial record never reach past the layers.
int rowCountOf(const SPileBearingResult& r) { return std::clamp(r.layerCount, 0, kMaxSoilLayers); }

} // namespace

void BearingSections::WriteSoilLayerTable(CMirelFile& file, int* work, int, int word2) const {
    m_shared.WriteSectionTitle(file, work, "土層データ");
    file.WriteBlankLines(1);
    const int kind = formulaKind();
    if (hasTable(kind)) {
        const SoilTable table = SoilTableOf(kind);
        std::vector<ColumnHeader> headers;
        for (SoilColumn c : table.columns)
            headers.push_back(SoilHeader(c, Markup::Viewer));
        const bool withModulus = g_CalcConditions.kHMode != 0;
        if (withModulus)
            headers.push_back({"変形係数", "α・E@_{o}", UnitLabelAreaLoad(0)});
        std::vector<std::string> headerTexts;
        for (const ColumnHeader& h : headers)
            headerTexts.push_back(h.name);
        for (const ColumnHeader& h : headers)
            headerTexts.push_back(h.symbol);
        for (const ColumnHeader& h : headers)
            headerTexts.push_back(h.unit);

        const int layers = std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers);
        std::vector<std::string> cells;
        for (int i = 0; i < layers; ++i) {
            for (SoilColumn c : table.columns)
                cells.push_back(SoilCell(c, i, kCellFormat));
            if (withModulus)
                cells.push_back(CMirelFile::FormatReportValue("%7.0lf", g_SoilLayers.deformationModulus[i]));
        }
        m_shared.WriteValueTable(file, kMargin, work, layers, headerTexts, cells, static_cast<int>(headers.size()),
                                 table.layout, 3);
    }
    trailingBlank(file, word2);
}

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
    const int subsection = LowHalf(word1);
    const int member = HighHalf(word1);
    if (bearingOf(member) == nullptr)
        return;
    // The section heading opens here when no formula section came before.
    if (subsection == 0 && member == 0)
        m_shared.WriteSectionTitle(file, work, "極限支持力");
    if (member == 0)
        m_shared.WriteSubsectionTitle(file, work, "極限支持力", subsection);
    if (memberCount(g_CurrentCheck) > 1) {
        std::string caption;
        FormatCheckedMemberCaption(caption, member, 1);
        file.WriteReportText(kCaptionMargin, caption);
    }
    file.WriteBlankLines(1);
    double sumA = 0.0;
    double sumB = 0.0;
    WriteSkinFrictionTable(file, work, member, sumA, sumB);
    WriteBearingFormulaText(file, work);
    WriteBearingFormulaValues(file, work, member, sumA, sumB);
}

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
                if (c.sum == FrictionSum::A)
                    sumA += FrictionNumber(c.source, row);
                else if (c.sum == FrictionSum::B)
                    sumB += FrictionNumber(c.source, row);
            }
        }
        for (const FrictionColumn& c : table.columns)
            cells.push_back(c.sum == FrictionSum::A   ? FormatForceValue(sumA, 0)
                            : c.sum == FrictionSum::B ? FormatForceValue(sumB, 0)
                                              : std::string());
        m_shared.WriteValueTable(file, kMargin, work, rows + 1, headers, cells, columns, table.layout,
                                 table.headerRows);
    }
    file.WriteBlankLines(1);
}

void BearingSections::WriteBearingFormulaValues(CMirelFile& file, int* /*work*/, int member, double sumA,
                                                double sumB) const {
    const SPileBearingResult* result = bearingOf(member);
    if (result == nullptr)
        return;
    const int check = g_CurrentCheck;
    const bool si = g_UnitSystem == 1;
    const int kind = formulaKind();
    const int mask = GetSoilKindMask();
    const bool sandy = (mask & 0x01) != 0;
    const bool cohesive = (mask & 0x10) != 0;
    const int rows = rowCountOf(*result);
    const SPileMember& pile = g_PileMembers[check - kCheckEmbedment][member];
    const double* coef = g_BearingFormula.coefficient;
    const double Ap = pile.tipArea * 0.000001;
    const double U = pile.perimeter * 0.001;
    auto n = [si](double x) { return plain(si ? "%.2lf" : "%.3lf", x); };
    auto sums = [&] {
        if (mask == 0x11)
            return "(" + n(sumA) + "＋" + n(sumB) + ")";
        return mask == 0x01 ? n(sumB) : n(sumA);
    };

    // The tip row and its layer share the last index; without rows there is
    // no tip to put numbers to.
    std::string f;
    if (rows > 0) {
        const int t = rows - 1;
        const SPileBearingLayer& tip = result->layers[t];
        const SSoilLayers& soil = g_SoilLayers;
        const int N = soil.nValue[t];
        switch (kind) {
        case 0: {
            const bool round = GetPileTipShape() == 1;
            const double D = round ? pile.pileWidth * 0.5 * 0.001 : pile.pileWidth * 0.001;
            f = si ? plain(" _{  } ＝ (1.3×%.2lf×%.1lf＋", soil.cohesion[t], coef[0])
                   : plain(" _{  } ＝ (1.3×%.3lf×%.1lf＋", soil.cohesion[t], coef[0]);
            f += si ? plain("%.1lf×%.2lf×%.3lf×%.1lf", round ? 0.6 : 0.4, valueOf(tip, 2), D, coef[1])
                    : plain("%.1lf×%.3lf×%.3lf×%.1lf", round ? 0.6 : 0.4, valueOf(tip, 2), D, coef[1]);
            f += si ? plain("＋%.2lf×%.2lf×%.1lf)×%.6lf＋%.2lf", valueOf(tip, 3), tip.bottom, coef[2], Ap, sumA)
                    : plain("＋%.3lf×%.2lf×%.1lf)×%.6lf＋%.3lf", valueOf(tip, 3), tip.bottom, coef[2], Ap, sumA);
            break;
        }
        case 1:
            f = si ? plain(" _{  } ＝ 400×%d×%.6lf", N, Ap) : plain(" _{  } ＝ 40×%d×%.6lf", N, Ap);
            if (cohesive)
                f += "＋" + n(sumA);
            if (sandy)
                f += "＋" + n(sumB);
            break;
        case 2:
            f = si ? plain(" _{  } ＝ 200×%d×%.6lf×%.2lf＋", N, Ap, coef[2])
                   : plain(" _{  } ＝ 20×%d×%.6lf×%.2lf＋", N, Ap, coef[2]);
            f += sums() + CMirelFile::FormatReportValues2("×%.2lf×%.2lf", coef[0], coef[1]);
            break;
        case 8:
            f = si ? plain(" _{  } ＝ 200×%d×%.6lf＋", N, Ap) : plain(" _{  } ＝ 20×%d×%.6lf＋", N, Ap);
            f += sums() + CMirelFile::FormatReportValues2("×%.2lf×%.2lf", coef[0], coef[1]);
            break;
        case 3:
            f = plain(" _{  } ＝ %.6lf×", Ap) + n(valueOf(tip, 1)) +
                CMirelFile::FormatReportValue("＋%.2lf×", coef[0]) + n(sumA);
            break;
        case 4:
            f = si ? plain(" _{  } ＝ 10×%.0lf×%d×%.6lf＋%.3lf×", coef[0], N, Ap, U)
                   : plain(" _{  } ＝ %.0lf×%d×%.6lf＋%.3lf×", coef[0], N, Ap, U);
            f += "(" + n(sumA) + "＋" + n(sumB) + ")";
            break;
        case 5:
            f = si ? plain(" _{  } ＝ 10×%.0lf×%d×%.6lf＋", coef[0], N, Ap)
                   : plain(" _{  } ＝ %.0lf×%d×%.6lf＋", coef[0], N, Ap);
            f += n(sumA);
            break;
        case 7:
        case 10: {
            const double tipN = soil.soilType[t] == kSand ? valueOf(tip, 3) : valueOf(tip, 2);
            f = si ? plain(" _{  } ＝ 200×%.1lf×%.0lf×%.6lf＋%.3lf×", coef[0], tipN, Ap, U)
                   : plain(" _{  } ＝ 20×%.1lf×%.0lf×%.6lf＋%.3lf×", coef[0], tipN, Ap, U);
            f += sums();
            break;
        }
        case 9: f = plain(" _{  } ＝ %.6lf×", Ap) + n(valueOf(tip, 2)) + "＋" + n(sumA); break;
        default: break;   // kinds 6 and 11 have no numbers
        }
    }
    if (!f.empty())
        file.WriteEquation(kMargin, f);

    // Check 5 without a solution has no capacity to show.
    if (check == kCheckPile && result->status == kPileResultNoSolution)
        file.WriteEquation(kMargin, std::string(" _{  } ＝ ") + kNoValue);
    else
        file.WriteEquation(kMargin,
                           " _{  } " + CMirelFile::FormatReportValue(ReportFmtEqForce.Select(), result->ultimateCapacity));
}

namespace {

template <void (BearingSections::*Method)(CMirelFile&, int*, int, int) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (BearingSections(report.document()).*Method)(file, work, words[0], words[1]);
}

} // namespace

void RegisterBearingSections(ReportOutput& report) {
    using B = BearingSections;
    struct Entry {
        const char* name;
        SectionWriter writer;
    };
    const Entry entries[] = {
        {"WriteSoilLayerTable", dispatch<&B::WriteSoilLayerTable>},
        {"WriteUltimateBearingFormula", dispatch<&B::WriteUltimateBearingFormula>},
        {"WriteUltimateBearingCalc", dispatch<&B::WriteUltimateBearingCalc>},
        // The pile chapter passes every argument on.
        {"WritePileSoilLayerTable", dispatch<&B::WriteSoilLayerTable>},
        {"WritePileUltimateBearingFormula", dispatch<&B::WriteUltimateBearingFormula>},
    };
    for (const Entry& e : entries) {
        [[maybe_unused]] const bool known = report.SetSectionWriter(e.name, e.writer);
        assert(known && "every bearing item has a route in the dispatcher");
    }
}
