// The printed beam figure and its influence lines on the recording device,
// drawn through the figure set-up at 600 dpi.

#include "tests/support/FigurePageViews.h"

#include "content/figures/BeamLoadProfile.h"
#include "content/figures/FigureModel.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FigureSetup.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using halvane::draw::CallKind;
using halvane::draw::Rect;

namespace {

class BeamFigureTest : public ::testing::Test {
protected:
    void SetUp() override { ProjectDocument::ResetDesignData(); }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
    FigureSetup setup{dc};
    CPrintPage& page = setup.page();
    // 100 mm by 40 mm
    const Rect rect{1000, 1000, 1000 + 2362, 1000 + 945};

    // The beam as the printed figure page fits it into rect.
    void paintBeam(halvane::figure::BeamLoadNaming naming, const halvane::figure::ReactionFigureInput& input,
                   int loadSymbol = 0) {
        (void)testsupport::PaintView(dc, page, rect,
                                     testsupport::LoadedBeamView(input, naming, halvane::figure::FigureOutput::Print,
                                                                 {200, 30, 790, 450}, {1000, 700}, loadSymbol));
    }
    std::vector<std::string> texts() const { return TextsOf(dc); }
    int countText(const std::string& t) const {
        const auto all = texts();
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    bool inside(int margin) const {
        for (const auto& c : dc.Calls())
            for (const auto& p : c.points)
                if (p.x < rect.left - margin || p.x > rect.right + margin || p.y < rect.top - margin ||
                    p.y > rect.bottom + margin)
                    return false;
        return true;
    }
};

SBeamLoad uniform(double a, double b, double q) {
    SBeamLoad l{};
    l.start = a;
    l.end = b;
    l.startIntensity = q;
    l.endIntensity = q;
    return l;
}

TEST_F(BeamFigureTest, DeadLoadSymbolIsAFlagNotAnIntensity) {
    struct Case {
        double q;
        int symbol;
        int unitSystem;
        const char* label;
    };
    const Case cases[] = {
        {10001, 1, 0, "Qd1"},         // the flag, whatever the value
        {12000, 0, 0, "12000.000"},   // a heavy load shows its value
        {10000, 0, 1, "10000.00"},
    };
    const double spans[] = {5.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        dc.Clear();
        g_UnitSystem = c.unitSystem;
        SBeamLoad loads[] = {uniform(0, 5, c.q)};
        paintBeam(halvane::figure::BeamLoadNaming::Valued,
                  testsupport::BeamInput(500, 1, 0, 1, spans, loads, 1, 0, 1, 0), c.symbol);
        EXPECT_EQ(countText(c.label), 1);
    }
}

TEST_F(BeamFigureTest, LoadsWithoutPositiveIntensityAreLeftOut) {
    const double spans[] = {4.0, 4.0};
    SBeamLoad loads[] = {uniform(1, 3, 0.0), uniform(5, 7, -2.0)};
    paintBeam(halvane::figure::BeamLoadNaming::Valued, testsupport::BeamInput(0, 2, 0, 2, spans, loads, 1, 0, 1, 0));
    EXPECT_EQ(countText("0.000"), 0);
    EXPECT_EQ(countText("-2.000"), 0);
    EXPECT_EQ(countText("4.000"), 2 + 0);   // the span chain is still there
    EXPECT_EQ(countText("①"), 1);
    EXPECT_EQ(countText("③"), 1);
    EXPECT_TRUE(inside(page.MmToDeviceX(6)));
}

// Loads whose heights cannot be drawn to scale (the greatest intensity a
// denormal, so the scale overflows; a downward load a trillion times the
// greatest; a load that is not a number) lie flat on the beam, as the
// viewer draws them, the same on every build, rather than converting
// heights beyond int.
TEST_F(BeamFigureTest, LoadsThatCannotBeDrawnToScaleLieFlat) {
    struct Case {
        const char* name;
        double first;
        double second;
    };
    const Case cases[] = {
        {"denormal", 5.7e-310, 5.7e-310},
        {"huge downward", 2.0, -2e12},
        {"not a number", 2.0, std::nan("")},
    };
    const double spans[] = {4.0, 4.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int live : {1, 0}) {
            // The same beam with loads of no intensity draws what stands
            // under the loads; the flat loads add their labels after it.
            auto paint = [&](double first, double second) {
                dc.Clear();
                SBeamLoad loads[] = {uniform(1, 3, first), uniform(5, 7, second)};
                if (live == 1)
                    paintBeam(halvane::figure::BeamLoadNaming::Valued,
                              testsupport::BeamInput(0, 2, 0, 2, spans, loads, 1, 0, 1, 0));
                else
                    paintBeam(halvane::figure::BeamLoadNaming::Arbitrary,
                              testsupport::BeamInput(0, 2, 0, 2, spans, loads, 1, 0, 1, 0));
            };
            paint(0.0, 0.0);
            const auto flatTexts = texts();
            paint(c.first, c.second);
            const auto drawn = texts();
            ASSERT_EQ(drawn.size(), flatTexts.size() + 2);
            EXPECT_TRUE(std::equal(flatTexts.begin(), flatTexts.end(), drawn.begin()));
            EXPECT_TRUE(inside(page.MmToDeviceX(6)));
        }
    }
}

TEST_F(BeamFigureTest, DegenerateBeamsDrawNothingOrStayInside) {
    const double zero[12] = {};
    paintBeam(halvane::figure::BeamLoadNaming::Valued, testsupport::BeamInput(0, 1, 0, 0, zero, nullptr, 1, 1, 1, 0));
    paintBeam(halvane::figure::BeamLoadNaming::Valued, testsupport::BeamInput(0, 12, 0, 0, zero, nullptr, 1, 1, 1, 0));
    EXPECT_TRUE(dc.Calls().empty());
    // A load past the end: beam and chain only, no marks, loads or influence.
    const double spans[] = {5.0};
    SBeamLoad loads[] = {uniform(1, 7, 3.0)};
    paintBeam(halvane::figure::BeamLoadNaming::Valued, testsupport::BeamInput(0, 1, 0, 1, spans, loads, 0, 1, 1, 0));
    EXPECT_EQ(countText("3.000"), 0);
    EXPECT_EQ(countText("1.000"), 0);
}

TEST_F(BeamFigureTest, ApexLabelSuppressedByAMarkTwoMillimetresAway) {
    const double spans[] = {10.0};
    // 100 mm for 10 m: a point 0.2 m from the unit support is 2 mm from it.
    for (double at : {0.0, 0.2, 5.0}) {
        SCOPED_TRACE(at);
        dc.Clear();
        g_UnitSystem = 0;
        SBeamLoad p{};
        p.start = at;
        p.startIntensity = 2;
        paintBeam(halvane::figure::BeamLoadNaming::Valued, testsupport::BeamInput(0, 1, 1, 1, spans, &p, 0, 1, 1, 0));
        // on the apex: skipped, apex labelled; 2 mm off: labelled, apex not
        EXPECT_EQ(countText("1.000"), at == 0.2 ? 0 : 1);
        if (at == 0.2) {
            EXPECT_EQ(countText("0.980"), 1);
        }
        if (at == 5.0) {
            EXPECT_EQ(countText("0.500"), 1);
        }
    }
}

TEST_F(BeamFigureTest, FreeLoadLabelsAtOnePlaceAreJoined) {
    const double spans[] = {6.0};
    SBeamLoad loads[] = {uniform(1, 3, 2.0), uniform(1, 3, 2.0)};
    loads[1].start = 1.0;
    const int n = PrepareBeamLoads(loads, BoundBeamLoadCount(2), 0);
    paintBeam(halvane::figure::BeamLoadNaming::Arbitrary, testsupport::BeamInput(0, 1, 0, n, spans, loads, 1, 0, 1, 0));
    // One label for both, as the viewer writes it.
    EXPECT_EQ(countText("Q1`,Q2"), 1);
    EXPECT_EQ(countText("Q2"), 0);
}

// The influence line a beam's model carries is painted after the beam,
// under it as the style placed the beam: its base line 10 mm below the beam
// line along the beam's mapped ends, 1.0 15 mm further down. The boxes of its
// labels go to the caller with the beam's own, which the caption set after
// the figure keeps clear of. Without a page (not a printed beam) or without
// a line nothing is drawn.
TEST_F(BeamFigureTest, InfluenceLineIsPaintedUnderThePlacedBeamWithItsLabels) {
    const double spans[] = {6.0};
    const int X[] = {0, 600};
    SBeamLoad load{};
    load.start = 2.0;
    load.startIntensity = 1.0;
    load.isPoint = 1;
    SLoadProfilePoint profile[kMaxProfilePoints] = {};
    const int count = BuildPointLoadProfile(profile, &load, 1, X, 1, 0, 100.0, 6.0, spans);
    halvane::figure::FigureModel beam;
    beam.HangInfluence({false, 1, {X, X + 2}, {spans, spans + 1}, {profile, profile + count}});
    DeviceFigureStyle style;
    style.scale = 2.0;
    style.originX = 1000;
    style.originY = 1500;
    style.page = &page;

    std::vector<halvane::figure::TextBox> labels;
    PaintBeamInfluence(dc, beam, style, &labels);
    const int base = 1500 + page.MmToDeviceY(10);
    const int unit = base + page.MmToDeviceY(15);
    std::vector<std::string> lines;
    for (const auto& c : dc.Calls())
        if (c.kind == CallKind::Line)
            lines.push_back(std::to_string(c.points[0].x) + "," + std::to_string(c.points[0].y) + " " +
                            std::to_string(c.points[1].x) + "," + std::to_string(c.points[1].y));
    const auto drawn = [&](int x1, int y1, int x2, int y2) {
        const std::string l =
            std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," + std::to_string(y2);
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    };
    EXPECT_TRUE(drawn(1000, base, 2200, base));   // the base line
    EXPECT_TRUE(drawn(2200, base, 2200, unit));   // 1.0 on the right support
    EXPECT_EQ(texts(), (std::vector<std::string>{"0.333", "1.000"}));
    ASSERT_EQ(labels.size(), 2u);
    for (const halvane::figure::TextBox& box : labels) {
        EXPECT_GT(box.bottom, base);   // its upper edge under the base line
        EXPECT_LT(box.left, 2200);
    }

    struct Case {
        const char* name;
        bool page;
        bool line;
    };
    for (const Case& c : {Case{"no page", false, true}, Case{"no line", true, false}}) {
        SCOPED_TRACE(c.name);
        dc.Clear();
        labels.clear();
        DeviceFigureStyle other = style;
        other.page = c.page ? &page : nullptr;
        PaintBeamInfluence(dc, c.line ? beam : halvane::figure::FigureModel{}, other, &labels);
        EXPECT_TRUE(dc.Calls().empty());
        EXPECT_TRUE(labels.empty());
    }
}

} // namespace
