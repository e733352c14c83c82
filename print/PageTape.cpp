/*
 * Keeps drawing calls as small entries and plays them back page by page. PageTapeRecorder appends
 * an entry for each call, putting fonts, text and points in the tape's shared stores and their
 * indexes or offsets in the entry; BeginPage marks where a page starts and in which state.
 * PageTape::replay sets that state on a device and runs the page's entries through replayEntry, so
 * a page can be drawn alone, in any order and repeatedly. The recorder's add calls and replayEntry
 * must agree on what a, b, c and d hold for each operation.
 */
#include "print/PageTape.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

using halvane::draw::BackgroundMode;
using halvane::draw::Brush;
using halvane::draw::BrushStyle;
using halvane::draw::Colour;
using halvane::draw::Device;
using halvane::draw::FontDesc;
using halvane::draw::Pen;
using halvane::draw::PenStyle;
using halvane::draw::Point;
using halvane::draw::Rect;

namespace {

// Carries the colour's bit pattern in an entry's signed slot, with no numeric conversion; colourOf
// reverses it. Each copy takes the size of its destination, so the two types must be equally wide.
std::int32_t bitsOf(Colour colour) {
    std::int32_t bits = 0;
    std::memcpy(&bits, &colour, sizeof bits);
    return bits;
}

Colour colourOf(std::int32_t bits) {
    Colour colour = 0;
    std::memcpy(&colour, &bits, sizeof colour);
    return colour;
}

} // namespace

// A page on which nothing was drawn still has INT_MIN as its lowest, so from wins. With from 100,
// a page that reached 250 gives 250 and one that reached 80 gives 100.
int PageTape::lowestDrawn(int page, int from) const {
    if (page < 0 || page >= pageCount())
        return from;
    return std::max(from, m_pages[static_cast<std::size_t>(page)].lowest);
}

// Fonts are only ever appended, so an index stays valid for the entries, page starts and extent
// tables that hold it.
std::int32_t PageTape::fontIndex(const FontDesc& font) {
    // A page selects a handful of fonts over and over.
    if (m_lastFont >= 0 && m_fonts[static_cast<std::size_t>(m_lastFont)] == font)
        return m_lastFont;
    const auto found = std::find(m_fonts.begin(), m_fonts.end(), font);
    if (found == m_fonts.end()) {
        m_fonts.push_back(font);
        m_lastFont = static_cast<std::int32_t>(m_fonts.size() - 1);
    } else {
        m_lastFont = static_cast<std::int32_t>(found - m_fonts.begin());
    }
    return m_lastFont;
}

void PageTape::replayEntry(const Entry& e, Device& dc) const {
    switch (e.op) {
    case Op::Font: dc.SelectFont(m_fonts[static_cast<std::size_t>(e.a)]); break;
    case Op::Pen: dc.SelectPen(Pen{static_cast<PenStyle>(e.a), e.b, colourOf(e.c)}); break;
    case Op::Brush: dc.SelectBrush(Brush{static_cast<BrushStyle>(e.a), colourOf(e.b)}); break;
    case Op::BkMode: dc.SetBkMode(static_cast<BackgroundMode>(e.a)); break;
    case Op::TextColour: dc.SetTextColor(colourOf(e.a)); break;
    // Text and points are found by offset at replay, since a pointer taken while recording would
    // dangle once the store grew.
    case Op::Text:
        dc.TextOut(e.a, e.b, std::string_view(m_text).substr(static_cast<std::size_t>(e.c), static_cast<std::size_t>(e.d)));
        break;
    case Op::MoveTo: dc.MoveTo(e.a, e.b); break;
    case Op::LineTo: dc.LineTo(e.a, e.b); break;
    case Op::Polyline: dc.Polyline(m_points.data() + e.a, e.b); break;
    case Op::Polygon: dc.Polygon(m_points.data() + e.a, e.b); break;
    case Op::Ellipse: dc.Ellipse(Rect{e.a, e.b, e.c, e.d}); break;
    }
}

void PageTape::replay(int page, Device& dc) const {
    if (page < 0 || page >= pageCount())
        return;
    const PageStart& start = m_pages[static_cast<std::size_t>(page)];
    // A page ends where the next one starts, the last at the end of the entries. With starts 0 and
    // 40 and 55 entries, page 0 runs 0 to 39 and page 1 runs 40 to 54.
    const std::size_t end =
        page + 1 < pageCount() ? m_pages[static_cast<std::size_t>(page) + 1].entry : m_entries.size();
    const halvane::draw::FontScope font(dc, m_fonts[static_cast<std::size_t>(start.font)]);
    const halvane::draw::PenScope pen(dc, start.pen);
    const halvane::draw::BrushScope brush(dc, start.brush);
    const halvane::draw::BkModeScope background(dc, start.background);
    // Text colour and position are saved and put back by hand; the scopes above give back the rest
    // on return.
    const Colour colour = dc.SetTextColor(start.textColour);
    const Point position = dc.MoveTo(start.position.x, start.position.y);
    for (std::size_t i = start.entry; i < end; ++i)
        replayEntry(m_entries[i], dc);
    dc.MoveTo(position.x, position.y);
    dc.SetTextColor(colour);
}

