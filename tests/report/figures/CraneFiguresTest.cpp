// The crawler-crane and truck-crane figures as recorded calls, and their
// files read back.

#include "tests/support/FigurePageViews.h"

#include "DxfTestSupport.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "engine/superstructure/EngineFramework.h"

#include <algorithm>
#include <cmath>
#include <functional>

// The sheet figure tests keep their fixtures in a namespace of their own, apart
// from the next files of a unity batch.
namespace testsupport::sheet {

namespace {

class CraneFiguresTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ProjectDocument::ResetDesignData();
        g_CurrentCheck = 0;
        g_CrawlerLoadCases[0] = {};
        g_TruckLoadCases[0] = {};
        m_crawler = SCrawlerCrane{};
        m_crawler.tumblerDistance = 4.6;
        m_crawler.shoeWidth = 0.76;
        m_crawler.shoeSpacing = 3.7;
        m_truck = STruckCrane{};
        m_truck.treadWidth = 2.0;
        m_truck.contactLength = 0.2;
    }
    void TearDown() override {
        g_CrawlerLoadCases[0] = {};
        g_TruckLoadCases[0] = {};
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }

    using Figure = std::function<FigureStatus(std::string&, std::string_view, std::string_view)>;
    std::string draw(const Figure& figure, const std::string& name = "figure.dxf") {
        recordDrawings(true);
        std::string path;
        EXPECT_EQ(figure(path, folder, name), FigureStatus::Written);
        return path;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DxfCall& c : callsOf("text"))
            out.push_back(c.text);
        return out;
    }
    bool hasLine(int x1, int y1, int x2, int y2) const {
        const std::vector<double> want{double(x1), double(y1), double(x2), double(y2)};
        const auto lines = callsOf("line");
        return std::any_of(lines.begin(), lines.end(), [&](const DxfCall& c) { return c.args == want; });
    }
    bool hasVerticalFrom(int x, int y) const {
        const auto lines = callsOf("line");
        return std::any_of(lines.begin(), lines.end(), [&](const DxfCall& c) {
            return c.args[0] == x && c.args[1] == y && c.args[2] == x && c.args[3] > y;
        });
    }
    void expectFileReadsBack(const std::string& path) { keepForReadBack(path); }
    void axles(std::initializer_list<double> spacings, std::initializer_list<double> loads) {
        m_truck.axleCount = static_cast<int32_t>(loads.size());
        std::copy(spacings.begin(), spacings.end(), m_truck.axleSpacing);
        int i = 0;
        for (double p : loads) {
            g_TruckLoadCases[0][i] = p;
            m_truck.contactWidth[i++] = 0.2;
        }
    }

    // The project's cranes, which the figure pages read.
    SCrawlerCrane& m_crawler = g_CrawlerCrane;
    STruckCrane& m_truck = g_TruckCrane;
};

} // namespace

// Side lifting with q1 > q2: the upper track's pressure reaches x 100, the
// lower one x 150; equal pressures reach 100 both.
TEST_F(CraneFiguresTest, CrawlerSectionPressures) {
    g_CrawlerLoadCases[0][6] = 5.0;
    g_CrawlerLoadCases[0][7] = 3.0;
    std::string path = draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(r, f, n, content::ContentFigure::CrawlerViews, 2, testsupport::kSectionView);
    });
    EXPECT_TRUE(hasLine(100, 490, 100, 450));
    EXPECT_TRUE(hasLine(150, 230, 150, 190));
    EXPECT_EQ(texts(), (std::vector<std::string>{"q1", "q2", "断面図"}));
    expectFileReadsBack(path);

    g_CrawlerLoadCases[0][12] = 2.0;
    g_CrawlerLoadCases[0][13] = 2.0;
    draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(r, f, n, content::ContentFigure::CrawlerViews, 3, testsupport::kSectionView);
    });
    EXPECT_TRUE(hasLine(100, 490, 100, 450));
    EXPECT_TRUE(hasLine(100, 230, 100, 190));
    EXPECT_EQ(texts(), (std::vector<std::string>{"q1(z)", "q2(z)", "断面図"}));

    // Line loads: an arrow on each track (its shaft and a head), no load
    // band.
    g_CalcConditions.crawlerLoadMode = 1;
    draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(r, f, n, content::ContentFigure::CrawlerViews, 0, testsupport::kSectionView);
    });
    EXPECT_EQ(countOf("line"), 6);
    EXPECT_TRUE(hasLine(100, 470, 200, 470));
    EXPECT_TRUE(hasLine(100, 210, 200, 210));
    EXPECT_EQ(texts(), (std::vector<std::string>{"q", "q", "断面図"}));
}

