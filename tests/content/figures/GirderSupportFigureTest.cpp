// The girder-support figures drawn from their one geometry: the viewer's
// DXF figure and the printed figure of the same case put the same texts on
// the same places (the printed one scaled into its frame), on every beam
// model and on the cases of the jetty example; the reactions are taken in
// order of position whatever order the rows hold them in; and the curves
// step where the loads and the piles are.

#include "content/figures/GirderSupportFigure.h"
#include "content/sections/GirderSupportContent.h"
#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/DeviceFigureSink.h"
#include "tests/support/FigurePageViews.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/report/figures/SupportShapeFixture.h"
#include "tests/support/PlacedTexts.h"
#include "tests/support/RecordingFigureSink.h"
#include "tools/support/ReportRoad.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using halvane::draw::CallKind;
using halvane::draw::Rect;
using halvane::figure::FigureModel;
using halvane::figure::FigureOutput;
using halvane::figure::PageFigure;

namespace {

constexpr double kTextHeight = 22.0;
// Where the viewer's load figure puts its beam line: the area's left, 50
// over its top.
constexpr double kBeamLeft = 200.0;
constexpr double kSupportBeamY = 130.0;

struct Row {
    double x, P, part;
};

// One segment of a girder support: its girders, piles, overhang method and
// reactions.
struct Segment {
    const char* name;
    std::vector<double> girders;
    std::vector<double> piles;
    int overhangBeam;
    int segment;
    int code;   // the model it must give
    std::vector<Row> rows;
};

// Piles at 1, 5 and 9 m under girders every 2.5 m from 0 to 10 m, and piles
// at 0, 5 and 10 m under the same girders (no overhang).
const std::vector<double> kGirders{0.0, 2.5, 5.0, 7.5, 10.0};
const std::vector<Segment> kSegments = {
    {"left cantilever", kGirders, {1.0, 5.0, 9.0}, 0, 0, 300, {{0.0, 40.0, -40.0}}},
    {"left overhang", kGirders, {1.0, 5.0, 9.0}, 1, 0, 304, {{0.0, 40.0, -12.0}, {2.5, 60.0, 20.0}, {5.0, 30.0, 0.0}}},
    {"span after the overhang", kGirders, {1.0, 5.0, 9.0}, 1, 1, 200, {{1.5, 60.0, 30.0}, {4.0, 30.0, 0.0}}},
    {"right overhang", kGirders, {1.0, 5.0, 9.0}, 1, 3, 305, {{0.0, 30.0, 0.0}, {2.5, 60.0, -15.0}, {5.0, 40.0, -20.0}}},
    {"right cantilever", kGirders, {1.0, 5.0, 9.0}, 0, 3, 303, {{-1.0, 40.0, -40.0}}},
    {"first span", kGirders, {0.0, 5.0, 10.0}, 0, 0, 200, {{0.0, 30.0, 0.0}, {2.5, 60.0, 75.0}, {5.0, 30.0, 0.0}}},
    {"second span", kGirders, {0.0, 5.0, 10.0}, 1, 1, 201, {{0.0, 30.0, 15.0}, {2.5, 60.0, 0.0}, {5.0, 30.0, -15.0}}},
};

// The model's texts by the lower-left corner of their boxes.
std::vector<PlacedText> figureTextsOf(const FigureModel& m) {
    std::vector<PlacedText> out;
    for (const auto& p : m.Primitives())
        if (p.kind == halvane::figure::PrimitiveKind::Text) {
            const auto box = halvane::figure::BoxOfText(p, m.PointOf(p, 0));
            out.push_back({p.text, box.left, box.bottom});
        }
    return out;
}

class GirderSupportFigureTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 1;
        m_case = std::make_unique<SGirderSupportCase>();
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }

    void use(const Segment& s, const std::vector<Row>& rows) {
        SetSupportShape(s.girders, s.piles, s.overhangBeam);
        *m_case = SGirderSupportCase{};
        for (size_t i = 0; i < rows.size(); ++i) {
            m_case->forceRows[i][0] = rows[i].x;
            m_case->forceRows[i][1] = rows[i].P;
            m_case->forceRows[i][2] = rows[i].part;
        }
    }

    // The request of the case whose governing segment is segment, its rows
    // those use set, for forceKind; the engine counts the segment one on
    // where the first pile stands under the first girder.
    content::FigureRequest request(int forceKind, int segment) {
        SGirderSupportCase& c = g_GirderSupportResults.effect[forceKind].cases[0][0];
        c = *m_case;
        c.governingSegment = g_ShapeData.pilePos[0] <= 0.0 && segment > 0 ? segment + 1 : segment;
        return testsupport::GirderSupportCaseRequest(forceKind, 0, 0);
    }
    static PageFigure view(const content::FigureRequest& r, FigureOutput output, int v) {
        return testsupport::ProjectView(r, output, v);
    }
    // The beam model the page drew, as its diagram's file name ends with it.
    static int codeOf(const content::FigureRequest& r) {
        const std::string file = view(r, FigureOutput::Viewer, testsupport::kForceView).file;
        return std::atoi(file.substr(file.rfind('_') + 1).c_str());
    }

    // The viewer's texts of the last drawing, moved by (dx, dy).
    std::vector<PlacedText> viewerTexts(double dx, double dy) const {
        std::vector<PlacedText> out;
        for (const DxfCall& c : callsOf("text"))
            out.push_back({c.text, c.args[0] + dx, c.args[1] + dy});
        return out;
    }
    // The printed texts by the lower left of their boxes, in device units
    // with y upwards.
    std::vector<PlacedText> printedTexts() const {
        std::vector<PlacedText> out;
        for (const auto& c : dc.Calls())
            if (c.kind == CallKind::Text)
                out.push_back({c.text, double(c.points[0].x), double(c.font.height - c.points[0].y)});
        return out;
    }
    bool printedInside(Rect r) const {
        for (const auto& c : dc.Calls())
            for (const auto& p : c.points)
                if (p.x < r.left || p.x > r.right || p.y < r.top || p.y > r.bottom)
                    return false;
        return true;
    }

    // The load figure of both outputs: the same model and the viewer's texts
    // at the printed places, scaled back by the factor and offsets of the
    // two texts furthest apart.
    void expectSameLoadFigure(const content::FigureRequest& r) {
        calls.clear();
        recordDrawings();
        std::string path;
        ASSERT_EQ(testsupport::WriteView(path, folder, "l.dxf", view(r, FigureOutput::Viewer, testsupport::kLoadingView)),
                  FigureStatus::Written);
        const std::vector<PlacedText> viewer = viewerTexts(-kBeamLeft, -kSupportBeamY);
        dc.Clear();
        EXPECT_TRUE(
            testsupport::PaintView(dc, page, m_loadRect, view(r, FigureOutput::Print, testsupport::kLoadingView)));
        EXPECT_TRUE(printedInside(m_loadRect));
        const std::vector<PlacedText> device = printedTexts();
        ASSERT_EQ(device.size(), viewer.size());
        ASSERT_GE(viewer.size(), 2u);
        const auto [a, b] = std::minmax_element(viewer.begin(), viewer.end(),
                                                [](const PlacedText& p, const PlacedText& q) { return p.x < q.x; });
        const size_t i = static_cast<size_t>(a - viewer.begin());
        const size_t j = static_cast<size_t>(b - viewer.begin());
        ASSERT_GT(viewer[j].x - viewer[i].x, 100.0);
        const double s = (device[j].x - device[i].x) / (viewer[j].x - viewer[i].x);
        std::vector<PlacedText> back;
        for (const PlacedText& t : device)
            back.push_back({t.text, viewer[i].x + (t.x - device[i].x) / s, viewer[i].y + (t.y - device[i].y) / s});
        expectSamePlaces(viewer, back, 3.0 / s, "print");
    }

    // The diagram of both outputs against its model: the viewer one to one
    // (its caption last), the printed one through the frame's mapping.
    void expectSameDiagram(const content::FigureRequest& r) {
        const PageFigure viewerView = view(r, FigureOutput::Viewer, testsupport::kForceView);
        ASSERT_TRUE(viewerView.drawn);
        const FigureModel& viewerModel = viewerView.model;
        EXPECT_EQ(testsupport::OverlappingTexts(viewerModel), std::vector<std::string>{});
        calls.clear();
        recordDrawings();
        std::string path;
        ASSERT_EQ(testsupport::WriteView(path, folder, "d.dxf", viewerView), FigureStatus::Written);
        expectSamePlaces(figureTextsOf(viewerModel), viewerTexts(0, 0), 0.51, "viewer");

        const PageFigure printedView = view(r, FigureOutput::Print, testsupport::kForceView);
        std::vector<PlacedText> want = figureTextsOf(viewerModel);
        ASSERT_FALSE(want.empty());
        want.pop_back();   // the printed section captions the frame itself
        dc.Clear();
        EXPECT_TRUE(testsupport::PaintView(dc, page, m_forceRect, printedView));
        // Laid along the loaded beam above it, the diagram is scaled less
        // across than along and sets its texts at the smaller scale: the
        // same texts in the same order, within the frame's lines; along the
        // beam it may reach past the frame's ends as far as the beam's
        // labels do. On a sheet of its own, at the model's places too.
        const bool underBeam = printedView.frame.fit == halvane::figure::FrameFit::UnderBeam;
        const int reach = underBeam ? page.MmToDeviceX(15) : 0;
        EXPECT_TRUE(printedInside({m_forceRect.left - reach, m_forceRect.top, m_forceRect.right + reach,
                                   m_forceRect.bottom}));
        DeviceFigureStyle style;
        ASSERT_TRUE(testsupport::PrintedStyle(dc, page, m_forceRect, printedView, style));
        std::vector<PlacedText> back;
        for (const PlacedText& t : printedTexts())
            back.push_back({t.text, (t.x - style.originX) / style.scale, (style.originY + t.y) / style.scale});
        if (!underBeam) {
            expectSamePlaces(want, back, 1.0 / style.scale, "print");
            return;
        }
        ASSERT_EQ(back.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(back[i].text, want[i].text);
    }

    std::unique_ptr<SGirderSupportCase> m_case;
    halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
    FigureSetup setup{dc};
    CPrintPage& page = setup.page();
    // The frames of the printed case: 35 columns by 8 and 6 lines of the
    // report's page at 600 dots to the inch.
    const Rect m_loadRect{1000, 1000, 1000 + 1654, 1000 + 945};
    const Rect m_forceRect{1000, 1945, 1000 + 1654, 1945 + 709};
};

} // namespace

