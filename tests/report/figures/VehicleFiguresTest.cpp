// The T-load vehicle figures and the L-load figures as recorded calls, and
// their files read back.

#include "tests/support/FigurePageViews.h"

#include "DxfTestSupport.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"

#include <algorithm>
#include <functional>

// The sheet figure tests keep their fixtures in a namespace of their own, apart
// from the next files of a unity batch.
namespace testsupport::sheet {

namespace {

// Fixture for figures that take their input from global design records instead of arguments. Those
// records outlive a test, so they are reset on both sides of it; a test then fills in just what
// its figure needs and calls draw.
class VehicleFiguresTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ProjectDocument::ResetDesignData();
        // The plan test switches this to 1, and the caption of the old plan depends on it, so it
        // is set for each test.
        g_CurrentCheck = 0;
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }

    // Draws one figure into its file, recording the calls.
    using Figure = std::function<FigureStatus(std::string&, std::string_view, std::string_view)>;
    // Recording restarts with each call, so the recorded calls belong to the latest figure and
    // must be checked before the next draw. The checks are EXPECT because ASSERT needs a function
    // returning void; after a failure the test therefore carries on with whatever was recorded.
    std::string draw(const Figure& figure, const std::string& name) {
        recordDrawings(true);
        std::string path;
        EXPECT_EQ(figure(path, folder, name), FigureStatus::Written);
        EXPECT_EQ(path, folder + name);
        return path;
    }
    // Keeps the order of drawing, which the expected lists rely on.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DxfCall& c : callsOf("text"))
            out.push_back(c.text);
        return out;
    }
    // Matches all four coordinates exactly and in the direction drawn: a line recorded from its
    // other end is not found.
    bool hasLine(int x1, int y1, int x2, int y2) const {
        const std::vector<double> want{double(x1), double(y1), double(x2), double(y2)};
        const auto lines = callsOf("line");
        return std::any_of(lines.begin(), lines.end(), [&](const DxfCall& c) { return c.args == want; });
    }
    void expectFileReadsBack(const std::string& path) {
        keepForReadBack(path);
    }

    // Fills the record from its first entry on; entries past the end of the list keep their
    // values. The tests pass three loads, then the wheel distance 1.75 and the gap 1.0 between
    // vehicles, then the axle distances 4.0 and 3.0. The index t is the variant: 0 for the old
    // standard, 1 for A, 2 for B.
    static void setTLoad(int t, std::initializer_list<double> values) {
        std::copy(values.begin(), values.end(), g_TLoads[t].loadData);
    }
};

// The longest dimension chain, for six wheel pairs: six wheel distances with five gaps between
// them. Figures with fewer pairs use its beginning.
const std::vector<std::string> kChain = {"1.75", "1.00", "1.75", "1.00", "1.75", "1.00",
                                         "1.75", "1.00", "1.75", "1.00", "1.75"};

} // namespace

