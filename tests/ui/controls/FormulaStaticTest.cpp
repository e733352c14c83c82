/*
 * Draws the formulas on a device that records calls instead of painting, then checks texts,
 * fraction bars, colours and positions in the record. DrawFormula picks the formula by mode, 0 to
 * 4, and returns its extent; other modes return an empty size and draw nothing. Expected positions
 * are counted in line heights taken from a font set prepared here. The last test renders the label
 * itself into an image.
 */
#include "ui/controls/FormulaStatic.h"

#include "tests/support/RecordingDevice.h"
#include "print/render/PrintFontSet.h"
#include "tests/support/RecordedCalls.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

using halvane::draw::CallKind;
using halvane::draw::DrawCall;
using halvane::draw::RecordingDevice;

namespace {
bool hasText(const RecordingDevice& dc, const std::string& text) {
    const std::vector<std::string> texts = TextsOf(dc);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
// Returns the first match or null. The pointer leads into the device's own record, so the device
// must outlive it and not be drawn on meanwhile.
const DrawCall* textCall(const RecordingDevice& dc, const std::string& text) {
    for (const DrawCall& c : dc.Calls())
        if (c.kind == CallKind::Text && c.text == text)
            return &c;
    return nullptr;
}
int lineHeight(RecordingDevice& dc) {
    CPrintFontSet fonts;
    // These arguments have to give the same line height as the fonts DrawFormula uses, or the
    // positions expected from it no longer fit.
    EXPECT_NE(fonts.SetupFonts(dc, 118, kGothicFace, 100, 150, 1.4), 0);
    return fonts.GetLineHeight();
}
}  // namespace

TEST(FormulaStatic, EachModeOnTheRecordingDevice) {
    struct Case {
        int mode;
        std::vector<std::string> texts;  // among what is drawn
        int bars;                        // fraction bars
    };
    const Case cases[] = {
        {0, {"　式１：", "＋", "≦ 1.0"}, 2},  // the suffix trimmed of its leading blank
        {1, {"　式１：", "　式２：", "≦ σ"}, 3},
        {2, {"　式１：", "　式２："}, 5},
        {3, {"　N2：", "Nn：n層でのN値", "Hn：n層の層厚"}, 1},
        {4, {"　N2：", "Nn：n層でのN値", " n：対象層数"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        RecordingDevice dc;
        const halvane::draw::Size extent = DrawFormula(dc, c.mode);
        EXPECT_GT(extent.cx, 0);
        EXPECT_GT(extent.cy, 0);
        for (const std::string& t : c.texts)
            EXPECT_TRUE(hasText(dc, t)) << t;
        // Every recorded line counts as a bar, so any other line added to a formula changes these
        // numbers.
        const auto bars = std::count_if(dc.Calls().begin(), dc.Calls().end(),
                                        [](const DrawCall& call) { return call.kind == CallKind::Line; });
        EXPECT_EQ(bars, c.bars);
    }
}

TEST(FormulaStatic, DrawsInTheLabelsTextColourAndPutsTheOldOneBack) {
    RecordingDevice dc;
    const halvane::draw::Colour red = halvane::draw::rgb(255, 0, 0);
    DrawFormula(dc, 3, red);
    // An empty record would let the loop below pass without checking a colour.
    ASSERT_FALSE(dc.Calls().empty());
    for (const DrawCall& call : dc.Calls()) {
        if (call.kind == CallKind::Text) {
            EXPECT_EQ(call.textColour, red) << call.text;
        }
    }
    // SetTextColor returns the colour it replaces, so this call reads what DrawFormula left
    // behind: 0, the colour before it ran.
    EXPECT_EQ(dc.SetTextColor(0), 0u);
}

TEST(FormulaStatic, SecondLineTwoLinesDownLegendsAtTwelve) {
    // Measured on a device of its own, which keeps the font set-up out of the record under test.
    RecordingDevice probe;
    const int lh = lineHeight(probe);
    RecordingDevice dc;
    DrawFormula(dc, 1);
    const DrawCall* first = textCall(dc, "　式１：");
    const DrawCall* second = textCall(dc, "　式２：");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->points[0].x, 0);
    EXPECT_EQ(first->points[0].y, lh / 2);  // half a line below the top
    // With a line height of 20 the first formula starts at y = 10 and the second at 50.
    EXPECT_EQ(second->points[0].y - first->points[0].y, 2 * lh);

    RecordingDevice legend;
    DrawFormula(legend, 3);
    const DrawCall* n = textCall(legend, "Nn：n層でのN値");
    const DrawCall* h = textCall(legend, "Hn：n層の層厚");
    ASSERT_TRUE(n && h);
    EXPECT_EQ(n->points[0].x, 12);
    // The legend lines follow each other directly: with a line height of 20 they stand at 40 and
    // 60.
    EXPECT_EQ(n->points[0].y, 2 * lh);
    EXPECT_EQ(h->points[0].y, 3 * lh);
}

TEST(FormulaStatic, OtherModesDrawNothing) {
    // -1 and 5 lie just outside the modes that draw, 99 well beyond them.
    for (int mode : {-1, 5, 99}) {
        RecordingDevice dc;
        EXPECT_EQ(DrawFormula(dc, mode), (halvane::draw::Size{0, 0}));
        EXPECT_TRUE(dc.Calls().empty());
    }
    // The label leaves its background alone: with mode 5 nothing is painted.
    CFormulaStatic label;
    label.m_nFormula = 5;
    label.resize(100, 40);
    QImage image(100, 40, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    label.setAttribute(Qt::WA_NoSystemBackground);
    // DrawChildren alone leaves out the window background that render() would otherwise paint, so
    // a changed pixel could only come from the label's own painting.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(50, 20), QColor(10, 200, 30));
}
