/*
 * Draws circled numbers on a recording device and checks the text, font and circle of each, then
 * that the base font is selected again.
 */
#include "print/render/PrintPage.h"

#include "tests/print/render/RenderTestSupport.h"

using halvane::draw::CallKind;
using halvane::draw::Point;

TEST(PrintPrimitives, CircledNumbers) {
    RenderBench b;
    struct Case { int n, style; const char* text; bool narrow; };
    // Style 1 draws n + 1 as a Roman numeral, so 2 gives Ⅲ; 12 and -1 fall outside the numerals
    // and come out as the digits of n itself.
    const Case cases[] = {{2, 1, "Ⅲ", false}, {0, 1, "Ⅰ", false}, {9, 1, "Ⅹ", false},
                          {12, 0, "12", true}, {12, 1, "12", true}, {-1, 1, "-1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        b.dc.Clear();
        b.page.DrawCircledNumber(b.dc, 500, 500, c.n, c.style);
        const auto texts = b.callsOf(CallKind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        EXPECT_EQ(texts[0].font.height, -69);
        EXPECT_EQ(texts[0].font.face, kMinchoFace);
        // Width 40 is the unnarrowed one: 12 gives it up, while -1, also two characters, keeps it.
        EXPECT_EQ(texts[0].font.width != 40, c.narrow);
        const auto circles = b.callsOf(CallKind::Ellipse);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].points[0], (Point{500 - 34 - 2, 500 - 34 - 2}));
        EXPECT_EQ(circles[0].brush.style, halvane::draw::BrushStyle::Null);
    }
    EXPECT_EQ(b.dc.CurrentFont(), b.fonts.GetBaseFont());
}
