// The bearing sections over a table of cases: every formula kind with sandy,
// cohesive, both or no soil layers in both unit systems writes its soil
// table (503), formula and legend (504) and the calculation of one member
// (555) into a document per kind, compared byte for byte (CP932, CRLF) with
// a golden file. The bearing rows come from the engine on a small soil
// fixture, so the numbers are the ones a real calculation leaves.
//
// Regenerate after a deliberate change (SectionDocumentTest.h says how) and
// read the diff against the formula of the kind:
// the table's sums are the rows' terms, the numbers block puts the tip row's
// values and the sums into the formula, and Q_u is the engine's.

#include "SectionDocumentTest.h"
#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "engine/substructure/PileBearing.h"
#include "content/ReportFormats.h"
#include "report/document/ContentWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

enum class Soils { Sandy, Cohesive, Both, None };
constexpr Soils kAllSoils[] = {Soils::Sandy, Soils::Cohesive, Soils::Both, Soils::None};
const char* soilsName(Soils s) {
    switch (s) {
    case Soils::Sandy: return "sandy";
    case Soils::Cohesive: return "cohesive";
    case Soils::Both: return "both";
    case Soils::None: return "no layers";
    }
    return "";
}

class BearingSectionsTest : public SectionDocumentTest {
protected:
    // The item as the viewer document writes it.
    void write(ReportItem item, int word1, int word2) {
        const int words[5] = {word1, word2, 0, 0, 0};
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), words, UnitNotation::Report));
    }

    // One pile member; soil layers of the given kinds; the calculation of
    // check 4 (required embedment) or check 5 (a 10 m pile).
    void setUpCase(int kind, bool si, Soils soils, int check = kCheckEmbedment) {
        ProjectDocument::ResetDesignData();
        setUnits(si ? 1 : 0);
        const double f = si ? 10.0 : 1.0;   // kN against tf
        g_CalcConditions.bearingFormulaKind = kind;
        const double coefficients[12][3] = {{20, 10, 8}, {1, 1, 1},   {0.8, 1, 1}, {1, 1, 1},
                                            {30, 1, 1},  {30, 1, 1},  {1, 1, 1},   {1, 1, 1},
                                            {1, 1, 1},   {1, 1, 1},   {1, 1, 1},   {1, 1, 1}};
        for (int k = 0; k < 3; ++k)
            g_BearingFormula.coefficient[k] = coefficients[kind][k];

        SSoilLayers& s = g_SoilLayers;
        const double depths[] = {3.0, 6.0, 15.0};
        const int types[4][3] = {{0, 0, 0}, {1, 1, 1}, {0, 1, 0}, {0, 0, 0}};
        const int nValues[] = {10, 4, 30};
        s.layerCount = soils == Soils::None ? 0 : 3;
        for (int i = 0; i < s.layerCount; ++i) {
            const int type = types[static_cast<int>(soils)][i];
            s.soilType[i] = type;
            s.nValue[i] = nValues[i];
            s.depth[i] = depths[i];
            s.unitWeight[i] = 1.8 * f;
            s.cohesion[i] = type == 1 ? 2.0 * f : 0.0;
            s.skinFriction[i] = 3.0 * f;
            s.bearing[i] = 300.0 * f;
            s.unconfinedStrength[i] = 4.0 * f;
            s.deformationModulus[i] = 2800.0 * nValues[i];
        }

        g_CurrentCheck = check;
        g_CheckMemberCount[check] = 1;
        SMemberSection& m = g_CheckMembers[check][0];
        m.shapeType = 0;
        m.H = 400, m.B = 400, m.t1 = 13, m.t2 = 21;
        SPileMember& pile = g_PileMembers[check - kCheckEmbedment][0];
        pile.pileWidth = 400, pile.pileWidthOther = 400, pile.tipArea = 160000, pile.perimeter = 1600;
        pile.embedmentLength = 10.0;
        SPileHeadConditions& head = check == kCheckEmbedment ? g_EmbedmentConditions : g_PileConditions;
        head.verticalLoad = 60.0 * f;
        head.safetyFactor = 2.0;
        if (check == kCheckEmbedment)
            CalcEmbedmentLength();
        else
            CalcPileBearing(&pile, &g_PileBearingResults[1][0], 0.0, pile.embedmentLength, 5);
    }

    // Items 503, 504 and 555 of the case, after a caption line that names it.
    void writeCase(const std::string& caption) {
        m_file.WriteReportText(0, "==== " + caption);
        const int words1 = PackHalves(3, 1);
        write(ReportItem::SoilLayerTable, words1, 1);
        write(ReportItem::UltimateBearingFormula, words1, 1);
        write(ReportItem::UltimateBearingCalc, PackHalves(2, 0), PackHalves(1, 3));
    }

    // The text of the case with that caption, up to the next case.
    static std::string caseText(const std::string& all, const std::string& caption) {
        const size_t from = all.find("==== " + caption + "\r\n");
        if (from == std::string::npos)
            return {};
        const size_t to = all.find("==== ", from + 5);
        return all.substr(from, to == std::string::npos ? std::string::npos : to - from);
    }

};

