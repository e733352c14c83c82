/*
 * Converts section and pile values between record and display units, tells the grids which column
 * shows which value, fills pile tips from sections, and runs the editing of one kind.
 * OnSubstructureMemberSetting takes two copies of the globals through
 * PrepareSubstructureMemberSetting, hands one to the dialog, writes it back and compares it with
 * the other to decide whether the check state is cleared. Members are compared byte by byte, so a
 * rounding difference from scaling there and back would count as a change;
 * SubstructureBackToRecordUnits therefore restores untouched values from the stored record. Kind k
 * belongs to check kCheckEmbedment + k.
 */
#include "input/SubstructureMemberPages.h"

#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/AllowableStress.h"
#include "input/FieldChanges.h"

#include <algorithm>
#include <cstring>

namespace {

using halvane::codes::kBothAxes;

// Zero or a negative count makes the loops do nothing; the upper bound keeps them inside arrays of
// kMaxCheckMembers entries.
int boundedCount(int count) {
    return std::clamp(count, 0, kMaxCheckMembers);
}

void scaleNonZero(double& v, double factor) {
    if (IsNonZero(v))
        v *= factor;
}

struct ScaledMemberField {
    double SMemberSection::*field;
    double toDisplay;
    bool conventionalOnly;
};
// Row k pairs with kBack[k], so a row added or moved here needs the same change there. A second
// moment of 204000000 is shown as 20400 and comes back by the factor 10000.
constexpr ScaledMemberField kMemberFields[] = {
    {&SMemberSection::secondMoment, 0.0001, false},
    {&SMemberSection::secondMomentOther, 0.0001, false},
    {&SMemberSection::sectionModulus, 0.001, false},
    {&SMemberSection::sectionModulusOther, 0.001, false},
    {&SMemberSection::area, 0.01, true},
    {&SMemberSection::radiusOfGyration, 0.1, true},
    {&SMemberSection::radiusOfGyrationOther, 0.1, true},
};
// The way back multiplies rather than divides, so 10.000 cm2 gives 1000 mm2.
constexpr double kBack[] = {10000.0, 10000.0, 1000.0, 1000.0, 100.0, 10.0, 10.0};

struct ScaledPileField {
    double SPileMember::*field;
    double toDisplay;
    double back;
};
constexpr ScaledPileField kPileFields[] = {
    {&SPileMember::pileWidth, 0.1, 10.0},
    {&SPileMember::pileWidthOther, 0.1, 10.0},
    {&SPileMember::perimeter, 0.1, 10.0},
    {&SPileMember::tipArea, 0.01, 100.0},
};

// Second moments and section moduli are scaled in both unit systems, area and radii only in
// conventional units. The loop runs by index because the way back reads the parallel kBack.
void memberUnits(SMemberSection& m, int conventional, bool toDisplay) {
    for (size_t k = 0; k < std::size(kMemberFields); ++k) {
        if (kMemberFields[k].conventionalOnly && !conventional)
            continue;
        scaleNonZero(m.*kMemberFields[k].field, toDisplay ? kMemberFields[k].toDisplay : kBack[k]);
    }
}

// Outside conventional units pile values look the same in record and display, so nothing is scaled
// in either direction.
void pileUnits(SPileMember& p, int conventional, bool toDisplay) {
    if (!conventional)
        return;
    for (const ScaledPileField& f : kPileFields)
        scaleNonZero(p.*f.field, toDisplay ? f.toDisplay : f.back);
}

} // namespace

void SubstructureToDisplayUnits(SMemberSection* members, SPileMember* piles, int count, int conventional) {
    count = boundedCount(count);
    for (int i = 0; i < count; ++i) {
        if (members)
            memberUnits(members[i], conventional, true);
        if (piles)
            pileUnits(piles[i], conventional, true);
    }
}

void SubstructureToRecordUnits(SMemberSection* members, SPileMember* piles, int count, int conventional) {
    count = boundedCount(count);
    for (int i = 0; i < count; ++i) {
        if (members)
            memberUnits(members[i], conventional, false);
        if (piles)
            pileUnits(piles[i], conventional, false);
    }
}

// The conventional flag must be the one used for display, or unchanged fields no longer match. In
// conventional units a stored area of 11980 is shown as 119.8: left alone it returns as the stored
// 11980, while a typed 120 becomes 12000. Both member arrays are required; the piles are skipped
// unless both pile arrays are given.
void SubstructureBackToRecordUnits(const SMemberSection* storedMembers, const SPileMember* storedPiles,
                                   SMemberSection* members, SPileMember* piles, int count, int conventional) {
    count = boundedCount(count);
    for (int i = 0; i < count; ++i) {
        SMemberSection shown = storedMembers[i];
        memberUnits(shown, conventional, true);
        SMemberSection back = members[i];
        memberUnits(back, conventional, false);
        // The exact comparison works because shown went through the same multiplication as the
        // displayed value. members[i] must still hold the display values here, so the converted
        // copy is written over it only after the loop.
        for (const ScaledMemberField& f : kMemberFields)
            if (members[i].*f.field == shown.*f.field)
                back.*f.field = storedMembers[i].*f.field;
        members[i] = back;
        if (!piles || !storedPiles)
            continue;
        SPileMember shownPile = storedPiles[i];
        pileUnits(shownPile, conventional, true);
        SPileMember backPile = piles[i];
        pileUnits(backPile, conventional, false);
        for (const ScaledPileField& f : kPileFields)
            if (piles[i].*f.field == shownPile.*f.field)
                backPile.*f.field = storedPiles[i].*f.field;
        piles[i] = backPile;
    }
}

