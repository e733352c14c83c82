#pragma once
// The step from the result records to the loaded beam of the reaction
// figures, taken once for the viewer's DXF figures and the printed ones:
// which beam, which loads (read, cleaned and in order) and what the figure
// draws under the beam. Each back-end scales the beam diagram into its own
// frame and names the loads as it always has.

#include "content/figures/BeamDiagramFigure.h"
#include "content/figures/BeamLoadProfile.h"
#include "content/figures/FigureLoadRules.h"

struct SGirderCaseRecord;
struct SGirderFreeLoadResult;
struct SPileFreeLoadResult;
struct SPileReactionCase;
struct SSupportDeadLoads;
struct SPileDeadReaction;
struct SShapeData;
struct SHandrailLoad;
struct PileLineBeam;

namespace halvane::figure {

struct ReactionFigureInput {
    int code = 0;                              // beam model code
    int n = 0;                                 // spans; 0: the figure has no beam to draw
    double spans[kMaxBeamDiagramSpans] = {};
    bool pointLoads = false;
    int loadCount = 0;
    SBeamLoad loads[kMaxBeamLoads] = {};
    bool supportMarks = false;
    bool fixedRightEnd = false;                // a wall at the right end (the cantilevers)
    bool influence = false;                    // the reaction's influence line under the beam
    int influenceCode = 0;                     // the coded influence line, or the support of ordinate 1
};

// The beam of a reaction across members: member G of n at positions p
// (girders measured from the first, so p[0] is 0). One span at the first or
// last member or with only two members, two spans around an inner one; the
// beam is numbered from firstMember and its unit ordinate stands on support
// unitSupport, which is member G. false (no figure) for fewer than two
// members or G outside them.
struct ReactionBeam {
    int spanCount = 0;
    double spans[2] = {};
    int firstMember = 0;
    int unitSupport = 0;
};
[[nodiscard]] bool ReactionBeamModel(int G, int n, const double* p, bool piles, ReactionBeam& out);

// The loads across the girders that give the record's girder its largest
// reaction, on the beam around that girder of shape (code: the first girder; the
// influence line's unit on influenceCode, the girder's own support). kind is
// the listing kind 1 to 15 (11, 13 and 15 the second parts of the L loads,
// read from the record's second load set), direction 0 parallel / 1
// orthogonal. n is 0 when the girder is not one of the structure's; a kind
// with no loads draws the bare beam.
ReactionFigureInput GirderLiveReactionInput(const SShapeData& shape, const FigureLoadConditions& when,
                                            const SGirderCaseRecord& record, int kind, int direction);
// The same for the arbitrary loads of one part: 0 point, 1 uniform, 2
// varying across (no influence line), 3 varying along the girders.
ReactionFigureInput GirderFreeReactionInput(const SShapeData& shape, const SGirderFreeLoadResult& block, int part);

// The loads of a live-load case across all girders (kind 0 to 11, direction
// 0 parallel / 1 orthogonal) from lists of 62 positions and values: point
// loads up to the first 0 position after the first, distributed loads in
// pairs up to the first pair with 0 start and value, pairs of no length and
// no slope left out. Null lists: the girders without loads.
inline constexpr int kInfluenceEntries = 62;
// shape: the girders; crawlerLines: the crawlers load in lines (design
// selector 4).
ReactionFigureInput LiveReactionInfluenceInput(const SShapeData& shape, bool crawlerLines, const double* positions,
                                               const double* values, int kind, int direction);
// count arbitrary loads of one type across all girders: point loads for type
// 0, distributed pairs for the others, bounded by the 20 entries of the
// lists (10 pairs).
inline constexpr int kFreeInfluenceEntries = 20;
ReactionFigureInput FreeReactionInfluenceInput(const SShapeData& shape, const double* positions,
                                               const double* values, int loadType, int count);

// The governing main girder along its spans (spanFlags: Ll, L, Ln, Lr
// present) with the loads of a live-load case: entries of 10 doubles,
// counts[part] of them, part 1 reading the second parts of the L loads.
// influenceCode 0 (n 0): the spans fit no influence line, nothing to draw.
ReactionFigureInput NthGirderLiveLoadInput(const SShapeData& shape, const FigureLoadConditions& when,
                                           const int* spanFlags, const double (*entries)[10], int entryCount,
                                           const int* counts, int kind, int direction, int part, int reactionUnit);
// The same for arbitrary loads of one type: entries of 4 doubles (type 0) or
// 5, count of them (at most 10), measured from the loaded stretch's start.
ReactionFigureInput NthGirderFreeLoadInput(const SShapeData& shape, const int* spanFlags, const double* entries,
                                           int loadType, int count, int reactionUnit);

// The girder support around a pile (its beam, PileBeamAround) with the
// loads of count rows of stride doubles {x, P, y, ...}: loadForm
// kPileDistributedForm makes each row a uniform load y from x to P, any
// other form a point load P at x. A pile the structure lacks draws the
// support over all piles without loads or influence line.
inline constexpr int kPileDistributedForm = 21;
ReactionFigureInput PileRowsInput(const PileLineBeam& beam, const double* rows, int stride, int count, int loadForm);
// The same for the rows of a pile-reaction case on shape's piles.
ReactionFigureInput PileReactionCaseInput(const SShapeData& shape, bool overhangBeam, const SPileReactionCase& data,
                                          int loadForm);
// A dead-load part on the pile line of shape: the miscellaneous loads and
// girders as point loads, or the self weight as a uniform load over its
// range (overhangBeam as PileBeamAround takes it).
ReactionFigureInput PileDeadReactionInput(const SPileDeadReaction& dead, const SShapeData& shape, bool overhangBeam,
                                          bool miscAndGirders);
// The point loads of one arbitrary-load type (0 to 3) on the pile line of
// shape.
ReactionFigureInput PileFreeReactionInput(const SShapeData& shape, bool overhangBeam, const SPileFreeLoadResult& data,
                                          int loadType);

// A dead load across all main girders of shape: mode 0 a uniform load of
// value over the deck, 1 a point load of value at each girder, 100 the
// handrail loads P1 and P2 as they stand on the deck.
inline constexpr int kDeadAcrossUniform = 0;
inline constexpr int kDeadAcrossAtGirders = 1;
inline constexpr int kDeadAcrossHandrail = 100;
ReactionFigureInput DeadLoadAcrossInput(const SShapeData& shape, const SHandrailLoad& handrail, double value,
                                        int mode);
// The two figures of a dead-load part of the reactions (0 miscellaneous
// loads, 1 main-girder self weight, 2 handrail loads): the load across the
// girders as DeadLoadAcrossInput takes it, and the intensity along them. The
// miscellaneous and handrail loads stand along the girders under their
// names, "Qd1" and "P1, P2": the viewer's figure takes their intensity as
// the marker that names them, the printed one their symbol.
inline constexpr double kNamedDeadLoad = 10001.0;
inline constexpr double kNamedHandrailLoads = 30001.0;
struct DeadLoadPairValues {
    double acrossValue = 0.0;
    int acrossMode = kDeadAcrossAtGirders;
    double alongValue = 0.0;
    int alongSymbol = 0;   // BeamDiagramInput::loadSymbol
};
DeadLoadPairValues DeadLoadPairOf(int part, const SSupportDeadLoads& loads);

// A dead load of value along the main girder's spans present in shape: over
// every span where wholeGirder (the piles carry every span, and so does the
// girder support where the adjacent span is part of the calculation), else
// over the left overhang and the span.
ReactionFigureInput DeadLoadAlongInput(const SShapeData& shape, bool wholeGirder, double value);

} // namespace halvane::figure
