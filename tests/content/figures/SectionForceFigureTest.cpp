// The section-force diagrams drawn from their one geometry: the viewer's DXF
// figure and the printed figure of the same record put the same texts at the
// same places of the model (the printed one scaled into its frame), across
// and along the girders, for live and arbitrary loads, on small records and
// on every case of the examples; no two labels overprint.

#include "content/figures/SectionForceFigure.h"
#include "content/sections/ListingKinds.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FigureSetup.h"
#include "tests/support/FigurePageViews.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/support/PlacedTexts.h"
#include "tests/support/RecordingFigureSink.h"
#include "tools/support/ReportRoad.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using halvane::figure::FigureModel;

namespace {

constexpr double kSectionH = halvane::figure::kSectionForceTextHeight;

// One figure of both outputs: a view of the page of a request.
struct Figure {
    content::FigureRequest request;
    int view;
    const char* caption;   // the viewer's last text, or nullptr
};

class SectionForceFigureTest : public DxfTest {
protected:
    void TearDown() override {
        g_UnitSystem = 1;
        for (int& state : g_CheckState)
            state = 0;
        g_CurrentCheck = 0;
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }

    static std::vector<std::string> textsOnly(const std::vector<PlacedText>& placed) {
        std::vector<std::string> out;
        for (const PlacedText& t : placed)
            out.push_back(t.text);
        return out;
    }

    void floorSpan() {
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 2.0;
        g_ShapeData.girderPos[2] = 5.0;
    }

    static Figure liveAcross(int code, int effect, int direction, int member = 0) {
        return {testsupport::FloorLiveCaseRequest(code, effect, direction, member), testsupport::kForceView,
                "主桁直角方向"};
    }
    static Figure freeAcross(int part, int effect, int member = 0) {
        return {testsupport::FreeLoadRequest(content::ContentFigure::FreeLoadAcross, part, effect, member),
                testsupport::kForceView, "主桁直角方向"};
    }
    static Figure liveAlong(int code, int effect, int direction, int member = 0) {
        return {testsupport::GirderLiveRequest(content::ContentFigure::GirderLiveForceAlong, code, effect, direction,
                                               member),
                0, "主桁方向"};
    }
    static Figure freeAlong(int part, int effect, int member = 0) {
        return {testsupport::FreeLoadRequest(content::ContentFigure::FreeLoadAlong, part, effect, member),
                testsupport::kForceView, nullptr};
    }

    // Draws the figure both ways, on records, and compares them with the
    // model the printed page draws (no caption).
    void expectOneDrawing(const Figure& f, const halvane::figure::FigureRecords& records) {
        using halvane::figure::FigureOutput;
        const halvane::figure::PageFigure printedView =
            testsupport::PageView(f.request, FigureOutput::Print, records, f.view);
        const FigureModel& model = printedView.model;
        EXPECT_EQ(testsupport::OverlappingTexts(model), std::vector<std::string>{});
        const std::vector<PlacedText> want = modelTexts(model);

        calls.clear();
        recordDrawings();
        std::string path;
        ASSERT_EQ(testsupport::WriteView(path, folder, "f.dxf",
                                         testsupport::PageView(f.request, FigureOutput::Viewer, records, f.view)),
                  FigureStatus::Written);
        std::vector<PlacedText> viewer;
        for (const DxfCall& c : callsOf("text")) {
            EXPECT_EQ(c.args[2], kSectionH) << c.text;
            viewer.push_back({c.text, c.args[0], c.args[1]});
        }
        if (f.caption != nullptr) {
            ASSERT_FALSE(viewer.empty());
            EXPECT_EQ(viewer.back().text, f.caption);
            viewer.pop_back();
        }
        expectSamePlaces(want, viewer, 0.51, "viewer");

        halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
        FigureSetup setup{dc};
        (void)testsupport::PaintView(dc, setup.page(), m_rect, printedView);
        // Laid along the loaded beam above it, the curve is scaled less
        // across than along and sets its texts at the smaller scale: the
        // same texts in the same order; on a sheet of its own, at the
        // model's places too. Along the beam it may reach past the frame's
        // ends as far as the beam's labels do.
        const bool underBeam = printedView.frame.fit == halvane::figure::FrameFit::UnderBeam;
        std::vector<PlacedText> printed;
        if (!want.empty()) {
            DeviceFigureStyle style;
            ASSERT_TRUE(testsupport::PrintedStyle(dc, setup.page(), m_rect, printedView, style));
            for (const auto& c : dc.Calls()) {
                if (c.kind != halvane::draw::CallKind::Text)
                    continue;
                printed.push_back({c.text, (c.points[0].x - style.originX) / style.scale,
                                   (style.originY - c.points[0].y) / style.scale - kSectionH});
            }
            if (underBeam)
                EXPECT_EQ(textsOnly(printed), textsOnly(want));
            else
                expectSamePlaces(want, printed, 1.0 / style.scale, "print");
        }
        const int reach = underBeam ? setup.page().MmToDeviceX(15) : 1;
        for (const auto& c : dc.Calls())
            for (const auto& p : c.points) {
                EXPECT_GE(p.x, m_rect.left - reach);
                EXPECT_LE(p.x, m_rect.right + reach);
                EXPECT_GE(p.y, m_rect.top - 1);
                EXPECT_LE(p.y, m_rect.bottom + 1);
            }
    }