bool SubstructureHasWeakAxis(int kind, int pileStressCheck) {
    return kind == 1 && pileStressCheck == kBothAxes;
}

bool SubstructureHasOtherRadius(int kind) {
    return kind == 1;
}

// From column 9 on, 14 leaves room for three strong and weak pairs, 12 for three values and the
// second radius, and 11 for three values.
int SubstructureMemberLastColumn(int kind, int pileStressCheck) {
    if (SubstructureHasWeakAxis(kind, pileStressCheck))
        return 14;
    return SubstructureHasOtherRadius(kind) ? 12 : 11;
}

// value is 0 for I, 1 for R and 2 for Z. With last column 14 the axes alternate, so the weak Z
// lies in 9 + 2 * 2 + 1 = 14. With 12 the weak radius takes column 11 and pushes Z to 12. With 11
// the three values follow each other from 9.
int SubstructureMemberValueColumn(int lastColumn, int value, int weakAxis) {
    if (value < 0 || value > 2)
        return -1;
    if (lastColumn == 14)
        return 9 + 2 * value + (weakAxis ? 1 : 0);
    if (lastColumn == 12) {
        // Only the radius has the other axis: I, R, R', Z.
        constexpr int kStrong[] = {9, 10, 12};
        if (weakAxis)
            return value == 1 ? 11 : -1;
        return kStrong[value];
    }
    return weakAxis ? -1 : 9 + value;
}

// The order of the add calls fixes the grid columns, since PileFieldColumn derives them from the
// position. A pile with both axes and direct bearing input gets seven fields, which fills the
// array exactly; a further field needs a larger array and a higher bound in PileFieldColumn.
PileColumnLayout PileConditionColumns(int kind, int bearingFormulaKind, int pileStressCheck) {
    PileColumnLayout layout{};
    auto add = [&layout](PileField f) { layout.fields[layout.count++] = f; };
    add(PileField::Width);
    if (pileStressCheck == kBothAxes)
        add(PileField::WeakWidth);
    add(PileField::TipArea);
    add(PileField::Perimeter);
    if (kind != 1)
        return layout;
    add(PileField::RequiredEmbedment);
    add(PileField::Embedment);
    if (bearingFormulaKind == halvane::codes::kBearingDirectInput)
        add(PileField::AllowableBearing);
    return layout;
}

// Columns shift with the layout: the tip area is in column 7 with one axis, and in column 8 when
// the weak width takes 7.
int PileFieldColumn(const PileColumnLayout& layout, PileField field) {
    for (int i = 0; i < layout.count && i < 7; ++i)
        if (layout.fields[i] == field)
            return 6 + i;
    return -1;
}

// The value numbers do not shift with the layout, so they go through the field. The weak width and
// the direct bearing have no value number here.
int PileCheckValueColumn(const PileColumnLayout& layout, int value) {
    constexpr PileField kByValue[] = {PileField::Width, PileField::TipArea, PileField::Perimeter,
                                      PileField::RequiredEmbedment, PileField::Embedment};
    if (value < 0 || value >= int(std::size(kByValue)))
        return -1;
    return PileFieldColumn(layout, kByValue[value]);
}

// The result refers into pile, so writing through it changes the record passed in.
// AllowableBearing leaves the switch and takes the final return.
double& PileFieldValue(SPileMember& pile, PileField field) {
    switch (field) {
    case PileField::Width:
        return pile.pileWidth;
    case PileField::WeakWidth:
        return pile.pileWidthOther;
    case PileField::TipArea:
        return pile.tipArea;
    case PileField::Perimeter:
        return pile.perimeter;
    case PileField::RequiredEmbedment:
        return pile.requiredEmbedment;
    case PileField::Embedment:
        return pile.embedmentLength;
    case PileField::AllowableBearing:
        break;
    }
    return pile.directAllowableBearing;
}

// The zeros after the first count entries are filler, not allowable index 0. With both axes the
// order is not ascending: the third stress column shows index 5 and the last one index 3.
StressColumnLayout PileStressColumns(int pileStressCheck) {
    switch (pileStressCheck) {
    case 1:
        return {4, {0, 1, 2, 3, 0, 0}};
    case kBothAxes:
        // σ_caz, σ_bao, σ_bagy, σ_eaz, σ_eay, σ_cal
        return {6, {0, 1, 5, 2, 4, 3}};
    default:
        return {2, {0, 1, 0, 0, 0, 0}};
    }
}

