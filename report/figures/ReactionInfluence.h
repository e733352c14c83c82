#pragma once
// Influence lines of support reactions under a beam load diagram of the
// viewer's figures, laid out by the one geometry both outputs share.
//
// Geometry: the base line lies 100 below the beam line; an ordinate of 1.0 is
// drawn 150 below the base line, negative ordinates above it.

#include "content/figures/BeamLoadProfile.h"
#include "content/figures/InfluenceLineFigure.h"
#include "content/figures/InfluenceOrdinate.h"

class CDxfDrawing;
struct DxfFigureStyle;

// Writes the influence line that a beam figure's model carries into the
// drawing, under the beam as style has just written it, its labels at the
// drawing's text height. Nothing when the model carries none.
void WriteBeamInfluence(CDxfDrawing& d, const halvane::figure::FigureModel& model, const DxfFigureStyle& style);

// Whether a coded line draws more than the base line for this code on a beam
// of n spans.
using halvane::figure::IsInfluenceCodeDrawable;
