/*
 * Runs the members dialog of one check on a working copy and writes the result to the globals on
 * OK. OnMemberSetting fills two copies from the globals, one to edit and one to compare with;
 * Cancel leaves the globals alone. After the write, the two copies and the field readings from
 * before and after it decide whether the project is marked modified and the check's state set to
 * 0.
 */
#include "input/MemberCommands.h"

#include "data/DesignQueries.h"
#include "input/FieldChanges.h"

#include <algorithm>
#include <cstring>

double LargestGirderSpacingMm(const SShapeData& shape) {
    const int count = shape.girderCount;
    if (count < 2 || count > kMaxGirders)
        return 0.0;
    // Girders at 0, 2.5 and 5.3 m have gaps of 2.5 and 2.8 m, which gives about 2800. Starting
    // from 0 keeps descending positions from giving a negative result.
    double largest = 0.0;
    for (int i = 1; i < count; ++i)
        largest = std::max(largest, shape.girderPos[i] - shape.girderPos[i - 1]);
    return largest * 1000.0;
}

void PrepareMemberSetting(int check, MemberSettingData& data) {
    // Checks 1 and 2 return before the floor-system fields are filled, so these stay 0 there.
    std::memset(&data, 0, sizeof data);
    data.check = check;
    data.memberCount = g_CheckMemberCount[check];
    std::memcpy(data.members, g_CheckMembers[check], sizeof data.members);
    std::memcpy(data.memberValue, g_CheckDeadLoads[check].memberValue, sizeof data.memberValue);
    data.allowables = g_CheckAllowables[check];
    if (check != 0)
        return;
    data.reinforcement = g_DeckReinforcement;
    data.reinforceWithHSection = g_CalcConditions.reinforceWithHSection;
    // A preset the dialog shows and OK adopts; the old record keeps its zero,
    // so adopting it is a change.
    if (data.allowables.flangeFixingDistance == 0.0)
        data.allowables.flangeFixingDistance = LargestGirderSpacingMm(g_ShapeData);
}

int MemberSettingChanged(const MemberSettingData& before, const MemberSettingData& after) {
    if (before.memberCount != after.memberCount)
        return 1;
    if (std::memcmp(before.memberValue, after.memberValue, sizeof before.memberValue) != 0)
        return 1;
    // Compares every row bit by bit, rows past memberCount included.
    if (std::memcmp(before.members, after.members, sizeof before.members) != 0)
        return 1;
    if (before.check == 0) {
        if (std::memcmp(&before.reinforcement, &after.reinforcement, sizeof before.reinforcement) != 0)
            return 1;
        // Deck reinforcement by an H-section changes the floor-system result.
        if (before.reinforceWithHSection != after.reinforceWithHSection)
            return 1;
    }
    return MemberSettingsDiffer(&before.allowables, &after.allowables);
}

bool OnMemberSetting(InputCommandHost& host, int check, RecordDialog<MemberSettingData>& dialog) {
    if (check < 0 || check > 2)
        return false;
    MemberSettingData old;
    PrepareMemberSetting(check, old);
    // The change test compares with the globals as they were, not the preset.
    old.allowables = g_CheckAllowables[check];
    // Has to be taken before the globals are written below, or there would be no earlier state to
    // compare with.
    const FieldReadings readBefore(FieldScreen::Members, check);
    MemberSettingData data;
    PrepareMemberSetting(check, data);
    if (!dialog.DoModal(data))
        return false;

    const int previous = g_CheckMemberCount[check];
    g_CheckMemberCount[check] = std::clamp(data.memberCount, 1, kMaxCheckMembers);
    // The comparison must see the count as stored: 0 entered over a stored 1 is clamped to 1 and
    // is no change.
    data.memberCount = g_CheckMemberCount[check];
    std::memcpy(g_CheckMembers[check], data.members, sizeof data.members);
    std::memcpy(g_CheckDeadLoads[check].memberValue, data.memberValue, sizeof data.memberValue);
    g_CheckAllowables[check] = data.allowables;
    ClearMemberRowsDropped(check, previous);
    if (check == 0) {
        g_DeckReinforcement = data.reinforcement;
        g_CalcConditions.reinforceWithHSection = data.reinforceWithHSection;
    }
    if (!MemberSettingChanged(old, data) && readBefore.ChangedChecks(FieldReadings(FieldScreen::Members, check)) == 0)
        return true;
    host.SetModifiedFlag();
    host.SetCheckState(check, 0);
    return true;
}