std::string caseName(int kind, bool si, Soils soils) {
    return "kind " + std::to_string(kind) + (si ? " SI " : " conventional ") + soilsName(soils);
}

} // namespace

// Every kind by soil kinds and unit system; one golden document per kind.
TEST_F(BearingSectionsTest, EveryKindBySoilAndUnits) {
    for (int kind = 0; kind < 12; ++kind) {
        SCOPED_TRACE(kind);
        if (kind > 0)
            reopen();   // the previous kind's finish() closed the document
        for (bool si : {false, true}) {
            for (Soils soils : kAllSoils) {
                setUpCase(kind, si, soils);
                writeCase(caseName(kind, si, soils));
            }
        }
        char golden[40];
        std::snprintf(golden, sizeof golden, "bearing-kind-%02d.out", kind);
        const std::string text = finish(golden);

        for (bool si : {false, true}) {
            for (Soils soils : kAllSoils) {
                SCOPED_TRACE(caseName(kind, si, soils));
                const std::string one = caseText(text, caseName(kind, si, soils));
                ASSERT_FALSE(one.empty());
                const int tables = occurrences(one, "@Chart_Begin");
                const int results = occurrences(one, si ? " kN\r\n@equation_End" : " tf\r\n@equation_End");
                if (kind == 11) {
                    // Headings and blank lines only; the result line stays.
                    EXPECT_EQ(tables, 0);
                    EXPECT_EQ(occurrences(one, "Q_{u }"), 0);
                    EXPECT_EQ(results, 1);
                    continue;
                }
                EXPECT_EQ(tables, 2);
                // The result line always; a numbers block only where there
                // is a tip row and the kind has numbers.
                EXPECT_EQ(results, 1);
                const bool numbers = soils != Soils::None && kind != 6;
                EXPECT_EQ(occurrences(one, "0.160000"), numbers ? 1 : 0);   // A_p in m2
            }
        }
    }
}

// The edges the formula kinds are known for, checked by name in the golden
// documents of the case table.
TEST_F(BearingSectionsTest, KindSpecificLayouts) {
    // Kind 1 in conventional units: one block per term, then two blanks;
    // in SI one block with the terms joined.
    setUpCase(1, false, Soils::Both);
    writeCase("kind 1 conventional");
    setUpCase(1, true, Soils::Both);
    writeCase("kind 1 SI");
    // Kind 4 in conventional units: the second and third line at margin 12.
    setUpCase(4, false, Soils::Both);
    writeCase("kind 4 conventional");
    const std::string text = finish("bearing-kind-layouts.out");

    const std::string conv1 = caseText(text, "kind 1 conventional");
    EXPECT_NE(conv1.find("Q_{u } ＝ 40･N･A_{p}\r\n@equation_End"), std::string::npos);
    EXPECT_NE(conv1.find(" _{  }  ＋@frac{1}{5}･N_{s}･A_{s}\r\n@equation_End\r\n"
                         "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=\r\n"
                         "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=\r\n"),
              std::string::npos);
    const std::string si1 = caseText(text, "kind 1 SI");
    EXPECT_NE(si1.find("Q_{u } ＝ 400･N･A_{p}＋5･N_{c}･A_{c}＋2･N_{s}･A_{s}\r\n"), std::string::npos);

    const std::string conv4 = caseText(text, "kind 4 conventional");
    EXPECT_EQ(occurrences(conv4, "LeftMargin=12;\r\n _{  }"), 2 * 2);   // formula section and calculation
    // q_u is an area load in the calculation's table as in the soil table.
    EXPECT_EQ(occurrences(conv4, "q@_{u}@c;L･1/5･N@_{s}@c;L･1/2･q@_{u}@c;"), 1);
    EXPECT_EQ(occurrences(conv4, "tf/m@^{2}@c;tf@c;tf@c;"), 1);
    EXPECT_EQ(occurrences(conv4, "tf/m@c"), 0);
}

