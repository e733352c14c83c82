#pragma once
// Items 604, 605 and 607 of the printed pile chapter (design check 5),
// which repeat the bearing sections of the embedment chapter for the pile.
//
// Words: words[0] low half the section number; words[1] low half asks for
// one blank line at the end.

struct PrintItemContext;

void PrintPileSoilLayerTable(PrintItemContext& c, const int* words);
void PrintPileUltimateBearingFormula(PrintItemContext& c, const int* words);
void PrintPileRequiredEmbedment(PrintItemContext& c, const int* words);
