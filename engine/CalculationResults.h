#pragma once
// Every record the engines write, cleared together when the design data are
// reset, so a new or loaded project never shows the results of the last one.

void ClearCalculationResults();
