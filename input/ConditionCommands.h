#pragma once
// The design-condition commands of checks 0 to 3 on the record-editing
// protocol: live-load settings, dead loads, arbitrary loads and main-girder
// reactions. Each command copies its record, runs the dialog on the copy,
// writes back on OK, compares, marks the project modified and clears what the
// change invalidates; some then offer to copy the data into the other checks.
// The links, data-link imports and dead-load presets are here too, so that the
// dialogs and the tests share them.

#include "input/InputCommands.h"

#include <string>

// ---- links shared by the live-load and arbitrary-load screens ----

// "データが変更されました。…にリンクさせますか？…" naming the other three checks.
std::string BuildLinkQuestion(int design);
// The check a data-link popup command stands for (32898 floor, 32895 main
// girder, 32896 girder support, 32897 intermediate piles); -1 for others.
int DataLinkSource(int command);

// ---- live-load settings ----

// Copies the stored settings of design into the other three checks: from the
// floor system only the kinds, impacts and across ranges; from 1 to 3 the
// whole record, the floor system then without along ranges and keeping its
// own load shares (only its record gives them a meaning).
void LinkLiveLoadsToOtherDesigns(int design);
// The data link of the screen of design: the stored record of source, without
// along ranges when either side is the floor system; the floor screen keeps
// its load shares.
void ImportLiveLoadSetting(int source, int design, SLiveLoadSetting& working);

// ---- arbitrary loads ----

// The floor system gives its depth width as the y range 0..depth; checks 1 to
// 3 give the floor system the depth y end - y start (0 without a y end).
void LinkFreeLoadsToOtherDesigns(int design);
void ImportFreeLoads(int source, int design, SFreeLoads& working);

// ---- dead loads ----

// What the dead-load dialog of one check edits.
struct DeadLoadData {
    int design;
    int miscCount;                        // 0 to 5
    SMiscDeadLoad misc[kMaxMiscDeadLoads];
    SSelfWeightEntry girderSelfWeight;    // checks 2 and 3
    SSelfWeightEntry supportSelfWeight;   // check 3
};

// One miscellaneous load and no intensity: the list a new project has.
bool IsDeadLoadListDefault(const SCheckDeadLoad& d);
// Fills the dead loads of check 1 to 3 from the checks before it and the
// members to check while the check's list is still at its default.
void ApplyDeadLoadPresets(int design);

// Whether the dead loads design edits differ at all: the count, the list,
// and the self-weight entries of checks 2 and 3 (names included, as bytes).
bool DeadLoadsDiffer(const SCheckDeadLoad& before, const SCheckDeadLoad& after, int design);
// The question of the dead-load link from check 1 to 3; empty for others.
std::string DeadLoadLinkQuestion(int design);

// ---- the commands ----
// Each returns true when its dialog ended with OK.

bool OnLiveLoadSetting(InputCommandHost& host, int design, RecordDialog<SLiveLoadSetting>& dialog);
bool OnDeadLoadSetting(InputCommandHost& host, int design, RecordDialog<DeadLoadData>& dialog);
bool OnFreeLoads(InputCommandHost& host, int design, RecordDialog<SFreeLoads>& dialog);
bool OnGirderReactions(InputCommandHost& host, RecordDialog<SGirderReactions>& dialog);
