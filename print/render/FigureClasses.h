#pragma once
// Small geometry pieces with which the page writer places labels and draws
// dimension marks and radical signs: an anchor point with its rule for a text
// box, a line with its rule for a label, one dimension with its end marks, and
// the root sign of formulas. Device units, y growing downward.

#include "platform/draw/Device.h"

class CFigAnchor {
public:
    CFigAnchor() = default;
    CFigAnchor(int x_, int y_, int gap_, int vertical_) : x(x_), y(y_), gap(gap_), vertical(vertical_) {}
    void Set(int x_, int y_, int gap_, int vertical_) { *this = CFigAnchor(x_, y_, gap_, vertical_); }
    halvane::draw::Point GetPoint() const { return {x, y}; }
    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetGap() const { return gap; }
    int IsVertical() const { return vertical; }
    void Clear() { *this = CFigAnchor(); }
    // The top-left point of a w x h text box placed at the anchor by the
    // placement bits 0xF (across) and 0xF0 (above, below) of flags.
    halvane::draw::Point GetTextPos(int w, int h, int flags) const;

    int x = 0;
    int y = 0;
    int gap = 0;
    int vertical = 0;
};

class CFigLine {
public:
    CFigLine() = default;
    CFigLine(int x1, int y1, int x2, int y2, int gap, int vertical) { Set(x1, y1, x2, y2, gap, vertical); }
    void Set(int x1, int y1, int x2, int y2, int gap, int vertical);
    halvane::draw::Point GetStart() const { return start.GetPoint(); }
    halvane::draw::Point GetEnd() const { return end.GetPoint(); }
    // 0 a point, 1 vertical (start the lower end), 2 horizontal (start the
    // left end), 3 rising and 4 falling to the right (start the left end).
    // Reorders the ends as it says.
    int GetDirection(halvane::draw::Size* extent);
    halvane::draw::Point GetLabelAnchor(int w, int h, int dx, int dy, int flags, int direction);
    halvane::draw::Point GetLabelPos(int w, int h, int flags);

    CFigAnchor start;
    CFigAnchor end;
    halvane::draw::Point labelPoint;
};

class CFigDimension {
public:
    CFigDimension(int dpiX_, int dpiY_) : dpiX(dpiX_), dpiY(dpiY_) {}
    void LayoutLinear(int flags, halvane::draw::Point p1, halvane::draw::Point base, halvane::draw::Point p2, int gap,
                      int extensionOffset, int overshoot);
    // The end marks by flags & 0xF0000 with the device's current pen; with
    // outside 1 the marks point inward from outside and leaders continue the
    // dimension line.
    void Draw(halvane::draw::Device& dc, int flags, int outside);
    halvane::draw::Point GetPoint(int i) const { return i >= 0 && i < 6 ? points[i] : halvane::draw::Point{}; }
    int GetLength() const { return length; }
    static int MmToDevice(double mm, int dpi);

    int dpiX = 0;
    int dpiY = 0;
    int length = 0;
    int side = 0;
    halvane::draw::Point points[6];
    halvane::draw::Point startMark[4];
    halvane::draw::Point endMark[4];
    halvane::draw::Point leaders[2];

private:
    void LayoutMarks(int flags, int outside);
};

class CFigMark {
public:
    CFigMark() = default;
    CFigMark(int height_, int unitWidth_, int extra_) : height(height_), unitWidth(unitWidth_), extra(extra_) {}
    virtual ~CFigMark() = default;
    void Set(int height_, int unitWidth_, int extra_) {
        height = height_;
        unitWidth = unitWidth_;
        extra = extra_;
    }
    int GetHeight() const { return height; }
    int GetUnitWidth() const { return unitWidth; }
    int GetExtra() const { return extra; }

    int height = 0;
    int unitWidth = 0;
    int extra = 0;
};

class CFigRadicalSign : public CFigMark {
public:
    CFigRadicalSign() = default;
    CFigRadicalSign(int x, int y, int height_, int unitWidth_) : CFigMark(height_, unitWidth_, 0), origin{x, y} {}
    void Place(int x, int y, int height_, int unitWidth_) {
        origin = {x, y};
        Set(height_, unitWidth_, 0);
    }
    // Lays the sign out over a radicand a wide and b high; returns the size
    // of sign and radicand together.
    halvane::draw::Size Layout(int a, int b);
    // The four strokes, offset by (dx, dy); the current position is kept.
    void Draw(halvane::draw::Device& dc, int dx, int dy) const;
    halvane::draw::Point GetRadicandPos() const { return radicandPos; }

    halvane::draw::Point corners[5];
    halvane::draw::Point radicandPos;
    halvane::draw::Point origin;
};
