#include "print/render/PrintPage.h"

#include "tests/print/render/RenderTestSupport.h"

using halvane::draw::CallKind;
using halvane::draw::Point;

namespace {
struct Run {
    std::string text;
    Point at;
    int height; // of the font it was drawn in
};

std::vector<Run> runs(const RenderBench& b) {
    std::vector<Run> out;
    for (const auto& c : b.callsOf(CallKind::Text))
        out.push_back({c.text, c.points[0], c.font.height});
    return out;
}

void expectRuns(const RenderBench& b, const std::vector<Run>& want) {
    const auto got = runs(b);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].text);
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_EQ(got[i].at, want[i].at);
        EXPECT_EQ(got[i].height, want[i].height);
    }
}
} // namespace

// At 600 dpi: base cells 40 wide (height 80), script 30 (height 60), small
// script 24 (height 48); a script run is centred in its cell by 5.
TEST(PrintMarkup, SplitsRunsAtMarkersOnly) {
    RenderBench b;
    int x = 0, y = 1000;
    const int end = b.page.PrintMarkupText(b.dc, &x, &y, "σ_bao`･(１－σ_c`／σ_eaz)", 1, 1, 0);
    expectRuns(b, {{"σ", {0, 1000}, -80},
                   {"bao", {85, 1020}, -60},
                   {"･(１－σ", {180, 1000}, -80},
                   {"c", {505, 1020}, -60},
                   {"／σ", {540, 1000}, -80},
                   {"eaz)", {705, 1020}, -60}});
    EXPECT_EQ(end, 705 + 120 + 5);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1112);
}

TEST(PrintMarkup, StacksASuperscriptOverTheSubscriptBeforeIt) {
    RenderBench b;
    int x = 0, y = 1000;
    EXPECT_EQ(b.page.PrintMarkupText(b.dc, &x, &y, "β･L_m^(1)", 0, 1, 0), 160 + 88);
    expectRuns(b, {{"β･L", {0, 1000}, -80}, {"m", {165, 1020}, -60}, {"(1)", {168, 984}, -48}});

    // A normal-state marker between them leaves an empty run: no stacking.
    b.dc.Clear();
    EXPECT_EQ(b.page.PrintMarkupText(b.dc, &x, &y, "β･L_m`^(1)", 0, 1, 0), 200 + 100);
    expectRuns(b, {{"β･L", {0, 1000}, -80}, {"m", {165, 1020}, -60}, {"(1)", {205, 990}, -60}});
}

TEST(PrintMarkup, VerticalTextRunsUpwardAndStacksTheSameWay) {
    RenderBench b;
    int x = 500, y = 2000;
    EXPECT_EQ(b.page.PrintMarkupText(b.dc, &x, &y, "L_m^(1)", 1, 1, 1), 2000 - 40 - 120);
    // The rotated script font keeps the base width, so its cells are 40 too.
    const auto got = runs(b);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].at, (Point{500, 2000}));
    EXPECT_EQ(got[1].at, (Point{520, 1960}));
    EXPECT_EQ(got[2].at, (Point{500, 1960})); // back over the subscript
    EXPECT_EQ(x, 612);
    EXPECT_EQ(y, 2000);
    for (const auto& c : b.callsOf(CallKind::Text))
        EXPECT_EQ(c.font.escapement, 900);
}

TEST(PrintMarkup, ItalicGapAndEdgeTexts) {
    RenderBench b;
    int x = 100, y = 0;
    // Half the italic gap (15 / 2) after an italic run, not after the last.
    EXPECT_EQ(b.page.PrintMarkupText(b.dc, &x, &y, "~f`(x)", 0, 1, 0), 100 + 40 + 7 + 120);
    EXPECT_EQ(b.page.PrintMarkupText(b.dc, &x, &y, "a~f", 0, 0, 0), 100 + 80);
    EXPECT_EQ(b.page.PrintMarkupText(b.dc, &x, &y, "ab_", 0, 0, 0), 180);
    EXPECT_EQ(b.page.PrintMarkupText(b.dc, &x, &y, nullptr, 2, 1, 0), 0);
    int left = -30;
    EXPECT_EQ(b.page.PrintMarkupText(b.dc, &left, &y, "", 2, 1, 0), 30);
    EXPECT_EQ(y, 224);
    // Measuring draws nothing and returns the width from x = 0.
    const auto texts = b.count(CallKind::Text);
    int zero = 0;
    EXPECT_EQ(b.page.PrintMarkupText(b.dc, &zero, &y, "H×B×t_1`×t_2", 0, 0, 0),
              7 * 40 + 40 + 3 * 40 + 40);
    EXPECT_EQ(b.count(CallKind::Text), texts);
}