TEST_F(CraneFiguresTest, CrawlerPlanAndSide) {
    g_CrawlerLoadCases[0][2] = 4.14;
    // Front lifting with line loads: two single lines, the effective contact
    // length, no shoe width.
    g_CalcConditions.crawlerLoadMode = 1;
    std::string path = draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(r, f, n, content::ContentFigure::CrawlerViews, 1, testsupport::kPlanView);
    });
    EXPECT_TRUE(hasLine(150, 470, 550, 470));
    EXPECT_TRUE(hasLine(150, 210, 550, 210));
    EXPECT_EQ(texts(), (std::vector<std::string>{"3.70", "4.14", "平面図"}));
    expectFileReadsBack(path);

    // Distributed: the shoes, the full length and the shoe width.
    g_CalcConditions.crawlerLoadMode = 0;
    draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(r, f, n, content::ContentFigure::CrawlerViews, 0, testsupport::kPlanView);
    });
    EXPECT_TRUE(hasLine(170, 490, 170, 450));
    EXPECT_TRUE(hasLine(550, 230, 550, 190));
    EXPECT_EQ(texts(), (std::vector<std::string>{"3.70", "4.60", "0.76", "平面図"}));

    // The oblique case's falling pressure ends without an arrowhead and has
    // the z axis; a case outside 0 to 3 draws as case 3.
    for (int craneCase : {3, 9}) {
        path = draw([&](std::string& r, std::string_view f, std::string_view n) {
            return testsupport::WriteSheetView(
                r, f, n, content::ContentFigure::CrawlerViews, craneCase, testsupport::kElevationView);
        });
        EXPECT_EQ(texts(), (std::vector<std::string>{"　qi(z)", "＋", "z", "側面図"}));
        EXPECT_TRUE(hasLine(550, 170, 550, 170));
        EXPECT_FALSE(hasLine(546, 185, 550, 170)) << "no head at the right end";
        expectFileReadsBack(path);
    }
}

// Three axles at spacings 4.0 and 1.0 stand at x 30, 646 and 800; the
// largest load's arrow is 100 long, a zero load has no shaft.
TEST_F(CraneFiguresTest, TruckSideToScale) {
    axles({4.0, 1.0}, {10.0, 5.0, 0.0});
    std::string path = draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(r, f, n, content::ContentFigure::TruckCraneViews, 0, testsupport::kSideView);
    });
    EXPECT_TRUE(hasLine(30, 150, 30, 250));
    EXPECT_TRUE(hasLine(646, 150, 646, 200));
    EXPECT_FALSE(hasVerticalFrom(800, 150));
    EXPECT_EQ(texts(), (std::vector<std::string>{"p1", "p2", "p3", "4.000", "1.000", "側面図"}));
    expectFileReadsBack(path);

    // All loads zero: no scale to divide by, the axles stand without shafts.
    axles({4.0, 1.0}, {0.0, 0.0, 0.0});
    path = draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(r, f, n, content::ContentFigure::TruckCraneViews, 0, testsupport::kSideView);
    });
    for (int x : {30, 646, 800})
        EXPECT_FALSE(hasVerticalFrom(x, 150)) << x;
    EXPECT_EQ(describedOf("text")[0], "text 8 158 22 p1");
    expectFileReadsBack(path);
}

