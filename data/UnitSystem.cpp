#include "data/UnitSystem.h"

int g_UnitSystem = 0;
int g_ReportMarkupMode = 0;
