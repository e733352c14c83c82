#pragma once
// A back-end of the figure model for tests: one line per primitive call, the
// numbers in model units rounded to 0.001, e.g. "line 0,0 5,0",
// "text 2.5,1.2 h0.6 centre bottom "5.000"", "number 20,-40 n2",
// and RecordFigure's last line for an influence line the model carries,
// "influence coded 503 supports 0,300,590 points 4".

#include "content/figures/FigureModel.h"

#include <string>
#include <vector>

namespace testsupport {

class RecordingFigureSink final : public halvane::figure::FigureSink {
public:
    void Line(halvane::figure::ModelPoint a, halvane::figure::ModelPoint b) override;
    void GuideLine(halvane::figure::ModelPoint a, halvane::figure::ModelPoint b) override;
    void Polyline(const halvane::figure::ModelPoint* points, int count) override;
    void Arrow(halvane::figure::ModelPoint tail, halvane::figure::ModelPoint tip) override;
    void LoadArrows(halvane::figure::ModelPoint base0, halvane::figure::ModelPoint top0,
                    halvane::figure::ModelPoint base1, halvane::figure::ModelPoint top1, double step) override;
    void Hatch(const halvane::figure::ModelPoint* outline, int count) override;
    void Circle(halvane::figure::ModelPoint centre, double radius) override;
    void Text(halvane::figure::ModelPoint at, std::string_view text, double height, halvane::figure::HAlign h,
              halvane::figure::VAlign v, bool vertical) override;
    void NumberMark(halvane::figure::ModelPoint centre, int number) override;

    std::vector<std::string> calls;
};

// The calls a model makes, as RecordingFigureSink writes them, then the
// influence line it carries.
std::vector<std::string> RecordFigure(const halvane::figure::FigureModel& model);

// Whether the piece c-d goes on along the line a-b, off it by less than
// tolerance, starting ahead of b and running in its direction: the next
// piece of a line that a label broke.
bool ContinuesLine(halvane::figure::ModelPoint a, halvane::figure::ModelPoint b, halvane::figure::ModelPoint c,
                   halvane::figure::ModelPoint d, double tolerance);

// The model with every line, arrow shaft and polyline that a label broke
// joined again: consecutive pieces that go on along one line in one
// direction. Tests of a figure's geometry compare it whole, whatever text
// size an output breaks its lines at.
halvane::figure::FigureModel JoinBrokenLines(const halvane::figure::FigureModel& model);

// Pairs of texts of the model whose boxes overlap, as "a | b".
std::vector<std::string> OverlappingTexts(const halvane::figure::FigureModel& model);

} // namespace testsupport
