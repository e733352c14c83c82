#pragma once
// The pile chapter's stress check (code 610), one entry per checked member:
// the axial and bending stresses, the Euler buckling stresses where the
// option buckles, the combined ratio against 1.0 and the combined stress
// against σ_cal with their verdicts, and the legends with the numbers behind
// them. A member whose lateral analysis found no answer shows "----" for
// what it lacks and "OUT".

struct PrintItemContext;
class PrintItemTable;

// words[0]: section number (low half), member (high half); words[1]: the
// trailing blank (low half).
void PrintPileStressCheck(PrintItemContext& context, const int* words);

// Plugs the pile's result items, codes 609 and 610, into the table.
void RegisterPileResultPrint(PrintItemTable& table);
