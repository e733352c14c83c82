#pragma once
// What the shell reads of the global design records: the values behind the
// command rules and the tree pictures, in one place.

namespace halvane::design {

int checkState(int check);
// No effect for a check outside 0..8.
void storeCheckState(int check, int state);
bool anyCheckCalculated();
bool isCheckInputComplete(int check);
int pileCalcType();
bool computesGirderReactions();
// The last main girder has a position, so arbitrary loads can be placed.
bool lastGirderPlaced();
int unitSystem();
void setGuidedDesignMode(int mode);
int guidedDesignMode();

} // namespace halvane::design
