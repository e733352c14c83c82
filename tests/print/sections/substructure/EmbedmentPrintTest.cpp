// The printed embedment and pile chapters (items 500-506, 555, 600-607): every
// entry of both bundled projects and of variants reaching the other bearing
// kinds, soils, head conditions and stress options prints the height the page
// list counted for it; hand-made records show the texts and verdicts.


#include "content/counts/LineCounters.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "engine/CalcPrechecks.h"
#include "tests/support/RecordingDevice.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"
#include "tests/support/PrintHarness.h"
#include "content/blocks/Blocks.h"
#include "print/sections/ContentPainter.h"
#include "content/sections/EmbedmentContent.h"
#include "content/sections/PileContent.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ReportOutput.h"
#include "tests/support/RecordedCalls.h"
#include "tests/input/KeptCalculations.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/support/FakeCommandHost.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

bool chapterItem(int code) { return (code >= 500 && code <= 506) || code == 555 || (code >= 600 && code <= 607); }

constexpr const char* kExampleProjects[] = {"examples/jetty-si.pzs", "examples/deck-conventional.pzm"};

void setSoils(int mask) {
    const int layers = std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers);
    for (int i = 0; i < layers; ++i)
        g_SoilLayers.soilType[i] = mask == 0x01 ? 0 : mask == 0x10 ? 1 : i % 2;
}

struct Outcome {
    std::set<int> seen;
    int faults = 0;
};

// What the variants set: the soil, the bearing formula, the pile's stress
// check, model, head condition and projection. Only checks 4 and 5 read
// them (their rows of the field table name no other check, and no engine of
// checks 0 to 3 or its pre-checks reads them) and no check writes them.
struct PileOnlyFields {
    SSoilLayers soil;
    int bearingFormulaKind, pileStressCheck, pileModel, pileBoundary;
    double projection;

    static PileOnlyFields take() {
        PileOnlyFields f{g_SoilLayers,         g_CalcConditions.bearingFormulaKind, g_CalcConditions.pileStressCheck,
                         g_CalcConditions.pileModel, g_CalcConditions.pileBoundary, g_PileConditions.projection};
        std::memset(&g_SoilLayers, 0, sizeof g_SoilLayers);
        g_CalcConditions.bearingFormulaKind = g_CalcConditions.pileStressCheck = 0;
        g_CalcConditions.pileModel = g_CalcConditions.pileBoundary = 0;
        g_PileConditions.projection = 0.0;
        return f;
    }
    void putBack() const {
        g_SoilLayers = soil;
        g_CalcConditions.bearingFormulaKind = bearingFormulaKind;
        g_CalcConditions.pileStressCheck = pileStressCheck;
        g_CalcConditions.pileModel = pileModel;
        g_CalcConditions.pileBoundary = pileBoundary;
        g_PileConditions.projection = projection;
    }
};

// Checks 0 to 3 calculated once for every state they read: a variant whose
// records, apart from the pile's own fields, are byte for byte those of an
// earlier one gets that calculation's records (and its own pile fields).
// The allowable-stress choice, which checks 0 to 2 read, is in those bytes.
class SuperstructureCalculations {
public:
    void calculate() {
        const PileOnlyFields pile = PileOnlyFields::take();
        for (const Kept& k : m_kept) {
            if (keptcalc::recordsAre(k.before)) {
                keptcalc::restoreRecords(k.after);
                pile.putBack();
                return;
            }
        }
        std::string before = keptcalc::captureRecords();
        pile.putBack();
        for (int check = 0; check < kCheckEmbedment; ++check)
            (void)calculateCheck(check);
        const PileOnlyFields after = PileOnlyFields::take();
        m_kept.push_back({std::move(before), keptcalc::captureRecords()});
        after.putBack();
    }

private:
    struct Kept {
        std::string before, after;
    };
    std::vector<Kept> m_kept;
};