// Registering source's font here gives the first page a valid font index even if SelectFont is
// never called. The index is computed from m_font, so m_font must stay declared before it.
PageTapeRecorder::PageTapeRecorder(PageTape& tape, Device& source)
    : m_tape(tape), m_source(source), m_sourceFont(source.CurrentFont()), m_font(m_sourceFont),
      m_fontIndex(tape.fontIndex(m_font)), m_position(source.GetCurrentPosition()) {}

PageTapeRecorder::~PageTapeRecorder() {
    m_source.SelectFont(m_sourceFont);
}

// Entries recorded before the first page belong to none and are not replayed, but the state they
// left is captured here.
void PageTapeRecorder::BeginPage() {
    m_tape.m_pages.push_back(
        {m_tape.m_entries.size(), m_fontIndex, m_pen, m_brush, m_background, m_textColour, m_position, INT_MIN});
}

void PageTapeRecorder::add(PageTape::Op op, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    m_tape.m_entries.push_back({op, a, b, c, d});
}

// Before the first BeginPage there is no page to measure, so the call does nothing.
void PageTapeRecorder::reach(int y) {
    if (!m_tape.m_pages.empty())
        m_tape.m_pages.back().lowest = std::max(m_tape.m_pages.back().lowest, y);
}

// The index and source's font must change together: GetTextExtent files what source measures under
// m_fontIndex, and a mismatch would store one font's extents as another's.
FontDesc PageTapeRecorder::SelectFont(const FontDesc& font) {
    FontDesc old = m_font;
    m_font = font;
    m_fontIndex = m_tape.fontIndex(font);
    m_source.SelectFont(font);
    add(PageTape::Op::Font, m_fontIndex);
    return old;
}

halvane::draw::Size PageTapeRecorder::GetTextExtent(std::string_view text) const {
    // Tables are made when a font is first measured: index 3 with two tables present grows the
    // list to four. This comes before the reference is taken, as growing could move the tables.
    if (m_extents.size() <= static_cast<std::size_t>(m_fontIndex))
        m_extents.resize(static_cast<std::size_t>(m_fontIndex) + 1);
    Extents& known = m_extents[static_cast<std::size_t>(m_fontIndex)];
    if (const auto found = known.find(text); found != known.end())
        return found->second;
    const halvane::draw::Size extent = m_source.GetTextExtent(text);
    known.emplace(text, extent);
    return extent;
}

// Pen, brush, background mode and text colour are kept here and on the tape but not passed to
// source.
Pen PageTapeRecorder::SelectPen(const Pen& pen) {
    const Pen old = m_pen;
    m_pen = pen;
    add(PageTape::Op::Pen, static_cast<std::int32_t>(pen.style), pen.width, bitsOf(pen.colour));
    return old;
}

Brush PageTapeRecorder::SelectBrush(const Brush& brush) {
    const Brush old = m_brush;
    m_brush = brush;
    add(PageTape::Op::Brush, static_cast<std::int32_t>(brush.style), bitsOf(brush.colour));
    return old;
}

BackgroundMode PageTapeRecorder::SetBkMode(BackgroundMode mode) {
    const BackgroundMode old = m_background;
    m_background = mode;
    add(PageTape::Op::BkMode, static_cast<std::int32_t>(mode));
    return old;
}

Colour PageTapeRecorder::SetTextColor(Colour colour) {
    const Colour old = m_textColour;
    m_textColour = colour;
    add(PageTape::Op::TextColour, bitsOf(colour));
    return old;
}

void PageTapeRecorder::TextOut(int x, int y, std::string_view text) {
    // The offset is the store's size before the append; taken afterwards, it would point past this
    // text.
    add(PageTape::Op::Text, x, y, static_cast<std::int32_t>(m_tape.m_text.size()),
        static_cast<std::int32_t>(text.size()));
    m_tape.m_text.append(text);
    // The height can be negative, so its absolute value is used: y 200 with height -40 reaches
    // 240.
    reach(y + std::abs(m_font.height));
}

// A move draws nothing, so it does not count towards the page's lowest point; a line starting here
// will count it.
Point PageTapeRecorder::MoveTo(int x, int y) {
    const Point old = m_position;
    m_position = {x, y};
    add(PageTape::Op::MoveTo, x, y);
    return old;
}

void PageTapeRecorder::LineTo(int x, int y) {
    add(PageTape::Op::LineTo, x, y);
    // Both ends count, so this must run before m_position is overwritten: a line from y 300 up to
    // y 120 reaches 300.
    reach(std::max(m_position.y, y));
    m_position = {x, y};
}

// As with text, the start index is taken before the points are appended. A null pointer or a count
// of zero or less leaves no entry.
void PageTapeRecorder::addPoints(PageTape::Op op, const Point* points, int count) {
    if (points == nullptr || count <= 0)
        return;
    add(op, static_cast<std::int32_t>(m_tape.m_points.size()), count);
    m_tape.m_points.insert(m_tape.m_points.end(), points, points + count);
    for (int i = 0; i < count; ++i)
        reach(points[i].y);
}

void PageTapeRecorder::Polyline(const Point* points, int count) {
    addPoints(PageTape::Op::Polyline, points, count);
}

void PageTapeRecorder::Polygon(const Point* points, int count) {
    addPoints(PageTape::Op::Polygon, points, count);
}

void PageTapeRecorder::Ellipse(const Rect& box) {
    add(PageTape::Op::Ellipse, box.left, box.top, box.right, box.bottom);
    // Taking the larger edge also covers a box given with top and bottom swapped.
    reach(std::max(box.top, box.bottom));
}
