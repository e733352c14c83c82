/*
 * Computes required bolt counts and stresses for the bolt screen and stores what the user accepts.
 * The screen edits a private BoltDesignData; the calculations run on that copy, and OnBoltDesign
 * moves it into the global records of the bolt check once the dialog is accepted. Linking to the
 * girder support fills the same copy from another check's members and forces, then recalculates
 * the counts.
 */
#include "input/BoltDesign.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "input/ConditionRangeChecks.h"
#include "input/ScopedCheckMembers.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/Bolt.h"
#include "engine/superstructure/NumericUtils.h"

#include <cstring>

namespace {

constexpr int kNoSectionChoice = 8;

bool validCount(int count) {
    return count >= 0 && count <= kMaxCheckMembers;
}

} // namespace

int BoltShapeTypeOfChoice(int choice) {
    return choice == kNoSectionChoice ? kBoltNoSectionType : choice;
}

// Types 0 to 7 are their own index; a negative or unknown type falls to choice 8 just as 55 does,
// and converting back then gives 55.
int BoltChoiceOfShapeType(int shapeType) {
    if (shapeType >= 0 && shapeType < kNoSectionChoice)
        return shapeType;
    return kNoSectionChoice;
}

double BoltRequiredCount(int choice, double t1, double t2, double shearForce, double diameter,
                         double allowableBearing, double allowableShear) {
    const double t = IsWeakAxisSection(choice) ? t2 : t1;
    // The force is multiplied by 1000 for the formula: 12.5 goes in as 12500.
    const double n = CalcRequiredBoltCount(shearForce * 1000.0, t, diameter, allowableBearing, allowableShear);
    return RoundToDecimals(n, 1);
}

void RunBoltCalculation(BoltDesignData& data, int mode) {
    if (!validCount(data.memberCount))
        return;
    // CalcBolts gets only the bolt record, so the members reach it through this object, which must
    // live until the call returns.
    const ScopedCheckMembers scope(kCheckBolt, data.members, data.memberCount);
    CalcBolts(&data.bolt, mode);
}

void RunBoltCheck(BoltDesignData& data) {
    if (!validCount(data.memberCount))
        return;
    const ScopedCheckMembers scope(kCheckBolt, data.members, data.memberCount);
    (void)CalcBoltCheck(&data.bolt);
}

bool LinkBoltsToGirderSupport(BoltDesignData& data) {
    const int count = g_CheckMemberCount[kCheckGirderSupport];
    if (count < 1 || count > kMaxCheckMembers)
        return false;
    data.memberCount = count;
    // Copies every slot, not just the first count, so no row of the former members stays behind;
    // the loop below fills the forces the same way.
    std::memcpy(data.members, g_CheckMembers[kCheckGirderSupport], sizeof data.members);
    for (int i = 0; i < kMaxCheckMembers; ++i)
        data.bolt.shearForce[i] = GirderSupportShearForBolts(i);
    RunBoltCalculation(data, 0);
    return true;
}

int CheckBoltDefaultStresses(double allowableBearing, double allowableShear, std::string& message,
                             std::string& title) {
    // A member-free run of the screen's test reaches its steps for the two
    // stresses directly.
    SMemberSection members[kMaxCheckMembers]{};
    SBoltData bolt{};
    bolt.allowableBearingStress = allowableBearing;
    bolt.allowableShearStress = allowableShear;
    int column = 0;
    int row = 0;
    return CheckBoltDesignInput(0, members, &bolt, &column, &row, message, title);
}

bool IsBoltStressWithin(double stress, double allowable) {
    return IsStressWithinLimit(stress, allowable) == 1;
}

// Cancel leaves the globals untouched, since the dialog works on a copy. An accepted but unchanged
// record returns true without setting the modified flag or the check state.
bool OnBoltDesign(InputCommandHost& host, RecordDialog<BoltDesignData>& dialog) {
    BoltDesignData before{};
    before.memberCount = g_CheckMemberCount[kCheckBolt];
    std::memcpy(before.members, g_CheckMembers[kCheckBolt], sizeof before.members);
    before.bolt = g_BoltData;
    BoltDesignData data = before;
    if (!dialog.DoModal(data))
        return false;
    g_CheckMemberCount[kCheckBolt] = data.memberCount;
    std::memcpy(g_CheckMembers[kCheckBolt], data.members, sizeof data.members);
    g_BoltData = data.bolt;
    // Takes the old count, so the new one is stored first: going from 4 members to 2 drops the
    // third and fourth rows.
    ClearMemberRowsDropped(kCheckBolt, before.memberCount);
    if (before.memberCount == data.memberCount
        && std::memcmp(before.members, data.members, sizeof data.members) == 0
        && std::memcmp(&before.bolt, &data.bolt, sizeof data.bolt) == 0)
        return true;
    host.SetModifiedFlag();
    // The screen calculated the bolts itself: the check keeps its new outcome.
    host.SetCheckState(kCheckBolt, EvaluateCheckOutcome(kCheckBolt));
    return true;
}
