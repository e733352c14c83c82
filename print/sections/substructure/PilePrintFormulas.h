#pragma once
// A printed item of the pile chapter: the derivation of the horizontal
// subgrade reaction coefficient per member and axis (code 608). It fills
// exactly the lines the page list counted for it, so the pages after it stay
// where the list put them.

struct PrintItemContext;
class PrintItemTable;

// words[0]: section number (low half), member (high half); words[1]: the
// trailing-blank flag (low half), axis (high half).
void PrintPileSubgradeReaction(PrintItemContext& context, const int* words);

// Plugs it into the table.
void RegisterPilePrintFormulas(PrintItemTable& table);
