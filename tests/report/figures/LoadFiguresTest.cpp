// The load figures of the floor-system and main-girder sections, as recorded
// drawing calls, and the written files read back.

#include "tests/support/FigurePageViews.h"

#include "DxfTestSupport.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

class LoadFiguresTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        savedShape = g_ShapeData;
        savedConditions = g_CalcConditions;
        savedUnits = g_UnitSystem;
        g_UnitSystem = 0;
        g_ShapeData = SShapeData{};
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 2.0;
        g_ShapeData.girderPos[2] = 4.0;
        g_ShapeData.span = 6.0;
        g_ShapeData.overhangRight = 1.5;
        floor = std::make_unique<SFloorCaseRecord>();
        girder = std::make_unique<SGirderCaseRecord>();
    }
    void TearDown() override {
        g_ShapeData = savedShape;
        g_CalcConditions = savedConditions;
        g_UnitSystem = savedUnits;
        DxfTest::TearDown();
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DxfCall& c : callsOf("text"))
            out.push_back(c.text);
        return out;
    }
    bool hasText(const std::string& t) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), t) != all.end();
    }
    // The viewer's loading of a live-load case of listing kind in
    // direction 0, the floor system's or the main girder's record as the
    // page of its request finds it, written under name.
    FigureStatus floorLoading(std::string& path, const char* name, int kind) {
        testsupport::HeldResults held;
        (void)held.PutFloorCase(*floor, kind, 0, 0);
        return testsupport::WriteView(path, folder, name,
                                      testsupport::PageView(testsupport::FloorLiveCaseRequest(kind, 0, 0),
                                                            halvane::figure::FigureOutput::Viewer,
                                                            held.Records(kCheckFloorSystem), testsupport::kLoadingView));
    }
    FigureStatus girderLoading(std::string& path, const char* name, int kind) {
        testsupport::HeldResults held;
        (void)held.PutGirderCase(*girder, kind, 0, 0);
        return testsupport::WriteView(
            path, folder, name,
            testsupport::PageView(
                testsupport::GirderLiveRequest(content::ContentFigure::GirderLiveLoadAlong, kind, 0, 0),
                halvane::figure::FigureOutput::Viewer, held.Records(kCheckMainGirder), 0));
    }
    void expectFileReadsBack(const std::string& path) {
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        keepForReadBack(path);
    }

    std::unique_ptr<SFloorCaseRecord> floor;
    std::unique_ptr<SGirderCaseRecord> girder;
    SShapeData savedShape{};
    SCalcConditions savedConditions{};
    int savedUnits = 0;
};

} // namespace

// Code 2: concentrated wheels are point loads labelled with their loads;
// distributed wheels the same wheels as uniform loads of the contact patch.
TEST_F(LoadFiguresTest, WheelModeDecidesPointOrDistributed) {
    floor->spacingIndex[0] = 0;
    floor->loadCount[0] = 2;
    const double rows[2][8] = {{0.5, 1.0, 25.0, 0, 0, 12.5, 0, 0}, {1.2, 1.7, 25.0, 0, 0, 12.5, 0, 0}};
    for (int i = 0; i < 2; ++i)
        std::copy(rows[i], rows[i] + 8, floor->rows[i]);
    std::string path;

    recordDrawings(true);
    g_CalcConditions.tLoadWheelMode = 0;
    ASSERT_EQ(floorLoading(path, "msyukaloaddisp_0_0_0_1_0_2.dxf", 2),
              FigureStatus::Written);
    const auto pointTexts = texts();
    EXPECT_TRUE(hasText("1.000"));      // the second value of a point-wheel row is its load
    EXPECT_TRUE(hasText("①"));
    EXPECT_TRUE(hasText("②"));
    expectFileReadsBack(path);

    recordDrawings(true);
    g_CalcConditions.tLoadWheelMode = 1;
    ASSERT_EQ(floorLoading(path, "b.dxf", 2), FigureStatus::Written);
    EXPECT_TRUE(hasText("12.500"));
    EXPECT_NE(texts(), pointTexts);
    expectFileReadsBack(path);
}

