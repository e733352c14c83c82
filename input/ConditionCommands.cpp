/*
 * Moves condition data between the dialogs and the global record arrays indexed by check number,
 * of which g_CheckDeadLoads and g_LiveLoadSettings are two. Each command takes a FieldReadings
 * before it changes a global and another after any link has run; the difference between them
 * decides which results are cleared. The link functions read the stored record, not the dialog's
 * copy, so a command has to store the edit before it links. Dead loads take one more step: presets
 * go into the global block before the dialog opens, so a snapshot of the whole array serves both
 * Cancel and the test for a change.
 */
#include "input/ConditionCommands.h"

#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "engine/CommandIds.h"
#include "input/FieldChanges.h"
#include "platform/Messages.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kDesignNames[kLiveLoadCheckCount] = {"床組", "主桁", "桁受け", "中間杭"};
constexpr int kFloorDeckPlates = 0;

template <class T>
bool sameBytes(const T& a, const T& b) {
    // Bytewise, so unused array slots and text behind a terminator count, and 0.0 differs from
    // -0.0. A match ends a command early; a mismatch marks the project modified but clears no
    // results by itself, since FieldReadings decides that.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Must pass before a check number indexes a record array. It also refuses the -1 of
// DataLinkSource, so an import with that source changes nothing.
bool validDesign(int design) {
    return design >= 0 && design < kLiveLoadCheckCount;
}

// Counts come from records a file filled: never trust them as loop bounds.
int boundedCount(int count, int limit) {
    // A count of -2 becomes 0, and one above limit becomes limit.
    return std::clamp(count, 0, limit);
}

bool askYesNo(const std::string& question) {
    return halvane::ShowMessage(question, {}, halvane::MessageButtons::YesNo, halvane::MessageIcon::Question) ==
           halvane::MessageAnswer::Yes;
}

void clearAlongRanges(SLiveLoadSetting& s) {
    std::memset(s.rangeStartAlong, 0, sizeof s.rangeStartAlong);
    std::memset(s.rangeEndAlong, 0, sizeof s.rangeEndAlong);
}

// What the floor system and checks 1 to 3 share of an arbitrary-load record.
void copyFreeLoadCommon(const SFreeLoads& src, SFreeLoads& dst) {
    // value5, the along range and loadShare are left out. The first two describe the depth
    // differently on the two sides and are converted by the caller; loadShare stays the
    // destination's own.
    dst.count = src.count;
    std::memcpy(dst.type, src.type, sizeof dst.type);
    std::memcpy(dst.startAcross, src.startAcross, sizeof dst.startAcross);
    std::memcpy(dst.endAcross, src.endAcross, sizeof dst.endAcross);
    std::memcpy(dst.value1, src.value1, sizeof dst.value1);
    std::memcpy(dst.value2, src.value2, sizeof dst.value2);
    std::memcpy(dst.value3, src.value3, sizeof dst.value3);
    std::memcpy(dst.value4, src.value4, sizeof dst.value4);
    dst.impact = src.impact;
}

// The floor system's depth width becomes the y range 0..depth.
void depthToAlongRange(SFreeLoads& loads) {
    // Runs over all slots, not up to count, so the stored count is no loop bound here. The width
    // is moved, not copied: 2.5 becomes the range 0 to 2.5 and value5 becomes 0, so a second call
    // on the same record would wipe the range.
    for (int i = 0; i < kMaxFreeLoads; ++i) {
        loads.startAlong[i] = 0.0;
        loads.endAlong[i] = loads.value5[i];
        loads.value5[i] = 0.0;
    }
}

// A y range becomes the floor system's depth width.
void alongRangeToDepth(SFreeLoads& loads) {
    for (int i = 0; i < kMaxFreeLoads; ++i) {
        // A range 1.0 to 3.5 gives the width 2.5; an end of 0 gives 0, whatever the start. The
        // position is lost: sent back to another check, that width becomes 0 to 2.5.
        loads.value5[i] = IsNonZero(loads.endAlong[i]) ? loads.endAlong[i] - loads.startAlong[i] : 0.0;
        loads.startAlong[i] = 0.0;
        loads.endAlong[i] = 0.0;
    }
}

// The whole record of source, the load shares of the floor record kept.
void keepFloorShares(const SLiveLoadSetting& source, SLiveLoadSetting& floor) {
    // The shares have to be saved first, because the whole-record assignment overwrites them.
    double shares[kLoadingDirectionCount][kLiveLoadKindCount];
    std::memcpy(shares, floor.loadShare, sizeof shares);
    floor = source;
    std::memcpy(floor.loadShare, shares, sizeof shares);
}

bool isEmptyMisc(const SMiscDeadLoad& e) {
    // An entry with a name but no intensity is not empty, so the steps that build a load from a
    // member leave it alone.
    return e.name[0] == '\0' && !IsNonZero(e.intensity);
}

bool isEmptySelfWeight(const SSelfWeightEntry& e) {
    return sectionNameText(e).empty() && !IsNonZero(e.H);
}

bool hasHeight(const SMemberSection& m) {
    // A member whose H is zero counts as not entered, and no load is derived from it.
    return IsNonZero(m.H) != 0;
}

void presetMainGirder(bool deckPlates) {
    SCheckDeadLoad& d1 = g_CheckDeadLoads[kCheckMainGirder];
    const SMemberSection& m0 = g_CheckMembers[kCheckFloorSystem][0];
    // ApplyDeadLoadPresets lets this run only with one entry of zero intensity, so in practice the
    // name decides whether the entry is still empty.
    if (!deckPlates && hasHeight(m0) && d1.miscCount <= 1 && isEmptyMisc(d1.misc[0]))
        MakeFloorMemberDeadLoad(&m0, &d1.misc[0]);
    // An H-steel floor's own loads still reach the main girder, as the later
    // checks take them with the entries after the first.
    if (CountMiscDeadLoads(kCheckFloorSystem) != 0)
        SumFloorMiscLoads(g_CheckDeadLoads[kCheckFloorSystem].miscCount);
}

void presetGirderSupport(bool deckPlates) {
    SCheckDeadLoad& d1 = g_CheckDeadLoads[kCheckMainGirder];
    SCheckDeadLoad& d2 = g_CheckDeadLoads[kCheckGirderSupport];
    if (deckPlates) {
        // With deck plates no load is built from the floor member: the main girder's list is taken
        // over if it has entries that count, and the self-weight is not preset.
        if (CountMiscDeadLoads(kCheckMainGirder) != 0)
            CopyMiscLoads(&d1, &d2, 0);
        return;
    }
    const SMemberSection& m0 = g_CheckMembers[kCheckFloorSystem][0];
    const SMemberSection& m1 = g_CheckMembers[kCheckMainGirder][0];
    // The floor member's load goes into slot 0 first; the main girder's list is then copied with 1
    // instead of 0 as the last argument, because slot 0 is taken.
    if (hasHeight(m0) && (d2.miscCount == 0 || d2.miscCount == 1) && isEmptyMisc(d2.misc[0])) {
        MakeFloorMemberDeadLoad(&m0, &d2.misc[0]);
        CopyMiscLoads(&d1, &d2, 1);
    }
    if (hasHeight(m1) && isEmptySelfWeight(d2.girderSelfWeight))
        MakeMemberDeadLoad(&m1, &d2.girderSelfWeight);
    // Has to stay after the floor-member step. If that step gave slot 0 an intensity, this copy is
    // skipped; if the floor member has no height, slot 0 is still zero and the main girder's list
    // is used instead.
    if (!IsNonZero(d2.misc[0].intensity))
        CopyMiscLoads(&d1, &d2, 0);
}

void presetIntermediatePiles(bool deckPlates) {
    SCheckDeadLoad& d1 = g_CheckDeadLoads[kCheckMainGirder];
    SCheckDeadLoad& d2 = g_CheckDeadLoads[kCheckGirderSupport];
    SCheckDeadLoad& d3 = g_CheckDeadLoads[kCheckIntermediatePile];
    if (deckPlates) {
        // The list comes from check 2, not check 1, so the miscellaneous loads pass down the chain
        // from 1 to 2 to 3.
        if (CountMiscDeadLoads(kCheckGirderSupport) != 0)
            CopyMiscLoads(&d2, &d3, 0);
        return;
    }
    const SMemberSection& m0 = g_CheckMembers[kCheckFloorSystem][0];
    const SMemberSection& m1 = g_CheckMembers[kCheckMainGirder][0];
    const SMemberSection& m2 = g_CheckMembers[kCheckGirderSupport][0];
    if (hasHeight(m0) && d1.miscCount != 0 && isEmptyMisc(d3.misc[0])) {
        MakeFloorMemberDeadLoad(&m0, &d3.misc[0]);
        CopyMiscLoads(&d2, &d3, 1);
    }
    // The two self-weights are filled independently of each other and of the list, each from the
    // first member of its own check and only while its entry is empty, so an entered section
    // stays.
    if (hasHeight(m1) && isEmptySelfWeight(d3.girderSelfWeight))
        MakeMemberDeadLoad(&m1, &d3.girderSelfWeight);
    if (hasHeight(m2) && isEmptySelfWeight(d3.supportSelfWeight))
        MakeMemberDeadLoad(&m2, &d3.supportSelfWeight);
    if (!IsNonZero(d3.misc[0].intensity))
        CopyMiscLoads(&d2, &d3, 0);
}

// Each check whose read values changed, with its own view update; a link
// that carried the change to the other checks clears those that read it.
void clearChanged(InputCommandHost& host, unsigned checks) {
    // Bit n of checks stands for check n: a mask of 6 clears checks 1 and 2. The loop covers all
    // design checks, not just the four that have live loads, since others may read the same
    // fields.
    for (int check = 0; check < kDesignCheckCount; ++check)
        if (checks & (1u << check))
            host.SetCheckState(check, 0);
}

bool sameMiscList(const SCheckDeadLoad& a, const SCheckDeadLoad& b) {
    // Compares the whole array, including slots beyond miscCount.
    return std::memcmp(a.misc, b.misc, sizeof a.misc) == 0;
}

} // namespace

