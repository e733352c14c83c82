// The main-girder reaction figures across and along the girders and the
// dead-load figures of the reaction sections, as recorded drawing calls,
// and the written files read back.


#include "DxfTestSupport.h"
#include "content/figures/FigureBeams.h"
#include "content/figures/ReactionFigureInputs.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "tests/support/FigurePageViews.h"

#include <algorithm>
#include <filesystem>
#include <memory>

using halvane::figure::FigureOutput;

namespace {

// View view (0 across, 1 along) of the dead-load pair of part part of
// check, on the project's records for that check, written as name.
FigureStatus writeDeadLoadView(std::string& path, const std::string& folder, const char* name, int check, int part,
                               int view) {
    return testsupport::WriteView(
        path, folder, name,
        testsupport::ProjectView({content::ContentFigure::DeadLoadReactionPair, content::DeadLoadNumbers{part}, check},
                                 halvane::figure::FigureOutput::Viewer, view));
}

class ReactionFiguresTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ProjectDocument::ResetDesignData();
        // The load values read in SI form; a conventional project loaded by
        // an earlier case in the process must not change that.
        m_savedUnitSystem = g_UnitSystem;
        g_UnitSystem = 1;
        g_ShapeData.girderCount = 4;
        for (int g = 0; g < 4; ++g)
            g_ShapeData.girderPos[g] = 2.5 * g;
        g_ShapeData.overhangLeft = 1.0;
        g_ShapeData.span = 8.0;
        g_ShapeData.adjacentSpan = 8.0;
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = m_savedUnitSystem;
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
    int textCount(const std::string& t) const {
        const auto all = texts();
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    void expectFileReadsBack(const std::string& path) {
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        keepForReadBack(path);
    }
    // The viewer's figure of request on the project's records, with held's
    // results, under name.
    FigureStatus write(const char* name, const content::FigureRequest& request,
                       const testsupport::HeldResults& held) {
        return testsupport::WriteView(path, folder, name,
                                      testsupport::PageView(request, FigureOutput::Viewer, held.Records(request.check), 0));
    }
    FigureStatus write(const char* name, const content::FigureRequest& request) {
        return testsupport::WriteView(path, folder, name, testsupport::ProjectView(request, FigureOutput::Viewer, 0));
    }
    std::string path;
    int m_savedUnitSystem = 1;
};

} // namespace

// The free reaction load of girder 2: two spans, circled ② ③ ④, with the
// caption across the girders.
TEST_F(ReactionFiguresTest, FreeReactionLoadOnInnerGirder) {
    auto block = std::make_unique<SGirderFreeLoadResult>();
    block->girder = 2;
    block->count[0] = 1;
    block->pointAcross[0][0] = 3.0;
    block->pointAcross[0][1] = 50.0;
    recordDrawings(true);
    testsupport::HeldResults held;
    held.PutGirderFreeBlock(*block, 0);
    ASSERT_EQ(write("mssyuantifreedisp_1_0_0_0.dxf",
                    testsupport::FreeLoadRequest(content::ContentFigure::FreeLoadReaction, 0, 0), held),
              FigureStatus::Written);
    EXPECT_TRUE(hasText("主桁直角方向")) << ::testing::PrintToString(texts());
    EXPECT_TRUE(hasText("P1")) << ::testing::PrintToString(texts());
    expectFileReadsBack(path);

    // The girder numbers hang under their supports (the beam at 130, the
    // triangles 20 deep, the numbers 8 under them), ③ under the middle one,
    // where the caption is centred: the caption stands under them and none
    // of them is pushed off its support below the caption.
    const std::vector<DxfCall> all = callsOf("text");
    const auto caption = std::find_if(all.begin(), all.end(), [](const DxfCall& c) { return c.text == "主桁直角方向"; });
    ASSERT_NE(caption, all.end());
    int numbers = 0;
    for (const DxfCall& t : all) {
        if (t.text != "②" && t.text != "③" && t.text != "④")
            continue;
        ++numbers;
        EXPECT_DOUBLE_EQ(t.args[1] + t.args[2], 130.0 - 20.0 - 8.0) << t.text;
        EXPECT_LE(caption->args[1] + caption->args[2], t.args[1]) << t.text;
    }
    EXPECT_EQ(numbers, 3);
}

