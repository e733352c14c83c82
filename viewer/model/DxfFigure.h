#pragma once
// A report figure read from its DXF file: the ASCII DXF of release 12 that
// the figure writers produce (LINE, TEXT, SOLID, CIRCLE, POLYLINE with its
// VERTEX list and SEQEND; texts in CP932). Entities of other types are
// skipped. Coordinates stay in drawing units, y upwards.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

struct DxfPoint {
    double x = 0.0;
    double y = 0.0;
};

struct DxfText {
    // insertion point: the left end of the foot of the text's cell, which
    // is height high; the glyphs stand on their base line, the face's
    // descent above it, as the printed figures set a text by its cell
    DxfPoint at;
    double height = 0.0;
    double angle = 0.0;     // degrees, anticlockwise
    bool centred = false;   // centred both ways on at
    std::string text;       // UTF-8
    int cells = 0;          // width in half-width cells (its CP932 bytes)
};

struct DxfPolyline {
    std::vector<DxfPoint> points;
    bool closed = false;
};

struct DxfBounds {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    bool empty = true;
    void add(double x, double y);
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};

struct DxfFigure {
    std::vector<DxfPoint> lines;      // pairs of end points
    std::vector<DxfPoint> solids;     // groups of four corners, DXF order
    std::vector<DxfPoint> circles;    // centre
    std::vector<double> radii;        // one per circle
    std::vector<DxfText> texts;
    std::vector<DxfPolyline> polylines;
    DxfBounds extents;                // the header's $EXTMIN/$EXTMAX, when given

    bool isEmpty() const {
        return lines.empty() && solids.empty() && circles.empty() && texts.empty() && polylines.empty();
    }
    // Everything drawn, texts by their approximate box, and the header's
    // extents: the part of the drawing plane a figure is scaled from.
    DxfBounds bounds() const;
};

// Where a figure stands in the box of its figure line: page units per
// drawing unit, and the page point of the drawing's lower left (bounds()
// minX, maxY at the top). The figure is scaled to the box, the same both
// ways, and centred in it; two figures with the same run across share one
// placement along x on lines of one width, whatever their heights.
struct DxfFit {
    double scale = 0.0;
    double left = 0.0;    // page x of bounds().minX
    double top = 0.0;     // page y of bounds().maxY (page y runs downwards)
    double minX = 0.0;
    double maxY = 0.0;
    double pageX(double x) const { return left + (x - minX) * scale; }
    double pageY(double y) const { return top + (maxY - y) * scale; }
};
DxfFit FitDxfFigure(const DxfBounds& bounds, double boxLeft, double boxTop, double boxWidth, double boxHeight);
// The height of the box a figure line of the given width gives its figure:
// the figure's proportions, within bounds; a figure that cannot be read
// (null) gets a box half as high as wide.
double FigureLineHeight(const DxfFigure* figure, double width);

enum class DxfStatus { Ok, Missing, NotDxf, Damaged };

// Bounds on what one figure may hold; a file beyond them is refused.
inline constexpr std::size_t kMaxDxfBytes = 32u << 20;
inline constexpr std::size_t kMaxDxfEntities = 500000;

[[nodiscard]] DxfStatus ReadDxfFigure(std::string_view bytes, DxfFigure& out);
[[nodiscard]] DxfStatus LoadDxfFigure(const std::string& path, DxfFigure& out);

} // namespace viewer
