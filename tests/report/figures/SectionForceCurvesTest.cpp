// The section-force diagrams and their writers, as recorded drawing calls,
// and the written files read back.

#include "tests/support/FigurePageViews.h"

#include "DxfTestSupport.h"
#include "content/figures/SchematicSheet.h"
#include "content/figures/SectionForceFigure.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace {

struct Curve {
    double x[kCurveSamples];
    double v[kCurveSamples];
};

// Samples evenly over T m of f(x).
template <typename F>
Curve sampled(double T, F f) {
    Curve c{};
    for (int i = 0; i < kCurveSamples; ++i) {
        c.x[i] = T * i / (kCurveSamples - 1);
        c.v[i] = f(c.x[i]);
    }
    return c;
}

class SectionForceCurvesTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        savedShape = g_ShapeData;
        savedUnits = g_UnitSystem;
        g_UnitSystem = 0;
        g_ShapeData = SShapeData{};
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 2.0;
        g_ShapeData.girderPos[2] = 5.0;
        g_ShapeData.span = 6.0;
        g_ShapeData.overhangRight = 1.5;
    }
    void TearDown() override {
        g_ShapeData = savedShape;
        g_UnitSystem = savedUnits;
        DxfTest::TearDown();
    }

    // The viewer's view of request on the project's records with held's
    // results, written under name.
    FigureStatus write(std::string& path, const char* name, const content::FigureRequest& request,
                       const testsupport::HeldResults& held, int view) {
        return testsupport::WriteView(path, folder, name,
                                      testsupport::PageView(request, halvane::figure::FigureOutput::Viewer,
                                                            held.Records(request.check), view));
    }
    // The curve of samples c along the main girder's segment model in a
    // live-load case (effect 0 moment, 1 shear) or under the arbitrary loads
    // (effect 2 moment, 3 shear), its maximum at xmax. The curves of a live
    // load stand in the area from 200 to 800 with its bottom at 450.
    void drawGirderCurve(const Curve& c, double xmax, double extreme, int effect, int model) {
        testsupport::HeldResults held;
        std::string path;
        if (effect < 2) {
            auto record = std::make_unique<SGirderCaseRecord>();
            record->segmentModel = model;
            std::copy_n(c.x, kCurveSamples, record->coords);
            std::copy_n(c.v, kCurveSamples, record->diagram);
            record->section[0] = xmax;
            record->effect = extreme;
            ASSERT_TRUE(held.PutGirderCase(*record, 1, effect, 0));
            ASSERT_EQ(write(path, "c.dxf",
                            testsupport::GirderLiveRequest(content::ContentFigure::GirderLiveForceAlong, 1, effect, 0),
                            held, 0),
                      FigureStatus::Written);
            return;
        }
        auto block = std::make_unique<SGirderFreeLoadResult>();
        block->segmentModel = model;
        std::copy_n(c.x, kCurveSamples, block->coords[0]);
        std::copy_n(c.v, kCurveSamples, block->diagram[0]);
        block->section = xmax;
        block->effectSum[0] = extreme;
        held.PutGirderFreeBlock(*block, effect - 2);
        ASSERT_EQ(write(path, "c.dxf", testsupport::FreeLoadRequest(content::ContentFigure::FreeLoadAlong, 0, effect - 2),
                        held, testsupport::kForceView),
                  FigureStatus::Written);
    }
    // A span, two spans and a cantilever of length, as segment models 1, 4
    // and 3 draw them.
    static constexpr int kModels[] = {1, 4, 3};
    static void setLengths(double length) {
        g_ShapeData.span = length;
        g_ShapeData.overhangLeft = 0.0;
        g_ShapeData.overhangRight = length;
    }
    const DxfCall* textCall(const std::string& text) const {
        for (const DxfCall& c : calls)
            if (c.op == "text" && c.text == text)
                return &c;
        return nullptr;
    }
    bool hasLine(int x1, int y1, int x2, int y2) const {
        for (const DxfCall& c : joinedLines())
            if (c.args == std::vector<double>{double(x1), double(y1), double(x2), double(y2)})
                return true;
        return false;
    }
    // Vertical lines at x, other than the axes.
    int verticalLinesAt(int x) const {
        int n = 0;
        for (const DxfCall& c : callsOf("line"))
            if (c.args[0] == x && c.args[2] == x && c.args[1] != c.args[3])
                ++n;
        return n;
    }
    void expectFileReadsBack(const std::string& path) {
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        keepForReadBack(path);
    }

    SShapeData savedShape{};
    int savedUnits = 0;
};

} // namespace

