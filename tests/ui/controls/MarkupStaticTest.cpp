/*
 * Turns short markup strings into lists of positioned items and compares these with positions
 * worked out from font metrics. Each test takes a normal font and a smaller script font from one
 * fixture, passes both to LayoutMarkup and reads the items in the order they come back. Expected
 * values use measured heights and widths with the same integer division, so they do not depend on
 * which font Qt picks. Nothing is drawn.
 */
#include "ui/controls/MarkupStatic.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {
struct Fonts {
    QFont normal;
    QFont script;
    Fonts() {
        normal = QFont(QStringLiteral("IPAGothic"));
        // The size is set in pixels because QFont::pixelSize() returns -1 for a font sized in
        // points; 20 × 0.9 gives the 18 checked below.
        normal.setPixelSize(20);
        script = ScriptFont(normal, 0.9);
    }
    int h() const { return QFontMetrics(normal).height(); }
    int w(const QString& s) const { return QFontMetrics(normal).horizontalAdvance(s); }
    int ws(const QString& s) const { return QFontMetrics(script).horizontalAdvance(s); }
};
}  // namespace

TEST(MarkupStatic, SuperscriptStartsAtTheTopOverALoweredBaseLine) {
    const Fonts f;
    EXPECT_EQ(f.script.pixelSize(), 18);
    const MarkupLayout l = LayoutMarkup(QStringLiteral("kN/m^2"), f.normal, f.script);
    ASSERT_EQ(l.items.size(), 2u);
    EXPECT_EQ(l.items[0].text, QStringLiteral("kN/m"));
    EXPECT_FALSE(l.items[0].script);
    EXPECT_EQ(l.items[0].x, 0);
    // A superscript lowers the normal text by a quarter of its height to make room above: with a
    // height of 20, "kN/m" starts at 5 and the "2" at 0.
    EXPECT_EQ(l.items[0].y, f.h() / 4);
    EXPECT_EQ(l.items[1].text, QStringLiteral("2"));
    EXPECT_TRUE(l.items[1].script);
    EXPECT_EQ(l.items[1].x, f.w(QStringLiteral("kN/m")));
    EXPECT_EQ(l.items[1].y, 0);
}

TEST(MarkupStatic, PlainTextSubscriptAndBackQuote) {
    const Fonts f;
    const MarkupLayout plain = LayoutMarkup(QStringLiteral("幅員"), f.normal, f.script);
    ASSERT_EQ(plain.items.size(), 1u);
    EXPECT_EQ(plain.items[0].x, 0);
    EXPECT_EQ(plain.items[0].y, 0);

    const MarkupLayout w1 = LayoutMarkup(QStringLiteral("Ｗ_1"), f.normal, f.script);
    ASSERT_EQ(w1.items.size(), 2u);
    EXPECT_EQ(w1.items[1].y, f.h() - QFontMetrics(f.script).height());  // ends on the normal bottom line

    const MarkupLayout back = LayoutMarkup(QStringLiteral("N/mm^2`(SI)"), f.normal, f.script);
    ASSERT_EQ(back.items.size(), 3u);
    EXPECT_FALSE(back.items[2].script);
    EXPECT_EQ(back.items[2].x, f.w(QStringLiteral("N/mm")) + f.ws(QStringLiteral("2")));
    // The back quote ends the script run, but the text after it stays on the lowered base line.
    EXPECT_EQ(back.items[2].y, f.h() / 4);
}

TEST(MarkupStatic, FractionAndUnderline) {
    const Fonts f;
    const int h = f.h();
    const MarkupLayout frac = LayoutMarkup(QStringLiteral("~ab/cd"), f.normal, f.script);
    ASSERT_EQ(frac.items.size(), 3u);
    const int w = std::max(f.w(QStringLiteral("ab")), f.w(QStringLiteral("cd")));
    // With a height of 20, y0 is 15: the numerator starts at 0, the line lies at 25 and the
    // denominator starts at 30.
    const int y0 = h * 3 / 4;
    EXPECT_EQ(frac.items[0].text, QStringLiteral("ab"));
    EXPECT_EQ(frac.items[0].y, y0 - h * 3 / 4);
    EXPECT_EQ(frac.items[1].kind, MarkupItem::Kind::Line);
    EXPECT_EQ(frac.items[1].x2, w + h);
    EXPECT_EQ(frac.items[1].y, y0 + h / 2);
    EXPECT_EQ(frac.items[2].text, QStringLiteral("cd"));
    EXPECT_EQ(frac.items[2].y, y0 + h * 3 / 4);

    const MarkupLayout equal = LayoutMarkup(QStringLiteral("~1/2"), f.normal, f.script);
    EXPECT_EQ(equal.items[0].x, equal.items[2].x);
    const MarkupLayout noSlash = LayoutMarkup(QStringLiteral("~abc"), f.normal, f.script);
    // Without a slash there is no fraction: one text item remains, and the "~" is dropped.
    ASSERT_EQ(noSlash.items.size(), 1u);
    EXPECT_EQ(noSlash.items[0].text, QStringLiteral("abc"));

    const MarkupLayout under = LayoutMarkup(QStringLiteral("&Ab"), f.normal, f.script);
    ASSERT_EQ(under.items.size(), 2u);
    EXPECT_EQ(under.items[0].text, QStringLiteral("_"));
    EXPECT_EQ(under.items[0].y, 1);
    EXPECT_EQ(under.items[1].text, QStringLiteral("Ab"));
}
