// The beam load diagram drawn from its one geometry: the viewer's DXF figure
// and the printed figure write the same texts at the same places of the
// model (the printed one scaled into its frame), no two labels overprint,
// and a load list out of order still gives the right, positive lengths.

#include "content/figures/BeamDiagramFigure.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "platform/Text.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/FigureSetup.h"
#include "tests/support/FigurePageViews.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/support/RecordingFigureSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using halvane::figure::BoxesOverlap;
using halvane::figure::TextBox;

namespace {

constexpr double kH = halvane::figure::kBeamDiagramTextHeight;
constexpr halvane::figure::BeamArea kArea{200, 30, 790, 450};
constexpr int kBeamY = kArea.top + 50;

SBeamLoad distributed(double start, double end, double q) {
    SBeamLoad l{};
    l.start = start;
    l.end = end;
    l.startIntensity = l.endIntensity = q;
    return l;
}

SBeamLoad point(double at, double p) {
    SBeamLoad l{};
    l.start = at;
    l.startIntensity = p;
    l.isPoint = 1;
    return l;
}

// A text by the lower-left corner of its box, in the output's own units.
struct DiagramPlacedText {
    std::string text;
    double left;
    double bottom;
    double height;
};

std::vector<std::string> overlapping(const std::vector<DiagramPlacedText>& texts) {
    std::vector<std::string> out;
    const auto box = [](const DiagramPlacedText& t) {
        return TextBox{t.left, t.bottom, t.left + 0.5 * t.height * halvane::text::displayWidth(t.text),
                       t.bottom + t.height};
    };
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (BoxesOverlap(box(texts[i]), box(texts[j])))
                out.push_back(texts[i].text + " | " + texts[j].text);
    return out;
}

std::vector<std::string> textsOf(const std::vector<DiagramPlacedText>& placed) {
    std::vector<std::string> out;
    for (const DiagramPlacedText& p : placed)
        out.push_back(p.text);
    return out;
}

struct Beam {
    const char* name;
    bool arbitrary;   // DrawBeamWithLoads / PaintLoadDiagram, else the valued diagrams
    int code;
    std::vector<double> spans;
    std::vector<SBeamLoad> loads;
};

class BeamDiagramFigureTest : public DxfTest {
protected:
    void TearDown() override {
        g_UnitSystem = 1;
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }

    // The viewer's texts in model units (beam's left end, beam line).
    std::vector<DiagramPlacedText> viewer(const Beam& b) {
        calls.clear();
        std::vector<SBeamLoad> loads = b.loads;
        const int isPoint = !loads.empty() && loads[0].isPoint;
        writeBeam(b.arbitrary ? halvane::figure::BeamLoadNaming::Arbitrary : halvane::figure::BeamLoadNaming::Valued,
                  testsupport::BeamInput(b.code, static_cast<int>(b.spans.size()), isPoint,
                                         static_cast<int>(loads.size()), b.spans.data(), loads.data(), 1, 0, 1, 0));
        std::vector<DiagramPlacedText> out;
        for (const DxfCall& c : callsOf("text"))
            out.push_back({c.text, c.args[0] - kArea.left, c.args[1] - kBeamY, c.args[2]});
        return out;
    }

    // The printed texts in device units, y turned upwards.
    std::vector<DiagramPlacedText> printed(const Beam& b) {
        dc.Clear();
        std::vector<SBeamLoad> loads = b.loads;
        const int isPoint = !loads.empty() && loads[0].isPoint;
        const int n = static_cast<int>(b.spans.size());
        const int count = static_cast<int>(loads.size());
        if (b.arbitrary)
            paintBeam(halvane::figure::BeamLoadNaming::Arbitrary,
                      testsupport::BeamInput(b.code, n, isPoint, count, b.spans.data(), loads.data(), 1, 0, 1, 0));
        else
            paintBeam(halvane::figure::BeamLoadNaming::Valued,
                      testsupport::BeamInput(b.code, n, isPoint, count, b.spans.data(), loads.data(), 1, 0, 1, 0));
        std::vector<DiagramPlacedText> out;
        for (const auto& c : dc.Calls())
            if (c.kind == halvane::draw::CallKind::Text) {
                const double h = -c.font.height;
                out.push_back({c.text, double(c.points[0].x), -(c.points[0].y + h), h});
            }
        return out;
    }

    // The beam as the viewer's figure page writes it across kArea, and as
    // the printed page fits it into rect.
    void writeBeam(halvane::figure::BeamLoadNaming naming, const halvane::figure::ReactionFigureInput& input) {
        recordDrawings();
        std::string path;
        EXPECT_EQ(testsupport::WriteView(path, folder, "beam.dxf",
                                         testsupport::LoadedBeamView(input, naming,
                                                                     halvane::figure::FigureOutput::Viewer, kArea)),
                  FigureStatus::Written);
    }
    void paintBeam(halvane::figure::BeamLoadNaming naming, const halvane::figure::ReactionFigureInput& input) {
        (void)testsupport::PaintView(
            dc, page, rect, testsupport::LoadedBeamView(input, naming, halvane::figure::FigureOutput::Print));
    }

    halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
    FigureSetup setup{dc};
    CPrintPage& page = setup.page();
    const halvane::draw::Rect rect{1000, 1000, 1000 + 1654, 1000 + 850};   // 70 mm by 36 mm
};

// The printed texts are the viewer's, each at the viewer's place scaled by
// one factor: the factor and the offsets come from the two texts furthest
// apart, every other text must agree within the rounding of both outputs.
void expectSameDrawing(const std::vector<DiagramPlacedText>& model, const std::vector<DiagramPlacedText>& device) {
    ASSERT_EQ(textsOf(device), textsOf(model));
    ASSERT_GE(model.size(), 2u);
    size_t a = 0, b = 0;
    for (size_t i = 0; i < model.size(); ++i) {
        if (model[i].left < model[a].left)
            a = i;
        if (model[i].left > model[b].left)
            b = i;
    }
    ASSERT_GT(model[b].left - model[a].left, 100.0);
    const double s = (device[b].left - device[a].left) / (model[b].left - model[a].left);
    const double ox = device[a].left - s * model[a].left;
    const double oy = device[a].bottom - s * model[a].bottom;
    for (size_t i = 0; i < model.size(); ++i) {
        SCOPED_TRACE(model[i].text);
        EXPECT_NEAR(device[i].left, ox + s * model[i].left, 3.0);
        EXPECT_NEAR(device[i].bottom, oy + s * model[i].bottom, 3.0);
        EXPECT_NEAR(device[i].height, s * kH, 1.0);
        EXPECT_NEAR(model[i].height, kH, 1e-9);
    }
}

} // namespace

// Close loads of one value ("100.00100.00"), a load chain of short links
// ("0.3500.410"), varying loads whose end values meet, and arbitrary loads:
// both outputs show the same drawing, with every label clear of the others.
TEST_F(BeamDiagramFigureTest, ViewerAndPrintDrawTheSameBeamWithLabelsApart) {
    g_UnitSystem = 1;
    SBeamLoad varying = distributed(2.0, 2.5, 0.5);
    varying.endIntensity = 1.0;
    SBeamLoad falling = distributed(2.5, 3.0, 1.0);
    falling.endIntensity = 0.5;
    const Beam beams[] = {
        {"close point loads", false, 101, {6.0, 6.0}, {point(3.0, 100.0), point(3.2, 100.0), point(9.0, 80.0)}},
        {"short links", false, 2, {2.0}, {distributed(0.2, 0.55, 5.0), distributed(0.55, 0.96, 5.0)}},
        {"meeting ends", false, 104, {1.0, 4.0}, {varying, falling}},
        {"arbitrary", true, 101, {3.0, 3.0}, {distributed(1.0, 1.2, 2.0), distributed(1.2, 1.4, 3.0)}},
        {"arbitrary points", true, 1, {5.0}, {point(1.0, 2.0), point(1.3, 2.0), point(4.0, 2.0)}},
    };
    for (const Beam& b : beams) {
        SCOPED_TRACE(b.name);
        const std::vector<DiagramPlacedText> model = viewer(b);
        EXPECT_EQ(overlapping(model), std::vector<std::string>{});
        const std::vector<DiagramPlacedText> device = printed(b);
        EXPECT_EQ(overlapping(device), std::vector<std::string>{});
        expectSameDrawing(model, device);
        // Everything printed stays within the frame.
        for (const auto& c : dc.Calls())
            for (const auto& p : c.points) {
                EXPECT_GE(p.x, rect.left - 1);
                EXPECT_LE(p.x, rect.right + 1);
                EXPECT_GE(p.y, rect.top - 1);
                EXPECT_LE(p.y, rect.bottom + 1);
            }
    }
}

