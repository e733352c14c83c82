// The live-load views (T-load, L-load, crawler crane, truck crane) drawn
// from one geometry: the figure pages of both outputs hold the same model
// (the printed one less its caption), the viewer's DXF figure and the
// printed figure make the same lines, fills and texts at the same places of
// the model, for the old and the A/B live loads, in both unit systems; no
// two labels overprint, and the printed view stays in its frame.

#include "content/blocks/Blocks.h"
#include "content/figures/FigurePage.h"
#include "content/figures/SchematicSheet.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/EngineFramework.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FigureSetup.h"
#include "report/figures/SheetFigureFile.h"
#include "tests/support/FigurePageViews.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/support/RecordingFigureSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using halvane::draw::CallKind;
using halvane::draw::Rect;
using halvane::figure::FigureModel;
using halvane::figure::ModelPoint;
using halvane::figure::PrimitiveKind;
using halvane::figure::SheetSize;

namespace {

using content::ContentFigure;
using halvane::figure::FigureOutput;
using halvane::figure::FigurePage;
using halvane::figure::FigureRecords;

// Rounds both coordinates to whole units, so the expected and the drawn lists are compared as text
// and differences below the rounding drop out: 12.3 and 11.8 both give 12. A value just under zero
// prints as -0, not 0, so the two sides must agree in sign there too. The buffer cuts an overlong
// number instead of overrunning.
std::string xy(double x, double y) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f,%.0f", x, y);
    return buffer;
}

// The corner a back-end places a text by: DXF its insertion point (the box's
// lower left, a text running upward its lower right), the device its first
// cell's top left (for upward text the box's left and lower end).
ModelPoint dxfCorner(const halvane::figure::TextBox& b, bool vertical) {
    return vertical ? ModelPoint{b.right, b.bottom} : ModelPoint{b.left, b.bottom};
}
// With a box from 10 to 16 across and 20 to 50 upward, level text is looked for at 10,50 here and
// at 10,20 in the DXF file; upward text at 10,20 here and at 16,20 there.
ModelPoint deviceCorner(const halvane::figure::TextBox& b, bool vertical) {
    return vertical ? ModelPoint{b.left, b.bottom} : ModelPoint{b.left, b.top};
}

// What the viewer's file must hold for the model, one to one.
std::vector<std::string> expectedDxf(const FigureModel& m) {
    // The list keeps the model's order, and a line keeps its direction: the same line drawn from
    // its other end, or two strokes swapped, counts as a difference.
    std::vector<std::string> out;
    for (const auto& p : m.Primitives()) {
        const ModelPoint a = m.PointOf(p, 0);
        switch (p.kind) {
        case PrimitiveKind::Line: {
            const ModelPoint b = m.PointOf(p, 1);
            out.push_back("line " + xy(a.x, a.y) + " " + xy(b.x, b.y));
            break;
        }
        case PrimitiveKind::Text: {
            const ModelPoint c = dxfCorner(halvane::figure::BoxOfText(p, a), p.vertical);
            out.push_back("text " + xy(c.x, c.y) + " " + p.text);
            break;
        }
        // Two opposite corners stand for the whole fill. Corners 0,0 10,0 10,5 0,5 taken round the
        // outline give "solid 0,0 10,5".
        case PrimitiveKind::Hatch: {
            const ModelPoint c = m.PointOf(p, 2);
            out.push_back("solid " + xy(a.x, a.y) + " " + xy(c.x, c.y));
            break;
        }
        // A circle is matched by its kind and its turn in the order alone; no coordinates go into
        // the entry.
        case PrimitiveKind::Circle: out.push_back("polyline"); break;
        // No drawn list can hold this text, so a primitive kind these tests do not know fails the
        // comparison and shows up by name in the output.
        default: out.push_back("unexpected primitive"); break;
        }
    }
    return out;
}

// Turns the recorded DXF calls into the same wording as expectedDxf, so that one vector comparison
// checks kind, place, text and order together. Calls of other kinds are passed over and may stand
// between the strokes. A junction is kept although expectedDxf gives none, so one in the file
// makes the lists differ.
std::vector<std::string> drawnDxf(const std::vector<DxfCall>& calls) {
    std::vector<std::string> out;
    for (const DxfCall& c : calls) {
        // A DXF solid names its last two corners crosswise, so the corner opposite the first is
        // the fourth pair, args 6 and 7, where the model has it as point 2. For the fill 0,0 10,0
        // 10,5 0,5 the call runs 0,0 10,0 0,5 10,5.
        if (c.op == "line")
            out.push_back("line " + xy(c.args[0], c.args[1]) + " " + xy(c.args[2], c.args[3]));
        else if (c.op == "text")
            out.push_back("text " + xy(c.args[0], c.args[1]) + " " + c.text);
        else if (c.op == "solid")
            out.push_back("solid " + xy(c.args[0], c.args[1]) + " " + xy(c.args[6], c.args[7]));
        else if (c.op == "polyline" || c.op == "junction")
            out.push_back(c.op);
    }
    return out;
}

