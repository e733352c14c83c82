#pragma once
// The drawing rules of the schematic live-load figures, building a figure
// model: integer units of the viewer's figure sheet (x to the right, y
// upwards), texts 22 high placed beside their anchors, dimensions with
// extension lines and open arrow heads, dimension chains, load blocks and
// fraction labels. The viewer draws the model one to one; the printed sheet
// scales it into its frame.

#include "content/figures/FigureModel.h"
#include "content/figures/LoadBlockArrows.h"

#include <string>
#include <string_view>

namespace halvane::figure {

struct SheetPoint {
    int x = 0;
    int y = 0;
};

// Text alignment codes: the low nibble places the text along its anchor
// (0x0 centred, 0x1/0x2 ending/starting a near gap before/after it,
// 0x4/0x8 a far gap), the next one across it (0x00 centred, 0x10 above,
// 0x20 below). A dimension's code adds its side (0x1000 below, 0x2000 left,
// 0x4000 right, else above) and 0x10000 bits that the sheet ignores.
inline constexpr int kSheetAbove = 0x10;
inline constexpr int kSheetBelow = 0x20;
inline constexpr int kSheetStartsAfter = 0x02;
inline constexpr int kSheetFarAfter = 0x08;
inline constexpr int kDimensionAbove = 0x20010;
inline constexpr int kDimensionBelow = 0x21010;
inline constexpr int kDimensionLeft = 0x22010;
inline constexpr int kDimensionRight = 0x24010;
inline constexpr int kDimensionLeftAtEnd = 0x22111;   // the label at the line's lower end

// Where a text of height h goes for its anchor and alignment code, on the
// sheets of both outputs: its insertion point (its lower left, or for a
// text turned upward (vertical 1) its lower right before turning), the
// point where it ends and the anchor it was placed by.
struct SheetTextPlacement {
    SheetPoint insertion;
    SheetPoint end;
    bool vertical = false;
    SheetPoint anchor;
};
SheetTextPlacement PlaceSheetText(int x, int y, std::string_view text, int align, int vertical, double height);
// The same beside a segment: anchored at its middle, or at its lower or
// upper end (align 0x100, 0x200); a text beside an upright segment runs
// upward unless vertical (0 or 1, -1 to follow the segment) says otherwise.
SheetTextPlacement PlaceSheetTextBeside(int x1, int y1, int x2, int y2, std::string_view text, int align,
                                        int vertical, double height);

class SchematicSheet {
public:
    explicit SchematicSheet(FigureModel& model) : m_model(model) {}

    double TextHeight() const { return m_textHeight; }
    // Returns the previous height.
    double SetTextHeight(double height);

    void Line(int x1, int y1, int x2, int y2);
    // A filled rectangle between two corners.
    void FillRectangle(int x1, int y1, int x2, int y2);
    // An open arrow head with its tip at (x, y).
    void ArrowHead(int x, int y, Head head);
    // A downward load arrow: head at (x, y), shaft up to top.
    void LoadArrow(int x, int y, int top);

    // A text beside its anchor by the alignment code; vertical 1 runs it
    // upward. Returns where it ends.
    SheetPoint Text(int x, int y, std::string_view text, int align, int vertical);
    // A text beside the middle (or, by 0x100/0x200 in align, one end) of a
    // segment, upward along a vertical one unless vertical says otherwise
    // (-1 leaves it to the segment).
    SheetPoint TextBeside(int x1, int y1, int x2, int y2, std::string_view text, int align, int vertical);
    // A caption centred under the line y between x1 and x2.
    void Caption(int x1, int y, int x2, std::string_view text);

    // One dimension between two points, its line offset units off them on
    // the code's side (or off (bx, by) when that is not 0).
    void Dimension(int code, int offset, std::string_view label, int x1, int y1, int x2, int y2, int bx = 0,
                   int by = 0);
    // A chain of n points with n - 1 labels; the line stands off the
    // outermost point on its side.
    void DimensionChain(int code, int offset, const std::string* labels, const SheetPoint* points, int n);
    // A load block: base from (x1, y1) to (x3, y3), load line from (x2, y2)
    // to (x4, y4), arrows every step toward the base; head Down/Up for a
    // block standing on its base, Right for one lying on it.
    void LoadBlock(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, Head head, int step);
    // "numerator/denominator suffix" at half the text height, the fraction
    // bar starting at (x, y - h - 1).
    void Fraction(int x, int y, std::string_view numerator, std::string_view denominator, std::string_view suffix);

    // How wide a text is, in full-width cells (CP932 bytes / 2).
    static int Cells(std::string_view text);
    // A label with the given decimals, written as every figure number is
    // (FigureNumber).
    static std::string Fixed(double value, int decimals);

private:
    using Placement = SheetTextPlacement;
    SheetPoint emit(const Placement& p, std::string_view text);

    struct Layout {
        SheetPoint dim[6];        // ext 1 start, line start, ext 1 end, ext 2 start, line end, ext 2 end
        SheetPoint extended[2];
        SheetPoint arrow1[3];
        SheetPoint arrow2[3];
        bool outside = false;
        bool vertical = false;
    };
    Layout layout(int code, int offset, std::string_view label, int x1, int y1, int x2, int y2, int bx,
                  int by) const;
    // arrows: 0 both heads, 1 the first only, 2 a junction mark, 3 mark and second head.
    void drawDimension(const Layout& d, int arrows);

    FigureModel& m_model;
    double m_textHeight = 22.0;
};

// The box every line, point, circle and text of the model lies in.
TextBox ModelExtent(const FigureModel& model);

} // namespace halvane::figure
