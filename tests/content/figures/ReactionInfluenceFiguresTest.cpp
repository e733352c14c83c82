// The influence lines under the reaction figures are one drawing: the
// viewer's DXF figure and the printed figure of the same beam and loads draw
// the same strokes at the same places (ordinates normalised by each output's
// depth of 1.0) and the same ordinate texts beside the same strokes, and
// their labels never overprint each other.

#include "content/figures/InfluenceLineFigure.h"
#include "content/sections/ReactionContent.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "platform/Text.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ReactionFigures.h"
#include "report/figures/DxfFigureSink.h"
#include "report/figures/ReactionInfluence.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/support/RecordingFigureSink.h"
#include "tools/support/ReportRoad.h"
#include "tests/support/FigurePageViews.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using halvane::figure::BoxesOverlap;
using halvane::figure::TextBox;


namespace {

// A stroke with its ends as (x, ordinate).
struct Stroke {
    double x1, v1, x2, v2;
};

// A text by the x of the stroke it stands beside and its box, in the output's
// own units.
struct Label {
    std::string text;
    double strokeX;
    TextBox box;
};

struct Drawn {
    std::vector<Stroke> strokes;
    std::vector<Label> labels;
};

constexpr int kBeamY = 500;    // the viewer's beam line; its base line lies at 400, 1.0 at 250
constexpr int kPrintBeamY = 3000;

// One case: a beam with its supports at 100 units to the metre, point loads.
struct Beam {
    const char* name;
    int code;                   // an influence code, or -1 - selector for the simple line
    std::vector<double> spans;
    std::vector<double> loadsAt;
};

class ReactionInfluenceFiguresTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ProjectDocument::ResetDesignData();
        // The printed 402 and 404 lines used to bend to the adjacent span
        // under a right overhang; the viewer's never do.
        g_ShapeData.overhangRight = 1.0;
        g_CalcConditions.considerAdjacentSpan = 1;
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }

    void layOut(const Beam& b) {
        m_n = static_cast<int>(b.spans.size());
        m_X.assign(static_cast<size_t>(m_n) + 1, 0);
        for (int i = 1; i <= m_n; ++i)
            m_X[static_cast<size_t>(i)] = m_X[static_cast<size_t>(i) - 1] + static_cast<int>(100.0 * b.spans[static_cast<size_t>(i) - 1]);
        std::vector<SBeamLoad> loads;
        for (double p : b.loadsAt) {
            SBeamLoad l{};
            l.start = p;
            l.startIntensity = 1.0;
            l.isPoint = 1;
            loads.push_back(l);
        }
        m_count = BuildPointProfileAtSupports(m_profile, loads.data(), static_cast<int>(loads.size()), m_X.data(),
                                              m_n, kBeamY, 100.0, SumFigureSpans(b.spans.data(), m_n),
                                              b.spans.data());
    }

    Drawn viewer(const Beam& b) {
        calls.clear();
        CDxfDrawing d;
        startDrawing(d);
        WriteBeamInfluence(d, beamWithLine(b), DxfFigureStyle{1.0, 0.0, double(kBeamY)});
        constexpr double base = kBeamY - 100;
        constexpr double depth = 150;
        Drawn out;
        for (const DxfCall& c : callsOf("line"))
            out.strokes.push_back({c.args[0], (base - c.args[1]) / depth, c.args[2], (base - c.args[3]) / depth});
        // Upward texts: the insertion is the base line's lower end, 8 units
        // left of the stroke; the characters stand toward smaller x.
        for (const DxfCall& c : callsOf("text")) {
            const double h = c.args[2];
            const double run = 0.5 * h * halvane::text::displayWidth(c.text);
            out.labels.push_back({c.text, c.args[0] + 8, {c.args[0] - h, c.args[1], c.args[0], c.args[1] + run}});
        }
        return out;
    }

    Drawn printed(const Beam& b) {
        halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
        FigureSetup setup{dc};
        CPrintPage& page = setup.page();
        // The beam on the page: its line at kPrintBeamY, a model unit a
        // device unit.
        DeviceFigureStyle style;
        style.originY = kPrintBeamY;
        style.page = &page;
        PaintBeamInfluence(dc, beamWithLine(b), style);
        const double base = kPrintBeamY + page.MmToDeviceY(10);
        const double depth = page.MmToDeviceY(15);
        const double offset = page.MmToDeviceXReal(0.8);
        Drawn out;
        for (const auto& c : dc.Calls()) {
            if (c.kind == halvane::draw::CallKind::Line) {
                out.strokes.push_back({double(c.points[0].x), (c.points[0].y - base) / depth,
                                       double(c.points[1].x), (c.points[1].y - base) / depth});
            } else if (c.kind == halvane::draw::CallKind::Text) {
                // The first cell's top left: the character tops (smaller x)
                // at the run's lower end.
                const double h = std::abs(c.font.height);
                const double run = 0.5 * h * halvane::text::displayWidth(c.text);
                const double x = c.points[0].x;
                const double y = c.points[0].y;
                out.labels.push_back({c.text, x + h + offset, {x, -y, x + h, -y + run}});
            }
        }
        return out;
    }

    // A beam's model that carries only the influence line of b.
    halvane::figure::FigureModel beamWithLine(const Beam& b) const {
        halvane::figure::FigureModel beam;
        beam.HangInfluence({b.code >= 0, b.code >= 0 ? b.code : -1 - b.code, m_X, b.spans,
                            {m_profile, m_profile + m_count}});
        return beam;
    }

    // Where a label may stand: beside a load point or a support.
    std::vector<int> strokeXs() const {
        std::vector<int> xs = m_X;
        for (int i = 0; i < m_count; ++i)
            xs.push_back(m_profile[i].x);
        return xs;
    }

    int m_n = 0;
    std::vector<int> m_X;
    SLoadProfilePoint m_profile[kMaxProfilePoints] = {};
    int m_count = 0;
};