// Loads the project, applies the variant, calculates checks 0 to 5 and
// holds every printed entry of both chapters to its counted height.
Outcome checkHeights(KeptProjectLoad& project, SuperstructureCalculations& superstructure,
                     const std::function<void(const ProjectDocument&)>& variant) {
    Outcome out;
    ProjectDocument::ResetDesignData();
    auto doc = std::make_unique<ProjectDocument>();
    EXPECT_EQ(project.load(*doc), LoadStatus::Ok);
    variant(*doc);
    superstructure.calculate();
    for (int check = kCheckEmbedment; check <= kCheckPile; ++check)
        (void)calculateCheck(check);
    doc->m_viewerOutput = 1;
    // A check its input test refuses stays uncalculated and prints no
    // chapter (it would show what the previous variant left).
    for (int check = 0; check < kDesignCheckCount; ++check)
        doc->m_outputInclude[check] = check == kCheckEmbedment || check == kCheckPile ? 1 : 0;
    doc->m_outputInputData = 0;
    doc->m_outputSummary = 0;
    const auto report = std::make_unique<ReportOutput>(*doc);
    report->BuildPageList();
    PrintItemTable table;
    for (const PrintHeightFinding& f : CheckPrintedHeights(*report, table)) {
        if (!chapterItem(f.code))
            continue;
        out.seen.insert(f.code);
        if (f.fault())
            ++out.faults;
        EXPECT_FALSE(f.fault()) << "entry " << f.entry << " item " << f.code << ": counted " << f.countedLines
                                << " + " << f.countedBlank << ", advanced " << f.advancedLines
                                << (f.drawsBelow ? ", draws below" : "");
    }
    ProjectDocument::ResetDesignData();
    return out;
}

std::string exampleFilePath(const char* file) {
    return std::string(HALVANE_SOURCE_DIR) + "/" + file;
}

TEST(EmbedmentPrintHeights, EveryBearingKindSoilAndUnitSystem) {
    std::set<int> all;
    for (const char* file : kExampleProjects) {
        KeptProjectLoad project(exampleFilePath(file));
        SuperstructureCalculations superstructure;
        for (int kind = 0; kind <= 11; ++kind) {
            for (int mask : {0x01, 0x10, 0x11}) {
                SCOPED_TRACE(std::string(file) + ", kind " + std::to_string(kind) + ", mask " + std::to_string(mask));
                const Outcome o = checkHeights(project, superstructure, [&](const ProjectDocument&) {
                    g_CalcConditions.bearingFormulaKind = kind;
                    setSoils(mask);
                    // The pile chapter's N_1/N_2 lines of kinds 7 and 10.
                    g_SoilLayers.n1n2Entered = 1;
                    g_SoilLayers.tipN1 = 30;
                    g_SoilLayers.tipN2 = 20;
                });
                all.insert(o.seen.begin(), o.seen.end());
            }
        }
    }
    for (int code : {500, 501, 502, 503, 504, 506, 555, 600, 601, 602, 603, 604, 605, 607})
        EXPECT_EQ(all.count(code), 1u) << code;
}

TEST(EmbedmentPrintHeights, PileHeadConditionsAndStressOptions) {
    struct Option {
        int model, boundary;
        bool projection;
    };
    // The three head conditions with and without projection, the finite pile.
    std::vector<Option> options;
    for (int boundary = 0; boundary <= 2; ++boundary) {
        options.push_back({0, boundary, true});
        options.push_back({0, boundary, false});
    }
    options.push_back({1, 1, true});
    for (const char* file : kExampleProjects) {
        KeptProjectLoad project(exampleFilePath(file));
        SuperstructureCalculations superstructure;
        for (int stress = 0; stress <= 2; ++stress) {
            for (int graded = 0; graded <= 1; ++graded) {
                for (const Option& o : options) {
                    SCOPED_TRACE(std::string(file) + ", stress option " + std::to_string(stress) + ", graded " +
                                 std::to_string(graded) + ", model " + std::to_string(o.model) + ", boundary " +
                                 std::to_string(o.boundary) + (o.projection ? "" : ", no projection"));
                    const Outcome out = checkHeights(project, superstructure, [&](const ProjectDocument& doc) {
                        testsupport::SwitchPileStressCheck(doc, stress);
                        g_CalcConditions.autoAllowableStress = graded;
                        // Allowables not computed are entered: the pile
                        // check divides by each one its mode reads.
                        for (auto& member : g_CheckAllowables[kCheckPile].allowable)
                            for (double& a : member)
                                if (graded == 0 && !(a > 0.0))
                                    a = 140.0;
                        g_CalcConditions.pileModel = o.model;
                        g_CalcConditions.pileBoundary = o.boundary;
                        if (!o.projection)
                            g_PileConditions.projection = 0.0;
                    });
                    for (int code : {600, 601, 602, 603})
                        EXPECT_EQ(out.seen.count(code), 1u) << code;
                }
            }
        }
    }
}

} // namespace