// The live reaction load reads the second load set for the L loads' second
// parts; an unknown code draws the beam without loads.
TEST_F(ReactionFiguresTest, LiveReactionLoadSets) {
    auto record = std::make_unique<SGirderCaseRecord>();
    record->girder[0] = 0;
    record->acrossCount[0] = 1;
    record->across[0][0] = 0.5;
    record->across[0][1] = 40.0;
    recordDrawings(true);
    testsupport::HeldResults held;
    ASSERT_TRUE(held.PutGirderCase(*record, 1, 0, 0));
    ASSERT_EQ(write("msshuantidisp_1_0_0_0_0_1.dxf",
                    testsupport::GirderLiveRequest(content::ContentFigure::GirderLiveReaction, 1, 0, 0), held),
              FigureStatus::Written);
    EXPECT_TRUE(hasText("主桁直角方向")) << ::testing::PrintToString(texts());
    expectFileReadsBack(path);
}

// Handrail loads S1 = 0.3 and S2 = 0.4 on girders up to 7.5 m: point loads
// at 0.3 and 7.1 m (the profile measures 0.3 to the first, 2.1 past the
// third girder to the second, 0.4 to the end).
TEST_F(ReactionFiguresTest, DeadReactionAcrossHandrail) {
    g_HandrailLoad.leftPosition = 0.3;
    g_HandrailLoad.rightPosition = 0.4;
    g_HandrailLoad.leftIntensity = 1.2;
    g_HandrailLoad.rightIntensity = 1.2;
    recordDrawings(true);
    ASSERT_EQ(writeDeadLoadView(path, folder, "ketadeadloaddispparatesuri2.dxf", 2, 2, 0), FigureStatus::Written);
    EXPECT_TRUE(hasText("0.300")) << ::testing::PrintToString(texts());
    EXPECT_TRUE(hasText("0.400")) << ::testing::PrintToString(texts());
    EXPECT_TRUE(hasText("2.100")) << ::testing::PrintToString(texts());
    expectFileReadsBack(path);
}

// On a narrow deck the right handrail (S2 = 4.0 from the last girder, at
// 3.5 m) lies left of the left one (S1 = 5.0): the loads are taken in order
// of position, so no length of the chain reads negative.
TEST_F(ReactionFiguresTest, DeadReactionAcrossHandrailsOutOfOrder) {
    g_HandrailLoad.leftPosition = 5.0;
    g_HandrailLoad.rightPosition = 4.0;
    g_HandrailLoad.leftIntensity = 1.2;
    g_HandrailLoad.rightIntensity = 1.2;
    recordDrawings();
    ASSERT_EQ(writeDeadLoadView(path, folder, "ketadeadloaddispparatesuri2.dxf", 2, 2, 0), FigureStatus::Written);
    for (const std::string& t : texts())
        EXPECT_FALSE(t.starts_with("-")) << t;
    EXPECT_TRUE(hasText("1.500")) << ::testing::PrintToString(texts());
}

// Check 2 without the adjacent span: the miscellaneous load ends at Ll + L,
// not at the end of the girder as with the adjacent span or for the piles.
TEST_F(ReactionFiguresTest, DeadReactionAlongLoadEnd) {
    const auto draw = [&](int check, int adjacent) {
        g_CalcConditions.considerAdjacentSpan = adjacent;
        calls.clear();
        EXPECT_EQ(writeDeadLoadView(path, folder, "ketadeadloaddisplz2.dxf", check, 0, 1), FigureStatus::Written);
        return described();
    };
    recordDrawings(true);
    const auto firstSpan = draw(2, 0);
    EXPECT_TRUE(hasText("主桁方向")) << ::testing::PrintToString(texts());
    EXPECT_TRUE(hasText("Qd1")) << ::testing::PrintToString(texts());
    expectFileReadsBack(path);
    const auto whole = draw(2, 1);
    EXPECT_NE(firstSpan, whole);
    EXPECT_EQ(draw(3, 0), whole);
}

// A full 62-entry list of point loads: every load is drawn, none dropped;
// the values that cannot stand apart over loads this close stand as the key
// whose value the list beside the figure gives.
TEST_F(ReactionFiguresTest, LiveInfluenceHoldsSixtyTwoLoads) {
    double positions[halvane::figure::kInfluenceEntries];
    double values[halvane::figure::kInfluenceEntries];
    for (int i = 0; i < halvane::figure::kInfluenceEntries; ++i) {
        positions[i] = 0.1 + 0.12 * i;
        values[i] = 7.0;
    }
    recordDrawings(true);
    ASSERT_EQ(write("ketalifeloaddisppara_2_0_0_0_0.dxf", testsupport::LiveReactionAcross(positions, values, 0, 0)),
              FigureStatus::Written);
    std::string key;
    for (const std::string& t : texts())
        if (t.size() > 7 && t.ends_with(" = 7.00"))
            key = t.substr(0, t.size() - 7);
    EXPECT_EQ(textCount("7.00") + (key.empty() ? 0 : textCount(key)), halvane::figure::kInfluenceEntries)
        << ::testing::PrintToString(texts());
    expectFileReadsBack(path);
}

