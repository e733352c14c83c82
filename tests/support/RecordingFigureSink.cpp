/*
 * Writes a figure down as one line of text for each sink call, in model coordinates, so that tests
 * can compare figures as lists of strings. RecordFigure runs a whole model through the sink and
 * adds its influence line. The other functions examine a model directly: JoinBrokenLines puts
 * interrupted lines together again with the help of ContinuesLine, and OverlappingTexts reports
 * texts whose boxes collide.
 */
#include "tests/support/RecordingFigureSink.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using halvane::figure::HAlign;
using halvane::figure::ModelPoint;
using halvane::figure::VAlign;

namespace testsupport {

namespace {

std::string num(double v) {
    char buffer[32];
    const double r = std::round(v * 1000.0) / 1000.0;
    std::snprintf(buffer, sizeof buffer, "%g", r == 0.0 ? 0.0 : r);
    return buffer;
}

std::string pt(ModelPoint p) { return num(p.x) + "," + num(p.y); }

// A count of 0 gives the bare name with no points after it.
std::string points(const char* op, const ModelPoint* p, int count) {
    std::string s = op;
    for (int i = 0; i < count; ++i)
        s += " " + pt(p[i]);
    return s;
}

} // namespace

void RecordingFigureSink::Line(ModelPoint a, ModelPoint b) { calls.push_back("line " + pt(a) + " " + pt(b)); }

void RecordingFigureSink::GuideLine(ModelPoint a, ModelPoint b) { calls.push_back("guide " + pt(a) + " " + pt(b)); }

void RecordingFigureSink::Polyline(const ModelPoint* p, int count) { calls.push_back(points("polyline", p, count)); }

void RecordingFigureSink::Arrow(ModelPoint tail, ModelPoint tip) {
    calls.push_back("arrow " + pt(tail) + " " + pt(tip));
}

// The points are written in the order of the arguments, b0, t0, b1, t1, followed by the step, as
// in "loads 0,0 0,5 20,0 20,5 step2".
void RecordingFigureSink::LoadArrows(ModelPoint b0, ModelPoint t0, ModelPoint b1, ModelPoint t1, double step) {
    calls.push_back("loads " + pt(b0) + " " + pt(t0) + " " + pt(b1) + " " + pt(t1) + " step" + num(step));
}

void RecordingFigureSink::Hatch(const ModelPoint* p, int count) { calls.push_back(points("hatch", p, count)); }

void RecordingFigureSink::Circle(ModelPoint centre, double radius) {
    calls.push_back("circle " + pt(centre) + " r" + num(radius));
}

void RecordingFigureSink::Text(ModelPoint at, std::string_view text, double height, HAlign h, VAlign v,
                               bool vertical) {
    static const char* const kH[] = {"left", "centre", "right"};
    static const char* const kV[] = {"bottom", "middle", "top"};
    // The alignments index the two tables directly, so the words must stand in the order of the
    // HAlign and VAlign enumerators. Quotes inside the text are not escaped.
    calls.push_back("text " + pt(at) + " h" + num(height) + " " + kH[static_cast<int>(h)] + " " +
                    kV[static_cast<int>(v)] + (vertical ? " up" : "") + " \"" + std::string(text) + "\"");
}

void RecordingFigureSink::NumberMark(ModelPoint centre, int number) {
    calls.push_back("number " + pt(centre) + " n" + std::to_string(number));
}

namespace {

// Gives only the number of profile points, not their coordinates, so two lines with the same code
// and supports but different profiles of equal length read the same.
std::string influenceCall(const halvane::figure::ReactionInfluence& line) {
    std::string s = std::string("influence ") + (line.coded ? "coded " : "simple ") + std::to_string(line.code) +
                    " supports";
    for (std::size_t i = 0; i < line.supportX.size(); ++i)
        s += (i == 0 ? " " : ",") + std::to_string(line.supportX[i]);
    return s + " points " + std::to_string(line.profile.size());
}

} // namespace

// The influence line is fetched from the model and put last, after everything DrawFigure sent to
// the sink.
std::vector<std::string> RecordFigure(const halvane::figure::FigureModel& model) {
    RecordingFigureSink sink;
    halvane::figure::DrawFigure(model, sink);
    if (const halvane::figure::ReactionInfluence* line = model.Influence())
        sink.calls.push_back(influenceCall(*line));
    return sink.calls;
}

// True when c and d lie on the line through a and b and the path keeps going forward. With a 0,0,
// b 10,0, c 12,0 and d 20,0 both offsets are 0 and the products are 20 and 80, so it holds. With c
// equal to b the first product is 0 and the answer is false: there must be a gap.
bool ContinuesLine(ModelPoint a, ModelPoint b, ModelPoint c, ModelPoint d, double tolerance) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // Written as a negation so that a length that is not a number is refused along with zero,
    // before it is used as a divisor.
    if (!(length > 0.0))
        return false;
    // The cross product divided by the length of a to b is the distance of p from that line, so
    // the tolerance is in model units.
    const auto off = [&](ModelPoint p) { return std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length; };
    return off(c) < tolerance && off(d) < tolerance && dx * (c.x - b.x) + dy * (c.y - b.y) > 0.0 &&
           dx * (d.x - c.x) + dy * (d.y - c.y) > 0.0;
}

