/*
 * Draws through the device onto white images, and once into a PDF, then checks measurements and
 * pixels against fixed bounds or against plain Qt painting. Each test wraps a QPainter in the
 * device, selects fonts, pens and brushes, and measures or draws. Where pixels or the finished PDF
 * are examined, painter and device sit in an inner block, so that painting has ended before the
 * result is read. Most expected numbers follow from one rule: a half-width cell is naturally half
 * as wide as the font is high.
 */
#include "platform/qt/QtDevice.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using halvane::QtDevice;
namespace draw = halvane::draw;

namespace {
QImage blankImage() {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The bounding box of the dark pixels.
QRect ink(const QImage& image) {
    // Starts as a null rectangle and grows by union, so a picture without dark pixels gives an
    // empty box. The threshold works on qGray, (11 r + 16 g + 5 b) / 32: pure blue gives 39 and
    // the green (0, 128, 0) gives 64, so coloured text counts as ink, while a light grey of 192
    // does not.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A width of 0 leaves the natural width. The angle is in tenths of a degree, so 900 is a quarter
// turn, and orientation is given the same angle so that the letters turn with their line.
draw::FontDesc gothic(int height, int width = 0, int escapement = 0) {
    draw::FontDesc font;
    font.height = height;
    font.width = width;
    font.escapement = escapement;
    font.orientation = escapement;
    font.face = "ＭＳ ゴシック";
    return font;
}
} // namespace

TEST(QtDevice, MapsTheLayoutFacesToTheIpaFaces) {
    EXPECT_EQ(QtDevice::familyFor("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    EXPECT_EQ(QtDevice::familyFor("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    EXPECT_EQ(QtDevice::familyFor("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    const QFont font = QtDevice::toQFont(gothic(-40, 10));
    EXPECT_EQ(font.pixelSize(), 40);
    // The natural cell of a 40 pixel font is 20 wide; asking for 10 is half of that, hence 50
    // percent.
    EXPECT_EQ(font.stretch(), 50);
}

TEST(QtDevice, FullWidthGlyphsAreTwoCellsAndWidthsStretch) {
    QImage image = blankImage();
    QPainter painter(&image);
    QtDevice dc(painter);
    dc.SelectFont(gothic(-40));
    const int half = dc.GetTextExtent("a").cx;
    EXPECT_NEAR(half, 20, 1);
    // Two full-width characters are four cells, about 80 pixels. The tolerance leaves room for
    // rounding of the measured half-width cell.
    EXPECT_NEAR(dc.GetTextExtent("床組").cx, 4 * half, 2);
    dc.SelectFont(gothic(-40, 10));
    // Four cells of the requested width 10 make 40, where the natural width would give about 80.
    EXPECT_NEAR(dc.GetTextExtent("abcd").cx, 40, 3);
    EXPECT_EQ(dc.GetDeviceCaps(draw::Capability::HorzRes), 400);
    EXPECT_GT(dc.GetDeviceCaps(draw::Capability::LogPixelsX), 0);
}

// A text is shaped once for its extent and its drawing: the extent must be
// the one Qt's metrics give, trailing spaces, tabs and mixed scripts too.
TEST(QtDevice, TextExtentsAreQtsMetrics) {
    QImage image = blankImage();
    QPainter painter(&image);
    QtDevice dc(painter);
    // A natural, a narrowed and a turned font. The turned one must measure like upright text,
    // since QFontMetrics knows nothing of the angle: cx runs along the line of text, whatever its
    // direction.
    const draw::FontDesc fonts[] = {gothic(-40), gothic(-33, 7), gothic(-24, 0, 900)};
    const char* texts[] = {"", " ", "kN/m2  ", "  12.50", "床組 Ｈ-300×300", "ｍｍ\t12", "a\u009Cabc", "ア"};
    for (const draw::FontDesc& font : fonts) {
        dc.SelectFont(font);
        // Made for the same image the painter draws on, so both sides measure at the same
        // resolution.
        const QFontMetrics metrics(QtDevice::toQFont(font), &image);
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            // Asked twice: the second answer comes from the shaped text kept.
            for (int ask = 0; ask < 2; ++ask) {
                const draw::Size size = dc.GetTextExtent(text);
                EXPECT_EQ(size.cx, metrics.horizontalAdvance(QString::fromUtf8(text)));
                EXPECT_EQ(size.cy, metrics.height());
            }
        }
    }
}

TEST(QtDevice, TextHangsFromItsTopLeftAndVerticalTextRunsUpward) {
    QImage image = blankImage();
    {
        QPainter painter(&image);
        QtDevice dc(painter);
        dc.SetBkMode(draw::BackgroundMode::Transparent);
        dc.SelectFont(gothic(-40));
        dc.TextOut(100, 50, "HHHH");
    }
    QRect box = ink(image);
    // The point given is the top left corner of the text and not its baseline; letters standing on
    // a baseline at 50 would put their ink above it.
    EXPECT_GE(box.top(), 50);
    EXPECT_LT(box.bottom(), 50 + 40);
    EXPECT_GE(box.left(), 100);
    EXPECT_GT(box.width(), box.height());

    image = blankImage();
    {
        QPainter painter(&image);
        QtDevice dc(painter);
        dc.SetBkMode(draw::BackgroundMode::Transparent);
        dc.SelectFont(gothic(-40, 0, 900));
        // The anchor is now where the line of text begins, at its lower end: the letters climb
        // from y 250, and their ink stays within the 40 pixels to the right of x 100.
        dc.TextOut(100, 250, "HHHH");
    }
    box = ink(image);
    EXPECT_LE(box.bottom(), 250);
    EXPECT_GT(box.height(), box.width());
    EXPECT_GE(box.left(), 100); // the tops of the letters face smaller x
    EXPECT_LT(box.right(), 100 + 40);
}

TEST(QtDevice, ShapesUseThePenAndBrush) {
    QImage image = blankImage();
    {
        QPainter painter(&image);
        QtDevice dc(painter);
        dc.SelectBrush({draw::BrushStyle::Solid, draw::rgb(192, 192, 192)});
        const draw::Point square[4] = {{10, 10}, {60, 10}, {60, 60}, {10, 60}};
        dc.Polygon(square, 4);
        dc.SelectBrush(draw::kNullBrush);
        dc.Ellipse({100, 100, 140, 140});
        dc.MoveTo(200, 20);
        dc.LineTo(300, 20);
        EXPECT_EQ(dc.GetCurrentPosition(), (draw::Point{300, 20}));
    }
    EXPECT_EQ(image.pixel(30, 30), qRgb(192, 192, 192));
    // On the left edge of the square. No pen was selected, so this is the device's initial pen,
    // which draws black.
    EXPECT_EQ(qGray(image.pixel(10, 30)), 0);
    EXPECT_EQ(image.pixel(120, 120), qRgb(255, 255, 255)); // hollow
    EXPECT_EQ(qGray(image.pixel(250, 20)), 0);
}

// Texts are drawn from glyphs shaped once per font; they must land where
// Qt's own drawText puts them, in their colour, and leave the shape pen alone.
TEST(QtDevice, TextsDrawAsQtDrawsThemAndShapesKeepTheirPen) {
    const char* const texts[] = {"荷重 P = 12.5 kN", "ｶﾀｶﾅ と ひらがな", "  0.00", "Σ", "", "mixed漢字abc"};
    const draw::Colour blue = draw::rgb(0, 0, 255);
    QImage expected = blankImage();
    {
        QPainter painter(&expected);
        // The reference picture, painted with Qt alone. drawText takes a baseline where TextOut
        // takes the top of the text, so the ascent is added to each y.
        QFont font = QtDevice::toQFont(gothic(-20));
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 255));
        const int ascent = QFontMetrics(font, painter.device()).ascent();
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 6; ++i)
                painter.drawText(10 + 200 * round, 20 + 40 * i + ascent, QString::fromUtf8(texts[i]));
        // Set only after the texts, because here one painter pen serves both texts and lines.
        painter.setPen(QPen(QColor(255, 0, 0), 3));
        painter.drawLine(10, 290, 390, 290);
    }
    QImage image = blankImage();
    {
        QPainter painter(&image);
        QtDevice dc(painter);
        dc.SetBkMode(draw::BackgroundMode::Transparent);
        dc.SelectFont(gothic(-20));
        // Selected before the texts, unlike in the reference: the closing line comes out red and 3
        // wide only if drawing blue text leaves this pen in force.
        dc.SelectPen({draw::PenStyle::Solid, 3, draw::rgb(255, 0, 0)});
        dc.SetTextColor(blue);
        // Twice: the second round draws from what the first one shaped.
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 6; ++i)
                dc.TextOut(10 + 200 * round, 20 + 40 * i, texts[i]);
        dc.MoveTo(10, 290);
        dc.LineTo(390, 290);
    }
    // Every pixel must agree, so a glyph shifted by one pixel or blended differently fails.
    EXPECT_EQ(image, expected);

    // A text after a shape of its colour, and a shape after a text.
    image = blankImage();
    {
        QPainter painter(&image);
        QtDevice dc(painter);
        dc.SetBkMode(draw::BackgroundMode::Transparent);
        dc.SelectFont(gothic(-40));
        // This pen has the text's colour but draws nothing. The text must appear all the same, so
        // equal colours alone do not make the pen fit for text.
        dc.SelectPen({draw::PenStyle::Null, 1, blue});
        dc.SetTextColor(blue);
        dc.TextOut(10, 10, "HH");
        dc.SelectPen({draw::PenStyle::Solid, 5, draw::rgb(0, 128, 0)});
        dc.MoveTo(10, 100);
        dc.LineTo(300, 100);
        // Now the text takes the colour of the 5 wide line pen that has just been used.
        dc.SetTextColor(draw::rgb(0, 128, 0));
        dc.TextOut(10, 150, "HH");
        // Only the text colour changes, with no text drawn after it; the next line must still be
        // green.
        dc.SetTextColor(blue);
        dc.MoveTo(10, 250);
        dc.LineTo(300, 250);
    }
    EXPECT_EQ(ink(image.copy(0, 0, 400, 60)).isEmpty(), false);
    EXPECT_EQ(image.pixel(150, 100), qRgb(0, 128, 0));
    EXPECT_EQ(image.pixel(150, 250), qRgb(0, 128, 0));
    // The box is relative to the copied strip, which starts at y 140; hence the 140 added when the
    // full image is read below.
    const QRect secondText = ink(image.copy(0, 140, 400, 60));
    ASSERT_FALSE(secondText.isEmpty());
    // Smoothed letter edges are blends with the white ground, so one pixel of the pure colour
    // anywhere in the box is enough.
    bool green = false;
    for (int x = secondText.left(); x <= secondText.right() && !green; ++x)
        for (int y = secondText.top(); y <= secondText.bottom() && !green; ++y)
            green = image.pixel(x, 140 + y) == qRgb(0, 128, 0);
    EXPECT_TRUE(green);
}

TEST(QtDevice, PrinterPagesKeepToThePaperAndItsPrintableRegion) {
    // Declared before the printer, so the folder is removed only after the printer that writes
    // into it is gone.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    const draw::PageMetrics page = QtDevice::printerMetrics(printer);
    EXPECT_EQ(page.dpiX, printer.logicalDpiX());
    // Width in dots is 210 mm * dpi / 25.4, kept in whole numbers: at 600 dpi, 210 * 600 * 10 /
    // 254 = 4960. The paper's 595 points give 4958 there, hence the tolerance.
    EXPECT_NEAR(page.physicalWidth, 210 * page.dpiX * 10 / 254, 10); // A4 is 210 mm (595 points) wide
    EXPECT_LE(page.offsetX + page.horzRes, page.physicalWidth);
    {
        // The PDF is completed when this painter ends with the block, so the file size is asked
        // only afterwards.
        QPainter painter(&printer);
        QtDevice dc(painter, page);
        dc.SelectFont(gothic(-80));
        dc.TextOut(100, 100, "概略図");
        dc.MoveTo(100, 300);
        dc.LineTo(1000, 300);
    }
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("page.pdf"))).size(), 1000);
}
