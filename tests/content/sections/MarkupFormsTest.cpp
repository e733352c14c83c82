#include "content/sections/MarkupForms.h"

#include <gtest/gtest.h>

namespace {

// The printed report takes the viewer's symbols in its own mark-up: a
// script runs to "`"; blanks that only align a column go; bare scripts are
// scripts in formulas alone.
TEST(MarkupForms, PrintMarkupOfTheViewersSymbols) {
    struct Case {
        const char* viewer;
        bool formula;
        const char* print;
    };
    const Case cases[] = {
        {"M@_{l1 }", false, "M_l1`"},
        {"x@_{ }", false, "x"},
        {"：x@_{max}に生じる曲げモーメント（kN･m）", false, "：x_max`に生じる曲げモーメント（kN･m）"},
        {"（kN/m@^{2}）", false, "（kN/m^2`）"},
        {"　M@_{l  } ＝ M@_{l1 }･k･a", false, "　M_l` ＝ M_l1`･k･a"},
        {"q_{s}", false, "q_{s}"},
        {"　Q ＝ @frac{(q_{s}＋q_{e})･B}{2}", true, "　Q ＝ @frac{(q_s`＋q_e`)･B}{2}"},
        {"M@_{l", false, "M_l`"},   // a group left open runs to the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewer);
        EXPECT_EQ(PrintMarkupOf(c.viewer, c.formula), c.print);
    }
}

} // namespace