// A row is handled when it is the one to re-derive or when one of its tip values is zero. A
// reDeriveRow of -1 matches no row, so only incomplete piles are filled.
void FillPileTips(const SMemberSection* members, SPileMember* piles, int count, int reDeriveRow) {
    count = boundedCount(count);
    const bool both = g_CalcConditions.pileStressCheck == kBothAxes;
    for (int i = 0; i < count; ++i) {
        SPileMember& p = piles[i];
        const bool force = i == reDeriveRow;
        // The weak width counts as missing only when both axes are checked; otherwise its zero
        // would send complete rows through the derivation.
        const bool missing = !IsNonZero(p.pileWidth) || !IsNonZero(p.tipArea) || !IsNonZero(p.perimeter) ||
                             (both && !IsNonZero(p.pileWidthOther));
        if (!force && !missing)
            continue;
        // With one axis the weak width has no column: it stays what it was.
        const double keptWeak = p.pileWidthOther;
        FillPileTipFromSection(&members[i], &p, force ? 1 : 0);
        if (!both)
            p.pileWidthOther = keptWeak;
    }
}

// Members arrive in display units, and the callback turns them into record units for the engine.
// The count is raised to at least 1 here, unlike in the unit functions, which accept 0.
void RecomputeSubstructureAllowables(int check, const SMemberSection* displayMembers, int count,
                                     SCheckAllowables& allowables) {
    RecomputeCheckAllowables(
        check, displayMembers, std::clamp(count, 1, kMaxCheckMembers),
        [](SMemberSection* members, int n, int conventional) {
            SubstructureToRecordUnits(members, nullptr, n, conventional);
        },
        allowables);
}

void PrepareSubstructureMemberSetting(int kind, SubstructureMemberData& data) {
    // Kinds 2 and 3 have no pile records to copy, so their pileMembers stay zero from here.
    std::memset(&data, 0, sizeof data);
    kind = std::clamp(kind, 0, kSubstructureKindCount - 1);
    const int check = kCheckEmbedment + kind;
    data.kind = kind;
    data.memberCount = std::clamp(g_CheckMemberCount[check], 1, kMaxCheckMembers);
    std::memcpy(data.members, g_CheckMembers[check], sizeof data.members);
    if (kind <= 1)
        std::memcpy(data.pileMembers, g_PileMembers[kind], sizeof data.pileMembers);
    data.allowables = g_CheckAllowables[check];
}

int SubstructureMemberSettingChanged(const SubstructureMemberData& before, const SubstructureMemberData& after) {
    if (before.memberCount != after.memberCount)
        return 1;
    if (std::memcmp(before.members, after.members, sizeof before.members) != 0)
        return 1;
    if (before.kind <= 1 && std::memcmp(before.pileMembers, after.pileMembers, sizeof before.pileMembers) != 0)
        return 1;
    return MemberSettingsDiffer(&before.allowables, &after.allowables);
}

// Cancel returns before a global is written. The old count is the raw stored one: a stored 0 is
// offered as 1, so OK without any edit still counts as a change.
bool OnSubstructureMemberSetting(InputCommandHost& host, int kind, RecordDialog<SubstructureMemberData>& dialog) {
    if (kind < 0 || kind >= kSubstructureKindCount)
        return false;
    const int check = kCheckEmbedment + kind;
    SubstructureMemberData old;
    PrepareSubstructureMemberSetting(kind, old);
    // A record count outside 1..5 is compared as it was stored.
    old.memberCount = g_CheckMemberCount[check];
    // The allowables' comparison takes the first four values of a member;
    // a pile checked about both axes reads six.
    const FieldReadings readBefore(FieldScreen::Members, check);
    SubstructureMemberData data;
    PrepareSubstructureMemberSetting(kind, data);
    if (!dialog.DoModal(data))
        return false;

    data.memberCount = std::clamp(data.memberCount, 1, kMaxCheckMembers);
    g_CheckMemberCount[check] = data.memberCount;
    std::memcpy(g_CheckMembers[check], data.members, sizeof data.members);
    if (kind <= 1)
        std::memcpy(g_PileMembers[kind], data.pileMembers, sizeof data.pileMembers);
    g_CheckAllowables[check] = data.allowables;
    ClearMemberRowsDropped(check, old.memberCount);
    // The second set of readings is taken after the globals hold the new data, the first before
    // the dialog. Only when both comparisons find nothing does the check keep its state; the
    // result is true either way because the dialog ended with OK.
    if (!SubstructureMemberSettingChanged(old, data) &&
        readBefore.ChangedChecks(FieldReadings(FieldScreen::Members, check)) == 0)
        return true;
    if (kind == 0) {
        // L' was computed for the old members: stale until check 4 runs again.
        for (SPileMember& p : g_PileMembers[0])
            p.requiredEmbedment = 0.0;
    }
    host.SetModifiedFlag();
    host.SetCheckState(check, 0);
    return true;
}
