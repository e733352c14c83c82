// The structure shape from its one geometry: the viewer's DXF figure and the
// device figure (printed frame and outline pane) draw the same primitives
// and put the same texts on the same places of the model; no two labels
// overprint, on small fixtures with crowded chains and on both examples.

#include "content/figures/ShapeFigure.h"

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "platform/Text.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/ShapeOutline.h"
#include "tests/support/FigurePageViews.h"
#include "tests/print/render/RenderTestSupport.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/support/PlacedTexts.h"
#include "tests/support/RecordingFigureSink.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using halvane::figure::FigureModel;
using halvane::figure::PrimitiveKind;
using halvane::figure::TextBox;

using testsupport::WriteBearingChart;
using testsupport::WriteShapeView;

namespace {

enum class Corner { Dxf, Device };

// The model's texts by the corner each output places them by: the DXF
// insertion point (a box's lower left, lower right for upward text), the
// device's first cell (a box's upper left, lower left for upward text).
std::vector<PlacedText> cornerTexts(const FigureModel& m, Corner corner) {
    std::vector<PlacedText> out;
    for (const auto& p : m.Primitives()) {
        if (p.kind != PrimitiveKind::Text)
            continue;
        const TextBox b = halvane::figure::BoxOfText(p, m.PointOf(p, 0));
        if (corner == Corner::Dxf)
            out.push_back({p.text, p.vertical ? b.right : b.left, b.bottom});
        else
            out.push_back({p.text, b.left, p.vertical ? b.bottom : b.top});
    }
    return out;
}

// Device texts as boxes in device units, measured as drawn.
std::vector<std::string> deviceOverlaps(const halvane::draw::RecordingDevice& dc) {
    std::vector<PlacedText> texts;
    std::vector<TextBox> boxes;
    for (const auto& c : dc.Calls()) {
        if (c.kind != halvane::draw::CallKind::Text)
            continue;
        const double x = c.points[0].x, y = c.points[0].y, h = -c.font.height;
        const double w = halvane::draw::RecordingDevice::HalfWidthOf(c.font) * double(halvane::text::displayWidth(c.text));
        boxes.push_back(c.font.escapement == 900 ? TextBox{x, y - w, x + h, y} : TextBox{x, y, x + w, y + h});
        texts.push_back({c.text});
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (halvane::figure::BoxesOverlap(boxes[i], boxes[j]))
                out.push_back(texts[i].text + " | " + texts[j].text);
    return out;
}

SShapeData shapeOf(std::vector<double> girders, std::vector<double> piles, std::vector<double> lengths = {},
                   std::vector<double> levels = {}) {
    SShapeData s{};
    s.girderCount = static_cast<int32_t>(girders.size());
    s.pileCount = static_cast<int32_t>(piles.size());
    for (size_t i = 0; i < girders.size(); ++i)
        s.girderPos[i] = girders[i];
    for (size_t i = 0; i < piles.size(); ++i)
        s.pilePos[i] = piles[i];
    lengths.resize(4, 0.0);
    s.overhangLeft = lengths[0];
    s.span = lengths[1];
    s.adjacentSpan = lengths[2];
    s.overhangRight = lengths[3];
    for (size_t i = 0; i < levels.size() && i < 4; ++i)
        s.bracingHeight[i] = levels[i];
    return s;
}

class ShapeFigureTest : public DxfTest {
protected:
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }

    // The DXF texts but the file's caption, by their insertion points.
    std::vector<PlacedText> dxfTexts() const {
        std::vector<PlacedText> out;
        for (const DxfCall& c : callsOf("text"))
            out.push_back({c.text, c.args[0], c.args[1]});
        if (!out.empty())
            out.pop_back();
        return out;
    }

    // The device texts mapped back into the model by the figure's style;
    // with a box, only those within it.
    static std::vector<PlacedText> deviceTexts(const halvane::draw::RecordingDevice& dc, const DeviceFigureStyle& s,
                                               const TextBox* box = nullptr) {
        std::vector<PlacedText> out;
        for (const auto& c : dc.Calls()) {
            if (c.kind != halvane::draw::CallKind::Text)
                continue;
            const double x = (c.points[0].x - s.originX) / s.scale;
            if (box == nullptr || (x >= box->left - 1.0 && x <= box->right + 1.0))
                out.push_back({c.text, x, (s.originY - c.points[0].y) / s.scale});
        }
        return out;
    }

    // A view of the structure shape as the printed page paints it into
    // kFrame: the texts where its model puts them, none overprinting.
    void checkPrinted(const SShapeData& shape, int check, int view) {
        halvane::figure::FigureRecords records;
        records.shape = &shape;
        const halvane::figure::PageFigure printed = testsupport::PageView(
            testsupport::StructureShapeRequest(check, view == testsupport::kAlongView),
            halvane::figure::FigureOutput::Print, records, view);
        ASSERT_TRUE(printed.drawn);
        EXPECT_EQ(testsupport::OverlappingTexts(printed.model), std::vector<std::string>{});
        RenderBench bench(96, 110, 60, 150, 1.2);
        DeviceFigureStyle style;
        ASSERT_TRUE(testsupport::PrintedStyle(bench.dc, bench.page, kFrame, printed, style));
        ASSERT_TRUE(testsupport::PaintView(bench.dc, bench.page, kFrame, printed));
        expectSamePlaces(cornerTexts(printed.model, Corner::Device), deviceTexts(bench.dc, style), 1.0 / style.scale,
                         "printed");
        EXPECT_EQ(deviceOverlaps(bench.dc), std::vector<std::string>{});
    }

    // The outline pane's drawings of the structure, as the window paints
    // them: each drawing's texts where its model puts them, none
    // overprinting.
    void checkPane(const SShapeData& shape) {
        halvane::draw::RecordingDevice screen(halvane::draw::PageMetrics{96, 96});
        const ShapeOutlinePlan plan = PaintShapeOutline(screen, kPane, shape);
        ASSERT_TRUE(plan.across || plan.along);
        const bool drawns[2] = {plan.across, plan.along};
        for (int i = 0; i < 2; ++i) {
            if (!drawns[i])
                continue;
            SCOPED_TRACE(i == 0 ? "pane across" : "pane along");
            const FigureModel& model = plan.models[i];
            EXPECT_EQ(testsupport::OverlappingTexts(model), std::vector<std::string>{});
            const TextBox box = halvane::figure::BoundsOfFigure(model);
            expectSamePlaces(cornerTexts(model, Corner::Device), deviceTexts(screen, plan.styles[i], &box), 1.0,
                             "device");
        }
        EXPECT_EQ(deviceOverlaps(screen), std::vector<std::string>{});
    }

    // The figure across drawn both ways: the DXF figure of a design check
    // and the device figures, printed for the check and in the pane.
    void checkAcross(const SShapeData& shape, int check) {
        const halvane::figure::ShapeAcrossOptions viewer = halvane::figure::ReportShapeAcrossOptions(check);
        FigureModel model;
        ASSERT_TRUE(halvane::figure::BuildShapeAcross(model, shape, viewer));
        EXPECT_EQ(testsupport::OverlappingTexts(model), std::vector<std::string>{});

        calls.clear();
        recordDrawings();
        std::string path;
        ASSERT_EQ(WriteShapeView(path, folder, "a.dxf", shape, check, testsupport::kAcrossView), FigureStatus::Written);
        expectSamePlaces(cornerTexts(model, Corner::Dxf), dxfTexts(), 0.51, "viewer");

        checkPrinted(shape, check, testsupport::kAcrossView);
        checkPane(shape);
    }

    void checkAlong(const SShapeData& shape) {
        const halvane::figure::ShapeAlongOptions options = halvane::figure::ReportShapeAlongOptions(shape);
        FigureModel model;
        ASSERT_TRUE(halvane::figure::BuildShapeAlong(model, shape, options));
        EXPECT_EQ(testsupport::OverlappingTexts(model), std::vector<std::string>{});

        calls.clear();
        recordDrawings();
        std::string path;
        ASSERT_EQ(WriteShapeView(path, folder, "b.dxf", shape, 0, testsupport::kAlongView), FigureStatus::Written);
        expectSamePlaces(cornerTexts(model, Corner::Dxf), dxfTexts(), 0.51, "viewer");

        checkPrinted(shape, 0, testsupport::kAlongView);
        checkPane(shape);
    }

    void loadExample(const char* name) {
        m_doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + name), LoadStatus::Ok);
    }

    const halvane::draw::Rect kFrame{0, 0, 390, 230};
    const halvane::draw::Rect kPane{0, 0, 800, 600};   // the window's default pane
    std::unique_ptr<ProjectDocument> m_doc;
};

} // namespace

