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

TEST(Markup, FormulaLinesGrowWithFractionsWithinFractions) {
    struct Case {
        const char* formula;
        int lines;
    };
    const Case cases[] = {
        {"N@_{c} ＝ H", 1},
        {"σ ＝ @frac{S@_{max}}{n･t･D} ＝ 1.0", 2},
        {"@frac{a}{b}＋@frac{c}{d}", 2},
        {"σ@_{eay} ＝ @frac{1200000}{@(@frac{L}{r@_{y}}@)@^{2}} ＝ 1.0", 3},   // a fraction under the bar
        {"@frac{@frac{a}{b}}{c}", 3},                                        // and over it
        {"@frac{σ@_{b}}{σ@_{ba}･@(1－@frac{σ@_{c}}{σ@_{e}}@)} ＝ 0.5", 3},
        {"β ＝ @^{4}@sqrt{@frac{K･D}{4･E･I}}", 2},
        {"M ＝ @sqrt{@{1＋β･h@}@^{2}＋1}", 1},
        {"@frac{open", 2},   // a group left open ends with the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(content::FormulaLines(c.formula), c.lines);
    }
}

// The index before a radical and the exponent after a closing bracket
// belong to them, not to the text around.
TEST(Markup, FormulaTreeTakesRootIndexAndBracketExponent) {
    using Kind = content::FormulaNode::Kind;
    const content::FormulaNode root = content::ParseFormula("β ＝ @^{4}@sqrt{@frac{a}{b}}･H");
    ASSERT_EQ(root.parts.size(), 3u);
    EXPECT_EQ(root.parts[0].text, "β ＝ ");
    EXPECT_EQ(root.parts[1].kind, Kind::Root);
    EXPECT_EQ(root.parts[1].text, "4");
    ASSERT_EQ(root.parts[1].parts.size(), 1u);
    EXPECT_EQ(root.parts[1].parts[0].parts[0].kind, Kind::Fraction);
    EXPECT_EQ(root.parts[2].text, "･H");

    const content::FormulaNode bracket = content::ParseFormula("x@_{1}@(@frac{L}{r}@)@^{2} y");
    ASSERT_EQ(bracket.parts.size(), 3u);
    EXPECT_EQ(bracket.parts[0].text, "x@_{1}");
    EXPECT_EQ(bracket.parts[1].kind, Kind::Bracket);
    EXPECT_EQ(bracket.parts[1].open, "(");
    EXPECT_EQ(bracket.parts[1].close, ")");
    EXPECT_EQ(bracket.parts[1].text, "2");
    EXPECT_EQ(bracket.parts[2].text, " y");

    // The viewer's formula lines spell the brackets as they stand.
    EXPECT_EQ(content::ViewerFormula("@(@frac{L}{r@_{y}}@)@^{2}"), "@(@frac{L}{r_{y}}@)^{2}");
}

TEST(Markup, FormulaTextKeepsThePaddingThatAlignsItsEquals) {
    EXPECT_EQ(content::PrintFormulaMarkup("σ@_{c  } ＝"), "σ_c  ` ＝");
    EXPECT_EQ(content::PrintFormulaMarkup("σ@_{bcy} ＝"), "σ_bcy` ＝");
    EXPECT_EQ(content::PrintMarkup("σ@_{c  } ＝"), "σ_c` ＝");
}

} // namespace