// What the printed view must draw for the model, through the style that
// fits it into its frame.
std::vector<std::string> expectedDevice(const FigureModel& m, halvane::draw::Device& dc,
                                        const DeviceFigureStyle& style) {
    // The sink serves here for its Map alone. It must be given the style the view was painted
    // with, or every expected place is shifted or scaled against the drawn one.
    const DeviceFigureSink sink(dc, style);
    const auto at = [&](ModelPoint p) {
        const halvane::draw::Point d = sink.Map(p);
        return xy(d.x, d.y);
    };
    std::vector<std::string> out;
    for (const auto& p : m.Primitives()) {
        const ModelPoint a = m.PointOf(p, 0);
        switch (p.kind) {
        case PrimitiveKind::Line: out.push_back("line " + at(a) + " " + at(m.PointOf(p, 1))); break;
        case PrimitiveKind::Text:
            out.push_back("text " + at(deviceCorner(halvane::figure::BoxOfText(p, a), p.vertical)) + " " + p.text);
            break;
        // A device polygon runs round its outline like the model's hatch, so point 2 is the
        // opposite corner on both sides, without the crossing of the DXF solid.
        case PrimitiveKind::Hatch: out.push_back("polygon " + at(a) + " " + at(m.PointOf(p, 2))); break;
        case PrimitiveKind::Circle: out.push_back("ellipse"); break;
        default: out.push_back("unexpected primitive"); break;
        }
    }
    return out;
}

// Device counterpart of drawnDxf: the wording has to match expectedDevice letter for letter. A
// polyline is listed although no model primitive is expected as one, so a painter that used it
// would fail the comparison.
std::vector<std::string> drawnDevice(const halvane::draw::RecordingDevice& dc) {
    std::vector<std::string> out;
    for (const auto& c : dc.Calls()) {
        const auto at = [&](std::size_t i) { return xy(c.points[i].x, c.points[i].y); };
        switch (c.kind) {
        case CallKind::Line: out.push_back("line " + at(0) + " " + at(1)); break;
        case CallKind::Text: out.push_back("text " + at(0) + " " + c.text); break;
        case CallKind::Polygon: out.push_back("polygon " + at(0) + " " + at(2)); break;
        case CallKind::Ellipse: out.push_back("ellipse"); break;
        case CallKind::Polyline: out.push_back("polyline"); break;
        }
    }
    return out;
}

