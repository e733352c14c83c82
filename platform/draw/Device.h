#pragma once
// The drawing surface of the print renderer, the outline view and the formula
// labels: integer device units with y growing downward, fonts described by
// height, width and escapement, pens and brushes selected by value, a current
// position, and text placed by the top-left corner of its first cell. A
// selection returns what it replaced, so every drawing routine can put the
// device back the way it found it. Texts are UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace halvane::draw {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A font by description. The height is the character height, stored
// negative; a width of 0 is the face's natural width (half the height for a
// half-width cell). Escapement is in tenths of a degree; 900 runs upward.
struct FontDesc {
    int height = -16;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    bool italic = false;
    int charSet = 128;            // Shift-JIS: the faces are Japanese
    int pitchAndFamily = 0;
    std::string face;             // UTF-8, e.g. "ＭＳ ゴシック"
    friend bool operator==(const FontDesc&, const FontDesc&) = default;
};

using Colour = std::uint32_t;     // 0x00BBGGRR, as the figures give red, green, blue
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>(r) | static_cast<Colour>(g) << 8 | static_cast<Colour>(b) << 16;
}

enum class PenStyle { Solid, Dash, Dot, Null };
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 0;                // 0: one device unit
    Colour colour = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Null };
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Colour colour = rgb(255, 255, 255);
    friend bool operator==(const Brush&, const Brush&) = default;
};
inline constexpr Brush kNullBrush{BrushStyle::Null, 0};
inline constexpr Brush kBlackBrush{BrushStyle::Solid, 0};

enum class BackgroundMode { Transparent = 1, Opaque = 2 };

enum class Capability {
    LogPixelsX,
    LogPixelsY,
    PhysicalWidth,   // the paper, device units
    PhysicalHeight,
    PhysicalOffsetX, // where the printable region starts on the paper
    PhysicalOffsetY,
    HorzRes,         // the printable region's size
    VertRes,
};

// What a device reports of itself: resolutions, the paper and the printable
// region on it (device units).
struct PageMetrics {
    int dpiX = 96;
    int dpiY = 96;
    int physicalWidth = 0;
    int physicalHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
    int horzRes = 0;
    int vertRes = 0;
};

// What GetDeviceCaps reports of a page.
inline int PageCapability(const PageMetrics& page, Capability cap) {
    switch (cap) {
    case Capability::LogPixelsX: return page.dpiX;
    case Capability::LogPixelsY: return page.dpiY;
    case Capability::PhysicalWidth: return page.physicalWidth;
    case Capability::PhysicalHeight: return page.physicalHeight;
    case Capability::PhysicalOffsetX: return page.offsetX;
    case Capability::PhysicalOffsetY: return page.offsetY;
    case Capability::HorzRes: return page.horzRes;
    case Capability::VertRes: return page.vertRes;
    }
    return 0;
}

class Device {
public:
    virtual ~Device() = default;

    virtual int GetDeviceCaps(Capability cap) const = 0;
    // The description of the device's system font, the starting point of
    // every font the renderer makes.
    virtual FontDesc GetStockFont() const = 0;

    virtual FontDesc SelectFont(const FontDesc& font) = 0;
    virtual const FontDesc& CurrentFont() const = 0;
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;
    virtual BackgroundMode SetBkMode(BackgroundMode mode) = 0;
    // The colour of the text that follows; returns the previous one. Black
    // until set.
    virtual Colour SetTextColor(Colour colour) = 0;

    // Text with its first cell's top-left corner at (x, y); a font with
    // escapement 900 runs toward smaller y with the character tops toward
    // smaller x.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Width along the text and the cell height, in the current font.
    virtual Size GetTextExtent(std::string_view text) const = 0;

    // Moves the current position; returns the previous one.
    virtual Point MoveTo(int x, int y) = 0;
    virtual Point GetCurrentPosition() const = 0;
    // A line from the current position to (x, y), which becomes current.
    virtual void LineTo(int x, int y) = 0;
    virtual void Polyline(const Point* points, int count) = 0;
    // Closed, outlined with the pen and filled with the brush.
    virtual void Polygon(const Point* points, int count) = 0;
    virtual void Ellipse(const Rect& box) = 0;
};

// Restores the font, pen, brush or background mode on leaving a scope.
class FontScope {
public:
    FontScope(Device& dc, const FontDesc& font) : m_dc(dc), m_old(dc.SelectFont(font)) {}
    ~FontScope() { m_dc.SelectFont(m_old); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;
private:
    Device& m_dc;
    FontDesc m_old;
};

class BrushScope {
public:
    BrushScope(Device& dc, const Brush& brush) : m_dc(dc), m_old(dc.SelectBrush(brush)) {}
    ~BrushScope() { m_dc.SelectBrush(m_old); }
    BrushScope(const BrushScope&) = delete;
    BrushScope& operator=(const BrushScope&) = delete;
private:
    Device& m_dc;
    Brush m_old;
};

class PenScope {
public:
    PenScope(Device& dc, const Pen& pen) : m_dc(dc), m_old(dc.SelectPen(pen)) {}
    ~PenScope() { m_dc.SelectPen(m_old); }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;
private:
    Device& m_dc;
    Pen m_old;
};

class BkModeScope {
public:
    BkModeScope(Device& dc, BackgroundMode mode) : m_dc(dc), m_old(dc.SetBkMode(mode)) {}
    ~BkModeScope() { m_dc.SetBkMode(m_old); }
    BkModeScope(const BkModeScope&) = delete;
    BkModeScope& operator=(const BkModeScope&) = delete;
private:
    Device& m_dc;
    BackgroundMode m_old;
};

} // namespace halvane::draw
