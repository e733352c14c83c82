#pragma once
// The formula and the symbol legend of the current bearing formula kind
// (design selector 10) for a check (4 or 5): nothing for kind 11 (capacity
// entered) and for a kind outside 0 to 11.

enum class UnitNotation;

namespace content {
class ItemContent;
}

// The formula lines, "Q_u" at column 8.
void AddBearingFormula(content::ItemContent& out, int check, UnitNotation notation);
// One line per symbol at columns 12 and 16; kind 9 in sand asks for the
// tip-bearing chart.
void AddBearingLegend(content::ItemContent& out, int check, UnitNotation notation);
