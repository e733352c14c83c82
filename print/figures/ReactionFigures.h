#pragma once
// The reaction figures: how a reaction figure's beam is fitted into its
// frame; the loads across the main girders that give a girder its largest
// reaction, with the reaction's influence line under the beam; and the
// girder-support segment loaded by the main-girder reactions.

#include "content/figures/ReactionFigureInputs.h"
#include "platform/draw/Device.h"

class CPrintPage;
struct DeviceFigureStyle;
struct SGirderCaseRecord;
struct SGirderFreeLoadResult;

// The reaction figures stand in the caller's rectangle cut to 38 mm high (never past its bottom);
// a figure with an influence line stands higher where the line and its
// ordinates' labels would reach past the rectangle's bottom (into the
// caption under the frame).
inline constexpr int kReactionFigureHeightMm = 38;
inline constexpr int kMinReactionFigureMm = 20;
halvane::draw::Rect ReactionFigureRect(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                       const halvane::figure::ReactionFigureInput& input);
// The same for a figure that has (influenceLine) or lacks an influence line
// with loads on it.
halvane::draw::Rect ReactionFigureRect(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                       bool influenceLine);
// How a reaction figure's model lies in its frame: the beam's fit in the
// rectangle ReactionFigureRect cuts from it, on the page's current fonts.
// False for a frame of no size.
bool ReactionFigureStyle(halvane::draw::Device& dc, CPrintPage& page, const halvane::figure::FigureModel& model,
                         halvane::draw::Rect frame, bool influenceLine, DeviceFigureStyle& style);

// Item 22: the loaded beam of halvane::figure::GirderLiveReactionInput, kind
// 1 to 15, direction 0 parallel, 1 orthogonal.
void PaintLiveReactionLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                           const SGirderCaseRecord& record, int kind, int direction);
// Item 91: halvane::figure::GirderFreeReactionInput, the arbitrary loads
// across of one part (0 point, 1 uniform, 2 varying across: no influence
// line, 3 varying along).
void PaintFreeReactionLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                           const SGirderFreeLoadResult& block, int part);

// Girder-support segments: segment s counts from 0 at the left overhang
// when there is one. Returns the beam model (300, 303, 304, 305, 200 + s or
// 199 + s; 200 for a segment the piles do not have, drawn as the girder
// support over all piles without loads) and draws the segment loaded by the
// reactions.
int PaintGirderSupportLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                           const double (*loads)[3], int segment, int count);
// The beam model and spans (at most two) of segment s without drawing;
// false when the piles give the segment no span of its own.
[[nodiscard]] bool GirderSupportSegment(int segment, int* supportCase, double* spans, int* spanCount, int* wall);

// The section-force diagram of segment s (effect 0 moment, 1 shear) with the
// beam model PaintGirderSupportLoad returned, scaled into the rectangle. The
// rows' third values add up to the extreme, which sets the vertical scale;
// an extreme of 0 lays the curve on the axis, a segment of no length draws
// the axes only.
void PaintGirderSupportSectionForce(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                    const double (*loads)[3], int effect, int segment, int count, int supportCase);
