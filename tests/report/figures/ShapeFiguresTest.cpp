/*
 * Draws a bridge shape across and along its girders and checks the outcome through the recorded
 * drawing calls, the status and the path. A test fills an SShapeData with shapeWith, starts
 * recording, calls WriteShapeView with a check number and a view, then compares texts, solids and
 * corners. The recorded calls are state shared through the fixture's base, so recordDrawings comes
 * before a drawing whose calls are compared as a whole list.
 */
#include "tests/support/FigurePageViews.h"

#include "DxfTestSupport.h"
#include "data/CommonRecords.h"

#include <filesystem>

using testsupport::WriteBearingChart;
using testsupport::WriteShapeView;

namespace {

// Both counts come from the vector sizes, so an empty pile list gives pileCount 0. The fixed
// lengths describe a bridge without an adjacent span: overhang 1.0, span 5.0, overhang 1.0. Tests
// that need other lengths change the returned copy.
SShapeData shapeWith(std::vector<double> girders, std::vector<double> piles) {
    SShapeData s{};
    s.girderCount = static_cast<int32_t>(girders.size());
    s.pileCount = static_cast<int32_t>(piles.size());
    for (std::size_t i = 0; i < girders.size(); ++i)
        s.girderPos[i] = girders[i];
    for (std::size_t i = 0; i < piles.size(); ++i)
        s.pilePos[i] = piles[i];
    s.overhangLeft = 1.0;
    s.span = 5.0;
    s.adjacentSpan = 0.0;
    s.overhangRight = 1.0;
    return s;
}

class ShapeFiguresTest : public DxfTest {
protected:
    // Keeps the order of drawing, so comparing the result also fixes the sequence of labels and
    // dimensions.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DxfCall& c : callsOf("text"))
            out.push_back(c.text);
        return out;
    }
    // The file read back must hold what was drawn.
    void expectFileReadsBack(const std::string& path) {
        keepForReadBack(path);
    }
};

} // namespace