// Kinds the floor system has no loads for draw the span and its supports;
// a kind outside the listing has no figure; a record claiming more than its
// 20 rows is read to its 20 rows.
TEST_F(LoadFiguresTest, FloorCodesWithoutLoadsAndTooManyRows) {
    floor->spacingIndex[0] = 1;
    floor->loadCount[0] = 25;
    for (int i = 0; i < kMaxFloorSpanLoads; ++i) {
        floor->rows[i][0] = 0.1 * i;
        floor->rows[i][1] = 0.1 * i + 0.05;
        floor->rows[i][2] = 3.0;
    }
    std::string path;
    for (int code : {0, 16}) {
        recordDrawings();
        EXPECT_EQ(floorLoading(path, "c.dxf", code), FigureStatus::NothingToDraw) << code;
        EXPECT_TRUE(calls.empty()) << code;
    }
    for (int code : {13, 15}) {
        recordDrawings();
        ASSERT_EQ(floorLoading(path, "c.dxf", code), FigureStatus::Written);
        EXPECT_TRUE(hasText("②")) << code;
        EXPECT_TRUE(hasText("③")) << code;
        EXPECT_FALSE(hasText("3.000")) << code;
        EXPECT_EQ(countOf("solid"), 0) << code;
    }
    recordDrawings();
    ASSERT_EQ(floorLoading(path, "d.dxf", 10), FigureStatus::Written);
    EXPECT_TRUE(hasText("3.000"));
}

// Beam model 3, the right overhang, is one span with the wall at its right
// end; loads that vanish in cleaning leave nothing but the canvas.
TEST_F(LoadFiguresTest, GirderOverhangAndVanishedLoads) {
    girder->segmentModel = 3;
    girder->alongCount[0] = 1;
    girder->along[0][0] = 0.5;
    girder->along[0][1] = 50.0;
    std::string path;
    recordDrawings(true);
    ASSERT_EQ(girderLoading(path, "mssyuloaddisp_1_0_0_0_0_1.dxf", 1),
              FigureStatus::Written);
    EXPECT_TRUE(hasText("1.500"));
    EXPECT_TRUE(hasText("50.000"));
    const auto lines = callsOf("line");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const DxfCall& l) {
        return l.args[0] == 800 && l.args[2] == 800 && l.args[1] == 30 && l.args[3] == 450;
    }));
    expectFileReadsBack(path);

    recordDrawings(true);
    girder->segmentModel = 1;
    girder->along[0][1] = 0.5;   // a distributed load of no length
    girder->along[0][2] = 4.0;
    ASSERT_EQ(girderLoading(path, "e.dxf", 9), FigureStatus::Written);
    EXPECT_EQ(countOf("line"), 0);
    EXPECT_EQ(countOf("text"), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// The second components of the L loads read the second count and their own
// columns.
TEST_F(LoadFiguresTest, GirderSecondComponent) {
    girder->segmentModel = 1;
    girder->alongCount[0] = 0;
    girder->alongCount[1] = 1;
    const double row[8] = {0, 0, 0, 0, 0, 1.0, 5.0, 0.35};
    std::copy(row, row + 8, girder->along[0]);
    std::string path;
    recordDrawings();
    ASSERT_EQ(girderLoading(path, "f.dxf", 13), FigureStatus::Written);
    EXPECT_TRUE(hasText("0.350"));
    recordDrawings();
    ASSERT_EQ(girderLoading(path, "g.dxf", 12), FigureStatus::Written);
    EXPECT_EQ(countOf("text"), 0);   // the first component has no loads
}

TEST_F(LoadFiguresTest, ArbitraryLoadFigures) {
    auto block = std::make_unique<SFloorFreeLoadBlock>();
    block->spacingIndex = 0;
    block->uniformCount = 1;
    const double uniform[8] = {0.2, 1.4, 0, 0, 0, 2.5, 0, 0};
    std::copy(uniform, uniform + 8, block->uniformRows[0]);
    std::string path;
    recordDrawings(true);
    testsupport::HeldResults held;
    held.PutFloorFreeBlock(*block, 0);
    using content::ContentFigure;
    const auto write = [&](const char* name, ContentFigure figure, int part, int check) {
        return testsupport::WriteView(path, folder, name,
                                      testsupport::PageView(testsupport::FreeLoadRequest(figure, part, 0),
                                                            halvane::figure::FigureOutput::Viewer,
                                                            held.Records(check), testsupport::kLoadingView));
    };
    ASSERT_EQ(write("msyukafreedisp_0_0_0_1.dxf", ContentFigure::FreeLoadAcross, 1, kCheckFloorSystem),
              FigureStatus::Written);
    EXPECT_TRUE(hasText("Q1"));
    expectFileReadsBack(path);

    auto along = std::make_unique<SGirderFreeLoadResult>();
    along->segmentModel = 1;
    along->count2[0] = 2;
    along->pointAlong[0][0] = 1.0;
    along->pointAlong[0][1] = 4.0;
    along->pointAlong[1][0] = 3.0;
    along->pointAlong[1][1] = 2.0;
    recordDrawings(true);
    held.PutGirderFreeBlock(*along, 0);
    ASSERT_EQ(write("mssyufreedisp_1_0_0_0.dxf", ContentFigure::FreeLoadAlong, 0, kCheckMainGirder),
              FigureStatus::Written);
    EXPECT_TRUE(hasText("P1"));
    EXPECT_TRUE(hasText("P2"));
    expectFileReadsBack(path);
}
