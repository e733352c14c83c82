#pragma once
// Built-in default values of the design input records. Each initialiser
// clears its record first (InitTruckCrane clears only the part it resets), so
// that byte comparisons never see stale bytes.

#include "data/DesignRecords.h"

#include <string>
#include <vector>

void InitShapeDataDefaults(SShapeData* rec);
// Young's modulus follows g_UnitSystem.
void InitInputRecordDefaults(SCalcConditions* rec);
// Unit weights follow g_UnitSystem.
void InitSoilLayers(SSoilLayers* rec);
// Coefficients of the bearing formula kind 0 to 11; any other kind gives zeros.
void InitBearingFormulaDefaults(SBearingFormula* rec, int kind);
void InitCrawlerCrane(SCrawlerCrane* rec);
// part 0 travelling state, 1 working state, 2 both; the name is always cleared.
void InitTruckCrane(STruckCrane* rec, int part);
void InitLiveLoadSetting(SLiveLoadSetting* rec);
// isPile 1 for the pile check's record (Young's modulus by g_UnitSystem).
void InitPileHeadConditionDefaults(SPileHeadConditions* rec, int isPile);

// Puts every design input record into the state of a new project: g_UnitSystem
// follows g_DataUnitSystem, every record is zero-filled, the built-in values
// are applied and then the default-value files of the unit system are read.
// The crane catalogues and the result records are left to the caller: reading
// the first catalogue crane afterwards gives the same state, since the
// default-value files never touch the crane records.
void ResetInputRecordsToDefaults();
// The saved default-value files the last reset found but could not read whole,
// each "PATH: cause", once each; empty when every file read or was missing.
const std::vector<std::string>& UnreadDefaultFiles();
