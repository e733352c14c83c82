#pragma once
// The first sections of the printed pile chapter (design check 5): title,
// design conditions of the laterally loaded pile, members with their
// section properties and tip dimensions, allowable stresses (items 600 to
// 603), and items 604 to 607, which repeat the bearing sections of the
// embedment chapter for the pile.
//
// Words: words[0] low half the section number; words[1] low half asks for
// one blank line at the end.

struct PrintItemContext;

void PrintPileTitle(PrintItemContext& c, const int* words);
void PrintPileConditions(PrintItemContext& c, const int* words);
void PrintPileMembers(PrintItemContext& c, const int* words);
void PrintPileAllowableStress(PrintItemContext& c, const int* words);
void PrintPileSoilLayerTable(PrintItemContext& c, const int* words);
void PrintPileUltimateBearingFormula(PrintItemContext& c, const int* words);
void PrintPileBearingCalcPlaceholder(PrintItemContext& c, const int* words);
void PrintPileRequiredEmbedment(PrintItemContext& c, const int* words);
