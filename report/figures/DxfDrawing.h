#pragma once
// CDxfDrawing: the drawing surface of every report figure. A figure writer
// makes one on its stack, creates the component, sets the extents, draws in
// integer drawing units (x to the right, y upwards) and saves the drawing
// once. The class adds what the component lacks: where a text goes relative
// to its anchor, how wide a text is, and how load arrows are built from
// lines. Dimensions are built by the figure model.
//
// Texts are UTF-8 here and reach the component as CP932; widths are counted
// on the CP932 form. A full-width character cell is one text height wide.

#include "content/figures/FigureModel.h"
#include "report/figures/DxfComponent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct DxfPoint {
    int32_t x;
    int32_t y;
    bool operator==(const DxfPoint&) const = default;
};

// What a figure writer did. A figure with nothing to draw writes no file; a
// failed save leaves no file under the figure's name and the caller must
// report it.
enum class FigureStatus { Written, NothingToDraw, SaveFailed };

class CDxfDrawing {
public:
    CDxfDrawing();
    virtual ~CDxfDrawing();
    CDxfDrawing(const CDxfDrawing&) = delete;
    CDxfDrawing& operator=(const CDxfDrawing&) = delete;

    // ---- life of a figure ----
    bool CreateDxfComponent();
    void SetDxfExtents(int left, int top, int right, int bottom);
    // Writes the file and releases the component; false when there was no
    // component or the file could not be written (no file is left then).
    [[nodiscard]] bool SaveDxfFile(const std::string& path);

    // ---- drawing ----
    void DrawDxfLine(int x1, int y1, int x2, int y2);
    void FillDxfRectangle(int x1, int y1, int x2, int y2);
    void FillDxfTriangle(int x1, int y1, int x2, int y2, int x3, int y3);
    // A closed polyline of two half-circle arcs.
    void DrawDxfCircle(int x, int y, int radius);
    void DrawDxfNumberMark(int x, int y, int value);
    // A text by a segment (x1, y1)-(x2, y2): align's low digit places it
    // along the segment, the next above or below it, the third picks the
    // segment's middle or an end; vertical 1 turns it upward, 0 keeps it
    // level, -1 follows the segment. end is where the text ends.
    void DrawDxfTextBeside(DxfPoint& end, int x1, int y1, int x2, int y2, std::string_view text, int align,
                           int vertical);
    // A text with its insertion point (the lower left of its cell) at (x, y),
    // turned upwards when vertical; the figure model places its own texts,
    // and they keep clear of texts the writer drew before them by the same
    // rule (away from their anchor: downward for a text hanging below it).
    void DrawDxfTextAt(double x, double y, std::string_view text, bool vertical, bool hangsBelow = false);
    unsigned char SetDxfLineAttribute(unsigned char value);
    double SetDxfTextHeight(double height);
    double GetDxfTextHeight() const { return m_textHeight; }
    // The box of everything drawn so far (texts by their cells); false
    // while nothing is.
    bool GetDxfDrawnBox(halvane::figure::TextBox& box) const;

    // ---- load arrows ----
    void DrawDxfLoadArrows(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int type, int drawBase,
                           int step);

private:
    // Where a text goes, before it keeps clear of the texts drawn before it.
    struct TextPlacement {
        DxfPoint insertion;
        DxfPoint end;
        bool vertical;
        DxfPoint anchor; // set by placeTextBeside
    };
    TextPlacement placeTextBeside(int x1, int y1, int x2, int y2, std::string_view text, int align,
                                  int vertical) const;
    // Moves a text that would overlap one drawn before it to the first free
    // row, by the figure model's rule; returns the shift.
    DxfPoint keepApart(const TextPlacement& p, std::string_view text, int align);
    // Hands a text to the component, its insertion point at (x, y).
    void textAt(double x, double y, std::string_view text, bool vertical);
    void drew(double left, double bottom, double right, double top);

    std::unique_ptr<DxfComponent> m_component;
    std::vector<halvane::figure::TextBox> m_placedTexts;
    halvane::figure::TextBox m_drawn{};
    bool m_anyDrawn = false;
    int32_t m_extents[4] = {0, 0, 0, 0};
    double m_textHeight = 22.0;
};
