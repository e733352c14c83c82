/*
 * Converts and tests what the pile, bracing and tie screens edit, and runs their condition
 * commands. Each command keeps the record as it was, presets a copy, lets the dialog edit it and
 * writes the globals on OK only. The written data is then compared with the kept record, and a
 * difference marks the project modified and resets the checks concerned. Bracing and ties share
 * one working form, filled and stored by a pair of functions for each.
 */
#include "input/PileDesignRules.h"

#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "input/ConditionRangeChecks.h"
#include "input/FieldChanges.h"
#include "input/SubstructurePresets.h"

#include <cstring>

namespace {

constexpr int kKHAutomatic = 1;
// The range test's result for k_H, by which CheckPileScreenInput recognises a finding on that
// field.
constexpr int kKHField = 1267;

template <class T>
bool sameBytes(const T& a, const T& b) {
    // A bitwise test is stricter than comparing values: 0.0 against -0.0 counts as a change.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

double YoungModulusScale() {
    // A modulus of 200000 N/mm2 shows as 2.0, one of 2100000 kgf/cm2 as 2.1.
    return g_UnitSystem == 1 ? 1e5 : 1e6;
}

double YoungModulusFromShown(double shown, double original) {
    const double scale = YoungModulusScale();
    // The exact comparison is intended: the same division gives the same double, provided the unit
    // system has not changed since the field was filled.
    if (shown == original / scale)
        return original;
    return shown * scale;
}

int EffectiveKHMode(const SCalcConditions& conditions) {
    // Mode 0 is returned without touching the stored mode, which counts again once the formula
    // allows a computed k_H.
    if (!halvane::codes::allowsComputedKH(conditions.bearingFormulaKind))
        return 0;
    return conditions.kHMode;
}

RangeTestResult CheckPileScreenInput(const SPileHeadConditions& conditions, int kHMode, std::string& message,
                                     std::string& title) {
    if (kHMode != kKHAutomatic)
        return CheckPileDesignInput(&conditions, 1, message, title);
    // Automatic k_H: the calculation supplies it, so a stored value outside the
    // bounds (often 0) must not block the other fields. Test a copy whose k_H
    // lies inside the bounds in both unit systems; every other field is
    // tested as stored.
    SPileHeadConditions tested = conditions;
    tested.kH = 1.0;
    const RangeTestResult r = CheckPileDesignInput(&tested, 1, message, title);
    // A finding on k_H itself passes as 0, while a finding on another field is returned unchanged.
    return r == kKHField ? 0 : r;
}

BracingWorking BracingWorkingOf(const SBracingData& data) {
    BracingWorking w{};
    w.tieMode = 0;
    w.isCompression = BracingInCompression(data) ? 1 : 0;
    w.values[0] = data.horizontalDimension;
    w.values[1] = data.verticalDimension;
    w.values[2] = data.horizontalForce;
    w.values[3] = data.limitIncreaseFactor;
    w.levelCount = data.tierCount;
    w.setCount = data.setCount;
    return w;
}

void StoreBracingWorking(const BracingWorking& w, SBracingData& data) {
    // Only exactly 1 is stored as compression; any other value becomes 0.
    data.memberForceKind = w.isCompression == 1 ? 1 : 0;
    data.horizontalDimension = w.values[0];
    data.verticalDimension = w.values[1];
    data.horizontalForce = w.values[2];
    data.limitIncreaseFactor = w.values[3];
    data.tierCount = w.levelCount;
    data.setCount = w.setCount;
}

BracingWorking TieWorkingOf(const STieData& data) {
    BracingWorking w{};
    w.tieMode = 1;
    // Fixed for ties and not read from the record; StoreTieWorking does not write it back either.
    w.isCompression = 1;
    w.values[0] = data.horizontalDimension;
    w.values[1] = 0.0;
    w.values[2] = data.horizontalForce;
    w.values[3] = data.limitIncreaseFactor;
    w.levelCount = data.tierCount;
    w.setCount = data.tieCount;
    return w;
}

void StoreTieWorking(const BracingWorking& w, STieData& data) {
    data.horizontalDimension = w.values[0];
    data.horizontalForce = w.values[2];
    data.limitIncreaseFactor = w.values[3];
    data.tierCount = w.levelCount;
    data.tieCount = w.setCount;
}

RangeTestResult CheckBracingScreenInput(const BracingWorking& working, std::string& message, std::string& title) {
    // The test runs on a copy because working is const, and a value left in b must not fail a tie.
    double values[4] = {working.values[0], working.values[1], working.values[2], working.values[3]};
    if (working.tieMode == 1)
        values[1] = 0.0;
    return CheckBracingDesignInput(working.tieMode, values, working.levelCount, working.setCount, message, title);
}

bool OnEmbedmentConditions(InputCommandHost& host, RecordDialog<SPileHeadConditions>& dialog) {
    // Kept from before the preset, so a preset value accepted with OK counts as a change even when
    // the user edits nothing.
    const SPileHeadConditions before = g_EmbedmentConditions;
    SPileHeadConditions data = before;
    PresetEmbedmentConditions(data);
    if (!dialog.DoModal(data))
        return false;
    g_EmbedmentConditions = data;
    if (sameBytes(before, data))
        return true;
    host.SetModifiedFlag();
    host.SetCheckState(kCheckEmbedment, 0);
    return true;
}

bool OnPileConditions(InputCommandHost& host, RecordDialog<PileConditionsData>& dialog) {
    const SPileHeadConditions beforeRecord = g_PileConditions;
    const SCalcConditions beforeConditions = g_CalcConditions;
    // The screen edits choices of the conditions too, which other checks
    // read (the embedment check the bearing formula).
    const FieldReadings readBefore;
    PileConditionsData data{beforeRecord, beforeConditions};
    PresetPileConditions(data.record, g_CalcConditions.pileCalcType == 0);
    if (!dialog.DoModal(data))
        return false;
    g_PileConditions = data.record;
    g_CalcConditions = data.conditions;
    if (sameBytes(beforeRecord, data.record) && sameBytes(beforeConditions, data.conditions))
        return true;
    host.SetModifiedFlag();
    unsigned cleared = readBefore.ChangedChecks(FieldReadings());
    // A changed pile record clears the pile check even if the field readings do not report it.
    if (!sameBytes(beforeRecord, data.record))
        cleared |= 1u << kCheckPile;
    // Bit n stands for check n, so a mask of 5 (binary 101) clears checks 0 and 2.
    for (int check = 0; check < kDesignCheckCount; ++check)
        if (cleared & (1u << check))
            host.SetCheckState(check, 0);
    return true;
}

bool OnBracingConditions(InputCommandHost& host, RecordDialog<BracingWorking>& dialog) {
    const SBracingData before = g_BracingData;
    SBracingData preset = before;
    PresetBracingData(preset);
    BracingWorking working = BracingWorkingOf(preset);
    if (!dialog.DoModal(working))
        return false;
    // Starts from the stored record, not the preset one, so fields the working form does not carry
    // keep their stored values; presets arrive only through the working values.
    SBracingData after = before;
    StoreBracingWorking(working, after);
    g_BracingData = after;
    if (sameBytes(before, after))
        return true;
    host.SetModifiedFlag();
    host.SetCheckState(kCheckBracing, 0);
    return true;
}

bool OnTieConditions(InputCommandHost& host, RecordDialog<BracingWorking>& dialog) {
    const STieData before = g_TieData;
    STieData preset = before;
    PresetTieData(preset);
    BracingWorking working = TieWorkingOf(preset);
    if (!dialog.DoModal(working))
        return false;
    // As for bracing, the stored record is the base, and StoreTieWorking replaces just the five
    // values it carries.
    STieData after = before;
    StoreTieWorking(working, after);
    g_TieData = after;
    if (sameBytes(before, after))
        return true;
    host.SetModifiedFlag();
    host.SetCheckState(kCheckHorizontalTie, 0);
    return true;
}