// The views read their loads and conditions from globals, so the fixture empties what the tests
// write both before and after each one. Each test fills the globals or a local record, takes the
// FigureRecords from them and hands these to expectOneDrawing, which builds the pages and passes
// them view by view to expectOneView.
class LiveLoadFigureKindsTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ProjectDocument::ResetDesignData();
        g_CurrentCheck = 0;
        g_TruckLoadCases[0] = {};
        g_CrawlerLoadCases[0] = {};
    }
    void TearDown() override {
        // The loop in expectOneDrawing ends on unit system 0, so the setting has to be put back to
        // 1 here for whatever test runs next.
        g_UnitSystem = 1;
        g_TruckLoadCases[0] = {};
        g_CrawlerLoadCases[0] = {};
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }

    // Every view of one request's pages, both outputs, both unit systems.
    void expectOneDrawing(const std::string& name, ContentFigure figure, content::FigureNumbers numbers,
                          const FigureRecords& records) {
        SCOPED_TRACE(name);
        for (const int units : {1, 0}) {
            SCOPED_TRACE(units);
            // Set before either page is built, so that both are made in the same units.
            g_UnitSystem = units;
            FigurePage viewerPage;
            FigurePage printPage;
            // A failed assertion leaves only this helper, not the test that called it: the
            // remaining unit system is skipped, and the caller goes on with its next figure.
            ASSERT_TRUE(
                halvane::figure::BuildFigurePage(viewerPage, {figure, numbers, 0}, 8, FigureOutput::Viewer, records));
            ASSERT_TRUE(
                halvane::figure::BuildFigurePage(printPage, {figure, numbers, 0}, 8, FigureOutput::Print, records));
            // The loop below uses one index for both pages, so unequal counts must stop it before
            // it reads past the shorter one.
            ASSERT_EQ(viewerPage.figures.size(), printPage.figures.size());
            for (std::size_t f = 0; f < viewerPage.figures.size(); ++f) {
                SCOPED_TRACE(viewerPage.figures[f].file);
                expectOneView(viewerPage.figures[f], printPage.figures[f]);
            }
        }
    }

    // Checks one view in three steps: the viewer's file against the viewer's model, the printed
    // model against the viewer's, and the printed strokes against the printed model. Both outputs
    // are thereby tied to one geometry although they are never compared with each other directly.
    void expectOneView(const halvane::figure::PageFigure& viewer, const halvane::figure::PageFigure& print) {
        const FigureModel& viewed = viewer.model;
        EXPECT_EQ(testsupport::OverlappingTexts(viewed), std::vector<std::string>{});
        recordDrawings();
        std::string path;
        // Drawings must be recorded before the write, as the comparison after it reads the calls
        // the write leaves. Without a written file there is nothing to compare, hence the
        // assertion.
        ASSERT_EQ(testsupport::WriteView(path, folder, "a.dxf", viewer), FigureStatus::Written);
        EXPECT_EQ(drawnDxf(calls), expectedDxf(viewed));

        // The printed view is the same model less its caption.
        const FigureModel& printed = print.model;
        EXPECT_EQ(print.file, viewer.file);
        std::vector<std::string> withCaption = testsupport::RecordFigure(viewed);
        const std::vector<std::string> without = testsupport::RecordFigure(printed);
        // Guards the range below: a printed model longer than the viewer's would put its end past
        // the end of withCaption.
        ASSERT_LE(without.size(), withCaption.size());
        EXPECT_EQ(std::vector<std::string>(withCaption.begin(), withCaption.begin() + without.size()), without);
        // The caption the print sets under the frame.
        for (std::size_t i = without.size(); i < withCaption.size(); ++i) {
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the entry begins with "text ". With 12 entries against 11, entry 11 alone is
            // tested; with equal counts the loop does not run and a view without a caption passes.
            EXPECT_EQ(withCaption[i].rfind("text ", 0), 0u) << withCaption[i];
            // An empty caption would be found in any text, so this check is what gives the search
            // after it a meaning.
            EXPECT_FALSE(print.frame.caption.empty());
            EXPECT_NE(withCaption[i].find(print.frame.caption), std::string::npos) << withCaption[i];
        }

        halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
        FigureSetup setup{dc};
        // At 600 dots to the inch, 60 mm is 60 / 25.4 * 600 = 1417 dots and 20 mm is 472. Keep the
        // rectangle in step with the page metrics above.
        const Rect rect{1000, 1000, 1000 + 1417, 1000 + 472};   // 60 by 20 mm
        PaintFigureOnDevice(dc, printed, SheetFigureStyle(printed, rect));
        // The style is worked out again from the same model and rectangle as for the painting, so
        // both sides share one mapping.
        EXPECT_EQ(drawnDevice(dc), expectedDevice(printed, dc, SheetFigureStyle(printed, rect)));
        for (const auto& c : dc.Calls()) {
            // Only strokes and fills are held to the frame here; the texts' places were already
            // compared above.
            if (c.kind == CallKind::Text)
                continue;
            for (const auto& p : c.points) {
                // One unit of slack takes up rounding at the frame's edge: with the left side at
                // 1000, a point at 999 passes and one at 998 fails.
                EXPECT_TRUE(p.x >= rect.left - 1 && p.x <= rect.right + 1 && p.y >= rect.top - 1 &&
                            p.y <= rect.bottom + 1)
                    << p.x << "," << p.y;
            }
        }
    }
};

} // namespace

TEST_F(LiveLoadFigureKindsTest, TLoadViewsAreOneDrawing) {
    for (int variant = 0; variant < 3; ++variant)
        for (int vehicles = 1; vehicles <= 3; ++vehicles)
            for (const double light : {10.0, 5.0}) {
                // The count goes into both fields, so a variant gets the same number of vehicles
                // whichever of the two it reads.
                g_CalcConditions.oldTLoadVehicles = vehicles;
                g_CalcConditions.tLoadVehicles = vehicles;
                // Only the third value changes between the passes: 10 equals the first value, 5 is
                // half of it, so the equal and the unequal case are both drawn.
                const double record[7] = {10, 8, light, 1.75, 1.0, 4.0, 3.0};
                std::copy(record, record + 7, g_TLoads[variant].loadData);
                const std::string tag = std::to_string(variant) + "/" + std::to_string(vehicles) + "/" +
                                        std::to_string(static_cast<int>(light));
                // Taken after the globals are filled, so that the records belong to this pass and
                // not to the one before.
                const FigureRecords records = halvane::figure::ProjectFigureRecords(0);
                expectOneDrawing("views " + tag, ContentFigure::TLoadViews, content::LoadViewNumbers{variant}, records);
                expectOneDrawing("plan " + tag, ContentFigure::TLoadPlan, content::LoadViewNumbers{variant}, records);
            }
}