    // The printed frame of these figures: 35 columns by 8 lines.
    const halvane::draw::Rect m_rect{1000, 1000, 1000 + 1736, 1000 + 794};
};

} // namespace

// Small records: a span with a point-load jump, a zero extreme, the two
// overhang models along the girder (a cantilever's curve above its axis, both
// signs over two spans) and the arbitrary loads along the girder, whose
// position label starts on the vertical axis's sign and is moved off it.
TEST_F(SectionForceFigureTest, ViewerAndPrintDrawTheSameCurves) {
    g_UnitSystem = 0;
    floorSpan();
    g_ShapeData.overhangLeft = 1.5;
    g_ShapeData.span = 6.0;
    g_ShapeData.overhangRight = 2.0;

    auto floor = std::make_unique<SFloorCaseRecord>();
    floor->spacingIndex[0] = 1;
    floor->effect = 4.5;
    floor->sectionX[0] = 1.5;
    for (int i = 0; i < kCurveSamples; ++i) {
        floor->evalX[0][i] = 3.0 * i / (kCurveSamples - 1);
        floor->diagram[0][i] = 4.5 * std::sin(M_PI * floor->evalX[0][i] / 3.0);
    }
    auto shear = std::make_unique<SFloorCaseRecord>(*floor);
    for (int i = 0; i < kCurveSamples; ++i) {
        shear->evalX[0][i] = (i < 30 ? i : i - 1) * 3.0 / (kCurveSamples - 2);
        shear->diagram[0][i] = i < 30 ? 2.0 : -2.0;
    }
    shear->effect = -2.0;
    shear->sectionX[0] = shear->evalX[0][30];

    auto zero = std::make_unique<SFloorFreeLoadBlock>();
    zero->spacingIndex = 0;
    for (int i = 0; i < kCurveSamples; ++i)
        zero->evalX[1][i] = 2.0 * i / (kCurveSamples - 1);

    auto cantilever = std::make_unique<SGirderCaseRecord>();
    cantilever->segmentModel = 3;
    cantilever->effect = -6.0;
    cantilever->section[0] = 0.0;
    for (int i = 0; i < kCurveSamples; ++i) {
        cantilever->coords[i] = 2.0 * i / (kCurveSamples - 1);
        cantilever->diagram[i] = -1.5 * std::pow(2.0 - cantilever->coords[i], 2);
    }
    auto overhang = std::make_unique<SGirderCaseRecord>(*cantilever);
    overhang->segmentModel = 4;
    overhang->effect = 5.0;
    overhang->section[0] = 4.5;
    for (int i = 0; i < kCurveSamples; ++i) {
        overhang->coords[i] = 7.5 * i / (kCurveSamples - 1);
        overhang->diagram[i] = 5.0 * std::sin(M_PI * (overhang->coords[i] - 1.5) / 6.0);
    }

    auto along = std::make_unique<SGirderFreeLoadResult>();
    along->segmentModel = 1;
    along->section = 0.2;
    along->effectSum[0] = 3.0;
    for (int i = 0; i < kCurveSamples; ++i) {
        along->coords[0][i] = 6.0 * i / (kCurveSamples - 1);
        along->diagram[0][i] = 3.0 * std::sin(M_PI * along->coords[0][i] / 6.0);
    }

    using Put = std::function<void(testsupport::HeldResults&)>;
    const struct {
        const char* name;
        Figure figure;
        Put put;
    } cases[] = {
        {"span moment", liveAcross(1, 0, 0), [&](auto& h) { (void)h.PutFloorCase(*floor, 1, 0, 0); }},
        {"span shear with a jump", liveAcross(1, 1, 0), [&](auto& h) { (void)h.PutFloorCase(*shear, 1, 1, 0); }},
        {"zero extreme, moment", freeAcross(1, 0), [&](auto& h) { h.PutFloorFreeBlock(*zero, 0); }},
        {"zero extreme, shear", freeAcross(1, 1), [&](auto& h) { h.PutFloorFreeBlock(*zero, 1); }},
        {"cantilever moment", liveAlong(1, 0, 0), [&](auto& h) { (void)h.PutGirderCase(*cantilever, 1, 0, 0); }},
        {"overhang moment", liveAlong(1, 0, 0), [&](auto& h) { (void)h.PutGirderCase(*overhang, 1, 0, 0); }},
        {"overhang shear", liveAlong(1, 1, 0), [&](auto& h) { (void)h.PutGirderCase(*overhang, 1, 1, 0); }},
        {"arbitrary along, moment", freeAlong(0, 0), [&](auto& h) { h.PutGirderFreeBlock(*along, 0); }},
        {"arbitrary along, shear", freeAlong(0, 1), [&](auto& h) { h.PutGirderFreeBlock(*along, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::HeldResults held;
        c.put(held);
        expectOneDrawing(c.figure, held.Records(c.figure.request.check));
    }

    // The zero extreme keeps the labels of a positive one: the position above
    // the axis, the value below it.
    testsupport::HeldResults held;
    held.PutFloorFreeBlock(*zero, 0);
    const FigureModel model = testsupport::PageView(freeAcross(1, 0).request, halvane::figure::FigureOutput::Print,
                                                    held.Records(kCheckFloorSystem), testsupport::kForceView)
                                  .model;
    const std::vector<PlacedText> texts = modelTexts(model);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].text, "Xmax ＝ 0.00");
    EXPECT_EQ(texts[3].text, "0.000");
    EXPECT_GT(texts[2].y, texts[3].y + kSectionH);

    // A maximum at the start: the position label stands before the vertical
    // axis, not across it.
    double axisX = 1e9;
    for (const auto& p : model.Primitives()) {
        const auto a = model.PointOf(p, 0);
        if (p.kind == halvane::figure::PrimitiveKind::Line && a.x == model.PointOf(p, 1).x)
            axisX = std::min(axisX, a.x);
        if (p.kind == halvane::figure::PrimitiveKind::Text && p.text == "Xmax ＝ 0.00") {
            EXPECT_LE(halvane::figure::BoxOfText(p, a).right, axisX);
        }
    }
    EXPECT_LT(axisX, 1e9);
}

// Every live-load and arbitrary-load case of the examples that has a curve.
class SectionForceExampleTest : public SectionForceFigureTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        SectionForceFigureTest::SetUp();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + GetParam()),
                  LoadStatus::Ok);
        halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
    }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
};