// Loads handed over out of order (as the reaction and arbitrary-load lists
// may be) are measured in the order they stand on the beam, in both outputs.
TEST_F(BeamDiagramFigureTest, UnsortedLoadsGiveTheirPositiveLengths) {
    g_UnitSystem = 0;
    const Beam valued{"valued", false, 101, {10.0}, {distributed(5.0, 7.0, 2.0), distributed(1.0, 3.0, 4.0)}};
    const std::vector<std::string> want = {"10.000", "A",     "B",     "1.000", "2.000",
                                           "2.000",  "2.000", "3.000", "4.000", "2.000"};
    EXPECT_EQ(textsOf(viewer(valued)), want);
    EXPECT_EQ(textsOf(printed(valued)), want);

    // The arbitrary loads are named along the beam: Q1 is the left one.
    const Beam arbitrary{"arbitrary", true, 101, {10.0}, {distributed(5.0, 7.0, 2.0), distributed(1.0, 3.0, 4.0)}};
    halvane::figure::FigureModel model;
    halvane::figure::BeamDiagramPlan plan;
    halvane::figure::BeamDiagramInput in;
    in.naming = halvane::figure::BeamLoadNaming::Arbitrary;
    in.code = 101;
    in.n = 1;
    in.spans = arbitrary.spans.data();
    in.loads = arbitrary.loads.data();
    in.loadCount = 2;
    ASSERT_TRUE(halvane::figure::BuildBeamDiagram(model, plan, in));
    const std::vector<std::string> calls = testsupport::RecordFigure(model);
    const auto q1 = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.ends_with("\"Q1\""); });
    ASSERT_NE(q1, calls.end());
    EXPECT_EQ(q1->rfind("text 118,", 0), 0u) << *q1;   // over 1 to 3 m of 590 units for 10 m
    for (int i = 0; i + 1 < plan.profileCount; ++i)
        EXPECT_LT(plan.profile[i].x, plan.profile[i + 1].x);
    EXPECT_EQ(textsOf(printed(arbitrary)), textsOf(viewer(arbitrary)));
    // The caller's list keeps its order.
    EXPECT_EQ(arbitrary.loads[0].start, 5.0);
}

// The pile numbers under a beam are the last primitives of its model and
// the influence line comes with it, drawn after them: the viewer hangs its
// numbered circles and lays the line out in its units, the printed page in
// its own, and both write the same ordinates.
TEST_F(BeamDiagramFigureTest, NumberMarksAndInfluenceLineComeWithTheModel) {
    g_UnitSystem = 1;
    g_ShapeData.pileCount = 4;
    const std::vector<double> spans = {5.0, 5.0};
    const std::vector<SBeamLoad> loads = {point(2.0, 3.0), point(7.5, 3.0)};
    halvane::figure::BeamDiagramInput in;
    in.naming = halvane::figure::BeamLoadNaming::Arbitrary;
    in.code = 201;
    in.n = 2;
    in.spans = spans.data();
    in.loads = loads.data();
    in.loadCount = 2;
    in.pointLoads = true;
    in.pileCount = 4;
    halvane::figure::FigureModel model;
    halvane::figure::BeamDiagramPlan plan;
    ASSERT_TRUE(halvane::figure::BuildBeamDiagram(model, plan, in));
    halvane::figure::AddBeamInfluence(model, plan, spans.data(), false, 1);
    std::vector<std::string> calls = testsupport::RecordFigure(model);
    ASSERT_GE(calls.size(), 4u);
    const std::vector<std::string> tail(calls.end() - 4, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"number 0,-40 n1", "number 295,-40 n2", "number 590,-40 n3",
                                              "influence simple 1 supports 0,295,590 points 4"}));
    // A model cleared and built again holds no influence line of before.
    ASSERT_TRUE(halvane::figure::BuildBeamDiagram(model, plan, in));
    calls = testsupport::RecordFigure(model);
    EXPECT_FALSE(calls.back().starts_with("influence"));

    const auto ordinates = [](const std::vector<std::string>& texts) {
        std::vector<std::string> out;
        for (const std::string& t : texts)
            if (t.size() == 5 && t[1] == '.')
                out.push_back(t);
        return out;
    };
    calls.clear();
    std::vector<SBeamLoad> viewerLoads = loads;
    writeBeam(halvane::figure::BeamLoadNaming::Arbitrary,
              testsupport::BeamInput(201, 2, 1, 2, spans.data(), viewerLoads.data(), 1, 1, 1, 0));
    std::vector<std::string> viewerTexts;
    for (const DxfCall& c : callsOf("text"))
        viewerTexts.push_back(c.text);
    EXPECT_EQ(describedOf("number"), (std::vector<std::string>{"number 200 80 1", "number 495 80 2",
                                                               "number 790 80 3"}));

    dc.Clear();
    std::vector<SBeamLoad> printedLoads = loads;
    paintBeam(halvane::figure::BeamLoadNaming::Arbitrary,
              testsupport::BeamInput(201, 2, 1, 2, spans.data(), printedLoads.data(), 1, 1, 1, 0));
    std::vector<std::string> printedTexts;
    int circles = 0;
    for (const auto& c : dc.Calls()) {
        if (c.kind == halvane::draw::CallKind::Text)
            printedTexts.push_back(c.text);
        circles += c.kind == halvane::draw::CallKind::Ellipse;
    }
    EXPECT_EQ(circles, 3);
    for (const char* roman : {"Ⅱ", "Ⅲ", "Ⅳ"})
        EXPECT_NE(std::find(printedTexts.begin(), printedTexts.end(), roman), printedTexts.end()) << roman;
    EXPECT_FALSE(ordinates(viewerTexts).empty());
    EXPECT_EQ(ordinates(printedTexts), ordinates(viewerTexts));
}