TEST_F(LiveLoadFigureKindsTest, LLoadViewsAreOneDrawing) {
    SLLoad l[kLLoadRecordCount] = {};
    for (SLLoad& one : l)
        one.loadingLength = 10.0;
    FigureRecords records = halvane::figure::ProjectFigureRecords(0);
    // The records refer to the local array, which therefore has to live until the last view is
    // built. Everything in it but the loading length stays zero.
    records.lLoads = l;
    for (int variant = 0; variant < 3; ++variant)
        expectOneDrawing("views " + std::to_string(variant), ContentFigure::LLoadViews,
                         content::LoadViewNumbers{variant}, records);
}

TEST_F(LiveLoadFigureKindsTest, CrawlerViewsAreOneDrawing) {
    SCrawlerCrane crane{};
    crane.tumblerDistance = 4.6;
    crane.shoeWidth = 0.76;
    crane.shoeSpacing = 3.7;
    // The crane's shape goes into the local record, its loads into row 0 of the global table, the
    // row SetUp and TearDown clear; the views need both.
    g_CrawlerLoadCases[0][2] = 4.14;
    g_CrawlerLoadCases[0][9] = 3.3;
    g_CrawlerLoadCases[0][6] = g_CrawlerLoadCases[0][12] = 5.0;   // the first track the heavier
    g_CrawlerLoadCases[0][7] = g_CrawlerLoadCases[0][13] = 3.0;
    for (const int mode : {0, 1})
        for (int state = 0; state < 4; ++state) {
            // The mode has to be in place before the records are taken and the pages built. Two
            // modes by four states make eight passes, tagged "0/0" to "1/3".
            g_CalcConditions.crawlerLoadMode = mode;
            FigureRecords records = halvane::figure::ProjectFigureRecords(0);
            records.crawler = &crane;
            const std::string tag = std::to_string(mode) + "/" + std::to_string(state);
            expectOneDrawing("views " + tag, ContentFigure::CrawlerViews, content::LoadViewNumbers{state}, records);
        }
}

// Also the cramped cases whose labels used to overprint (six axles a few
// tenths apart, axles all in one place) and a record whose spacing and load
// are not numbers, which used to turn NaN into an axle's position.
TEST_F(LiveLoadFigureKindsTest, TruckCraneViewsAreOneDrawing) {
    // Spacings lie between neighbouring axles, so each case lists one fewer than its loads: six
    // axles have five spacings, here 2.7 from the first axle to the last.
    struct Case {
        const char* name;
        std::vector<double> spacings;
        std::vector<double> loads;
    };
    const Case cases[] = {
        {"one axle", {}, {80}},
        {"three axles", {3.0, 1.4}, {60, 120, 90}},
        {"six axles close together", {0.3, 0.3, 1.5, 0.3, 0.3}, {50, 60, 70, 80, 90, 100}},
        {"no spacing, no load", {0, 0, 0}, {0, 0, 0, 0}},
        // A damaged record: no number where a spacing and a load belong.
        {"spacing and load not numbers", {std::nan(""), 2.0}, {60, std::nan(""), 80}},
    };
    for (const Case& k : cases) {
        // A new zeroed crane for each case keeps the spacings and widths of a longer case out of a
        // shorter one.
        STruckCrane crane{};
        crane.treadWidth = 2.0;
        crane.contactLength = 0.2;
        crane.floatSpacingAlong = 5.5;
        crane.floatSpacingAcross = 4.6;
        crane.floatContactWidth = 0.6;
        crane.floatContactLength = 0.6;
        // The axles are counted by the loads, not the spacings: one load with an empty spacing
        // list is a crane of one axle, and the copy below then writes nothing.
        crane.axleCount = static_cast<int32_t>(k.loads.size());
        std::copy(k.spacings.begin(), k.spacings.end(), crane.axleSpacing);
        for (std::size_t i = 0; i < k.loads.size(); ++i) {
            g_TruckLoadCases[0][i] = k.loads[i];
            // Widths grow by 0.05 from axle to axle, from 0.20 at the first to 0.45 at the sixth,
            // so the axles of one crane differ.
            crane.contactWidth[i] = 0.2 + 0.05 * static_cast<double>(i);
        }
        FigureRecords records = halvane::figure::ProjectFigureRecords(0);
        records.truck = &crane;
        const std::string tag = k.name;
        // All three figures are drawn from the same records, so a damaged or cramped crane is
        // tried in its views, its plan and its working position alike.
        expectOneDrawing("views " + tag, ContentFigure::TruckCraneViews, content::NoNumbers{}, records);
        expectOneDrawing("plan " + tag, ContentFigure::TruckCranePlan, content::NoNumbers{}, records);
        expectOneDrawing("work " + tag, ContentFigure::TruckCraneWork, content::NoNumbers{}, records);
    }
}
