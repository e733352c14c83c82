#pragma once
// The loaded beam of the load figures, one drawing for the viewer's DXF
// figure and the printed page: spans with their supports and span chain, the
// loads of one case standing on the beam, the chain of the load positions and
// the support names. Model units are the viewer's drawing units: x along the
// beam from its left end, y upwards from the beam line.
//
// Beam model codes: 0-98 floor-system span after girder g = code; 100-105
// main girder (overhang, span, adjacent span, overhang and their pairs);
// 200-299 girder support spans from pile code - 200; 300, 303, 304, 305
// girder-support overhangs; 401 left overhang and two spans (pile figures);
// 500-503 and 600-603 the main girder for the reaction checks.

#include "content/figures/BeamLoadProfile.h"
#include "content/figures/FigureModel.h"

namespace halvane::figure {

inline constexpr int kMaxBeamDiagramSpans = 16;
inline constexpr double kBeamDiagramTextHeight = 22.0;

// Arbitrary loads are named P1, P2 ... and Q1, Q2 ...; valued loads (live,
// dead and main-girder loading) carry their intensities and a chain of their
// positions; the pile figures are valued loads that name fewer supports.
enum class BeamLoadNaming : uint8_t { Arbitrary, Valued, PileReaction };

// The names that stand for a uniform valued load (BeamDiagramInput::loadSymbol).
inline constexpr int kDeadLoadSymbol = 1;
inline constexpr int kHandrailLoadSymbol = 2;

struct BeamDiagramInput {
    BeamLoadNaming naming = BeamLoadNaming::Valued;
    int code = 0;
    int n = 0;                        // spans, 1 to kMaxBeamDiagramSpans
    const double* spans = nullptr;    // m
    const SBeamLoad* loads = nullptr; // cleaned by the caller; sorted here
    int loadCount = 0;
    bool pointLoads = false;
    bool supportMarks = false;        // left-out supports and support letters
    bool fixedRightEnd = false;       // a wall at the right end
    // A uniform valued load named instead of valued: 1 "Qd1" (the
    // miscellaneous dead loads), 2 "P1, P2" (the handrail loads).
    int loadSymbol = 0;
    // The viewer names a uniform valued load by its size: above 30000 it
    // stands for the pair "P1, P2", above 10000 for "Qd1".
    bool namedByIntensity = false;
    int width = 590;                  // the beam's drawn length
    int wallBelow = 50;               // the wall's reach under and over the beam
    int wallAbove = 370;
    int pileCount = 0;                // for the pile numbers of the overhang models
    // The decimals of the loads' values, as the records' units write them
    // (3 in conventional units, 2 in SI); the caller's to give.
    int valueDecimals = 0;
};

// What the reaction figures draw under the beam from, in model units.
struct BeamDiagramPlan {
    int n = 0;
    double total = 0.0;                                // m
    int supportX[kMaxBeamDiagramSpans + 1] = {};
    SLoadProfilePoint profile[kMaxProfilePoints] = {};
    int profileCount = 0;
};

// The pile numbers of the arbitrary-load pile figures hang in number marks
// this far under their supports, each covering this far round its centre.
inline constexpr double kNumberMarkDrop = 40.0;
inline constexpr double kNumberMarkReach = 20.0;

// Whether the influence line under the beam is the coded one of the main
// girder (codes 500 and above) rather than a simple support's; the pile
// diagrams take the coded line for the overhangs of the pile line too.
bool UsesCodedInfluenceLine(int code, BeamLoadNaming naming);

// Builds the diagram into model (cleared first); false when there is nothing
// to draw (no span, too many, or no positive total length). The loads are
// sorted by their start before their chain and labels are laid out, whatever
// order the caller's list has; the caller's list is left as it is.
bool BuildBeamDiagram(FigureModel& model, BeamDiagramPlan& plan, const BeamDiagramInput& input);

// Hangs the influence line of a support reaction under a diagram built by
// BuildBeamDiagram: the coded line of influence code code, or the simple
// line whose peak is on the left support for code 0 and the right one
// otherwise. Nothing when the diagram has no load points.
void AddBeamInfluence(FigureModel& model, const BeamDiagramPlan& plan, const double* spans, bool coded, int code);

} // namespace halvane::figure
