#include "content/blocks/Markup.h"

#include <gtest/gtest.h>

namespace {

TEST(Markup, ViewerFormulaLinesSpellScriptsWithoutTheAt) {
    struct Case {
        const char* content;
        const char* viewer;
    };
    const Case cases[] = {
        {"σ ＝ @frac{S@_{max}}{n･t･D}", "σ ＝ @frac{S_{max}}{n･t･D}"},
        {"A  ＝ @frac{1}{4}･π･D@^{2}", "A  ＝ @frac{1}{4}･π･D^{2}"},
        {" @_{ } ＝ 12.5 kN", " _{ } ＝ 12.5 kN"},
        {"@sqrt{a}＋b", "@sqrt{a}＋b"},
        {"no mark-up", "no mark-up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(content::ViewerFormula(c.content), c.viewer);
    }
}

TEST(Markup, PrintMarksScriptsAndDropsTheViewersPadding) {
    struct Case {
        const char* content;
        const char* print;
    };
    const Case cases[] = {
        {"S@_{max}", "S_max`"},
        {"σ@_{ca}：許容", "σ_ca`：許容"},
        {"N/mm@^{2}", "N/mm^2`"},
        {"σ@_{ }", "σ"},            // a script of blanks aligns the viewer's columns only
        {"N@_{t }", "N_t`"},
        {"A@_{  }", "A"},
        {"t@_{1 }", "t_1`"},
        {"@frac{1}{4}", "1/4"},     // outside a formula line
        {"@sqrt{2}", "√2"},
        {"N/mm^2", "N/mm^2"},       // the print notation passes as it stands
        {"@_{open", "_open`"},      // a group left open runs to the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(content::PrintMarkup(c.content), c.print);
    }
}

TEST(Markup, SplitsAFormulaAtItsFirstFraction) {
    const content::FractionParts p = content::SplitFraction("A  ＝ @frac{1}{4}･π･D@^{2}");
    EXPECT_TRUE(p.found);
    EXPECT_EQ(p.prefix, "A  ＝ ");
    EXPECT_EQ(p.numerator, "1");
    EXPECT_EQ(p.denominator, "4");
    EXPECT_EQ(p.suffix, "･π･D@^{2}");

    const content::FractionParts nested = content::SplitFraction("x ＝ @frac{S@_{max}}{n･@frac{a}{b}}");
    EXPECT_EQ(nested.numerator, "S@_{max}");
    EXPECT_EQ(nested.denominator, "n･@frac{a}{b}");
    EXPECT_EQ(nested.suffix, "");

    const content::FractionParts none = content::SplitFraction("N@_{c} ＝ H");
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.prefix, "N@_{c} ＝ H");
}

} // namespace
