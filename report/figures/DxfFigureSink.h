#pragma once
// The DXF back-end of the figure model: draws the primitives into a
// CDxfDrawing, model units scaled onto the drawing's units. Line weights,
// arrow heads and the text height on the sheet belong to this back-end; the
// geometry and the texts' places come from the model.

#include "content/figures/FigureModel.h"

class CDxfDrawing;

struct DxfFigureStyle {
    double scale = 1.0;    // drawing units per model unit
    double originX = 0.0;  // where the model's origin lies on the drawing
    double originY = 0.0;
};

class DxfFigureSink final : public halvane::figure::FigureSink {
public:
    DxfFigureSink(CDxfDrawing& drawing, const DxfFigureStyle& style) : m_d(drawing), m_style(style) {}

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
    void Caption(halvane::figure::ModelPoint at, std::string_view text, double height, halvane::figure::HAlign h,
                 halvane::figure::VAlign v) override;

private:
    struct Xy {
        int x;
        int y;
    };
    Xy map(halvane::figure::ModelPoint p) const;
    void text(halvane::figure::ModelPoint at, std::string_view text, double height, halvane::figure::HAlign h,
              halvane::figure::VAlign v, bool vertical, bool hangsBelow);

    CDxfDrawing& m_d;
    DxfFigureStyle m_style;
};

// Draws the whole model into the drawing.
void WriteFigureToDxf(CDxfDrawing& drawing, const halvane::figure::FigureModel& model, const DxfFigureStyle& style);