// ---- links ----

std::string BuildLinkQuestion(int design) {
    std::string others;
    // For design 1 the list reads 床組,桁受け,中間杭; the check being edited is left out.
    for (int i = 0; i < kLiveLoadCheckCount; ++i) {
        if (i == design)
            continue;
        if (!others.empty())
            others += ",";
        others += kDesignNames[i];
    }
    return "データが変更されました。" + others +
           "にリンクさせますか？\n\n[ はい ] …データをリンクさせます。\n[いいえ] … データをリンクさせません。";
}

int DataLinkSource(int command) {
    switch (command) {
    case halvane::cmd::kDataLink[kCheckFloorSystem]:
        return kCheckFloorSystem;
    case halvane::cmd::kDataLink[kCheckMainGirder]:
        return kCheckMainGirder;
    case halvane::cmd::kDataLink[kCheckGirderSupport]:
        return kCheckGirderSupport;
    case halvane::cmd::kDataLink[kCheckIntermediatePile]:
        return kCheckIntermediatePile;
    default:
        return -1;
    }
}

void LinkLiveLoadsToOtherDesigns(int design) {
    if (!validDesign(design))
        return;
    // Reads the stored record, so the edit must already be in g_LiveLoadSettings. Linking from
    // check 2 gives checks 1 and 3 the whole record and the floor system a reduced one.
    const SLiveLoadSetting source = g_LiveLoadSettings[design];
    for (int i = 0; i < kLiveLoadCheckCount; ++i) {
        if (i == design)
            continue;
        SLiveLoadSetting& dst = g_LiveLoadSettings[i];
        // Fields not copied here, such as the along ranges, keep the destination's own values.
        if (design == kCheckFloorSystem) {
            std::memcpy(dst.enabled, source.enabled, sizeof dst.enabled);
            std::memcpy(dst.impact, source.impact, sizeof dst.impact);
            std::memcpy(dst.rangeStartAcross, source.rangeStartAcross, sizeof dst.rangeStartAcross);
            std::memcpy(dst.rangeEndAcross, source.rangeEndAcross, sizeof dst.rangeEndAcross);
            continue;
        }
        if (i == kCheckFloorSystem) {
            // The load shares mean something in the floor system's record only:
            // the other checks' zeros must not overwrite them.
            keepFloorShares(source, dst);
            clearAlongRanges(dst);
            continue;
        }
        dst = source;
    }
}