// Every beam model, moment and shear: one drawing in both outputs, labels
// apart, the printed one inside its frames.
TEST_F(GirderSupportFigureTest, BothOutputsDrawEveryModelAlike) {
    for (const Segment& s : kSegments) {
        SCOPED_TRACE(s.name);
        use(s, s.rows);
        EXPECT_EQ(codeOf(request(0, s.segment)), s.code);
        expectSameLoadFigure(request(0, s.segment));
        for (int forceKind : {0, 1}) {
            SCOPED_TRACE(forceKind == 0 ? "moment" : "shear");
            expectSameDiagram(request(forceKind, s.segment));
        }
    }
}

// Rows out of order (as an edited or entered list may hold them) draw what
// the same rows in order draw: the load chain keeps its positive lengths and
// each curve measures a load from those left of it. A row at 0 stays first,
// as the case's rows end at the first position of 0 after the first.
TEST_F(GirderSupportFigureTest, RowsOutOfOrderDrawAsInOrder) {
    for (const Segment& s : kSegments) {
        if (s.rows.size() < 2)
            continue;
        SCOPED_TRACE(s.name);
        std::vector<std::string> figures[2];
        std::vector<std::string> loadTexts[2];
        for (int reversed : {0, 1}) {
            std::vector<Row> list = s.rows;
            if (reversed == 1) {
                const auto placed = std::stable_partition(list.begin(), list.end(),
                                                          [](const Row& row) { return row.x == 0.0; });
                std::reverse(placed, list.end());
            }
            use(s, list);
            calls.clear();
            recordDrawings();
            std::string path;
            ASSERT_EQ(testsupport::WriteView(path, folder, "l.dxf",
                                             view(request(0, s.segment), FigureOutput::Viewer,
                                                  testsupport::kLoadingView)),
                      FigureStatus::Written);
            for (const DxfCall& c : callsOf("text")) {
                loadTexts[reversed].push_back(c.text);
                EXPECT_GE(std::atof(c.text.c_str()), 0.0) << c.text;
            }
            for (int forceKind : {0, 1}) {
                const PageFigure diagram = view(request(forceKind, s.segment), FigureOutput::Print,
                                                testsupport::kForceView);
                ASSERT_TRUE(diagram.drawn);
                const std::vector<std::string> drawn = testsupport::RecordFigure(diagram.model);
                figures[reversed].insert(figures[reversed].end(), drawn.begin(), drawn.end());
            }
        }
        EXPECT_EQ(loadTexts[1], loadTexts[0]);
        EXPECT_EQ(figures[1], figures[0]);
    }
}