TEST_F(ShapeFigureTest, AcrossIsOneDrawing) {
    struct Case {
        const char* name;
        int check;
        SShapeData shape;
    };
    const Case cases[] = {
        {"floor", 0, shapeOf({0.0, 1.5, 3.0}, {})},
        {"piles outside", 2, shapeOf({0.0, 3.0}, {-0.5, 3.5})},
        {"piles under", 3, shapeOf({0.0, 3.0}, {0.0, 3.0})},
        // Spacings far narrower than their labels: each label clears the last.
        {"crowded spacings", 1, shapeOf({0.0, 0.1, 0.2, 0.3, 3.0}, {})},
        // As made through the screens: short pile links beside the deck.
        {"short pile links", 2, shapeOf({0.0, 1.2}, {-0.6, 0.0, 1.2, 1.8}, {}, {1.0, 1.0, 0.0, 0.5})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkAcross(c.shape, c.check);
    }
}

TEST_F(ShapeFigureTest, AlongIsOneDrawing) {
    const SShapeData cases[] = {
        shapeOf({0.0, 3.0}, {0.0, 3.0}, {1.0, 5.0, 0.0, 1.0}),
        // Short overhangs beside long spans glued their labels.
        shapeOf({0.0, 3.0}, {}, {0.3, 5.0, 2.5, 0.3}),
    };
    for (const SShapeData& s : cases)
        checkAlong(s);
}

TEST_F(ShapeFigureTest, ExamplesAreOneDrawing) {
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        loadExample(name);
        const SShapeData shape = g_ShapeData;
        for (int check = 0; check < 4; ++check) {
            SCOPED_TRACE(check);
            checkAcross(shape, check);
        }
        checkAlong(shape);
    }
}