// The tip radius, the k_H-mode column and the N1/N2 lines of the pile
// chapter; the chart file of kind 9 lands in the document's folder.
TEST_F(BearingSectionsTest, TipShapeModulusColumnAndTipN) {
    setUpCase(0, true, Soils::Both);
    g_BearingFormula.tipShape = 1;
    g_CalcConditions.kHMode = 1;
    writeCase("kind 0 round tip with the modulus column");

    for (int kind : {7, 10}) {
        for (int check : {kCheckEmbedment, kCheckPile}) {
            setUpCase(kind, kind == 7, Soils::Both, check);
            g_SoilLayers.n1n2Entered = 1;
            g_SoilLayers.tipN1 = 28;
            g_SoilLayers.tipN2 = 24;
            writeCase("kind " + std::to_string(kind) + " check " + std::to_string(check));
        }
    }
    setUpCase(9, true, Soils::Both);
    writeCase("kind 9");
    const std::string text = finish("bearing-kind-extras.out");

    const std::string round = caseText(text, "kind 0 round tip with the modulus column");
    EXPECT_EQ(occurrences(round, "0.6･γ_{1}･r･N_{r}"), 2);
    EXPECT_EQ(occurrences(round, "r@_{ }  ：杭の半径"), 1);
    EXPECT_EQ(occurrences(round, "0.4･γ_{1}"), 0);
    EXPECT_EQ(occurrences(round, "＋0.6×"), 1);
    EXPECT_EQ(occurrences(round, "α・E@_{o}@c"), 1);
    EXPECT_EQ(occurrences(round, "  28000@c"), 1);

    for (int kind : {7, 10}) {
        const std::string k = "kind " + std::to_string(kind);
        EXPECT_EQ(occurrences(caseText(text, k + " check 4"), "N@_{1}"), 0) << k;
        const std::string pile = caseText(text, k + " check 5");
        EXPECT_EQ(occurrences(pile, "N ＝ @frac{N_{1}＋N_{2}}{2}（N ≦ 40）"), 1) << k;
        EXPECT_EQ(occurrences(pile, "（N@_{1} ＝ 28）"), 1) << k;
        EXPECT_EQ(occurrences(pile, "（N@_{2} ＝ 24）"), 1) << k;
    }
    EXPECT_EQ(occurrences(caseText(text, "kind 9"), "shijiryokuzu.dxf"), 1);
    EXPECT_TRUE(fs::exists(m_folder + "shijiryokuzu.dxf"));
}

// A bearing result with more rows than layers, or a member outside the
// check, never reads past its arrays.
TEST_F(BearingSectionsTest, DamagedCountsStayInBounds) {
    setUpCase(7, true, Soils::Both);
    g_PileBearingResults[0][0].layerCount = 1000;
    g_SoilLayers.layerCount = -3;
    write(ReportItem::UltimateBearingCalc, 0, 0);
    write(ReportItem::UltimateBearingCalc, PackHalves(0, 7), 0);
    write(ReportItem::SoilLayerTable, 0, 0);
    const std::string text = this->text();
    EXPECT_EQ(occurrences(text, "Σ@c"), 1);
}

// A pile whose tip lies below the layers has no capacity: its calculation
// shows the layers it has, no numbers block and "----" for Q_u.
TEST_F(BearingSectionsTest, PileWithoutSolution) {
    setUpCase(7, true, Soils::Both, kCheckPile);
    g_PileMembers[1][0].embedmentLength = 20.0;
    CalcPileBearing(&g_PileMembers[1][0], &g_PileBearingResults[1][0], 0.0, 20.0, 5);
    ASSERT_EQ(g_PileBearingResults[1][0].status, kPileResultNoSolution);
    write(ReportItem::UltimateBearingCalc, PackHalves(2, 0), PackHalves(1, 3));
    const std::string text = this->text();
    EXPECT_EQ(occurrences(text, " _{  } ＝ ----\r\n"), 1);
    EXPECT_EQ(occurrences(text, "0.160000"), 0);
    EXPECT_EQ(occurrences(text, "Σ@c"), 1);
}
