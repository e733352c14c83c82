#pragma once
// The design input records of a project: process-wide globals that the
// document resets and stores, the input screens edit through copies, and the
// engines, result screens and reports read.

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"

// Unit system of the design data: 0 conventional, 1 SI. Saved with the
// project; selects the conditions, T-load and L-load default files and the
// engines' unit factors. g_UnitSystem follows it on every reset and load.
extern int g_DataUnitSystem;

extern SShapeData g_ShapeData;
extern SCalcConditions g_CalcConditions;
extern SLiveLoadSetting g_LiveLoadSettings[kLiveLoadCheckCount];
extern STLoad g_TLoads[kTLoadRecordCount];
extern SLLoad g_LLoads[kLLoadRecordCount];
extern SCrawlerCrane g_CrawlerCrane;
extern STruckCrane g_TruckCrane;
extern SGirderReactions g_GirderReactions;
extern SHandrailLoad g_HandrailLoad;

extern int g_CheckMemberCount[kDesignCheckCount];
extern SMemberSection g_CheckMembers[kDesignCheckCount][kMaxCheckMembers];
extern SCheckAllowables g_CheckAllowables[kDesignCheckCount];
extern SCheckDeadLoad g_CheckDeadLoads[kLiveLoadCheckCount];
extern SDeckReinforcement g_DeckReinforcement;
extern SFreeLoads g_FreeLoads[kLiveLoadCheckCount];
extern SPileMember g_PileMembers[kPileCheckCount][kMaxCheckMembers];
extern SPileHeadConditions g_EmbedmentConditions;
extern SPileHeadConditions g_PileConditions;
extern SBearingFormula g_BearingFormula;
extern SSoilLayers g_SoilLayers;
extern SBracingData g_BracingData;
extern STieData g_TieData;
extern SBoltData g_BoltData;

// The rows a page drops when it lowers a count from `previous` to the one
// the record now holds, zeroed: no calculation reads them, and neither the
// page nor a saved file keeps stale values there. The rows past the old
// count stay as they were, and a count outside its screen's range clears
// nothing. The member rows of a check (sections, steel grades and
// allowables, adopted unit weights, pile members, bolts); a truck's axles
// (and the spacings after its last axle); the girder and pile positions;
// the miscellaneous dead loads; the arbitrary loads.
void ClearMemberRowsDropped(int check, int previous);
void ClearTruckAxlesDropped(STruckCrane& crane, int previous);
void ClearShapeRowsDropped(SShapeData& shape, int previousGirders, int previousPiles);
void ClearMiscDeadLoadsDropped(SCheckDeadLoad& loads, int previous);
void ClearFreeLoadsDropped(SFreeLoads& loads, int previous);