void ImportLiveLoadSetting(int source, int design, SLiveLoadSetting& working) {
    // Writes to working alone, so cancelling the dialog also drops the import. Only source is
    // tested as an index; design just selects the conversion.
    if (!validDesign(source))
        return;
    if (design == kCheckFloorSystem) {
        keepFloorShares(g_LiveLoadSettings[source], working);
        clearAlongRanges(working);
        return;
    }
    working = g_LiveLoadSettings[source];
    if (source == kCheckFloorSystem)
        clearAlongRanges(working);
}

void LinkFreeLoadsToOtherDesigns(int design) {
    if (!validDesign(design))
        return;
    const SFreeLoads source = g_FreeLoads[design];
    for (int i = 0; i < kLiveLoadCheckCount; ++i) {
        if (i == design)
            continue;
        SFreeLoads& dst = g_FreeLoads[i];
        if (design == kCheckFloorSystem) {
            copyFreeLoadCommon(source, dst);
            // The width must be in dst before the conversion, which reads and then clears
            // dst.value5.
            std::memcpy(dst.value5, source.value5, sizeof dst.value5);
            depthToAlongRange(dst);
        } else if (i == kCheckFloorSystem) {
            copyFreeLoadCommon(source, dst);
            // Both ends are needed in dst before the conversion, which takes their difference and
            // then zeroes them.
            std::memcpy(dst.startAlong, source.startAlong, sizeof dst.startAlong);
            std::memcpy(dst.endAlong, source.endAlong, sizeof dst.endAlong);
            alongRangeToDepth(dst);
        } else {
            // Between checks 1 to 3 the depth has the same form, so the whole record goes over,
            // loadShare included.
            dst = source;
        }
    }
}

