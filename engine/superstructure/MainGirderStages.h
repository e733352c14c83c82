#pragma once
// The stages of the main-girder check, for its driver and its tests:
// across the girders (which girder takes the most load, from which pieces),
// along the girder line (which section and train position give the largest
// moment and shear), the per-kind calculators that combine the two, the free
// loads and the envelope.

#include "engine/superstructure/MainGirder.h"

struct SLoadTrain;

// The governing girder across and the load pieces acting on it.
struct SGirderAcrossResult {
    int32_t count;               // pieces, at most kGirderPieceCapacity
    int32_t girder;
    double start[kGirderPieceCapacity];     // from the start of the girder's influence zone
    double length[kGirderPieceCapacity];
    double qStart[kGirderPieceCapacity];
    double qEnd[kGirderPieceCapacity];
    double reaction[kGirderPieceCapacity];  // at the governing girder
    // The working truck crane: the girder's load from the floats of the
    // second line along the girder (the pieces above carry the first line's).
    double secondLineLoad;
};
static_assert(std::is_trivially_copyable_v<SGirderAcrossResult>);

// The governing section along the girder line for one effect.
struct SGirderAlongResult {
    int32_t model;               // segment model 0 to 5
    int32_t count;               // pieces, at most kGirderPieceCapacity
    double section;              // from the model's left end
    double start[kGirderPieceCapacity];     // model coordinates
    double length[kGirderPieceCapacity];
    double qStart[kGirderPieceCapacity];
    double qEnd[kGirderPieceCapacity];
};
static_assert(std::is_trivially_copyable_v<SGirderAlongResult>);

// Across: the train of the loading direction moved over the deck as a beam on
// the girders. More pieces than kGirderPieceCapacity at one girder and
// position are not taken: the position is judged on the pieces it keeps.
void FindMaxGirderLoadAcross(const SLoadTrain& train, SGirderAcrossResult& result, double rangeStart,
                             double rangeEnd, int variantCount, int kind);

// What the along walk lays at each section where it adds to the section's
// effect, besides the train, of the sign that makes the effect largest:
// uniform, a uniform load over the loading range's parts of the beam
// (GirderSpreadWhereItAdds); line, a point load at its worst place within
// that range (GirderPointWhereItAdds). The L-loads A and B lay their p2
// beside the p1 band; the old L-load lays both its loads this way.
struct GirderAlongSpread {
    double uniform = 0.0;
    double line = 0.0;
    bool any() const { return uniform != 0.0 || line != 0.0; }
};

// Along: the train of the other direction moved over every segment model the
// span arrangement and the overhang method call for; results[0] moment,
// results[1] shear.
void FindMaxSectionForceAlong(const SLoadTrain& train, SGirderAlongResult results[2], double rangeStart,
                              double rangeEnd, int variantCount, int kind, const GirderAlongSpread& spread = {});

// The L-loads along the girder. A and B: the train's p1 band alone, walked
// like any train, and p2 laid by the walk at each section where it adds to
// the effect, not wherever the train's p2 strips reach (over an overhang
// they lift the span). The old L-load: its line load and its uniform load
// both laid where they add, the train's strip kept only as the walk's
// carrier, with no load of its own. Returns what the walk lays; nothing,
// with the train as it was, for every other kind.
GirderAlongSpread GirderAlongBandAndSpread(int kind, SLoadTrain& train);

// The segment models the along search evaluates for the shape record's span
// arrangement and overhang method, in the order it walks them (the left
// end's beam, the right end's, then the spans); returns how many (0 to 4).
int GirderAlongModels(int models[4]);

// Holds the along search to the beam at that place of the walk order (the
// deflection wants each beam's own largest moment); -1 walks them all again.
void RestrictGirderAlongBeam(int ordinal);

// One of those beams: its left end on the girder line (on the mirrored line,
// measured from the far end, for the right end's models 3 and 5), its length,
// and the segment length and overhang the formulas take.
struct GirderAlongBeam {
    int model;
    double offset;
    double beamLength;
    double segmentLength;
    double overhang;
    bool mirrored;
    double farOverhang;   // GirderFarOverhang of the model
};
int GirderAlongBeams(GirderAlongBeam beams[4]);

// One load piece on segment model 0 to 5 (x and start from the model's left
// end; q1 at start, q2 at start + length; a point q1 when length < 1e-10).
// side: which side of a point load standing on x the shear is taken on (0
// left, 1 right, in the model's own direction); on a span's support the
// span's side is taken whatever is asked.
// farOverhang: on the one beam with an overhang at each end (models 4 and
// 5 of a single span under the overhanging-beam method, see
// GirderFarOverhang), the other end's overhang beyond the model's far
// support, which the model's loads may stand on.
double GirderSegmentMoment(int model, double start, double length, double q1, double q2, double segmentLength,
                           double overhang, double x, double farOverhang = 0.0);
double GirderSegmentShear(int model, double start, double length, double q1, double q2, double segmentLength,
                          double overhang, double x, int side = 0, double farOverhang = 0.0);
double GirderSegmentLeftReaction(int model, double start, double length, double q1, double q2,
                                 double segmentLength, double overhang, double farOverhang = 0.0);

