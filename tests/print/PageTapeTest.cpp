/*
 * Checks that pages recorded on a tape replay as the same calls that direct drawing makes. A
 * recorder stands in as the device: it asks a source device for measurements and writes the
 * drawing to the tape, page by page after each BeginPage. The tape is then replayed on recording
 * devices, whose call lists are compared. The tests also hold the tape to restoring the target's
 * state and to reporting how far down a page was drawn.
 */
#include "print/PageTape.h"

#include "tests/support/RecordingDevice.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using halvane::draw::BackgroundMode;
using halvane::draw::Brush;
using halvane::draw::BrushStyle;
using halvane::draw::DrawCall;
using halvane::draw::FontDesc;
using halvane::draw::PageMetrics;
using halvane::draw::Pen;
using halvane::draw::PenStyle;
using halvane::draw::Point;
using halvane::draw::RecordingDevice;
using halvane::draw::Device;

// No margins: the offsets are 0 and the printable area is the whole paper.
constexpr PageMetrics kPage{600, 600, 4961, 7016, 0, 0, 4961, 7016};

FontDesc font(int height, const char* face) {
    FontDesc f;
    // Negated so that callers give a plain height: font(60, ...) measures 60 high, with half-width
    // cells of 30.
    f.height = -height;
    f.face = face;
    return f;
}

// A page that uses every call, restores what it selects, and lays a text
// out by its extent in a font it selected, as tables and formulas do.
void drawPage(Device& dc, int shift) {
    const halvane::draw::FontScope big(dc, font(60, "ＭＳ ゴシック"));
    // Three full-width characters, a space and "12.5" are 11 cells of 30, so w is 330 and the text
    // starts at x 3670. A wrong extent during recording would show as a shifted text.
    const int w = dc.GetTextExtent("右寄せ 12.5").cx;
    dc.TextOut(4000 - w, 100 + shift, "右寄せ 12.5");
    {
        const halvane::draw::PenScope pen(dc, Pen{PenStyle::Dash, 3, halvane::draw::rgb(255, 0, 0)});
        const halvane::draw::BrushScope brush(dc, Brush{BrushStyle::Solid, halvane::draw::rgb(0, 0, 255)});
        dc.MoveTo(10, 200 + shift);
        dc.LineTo(900, 260 + shift);
        const Point triangle[3] = {{0, 300 + shift}, {50, 400 + shift}, {100, 300 + shift}};
        dc.Polygon(triangle, 3);
        dc.Ellipse({500, 500 + shift, 600, 640 + shift});
    }
    const halvane::draw::BkModeScope transparent(dc, BackgroundMode::Transparent);
    // Put back by hand below, while scopes restore the other selections.
    const auto colour = dc.SetTextColor(halvane::draw::rgb(0, 128, 0));
    dc.TextOut(20, 700 + shift, "緑");
    dc.SetTextColor(colour);
    const Point chain[4] = {{0, 800 + shift}, {10, 810 + shift}, {20, 800 + shift}, {30, 820 + shift}};
    dc.Polyline(chain, 4);
    dc.Polyline(chain, 0);   // nothing to draw
    // No MoveTo comes first, so the line starts wherever the position stands; a replay has to
    // carry the position along as well as the calls.
    dc.LineTo(40, 830 + shift);
}

void expectSameCalls(const RecordingDevice& got, const RecordingDevice& want) {
    // Stops this function when the counts differ, so the loop cannot index past the end of the
    // shorter list; the calling test goes on.
    ASSERT_EQ(got.Calls().size(), want.Calls().size()) << DumpOf(got) << "\n---\n" << DumpOf(want);
    for (size_t i = 0; i < want.Calls().size(); ++i) {
        SCOPED_TRACE(i);
        const DrawCall& g = got.Calls()[i];
        const DrawCall& w = want.Calls()[i];
        EXPECT_EQ(g.kind, w.kind);
        EXPECT_EQ(g.points, w.points);
        EXPECT_EQ(g.text, w.text);
        EXPECT_EQ(g.font, w.font);
        EXPECT_EQ(g.brush, w.brush);
        EXPECT_EQ(g.background, w.background);
        EXPECT_EQ(g.textColour, w.textColour);
    }
}

