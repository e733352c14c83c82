#pragma once
// CDxfDrawing: the drawing surface of every report figure. A figure writer
// makes one on its stack, creates the component, sets the extents, draws in
// integer drawing units (x to the right, y upwards) and saves the drawing
// once. The class adds what the component lacks: where a text goes relative
// to its anchor, how wide a text is, and how dimensions, chains, load arrows
// and section symbols are built from lines (DxfDimensions.cpp).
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
    bool HasDxfComponent() const { return m_component != nullptr; }

    // ---- drawing ----
    void DrawDxfLine(int x1, int y1, int x2, int y2);
    void FillDxfRectangle(int x1, int y1, int x2, int y2);
    void FillDxfTriangle(int x1, int y1, int x2, int y2, int x3, int y3);
    // A closed polyline of two half-circle arcs.
    void DrawDxfCircle(int x, int y, int radius);
    void DrawDxfPolyline(const DxfPoint* points, int count, int flag);
    void DrawDxfNumberMark(int x, int y, int value);
    void DrawDxfText(DxfPoint& end, int x, int y, std::string_view text, int align, int vertical);
    void DrawDxfTextBeside(DxfPoint& end, int x1, int y1, int x2, int y2, std::string_view text, int align,
                           int vertical);
    // A text with its insertion point (the start of its base line) at (x, y),
    // turned upwards when vertical; the figure model places its own texts,
    // and they keep clear of texts the writer drew before them by the same
    // rule (away from their anchor: downward for a text hanging below it).
    void DrawDxfTextAt(double x, double y, std::string_view text, bool vertical, bool hangsBelow = false);
    int GetDxfTextWidth(std::string_view text) const;
    unsigned char SetDxfLineAttribute(unsigned char value);
    double SetDxfTextHeight(double height);
    double GetDxfTextHeight() const { return m_textHeight; }

    // ---- dimensions and symbols (DxfDimensions.cpp) ----
    void DrawDxfDimension(int code, int offset, std::string_view label, int x1, int y1, int x2, int y2, int bx,
                          int by);
    void DrawDxfDimensionChain(int code, int offset, const std::string* labels, const DxfPoint* points, int n);
    void DrawDxfLoadArrows(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int type, int drawBase,
                           int step);
    void DrawDxfArrowHead(int x, int y, int type);
    void DrawDxfArrow(int x1, int y1, int x2, int y2);
    void DrawDxfHSection(DxfPoint& result, DxfPoint point, int type, int width, int height, int thickness);
    void DrawDxfFractionLabel(DxfPoint& result, int x, int y, std::string_view numerator,
                              std::string_view denominator, std::string_view suffix);
    void DrawDxfTriangle(int x1, int y1, int x2, int y2, int x3, int y3);

    // ---- label formatters ----
    static double NudgeDxfValue(double x);
    static std::string FormatDxfValue(const char* format, double value);
    static std::string FormatDxfFixed2(double value);
    static std::string FormatDxfFixed3(double value);
    static std::string FormatDxfInt(const char* format, int value);

private:
    // Where DrawDxfText would put a text, without drawing it.
    struct TextPlacement {
        DxfPoint insertion;
        DxfPoint end;
        bool vertical;
        DxfPoint anchor; // set by placeTextBeside
    };
    TextPlacement placeText(int x, int y, std::string_view text, int align, int vertical) const;
    TextPlacement placeTextBeside(int x1, int y1, int x2, int y2, std::string_view text, int align,
                                  int vertical) const;
    void layoutDimension(int code, int offset, std::string_view label, int x1, int y1, int x2, int y2, int bx,
                         int by);
    void drawDimensionLines();
    void resetChain();

    // Moves a text that would overlap one drawn before it to the first free
    // row, by the figure model's rule; returns the shift.
    DxfPoint keepApart(const TextPlacement& p, std::string_view text, int align);

    std::unique_ptr<DxfComponent> m_component;
    std::vector<halvane::figure::TextBox> m_placedTexts;
    int32_t m_extents[4] = {0, 0, 0, 0};
    double m_extensionOvershoot = 10.0;
    double m_extensionGap = 6.0;
    double m_farGap = 15.0;
    double m_nearGap = 5.0;
    double m_textOffset = 8.0;
    double m_textHeight = 22.0;

    // Working storage of the current dimension.
    DxfPoint m_dimPoints[6] = {};    // ext 1 start, line start, ext 1 end, ext 2 start, line end, ext 2 end
    DxfPoint m_extendedLine[2] = {};
    DxfPoint m_arrow1[3] = {};       // base, tip, base
    DxfPoint m_arrow2[3] = {};
    int32_t m_labelWidth = 0;
    int32_t m_dimLength = 0;
    int32_t m_outside = 0;
    bool m_vertical = false;
    // Chain state.
    int32_t m_linkCount = 0;
    int32_t m_previousArrowMode = 0;
    int32_t m_arrowMode = 0;         // 0 both heads, 1 first only, 2 junction mark, 3 mark and second head
    int32_t m_lastLabelEnd = 0;
    int32_t m_alternated = 0;
};