namespace {

// Hand-made records of the embedment check, drawn on a recording device.
class EmbedmentPrintTexts : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_CurrentCheck = kCheckEmbedment;
        g_UnitSystem = 0;
        g_CheckMemberCount[kCheckEmbedment] = 1;
        SMemberSection& member = g_CheckMembers[kCheckEmbedment][0];
        member.H = 300;
        member.B = 300;
        member.t1 = 10;
        member.t2 = 15;
        g_PileMembers[0][0].pileWidth = 300;
        g_PileMembers[0][0].tipArea = 90000;
        g_PileMembers[0][0].perimeter = 1200;
        g_SoilLayers.layerCount = 2;
        g_SoilLayers.depth[0] = 3.0;
        g_SoilLayers.depth[1] = 8.0;
        g_SoilLayers.nValue[0] = 10;
        g_SoilLayers.nValue[1] = 30;
        EXPECT_EQ(fonts.SetupFonts(dc, 96, kMinchoFace, 72, 120, 1.4), 1);
        dc.SelectFont(fonts.GetBaseFont());
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 0;
        g_DataUnitSystem = 0;
    }

    void kindAndSoils(int kind, int type0, int type1) {
        g_CalcConditions.bearingFormulaKind = kind;
        g_SoilLayers.soilType[0] = type0;
        g_SoilLayers.soilType[1] = type1;
    }
    // One bearing result row per soil layer, the tip in the last.
    void layerRows(int rows) {
        SPileBearingResult& r = g_PileBearingResults[0][0];
        r.layerCount = rows;
        r.ultimateCapacity = 123.456;
        for (int i = 0; i < std::min(rows, kMaxSoilLayers); ++i) {
            SPileBearingLayer& row = r.layers[i];
            row.top = i;
            row.bottom = i + 1.0;
            row.thickness = 1.0;
            row.value[0] = g_SoilLayers.soilType[std::min(i, kMaxSoilLayers - 1)];
            for (int v = 1; v < 5; ++v)
                row.value[v] = v + 0.25;
        }
    }
    // Lines advanced by the drawing.
    int draw(const std::function<void(PrintItemContext&)>& print) {
        int y = kTop;
        PrintItemContext c{dc, page, page.GetColumnX(8), page.GetColumnX(12), page.GetColumnX(16), &y, *doc};
        print(c);
        return (y - kTop) / page.LineHeight();
    }
    // Lines advanced by the item as the print table routes it.
    int drawItem(ReportItem item, int word1 = 0, int word2 = 0) {
        const int words[5] = {word1, word2, 0, 0, 0};
        return draw([&](PrintItemContext& c) {
            EXPECT_TRUE(PrintItemTable().Dispatch(c, ListedEntry(ReportItemCode(item), words, g_CurrentCheck)));
        });
    }
    bool drew(const std::string& part) const {
        const std::vector<std::string> texts = TextsOf(dc);
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    int countOf(const std::string& text) const {
        const std::vector<std::string> texts = TextsOf(dc);
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    static constexpr int kTop = 1000;
    halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
    CPrintFontSet fonts;
    CPrintPage page{&fonts};
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
};

TEST_F(EmbedmentPrintTexts, ZeroVerticalForceKeepsItsDecimals) {
    for (int si : {0, 1}) {
        SCOPED_TRACE(si);
        g_UnitSystem = si;
        EXPECT_EQ(drawItem(ReportItem::EmbedmentConditions), 3);
    }
    EXPECT_TRUE(drew("＝   0.000 tf"));
    EXPECT_TRUE(drew("＝    0.00 kN"));
}

void paintPileDimensions(PrintItemContext& c) {
    content::ItemContent dimensions;
    AddPileDimensionTable(dimensions, 8, kCheckEmbedment, UnitNotation::Screen);
    PaintItemContent(c, dimensions, kCheckEmbedment);
}

TEST_F(EmbedmentPrintTexts, CircularTipHeadsTheWidthAsDiameter) {
    draw(paintPileDimensions);
    EXPECT_TRUE(drew("杭幅"));
    EXPECT_FALSE(drew("杭の直径"));
    g_BearingFormula.tipShape = 1;
    EXPECT_EQ(draw(paintPileDimensions), 3 + 1 + 1);
    EXPECT_TRUE(drew("杭の直径"));
    EXPECT_TRUE(drew(" 30.0"));   // 300 mm as cm, unchanged by the heading
}

// The formula section of a kind prints its own terms, as tall as counted;
// a fraction's numerator and denominator are texts of their own.
TEST_F(EmbedmentPrintTexts, FormulaByKindSoilAndUnits) {
    struct Case {
        const char* name;
        int kind, type0, type1, si;
        const char* present;   // a text drawn
        const char* absent;    // a text not drawn
    };
    const Case cases[] = {
        {"kind 1 sandy conventional: a fraction one over five", 1, 0, 0, 0, "5", "c"},
        {"kind 1 both SI: the terms joined, no fraction", 1, 0, 1, 1, "＋5･N", "5"},
        {"kind 7 both SI: the a)/b) pairs", 7, 0, 1, 1, "：粘着力の場合", "1"},
        {"kind 7 both conventional", 7, 0, 1, 0, " ＝ 20･α･N･A＋U･(β･N", "：粘着力の場合"},
        {"kind 4 conventional: the fractions one over five and one over two", 4, 0, 0, 0, "＋L･", "c"},
        {"kind 11 has no formula", 11, 0, 0, 0, "（１）支持力公式", "Q"},
        {"an unknown kind has none either", 12, 0, 0, 0, "（１）支持力公式", "Q"},
    };
    const LineCounters counters(g_CurrentCheck, doc.get(), nullptr);
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        dc.Clear();
        g_UnitSystem = t.si;
        kindAndSoils(t.kind, t.type0, t.type1);
        EXPECT_EQ(drawItem(ReportItem::UltimateBearingFormula), counters.CountUltimateBearingFormulaLines());
        EXPECT_GE(countOf(t.present), 1);
        EXPECT_EQ(countOf(t.absent), 0);
    }
}

