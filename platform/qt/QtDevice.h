#pragma once
// The drawing device on a QPainter: widgets, images, printers and PDF. Text
// is placed by the top-left corner of its cell (drawn at y + ascent); a font
// with escapement 900 runs upward. The Japanese faces the layouts name are
// the IPA faces here, whose full-width glyphs are two half-width cells, and a
// font's width is reached by stretching the face.

#include "platform/draw/Device.h"

#include <QFont>
#include <QPoint>

#include <memory>

class QPainter;
class QPrinter;

namespace halvane {

class QtDevice : public draw::Device {
public:
    // Resolutions are the paint device's logical ones; the page is the paint
    // device itself (no unprintable border) unless given.
    explicit QtDevice(QPainter& painter);
    QtDevice(QPainter& painter, const draw::PageMetrics& page);
    ~QtDevice() override;

    int GetDeviceCaps(draw::Capability cap) const override;
    draw::FontDesc GetStockFont() const override;
    draw::FontDesc SelectFont(const draw::FontDesc& font) override;
    const draw::FontDesc& CurrentFont() const override { return m_font; }
    draw::Pen SelectPen(const draw::Pen& pen) override;
    draw::Brush SelectBrush(const draw::Brush& brush) override;
    draw::BackgroundMode SetBkMode(draw::BackgroundMode mode) override;
    draw::Colour SetTextColor(draw::Colour colour) override;
    void TextOut(int x, int y, std::string_view text) override;
    draw::Size GetTextExtent(std::string_view text) const override;
    draw::Point MoveTo(int x, int y) override;
    draw::Point GetCurrentPosition() const override { return m_position; }
    void LineTo(int x, int y) override;
    void Polyline(const draw::Point* points, int count) override;
    void Polygon(const draw::Point* points, int count) override;
    void Ellipse(const draw::Rect& box) override;

    // The face a layout's face name is drawn with.
    static QString familyFor(const std::string& face);
    static QFont toQFont(const draw::FontDesc& font);
    // A printer's paper, printable region and resolution in device units.
    static draw::PageMetrics printerMetrics(QPrinter& printer);

private:
    struct ShapedText;
    struct ShapedFont;
    struct ShapedTexts;

    void applyPen();
    void applyBrush();
    // A text is drawn with its colour as the painter's pen, a shape with the
    // selected pen. The painter's pen is changed only when the drawing needs
    // another one: a printer writes a graphics state for every change.
    void useTextPen();
    void useShapePen();
    // The device's font among those it has shaped texts in.
    ShapedFont& currentFont();
    // The text's glyphs and advance in font, shaped at its first call.
    const ShapedText& shapedText(ShapedFont& font, std::string_view text) const;
    // True when the text was drawn from its shaped glyphs.
    bool drawShapedText(int x, int y, int ascent, std::string_view text);
    // Texts of one face drawn one after another go to the painter as one
    // glyph run, and lines one after another as one path, drawn before
    // anything else is (or the pen, the text colour or the background mode
    // changes): a printer writes a text state and a fill colour for every
    // run it is given, and a stroke for every line.
    void flushTexts();

    struct PendingTexts;

    QPainter& m_painter;
    draw::PageMetrics m_page;
    draw::FontDesc m_font;
    QFont m_qfont;
    draw::Pen m_pen;
    draw::Brush m_brush;
    draw::BackgroundMode m_background = draw::BackgroundMode::Opaque;
    draw::Colour m_textColour = 0;
    draw::Point m_position;
    enum class PainterPen { Shape, Text } m_painterPen = PainterPen::Shape;
    bool m_fontSet = false;
    std::unique_ptr<ShapedTexts> m_shaped;
    std::unique_ptr<PendingTexts> m_pending;
};

} // namespace halvane