// A simple span of 5 m over 600 units: 120 a metre, v = 12.5 drawn 250 below
// the axis at bottom - 50.
TEST_F(SectionForceCurvesTest, MomentCurveOfASimpleSpan) {
    recordDrawings();
    setLengths(5.0);
    const Curve c = sampled(5.0, [](double x) { return 12.5 * (1.0 - std::pow((x - 2.5) / 2.5, 2)); });
    drawGirderCurve(c, 2.5, 12.5, 0, 1);
    constexpr int A = 400;
    const DxfCall* xmax = textCall("Xmax ＝ 2.50");
    ASSERT_NE(xmax, nullptr);
    EXPECT_GT(xmax->args[1], A);                      // above the axis
    const DxfCall* value = textCall("12.500");
    ASSERT_NE(value, nullptr);
    EXPECT_GT(value->args[0], 500);                   // right of the marker
    // The marker runs from the curve's lowest point (about 250 below) to the axis.
    const auto lines = callsOf("line");
    const auto marker = std::find_if(lines.begin(), lines.end(), [](const DxfCall& l) {
        return l.args[0] == 500 && l.args[2] == 500 && l.args[3] == A;
    });
    ASSERT_NE(marker, lines.end());
    EXPECT_NEAR(marker->args[1], A - 250, 1);
    EXPECT_LT(value->args[1], marker->args[1]);       // below the lowest point
    // The last segment ends at the right end.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const DxfCall& l) { return l.args[2] == 800; }));
}

// v and every sample 0: no division; a flat curve on the axis, labelled as a
// positive value would be.
TEST_F(SectionForceCurvesTest, ZeroCurveLiesOnTheAxis) {
    const Curve c = sampled(5.0, [](double) { return 0.0; });
    setLengths(5.0);
    for (const int model : kModels) {
        SCOPED_TRACE(model);
        recordDrawings();
        drawGirderCurve(c, 0.0, 0.0, 0, model);
        const DxfCall* xmax = textCall("Xmax ＝ 0.00");
        ASSERT_NE(xmax, nullptr);
        ASSERT_NE(textCall("0.000"), nullptr);
        for (const DxfCall& l : callsOf("line"))
            for (double v : l.args)
                EXPECT_TRUE(std::isfinite(v) && std::fabs(v) < 2000) << DescribeDxfCall(l);
    }
    recordDrawings();
    drawGirderCurve(c, 1.0, 0.0, 3, 1);
    drawGirderCurve(c, 1.0, 0.0, 2, 4);
    for (const DxfCall& l : callsOf("line"))
        for (double v : l.args)
            EXPECT_TRUE(std::isfinite(v) && std::fabs(v) < 2000) << DescribeDxfCall(l);
}

// Samples that are not numbers (a damaged project) lie on the axis in every
// curve, the same as the printed figure draws them.
TEST_F(SectionForceCurvesTest, SamplesThatAreNotNumbersLieOnTheAxis) {
    Curve c = sampled(5.0, [](double) { return 1.0; });
    c.v[30] = std::nan("");
    setLengths(5.0);
    recordDrawings();
    for (const int model : kModels)
        drawGirderCurve(c, 2.5, 1.0, 0, model);
    drawGirderCurve(c, 1.0, 1.0, 3, 1);
    drawGirderCurve(c, 1.0, 1.0, 2, 4);
    for (const DxfCall& l : callsOf("line"))
        for (double v : l.args)
            EXPECT_TRUE(std::isfinite(v) && std::fabs(v) < 2000) << DescribeDxfCall(l);
}

