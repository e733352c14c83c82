// The intermediate-pile figures: the girder support around one pile with its
// loads and the influence line of that pile's reaction, as recorded calls.


#include "DxfTestSupport.h"
#include "SupportShapeFixture.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "tests/support/FigurePageViews.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

class PileReactionFiguresTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ProjectDocument::ResetDesignData();
        m_case = std::make_unique<SPileReactionCase>();
        m_free = std::make_unique<SPileFreeLoadResult>();
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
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
    // The viewer's figure of request on the project's records.
    FigureStatus write(const char* name, const content::FigureRequest& request) {
        return testsupport::WriteView(m_path, folder, name,
                                      testsupport::ProjectView(request, halvane::figure::FigureOutput::Viewer, 0));
    }
    // The pile line around pile in a live-load case, its rows m_case's.
    FigureStatus influence(int pile) {
        m_case->governingPile = pile;
        return write("p.dxf", testsupport::PileReactionLive(*m_case, 0, 0));
    }

    std::unique_ptr<SPileReactionCase> m_case;
    std::unique_ptr<SPileFreeLoadResult> m_free;
    std::string m_path;
};

} // namespace

// Piles at 1, 5 and 9 m under girders from 0 to 10 m, a load at the free
// end: the first pile's line is carried on over the overhang to 1.25 with the
// overhang beam and held at 1.0 with the cantilever; the last pile is drawn
// with the overhang beyond it.
TEST_F(PileReactionFiguresTest, BeamAroundThePile) {
    struct Case {
        const char* name;
        int overhangBeam;
        int pile;
        double load;
        std::vector<std::string> spans;
        const char* ordinate;  // at the load; nullptr: not checked
        const char* absent;
    };
    const Case cases[] = {
        {"first, overhang beam", 1, 0, 0.0, {"1.000", "4.000"}, "1.250", nullptr},
        {"first, cantilever", 0, 0, 0.0, {"1.000", "4.000"}, "1.000", "1.250"},
        {"last", 1, 2, 10.0, {"4.000", "1.000"}, nullptr, nullptr},
        {"middle", 1, 1, 3.0, {"1.000", "4.000", "4.000"}, nullptr, nullptr},
        {"middle, cantilever", 0, 1, 3.0, {"4.000", "4.000"}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSupportShape({0.0, 2.5, 5.0, 7.5, 10.0}, {1.0, 5.0, 9.0}, c.overhangBeam);
        m_case->pileRowCount = 1;
        m_case->pileRows[0] = {c.load, 50.0, 0.0, 0.0};
        recordDrawings(true);
        ASSERT_EQ(influence(c.pile), FigureStatus::Written);
        EXPECT_TRUE(hasText("主桁直角方向"));
        for (const std::string& s : c.spans)
            EXPECT_TRUE(hasText(s)) << s;
        if (c.ordinate) {
            EXPECT_TRUE(hasText(c.ordinate));
        }
        if (c.absent) {
            EXPECT_FALSE(hasText(c.absent));
        }
        keepForReadBack(m_path);
    }
}

// Two piles only: each is drawn on the one span between them, with the peak
// of its line on its own support.
TEST_F(PileReactionFiguresTest, TwoPiles) {
    SetSupportShape({0.0, 3.0, 6.0}, {0.0, 6.0}, 1);
    m_case->pileRowCount = 1;
    m_case->pileRows[0] = {3.0, 50.0, 0.5, 25.0};
    for (int pile : {0, 1}) {
        SCOPED_TRACE(pile);
        recordDrawings();
        ASSERT_EQ(influence(pile), FigureStatus::Written);
        EXPECT_TRUE(hasText("6.000"));
        EXPECT_TRUE(hasText("Ⅱ"));
        EXPECT_TRUE(hasText("0.500"));  // the ordinate at mid-span, both ways
    }
}

// A pile the structure does not have, or too few piles: the beam over the
// piles there are, without loads, and no read past the pile positions.
TEST_F(PileReactionFiguresTest, PilePastTheLast) {
    SetSupportShape({0.0, 5.0, 10.0}, {1.0, 5.0, 9.0}, 1);
    m_case->pileRowCount = 99;   // bounded by the rows there are
    m_case->pileRows[0] = {3.0, 50.0, 0.0, 0.0};
    recordDrawings();
    ASSERT_EQ(influence(5), FigureStatus::Written);
    EXPECT_EQ(texts(), (std::vector<std::string>{"4.000", "4.000", "Ⅰ", "Ⅱ", "Ⅲ", "A", "B", "主桁直角方向"}));

    SetSupportShape({0.0, 5.0, 10.0}, {1.0}, 1);
    recordDrawings();
    ASSERT_EQ(influence(0), FigureStatus::Written);
    EXPECT_EQ(texts(), (std::vector<std::string>{"主桁直角方向"}));
}

// The girder support's own weight as a distributed load; the arbitrary loads
// of one type as point loads.
TEST_F(PileReactionFiguresTest, DistributedAndArbitraryLoads) {
    SetSupportShape({0.0, 5.0, 10.0}, {0.0, 5.0, 10.0}, 1);
    const double selfWeight[5] = {0.0, 10.0, 1.31, 1.31, 13.1};
    recordDrawings(true);
    ASSERT_EQ(write("p.dxf", testsupport::PileSelfWeightReaction(selfWeight, 1)), FigureStatus::Written);
    EXPECT_TRUE(hasText("5.000"));
    EXPECT_GT(countOf("line"), 20);

    m_free->governingPile = 1;
    m_free->pileRowCounts[2] = 2;
    m_free->pileRows[2][0] = {2.0, 30.0, 0.4, 12.0};
    m_free->pileRows[2][1] = {7.0, 20.0, 0.6, 12.0};
    recordDrawings(true);
    ASSERT_EQ(write("f.dxf", testsupport::PileReactionFree(*m_free, 2)), FigureStatus::Written);
    EXPECT_TRUE(hasText("主桁直角方向"));
    EXPECT_TRUE(hasText("Ⅱ"));
    EXPECT_TRUE(std::filesystem::exists(m_path));

    // A type outside 0-3 has no figure.
    recordDrawings();
    EXPECT_EQ(write("f.dxf", testsupport::PileReactionFree(*m_free, 7)), FigureStatus::NothingToDraw);
    EXPECT_TRUE(calls.empty());
}
