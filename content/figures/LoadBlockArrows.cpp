/*
 * Builds a load block as one flat list of integer strokes, appended in drawing order. A single
 * loop serves standing and lying blocks by swapping the roles of x and y.
 */
#include "content/figures/LoadBlockArrows.h"

#include <cstdlib>

namespace halvane::figure {

namespace {

constexpr int kHeadLength = 15;
constexpr int kHeadHalfWidth = 4;

} // namespace

// Both strokes end at the tip, so Down opens upwards, from y to y + 15.
void AppendArrowHead(std::vector<SheetStroke>& out, int x, int y, Head head) {
    const int l = kHeadLength;
    const int w = kHeadHalfWidth;
    switch (head) {
    case Head::Down: out.insert(out.end(), {{x - w, y + l, x, y}, {x + w, y + l, x, y}}); break;
    case Head::Up: out.insert(out.end(), {{x - w, y - l, x, y}, {x + w, y - l, x, y}}); break;
    case Head::Left: out.insert(out.end(), {{x + l, y - w, x, y}, {x + l, y + w, x, y}}); break;
    case Head::Right: out.insert(out.end(), {{x - l, y - w, x, y}, {x - l, y + w, x, y}}); break;
    }
}

std::vector<SheetStroke> LoadBlockArrows(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, Head head,
                                         bool drawBase, int step) {
    std::vector<SheetStroke> out;
    const bool upright = head == Head::Down || head == Head::Up;
    // loadAt divides by this difference, so equal ends must leave here.
    if (upright ? x2 == x4 : y2 == y4)
        return out;
    if (drawBase)
        out.push_back({x1, y1, x3, y3});
    out.push_back({x2, y2, x4, y4});
    if (step <= 0)
        return out;   // no spacing, no marks: the loop below would never end

    // The load line's height over x (or its x over y for a lying block).
    const auto loadAt = [&](int t) {
        return upright ? static_cast<int>(y2 + static_cast<double>(y4 - y2) * (t - x2) / (x4 - x2))
                       : static_cast<int>(x2 + static_cast<double>(x4 - x2) * (t - y2) / (y4 - y2));
    };
    // The walk runs upwards only: arrows need x1 below x3, or y3 below y1 when lying.
    const int from = upright ? x1 : y3;
    // Keeps the last arrow off the closing edge: from 0 to 100 with step 30, stop is 90 and arrows
    // stand at 0, 30 and 60.
    const int stop = (upright ? x3 : y1) - step / 3;
    const int base = upright ? y1 : x3;
    for (int t = from; t < stop; t += step) {
        const int reach = loadAt(t);
        out.push_back(upright ? SheetStroke{t, base, t, reach} : SheetStroke{base, t, reach, t});
        // An arrow of exactly the head's length stays bare.
        if (std::abs(reach - base) > kHeadLength)
            upright ? AppendArrowHead(out, t, base, head) : AppendArrowHead(out, base, t, head);
    }
    // The closing head depends on the load's height at stop, a third of a step inside the edge,
    // not at the edge.
    const bool closingHead = std::abs(loadAt(stop) - base) > kHeadLength;
    if (upright) {
        out.push_back({x3, y3, x4, y4});
        if (closingHead)
            AppendArrowHead(out, x3, y3, head);
    } else {
        out.push_back({x1, y1, x2, y2});
        if (closingHead)
            AppendArrowHead(out, x1, y1, head);
    }
    return out;
}

} // namespace halvane::figure