TEST_F(VehicleFiguresTest, FrontViewPairsAndLabels) {
    // One loading and the figure expected from it. The entries of pairX and arrowLengths belong
    // together by index, and texts holds just the load labels, since the dimensions and the
    // caption are added in the loop.
    struct Case {
        const char* name;
        int variant;
        int vehicles;
        std::vector<double> loads;
        std::vector<int> pairX;        // left wheel of each pair
        std::vector<int> arrowLengths;
        std::vector<std::string> texts;
        int right;
    };
    // The heaviest load gets the arrow length 130, the next 100 and the lightest 70. With 10, 8
    // and 5 the pairs from left to right therefore read 70, 100, 130, 100, 70. Equal loads share
    // one label without a number. Five or six pairs need the wide frame of 750, one or two fit
    // into 640.
    const Case cases[] = {
        // Three equal old vehicles: five pairs of W, nine links.
        {"old full equal", 0, 3, {10, 10, 10}, {40, 160, 280, 400, 520}, {130, 130, 130, 130, 130},
         {"W", "W", "W", "W", "W"}, 750},
        {"old one vehicle", 0, 1, {10, 10, 10}, {280}, {130}, {"W"}, 640},
        // The outer pairs carry the lighter vehicles.
        {"old full, all different", 0, 3, {10, 8, 5}, {40, 160, 280, 400, 520}, {70, 100, 130, 100, 70},
         {"W3", "W2", "W1", "W2", "W3"}, 750},
        {"A two vehicles", 1, 2, {10, 10}, {230, 350}, {130, 130}, {"P", "P"}, 640},
        {"B full, pattern 1", 2, 3, {10, 5}, {40, 160, 280, 400, 520, 640}, {100, 100, 130, 130, 100, 100},
         {"P2", "P2", "P1", "P1", "P2", "P2"}, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the vehicle counts and loads of the previous case would still be in the
        // records.
        ProjectDocument::ResetDesignData();
        // Both counts are set so that a case need not distinguish the old standard from A and B.
        g_CalcConditions.oldTLoadVehicles = c.vehicles;
        g_CalcConditions.tLoadVehicles = c.vehicles;
        std::vector<double> record = c.loads;
        // B gives two loads only; the third is padded with 0 so that record[2] below exists.
        record.resize(3, 0.0);
        setTLoad(c.variant, {record[0], record[1], record[2], 1.75, 1.0, 4.0, 3.0});
        const std::string path = draw(
            [&](std::string& r, std::string_view f, std::string_view n) {
                return testsupport::WriteSheetView(
                    r, f, n, content::ContentFigure::TLoadViews, c.variant, testsupport::kFrontView);
            },
            "tfrontdisp0.dxf");

        std::vector<std::string> want = c.texts;
        // A pair has one link of its own and one to the next pair, except the last: five pairs
        // give 9 links, a single pair gives 1.
        const int links = 2 * static_cast<int>(c.pairX.size()) - 1;
        want.insert(want.end(), kChain.begin(), kChain.begin() + links);
        want.push_back("正面図");
        EXPECT_EQ(texts(), want);
        // The second recorded call carries the right edge and the height of the frame.
        EXPECT_EQ(calls[1].args, (std::vector<double>{double(c.right), 450}));
        for (std::size_t i = 0; i < c.pairX.size(); ++i) {
            const int x = c.pairX[i];
            // The shaft starts on the deck at y 250 and ends 28 short of the arrow length: 130
            // gives 250 + 130 - 28 = 352, and 70 gives 292. The wheels of a pair stand 70 apart.
            const int top = 250 + c.arrowLengths[i] - 28;
            EXPECT_TRUE(hasLine(x, 250, x, top) && hasLine(x + 70, 250, x + 70, top)) << "pair at " << x;
        }
        expectFileReadsBack(path);
    }
    // The old standard's deck line stops short of the wide frame.
    ProjectDocument::ResetDesignData();
    g_CalcConditions.oldTLoadVehicles = 3;
    draw([](std::string& r, std::string_view f,
            std::string_view n) { return testsupport::WriteSheetView(
                r, f, n, content::ContentFigure::TLoadViews, 0, testsupport::kFrontView); },
         "f.dxf");
    // The line ends at the right wheel of the last pair, 520 + 70 = 590, while the frame goes on
    // to 750.
    EXPECT_TRUE(hasLine(40, 250, 590, 250));
}

TEST_F(VehicleFiguresTest, SideViews) {
    g_CalcConditions.oldTLoadVehicles = 3;
    setTLoad(0, {10, 10, 10, 1.75, 1.0, 4.0, 3.0});
    std::string path = draw([](std::string& r, std::string_view f,
                               std::string_view n) { return testsupport::WriteSheetView(
                                   r, f, n, content::ContentFigure::TLoadViews, 0, testsupport::kSideView); },
                            "tsidedisp0.dxf");
    // Three vehicles give three Pr and Pf pairs and five links: 4.00 between the axles of a
    // vehicle, 3.00 to the next vehicle.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Pr", "Pf", "Pr", "Pf", "Pr", "Pf", "4.00", "3.00", "4.00", "3.00",
                                                 "4.00", "側面図"}));
    // The two shafts differ in height, 124 for the rear axle and 64 for the front one, and stand
    // 110 apart for the 4.00 between them.
    EXPECT_TRUE(hasLine(380, 250, 380, 374));  // the last rear axle
    EXPECT_TRUE(hasLine(490, 250, 490, 314));  // and its front axle
    expectFileReadsBack(path);

    // A and B: the single axle load Pi, whatever the record holds.
    for (int variant : {1, 2}) {
        // Two unequal loads and both axle distances are set on purpose: neither a second arrow nor
        // a dimension may follow from them.
        setTLoad(variant, {3, 7, 0, 1.75, 1.0, 4.0, 3.0});
        path = draw([variant](std::string& r, std::string_view f,
                              std::string_view n) { return testsupport::WriteSheetView(
                                  r, f, n, content::ContentFigure::TLoadViews, variant, testsupport::kSideView); },
                    "tsidedispS_0_1.dxf");
        EXPECT_EQ(texts(), (std::vector<std::string>{"Pi", "側面図"}));
        EXPECT_TRUE(hasLine(260, 250, 260, 374));
        EXPECT_EQ(countOf("line"), 4); // ground, two head strokes, shaft: no dimension
        expectFileReadsBack(path);
    }
}

