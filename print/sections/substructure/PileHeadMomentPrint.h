#pragma once
// The pile chapter's maximum moment with the pile-head and ground-surface
// displacements (code 609), one entry per designed axis: the result table of
// the semi-infinite or finite pile for every checked member, the formulas
// they come from and the input values behind them. A member whose lateral
// analysis found no answer shows "----" for the values it lacks.

struct PrintItemContext;

// words[0]: section number (low half); words[1]: the trailing blank (low
// half), axis (high half: 0 strong, 1 weak).
void PrintPileHeadMoment(PrintItemContext& context, const int* words);

// Result tables of one axis at column 8, one row per checked member, each
// followed by one line.
void PrintSemiInfinitePileTable(PrintItemContext& context, int axis);
void PrintFixedHeadPileTable(PrintItemContext& context, int axis);
void PrintFinitePileResultTable(PrintItemContext& context, int axis);
void PrintIntegrationConstants(PrintItemContext& context, int axis);

// The formula blocks with their legends; symbols only, no numbers.
void PrintSemiInfinitePileFormulas(PrintItemContext& context);
void PrintFinitePileFormulas(PrintItemContext& context);