std::vector<std::string> overlaps(const std::vector<Label>& labels) {
    std::vector<std::string> out;
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j)
            if (BoxesOverlap(labels[i].box, labels[j].box))
                out.push_back(labels[i].text + " | " + labels[j].text);
    return out;
}

// The stroke a label belongs to and the rows the separation rule moved it
// (a row is 1.2 text heights, to the left): {x, rows}, or {-1, -1}.
std::pair<int, int> ownStroke(const Label& l, double height, const std::vector<int>& strokeXs) {
    for (int rows = 0; rows <= halvane::figure::kMaxLabelRows; ++rows)
        for (int x : strokeXs)
            if (std::fabs(l.strokeX + rows * 1.2 * height - x) < 1.0)
                return {x, rows};
    return {-1, -1};
}

// The strokes with each line that a label broke joined again: each output
// breaks its lines around its own texts, whose sizes differ. A piece joins
// the one before when it goes on along the same line (within two viewer
// units: a short piece, its ends truncated to whole device units, tilts a
// little against the line it belongs to) in the same direction.
std::vector<Stroke> joined(const std::vector<Stroke>& strokes) {
    constexpr double kDepth = 150;   // viewer units of an ordinate of 1.0
    constexpr double kTolerance = 2.0;
    std::vector<Stroke> out;
    for (const Stroke& s : strokes) {
        if (!out.empty()) {
            Stroke& a = out.back();
            if (testsupport::ContinuesLine({a.x1, a.v1 * kDepth}, {a.x2, a.v2 * kDepth}, {s.x1, s.v1 * kDepth},
                                           {s.x2, s.v2 * kDepth}, kTolerance)) {
                a.x2 = s.x2;
                a.v2 = s.v2;
                continue;
            }
        }
        out.push_back(s);
    }
    return out;
}

void expectSameDrawing(const Drawn& viewer, const Drawn& print, const std::vector<int>& strokeXs) {
    const std::vector<Stroke> viewerStrokes = joined(viewer.strokes);
    const std::vector<Stroke> printStrokes = joined(print.strokes);
    ASSERT_EQ(printStrokes.size(), viewerStrokes.size());
    for (size_t i = 0; i < viewerStrokes.size(); ++i) {
        SCOPED_TRACE(i);
        const Stroke& a = viewerStrokes[i];
        const Stroke& b = printStrokes[i];
        EXPECT_EQ(b.x1, a.x1);
        EXPECT_EQ(b.x2, a.x2);
        // Each output truncates to its own units: within one viewer unit.
        EXPECT_NEAR(b.v1, a.v1, 1.0 / 150);
        EXPECT_NEAR(b.v2, a.v2, 1.0 / 150);
    }
    ASSERT_EQ(print.labels.size(), viewer.labels.size());
    for (size_t i = 0; i < viewer.labels.size(); ++i) {
        const Label& a = viewer.labels[i];
        const Label& b = print.labels[i];
        EXPECT_EQ(b.text, a.text);
        // The same stroke; the rows a label moved depend on each output's
        // text height against its spacing of the loads.
        const auto own = ownStroke(a, a.box.right - a.box.left, strokeXs);
        EXPECT_NE(own.first, -1) << a.text;
        EXPECT_EQ(ownStroke(b, b.box.right - b.box.left, strokeXs).first, own.first) << a.text;
    }
    EXPECT_TRUE(overlaps(viewer.labels).empty());
    EXPECT_TRUE(overlaps(print.labels).empty());
}

} // namespace

