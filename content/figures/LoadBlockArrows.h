#pragma once
// The strokes of a load block in integer units of a figure sheet (x to the
// right, y upwards): its base, its load line, an arrow every step from the
// load line to the base with an open head where the arrow is long enough
// for one, and the closing edge. The viewer's DXF figures and the schematic
// sheets draw the same strokes in the same order.

#include <cstdint>
#include <vector>

namespace halvane::figure {

// Arrow head directions.
enum class Head : uint8_t { Down, Up, Left, Right };

struct SheetStroke {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// The two strokes of an open arrow head with its tip at (x, y).
void AppendArrowHead(std::vector<SheetStroke>& out, int x, int y, Head head);

// A load block: base from (x1, y1) to (x3, y3), load line from (x2, y2) to
// (x4, y4); head Down/Up for a block standing on its base, Left/Right for
// one lying on it. drawBase false leaves the base to the caller. A load line
// parallel to the arrows gives nothing, a step of 0 or less the two lines
// only.
std::vector<SheetStroke> LoadBlockArrows(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, Head head,
                                         bool drawBase, int step);

} // namespace halvane::figure
