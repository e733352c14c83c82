#pragma once
// Live-load cases of the intermediate-pile check. For one loading direction
// and live-load kind the pattern across the main girders moves over the deck
// in steps of the trial interval; at every position each main girder gets its
// share L[g] of the pattern, the governing girder scales the along result
// (the train along the girders placed once by CalcMaxSupportReaction), every
// girder gets its reaction on the support line in proportion to its share,
// and FindGoverningPile puts those reactions on the pile line. The position
// and variant with the largest pile reaction R_l fill the case record.
//
// Ties: the T-loads, the truck and the L-loads take the later position within
// 1e-10; the crane kinds 3 to 8 take it only when the sum of its girder loads
// is larger in magnitude than the largest such sum met in an earlier tie.
//
// Rows of a case record by kind (G the governing girder value):
//   girderRows  0: d0 {0.2 L, 0.8 L}, d1 {W1/W1 L, W2/W1 L, W3/W1 L};
//               1, 2: {L / k}; 3, 4: {L}; 5, 6: {L, c L}; 7: d0 one value per
//               axle, d1 {L}; 8: {L, r L}; 9: {L, p1s L / p1}; 10, 11: {f1 L, r2 L}
//   alongRows   one per along load b (10, 11: one row); ρ_b = R_b / q_b, 0
//               for q_b = 0
//   girderReactions  kinds 0-8 {share x S}; 9, 10, 11 {line or p1 part,
//               distributed or p2 part, their sum}
// The L-load kinds write cases[0][kind] whatever the direction; their second
// list across goes into cases[1][kind].

#include "engine/superstructure/LoadTrain.h"
#include "engine/substructure/MaxSupportReaction.h"
#include "engine/substructure/SweepShortcuts.h"

// Each returns at once unless the kind is its own. Without shortcuts the
// sweep works every load out at every position (the same records, slowly).
// Both checks' calculators are in SupportKindCalculators.cpp, over SweepPileKinds.
void CalcPileTLoad(const SLoadTrain& trainAcross, const SMaxSupportReaction& maxAlong, double rangeStart,
                   double rangeEnd, int variants, int direction, int kind,
                   SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcPileTLoadAB(const SLoadTrain& trainAcross, const SMaxSupportReaction& maxAlong, double rangeStart,
                     double rangeEnd, int variants, int direction, int kind,
                     SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcPileCrawlerTravel(const SLoadTrain& trainAcross, const SMaxSupportReaction& maxAlong, double rangeStart,
                           double rangeEnd, int variants, int direction, int kind,
                           SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcPileCrawlerFront(const SLoadTrain& trainAcross, const SMaxSupportReaction& maxAlong, double rangeStart,
                          double rangeEnd, int variants, int direction, int kind,
                          SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcPileCrawlerSide(const SLoadTrain& trainAcross, const SMaxSupportReaction& maxAlong, double rangeStart,
                         double rangeEnd, int variants, int direction, int kind,
                         SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcPileCrawlerOblique(const SLoadTrain& trainAcross, const SMaxSupportReaction& maxAlong, double rangeStart,
                            double rangeEnd, int variants, int direction, int kind,
                            SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcPileTruckTravel(const SLoadTrain& trainAcross, const SMaxSupportReaction& maxAlong, double rangeStart,
                         double rangeEnd, int variants, int direction, int kind,
                         SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcPileTruckWork(const SLoadTrain& trainAcross, const SMaxSupportReaction& maxAlong, double rangeStart,
                       double rangeEnd, int variants, int direction, int kind,
                       SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcPileLLoad(const SLoadTrain& trainAcross, const SMaxSupportReaction& maxAlong, double rangeStart,
                   double rangeEnd, int variants, int direction, int kind,
                   SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcPileLLoadAB(const SLoadTrain& trainAcross, const SMaxSupportReaction& maxAlong, double rangeStart,
                     double rangeEnd, int variants, int direction, int kind,
                     SweepShortcuts shortcuts = SweepShortcuts::Taken);

struct SupportKindCall;
// The sweep of the call's kind when it is one of first to last.
void SweepPileKinds(int first, int last, const SupportKindCall& call);