// Where the curves step: a reaction on the left pile lowers the span's shear
// line from the start, one on the right pile closes it on the base line;
// the overhanging beam's pile and the girder over it make one step; the
// right cantilever too keeps its fixed end on the right.
TEST_F(GirderSupportFigureTest, CurvesStepAtTheLoadsAndPiles) {
    struct Case {
        const char* name;
        Segment segment;
        int forceKind;
        std::vector<std::string> lines;   // lines the diagram must hold
        std::vector<std::string> texts;
        std::vector<std::string> absent;  // and lines it must not
    };
    const std::vector<double> girders{0.0, 3.0, 6.0};
    const Case cases[] = {
        // R = 20 of 40: the line starts at R - 10 = 10 (y 320 + 90), drops by
        // 20 at mid-span and the right pile's 10 plus R_B = 20 close it.
        {"span shear",
         {"", girders, {0.0, 6.0}, 0, 0, 200, {{0.0, 10.0, 0.0}, {3.0, 20.0, 5.0}, {6.0, 10.0, 5.0}}},
         1,
         {"line 200,320 200,410", "line 495,410 495,230", "line 790,230 790,320"},
         {"Xmax ＝ 6.00", "10.00"},
         {}},
        // Overhang 2 m, pile span 4 m: the girder at 2 m and the pile's
        // reaction of 25 stand at one place and make one step, from -20 to
        // +5 (10 units to the unit of force).
        {"overhang shear",
         {"", {0.0, 2.0, 6.0}, {2.0, 6.0}, 1, 0, 304, {{0.0, 10.0, -10.0}, {2.0, 10.0, 0.0}, {6.0, 10.0, 0.0}}},
         1,
         {"line 200,350 200,450", "line 200,450 396,450", "line 396,450 396,300"},
         {"Xmax ＝ 2.00", "-20.00"},
         {"line 396,450 396,550"}},
        // Right overhang 2 m as a cantilever: the moment reaches its end value
        // at the fixed end on the right, 150 over the base line.
        {"right cantilever moment",
         {"", girders, {0.0, 4.0}, 0, 2, 303, {{-2.0, 10.0, -10.0}, {-1.0, 5.0, -5.0}}},
         0,
         {"line 790,270 790,420"},
         {"Xmax ＝ 2.00", "-15.00"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        use(c.segment, c.segment.rows);
        const content::FigureRequest r = request(c.forceKind, c.segment.segment);
        EXPECT_EQ(codeOf(r), c.segment.code);
        const PageFigure diagram = view(r, FigureOutput::Print, testsupport::kForceView);
        ASSERT_TRUE(diagram.drawn);
        const FigureModel& m = diagram.model;
        const std::vector<std::string> drawn = testsupport::RecordFigure(testsupport::JoinBrokenLines(m));
        for (const std::string& line : c.lines)
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
        for (const std::string& line : c.absent)
            EXPECT_EQ(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
        for (const std::string& text : c.texts) {
            const auto has = [&text](const std::string& call) { return call.ends_with("\"" + text + "\""); };
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), has)) << text;
        }
    }
}