// The other end's overhang that model 4 or 5 carries beyond its far
// support: a single span with an overhang at each end under the
// overhanging-beam method is one beam, whose two end models each see the
// whole line. 0 for every other model and line.
double GirderFarOverhang(int model);

// A uniform load q laid over the parts of [lo, hi] on a beam where it adds
// to the moment (effect 0) or shear (1) at x, for either sign: the beam's
// influence line keeps its sign between the supports, the beam's ends and
// the section, so each stretch between them is taken whole or not at all.
// The loaded stretches of one sign are contiguous on every beam but the
// one with an overhang at each end, whose two overhangs may both hog its
// span; their hull is given.
struct GirderSpreadPart {
    double value = 0.0;
    double start = 0.0;
    double end = 0.0;
};
void GirderSpreadWhereItAdds(int model, double segmentLength, double overhang, double farOverhang, double lo,
                             double hi, double x, int effect, double q, GirderSpreadPart& plus,
                             GirderSpreadPart& minus);

// A point load P at the places of [lo, hi] where it acts most on the moment
// (effect 0) or shear (1) at x, for either sign (start == end: the place).
// The beam's influence line is straight between the supports, the beam's
// ends and the section, so its extremes lie at those places or at lo, hi.
void GirderPointWhereItAdds(int model, double segmentLength, double overhang, double farOverhang, double lo,
                            double hi, double x, int effect, double P, GirderSpreadPart& plus,
                            GirderSpreadPart& minus);

// The arms of the girder line: the cantilevers (models 0 and 3) and the
// overhangs of the overhanging beams (4 and 5), each with its free end at the
// model's left end. A section on an arm is judged by the deflection of that
// free end, one on a span by the span's.
bool GirderSectionOnArm(int model, double section);
// EI times the free end's deflection under one load piece on the model (as
// GirderSegmentMoment takes it); 0 for a model without an arm.
double GirderSegmentArmDeflection(int model, double start, double length, double q1, double q2);

// Writes count (at most kGirderEntryValues) values into along entry index.
void StoreAlongEntry(SGirderCaseRecord& record, int index, int count, const double* values);

// The ten per-kind calculators; each acts only for its own kinds and fills
// the case records and case maxima of every member.
using GirderKindCalculator = void (*)(const SGirderAcrossResult& across, const SGirderAlongResult along[2],
                                      int direction, int calc, int kind);
void CalcGirderTLoadOld(const SGirderAcrossResult&, const SGirderAlongResult[2], int, int, int);
void CalcGirderTLoadAB(const SGirderAcrossResult&, const SGirderAlongResult[2], int, int, int);
void CalcGirderCrawlerTravel(const SGirderAcrossResult&, const SGirderAlongResult[2], int, int, int);
void CalcGirderCrawlerFrontLift(const SGirderAcrossResult&, const SGirderAlongResult[2], int, int, int);
void CalcGirderCrawlerSideLift(const SGirderAcrossResult&, const SGirderAlongResult[2], int, int, int);
void CalcGirderCrawlerObliqueLift(const SGirderAcrossResult&, const SGirderAlongResult[2], int, int, int);
void CalcGirderTruckTravel(const SGirderAcrossResult&, const SGirderAlongResult[2], int, int, int);
void CalcGirderTruckWorking(const SGirderAcrossResult&, const SGirderAlongResult[2], int, int, int);
void CalcGirderLLoadOld(const SGirderAcrossResult&, const SGirderAlongResult[2], int, int, int);
void CalcGirderLLoadAB(const SGirderAcrossResult&, const SGirderAlongResult[2], int, int, int);

// Free loads. The section effect of one piece along the girder line: the
// moment (effect 0) or shear (1) at x on beam `beam` of GirderAlongBeams
// (a line of one span with both overhangs under the overhanging-beam method
// is one beam, whatever `beam` says); 0, with the outputs untouched, when
// the beam holds neither the section nor the piece.
// side: that of a point load standing on x on the girder line (0 left, 1
// right), for the shear.
double CalcFreeLoadSectionEffect(double start, double length, double q1, double q2, double x, int effect, int side,
                                 int beam, double& localStart, double& localEnd, double& q1Out, double& q2Out,
                                 int& model, double& localSection);
void CalcMainGirderFreeLoads(int calc);
// The deflection the free loads of a record give on the beam of its section,
// by that beam's own rule, without their impact.
SGirderBeamDeflection GirderFreeLoadDeflection(const SGirderFreeLoadResult& free);

// The step of the along walk's sections (m); the bound of a cantilever's
// free end relies on it too.
inline constexpr double kAlongSectionStep = 0.005;

// The free-load grid along the whole girder line Ll + L + Ln + Lr: at most
// this many intervals (64 m at 0.1 m, the longest line the input screens
// admit), plus the two ends of every free load.
inline constexpr int kFreeLoadGridIntervals = 640;
inline constexpr int kFreeLoadSectionCapacity = kFreeLoadGridIntervals + 1 + 2 * kMaxFreeLoads;

// Fills sections with the grid positions and the load ends; returns how many.
int BuildFreeLoadSections(double total, const SFreeLoads& loads, double* sections);

// The envelope of effect e for member m: governing case, dead load, stresses
// and deflection.
void CalcGirderEnvelope(int effect, int member);
