#pragma once
// What the pile-head, embedment, supporting-pile, bracing and tie screens read,
// convert and test, and their condition commands on the record-editing
// protocol: copy, preset the copy, run the screen, write back on OK, compare,
// mark the project modified and clear the check the change invalidates.

#include "input/InputCommands.h"
#include "input/RangeTest.h"

#include <string>

// ---- pile-head conditions ----

// The pile screen shows Young's modulus in units of 1e5 N/mm2 (SI) or
// 1e6 kgf/cm2 (conventional units).
double YoungModulusScale();
// The shown value read back: the stored value exactly while the field still
// shows what it was filled with (shown == original / scale), else shown ×
// scale. Keeps an unedited OK from rounding the modulus.
double YoungModulusFromShown(double shown, double original);

// The k_H mode the pile screen works with: a bearing formula that allows no
// computed k_H takes it as entered, whatever mode is stored.
int EffectiveKHMode(const SCalcConditions& conditions);

// The pile screen's test: every field of CheckPileDesignInput mode 1, except
// that k_H is not tested when it is calculated automatically (kHMode 1).
[[nodiscard]] RangeTestResult CheckPileScreenInput(const SPileHeadConditions& conditions, int kHMode,
                                                   std::string& message, std::string& title);

// What the two pile screens edit: the pile-head record and the calculation
// conditions (the pile screen changes only kHMode there).
struct PileConditionsData {
    SPileHeadConditions record;
    SCalcConditions conditions;
};

// ---- bracing and horizontal ties ----

// The working values of the bracing/tie screen. values: a, b, H and the
// increase factor, in that order (the range check takes them as one array).
struct BracingWorking {
    int tieMode;            // 0 bracing, 1 ties
    int isCompression;      // bracing only: 1 compression member, 0 tension member
    double values[4];
    int levelCount;         // m
    int setCount;           // n (ties: the tie count)
};

BracingWorking BracingWorkingOf(const SBracingData& data);
void StoreBracingWorking(const BracingWorking& working, SBracingData& data);
// Ties have no vertical dimension: b is 0.
BracingWorking TieWorkingOf(const STieData& data);
void StoreTieWorking(const BracingWorking& working, STieData& data);

// The screen's test: the four reals and both counts; tie mode tests b as 0.
[[nodiscard]] RangeTestResult CheckBracingScreenInput(const BracingWorking& working, std::string& message,
                                                      std::string& title);

// ---- the commands ----
// Each returns true when its dialog ended with OK.

bool OnEmbedmentConditions(InputCommandHost& host, RecordDialog<SPileHeadConditions>& dialog);
// The dialog picks the pile screen (pileCalcType 0) or the supporting-pile
// screen (1) from the conditions it is handed.
bool OnPileConditions(InputCommandHost& host, RecordDialog<PileConditionsData>& dialog);
bool OnBracingConditions(InputCommandHost& host, RecordDialog<BracingWorking>& dialog);
bool OnTieConditions(InputCommandHost& host, RecordDialog<BracingWorking>& dialog);
