/*
 * Draws a fixed formula from tables of marked-up text and reports how much room it took.
 * DrawFormula picks the table by mode, builds the fonts for the given device and lets the page
 * writer print label, fractions and legend while x and y move along. The widget runs this same
 * function twice over, on a scratch image for its size hint and on itself for painting, so layout
 * changes reach both.
 */
#include "ui/controls/FormulaStatic.h"

#include "platform/qt/QtDevice.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

using halvane::draw::BackgroundMode;
using halvane::draw::BkModeScope;
using halvane::draw::Device;
using halvane::draw::FontScope;
using halvane::draw::Size;

namespace {
// The page writer's metrics for the formulas: 118 twips a half-width cell,
// script 100, large 150, lines 1.4 high.
constexpr int kCharTwips = 118;
constexpr int kScriptTwips = 100;
constexpr int kLargeTwips = 150;
constexpr double kLineFactor = 1.4;
constexpr int kLegendX = 12;

// The prefix also carries the operator that joins a fraction to the one before it, so the drawing
// loop adds no signs itself.
struct Fraction {
    const char* prefix;
    const char* numerator;
    const char* denominator;
    const char* suffix;
};

struct FormulaLine {
    const char* label;
    Fraction fractions[3];
    // Entries of fractions in use; those beyond it hold null pointers and must not be printed.
    int count;
};

// In the print mark-up: '_' subscript, the back quote back to normal.
const FormulaLine kMode0[] = {
    {"　式１：", {{"", "σ_c", "σ_ca", ""}, {"＋", "σ_b", "σ_ba", " ≦ 1.0"}}, 2},
};
const FormulaLine kMode1[] = {
    {"　式１：", {{"", "σ_c", "σ_caz", ""}, {"＋", "σ_bcz", "σ_bao`･(１－σ_c`／σ_eaz)", " ≦ 1.0"}}, 2},
    {"　式２：", {{"σ_c＋", "σ_bcz", "(１－σ_c`／σ_eaz`)", " ≦ σ_cal"}}, 1},
};
const FormulaLine kMode2[] = {
    {"　式１：",
     {{"", "σ_c", "σ_caz", ""}, {"＋", "σ_bcy", "σ_bagy`･(１－σ_c`／σ_eay)", ""},
      {"＋", "σ_bcz", "σ_bao`･(１－σ_c`／σ_eaz)", " ≦ 1.0"}},
     3},
    {"　式２：", {{"σ_c＋", "σ_bcy", "(１－σ_c`／σ_eay`)", ""}, {"＋", "σ_bcz", "(１－σ_c`／σ_eaz`)", " ≦ σ_cal"}}, 2},
};
const FormulaLine kMode3[] = {
    {"　N2：", {{"", "Na･Ha＋Nb･Hb…＋Nn･Hn", "2.00", ""}}, 1},
};
const FormulaLine kMode4[] = {
    {"　N2：", {{"", "Na＋Nb…＋Nn", "n", ""}}, 1},
};

struct Mode {
    const FormulaLine* lines;
    int count;
    const char* legend2;  // modes 3 and 4: the second legend line
};
// Indexed by mode, so the order matters. Each count must match the length of its line table, as
// the pointer does not carry it.
const Mode kModes[] = {
    {kMode0, 1, nullptr},
    {kMode1, 2, nullptr},
    {kMode2, 2, nullptr},
    {kMode3, 1, "Hn：n層の層厚"},
    {kMode4, 1, " n：対象層数"},
};
}  // namespace

Size DrawFormula(Device& dc, int mode) {
    if (mode < 0 || mode >= int(std::size(kModes)))
        return {};
    const BkModeScope transparent(dc, BackgroundMode::Transparent);
    CPrintFontSet fonts;
    if (fonts.SetupFonts(dc, kCharTwips, kGothicFace, kScriptTwips, kLargeTwips, kLineFactor) == 0)
        return {};  // too small a device to draw on
    CPrintPage page(&fonts);
    // Declared after fonts and therefore destroyed before it, so the scope ends while the font set
    // still exists.
    const FontScope base(dc, fonts.GetBaseFont());
    page.MoveToCurrentPoint(dc);

    const Mode& m = kModes[mode];
    int right = 0;
    int y = 0;
    // Formula lines lie two text lines apart to leave room for numerator and denominator. In mode
    // 1, y is advanced by two once between the formulas and by two again at the end.
    for (int i = 0; i < m.count; ++i) {
        if (i > 0)
            page.AdvanceLines(&y, 2);
        const FormulaLine& line = m.lines[i];
        int x = 0;
        x = page.PrintMarkupTextHalfLine(dc, &x, &y, line.label);
        for (int f = 0; f < line.count; ++f) {
            const Fraction& fr = line.fractions[f];
            page.PrintFraction(dc, &x, &y, fr.prefix, fr.numerator, fr.denominator, fr.suffix, 0, 0, 0, 1);
        }
        // Each line starts again at x = 0, so the width is that of the longest line, legends
        // included.
        right = std::max(right, x);
    }
    if (m.legend2) {
        page.AdvanceLines(&y, 2);
        page.PrintText(dc, kLegendX, &y, "Nn：n層でのN値", 0);
        right = std::max(right, kLegendX + dc.GetTextExtent("Nn：n層でのN値").cx);
        page.AdvanceLines(&y, 1);
        page.PrintText(dc, kLegendX, &y, m.legend2, 0);
        right = std::max(right, kLegendX + dc.GetTextExtent(m.legend2).cx);
    }
    page.AdvanceLines(&y, 2);  // a fraction reaches two lines below its top
    return {right, y};
}

CFormulaStatic::CFormulaStatic(QWidget* parent) : QWidget(parent) {}

QSize CFormulaStatic::sizeHint() const {
    // Measured on an image of the screen's resolution; what is drawn there
    // is thrown away.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    // Dots per inch to dots per metre in whole numbers: 96 * 10000 / 254 = 3779. The one-pixel
    // image is enough because the extent comes from the text positions, not from the pixels.
    scratch.setDotsPerMeterX(logicalDpiX() * 10000 / 254);
    scratch.setDotsPerMeterY(logicalDpiY() * 10000 / 254);
    QPainter painter(&scratch);
    halvane::QtDevice dc(painter);
    const Size s = DrawFormula(dc, m_nFormula);
    // An unknown mode has extent (0, 0) and gives a hint of 2 x 1, which is still a valid size.
    return QSize(std::max(1, s.cx + 2), std::max(1, s.cy));
}

void CFormulaStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    halvane::QtDevice dc(painter);
    DrawFormula(dc, m_nFormula);
}
