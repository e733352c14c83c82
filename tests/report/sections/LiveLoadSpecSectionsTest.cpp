// The live-load data sheets (items 1 to 5 and 9 to 11): golden documents
// of the two examples with every figure read back, and the edge cases of the
// T-load rows, the crawler's line loads and the truck crane's axle count.
//
// Regenerate the goldens after a deliberate change with
//   HALVANE_UPDATE_GOLDEN=1 build-test/bin/halvane_core_tests --gtest_filter='*LiveLoadSpecGolden*'
// and read the diff of golden/livespec-*.out (iconv -f CP932 -t UTF-8)
// against the project's live-load and crane screens and the prepared load
// cases before committing it.

#include "content/sections/LoadSpecContent.h"

#include "../figures/DxfTestSupport.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "content/blocks/Blocks.h"
#include "report/document/ContentWriter.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "report/document/ReportOutput.h"
#include "engine/CalcPrechecks.h"
#include "tests/support/Golden.h"
#include "tests/support/TestFiles.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

CReportFont font(const char* face) {
    CReportFont f;
    f.faceName = face;
    f.size = 10.0;
    f.scale = 1.0;
    f.externalLeading = 5;
    return f;
}

class SpecDocument {
public:
    SpecDocument() {
        m_folder = testsupport::makeTempFolder();
        file.SetOutputFolder(m_folder);
        file.SetReportFonts(font("ＭＳ ゴシック"), font("ＭＳ 明朝"), font("ＭＳ 明朝"), font("ＭＳ 明朝"));
        opened = !file.OpenReportFile("spec.out").empty();
    }
    ~SpecDocument() {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    // The bytes written, CP932.
    std::string bytes() {
        file.CloseReportFile();
        std::string out;
        EXPECT_TRUE(halvane::files::ReadWholeFile(m_folder + "spec.out", out));
        return out;
    }
    std::string text() { return halvane::text::toUtf8(bytes()); }
    const std::string& folder() const { return m_folder; }

    CMirelFile file;
    bool opened = false;

private:
    std::string m_folder;
};

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// ---------------------------------------------------------------------------
// Golden documents of the examples

constexpr int kSpecItems[] = {1, 2, 3, 4, 5, 9, 10, 11};

class LiveLoadSpecGoldenTest : public testing::TestWithParam<const char*> {
protected:
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        ProjectDocument::ResetDesignData();
    }
};

// Why the documents are right: every value repeats the project's T-load,
// L-load and crane screens or the load cases the engines prepared from them
// (halvane-results); the items are those the page list holds for checks 0
// to 3 (items-*.txt), in its order.
TEST_P(LiveLoadSpecGoldenTest, ItemsOfChecksZeroToThree) {
    ProjectDocument doc;
    ASSERT_EQ(testsupport::LoadProjectFile(doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + GetParam()), LoadStatus::Ok);
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        ASSERT_FALSE(calculateCheck(check).refused()) << check;
        doc.m_outputInclude[check] = 1;
    }
    doc.m_viewerOutput = 1;
    ReportOutput report(doc);
    report.BuildPageList();

    SpecDocument out;
    ASSERT_TRUE(out.opened);
    int written = 0;
    for (int i = 0; i < report.reportItemCount(); ++i) {
        const int code = doc.m_reportItems[i].itemCode;
        if (std::find(std::begin(kSpecItems), std::end(kSpecItems), code) == std::end(kSpecItems))
            continue;
        report.WriteReportItem(out.file, i);
        ++written;
    }
    EXPECT_GT(written, 0);
    const std::string actual = out.bytes();

    const std::string golden =
        std::string(HALVANE_SOURCE_DIR) + "/tests/report/sections/golden/livespec-" + GetParam() + ".out";
    EXPECT_TRUE(testsupport::MatchesGolden(golden, actual));

    // Every figure the document names was written and reads back.
    const std::string text = halvane::text::toUtf8(actual);
    std::vector<std::string> files;
    for (size_t at = text.find("@Grap="); at != std::string::npos; at = text.find("@Grap=", at + 1))
        files.push_back(text.substr(at + 6, text.find(';', at) - at - 6));
    for (size_t at = text.find("@Grap;"); at != std::string::npos; at = text.find("@Grap;", at + 1)) {
        const size_t name = text.find("FileName=", at);
        if (name != std::string::npos)
            files.push_back(text.substr(name + 9, text.find(';', name) - name - 9));
    }
    std::vector<std::string> args;
    for (const std::string& f : files) {
        EXPECT_TRUE(fs::exists(out.folder() + f)) << f;
        args.push_back(out.folder() + f);
    }
    EXPECT_FALSE(args.empty());
    std::string output;
    bool passed = false;
    if (!RunDxfChecker(args, output, passed))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    EXPECT_TRUE(passed) << output;
}

