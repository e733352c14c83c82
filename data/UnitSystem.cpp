/*
 * Holds the process-wide unit flag, which starts at conventional units (0).
 */
#include "data/UnitSystem.h"

int g_UnitSystem = 0;