TEST_F(ReactionInfluenceFiguresTest, BothOutputsDrawOneLine) {
    const Beam beams[] = {
        {"held at 1 over the overhang", 402, {1.5, 5.0}, {0.5, 4.0}},
        {"carried on over the overhang", 404, {1.5, 5.0}, {0.5, 4.0}},
        {"negative past the far support", 503, {5.0, 1.5}, {2.0, 6.0}},
        {"both free ends", 109, {1.0, 4.0, 4.0, 1.0}, {0.5, 3.0, 7.0, 9.5}},
        {"right end peak", 711, {6.0}, {1.5, 4.5}},
        {"simple span, right support", -1 - 3, {8.0}, {2.0, 6.0}},
        {"simple, two spans", -1 - 0, {4.0, 6.0}, {1.0, 7.0}},
        {"no such code: base line only", 999, {4.0}, {1.0}},
    };
    for (const Beam& b : beams) {
        SCOPED_TRACE(b.name);
        layOut(b);
        expectSameDrawing(viewer(b), printed(b), strokeXs());
    }
}

// Loads 5 cm apart would stack their ordinates on one another: the later
// moves to the left, row by row, in both outputs, and every ordinate is
// still written beside its own stroke.
TEST_F(ReactionInfluenceFiguresTest, CloseLoadsKeepTheirOrdinatesApart) {
    const Beam b{"close loads", 402, {1.5, 5.0}, {3.0, 3.05, 3.1}};
    layOut(b);
    const Drawn v = viewer(b);
    const Drawn p = printed(b);
    expectSameDrawing(v, p, strokeXs());
    std::vector<std::string> texts;
    for (const Label& l : v.labels)
        texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"0.700", "0.690", "0.680", "1.000"}));
}

namespace {

// Lengths, loads and ordinates: the texts with a decimal point, sorted.
std::vector<std::string> numbers(std::vector<std::string> texts) {
    std::erase_if(texts, [](const std::string& t) {
        return t.find('.') == std::string::npos ||
               !std::all_of(t.begin(), t.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; });
    });
    std::sort(texts.begin(), texts.end());
    return texts;
}

class ReactionInfluenceExampleTest : public DxfTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + GetParam()),
                  LoadStatus::Ok);
        halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
    }
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        g_CurrentCheck = 0;
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
};

} // namespace

// The pile-line figures of the examples' live-load cases: the viewer's and
// the printed figure show the same lengths, loads and ordinates (the printed
// ones once measured the loads from pile I instead of girder 1).
TEST_P(ReactionInfluenceExampleTest, PileLineFiguresShowTheViewersNumbers) {
    int compared = 0;
    for (int direction = 0; direction < kLoadingDirectionCount; ++direction)
        for (int kind = 0; kind < kLiveLoadKindCount; ++kind) {
            const SPileReactionCase& r = g_PileReactionResults.cases[direction][kind];
            if (r.pileRowCount <= 0)
                continue;
            SCOPED_TRACE(testing::Message() << direction << " " << kind);
            ReactionFigureCase pileCase;
            pileCase.check = kCheckIntermediatePile;
            pileCase.direction = direction;
            pileCase.kind = kind;
            const content::FigureRequest request =
                ReactionFigureRequest(content::ContentFigure::PileReactionLive, pileCase);
            calls.clear();
            recordDrawings();
            std::string path;
            ASSERT_EQ(testsupport::WriteView(path, folder, "p.dxf",
                                             testsupport::ProjectView(request, halvane::figure::FigureOutput::Viewer, 0)),
                      FigureStatus::Written);
            std::vector<std::string> viewer;
            for (const DxfCall& c : callsOf("text"))
                viewer.push_back(c.text);
            halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
            FigureSetup setup{dc};
            (void)testsupport::PaintView(dc, setup.page(), {1000, 1000, 1000 + 3543, 1000 + 1417},
                                         testsupport::ProjectView(request, halvane::figure::FigureOutput::Print, 0));
            EXPECT_EQ(numbers(TextsOf(dc)), numbers(viewer));
            ++compared;
        }
    // Only the jetty has intermediate piles.
    if (std::string(GetParam()).starts_with("jetty")) {
        EXPECT_GT(compared, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ReactionInfluenceExampleTest,
                         testing::Values("deck-conventional.pzm", "jetty-si.pzs"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 4);
                         });
