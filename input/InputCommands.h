#pragma once
// The record-editing protocol of the input commands, without windows.
//
// A command copies the global record into its dialog, runs the dialog on the
// copy, writes the copy back on OK and then compares the old and new contents:
// only a real change marks the project modified and clears the checks that
// depend on what changed. The frame supplies the document side (modified
// flag, check states, view updates, the member catalogue) through
// InputCommandHost; the dialogs sit behind RecordDialog, which tests fake.

#include "data/DesignRecords.h"

#include <array>

// What a command needs of the frame and the document.
class InputCommandHost {
public:
    virtual void SetModifiedFlag() = 0;
    // The check state alone; the caller updates the views once afterwards.
    virtual void StoreCheckState(int check, int state) = 0;
    // The check state followed by its own view update.
    virtual void SetCheckState(int check, int state) = 0;
    // All views updated once and one idle pass.
    virtual void UpdateAllViews() = 0;
    // Fills the other-axis values of a member from the member catalogue.
    virtual void FindCatalogMember(SMemberSection* member) = 0;

protected:
    ~InputCommandHost() = default;
};

// A modal dialog on a copy of one record; true when it ended with OK. The
// dialog may change the copy only.
template <class Record>
class RecordDialog {
public:
    virtual bool DoModal(Record& data) = 0;

protected:
    ~RecordDialog() = default;
};

// ---- shape data ----

// ---- calculation conditions ----

inline constexpr int kConditionFlagCount = 27;
using ConditionFlags = std::array<int, kConditionFlagCount>;
// Flag numbers of the conditions; 6 (bending variant) and 23 (k_H mode) are
// never set, the dialog does not edit those fields.
namespace ConditionFlag {
enum : int {
    kOverhangAlong = 0,
    kOverhangAcross = 1,
    kAdjacentSpan = 2,
    kWheelMode = 3,
    kCrawlerMode = 4,
    kAutoAllowable = 5,
    kPileStressCheck = 7,
    kPileModel = 8,
    kPileBoundary = 9,
    kBearingFormula = 10,
    kOldTLoadVehicles = 11,
    kTLoadVehicles = 12,
    kGirderReactions = 13,
    kYoungModulus = 14,
    kTrialInterval = 15,
    kDeflectionFirst = 16,  // 16, 17, 18: divisor or limit of check 0, 1, 2
    kTrialPatternAlong = 19,
    kTrialPatternAcross = 20,
    kPileCalcType = 21,
    kGirderSupportInput = 22,
    kMachineryLoad = 24,
    kN2Method = 25,
    kFloorDeckSteel = 26,
};
} // namespace ConditionFlag

// One flag per condition whose value differs: ints exactly, doubles beyond
// 1e-10. The command compares against the record it handed in.
ConditionFlags ComputeConditionChanges(const SCalcConditions& before, const SCalcConditions& after);

// The member conversion when the pile stress check goes to or from both axes.
void ConvertPileStressMembers(InputCommandHost& host, int oldCheck, int newCheck);

// ---- soil layers ----

// 0 same, 1 a layer value, the layer count or the small-N friction differs
// (with or without the tip N values), 2 only the tip N values.
int CompareSoilLayers(const SSoilLayers* before, const SSoilLayers* after);

// ---- bearing formula ----

enum class BearingDialog { None, Terzaghi, Coefficients, AlphaQd, AlphaN, K };
BearingDialog BearingDialogOf(int formulaKind);

// The dialog of the formula kind; formulaKind tells the coefficient dialog
// which kind it edits.
class BearingFormulaDialog {
public:
    virtual bool DoModal(BearingDialog dialog, int formulaKind, SBearingFormula& data) = 0;

protected:
    ~BearingFormulaDialog() = default;
};

// ---- live loads ----

// Recomputes the T-load (B) increase factors when the conditions compute them
// automatically. A recomputation that changes the record modifies the
// project; as every calculation takes automatic factors afresh from the
// spans, it clears no check by itself. True when it changed.
bool RefreshTLoadBFactors(InputCommandHost& host);

// ---- the commands ----
// Each returns true when its dialog ended with OK.

bool OnShapeData(InputCommandHost& host, RecordDialog<SShapeData>& dialog);
bool OnCalcConditions(InputCommandHost& host, RecordDialog<SCalcConditions>& dialog);
bool OnSoilData(InputCommandHost& host, RecordDialog<SSoilLayers>& dialog);
// Does nothing for the formula kinds without a dialog (1, 6, 9, 11).
bool OnBearingFormula(InputCommandHost& host, BearingFormulaDialog& dialog);
// kind 0 old, 1 A, 2 B.
bool OnTLoad(InputCommandHost& host, int kind, RecordDialog<STLoad>& dialog);
bool OnLLoad(InputCommandHost& host, int kind, RecordDialog<SLLoad>& dialog);
bool OnCrawlerCrane(InputCommandHost& host, RecordDialog<SCrawlerCrane>& dialog);
bool OnTruckCrane(InputCommandHost& host, RecordDialog<STruckCrane>& dialog);
bool OnHandrailLoad(InputCommandHost& host, RecordDialog<SHandrailLoad>& dialog);