// Pairs (0, 1.2) and (1.2, 3.0) of equal values give two uniform loads; a
// count of 30 for the arbitrary loads reads no more than the 20 entries.
TEST_F(ReactionFiguresTest, InfluencePairsAndBoundedFreeCount) {
    double positions[halvane::figure::kInfluenceEntries] = {0.0, 1.2, 1.2, 3.0};
    double values[halvane::figure::kInfluenceEntries] = {5.0, 5.0, 5.0, 5.0};
    recordDrawings(true);
    ASSERT_EQ(write("a.dxf", testsupport::LiveReactionAcross(positions, values, 8, 0)), FigureStatus::Written);
    EXPECT_EQ(textCount("5.00"), 2) << ::testing::PrintToString(texts());
    expectFileReadsBack(path);

    double freePositions[halvane::figure::kFreeInfluenceEntries];
    double freeValues[halvane::figure::kFreeInfluenceEntries];
    for (int i = 0; i < halvane::figure::kFreeInfluenceEntries; ++i) {
        freePositions[i] = 0.3 * (i + 1);
        freeValues[i] = 2.0;
    }
    calls.clear();
    ASSERT_EQ(write("b.dxf", testsupport::FreeReactionAcross(freePositions, freeValues, 0, 30)),
              FigureStatus::Written);
    EXPECT_TRUE(hasText("P20")) << ::testing::PrintToString(texts());
    EXPECT_FALSE(hasText("P21"));
    expectFileReadsBack(path);
}

// Influence codes of the N-th girder: Ll, L, Ln with unit 4 gives 204; Ln
// alone fits no group and writes no file.
TEST_F(ReactionFiguresTest, NthGirderCodesAndSuppressedFigure) {
    const int llLLn[4] = {1, 1, 1, 0};
    EXPECT_EQ(NthGirderInfluenceCode(llLLn, 4), 204);
    const int all[4] = {1, 1, 1, 1};
    EXPECT_EQ(NthGirderInfluenceCode(all, 1), 101);
    const int lnOnly[4] = {0, 0, 1, 0};
    EXPECT_EQ(NthGirderInfluenceCode(lnOnly, 1), 0);
    EXPECT_DOUBLE_EQ(NthGirderLoadOffset(g_ShapeData, 306), 8.0);
    EXPECT_DOUBLE_EQ(NthGirderLoadOffset(g_ShapeData, 211), 9.0);

    double entries[kAlongRowCapacity][10] = {};
    entries[0][0] = 1.0, entries[0][1] = 10.0;
    const int counts[2] = {1, 0};
    recordDrawings(true);
    path = "unchanged";
    EXPECT_EQ(write("none.dxf", testsupport::LiveReactionAlong(lnOnly, entries, counts, 0, 0, 0, 1)),
              FigureStatus::NothingToDraw);
    EXPECT_FALSE(std::filesystem::exists(folder + "none.dxf"));

    ASSERT_EQ(write("live.dxf", testsupport::LiveReactionAlong(llLLn, entries, counts, 0, 0, 0, 4)),
              FigureStatus::Written);
    EXPECT_TRUE(hasText("主桁方向")) << ::testing::PrintToString(texts());
    expectFileReadsBack(path);
}

// Code 306 (Lr, L, Ln and unit 6): a point load stored at 1.0 m is drawn
// at L + 1.0 m, not where unit 1 (no offset) draws it.
TEST_F(ReactionFiguresTest, NthGirderFreeLoadOffset) {
    g_ShapeData.overhangRight = 1.5;
    const int flags[4] = {0, 1, 1, 1};
    double entries[kMaxFreeLoads][4] = {{1.0, 20.0, 0.5, 10.0}};
    recordDrawings(true);
    ASSERT_EQ(write("free.dxf", testsupport::FreeReactionAlong(flags, &entries[0][0], 0, 1, 6)), FigureStatus::Written);
    EXPECT_TRUE(hasText("P1")) << ::testing::PrintToString(texts());
    expectFileReadsBack(path);
    const auto shifted = texts();
    calls.clear();
    ASSERT_EQ(write("free.dxf", testsupport::FreeReactionAlong(flags, &entries[0][0], 0, 1, 1)), FigureStatus::Written);
    EXPECT_NE(texts(), shifted);
}