TEST_F(EmbedmentPrintTexts, SandyOnlyKindOneLegendHasNoCohesiveLines) {
    kindAndSoils(1, 0, 0);
    drawItem(ReportItem::UltimateBearingFormula);
    EXPECT_TRUE(drew("砂質土"));
    EXPECT_FALSE(drew("粘性土"));   // no N_c, A_c or L_c line
}

TEST_F(EmbedmentPrintTexts, KindNineChartTakesTwelveLines) {
    kindAndSoils(9, 0, 0);
    const int sandy = drawItem(ReportItem::UltimateBearingFormula);
    EXPECT_TRUE(drew("地中連続壁の先端地盤の極限支持力度（砂質土）"));
    EXPECT_TRUE(drew("ここに、"));
    dc.Clear();
    kindAndSoils(9, 1, 1);
    const int cohesive = drawItem(ReportItem::UltimateBearingFormula);
    EXPECT_FALSE(drew("ここに、"));
    // Sandy: 16 lines of its own with the chart, cohesive 5.
    EXPECT_EQ(sandy - cohesive, 16 - 5);
}

TEST_F(EmbedmentPrintTexts, CohesiveOnlyKindOneDropsTheSandyColumn) {
    kindAndSoils(1, 1, 1);
    layerRows(2);
    drawItem(ReportItem::UltimateBearingCalc);
    EXPECT_TRUE(drew("1/2･N"));
    EXPECT_FALSE(drew("1/5･N"));
    EXPECT_EQ(countOf("周面摩擦力"), 1);
    EXPECT_EQ(countOf("  6.500"), 1);   // Σ of the two cohesive terms 3.25
    EXPECT_TRUE(drew("＝ 40×30×0.090000＋6.500"));
}

