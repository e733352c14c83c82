#pragma once
// Lines of supports: the deck across the main girders, the main girder along
// its spans, the girder support along the pile line. Each span acts as a
// simple beam; an overhang either acts as a separate cantilever (method 1) or
// forms one overhanging beam with its neighbouring span (method 0, see
// IsCantileverPlusSimpleBeam). A line of n supports is a segment list of n + 1
// lengths (EngineFramework.h), so at most kSegmentListCapacity - 1 supports.
//
// A load on a line: start x (m, line coordinates), length (0 for a point),
// intensities qa at x and qb at x + length (a point's force is qa).

#include <cmath>

// Sections of the member-force walks are this far apart (m), reached by
// repeated addition.
inline constexpr double kMemberForceStep = 0.005;

// BuildSectionPositions always writes this many positions.
inline constexpr int kSectionPositionCount = 60;
// Loads it can take: each adds two positions to the equal subdivision.
inline constexpr int kMaxSectionLoads = 28;

// The part of the load inside [segStart, segEnd]: 1 with that part, 0 (outputs
// untouched) when they do not overlap. A distributed load overlapping by no
// more than 1e-10 counts as outside; a point within 1e-10 of an end counts as
// inside. xEnd is x + length as the caller has it. Intensities at a cut are
// interpolated as magnitudes.
int ClipLoadToSegment(double x, double length, double xEnd, double qa, double qb, double segStart,
                      double segEnd, double& xOut, double& lengthOut, double& qaOut, double& qbOut);

// Reaction at support j of the line under one load (also the function result),
// the load clipped to the beam model used for that support in the model's own
// coordinates, and the support case 1 to 13. A load exactly on an interior
// support belongs to the span on its left; the next span starts 1e-9 later.
// A line outside 2 .. kSegmentListCapacity - 1 supports or a support outside the line
// gives 0 with case 0.
double CalcSupportReactionParts(int method, int j, int n, const double* elements, double x, double length,
                                double qa, double qb, double& xOut, double& lengthOut, double& qaOut,
                                double& qbOut, double& reaction, int& supportCase);
double CalcSupportReaction(int method, int j, int n, const double* elements, double x, double length, double qa,
                           double qb, double& xOut, double& lengthOut, double& qaOut, double& qbOut,
                           double& reaction);

// The support case and beam model of support j, made once for a sweep that
// works out many loads on the same line; SupportReactionOf then gives the
// reaction of CalcSupportReaction bit for bit, without the clipped load.
struct SupportReactionModel {
    int supportCase = 0;        // 0: the line or support is refused, every reaction 0
    double s = 0.0, u = 0.0, v = 0.0, l0 = 0.0, ln = 0.0;
};
SupportReactionModel PrepareSupportReaction(int method, int j, int n, const double* elements);
double SupportReactionOf(const SupportReactionModel& model, double x, double length, double qa, double qb);
// The load as CalcSupportReaction clips it to the beam model, from the
// model's start (its xOut, lengthOut, qaOut, qbOut), bit for bit; all 0 for a
// load off the model.
void SupportReactionClip(const SupportReactionModel& model, double x, double length, double qa, double qb,
                         double& xOut, double& lengthOut, double& qaOut, double& qbOut);
// Its qbOut alone.
double SupportReactionClippedEnd(const SupportReactionModel& model, double x, double length, double qa, double qb);

// The part of the line whose loads can reach support j: the beam model it is
// worked out on, [from, to] in line coordinates. A load ending more than
// kReachMargin before from or starting more than kReachMargin after to gives
// CalcSupportReactionParts nothing to clip: reaction and outputs 0. false for
// a line or support it refuses.
inline constexpr double kReachMargin = 1e-6;
[[nodiscard]] bool SupportReactionReach(int method, int j, int n, const double* elements, double& from,
                                        double& to);

// The extreme bending moment (effect 0) or shear force (effect 1) of the
// girder-support beam under count point loads (values at positions in girder
// coordinates), evaluated every kMemberForceStep along each beam model of the
// line and at the places of its loads and supports between those sections
// (a point load's largest moment stands under a load or on a support).
// Signed result, 0 when no load reaches the beam or the line is longer than
// anything a structure can hold (1 km, or not finite). On the extreme:
// element index, number of contributing loads, section, and per contributing
// load its local position, value and force (outPositions, outValues and
// outForces hold at least count entries). For the models measured from their
// far end (the last span with the right overhang, the right cantilever) the
// section and the positions are from that end and the lists run in reverse.
double CalcSupportBeamMaxForce(int method, int effect, int n, const double* elements, int count,
                               const double* values, const double* positions, int& element, int& loadCount,
                               double* outPositions, double* outValues, double* outForces, double& section);

// The force the self weight w gives on segment `segment` (0 to n) of the
// girder-support line of n piles, of the given length: a cantilever (the
// first and the last segment) w L^2 / 2 or w L, a span w L^2 / 8 or w L / 2
// (effect 0 moment, 1 shear).
double SupportSegmentSelfWeightForce(int effect, int segment, int n, double w, double length);

// Raises peaks[j] (one per segment 0 .. n) to the largest |force| the
// walk's sections on segment j read under these loads: a cantilever's or an
// overhang's sections (its root included) are its segment's, a span's
// sections (an overhanging beam's too) the span's. false (peaks untouched)
// for a line the walk refuses or more loads than girders.
bool SupportBeamSegmentPeaks(int method, int effect, int n, const double* elements, int count, const double* values,
                             const double* positions, double* peaks);

// After CalcSupportBeamMaxForce gave extreme and element: where other beams
// of the line reach the same extreme (within kTolerance; a load over a pile
// shears the spans on both sides alike), the one whose own weight adds the
// most governs, whichever end of the line it lies at, so that a structure
// and its mirror image take the same segment. Element, the lists and the
// section are then that beam's; the extreme stays. Beams whose unit weight is
// below lightest are not walked (a caller that only asks whether a beam at
// least that heavy reaches the extreme).
void SettleSupportBeamTie(int method, int effect, int n, const double* elements, int count, const double* values,
                          const double* positions, double extreme, int& element, int& loadCount,
                          double* outPositions, double* outValues, double* outForces, double& section,
                          double lightest = -HUGE_VAL);

// kSectionPositionCount ascending section positions on a segment of the given
// length: an equal subdivision, both ends (and 1e-10 and length - 0.00001 to
// step off them), and the start and end + 0.00001 of each of count loads.
// false (out untouched) for a count outside 0 .. kMaxSectionLoads.
[[nodiscard]] bool BuildSectionPositions(double length, int count, const double* loadStarts,
                                         const double* loadLengths, double* out);
