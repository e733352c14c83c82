#pragma once
// Live-load cases of the girder-support check (computed main-girder
// reactions): for every enabled direction and kind the train along the main
// girders is placed once for the largest support reaction, then the pattern
// across is moved over the deck; at every position the governing main girder
// scales the along result, every girder gets its reaction (live load, impact,
// dead-load reaction) and the girder-support beam is evaluated.
//
// Rows of a case record by kind (values in this order, the rest 0):
//   girderRows  0: d0 {0.2 h, 0.8 h}, d1 {h, W2/W1 h, W3/W1 h}; 1, 2: {h / kf};
//               3, 4: {h}; 5, 6, 8: {h, rho h}; 7: d0 one value per axle, d1 {h};
//               9: {h, h q / P}; 10, 11: {fe h, f2 h}
//   alongRows   one per along piece (10, 11: one row {p1 range, v fe, r/a,
//               A1 fe, p2 range, v f2, eta, A2 f2})
//   girderReactions  kinds 0-8 {R, I, T}; 9 {h, share x part 2, R, I, T};
//               10, 11 {R1, R2, R, I, T}

#include "engine/superstructure/LoadTrain.h"
#include "engine/substructure/MaxSupportReaction.h"
#include "engine/substructure/SweepShortcuts.h"

// Called with calc 2 inside the calculation of check 2.
void RunGirderSupportCases(int calc, SweepShortcuts shortcuts = SweepShortcuts::Taken);

// Each returns at once unless the kind is its own. Without shortcuts the
// sweep works every load out at every position (the same records, slowly).
// Both checks' calculators are in SupportKindCalculators.cpp, over SweepGirderSupportKinds.
void CalcGirderSupportTLoadOld(const SLoadTrain& trainAcross, const SMaxSupportReaction& along, double rangeStart,
                               double rangeEnd, int variantCount, int direction, int kind,
                               SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcGirderSupportTLoadAB(const SLoadTrain& trainAcross, const SMaxSupportReaction& along, double rangeStart,
                              double rangeEnd, int variantCount, int direction, int kind,
                              SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcGirderSupportCrawlerTravel(const SLoadTrain& trainAcross, const SMaxSupportReaction& along, double rangeStart,
                                    double rangeEnd, int variantCount, int direction, int kind,
                                    SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcGirderSupportCrawlerFrontLift(const SLoadTrain& trainAcross, const SMaxSupportReaction& along,
                                       double rangeStart, double rangeEnd, int variantCount, int direction, int kind,
                                       SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcGirderSupportCrawlerSideLift(const SLoadTrain& trainAcross, const SMaxSupportReaction& along,
                                      double rangeStart, double rangeEnd, int variantCount, int direction, int kind,
                                      SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcGirderSupportCrawlerObliqueLift(const SLoadTrain& trainAcross, const SMaxSupportReaction& along,
                                         double rangeStart, double rangeEnd, int variantCount, int direction, int kind,
                                         SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcGirderSupportTruckTravel(const SLoadTrain& trainAcross, const SMaxSupportReaction& along, double rangeStart,
                                  double rangeEnd, int variantCount, int direction, int kind,
                                  SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcGirderSupportTruckWorking(const SLoadTrain& trainAcross, const SMaxSupportReaction& along, double rangeStart,
                                   double rangeEnd, int variantCount, int direction, int kind,
                                   SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcGirderSupportLLoadOld(const SLoadTrain& trainAcross, const SMaxSupportReaction& along, double rangeStart,
                               double rangeEnd, int variantCount, int direction, int kind,
                               SweepShortcuts shortcuts = SweepShortcuts::Taken);
void CalcGirderSupportLLoadAB(const SLoadTrain& trainAcross, const SMaxSupportReaction& along, double rangeStart,
                              double rangeEnd, int variantCount, int direction, int kind,
                              SweepShortcuts shortcuts = SweepShortcuts::Taken);

// The main girders' dead-load reactions alone, written into cases[d][k].
void CalcGirderSupportDeadLoadCase(int direction, int kind);

struct SupportKindCall;
// The sweep of the call's kind when it is one of first to last.
void SweepGirderSupportKinds(int first, int last, const SupportKindCall& call);
