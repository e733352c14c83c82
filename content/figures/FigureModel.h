#pragma once
// The headless description of one figure: primitives in model units (x to
// the right, y upwards, the figure's own scale) that a back-end draws. The
// DXF writer of the viewer's figures and the drawing device of the printed
// pages and the outline view are the two back-ends; what differs between them
// (pens, faces, the scale onto the sheet) they hold themselves, so that both
// draw the same geometry and the same texts in the same places.
//
// Dimension chains are built here, from lines, arrow heads and texts, so that
// their labels go through the one rule that keeps labels apart.

#include "content/figures/BeamLoadProfile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane::figure {

struct ModelPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const ModelPoint&, const ModelPoint&) = default;
};

// The point of a text that sits on its anchor.
enum class HAlign : uint8_t { Left, Centre, Right };
enum class VAlign : uint8_t { Bottom, Middle, Top };

enum class PrimitiveKind : uint8_t {
    Line,        // points 0-1
    GuideLine,   // points 0-1: a thin dashed line that guides the eye, not a member
    Polyline,    // open; points 0..count-1
    Arrow,       // a shaft from point 0 with its head at point 1
    LoadArrows,  // a load block: base 0, top 0, base 1, top 1; arrows every size units
    Hatch,       // a filled closed outline
    Circle,      // centre at point 0, radius size
    Text,        // anchor point 0, height size
    NumberMark,  // a support's number in its circle, centred on point 0; value the number, size its reach
};

// A circle's value where it marks where two short links of a dimension
// chain meet: a label may cover it, as it may the chain line.
constexpr int kJunctionMark = 1;

struct FigurePrimitive {
    PrimitiveKind kind = PrimitiveKind::Line;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Bottom;
    bool vertical = false;   // a text running upward
    bool caption = false;    // a text that names the whole figure, under it
    bool staggerAlong = false; // a label of a row of strokes: it moves along its run, not across it
    int first = 0;           // the first point in FigureModel::points()
    int count = 0;
    double size = 0.0;       // text height, circle radius, load-arrow step
    int value = 0;           // a number mark's number, kJunctionMark on a circle
    std::string text;        // UTF-8
};

// The influence line of a support reaction hung under a beam whose line is
// model y 0: the line it takes and the supports and load points it runs
// through, in model x. How deep it hangs, how deep 1.0 is drawn and its
// labels' size are the output's, known once the beam is placed on it: so it
// is no primitive but values the model carries, which each output has laid
// out in its own units (LayOutInfluence) and draws after the model.
struct ReactionInfluence {
    bool coded = false;   // the main girder's coded line, else a simple support's
    int code = 0;         // coded: the influence code; simple: 0 the peak on the left support, else the right
    std::vector<int> supportX;                // n + 1, the beam's ends first and last
    std::vector<double> spans;                // n, m
    std::vector<SLoadProfilePoint> profile;   // the load points, x in model units
};

// The box a text covers in model units: half-width cells are half the text
// height wide (a full-width character is as wide as it is high).
struct TextBox {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
};
TextBox BoxOfText(const FigurePrimitive& text, ModelPoint anchor);
// The same for a text that is not (yet) a primitive: the back-ends place by it.
TextBox BoxOfText(std::string_view text, double size, HAlign h, VAlign v, bool vertical, ModelPoint anchor);
bool BoxesOverlap(const TextBox& a, const TextBox& b);
// What a text's glyphs cover of its box: a tenth of its height in from each
// side. A line that only grazes the box leaves the text legible.
TextBox InkOfText(const TextBox& box, double height);
// Whether the segment a-b runs through the inside of the box; touching an
// edge does not count.
bool SegmentCrossesBox(ModelPoint a, ModelPoint b, const TextBox& box);

// The one rule that keeps labels apart, for the model and for the device
// figures alike: a label that would overlap an earlier one moves by step
// (one row, away from what it labels) until it is clear, at most
// kMaxLabelRows rows. Returns the rows moved; -1 when no row is clear (the
// label then keeps its first place).
inline constexpr int kMaxLabelRows = 4;
// A tiered label (FigureModel::TieredLabel) steps by its whole run, so it
// takes fewer steps.
inline constexpr int kMaxLabelTiers = 2;
// gap: how far apart the label keeps from the placed ones.
int FreeLabelRow(const TextBox& box, double stepX, double stepY, const std::vector<TextBox>& placed,
                 double gap = 0.0);
// How far apart the model keeps its labels of the given height. The
// back-ends, which place in whole units, hold their own labels at least two
// thirds of that apart.
double LabelGap(double height);
// One row of labels of the given height: the height and a fifth of it apart.
double LabelRowStep(double height);
// A caption is a label like any other, placed after the figure's own so
// that none of them stands over it: from its first place under the figure
// it moves by rows of step (signed along y, away from the figure: negative
// in model units, positive on a device) until it is clear of every label
// placed. Returns the distance moved along y; 0 when no row is clear.
double CaptionShift(const TextBox& box, double step, const std::vector<TextBox>& placed);
// The key that stands for the index-th listed label: "a" to "z", then "aa".
std::string LabelKey(std::size_t index);