INSTANTIATE_TEST_SUITE_P(Examples, LiveLoadSpecGoldenTest, testing::Values("jetty-si.pzs", "deck-conventional.pzm"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name(info.param);
                             name.erase(name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// ---------------------------------------------------------------------------
// Fixtures

class LiveLoadSpecSectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        ASSERT_TRUE(m_out.opened);
        g_UnitSystem = 0;
        g_CurrentCheck = 0;
        for (auto& checkCases : g_TLoadCases)
            for (STLoadCase& c : checkCases)
                c = {};
        g_CrawlerLoadCases[0] = {};
        g_TruckLoadCases[0] = {};
    }
    void TearDown() override {
        g_UnitSystem = 1;
        ProjectDocument::ResetDesignData();
    }

    // Old T-load with weights w, wheel loads front = w / 10, rear = 4 w / 10.
    static void oldTLoad(double w1, double w2, double w3) {
        const double w[3] = {w1, w2, w3};
        g_CalcConditions.oldTLoadVehicles = 3;
        for (int j = 0; j < 3; ++j) {
            g_TLoads[0].loadData[j] = w[j];
            g_TLoadCases[0][0][j] = w[j] / 10;
            g_TLoadCases[0][0][j + 3] = 4 * w[j] / 10;
        }
    }
    // One item as the viewer document writes it.
    static void write(CMirelFile& file, ReportItem item, int word1, int word2) {
        const int words[5] = {word1, word2, 0, 0, 0};
        WriteItemContent(file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), nullptr, words, UnitNotation::Report));
    }
    void write(ReportItem item, int word1, int word2) { write(m_out.file, item, word1, word2); }

    SpecDocument m_out;
};

constexpr const char* kLine = "LeftMargin=12;UnderLine=0;Text=";

// The rows of the old T-load (main girder: weights and wheel loads only)
// follow the vehicles and the weight pattern.
TEST_F(LiveLoadSpecSectionsTest, OldTLoadRowsByPattern) {
    const struct {
        const char* name;
        double w1, w2, w3;
        std::vector<std::string> lines;
    } cases[] = {
        // W1 = W2 != W3: two lines numbered 1 and 2, the second showing vehicle 3.
        {"first two equal", 20, 20, 7, {"車両重量  W@_{ }@_{1}   20.000 tf", "          W@_{ }@_{2}    7.000 tf"}},
        {"all different", 20, 14, 7,
         {"車両重量  W@_{ }@_{1}   20.000 tf", "          W@_{ }@_{2}   14.000 tf",
          "          W@_{ }@_{3}    7.000 tf"}},
        {"all equal", 20, 20, 20, {"車両重量  W@_{ }    20.000 tf"}},
        {"last two equal", 20, 7, 7, {"車両重量  W@_{ }@_{1}   20.000 tf", "          W@_{ }@_{2}    7.000 tf"}},
    };
    g_CurrentCheck = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpecDocument out;
        oldTLoad(c.w1, c.w2, c.w3);
        write(out.file, ReportItem::TLoadSpec, 0, 0);
        const std::string text = out.text();
        EXPECT_EQ(occurrences(text, " W@_{ }"), static_cast<int>(c.lines.size())) << text;
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(kLine + line + "\r\n"), std::string::npos) << line << "\n" << text;
    }
}

