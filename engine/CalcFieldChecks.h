#pragma once
// The calculate command's tests of the screen-field table, for the command's
// table of tests (CalcPrechecks.cpp). Not for use elsewhere.

#include "engine/CalcPrechecks.h"

// Every field of the table the check reads, on its own members and
// conditions screens (own) or on the common input screens, held to what its
// screen admits.
[[nodiscard]] CalcRefusal checkFieldTable(int check, bool own);
// The rules between fields the check reads, which no range states.
[[nodiscard]] CalcRefusal checkFieldRules(int check);