TEST(PageTape, ReplaysEachPageAsDrawnDirectly) {
    RecordingDevice source(kPage);
    PageTape tape;
    {
        // The block ends the recorder before the source's font is compared with that of a fresh
        // device.
        PageTapeRecorder recorder(tape, source);
        for (int page = 0; page < 2; ++page) {
            recorder.BeginPage();
            // The second page lies 1000 lower, so replaying the wrong page cannot pass.
            drawPage(recorder, 1000 * page);
        }
    }
    EXPECT_TRUE(source.Calls().empty());             // the source is asked, never drawn on
    EXPECT_EQ(source.CurrentFont(), RecordingDevice(kPage).CurrentFont());
    ASSERT_EQ(tape.pageCount(), 2);

    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        RecordingDevice direct(kPage);
        drawPage(direct, 1000 * page);
        RecordingDevice replayed(kPage);
        // A position other than the initial one, so that a replay that left it at the origin would
        // be noticed.
        replayed.MoveTo(7, 7);
        tape.replay(page, replayed);
        expectSameCalls(replayed, direct);
        // The device is given back as it was found.
        EXPECT_EQ(replayed.CurrentFont(), direct.CurrentFont());
        EXPECT_EQ(replayed.GetCurrentPosition(), (Point{7, 7}));
        // The last line reaches lowest, below the green text's foot (760).
        EXPECT_EQ(tape.lowestDrawn(page, 0), 830 + 1000 * page);
        // The second argument is a floor: 5000 lies below all that either page draws, so it comes
        // back unchanged.
        EXPECT_EQ(tape.lowestDrawn(page, 5000), 5000);
    }
    RecordingDevice none(kPage);
    // Pages count from 0, so 2 is one past the last: nothing is drawn and the floor is returned.
    tape.replay(2, none);
    EXPECT_TRUE(none.Calls().empty());
    EXPECT_EQ(tape.lowestDrawn(2, 123), 123);
}

TEST(PageTape, APageStartsInTheStateItWasBegunIn) {
    // A page begun under a selected pen and font replays under them, even
    // on a device that has others selected, and restores the device's.
    RecordingDevice source(kPage);
    PageTape tape;
    const FontDesc base = font(48, "ＭＳ 明朝");
    {
        PageTapeRecorder recorder(tape, source);
        // Font and background mode are selected before BeginPage, so no call within the page sets
        // them; the tape has to keep the state the page began in.
        const halvane::draw::FontScope scope(recorder, base);
        const halvane::draw::BkModeScope transparent(recorder, BackgroundMode::Transparent);
        recorder.BeginPage();
        recorder.TextOut(0, 0, "a");
    }
    RecordingDevice dc(kPage);
    dc.SelectFont(font(10, "other"));
    tape.replay(0, dc);
    ASSERT_EQ(dc.Calls().size(), 1u);
    EXPECT_EQ(dc.Calls()[0].font, base);
    EXPECT_EQ(dc.Calls()[0].background, BackgroundMode::Transparent);
    EXPECT_EQ(dc.CurrentFont(), font(10, "other"));
    // The text hangs from y 0 in a font 48 high, so its foot is at 48.
    EXPECT_EQ(tape.lowestDrawn(0, -1), 48);
}

// Counts what the recorder asks.
class CountingDevice : public RecordingDevice {
public:
    using RecordingDevice::RecordingDevice;
    halvane::draw::Size GetTextExtent(std::string_view text) const override {
        ++asked;
        return RecordingDevice::GetTextExtent(text);
    }
    // Mutable because GetTextExtent is const and still has to count.
    mutable int asked = 0;
};

TEST(PageTape, AsksATextsExtentOncePerFont) {
    CountingDevice source(kPage);
    PageTape tape;
    PageTapeRecorder recorder(tape, source);
    recorder.BeginPage();
    const FontDesc small = font(20, "ＭＳ 明朝");
    const FontDesc large = font(40, "ＭＳ 明朝");
    recorder.SelectFont(small);
    const int narrow = recorder.GetTextExtent("kN/m2").cx;
    EXPECT_EQ(recorder.GetTextExtent("kN/m2").cx, narrow);
    recorder.SelectFont(large);
    const int wide = recorder.GetTextExtent("kN/m2").cx;
    // Five cells: 5 * 10 = 50 in the small font, 5 * 20 = 100 in the large one.
    EXPECT_EQ(wide, 2 * narrow);   // the large font's own extent, not the small one's
    recorder.SelectFont(small);
    EXPECT_EQ(recorder.GetTextExtent("kN/m2").cx, narrow);
    // Four requests reach the recorder but only the first in each font reaches the source; going
    // back to the small font does not ask again.
    EXPECT_EQ(source.asked, 2);
}

} // namespace