class GirderSupportExampleTest : public GirderSupportFigureTest {
protected:
    void SetUp() override {
        GirderSupportFigureTest::SetUp();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_doc, std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                  LoadStatus::Ok);
        halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
    }
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        g_CurrentCheck = 0;
        GirderSupportFigureTest::TearDown();
    }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
};

// The jetty's girder-support cases, as the report sections hand them over:
// both outputs draw each load figure and diagram alike.
TEST_F(GirderSupportExampleTest, JettyCasesAreOneDrawingInBothOutputs) {
    int compared = 0;
    for (int effect = 0; effect < kEffectCount; ++effect)
        for (int direction = 0; direction < kLoadingDirectionCount; ++direction)
            for (int kind = 0; kind < kLiveLoadKindCount; ++kind) {
                auto own = std::make_unique<SGirderSupportCase>();
                const content::GirderSupportCase c = content::GirderSupportCaseOf(effect, direction, kind, *own);
                if (c.rows <= 0)
                    continue;
                SCOPED_TRACE(testing::Message() << effect << " " << direction << " " << kind);
                const content::FigureRequest r = testsupport::GirderSupportCaseRequest(effect, direction, kind);
                expectSameLoadFigure(r);
                expectSameDiagram(r);
                ++compared;
            }
    EXPECT_GT(compared, 0);
}