static bool hasCurve(const double* values) {
    for (int i = 0; i < kCurveSamples; ++i)
        if (values[i] != 0.0)
            return true;
    return false;
}

TEST_P(SectionForceExampleTest, ViewerAndPrintDrawTheSameCurves) {
    int compared = 0;
    for (int effect = 0; effect < 2; ++effect) {
        for (int direction = 0; direction < kLoadingDirectionCount; ++direction)
            for (int kind = 0; kind < kLiveLoadKindCount; ++kind)
                for (int member = 0; member < kMaxCheckMembers; ++member) {
                    // An L load's second component draws the record's second curve.
                    const int first = listing_kind::ofRecord(kind);
                    const int last = halvane::codes::isLLoad(kind) ? first + 1 : first;
                    for (int code = first; code <= last; ++code) {
                        SCOPED_TRACE(testing::Message() << effect << " " << direction << " " << code << " " << member);
                        const SFloorCaseRecord& floor = g_FloorResults[effect].caseRecords[direction][kind][member];
                        if (hasCurve(floor.diagram[0]) || hasCurve(floor.diagram[1])) {
                            expectOneDrawing(liveAcross(code, effect, direction, member),
                                             halvane::figure::ProjectFigureRecords(kCheckFloorSystem));
                            ++compared;
                        }
                        const SGirderCaseRecord& girder =
                            g_GirderResults.effect[effect].caseRecords[direction][kind][member];
                        if (hasCurve(girder.diagram) || hasCurve(girder.diagram2)) {
                            expectOneDrawing(liveAlong(code, effect, direction, member),
                                             halvane::figure::ProjectFigureRecords(kCheckMainGirder));
                            ++compared;
                        }
                    }
                }
        for (int member = 0; member < kMaxCheckMembers; ++member)
            for (int part = 0; part < kFreeLoadTypeCount; ++part) {
                SCOPED_TRACE(testing::Message() << effect << " free " << member << " " << part);
                const SFloorFreeLoadBlock& across = g_FloorResults[effect].freeLoadBlocks[member];
                if (hasCurve(across.diagram[part])) {
                    expectOneDrawing(freeAcross(part, effect, member),
                                     halvane::figure::ProjectFigureRecords(kCheckFloorSystem));
                    ++compared;
                }
                const SGirderFreeLoadResult& along = g_GirderResults.effect[effect].freeLoads[member];
                if (hasCurve(along.diagram[part])) {
                    expectOneDrawing(freeAlong(part, effect, member),
                                     halvane::figure::ProjectFigureRecords(kCheckMainGirder));
                    ++compared;
                }
            }
    }
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, SectionForceExampleTest, testing::Values("deck-conventional.pzm", "jetty-si.pzs"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 4);
                         });
