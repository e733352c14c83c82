#pragma once
// The reaction figures: loads across the main girders (or along the pile
// line) that give a member's largest reaction, with the reaction's influence
// line under the beam; and the girder-support segment loaded by the
// main-girder reactions.

#include "platform/draw/Device.h"

class CPrintPage;
struct SGirderCaseRecord;

// The beam of a reaction across members: member G of n at positions p
// (girders measured from the first, so p[0] is 0). Fills one or two spans,
// the first member's index and the support of the unit ordinate; false
// (no figure) for fewer than two members or G outside them.
struct ReactionBeam {
    int spanCount = 0;
    double spans[2] = {};
    int firstMember = 0;
    int unitSupport = 0;
};
[[nodiscard]] bool ReactionBeamModel(int G, int n, const double* p, bool piles, ReactionBeam& out);

// Item 22: kind 1 to 15, direction 0 parallel, 1 orthogonal.
void PaintLiveReactionLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                           const SGirderCaseRecord& record, int kind, int direction);

// Girder-support segments: x is along the segment, loads (x, P, V) rows.
double MomentAtPosition(double x, double R, const double (*loads)[3], int count);
double ShearAtPosition(double x, double R, const double (*loads)[3], int count);
// Segment s from 0 at the left overhang when there is one; returns the
// support case (300, 303, 304, 305, 200 + s or 199 + s) and draws the
// segment loaded by the reactions.
int PaintGirderSupportLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                           const double (*loads)[3], int segment, int count);
// The support case and spans of segment s without drawing; false when the
// shape gives the segment no length to draw.
[[nodiscard]] bool GirderSupportSegment(int segment, int* supportCase, double* spans, int* spanCount, int* wall);
