#pragma once
// The soil-layer table (item 503) and the ultimate-bearing formula (504) as
// the pile chapter's print functions still call them: each paints the
// item's report content (content/sections/EmbedmentContent.h) for the
// current check.

struct PrintItemContext;

void PrintSoilLayerTable(PrintItemContext& c, const int* words);
void PrintUltimateBearingFormula(PrintItemContext& c, const int* words);