TEST_F(LiveLoadSpecSectionsTest, WheelLoadLinesAndTheirNumbers) {
    // One vehicle: a single line without a number, whatever the pattern.
    oldTLoad(20, 14, 7);
    g_CalcConditions.oldTLoadVehicles = 1;
    // A rear value of exactly 0.0 ends the line after the front value.
    g_TLoadCases[0][0][3] = 0.0;
    write(ReportItem::TLoadSpec, 0, 0);
    const std::string text = m_out.text();
    EXPECT_EQ(occurrences(text, " p@_{f}"), 1);
    EXPECT_NE(text.find(std::string(kLine) + "車輪荷重  p@_{f}     2.000 tf\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("p@_{r"), std::string::npos);
}

TEST_F(LiveLoadSpecSectionsTest, ABTLoadLines) {
    g_CalcConditions.tLoadVehicles = 3;
    g_TLoads[2].loadData[0] = 10;
    g_TLoads[2].loadData[1] = 5;   // P1 != P2: two lines
    g_TLoadCases[0][2][3] = 100;
    g_TLoadCases[0][2][4] = 50;
    g_UnitSystem = 1;
    write(ReportItem::TLoadSpecAB, 0, PackHalves(0, 1));
    const std::string text = m_out.text();
    EXPECT_NE(text.find(std::string(kLine) + "荷重      P@_{ }@_{1}   100.00 kN\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(kLine) + "          P@_{ }@_{2}    50.00 kN\r\n"), std::string::npos) << text;
}

// The plan and the intensities belong to the floor system, for the A/B
// T-load only with distributed wheels; item words out of range are bounded.
TEST_F(LiveLoadSpecSectionsTest, TLoadItemsPlanOnlyForTheFloorSystem) {
    oldTLoad(20, 20, 20);
    write(ReportItem::TLoadSpec, 0, PackHalves(1, 0));
    g_CurrentCheck = 1;
    write(ReportItem::TLoadSpec, 0, 0);
    g_CurrentCheck = 0;
    write(ReportItem::TLoadSpecAB, 0, PackHalves(0, 0));   // wheels concentrated: no plan
    g_CalcConditions.tLoadWheelMode = 1;
    write(ReportItem::TLoadSpecAB, 0, PackHalves(0, 7));   // read as B
    const std::string text = m_out.text();
    EXPECT_EQ(occurrences(text, "tplanedisp0.dxf"), 1);
    EXPECT_EQ(occurrences(text, "tplanedisp1.dxf"), 0);
    EXPECT_EQ(occurrences(text, "{@Grap=tfrontdisp1.dxf;}@c/9"), 1);  // the span as the chart gives it
    EXPECT_EQ(occurrences(text, "荷重強度"), 2);
    EXPECT_EQ(occurrences(text, "Ｔ荷重（Ａ活荷重）諸元"), 1);
    EXPECT_EQ(occurrences(text, "Ｔ荷重（Ｂ活荷重）諸元"), 1);
    EXPECT_EQ(occurrences(text, "tplanedispS_0_2.dxf"), 1);
    EXPECT_EQ(occurrences(text, "tplanedispS_0_1.dxf"), 0);
    EXPECT_TRUE(fs::exists(m_out.folder() + "tplanedispS_0_2.dxf"));
}

// Line loads: no shoe width, every fraction without B, line-load units.
TEST_F(LiveLoadSpecSectionsTest, CrawlerLineLoads) {
    g_UnitSystem = 1;
    g_CalcConditions.crawlerLoadMode = 1;
    g_CrawlerCrane.selfWeight = 470;
    g_CrawlerCrane.sideShare = 70;
    g_CrawlerLoadCases[0][0] = 51.09;
    write(ReportItem::CrawlerCraneSpec, PackHalves(0, 0), 0);
    write(ReportItem::CrawlerCraneSpec, PackHalves(2, 0), 0);
    write(ReportItem::CrawlerCraneSpec, PackHalves(3, 0), 0);
    write(ReportItem::CrawlerCraneSpec, PackHalves(9, 0), 1);   // read as case 3
    const std::string text = m_out.text();
    EXPECT_EQ(occurrences(text, "クローラシュー幅"), 0);
    EXPECT_EQ(occurrences(text, "吊り荷重"), 3);
    EXPECT_NE(text.find("q_{ }  ＝ @frac{W}{2･l}"), std::string::npos);
    EXPECT_NE(text.find(" _{ }  ＝   51.09 kN/m\r\n"), std::string::npos);
    EXPECT_NE(text.find("q_{1} ＝ @frac{W_{1}}{l}"), std::string::npos);
    EXPECT_NE(text.find("q_{1}(z) ＝ @frac{2･W_{1}}{l_{a}^{2}}･(l_{a}－z)"), std::string::npos);
    EXPECT_NE(text.find("＝ 0.00×(0.000－z) kN/m\r\n"), std::string::npos);
    // A share of 70 % is the ratio 0.70.
    EXPECT_NE(text.find("@frac{q_{1}}{_{ }q_{1}＋q_{2}_{ }_{  }}    0.70\r\n"), std::string::npos) << text;
    EXPECT_EQ(occurrences(text, "クローラークレーン作業時斜方吊り諸元"), 2);
    EXPECT_EQ(occurrences(text, "3.00×l'"), 2);
    EXPECT_TRUE(fs::exists(m_out.folder() + "ccsoukoujidanmen_0_3.dxf"));
}

// One axle: one set of three formulas in items 9 and 10; item 11 always
// writes four floats; axle counts outside 1 to 6 are bounded.
TEST_F(LiveLoadSpecSectionsTest, TruckCraneAxleCounts) {
    const struct {
        int count;
        int sets;
    } cases[] = {{1, 1}, {0, 1}, {3, 3}, {40, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        SpecDocument out;
        g_TruckCrane.axleCount = c.count;
        write(out.file, ReportItem::TruckCraneRunSpec, 0, 0);
        write(out.file, ReportItem::TruckCraneWheelSpec, 0, 0);
        write(out.file, ReportItem::TruckCraneWorkSpec, 0, 1);
        const std::string text = out.text();
        EXPECT_EQ(occurrences(text, " ＝ @frac{1}{2}･α_{"), c.sets);
        EXPECT_EQ(occurrences(text, "}{ a･b }"), c.sets + 4);
        EXPECT_EQ(occurrences(text, "･(W＋T)"), 4);
        EXPECT_EQ(occurrences(text, "{@Grap=tcsoukoujisokumen0.dxf;}"), 1);
        EXPECT_EQ(occurrences(text, "tcsoukoujiheimen0.dxf"), 1);
        EXPECT_EQ(occurrences(text, "tcsagyouji0.dxf"), 1);
    }
}

// The side view and the plan dimension every axle spacing: the second of
// three axles' spacings too, as the printed sheet does.
TEST_F(LiveLoadSpecSectionsTest, TruckCraneFiguresDimensionEverySpacing) {
    g_TruckCrane.axleCount = 3;
    g_TruckCrane.axleSpacing[0] = 3.6;
    g_TruckCrane.axleSpacing[1] = 1.35;
    write(ReportItem::TruckCraneRunSpec, 0, 0);
    write(ReportItem::TruckCraneWheelSpec, 0, 0);
    (void)m_out.text();
    for (const char* name : {"tcsoukoujisokumen0.dxf", "tcsoukoujiheimen0.dxf"}) {
        SCOPED_TRACE(name);
        std::string dxf;
        ASSERT_TRUE(halvane::files::ReadWholeFile(m_out.folder() + name, dxf));
        EXPECT_NE(dxf.find("3.600"), std::string::npos);
        EXPECT_NE(dxf.find("1.350"), std::string::npos);
    }
}

TEST_F(LiveLoadSpecSectionsTest, LLoadItems) {
    g_LLoads[0].p1Bending = 500;
    g_LLoads[0].p1Shear = 350;
    g_LLoads[2].p1Bending = 10;
    g_LLoads[2].p1Shear = 12;
    g_LLoads[2].p2 = 3.5;
    g_CurrentCheck = 1;
    write(ReportItem::LLoadSpec, 0, 0);
    g_UnitSystem = 1;
    write(ReportItem::LLoadSpecAB, 0, PackHalves(1, 1));
    const std::string text = m_out.text();
    EXPECT_NE(text.find(std::string(kLine) + "p@_{ }   500.00 kgf/m\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(kLine) + "q@_{ }   350.00 kgf/m@^{2}\r\n"), std::string::npos) << text;
    EXPECT_EQ(occurrences(text, "Ｌ荷重（Ｂ活荷重）諸元"), 1);
    EXPECT_NE(text.find("p@_{1}(kN/m@^{2})"), std::string::npos);
    EXPECT_NE(text.find("10.00"), std::string::npos);
    EXPECT_NE(text.find(" 3.50"), std::string::npos);
    for (const char* f : {"lkajyusokumen1.dxf", "lkajyuheimen1.dxf", "lkajyudanmen1.dxf", "lkajyusokumen_1_1.dxf",
                          "lkajyuheimen_1_1.dxf", "lkajyudanmen_1_1.dxf"})
        EXPECT_TRUE(fs::exists(m_out.folder() + f)) << f;
}

} // namespace