TEST(PrintMarkup, LabelsArePlacedByTheAnchorRules) {
    RenderBench b;
    // A 120 x 80 box centred on the point, and one above and right of it.
    b.page.PrintLabelAt(b.dc, 1000, 1000, "abc", 0, 0);
    b.page.PrintLabelAt(b.dc, 1000, 1000, "x", 0x18, 0);
    const Point at = b.page.PrintLineLabel(b.dc, 0, 500, 400, 500, "ab", 0x10, 0, 1);
    EXPECT_EQ(at, (Point{160, 500 - 104}));
    // Measuring only draws nothing and finds the same place.
    EXPECT_EQ(b.page.PrintLineLabel(b.dc, 0, 500, 400, 500, "ab", 0x10, 0, 0), at);
    const auto got = runs(b);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].at, (Point{940, 960}));
    EXPECT_EQ(got[1].at, (Point{1040, 1000 - 104}));
    EXPECT_EQ(got[2].at, (Point{160, 396}));
}

TEST(PrintMarkup, FractionCentresTheNarrowerPart) {
    RenderBench b;
    int x = 100, y = 1000;
    // pad = 30 / 2; numerator 200 wide over a denominator 40 wide.
    const auto bar = b.page.PrintFraction(b.dc, &x, &y, "a=", "12345", "b", "+c", 2, 0, 0, 0);
    EXPECT_EQ(bar, (halvane::draw::Rect{180, 1096, 180 + 200 + 30, 1096}));
    expectRuns(b, {{"a=", {100, 1056}, -80},
                   {"12345", {195, 1000}, -80},
                   {"b", {195 + 80, 1112}, -80},
                   {"+c", {410, 1056}, -80}});
    EXPECT_EQ(x, 490);
    EXPECT_EQ(y, 1224);

    // Given widths replace the measured ones; trim drops leading blanks.
    b.dc.Clear();
    x = 0;
    b.page.PrintFraction(b.dc, &x, &y, "", "  1", "2", "", 0, 300, 0, 1);
    const auto got = runs(b); // the empty prefix and suffix draw nothing
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, "1");
    EXPECT_EQ(got[0].at.x, 15);
    EXPECT_EQ(got[1].at.x, 15 + (330 - 40) / 2);
}

TEST(PrintMarkup, RadicalSigns) {
    RenderBench b;
    EXPECT_EQ(b.page.DrawRadicalSign(b.dc, 0, 0, 200, 80, 0), (Point{80, 0}));
    const auto strokes = b.callsOf(CallKind::Line);
    ASSERT_EQ(strokes.size(), 4u);
    EXPECT_EQ(strokes[0].points[0], (Point{0, 80 - 32}));
    EXPECT_EQ(strokes[3].points[1], (Point{280, -8}));

    EXPECT_EQ(b.dc.CurrentFont(), b.fonts.GetBaseFont());
    // A root index is set small above the sign.
    b.dc.Clear();
    b.page.DrawRadicalSign(b.dc, 0, 0, 200, 80, 3);
    const auto index = runs(b);
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index[0].text, "3");
    EXPECT_EQ(b.dc.CurrentFont(), b.fonts.GetBaseFont());
}

TEST(PrintMarkup, TallSymbolStretchesOverLines) {
    RenderBench b;
    int x = 0, y = 0;
    b.page.PrintTallSymbol(b.dc, &x, &y, "Σ", 3, 1, "n", "i=1");
    const auto got = b.callsOf(CallKind::Text);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].font.height, -(2 * 112 + 80));
    EXPECT_EQ(got[0].font.width, 40);
    EXPECT_EQ(got[2].points[0], (Point{80, 304 - 60}));
    EXPECT_EQ(x, 80 + 90);
    EXPECT_EQ(y, 112);
}