TEST_F(EmbedmentPrintTexts, KindThreeWithoutAlphaPrintsZero) {
    kindAndSoils(3, 1, 1);
    layerRows(2);
    g_BearingFormula.coefficient[0] = 0.0;
    drawItem(ReportItem::UltimateBearingCalc);
    EXPECT_EQ(countOf("  0.000"), 3);   // two layers and the Σ row
}

TEST_F(EmbedmentPrintTexts, ResultsWithoutOrWithAllLayersStayInside) {
    kindAndSoils(7, 0, 1);
    for (int rows : {0, 40, 41, -3}) {
        SCOPED_TRACE(rows);
        dc.Clear();
        layerRows(rows);
        g_SoilLayers.layerCount = rows;
        const int bounded = std::clamp(rows, 0, kMaxSoilLayers);
        // Headings, a blank; the table of layers, Σ and the line after; the
        // formula (three lines, conventional, both soils); the numbers when
        // there is a tip; Q_u.
        const int expected = 3 + 3 + bounded + 1 + 1 + 3 + (bounded > 0 ? 1 : 0) + 1;
        EXPECT_EQ(drawItem(ReportItem::UltimateBearingCalc), expected);
        EXPECT_TRUE(drew("＝ 123.456 tf"));
    }
}

TEST_F(EmbedmentPrintTexts, VerdictRoundsBothSidesToTheShownDecimals) {
    struct Case {
        int si;
        double allowable, vertical;
        const char* verdict;
    };
    const Case cases[] = {
        {0, 12.3454, 12.345, "OK"},   // both 12.345
        {0, 12.3444, 12.345, "OUT"},  // 12.344 below 12.345
        {1, 100.004, 100.00, "OK"},   // two decimals in SI
        {1, 99.994, 100.00, "OUT"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.allowable);
        dc.Clear();
        g_UnitSystem = t.si;
        g_DataUnitSystem = t.si;
        g_EmbedmentConditions.verticalLoad = t.vertical;
        g_PileBearingResults[0][0].allowableCapacity = t.allowable;
        // Blank, title, the Q_a fraction, V and a blank, header and a row.
        EXPECT_EQ(drawItem(ReportItem::RequiredEmbedment), 1 + 1 + 2 + 1 + 1 + 3 + 1);
        EXPECT_EQ(countOf(t.verdict), 1);
    }
    // The entered capacity has no Q_a row and three value columns; an
    // unknown kind reads as that.
    for (int kind : {11, 12}) {
        dc.Clear();
        g_CalcConditions.bearingFormulaKind = kind;
        EXPECT_EQ(drawItem(ReportItem::RequiredEmbedment), 1 + 1 + 1 + 1 + 3 + 1);
        EXPECT_FALSE(drew("安全率"));
    }
}

TEST_F(EmbedmentPrintTexts, WithoutSolutionTheValuesAreDashes) {
    g_CurrentCheck = kCheckPile;
    g_CheckMemberCount[kCheckPile] = 1;
    g_CheckMembers[kCheckPile][0] = g_CheckMembers[kCheckEmbedment][0];
    g_PileBearingResults[1][0].status = kPileResultNoSolution;
    g_PileBearingResults[1][0].allowableCapacity = 999.0;
    drawItem(ReportItem::PileRequiredEmbedment);
    EXPECT_TRUE(drew("支持力の検討"));
    EXPECT_EQ(countOf("----"), 2);
    EXPECT_EQ(countOf("OUT"), 1);
    EXPECT_FALSE(drew("999"));
}

} // namespace
