#pragma once
// The load table the printed beam-check chapters and the printed input data
// share: the enabled live-load cases of a check with their loading ranges and
// impact coefficients.

struct PrintItemContext;

// One row per enabled case, kind by kind and within a kind parallel before
// orthogonal; the floor system has no range along the main girders.
// withShare adds the load share of a floor of deck plates.
void PrintLiveLoadCaseTable(PrintItemContext& c, int check, bool withShare);