// A jump under a point load is a vertical segment; a repeated sample draws
// nothing; a zero sample at Xmax leaves the marker out and puts the label
// below the axis.
TEST_F(SectionForceCurvesTest, ShearCurveSteps) {
    Curve c{};
    for (int i = 0; i < kCurveSamples; ++i) {
        c.x[i] = (i < 30 ? i : i - 1) * 0.1;   // samples 29 and 30 both at 2.9 m
        c.v[i] = i < 30 ? 5.0 : -5.0;
    }
    c.x[41] = c.x[40];                          // a repeated point
    setLengths(5.8);
    recordDrawings();
    drawGirderCurve(c, 2.9, 5.0, 1, 1);
    constexpr int A = 450 - 250;
    const int X = 200 + static_cast<int>(600 / 5.8 * 2.9);
    EXPECT_TRUE(hasLine(X, A + 120, X, A - 120));   // the jump
    EXPECT_TRUE(hasLine(X, A + 120, X, A));         // the marker at the first non-zero sample
    for (const DxfCall& l : callsOf("line"))
        EXPECT_FALSE(l.args[0] == l.args[2] && l.args[1] == l.args[3]) << DescribeDxfCall(l);

    recordDrawings();
    Curve flat = c;
    flat.v[29] = 0.0;
    flat.v[30] = 0.0;
    drawGirderCurve(flat, 2.9, 5.0, 1, 1);
    const DxfCall* label = textCall("Xmax ＝ 2.90");
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->args[1], A);                   // below the axis
    EXPECT_FALSE(hasLine(X, A + 120, X, A));
    EXPECT_FALSE(hasLine(X, A - 120, X, A));
}

// Arbitrary loads: the most negative sample wins a tie of magnitudes.
TEST_F(SectionForceCurvesTest, FreeLoadCurveTakesTheNegativeOnATie) {
    recordDrawings();
    auto block = std::make_unique<SFloorFreeLoadBlock>();
    block->spacingIndex = 1;
    for (int i = 0; i < kCurveSamples; ++i)
        block->evalX[2][i] = 3.0 * i / (kCurveSamples - 1);
    block->diagram[2][10] = 8.0;
    block->diagram[2][40] = -8.0;
    std::string path;
    testsupport::HeldResults held;
    held.PutFloorFreeBlock(*block, 0);
    ASSERT_EQ(write(path, "f.dxf", testsupport::FreeLoadRequest(content::ContentFigure::FreeLoadAcross, 2, 0), held,
                    testsupport::kForceView),
              FigureStatus::Written);
    EXPECT_EQ(path, folder + "f.dxf");
    ASSERT_NE(textCall("-8.000"), nullptr);
    EXPECT_NE(textCall("Xmax ＝ " + halvane::figure::SchematicSheet::Fixed(block->evalX[2][40], 2)), nullptr);
    EXPECT_NE(textCall("主桁直角方向"), nullptr);
}

