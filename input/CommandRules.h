#pragma once

#include <string>
// When the frame enables the input, calculate and results commands whose rule
// is more than "always": the frame's command table and the tree's pictures ask
// here, so that the menu and the tree never disagree.

// The direct bearing input has no soil data.
bool SoilDataCommandEnabled();
// Only bearing formulas with something to enter have a screen.
bool BearingFormulaCommandEnabled();
// The embedment conditions and members need soil data, and pileCalcType 1
// (forces at the tip of a supporting pile) has no embedment check.
bool EmbedmentCommandsEnabled();
// pileCalcType 1 has no pile member screen.
bool PileMembersCommandEnabled();
// Calculate: the check's input is complete; never the embedment under
// pileCalcType 1.
bool CalculateCommandEnabled(int check);
// Results: the check has been calculated; never the embedment under
// pileCalcType 1.
bool ResultsCommandEnabled(int check);

// Why the calculate command of a check cannot run, as the engineer reads it,
// and the input screen that mends it (0 for none): the first missing piece in
// the order the screens come. Empty while the command is enabled.
struct IncompleteInput {
    std::string message;  // UTF-8
    int command = 0;
    bool missing() const { return !message.empty(); }
};
IncompleteInput CalculateCommandRefusal(int check);

// The pieces a calculation needs that a screen's Next may not leave empty,
// said as the calculate command says them (one source for both): the piles
// placed (two at least), the soil layers, k_H when it is entered by hand.
IncompleteInput MissingPiles(int pileCount, const double* pilePos);
IncompleteInput MissingSoilLayers(int layerCount);
IncompleteInput MissingKH(int kHMode, double kH);
