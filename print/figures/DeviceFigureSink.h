#pragma once
// The device back-end of the figure model: draws the primitives on the
// drawing device of the printed pages and of the outline view, model units
// scaled onto device units with y turned downward. The face, the pen and the
// arrow heads belong to this back-end; the geometry and the texts' places
// come from the model, so the texts keep the model's sizes.

#include "content/figures/FigureModel.h"
#include "platform/draw/Device.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class CPrintPage;

struct DeviceFigureStyle {
    double scale = 1.0;   // device units per model unit
    // Device units per model unit upward where a figure is scaled less
    // across than along (0: scale); its texts take the smaller of the two.
    double scaleY = 0.0;
    int originX = 0;      // the device point of the model's origin
    int originY = 0;
    int headLength = 8;   // device units
    int headHalfWidth = 2;
    std::string face = "ＭＳ 明朝";
    // The printed page that draws number marks and in whose millimetres
    // PaintBeamInfluence lays an influence line out; without one (the
    // outline view) they are left out.
    CPrintPage* page = nullptr;
};

class DeviceFigureSink final : public halvane::figure::FigureSink {
public:
    // drawnLabels, when given, receives the box of every label drawn, in
    // device units: x to the right, TextBox::bottom the upper edge on the
    // page and top the lower one. A caption set after its figure is placed
    // against them, whichever painter drew the figure.
    DeviceFigureSink(halvane::draw::Device& dc, const DeviceFigureStyle& style,
                     std::vector<halvane::figure::TextBox>* drawnLabels = nullptr)
        : m_dc(dc), m_style(style), m_drawnLabels(drawnLabels) {}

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

    halvane::draw::Point Map(halvane::figure::ModelPoint p) const;

private:
    double upward() const { return m_style.scaleY > 0.0 ? m_style.scaleY : m_style.scale; }
    double textScale() const { return std::min(m_style.scale, upward()); }

    halvane::draw::Device& m_dc;
    DeviceFigureStyle m_style;
    std::vector<halvane::figure::TextBox>* m_drawnLabels;
};

// Draws the whole model; the device's font, pen and brush are as before.
// The boxes of the labels it draws are added to drawnLabels when given.
void PaintFigureOnDevice(halvane::draw::Device& dc, const halvane::figure::FigureModel& model,
                         const DeviceFigureStyle& style, std::vector<halvane::figure::TextBox>* drawnLabels = nullptr);

// How a model lies in a printed frame: the box of all it draws scaled to
// fit, the same scale both ways, centred, its labels in the printed
// figures' face.
DeviceFigureStyle SheetFigureStyle(const halvane::figure::FigureModel& model, halvane::draw::Rect rect);

// Sets a printed figure's caption in the device's current font, centred
// under the frame's bottom edge: a label like the figure's own, a row lower
// for as long as it would stand over one of them (labels, as the figure's
// sink handed them back).
void PrintFigureCaption(halvane::draw::Device& dc, CPrintPage& page, const halvane::draw::Rect& frame,
                        std::string_view text, const std::vector<halvane::figure::TextBox>& labels);