void ImportFreeLoads(int source, int design, SFreeLoads& working) {
    if (!validDesign(source))
        return;
    // Saved before the assignment below replaces the whole record; it is put back only for the
    // floor screen.
    const double floorShare = working.loadShare;
    working = g_FreeLoads[source];
    if (design == kCheckFloorSystem)
        working.loadShare = floorShare;
    // Converts only when exactly one side is the floor system. Floor to floor, or between checks 1
    // to 3, the depth already has the right form.
    if (source == kCheckFloorSystem && design != kCheckFloorSystem)
        depthToAlongRange(working);
    else if (source != kCheckFloorSystem && design == kCheckFloorSystem)
        alongRangeToDepth(working);
}

// ---- dead loads ----

bool IsDeadLoadListDefault(const SCheckDeadLoad& d) {
    // The name is ignored. A count of 0 is not the default, so an emptied list gets no presets
    // when its screen opens again.
    return d.miscCount == 1 && CompareTol(d.misc[0].intensity, 0.0) == 0;
}

void ApplyDeadLoadPresets(int design) {
    if (design < kCheckMainGirder || design > kCheckIntermediatePile)
        return;
    // This gate covers the self-weights too: once the list has an intensity, an empty self-weight
    // entry is not filled either.
    if (!IsDeadLoadListDefault(g_CheckDeadLoads[design]))
        return;
    const bool deckPlates = g_CalcConditions.floorDeckSteel == kFloorDeckPlates;
    if (design == kCheckMainGirder)
        presetMainGirder(deckPlates);
    else if (design == kCheckGirderSupport)
        presetGirderSupport(deckPlates);
    else
        presetIntermediatePiles(deckPlates);
}

