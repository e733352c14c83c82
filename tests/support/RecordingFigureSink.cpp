#include "tests/support/RecordingFigureSink.h"

#include <cmath>
#include <cstdio>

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
    calls.push_back("text " + pt(at) + " h" + num(height) + " " + kH[static_cast<int>(h)] + " " +
                    kV[static_cast<int>(v)] + (vertical ? " up" : "") + " \"" + std::string(text) + "\"");
}

std::vector<std::string> RecordFigure(const halvane::figure::FigureModel& model) {
    RecordingFigureSink sink;
    halvane::figure::DrawFigure(model, sink);
    return sink.calls;
}

std::vector<std::string> OverlappingTexts(const halvane::figure::FigureModel& model) {
    using halvane::figure::PrimitiveKind;
    std::vector<std::string> out;
    const auto& prims = model.Primitives();
    for (std::size_t i = 0; i < prims.size(); ++i) {
        if (prims[i].kind != PrimitiveKind::Text)
            continue;
        const auto a = halvane::figure::BoxOfText(prims[i], model.PointOf(prims[i], 0));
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
