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
#include "platform/draw/RecordingDevice.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/DeviceFigureSink.h"
#include "tests/support/BeamFigurePaints.h"
#include "tests/support/BeamFigureFiles.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/report/figures/SupportShapeFixture.h"
#include "tests/support/PlacedTexts.h"
#include "tests/support/RecordingFigureSink.h"
#include "tools/ReportRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using halvane::draw::CallKind;
using halvane::draw::Rect;
using halvane::figure::FigureModel;
using halvane::figure::GirderSupportDiagramInput;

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
std::vector<PlacedText> textsOf(const FigureModel& m) {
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
    void expectSameLoadFigure(int segment, int rowCount) {
        calls.clear();
        recordDrawings();
        std::string path;
        int viewerCode = -1;
        ASSERT_EQ(DrawGirderSupportLoad(path, folder, "l.dxf", *m_case, segment, rowCount, viewerCode),
                  FigureStatus::Written);
        const std::vector<PlacedText> viewer = viewerTexts(-kBeamLeft, -kSupportBeamY);
        dc.Clear();
        EXPECT_EQ(PaintGirderSupportLoad(dc, page, m_loadRect, m_case->forceRows, segment, rowCount), viewerCode);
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
    void expectSameDiagram(int forceKind, int segment, int rowCount, int code) {
        SCOPED_TRACE(forceKind == 0 ? "moment" : "shear");
        GirderSupportDiagramInput in{.rows = m_case->forceRows,
                                     .rowCount = rowCount,
                                     .forceKind = forceKind,
                                     .segment = segment,
                                     .beamCode = code,
                                     .caption = true};
        FigureModel viewerModel;
        ASSERT_TRUE(halvane::figure::BuildGirderSupportDiagram(viewerModel, in));
        EXPECT_EQ(testsupport::OverlappingTexts(viewerModel), std::vector<std::string>{});
        calls.clear();
        recordDrawings();
        std::string path;
        ASSERT_EQ(DrawGirderSupportForceDiagram(path, folder, "d.dxf", *m_case, forceKind, segment, rowCount, code),
                  FigureStatus::Written);
        expectSamePlaces(textsOf(viewerModel), viewerTexts(0, 0), 0.51, "viewer");

        in.caption = false;
        FigureModel printedModel;
        ASSERT_TRUE(halvane::figure::BuildGirderSupportDiagram(printedModel, in));
        std::vector<PlacedText> want = textsOf(viewerModel);
        ASSERT_FALSE(want.empty());
        want.pop_back();   // the printed section captions the frame itself
        dc.Clear();
        PaintGirderSupportSectionForce(dc, page, m_forceRect, m_case->forceRows, forceKind, segment, rowCount, code);
        EXPECT_TRUE(printedInside(m_forceRect));
        const DeviceFigureStyle style = SheetFigureStyle(printedModel, m_forceRect);
        std::vector<PlacedText> back;
        for (const PlacedText& t : printedTexts())
            back.push_back({t.text, (t.x - style.originX) / style.scale, (style.originY + t.y) / style.scale});
        expectSamePlaces(want, back, 1.0 / style.scale, "print");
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
        const int rows = static_cast<int>(s.rows.size());
        EXPECT_EQ(halvane::figure::GirderSupportBeamOf(s.segment).code, s.code);
        expectSameLoadFigure(s.segment, rows);
        for (int forceKind : {0, 1})
            expectSameDiagram(forceKind, s.segment, rows, s.code);
    }
}

// Rows out of order (as an edited or entered list may hold them) draw what
// the same rows in order draw: the load chain keeps its positive lengths and
// each curve measures a load from those left of it.
TEST_F(GirderSupportFigureTest, RowsOutOfOrderDrawAsInOrder) {
    for (const Segment& s : kSegments) {
        if (s.rows.size() < 2)
            continue;
        SCOPED_TRACE(s.name);
        const int rows = static_cast<int>(s.rows.size());
        std::vector<std::string> figures[2];
        std::vector<std::string> loadTexts[2];
        for (int reversed : {0, 1}) {
            std::vector<Row> list = s.rows;
            if (reversed == 1)
                std::reverse(list.begin(), list.end());
            use(s, list);
            calls.clear();
            recordDrawings();
            std::string path;
            int code = 0;
            ASSERT_EQ(DrawGirderSupportLoad(path, folder, "l.dxf", *m_case, s.segment, rows, code),
                      FigureStatus::Written);
            for (const DxfCall& c : callsOf("text")) {
                loadTexts[reversed].push_back(c.text);
                EXPECT_GE(std::atof(c.text.c_str()), 0.0) << c.text;
            }
            for (int forceKind : {0, 1}) {
                const GirderSupportDiagramInput in{.rows = m_case->forceRows,
                                                   .rowCount = rows,
                                                   .forceKind = forceKind,
                                                   .segment = s.segment,
                                                   .beamCode = s.code};
                FigureModel m;
                ASSERT_TRUE(halvane::figure::BuildGirderSupportDiagram(m, in));
                const std::vector<std::string> drawn = testsupport::RecordFigure(m);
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
        const GirderSupportDiagramInput in{.rows = m_case->forceRows,
                                           .rowCount = static_cast<int>(c.segment.rows.size()),
                                           .forceKind = c.forceKind,
                                           .segment = c.segment.segment,
                                           .beamCode = c.segment.code};
        FigureModel m;
        ASSERT_TRUE(halvane::figure::BuildGirderSupportDiagram(m, in));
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
        ASSERT_EQ(m_doc->LoadProjectFile(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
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
                *m_case = *c.data;
                expectSameLoadFigure(c.segment, c.rows);
                expectSameDiagram(effect, c.segment, c.rows, halvane::figure::GirderSupportBeamOf(c.segment).code);
                ++compared;
            }
    EXPECT_GT(compared, 0);
}