bool DeadLoadsDiffer(const SCheckDeadLoad& before, const SCheckDeadLoad& after, int design) {
    // Self-weights are compared only for the checks that edit them. Names count, so renaming a
    // load can bring up the link question even though it clears no results.
    return before.miscCount != after.miscCount || !sameMiscList(before, after) ||
           (design >= kCheckGirderSupport && !sameBytes(before.girderSelfWeight, after.girderSelfWeight)) ||
           (design == kCheckIntermediatePile && !sameBytes(before.supportSelfWeight, after.supportSelfWeight));
}

std::string DeadLoadLinkQuestion(int design) {
    switch (design) {
    case kCheckMainGirder:
        return "主桁の死荷重が変更されています。桁受けと中間杭の死荷重も連動しますか？";
    case kCheckGirderSupport:
        return "桁受けの死荷重が変更されています。主桁と中間杭の死荷重も連動しますか？";
    case kCheckIntermediatePile:
        return "中間杭の死荷重が変更されています。主桁と桁受けの死荷重も連動しますか？";
    default:
        return {};
    }
}

// ---- the commands ----

bool OnLiveLoadSetting(InputCommandHost& host, int design, RecordDialog<SLiveLoadSetting>& dialog) {
    if (!validDesign(design))
        return false;
    const SLiveLoadSetting before = g_LiveLoadSettings[design];
    // Has to be read before the global is overwritten, or there would be nothing to compare with.
    const FieldReadings readBefore(FieldScreen::LiveLoads);
    SLiveLoadSetting data = before;
    if (!dialog.DoModal(data))
        return false;
    g_LiveLoadSettings[design] = data;
    // OK without a change still returns true, but neither marks the project modified nor asks
    // about the link.
    if (sameBytes(before, data))
        return true;
    host.SetModifiedFlag();
    if (askYesNo(BuildLinkQuestion(design)))
        LinkLiveLoadsToOtherDesigns(design);
    // The second reading is taken after the link, so checks that received linked values are
    // cleared along with the edited one.
    clearChanged(host, readBefore.ChangedChecks(FieldReadings(FieldScreen::LiveLoads)));
    return true;
}

bool OnFreeLoads(InputCommandHost& host, int design, RecordDialog<SFreeLoads>& dialog) {
    if (!validDesign(design))
        return false;
    const SFreeLoads before = g_FreeLoads[design];
    const FieldReadings readBefore(FieldScreen::FreeLoads);
    SFreeLoads data = before;
    if (!dialog.DoModal(data))
        return false;
    // before keeps its unbounded count, so if a file held a count beyond the limit, plain OK
    // stores the bounded one and marks the project modified.
    data.count = boundedCount(data.count, kMaxFreeLoads);
    g_FreeLoads[design] = data;
    if (sameBytes(before, data))
        return true;
    host.SetModifiedFlag();
    if (askYesNo(BuildLinkQuestion(design)))
        LinkFreeLoadsToOtherDesigns(design);
    clearChanged(host, readBefore.ChangedChecks(FieldReadings(FieldScreen::FreeLoads)));
    return true;
}

