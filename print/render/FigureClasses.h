#pragma once
// Small geometry pieces with which the page writer places labels and draws
// radical signs: an anchor point with its rule for a text box, a line with its
// rule for a label, and the root sign of formulas. Device units, y growing
// downward.

#include "platform/draw/Device.h"

class CFigAnchor {
public:
    CFigAnchor() = default;
    CFigAnchor(int x_, int y_, int gap_, int vertical_) : x(x_), y(y_), gap(gap_), vertical(vertical_) {}
    void Set(int x_, int y_, int gap_, int vertical_) { *this = CFigAnchor(x_, y_, gap_, vertical_); }
    halvane::draw::Point GetPoint() const { return {x, y}; }
    int GetGap() const { return gap; }
    int IsVertical() const { return vertical; }
    // The top-left point of a w x h text box placed at the anchor by the
    // placement bits 0xF (across) and 0xF0 (above, below) of flags.
    halvane::draw::Point GetTextPos(int w, int h, int flags) const;

private:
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
    // 0 a point, 1 vertical (start the lower end), 2 horizontal (start the
    // left end), 3 rising and 4 falling to the right (start the left end).
    // Reorders the ends as it says.
    int GetDirection(halvane::draw::Size* extent);
    halvane::draw::Point GetLabelAnchor(int w, int h, int dx, int dy, int flags, int direction);
    halvane::draw::Point GetLabelPos(int w, int h, int flags);

private:
    CFigAnchor start;
    CFigAnchor end;
    halvane::draw::Point labelPoint;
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

private:
    int height = 0;
    int unitWidth = 0;
    int extra = 0;
};

class CFigRadicalSign : public CFigMark {
public:
    CFigRadicalSign() = default;
    CFigRadicalSign(int x, int y, int height_, int unitWidth_) : CFigMark(height_, unitWidth_, 0), origin{x, y} {}
    // Lays the sign out over a radicand a wide and b high; returns the size
    // of sign and radicand together.
    halvane::draw::Size Layout(int a, int b);
    // The four strokes, offset by (dx, dy); the current position is kept.
    void Draw(halvane::draw::Device& dc, int dx, int dy) const;

private:
    halvane::draw::Point corners[5];
    halvane::draw::Point radicandPos;
    halvane::draw::Point origin;
};
