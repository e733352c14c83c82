#pragma once
// The calculate command of a design check without its window: the input
// tests that stop it before any result record is touched, the engine that
// runs, and the check state that follows. One table (CalcPrechecks.cpp) says
// per check which tests run, whether the allowable stresses are computed,
// which engine calculates and whether it reports progress.
//
// A refusal carries the message to show and the input command that opens the
// screen to correct; the window layer shows the one and posts the other.

#include <string>

struct CalcRefusal {
    std::string message;   // UTF-8; empty when nothing is refused
    int command = 0;       // input command to post; 0 posts nothing

    bool refused() const { return !message.empty(); }
};

// Checks 0 to 3: the trial interval within its range, the structure and the
// spacings of the enabled T-loads within what their screens admit, cranes of
// the enabled kinds, positions of the arbitrary loads against the structure's
// extent and spans.
[[nodiscard]] CalcRefusal CheckLoadDataBeforeCalc(int check);
// Checks 4 and 5: every soil layer within the ranges the bearing formula
// reads, and deformation moduli when k_H is computed (check 5).
[[nodiscard]] CalcRefusal CheckSoilDataBeforeCalc(int check);
// Check 5 with both axes checked: the section values of every pile member.
[[nodiscard]] CalcRefusal CheckPileSectionInput();

// Everything the calculate command does before the engine: the allowable-
// stress tables, the input tests in their order, the allowable stresses of
// the check. On a refusal the results of the check are as they were.
[[nodiscard]] CalcRefusal prepareCheckCalculation(int check);
// Runs the engine of the check; nothing for a check outside 0..8. True when
// the run changed an input record too: bolts linked to the girder support's
// shear took its new result, and check 8 is no longer calculated.
bool runCheckEngine(int check);
// Checks 0 to 3 report each enabled loading direction and live-load kind.
bool reportsCalcProgress(int check);
// Whether the calculate command of the check can be chosen: complete input,
// and no embedment check when the forces come from a supporting pile's tip.
bool calculateCommandEnabled(int check);
// The calculate command without its window, as the tools run it: its
// enabling rule, the preparation above, the engine, and the state that
// follows in g_CheckState. A refusal leaves the results and the state as
// they were.
[[nodiscard]] CalcRefusal calculateCheck(int check);
// The check state after a calculation: 1 with a value over its limit, 2
// with every value within; 0 for a check outside 0..8.
int checkStateAfterCalculation(int check);