TEST_F(ShapeFiguresTest, AcrossTheGirders) {
    struct Case {
        const char* name;
        int check;
        std::vector<double> girders, piles;
        std::vector<std::string> texts;
        int solids;
    };
    // Texts stand in drawing order: girder labels, pile labels, dimensions, caption. With girders
    // at 0 and 3 and piles at -0.5 and 3.5 the merged chain reads 0.500, 3.000, 0.500, to three
    // decimals where the girder dimensions have two. The four rectangles there are the deck, the
    // band and two piles.
    const Case cases[] = {
        {"floor", 0, {0.0, 1.5, 3.0}, {}, {"①", "②", "③", "3.00", "1.50", "1.50", "主桁直角方向"}, 2},
        // Piles outside the deck: shifted, the band reaching the last pile.
        {"piles outside", 2, {0.0, 3.0}, {-0.5, 3.5},
         {"①", "②", "Ⅰ", "Ⅱ", "3.00", "3.00", "0.500", "3.000", "0.500", "主桁直角方向"}, 4},
        // Piles under the girders: no spacing chain, edges and piles merge.
        {"piles under", 3, {0.0, 3.0}, {0.0, 3.0}, {"①", "②", "Ⅰ", "Ⅱ", "3.00", "3.000", "主桁直角方向"}, 4},
        // Piles do not take part in the superstructure checks.
        {"main girder", 1, {0.0, 3.0}, {0.0, 3.0}, {"①", "②", "3.00", "3.00", "主桁直角方向"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recordDrawings(true);
        std::string path;
        // The check numbers differ from case to case, so no case overwrites the file of another.
        const std::string name = std::string("keijyouPara") + std::to_string(c.check) + ".dxf";
        ASSERT_EQ(WriteShapeView(path, folder, name, shapeWith(c.girders, c.piles), c.check, testsupport::kAcrossView),
                  FigureStatus::Written);
        EXPECT_EQ(path, folder + name);
        EXPECT_EQ(texts(), c.texts);
        // Each filled rectangle is two triangles.
        EXPECT_EQ(countOf("solid"), 2 * c.solids);
        // Read by index: the second recorded call must carry the sheet size, which is lower for
        // check 0 than for the others.
        EXPECT_EQ(calls[1].args, (std::vector<double>{700, c.check == 0 ? 500.0 : 700.0}));
        expectFileReadsBack(path);
    }
}

TEST_F(ShapeFiguresTest, AcrossGeometry) {
    recordDrawings();
    std::string path;
    ASSERT_EQ(WriteShapeView(path, folder, "a.dxf", shapeWith({0.0, 3.0}, {-0.5, 3.5}), 2, testsupport::kAcrossView), FigureStatus::Written);
    // Scale 560 / 4 per m, shift 0.5 m: the deck from 50 + 20 + 70 to 140 + 420 at y 350.
    EXPECT_EQ(DescribeDxfCall(callsOf("solid")[0]), "solid 140 350 560 350 560 330 560 330");
    // The second triangle of the deck: it repeats its third corner as the fourth, and shares the
    // diagonal 140 350 to 560 330 with the first.
    EXPECT_EQ(DescribeDxfCall(callsOf("solid")[1]), "solid 140 350 560 330 140 330 140 330");
    // The band from frame left + 10 - 20 to the last pile (10 + 560) + 20.
    EXPECT_EQ(DescribeDxfCall(callsOf("solid")[2]), "solid 40 300 640 300 640 270 640 270");
    // The first pile is centred on 50 + 10 = 60 and 20 wide, hence 50 to 70, and hangs from the
    // band's lower edge at 270.
    EXPECT_EQ(DescribeDxfCall(callsOf("solid")[4]), "solid 50 270 70 270 70 50 70 50");
}

TEST_F(ShapeFiguresTest, AlongTheGirders) {
    recordDrawings(true);
    std::string path;
    SShapeData s = shapeWith({0.0, 3.0}, {0.0, 3.0});
    ASSERT_EQ(WriteShapeView(path, folder, "keijyouAng2.dxf", s, 0, testsupport::kAlongView), FigureStatus::Written);
    // No adjacent span: two supports, three links.
    EXPECT_EQ(texts(), (std::vector<std::string>{"1.00", "5.00", "1.00", "主桁方向"}));
    EXPECT_EQ(countOf("solid"), 2 * (2 + 2));
    expectFileReadsBack(path);

    recordDrawings();
    s.pileCount = 0;
    s.adjacentSpan = 4.0;
    s.overhangLeft = 0.0;
    ASSERT_EQ(WriteShapeView(path, folder, "b.dxf", s, 0, testsupport::kAlongView), FigureStatus::Written);
    // A left overhang of 0 gets no link, while the adjacent span adds one between the span and the
    // right overhang.
    EXPECT_EQ(texts(), (std::vector<std::string>{"5.00", "4.00", "1.00", "主桁方向"}));
    EXPECT_EQ(countOf("solid"), 2 * 2);
}

TEST_F(ShapeFiguresTest, NothingToDrawWritesNoFile) {
    recordDrawings(true);
    std::string path;
    // Two girders at the same position leave no width to scale by.
    SShapeData s = shapeWith({0.0, 0.0}, {});
    EXPECT_EQ(WriteShapeView(path, folder, "keijyouPara0.dxf", s, 0, testsupport::kAcrossView), FigureStatus::NothingToDraw);
    // The path is filled in even though no file is written.
    EXPECT_EQ(path, folder + "keijyouPara0.dxf");
    // A span of 0 is enough to give up the view along the girders, although both overhangs are
    // still 1.0.
    s.span = 0.0;
    EXPECT_EQ(WriteShapeView(path, folder, "keijyouAng1.dxf", s, 0, testsupport::kAlongView), FigureStatus::NothingToDraw);
    EXPECT_EQ(path, folder + "keijyouAng1.dxf");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(ShapeFiguresTest, FailedSaveIsReported) {
    recordDrawings(true);
    std::string path;
    // The shape itself can be drawn, so the status can only come from saving into this folder. The
    // check at the end shows that the writer does not create it.
    const std::string missing = folder + "gone/";
    EXPECT_EQ(WriteShapeView(path, missing, "keijyouPara0.dxf", shapeWith({0.0, 3.0}, {}), 0, testsupport::kAcrossView),
              FigureStatus::SaveFailed);
    EXPECT_EQ(WriteShapeView(path, missing, "keijyouAng1.dxf", shapeWith({0.0, 3.0}, {}), 0, testsupport::kAlongView),
              FigureStatus::SaveFailed);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}
