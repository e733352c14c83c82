#pragma once
// The texts every force figure writes: a value with three decimals in
// conventional units and two in SI units, and the position of a maximum.

#include "data/UnitSystem.h"
#include "print/render/PrintPage.h"

#include <string>

inline std::string FigureValueText(double v) {
    return g_UnitSystem == 1 ? CPrintPage::FormatPrintFixed2(v) : CPrintPage::FormatPrintFixed3(v);
}

inline std::string MaxPositionText(double x) { return CPrintPage::FormatPrintValue("X_max` ＝ %.2lf", x); }
