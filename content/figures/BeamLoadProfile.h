#pragma once
// Load profiles of the beam load diagrams: the loads of one case, cleaned,
// turned into an ordered list of points along the beam (gaps, load starts
// and ends, point loads and, for some diagrams, the inner supports), each
// with its drawing x and the distance to the next point as a 3-decimal text.
// Positions are in m from the beam's left end; x in drawing units.

#include <cstdint>
#include <type_traits>

// Both lists are fixed arrays in the figure writers; every function here
// bounds its counts by them. They hold every load a train or list can have
// (the influence arrays of the reaction results hold 62 entries), and the
// profile every point of those loads: two per distributed load, the two beam
// ends and the inner supports of the longest beam (16 spans).
inline constexpr int kMaxBeamLoads = 62;
inline constexpr int kMaxProfilePoints = 2 * kMaxBeamLoads + 2 + 15;
inline constexpr int kProfileLengthSize = 16;

struct SBeamLoad {
    double start;          // m; a point load's position
    double end;            // m; distributed loads only
    double startIntensity; // a point load's force
    double endIntensity;
    int32_t isPoint;       // 1 point load, 0 distributed
    int32_t pad0;
    double startOrdinate;  // influence ordinates, carried into the profile
    double endOrdinate;
};
static_assert(std::is_trivially_copyable_v<SBeamLoad> && sizeof(SBeamLoad) == 56);

enum ProfilePointKind : int32_t {
    kProfileGap = 0,          // a beam end, or a support outside any load
    kProfileLoadStart = 1,
    kProfileLoadEnd = 2,
    kProfilePointLoad = 3,
    kProfileSupportUnderLoad = 10,
};

struct SLoadProfilePoint {
    int32_t x;
    int32_t y;
    char length[kProfileLengthSize]; // "%.3lf" distance to the next point; empty on the last
    double intensity;
    int32_t kind;                    // ProfilePointKind
    int32_t pad0;
    double ordinate;
};
static_assert(std::is_trivially_copyable_v<SLoadProfilePoint> && sizeof(SLoadProfilePoint) == 48);

// count bounded to 0 .. kMaxBeamLoads.
int BoundBeamLoadCount(int count);

// Cleaning before DrawBeamWithLoads: negative positions become 0; for
// distributed loads, loads of no length (3 decimals) are removed and
// reversed ones turned round. Returns the number left.
int PrepareBeamLoads(SBeamLoad* loads, int count, int isPoint);
// Cleaning before the other diagrams: the loads sorted by start (stable),
// then mode 0 as above for distributed
// loads, mode 1 removes a point load at the position of the one before it,
// other modes only clamp.
int PrepareDiagramLoads(SBeamLoad* loads, int count, int mode);

double SumFigureSpans(const double* lengths, int n);

// A load drawn further than this many times the height of the greatest
// intensity (a downward load far beyond every upward one) would leave the
// sheet: its figure has no drawing to scale.
inline constexpr double kMaxLoadHeights = 25.0;
// The scale (drawing units per unit of intensity) that draws the greatest
// intensity height high, as given; 0 when it draws nothing to scale: it is
// not finite (a greatest intensity next to nothing), or a load would be drawn
// not a number or beyond kMaxLoadHeights times height. The figures then show
// the loads without height, as they do when no intensity is positive.
double DrawableLoadScale(const SBeamLoad* loads, int count, double scale, double height);

void FormatProfileLength(char (&out)[kProfileLengthSize], double length);
// The number a length text reads as (0 for an empty text).
double ReadProfileLength(const char (&text)[kProfileLengthSize]);

// Each returns the number of profile points (at most kMaxProfilePoints), 0
// when there is no load or the last load ends beyond the beam. supportX holds
// n + 1 values.
int BuildDistributedLoadProfile(SLoadProfilePoint* profile, const SBeamLoad* loads, int count,
                                const int* supportX, int n, int beamY, double sx, double T, const double* spans);
int BuildPointLoadProfile(SLoadProfilePoint* profile, const SBeamLoad* loads, int count, const int* supportX,
                          int n, int beamY, double sx, double T, const double* spans);
// The same with the inner supports inserted as points of their own.
int BuildDistributedProfileAtSupports(SLoadProfilePoint* profile, const SBeamLoad* loads, int count,
                                      const int* supportX, int n, int beamY, double sx, double T,
                                      const double* spans);
int BuildPointProfileAtSupports(SLoadProfilePoint* profile, const SBeamLoad* loads, int count,
                                const int* supportX, int n, int beamY, double sx, double T, const double* spans);