bool OnGirderReactions(InputCommandHost& host, RecordDialog<SGirderReactions>& dialog) {
    const SGirderReactions before = g_GirderReactions;
    const FieldReadings readBefore(FieldScreen::GirderReactions);
    SGirderReactions data = before;
    if (!dialog.DoModal(data))
        return false;
    g_GirderReactions = data;
    if (sameBytes(before, data))
        return true;
    host.SetModifiedFlag();
    // There is no link here, and any changed reading clears the girder support check alone.
    if (readBefore.ChangedChecks(FieldReadings(FieldScreen::GirderReactions)) != 0)
        host.SetCheckState(kCheckGirderSupport, 0);
    return true;
}

bool OnDeadLoadSetting(InputCommandHost& host, int design, RecordDialog<DeadLoadData>& dialog) {
    if (!validDesign(design))
        return false;
    // The presets fill the stored block the screen opens on; they are the
    // user's only with OK. Cancel puts every block back as it was.
    SCheckDeadLoad opened[kLiveLoadCheckCount];
    std::memcpy(opened, g_CheckDeadLoads, sizeof opened);
    // Taken before the presets run, so values that a preset filled in count as changes once the
    // user presses OK.
    const FieldReadings readBefore(FieldScreen::DeadLoads);
    ApplyDeadLoadPresets(design);
    SCheckDeadLoad& stored = g_CheckDeadLoads[design];
    // Taken from the snapshot because stored may already hold presets by now.
    const SCheckDeadLoad before = opened[design];

    DeadLoadData data{};
    data.design = design;
    data.miscCount = boundedCount(stored.miscCount, kMaxMiscDeadLoads);
    std::memcpy(data.misc, stored.misc, sizeof data.misc);
    data.girderSelfWeight = stored.girderSelfWeight;
    data.supportSelfWeight = stored.supportSelfWeight;
    if (!dialog.DoModal(data)) {
        std::memcpy(g_CheckDeadLoads, opened, sizeof opened);
        return false;
    }

    stored.miscCount = boundedCount(data.miscCount, kMaxMiscDeadLoads);
    std::memcpy(stored.misc, data.misc, sizeof stored.misc);
    ClearMiscDeadLoadsDropped(stored, before.miscCount);
    // For checks 0 and 1, whatever the dialog left in the self-weight entries is dropped.
    if (design >= kCheckGirderSupport)
        stored.girderSelfWeight = data.girderSelfWeight;
    if (design == kCheckIntermediatePile)
        stored.supportSelfWeight = data.supportSelfWeight;

    // Compares all blocks with the state before the presets, so accepting presets without typing
    // anything is a change as well.
    if (std::memcmp(opened, g_CheckDeadLoads, sizeof opened) == 0)
        return true;
    host.SetModifiedFlag();

    if (design != kCheckFloorSystem && DeadLoadsDiffer(before, stored, design)) {
        // Two places are enough only because the condition above excludes the floor system: from
        // checks 1 to 3, leaving out design gives exactly two others. For design 2 they are 1 and
        // 3.
        int others[2];
        int n = 0;
        for (int i = kCheckMainGirder; i <= kCheckIntermediatePile; ++i)
            if (i != design)
                others[n++] = i;
        // If both other lists are still at their default no question is asked; their own presets
        // can fill them when their screens open.
        const bool anyNotDefault = !IsDeadLoadListDefault(g_CheckDeadLoads[others[0]]) ||
                                   !IsDeadLoadListDefault(g_CheckDeadLoads[others[1]]);
        if (anyNotDefault && askYesNo(DeadLoadLinkQuestion(design))) {
            // Only the count and the list are carried over; the self-weight entries of the other
            // checks stay as they are.
            for (int other : others) {
                SCheckDeadLoad& target = g_CheckDeadLoads[other];
                target.miscCount = stored.miscCount;
                std::memcpy(target.misc, stored.misc, sizeof stored.misc);
            }
        }
    }

    // A check loses its results when a value it reads changed, in its own
    // block or one the link filled; a change of names only keeps them.
    clearChanged(host, readBefore.ChangedChecks(FieldReadings(FieldScreen::DeadLoads)));
    return true;
}