// The girder index of a floor-system record is bounded by the girders: the
// last girder has no span after it, so no curve, but the figure is written.
// Listing kind 11 reads the second curve and, in direction 0, the third
// extreme value.
TEST_F(SectionForceCurvesTest, LiveCurveOfAFloorSpan) {
    recordDrawings(true);
    auto record = std::make_unique<SFloorCaseRecord>();
    record->spacingIndex[0] = 2;   // the last girder
    record->spacingIndex[1] = 1;
    record->effect = 9.0;
    record->effectPart[0] = 4.0;
    record->effectPart[1] = 5.0;
    for (int i = 0; i < kCurveSamples; ++i) {
        record->evalX[1][i] = 3.0 * i / (kCurveSamples - 1);
        record->diagram[1][i] = 5.0 * std::sin(M_PI * record->evalX[1][i] / 3.0);
    }
    record->sectionX[1] = 1.5;
    std::string path;
    const auto live = [&](const char* name, int kind) {
        testsupport::HeldResults held;
        EXPECT_TRUE(held.PutFloorCase(*record, kind, 0, 0));
        return write(path, name, testsupport::FloorLiveCaseRequest(kind, 0, 0), held, testsupport::kForceView);
    };
    ASSERT_EQ(live("msyukadanmendisp_0_0_0_9_0_10.dxf", 10), FigureStatus::Written);
    EXPECT_EQ(countOf("line"), 0);
    EXPECT_NE(textCall("主桁直角方向"), nullptr);
    expectFileReadsBack(path);

    recordDrawings(true);
    ASSERT_EQ(live("msyukadanmendisp_0_0_0_9_0_11.dxf", 11), FigureStatus::Written);
    EXPECT_NE(textCall("5.000"), nullptr);
    EXPECT_NE(textCall("Xmax ＝ 1.50"), nullptr);
    EXPECT_GT(countOf("line"), 59);
    expectFileReadsBack(path);
}

// Main-girder records: beam model 3 is the right overhang alone (1.5 m,
// cantilever mode); the second components read the second curve.
TEST_F(SectionForceCurvesTest, GirderCurves) {
    using halvane::figure::GirderBeamModelOf;
    EXPECT_EQ(GirderBeamModelOf(g_ShapeData, 3).length, 1.5);
    EXPECT_EQ(GirderBeamModelOf(g_ShapeData, 3).mode, 2);
    EXPECT_EQ(GirderBeamModelOf(g_ShapeData, 4).mode, 1);
    EXPECT_EQ(GirderBeamModelOf(g_ShapeData, 6).length, 0.0);

    recordDrawings(true);
    auto record = std::make_unique<SGirderCaseRecord>();
    record->segmentModel = 1;
    record->effect = 7.0;
    record->effectPart1 = 3.0;
    record->effectPart2 = 4.0;
    for (int i = 0; i < kCurveSamples; ++i) {
        record->coords2[i] = 6.0 * i / (kCurveSamples - 1);
        record->diagram2[i] = i < 30 ? 2.0 : -2.0;
    }
    record->section[1] = 3.0;
    std::string path;
    testsupport::HeldResults held;
    ASSERT_TRUE(held.PutGirderCase(*record, 15, 1, 0));
    ASSERT_EQ(write(path, "mssyudanmendisp_1_1_0_11_0_15.dxf",
                    testsupport::GirderLiveRequest(content::ContentFigure::GirderLiveForceAlong, 15, 1, 0), held, 0),
              FigureStatus::Written);
    EXPECT_NE(textCall("4.000"), nullptr);
    EXPECT_NE(textCall("主桁方向"), nullptr);
    expectFileReadsBack(path);

    recordDrawings(true);
    auto block = std::make_unique<SGirderFreeLoadResult>();
    block->segmentModel = 1;
    block->section = 2.0;
    block->effectSum[0] = -3.0;
    for (int i = 0; i < kCurveSamples; ++i) {
        block->coords[0][i] = 6.0 * i / (kCurveSamples - 1);
        block->diagram[0][i] = -3.0 * std::sin(M_PI * block->coords[0][i] / 6.0);
    }
    held.PutGirderFreeBlock(*block, 0);
    ASSERT_EQ(write(path, "mssyufreedanmendisp_1_0_0_0.dxf",
                    testsupport::FreeLoadRequest(content::ContentFigure::FreeLoadAlong, 0, 0), held,
                    testsupport::kForceView),
              FigureStatus::Written);
    const DxfCall* xmax = textCall("Xmax ＝ 2.00");
    ASSERT_NE(xmax, nullptr);
    EXPECT_LT(xmax->args[1], 450);                    // a negative value: below the axis
    expectFileReadsBack(path);
}
