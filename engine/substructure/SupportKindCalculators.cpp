// The per-kind calculators of the girder-support check and of the
// intermediate-pile check: each runs its check's sweep when the kind is one
// of those it takes (t the train across, a the search along, from and to the
// range across, n the train's variants, d the direction, k the kind).
#include "engine/substructure/GirderSupportCases.h"
#include "engine/substructure/PileReactionCases.h"
#include "engine/substructure/SupportCaseSweep.h"

using namespace LiveLoadKind;

// The kind test is left to the sweep: k goes along unchecked, so a call with a kind other than
// kTLoadOld is harmless and does no sweep. Nothing is returned, and t and a are const here, so the
// outcome can leave only through what the sweep itself records.
void CalcGirderSupportTLoadOld(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                               int d, int k, SweepShortcuts s) {
    // The first two arguments name the kinds taken; the same constant twice means just one. The
    // braces fill the sweep's input by position, so the order must stay as it is: from and to are
    // both double, and n, d and k all int, so the compiler would accept a swap within either
    // group.
    SweepGirderSupportKinds(kTLoadOld, kTLoadOld, {t, a, from, to, n, d, k, s});
}

// One calculator serves both kinds, and k still tells the sweep which one is being run: with k
// equal to kTLoadB the sweep runs for B alone, not for A and B together.
void CalcGirderSupportTLoadAB(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                              int d, int k, SweepShortcuts s) {
    SweepGirderSupportKinds(kTLoadA, kTLoadB, {t, a, from, to, n, d, k, s});
}

void CalcGirderSupportCrawlerTravel(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                                    int d, int k, SweepShortcuts s) {
    // s only chooses how the sweep gets its records, not what they hold: None works out every load
    // at every position and must match Taken bit for bit.
    SweepGirderSupportKinds(kCrawlerTravel, kCrawlerTravel, {t, a, from, to, n, d, k, s});
}

void CalcGirderSupportCrawlerFrontLift(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                                       int d, int k, SweepShortcuts s) {
    SweepGirderSupportKinds(kCrawlerFront, kCrawlerFront, {t, a, from, to, n, d, k, s});
}

void CalcGirderSupportCrawlerSideLift(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                                      int d, int k, SweepShortcuts s) {
    SweepGirderSupportKinds(kCrawlerSide, kCrawlerSide, {t, a, from, to, n, d, k, s});
}

// Each of the three crawler lifts has its own kind, so a call made for the front or the side lift
// passes through here without a sweep.
void CalcGirderSupportCrawlerObliqueLift(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to,
                                         int n, int d, int k, SweepShortcuts s) {
    SweepGirderSupportKinds(kCrawlerOblique, kCrawlerOblique, {t, a, from, to, n, d, k, s});
}

void CalcGirderSupportTruckTravel(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                                  int d, int k, SweepShortcuts s) {
    SweepGirderSupportKinds(kTruckTravel, kTruckTravel, {t, a, from, to, n, d, k, s});
}

void CalcGirderSupportTruckWorking(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                                   int d, int k, SweepShortcuts s) {
    SweepGirderSupportKinds(kTruckWork, kTruckWork, {t, a, from, to, n, d, k, s});
}

// Takes kLLoadOld alone; kinds A and B of this load belong to the next calculator.
void CalcGirderSupportLLoadOld(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                               int d, int k, SweepShortcuts s) {
    SweepGirderSupportKinds(kLLoadOld, kLLoadOld, {t, a, from, to, n, d, k, s});
}

void CalcGirderSupportLLoadAB(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                              int d, int k, SweepShortcuts s) {
    SweepGirderSupportKinds(kLLoadA, kLLoadB, {t, a, from, to, n, d, k, s});
}

// From here on the calculators feed the intermediate-pile sweep. Despite the shorter name, this
// one takes only kTLoadOld, as its girder-support counterpart does; A and B go to the next one.
void CalcPileTLoad(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                   int d, int k, SweepShortcuts s) {
    // The same eight values in the same order as for the girder supports, so a change to that
    // order has to be made in both groups.
    SweepPileKinds(kTLoadOld, kTLoadOld, {t, a, from, to, n, d, k, s});
}

void CalcPileTLoadAB(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                     int d, int k, SweepShortcuts s) {
    SweepPileKinds(kTLoadA, kTLoadB, {t, a, from, to, n, d, k, s});
}

void CalcPileCrawlerTravel(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                           int d, int k, SweepShortcuts s) {
    SweepPileKinds(kCrawlerTravel, kCrawlerTravel, {t, a, from, to, n, d, k, s});
}

void CalcPileCrawlerFront(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                          int d, int k, SweepShortcuts s) {
    SweepPileKinds(kCrawlerFront, kCrawlerFront, {t, a, from, to, n, d, k, s});
}

void CalcPileCrawlerSide(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                         int d, int k, SweepShortcuts s) {
    SweepPileKinds(kCrawlerSide, kCrawlerSide, {t, a, from, to, n, d, k, s});
}

// Takes the same kind constant as the girder-support calculator for the oblique lift, so one k
// selects the matching case in both checks.
void CalcPileCrawlerOblique(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                            int d, int k, SweepShortcuts s) {
    SweepPileKinds(kCrawlerOblique, kCrawlerOblique, {t, a, from, to, n, d, k, s});
}

void CalcPileTruckTravel(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                         int d, int k, SweepShortcuts s) {
    SweepPileKinds(kTruckTravel, kTruckTravel, {t, a, from, to, n, d, k, s});
}

void CalcPileTruckWork(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                       int d, int k, SweepShortcuts s) {
    SweepPileKinds(kTruckWork, kTruckWork, {t, a, from, to, n, d, k, s});
}

// Again only the old kind, although the name does not say so: a k of kLLoadA or kLLoadB does
// nothing here.
void CalcPileLLoad(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                   int d, int k, SweepShortcuts s) {
    SweepPileKinds(kLLoadOld, kLLoadOld, {t, a, from, to, n, d, k, s});
}

void CalcPileLLoadAB(const SLoadTrain& t, const SMaxSupportReaction& a, double from, double to, int n,
                     int d, int k, SweepShortcuts s) {
    SweepPileKinds(kLLoadA, kLLoadB, {t, a, from, to, n, d, k, s});
}
