#pragma once
// Process-wide flags of the design checks.

#include "data/CommonRecords.h"

// Per design check: 0 not calculated (or input changed since), 1 calculated
// with a value over its limit, 2 calculated with every value within limits.
extern int g_CheckState[kDesignCheckCount];
// The design check whose results are being listed, printed or written.
extern int g_CurrentCheck;
// The design assistant's guided-input mode: 0 off, 1 deck-plate design,
// 2 road-deck covering, 3 temporary jetty.
extern int g_GuidedDesignMode;