// The A/B plan lies inside its own extents (0, 0)-(600, 450): the wheels are
// centred on y 150, and every line and text stands within the figure's height.
TEST_F(VehicleFiguresTest, PlansInsideTheirExtents) {
    // The axle distances are 0 here, and the texts expected below contain no dimension for them.
    setTLoad(2, {10, 10, 0, 1.75, 1.0, 0, 0});
    const std::string path = draw([](std::string& r, std::string_view f,
                                     std::string_view n) { return testsupport::WriteSheetView(
                                         r, f, n, content::ContentFigure::TLoadPlan, 2, 0); },
                                  "tplanedispS_0_2.dxf");
    // One solid fills a whole wheel, because its corners run in the zigzag order that DXF expects
    // of a SOLID. The wheels span 170 to 230 and 520 to 580, both from y 140 to 160.
    EXPECT_EQ(describedOf("solid"), (std::vector<std::string>{"solid 170 160 170 140 230 160 230 140",
                                                              "solid 520 160 520 140 580 160 580 140"}));
    for (const DxfCall& c : callsOf("line")) {
        EXPECT_TRUE(c.args[1] >= 0 && c.args[1] <= 450 && c.args[3] >= 0 && c.args[3] <= 450)
            << DescribeDxfCall(c);
    }
    for (const DxfCall& c : callsOf("text"))
        EXPECT_TRUE(c.args[1] >= -40 && c.args[1] <= 450) << DescribeDxfCall(c); // the caption hangs below 0
    EXPECT_EQ(texts(), (std::vector<std::string>{"1.75", "0.50", "0.20", "平面図"}));
    expectFileReadsBack(path);

    // The old plan, outside the floor system without its caption.
    g_CurrentCheck = 1;
    // Unlike the B plan above, this one shows the axle distance 4.00 and draws four solids instead
    // of two.
    setTLoad(0, {10, 10, 10, 1.75, 1.0, 4.0, 3.0});
    draw([](std::string& r, std::string_view f,
            std::string_view n) { return testsupport::WriteSheetView(
                r, f, n, content::ContentFigure::TLoadPlan, 0, 0); },
         "tplanedisp1.dxf");
    EXPECT_EQ(texts(), (std::vector<std::string>{"4.00", "0.20", "1.75", "0.50", "0.125"}));
    EXPECT_EQ(countOf("solid"), 4);
}

TEST_F(VehicleFiguresTest, LLoadFigures) {
    SLLoad load{};
    // The plan of variant 2 prints this as 10.00; the plan of variant 0 does not show it.
    load.loadingLength = 10.0;
    struct Case {
        int variant;
        // The texts of the three views in drawing order. A half load is recorded as separate
        // texts, "1", "2" and then its symbol.
        std::vector<std::string> side, plan, section;
    };
    const Case cases[] = {
        {0,
         {"q", "p", "側面図"},
         {"5.50", "1", "2", "p", "p", "1", "2", "p", "1", "2", "q", "q", "1", "2", "q", "平面図"},
         {"1", "2", "p", "p", "1", "2", "p", "1", "2", "q", "q", "1", "2", "q", "断面図"}},
        {2,
         {"p2", "p1", "側面図"},
         {"5.50", "10.00", "1", "2", "p2", "p2", "1", "2", "p2", "1", "2", "p2", "p2", "1", "2", "p2",
          "1", "2", "(p1+p2)", "p1+p2", "1", "2", "(p1+p2)", "平面図"},
         {"1", "2", "p1", "p1", "1", "2", "p1", "1", "2", "p2", "p2", "1", "2", "p2", "断面図"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        // The record goes to the index of the variant drawn, and all three views of the case are
        // made from it.
        g_LLoads[c.variant] = load;
        std::string path = draw([&](std::string& r, std::string_view f,
                                    std::string_view n) { return testsupport::WriteSheetView(
                                        r, f, n, content::ContentFigure::LLoadViews, c.variant, testsupport::kElevationView); },
                                "side.dxf");
        EXPECT_EQ(texts(), c.side);
        expectFileReadsBack(path);
        // From here on the calls of the side view are gone, which is why its texts are compared
        // first.
        path = draw([&](std::string& r, std::string_view f,
                        std::string_view n) { return testsupport::WriteSheetView(
                            r, f, n, content::ContentFigure::LLoadViews, c.variant, testsupport::kPlanView); },
                    "plan.dxf");
        EXPECT_EQ(texts(), c.plan);
        expectFileReadsBack(path);
        path = draw([&](std::string& r, std::string_view f,
                        std::string_view n) { return testsupport::WriteSheetView(
                            r, f, n, content::ContentFigure::LLoadViews, c.variant, testsupport::kSectionView); },
                    "section.dxf");
        EXPECT_EQ(texts(), c.section);
        expectFileReadsBack(path);
    }
    // The section's second load reaches half as far: the main strip's load
    // line of q stands at 380 - 70.
    EXPECT_TRUE(hasLine(310, 290, 310, 190));
    // Both lines are looked up after the loop, so in the last figure drawn: the section of the
    // last case, variant 2. Adding or reordering cases changes which figure these two checks see.
    EXPECT_TRUE(hasLine(100, 290, 100, 190));
}

} // namespace testsupport::sheet
