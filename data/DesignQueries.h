#pragma once
// Questions about the design input records that the frame, the tree, the
// input screens, the calculate command and the reports ask: condition
// selectors, completeness of a check's input, extents of the structure, pile
// spacings and bracing levels, counts, and the few fillers that derive
// dead-load entries and pile data from member sections.
//
// Values are compared with CompareTol and tested with IsNonZero (1e-10)
// unless a function says strictly. Counts taken from the records are bounded
// by their arrays before use.

#include "data/DesignRecords.h"

// Kinds 0 to 10: overhangMethodAlong, overhangMethodAcross,
// considerAdjacentSpan, tLoadWheelMode, crawlerLoadMode, autoAllowableStress,
// bendingVariant, pileStressCheck, pileModel, pileBoundary,
// bearingFormulaKind; 11 oldTLoadVehicles; 12 tLoadVehicles; 13 1 when
// girder reactions are computed. Any other kind 0.
int GetDesignSelector(int kind);

// Non-zero when the input of design check 0 to 8 is complete enough to
// calculate.
int IsCheckInputComplete(int check);
// Whether the piles of a line are entered: two at least, the second beyond
// the first. A pile may stand at 0 (at the first girder) like anywhere else;
// a fresh shape holds its unused positions at 0 alike.
bool PilesEntered(int pileCount, const double* pilePos);

// along 0: the deck width (position of the last main girder); otherwise the
// length Ll + L + Ln + Lr, in m.
double GetShapeExtent(int along);
int HasOverhang();
// 1 when n >= 2 and the first girder lies before the first pile or the last
// girder beyond the last pile (strictly).
int GirdersOutsidePiles(int n);
// 1 when there is a pile under every girder at the same position.
int GirdersAbovePiles();
// Check 6: the smallest, check 7: the largest spacing of adjacent piles; 0 for
// other checks or fewer than two piles.
double GetPileSpacing(int check);
double GetMaxBracingHeight();
int CountBracingLevels();

// miscCount of the check's dead loads (checks 0 to 3) when one of those loads
// has an intensity, else 0.
int CountMiscDeadLoads(int check);
// Whether live-load case (direction, kind) is on, as the screens, the
// checks, their pre-checks and the reports read it: false for a case that
// does not exist. The L-loads load in parallel only; a file may still hold
// a flag for one of them in the other direction, which no screen shows or
// edits.
bool LiveLoadCaseFlag(const SLiveLoadSetting& setting, int direction, int kind);
// The other records' check boxes and radio groups, each read one way by its
// screen, the pre-checks, the engines and the reports (a file holding any
// other value is refused when it loads): the bracing designed as
// compression members (else tension members), the pile tip's N1 and N2
// entered, a layer's skin friction from its N value (else its cohesion),
// the skin friction of N <= 2 considered.
bool BracingInCompression(const SBracingData& bracing);
bool TipNEntered(const SSoilLayers& soil);
bool FrictionFromN(const SSoilLayers& soil, int layer);
bool SmallNFrictionConsidered(const SSoilLayers& soil);
// What the choices of the calculation conditions make a check read, asked
// one way by the field table, the pre-checks and the engines: the allowable
// stresses computed from the steel grades (else entered), k_H computed from
// the soil (else entered), the pile's detailed design (else the forces at
// the tip of a supporting pile), the main-girder reactions computed (else
// entered), a floor of deck plates (else H-steel), the girder support's
// share as a ratio (else a count of girders).
bool AllowablesComputed();
bool SubgradeReactionComputed();
bool DetailedPileDesign();
bool GirderReactionsComputed();
bool DeckPlateFloor();
bool GirderShareAsRatio();
// Whether check `check` (0 to 3) loads live-load kind `kind` in either
// direction; false for any other check.
bool LiveLoadKindInUse(int check, int kind);
// Cases of the check's live-load record with a flag (2 directions x 12
// kinds, less the L-loads' perpendicular ones).
int CountEnabledLoadCases(int check);
// Old T-load (kind 0): 0 W1 = W2 = W3, 1 W1 = W2 != W3, 2 W1 != W2 = W3,
// 3 otherwise. Kinds 1 and 2: 1 when P1 != P2, else 0.
int ClassifyTLoadPattern(int kind);

int GetPileTipShape();
// 1 for a circular tip or bearing formula 9, whose capacity needs no
// rectangle of the section.
int IsTipRectangleUnused();
// Over the soil layers: 0x11 sand and clay, 0x10 clay only, 0x01 otherwise.
int GetSoilKindMask();
// 1 when the pile projects above ground (strictly positive projection).
int HasPileProjection();

// (H - 2 t2) t1.
double ComputeWebArea(double H, double t1, double t2);
// 1 when the allowable-stress input differs: the three lengths and factors,
// and per member the steel grade (automatic allowables) or the first four
// allowable values (entered allowables).
int MemberSettingsDiffer(const SCheckAllowables* a, const SCheckAllowables* b);

// Self-weight entry of a member: its section name and dimensions, and its
// unit weight x 0.001 (tf/m or kN/m) rounded to 3 (conventional) or 2 (SI)
// decimals; 0 when the member has no width.
void MakeMemberDeadLoad(const SMemberSection* m, SSelfWeightEntry* e);
// Miscellaneous load "<section> (床組)" of a floor member: unit weight per
// width, rounded as above; 0 when the member has no width.
void MakeFloorMemberDeadLoad(const SMemberSection* m, SMiscDeadLoad* e);
// Check 1's miscellaneous load 1 := "雑荷重" with the sum of the first count
// miscellaneous loads of check 0; check 1 then has two.
void SumFloorMiscLoads(int count);
// mode 0: copies src's miscellaneous loads; mode 1: dst's load 1 := "雑荷重"
// with the sum of src's loads 1 and up, dst then has two; other modes nothing.
void CopyMiscLoads(const SCheckDeadLoad* src, SCheckDeadLoad* dst, int mode);
// Pile width, tip area, perimeter and other-axis width from a section (mm, or
// cm and cm2 in conventional units); a value is replaced only when it is 0 or
// force is non-zero. Nothing for a section without height.
void FillPileTipFromSection(const SMemberSection* section, SPileMember* pile, int force);
// Check 4's members and pile data for check 5's data link; each pile's
// embedment length becomes its required embedment.
void CopyEmbedmentMembers(int* count, SMemberSection members[], SPileMember piles[]);