// The merged chain's stations and the geometry the viewer's figure has
// always had: the deck, the band reaching the last pile, the piles.
TEST_F(ShapeFigureTest, PilesOutsideTheDeck) {
    const SShapeData shape = shapeOf({0.0, 3.0}, {-0.5, 3.5});
    ShapeStation stations[12];
    ASSERT_EQ(MergeDeckEdgesAndPiles(shape, stations, 12), 4);
    EXPECT_FALSE(stations[0].isGirder);
    EXPECT_TRUE(stations[1].isGirder && stations[2].isGirder);
    EXPECT_EQ(stations[3].index, 1);
    // A pile at an edge is the edge.
    EXPECT_EQ(MergeDeckEdgesAndPiles(shapeOf({0.0, 3.0}, {0.0, 1.0}), stations, 12), 3);

    FigureModel model;
    halvane::figure::ShapeAcrossOptions options;
    options.piles = true;
    ASSERT_TRUE(halvane::figure::BuildShapeAcross(model, shape, options));
    const std::vector<std::string> calls = testsupport::RecordFigure(model);
    ASSERT_GE(calls.size(), 4u);
    // Scale 560 / 4 per m, shift 0.5 m: the deck from 50 + 20 + 70 to 140 + 420.
    EXPECT_EQ(calls[0], "hatch 140,350 560,350 560,330 140,330");
    // The band from frame left + 10 - 20 to the last pile (10 + 560) + 20.
    EXPECT_EQ(calls[1], "hatch 40,300 640,300 640,270 40,270");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "hatch 50,270 70,270 70,50 50,50"), calls.end());
}

// The outline pane at the window's default size: nothing overprints, on
// both examples and on a project made through the screens, and every text
// stays inside the pane.
TEST_F(ShapeFigureTest, OutlinePaneKeepsItsLabelsApart) {
    const halvane::draw::Rect client{0, 0, 800, 600};
    auto paneOf = [&client](const SShapeData& shape) {
        SCOPED_TRACE("pane");
        halvane::draw::RecordingDevice screen(halvane::draw::PageMetrics{96, 96});
        PaintShapeOutline(screen, client, shape);
        EXPECT_EQ(deviceOverlaps(screen), std::vector<std::string>{});
        int texts = 0;
        for (const auto& c : screen.Calls()) {
            if (c.kind != halvane::draw::CallKind::Text)
                continue;
            ++texts;
            EXPECT_GE(c.points[0].x, client.left) << c.text;
            EXPECT_LE(c.points[0].x, client.right) << c.text;
            EXPECT_GE(c.points[0].y, client.top) << c.text;
            EXPECT_LE(c.points[0].y, client.bottom) << c.text;
        }
        EXPECT_GT(texts, 4);
    };
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        loadExample(name);
        paneOf(g_ShapeData);
    }
    paneOf(shapeOf({0.0, 1.2}, {-0.6, 0.0, 1.2, 1.8}, {0.6, 1.2, 0.0, 0.6}, {1.0, 1.0, 0.0, 0.5}));
}
