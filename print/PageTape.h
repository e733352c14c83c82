#pragma once
// Pages drawn once and replayed onto every sheet they are printed on. The
// recorder is a drawing device that keeps the calls of a page, with the
// fonts, pens and brushes they were made in, and answers what a drawing asks
// (resolution, stock font, text extents) from the device the job prints on,
// so that the layout kept is the one that device would give. It measures
// how far down each page's drawing reaches on the way.

#include "platform/draw/Device.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class PageTape {
public:
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // The lowest device y the page's drawing reached (a text by its cell's
    // foot), or from when it drew nothing higher; from for a page not kept.
    int lowestDrawn(int page, int from) const;
    // Draws the page (0-based) onto dc from the state it started in, and
    // gives dc back its font, pen, brush, background mode, text colour and
    // position. Nothing for a page not kept.
    void replay(int page, halvane::draw::Device& dc) const;

private:
    friend class PageTapeRecorder;

    enum class Op : std::uint8_t { Font, Pen, Brush, BkMode, TextColour, Text, MoveTo, LineTo, Polyline, Polygon,
                                   Ellipse };
    // What an operation needs: a point, a font index, a pen or brush, a
    // slice of the text or point store, or an ellipse's box.
    struct Entry {
        Op op;
        std::int32_t a, b, c, d;
    };
    struct PageStart {
        std::size_t entry;
        std::int32_t font;
        halvane::draw::Pen pen;
        halvane::draw::Brush brush;
        halvane::draw::BackgroundMode background;
        halvane::draw::Colour textColour;
        halvane::draw::Point position;
        int lowest;
    };

    std::int32_t fontIndex(const halvane::draw::FontDesc& font);
    void replayEntry(const Entry& e, halvane::draw::Device& dc) const;

    std::vector<Entry> m_entries;
    std::vector<PageStart> m_pages;
    std::vector<halvane::draw::FontDesc> m_fonts;
    std::int32_t m_lastFont = -1;
    std::string m_text;
    std::vector<halvane::draw::Point> m_points;
};

// Records onto a tape. Nothing is drawn on source; fonts selected here are
// selected on it as well, for its text extents to follow them, and its font
// is put back when the recorder goes. A text's extent is asked of source
// once per font: tables measure the same headings and units over and over,
// and a printer shapes the text anew each time. The recorder starts with
// source's font and position and a fresh device's pen, brush, background
// and text colour.
class PageTapeRecorder final : public halvane::draw::Device {
public:
    PageTapeRecorder(PageTape& tape, halvane::draw::Device& source);
    ~PageTapeRecorder() override;
    PageTapeRecorder(const PageTapeRecorder&) = delete;
    PageTapeRecorder& operator=(const PageTapeRecorder&) = delete;

    // Starts a page in the recorder's present state; the calls from here on
    // are the page's.
    void BeginPage();

    int GetDeviceCaps(halvane::draw::Capability cap) const override { return m_source.GetDeviceCaps(cap); }
    halvane::draw::FontDesc GetStockFont() const override { return m_source.GetStockFont(); }
    halvane::draw::FontDesc SelectFont(const halvane::draw::FontDesc& font) override;
    const halvane::draw::FontDesc& CurrentFont() const override { return m_font; }
    halvane::draw::Pen SelectPen(const halvane::draw::Pen& pen) override;
    halvane::draw::Brush SelectBrush(const halvane::draw::Brush& brush) override;
    halvane::draw::BackgroundMode SetBkMode(halvane::draw::BackgroundMode mode) override;
    halvane::draw::Colour SetTextColor(halvane::draw::Colour colour) override;
    void TextOut(int x, int y, std::string_view text) override;
    halvane::draw::Size GetTextExtent(std::string_view text) const override;
    halvane::draw::Point MoveTo(int x, int y) override;
    halvane::draw::Point GetCurrentPosition() const override { return m_position; }
    void LineTo(int x, int y) override;
    void Polyline(const halvane::draw::Point* points, int count) override;
    void Polygon(const halvane::draw::Point* points, int count) override;
    void Ellipse(const halvane::draw::Rect& box) override;

private:
    void add(PageTape::Op op, std::int32_t a = 0, std::int32_t b = 0, std::int32_t c = 0, std::int32_t d = 0);
    void addPoints(PageTape::Op op, const halvane::draw::Point* points, int count);
    void reach(int y);

    // Texts' extents by text, one table per font of the tape.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Extents = std::unordered_map<std::string, halvane::draw::Size, TextHash, std::equal_to<>>;

    PageTape& m_tape;
    halvane::draw::Device& m_source;
    const halvane::draw::FontDesc m_sourceFont;
    halvane::draw::FontDesc m_font;
    std::int32_t m_fontIndex;
    mutable std::vector<Extents> m_extents;
    halvane::draw::Pen m_pen;
    halvane::draw::Brush m_brush;
    halvane::draw::BackgroundMode m_background = halvane::draw::BackgroundMode::Opaque;
    halvane::draw::Colour m_textColour = 0;
    halvane::draw::Point m_position;
};