// Builds a new model in which lines interrupted by gaps are whole again. The first loop gathers
// pieces, extending the last one where the next primitive continues it; the second draws them in
// their original order. Only direct neighbours in the list are joined, so a text or circle between
// two halves keeps them apart.
halvane::figure::FigureModel JoinBrokenLines(const halvane::figure::FigureModel& model) {
    using halvane::figure::PrimitiveKind;
    struct Piece {
        PrimitiveKind kind;
        std::vector<ModelPoint> points;
        // Null for line-like pieces, which need only kind and points. For the others it points at
        // the source primitive, which supplies the size, text or number when the piece is drawn
        // again.
        const halvane::figure::FigurePrimitive* other;
    };
    std::vector<Piece> pieces;
    for (const auto& p : model.Primitives()) {
        std::vector<ModelPoint> pts;
        for (int i = 0; i < p.count; ++i)
            pts.push_back(model.PointOf(p, i));
        const bool line = p.kind == PrimitiveKind::Line || p.kind == PrimitiveKind::GuideLine ||
                          p.kind == PrimitiveKind::Arrow || p.kind == PrimitiveKind::Polyline;
        if (line && !pieces.empty() && pieces.back().other == nullptr) {
            Piece& last = pieces.back();
            const std::size_t n = last.points.size();
            // A broken line's pieces are lines up to the one that keeps an
            // arrow's head; a polyline's are polylines.
            const bool sameKind = last.kind == p.kind ||
                                  (last.kind == PrimitiveKind::Line && p.kind == PrimitiveKind::Arrow);
            if (sameKind && pts.size() >= 2 &&
                ContinuesLine(last.points[n - 2], last.points[n - 1], pts[0], pts[1], 1e-6)) {
                // Taking over the kind turns a line into an arrow once the piece with the head
                // arrives. A plain line after that starts a new piece, since an arrow is not
                // continued by a line.
                last.kind = p.kind;
                last.points.pop_back();
                last.points.insert(last.points.end(), pts.begin() + 1, pts.end());
                continue;
            }
        }
        pieces.push_back({p.kind, std::move(pts), line ? nullptr : &p});
    }
    halvane::figure::FigureModel out;
    for (const Piece& piece : pieces) {
        const ModelPoint* pts = piece.points.data();
        switch (piece.kind) {
        case PrimitiveKind::Line: out.Line(pts[0], pts[1]); break;
        case PrimitiveKind::GuideLine: out.GuideLine(pts[0], pts[1]); break;
        case PrimitiveKind::Arrow: out.Arrow(pts[0], pts[1]); break;
        case PrimitiveKind::Polyline: out.Polyline(pts, static_cast<int>(piece.points.size())); break;
        // The size field serves each kind differently: it is the step here, the radius of a circle
        // and the height of a text.
        case PrimitiveKind::LoadArrows: out.LoadArrows(pts[0], pts[1], pts[2], pts[3], piece.other->size); break;
        case PrimitiveKind::Hatch: out.Hatch(pts, static_cast<int>(piece.points.size())); break;
        case PrimitiveKind::Circle: out.Circle(pts[0], piece.other->size); break;
        case PrimitiveKind::Text:
            out.Text(pts[0], piece.other->text, piece.other->size, piece.other->hAlign, piece.other->vAlign,
                     piece.other->vertical);
            break;
        case PrimitiveKind::NumberMark: out.NumberMark(pts[0], piece.other->value, piece.other->size); break;
        }
    }
    // The influence line is not among the primitives, so it has to be carried over separately or
    // the joined model would lose it.
    if (const halvane::figure::ReactionInfluence* line = model.Influence())
        out.HangInfluence(*line);
    return out;
}

std::vector<std::string> OverlappingTexts(const halvane::figure::FigureModel& model) {
    using halvane::figure::PrimitiveKind;
    std::vector<std::string> out;
    const auto& prims = model.Primitives();
    for (std::size_t i = 0; i < prims.size(); ++i) {
        if (prims[i].kind != PrimitiveKind::Text)
            continue;
        const auto a = halvane::figure::BoxOfText(prims[i], model.PointOf(prims[i], 0));
        // Starting after i compares each pair once and never a text with itself, so three texts
        // that all overlap give three entries, each with the earlier text first.
        for (std::size_t j = i + 1; j < prims.size(); ++j) {
            if (prims[j].kind != PrimitiveKind::Text)
                continue;
            if (halvane::figure::BoxesOverlap(a, halvane::figure::BoxOfText(prims[j], model.PointOf(prims[j], 0))))
                out.push_back(prims[i].text + " | " + prims[j].text);
        }
    }
    return out;
}

} // namespace testsupport