class FigureModel {
public:
    void Line(ModelPoint a, ModelPoint b);
    void GuideLine(ModelPoint a, ModelPoint b);
    void Polyline(const ModelPoint* points, int count);
    void Arrow(ModelPoint tail, ModelPoint tip);
    void LoadArrows(ModelPoint base0, ModelPoint top0, ModelPoint base1, ModelPoint top1, double step);
    void Hatch(const ModelPoint* outline, int count);
    void Circle(ModelPoint centre, double radius);
    void Text(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v, bool vertical = false);
    // A label of one of a row of close strokes (an influence line's
    // ordinates): where it meets a neighbour it moves along its own run,
    // toward its end, so that the labels stand in tiers beside their
    // strokes instead of sliding onto the next stroke's place.
    void TieredLabel(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v, bool vertical);
    // The figure's caption: a level text under it that SeparateLabels places
    // last and moves down, away from the figure, when it is not clear.
    void Caption(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v);
    // A support's number (counted from 0) in a circle centred at centre;
    // reach is how far the mark may cover round it.
    void NumberMark(ModelPoint centre, int number, double reach);
    // Hangs the influence line under the beam (one per model; a later one
    // replaces it).
    void HangInfluence(ReactionInfluence line);
    // A horizontal chain of dimensions along y = base.y + offset (offset
    // above the base) between the given x (ascending), extension lines down
    // to base.y, arrow heads at each point (outside a dimension too short for
    // two, pointing in; a junction mark between two such) and a label centred
    // above each dimension. A label wider than its dimension stands beside
    // the chain at its ends, or a row higher inside it, so that no extension
    // line runs through it. Empty labels leave their dimension unlabelled.
    void DimensionChain(ModelPoint base, const double* x, int count, const std::string* labels, double offset,
                        double textHeight);
    // The same chain turned upright: along x = base.x + offset between the
    // given y (in either order), extension lines from base.x, labels running
    // upward on the base's side of the dimension line. A label longer than
    // its dimension stands beyond the chain at its ends, or on the far side
    // of the dimension line, past the extension lines' ends, inside it.
    void VerticalDimensionChain(ModelPoint base, const double* y, int count, const std::string* labels,
                                double offset, double textHeight);

    // Moves every text that would overlap an earlier one, or that a load
    // block or fill runs through, up by one row of its own height (and
    // further while it is not clear, at most a few rows), so that no label
    // overprints another; where no row is clear of load blocks, only the
    // other texts count. Texts keep their order; the earlier of two keeps its
    // place. A label that no row leaves clear gives its place to a key, a
    // lower-case letter (one per distinct text), placed by the same rule, and
    // its text goes into a list of the keys beside the figure, right of
    // everything it draws, from its top down; a key that finds no clear row
    // either is left out, its text still listed. So however many loads a
    // figure carries, every label is legible and apart, and each value is
    // on it. A tiered label that no tier leaves clear is left out instead:
    // it stands on a straight line whose labelled points give its value.
    // Captions come after every other text and move down instead. Then every line, arrow shaft and polyline that still runs
    // through a label's glyphs is broken a small gap short of the label, so
    // that no line overprints a label it does not belong to.
    void SeparateLabels();

    const std::vector<FigurePrimitive>& Primitives() const { return m_primitives; }
    const std::vector<ModelPoint>& Points() const { return m_points; }
    // The influence line hung under the beam; null when there is none.
    const ReactionInfluence* Influence() const { return m_influence ? &*m_influence : nullptr; }
    ModelPoint PointOf(const FigurePrimitive& p, int i) const {
        return m_points[static_cast<std::size_t>(p.first + i)];
    }
    void Clear();

private:
    FigurePrimitive& add(PrimitiveKind kind, const ModelPoint* points, int count);
    template <class At>
    void chainHeads(const double* p, int count, double textHeight, At at);
    void breakLinesAtLabels();
    void addKeyList(const std::vector<std::string>& listed, double height, std::vector<TextBox>& placed);

    std::vector<FigurePrimitive> m_primitives;
    std::vector<ModelPoint> m_points;
    std::optional<ReactionInfluence> m_influence;
};

// A back-end: one call per primitive, in model units.
class FigureSink {
public:
    virtual ~FigureSink() = default;
    virtual void Line(ModelPoint a, ModelPoint b) = 0;
    virtual void GuideLine(ModelPoint a, ModelPoint b) = 0;
    virtual void Polyline(const ModelPoint* points, int count) = 0;
    virtual void Arrow(ModelPoint tail, ModelPoint tip) = 0;
    virtual void LoadArrows(ModelPoint base0, ModelPoint top0, ModelPoint base1, ModelPoint top1, double step) = 0;
    virtual void Hatch(const ModelPoint* outline, int count) = 0;
    virtual void Circle(ModelPoint centre, double radius) = 0;
    virtual void Text(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v, bool vertical) = 0;
    virtual void NumberMark(ModelPoint centre, int number) = 0;
    // A caption is drawn as a text; a back-end that keeps its own texts
    // apart moves it away from the figure.
    virtual void Caption(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v) {
        Text(at, text, height, h, v, false);
    }
};

// Hands every primitive of the model to the back-end, in order; the
// influence line is not among them.
void DrawFigure(const FigureModel& model, FigureSink& sink);

} // namespace halvane::figure
