#pragma once
// The printed bearing sections that the embedment chapter (check 4) and the
// pile chapter (check 5) share: the soil-layer table (items 503, 604), the
// ultimate-bearing formula with its legend (504, 605) and, per pile member,
// the calculation of Q_u (555): the layers down to the tip with their skin
// friction, the formula and the formula with the member's numbers.
//
// Each of the twelve bearing formula kinds (design selector 10) has its own
// columns, formula and legend, chosen further by the unit system and the
// soil kinds present; kind 11 (capacity entered) has none, and an unknown
// kind prints as kind 11.
//
// Words of 503 and 504: words[0] section number low, subsection number
// high; words[1] low the trailing blank. Item 555: words[0] subsection
// number low, member high; words[1] trailing blank low, section number high.

#include "platform/draw/Device.h"

struct PrintItemContext;

void PrintSoilLayerTable(PrintItemContext& c, const int* words);
void PrintUltimateBearingFormula(PrintItemContext& c, const int* words);
void PrintUltimateBearingCalc(PrintItemContext& c, const int* words);

// The formula of the current kind, "Q_u" at x8 and the right-hand sides at
// x12; a row with a stacked fraction takes two lines.
void PrintBearingFormulaText(PrintItemContext& c);
// One line per symbol: the symbol at x12, its meaning at x16.
void PrintBearingLegend(PrintItemContext& c);
// The tip-bearing chart of kind 9 from the rectangle's left and top.
void PrintBearingCapacityChart(PrintItemContext& c, const halvane::draw::Rect& r);

// The layer table of member m and one line more; hands back the totals A
// and B (left as they are where the kind has none).
void PrintSkinFrictionTable(PrintItemContext& c, int member, double& sumA, double& sumB);
// The formula with the member's numbers, then the line of Q_u.
void PrintBearingFormulaValues(PrintItemContext& c, int member, double sumA, double sumB);
