#include "print/sections/substructure/PileCheckPrint.h"

#include "print/sections/substructure/BearingPrint.h"
#include "print/sections/substructure/EmbedmentPrint.h"

// Items 604, 605 and 607 repeat the bearing sections of the embedment chapter;
// g_CurrentCheck picks the pile's records.
void PrintPileSoilLayerTable(PrintItemContext& c, const int* words) { PrintSoilLayerTable(c, words); }
void PrintPileUltimateBearingFormula(PrintItemContext& c, const int* words) { PrintUltimateBearingFormula(c, words); }
void PrintPileRequiredEmbedment(PrintItemContext& c, const int* words) { PrintRequiredEmbedment(c, words); }
