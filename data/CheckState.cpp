/*
 * Holds the shared check flags, starting with nothing calculated and guided input off.
 */
#include "data/CheckState.h"

int g_CheckState[kDesignCheckCount] = {};
int g_CurrentCheck = 0;
int g_GuidedDesignMode = 0;