// A one-axle crane has no spacing to scale by; counts outside 1 to 6 are
// read as the nearest.
TEST_F(CraneFiguresTest, TruckAxleCountsBounded) {
    const struct {
        int count;
        int axlesDrawn;
    } cases[] = {{1, 1}, {0, 1}, {-4, 1}, {99, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        axles({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
        m_truck.axleCount = c.count;
        std::string path = draw([&](std::string& r, std::string_view f, std::string_view n) {
            return testsupport::WriteSheetView(
                r, f, n, content::ContentFigure::TruckCraneViews, 0, testsupport::kSideView);
        });
        std::vector<std::string> labels;
        for (const std::string& t : texts())
            if (t.size() == 2 && t[0] == 'p')
                labels.push_back(t);
        EXPECT_EQ(static_cast<int>(labels.size()), c.axlesDrawn);
        expectFileReadsBack(path);
        path = draw([&](std::string& r, std::string_view f, std::string_view n) {
            return testsupport::WriteSheetView(r, f, n, content::ContentFigure::TruckCranePlan, 0, 0);
        });
        EXPECT_EQ(countOf("solid"), 2 * c.axlesDrawn);
        expectFileReadsBack(path);
    }
    // The single axle stands in the middle of the side view.
    m_truck.axleCount = 1;
    g_TruckLoadCases[0][0] = 7.0;
    draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(r, f, n, content::ContentFigure::TruckCraneViews, 0, testsupport::kSideView);
    });
    EXPECT_TRUE(hasLine(415, 150, 415, 250));
}

// Two axles 40 units apart: the second axle's contact-width label goes to the
// lower end of its dimension with no offset.
TEST_F(CraneFiguresTest, TruckPlanCloseAxles) {
    axles({0.5, 11.375}, {1, 1, 1}); // 950 / 11.875 = 80 units a metre: axles at 170, 210, 1100
    const std::string path = draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(r, f, n, content::ContentFigure::TruckCranePlan, 0, 0);
    });
    EXPECT_EQ(describedOf("solid")[2], "solid 200 480 200 420 220 480 220 420");

    // The dimension as the plan must draw it: extension lines to x 190, the
    // line lengthened 20 each way, heads outside pointing in, the label
    // turned upward below the dimension's lower end.
    const std::vector<std::string> want = {
        "line 194 420 190 420", "line 194 480 190 480", "line 200 420 200 480", "line 200 400 200 500",
        "line 205 405 200 420", "line 195 405 200 420", "line 205 495 200 480", "line 195 495 200 480",
        "angle 90",             "text 192 305 22 0.200", "angle 0",
    };
    const std::vector<std::string> got = described();
    EXPECT_NE(std::search(got.begin(), got.end(), want.begin(), want.end()), got.end());
    expectFileReadsBack(path);
}

// Contact widths that are not positive numbers are drawn flat, as a zero
// width is, beside a wheel of width: nothing is converted beyond int.
TEST_F(CraneFiguresTest, TruckPlanWidthsThatAreNotNumbersLieFlat) {
    axles({4.0, 4.0}, {1, 1, 1});
    m_truck.contactWidth[0] = 0.3;
    m_truck.contactWidth[1] = std::nan("");
    m_truck.contactWidth[2] = -1e300;
    draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(r, f, n, content::ContentFigure::TruckCranePlan, 0, 0);
    });
    const std::vector<DxfCall> solids = callsOf("solid");
    ASSERT_EQ(solids.size(), 6u);
    for (std::size_t i = 0; i < solids.size(); ++i) {
        // Each solid's corners: y of the first and second differ by twice
        // the half height.
        const double height = std::abs(solids[i].args[1] - solids[i].args[3]);
        EXPECT_EQ(height, i < 2 ? 60.0 : 0.0) << DescribeDxfCall(solids[i]);
    }
}

TEST_F(CraneFiguresTest, TruckFrontAndWork) {
    std::string path = draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(
            r, f, n, content::ContentFigure::TruckCraneViews, 0, testsupport::kFrontView);
    });
    EXPECT_EQ(texts(), (std::vector<std::string>{"pi", "pi", "2.000", "正面図"}));
    expectFileReadsBack(path);

    // Spacings 4.0 and 5.0 (the second larger): the floats stand on a
    // rectangle 250 wide and 300 high.
    m_truck.floatSpacingAlong = 4.0;
    m_truck.floatSpacingAcross = 5.0;
    m_truck.floatContactWidth = 0.5;
    m_truck.floatContactLength = 0.5;
    path = draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(r, f, n, content::ContentFigure::TruckCraneWork, 0, 0);
    });
    EXPECT_EQ(describedOf("solid"), (std::vector<std::string>{"solid 190 510 190 490 210 510 210 490",
                                                              "solid 440 510 440 490 460 510 460 490",
                                                              "solid 190 210 190 190 210 210 210 190",
                                                              "solid 440 210 440 190 460 210 460 190"}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"p1", "p2", "p3", "p4", "4.000", "5.000", "0.500", "0.500"}));
    expectFileReadsBack(path);

    // A smaller second spacing narrows the rectangle; a wider float is taller.
    m_truck.floatSpacingAcross = 3.0;
    m_truck.floatContactWidth = 0.6;
    draw([&](std::string& r, std::string_view f, std::string_view n) {
        return testsupport::WriteSheetView(r, f, n, content::ContentFigure::TruckCraneWork, 0, 0);
    });
    EXPECT_EQ(describedOf("solid")[3], "solid 390 265 390 235 410 265 410 235");
}

} // namespace testsupport::sheet
