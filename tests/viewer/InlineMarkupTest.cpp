#include "viewer/model/InlineMarkup.h"

#include "ViewerTestDocuments.h"

#include <gtest/gtest.h>

// A namespace, not a using-directive, which would reach the next files of a unity batch.
namespace viewer {

namespace {

// The tree in a short written form: _(x) ^(x) frac(a|b) sqrt(x) P(x) B(x).
std::string shape(const std::vector<MarkupNode>& nodes) {
    std::string s;
    for (const MarkupNode& n : nodes) {
        switch (n.kind) {
        case MarkupKind::Text: s += n.text; break;
        case MarkupKind::Subscript: s += "_(" + shape(n.children) + ")"; break;
        case MarkupKind::Superscript: s += "^(" + shape(n.children) + ")"; break;
        case MarkupKind::Fraction: s += "frac(" + shape(n.children) + "|" + shape(n.denominator) + ")"; break;
        case MarkupKind::Root: s += "sqrt(" + shape(n.children) + ")"; break;
        case MarkupKind::Parens: s += "P(" + shape(n.children) + ")"; break;
        case MarkupKind::Braces: s += "B(" + shape(n.children) + ")"; break;
        }
    }
    return s;
}

TEST(InlineMarkup, ParsesTextAndFormulaMarkup) {
    struct Case {
        const char* text;
        MarkupMode mode;
        const char* want;
    };
    const MarkupMode T = MarkupMode::Text;
    const MarkupMode F = MarkupMode::Formula;
    const Case cases[] = {
        {"σ@_{ca}", T, "σ_(ca)"},
        {"（kN/m@^{2}）@^{  }", T, "（kN/m^(2)）^(  )"},
        {"M@_{l  }", T, "M_(l  )"},
        {"β^{3} a_{b}", T, "β^{3} a_{b}"},   // bare scripts are text outside formulas
        {"β^{3} a_{b}", F, "β^(3) a_(b)"},
        {"N/mm@^{2}", F, "N/mm^(2)"},         // unit labels inside formulas
        {"@sqrt{@frac{D}{β}}", F, "sqrt(frac(D|β))"},
        {"^{4}@sqrt{x}", F, "^(4)sqrt(x)"},
        {"@(a+b@)･c", F, "P(a+b)･c"},
        {"@{x_{1}@}", F, "B(x_(1))"},
        {"{@Grap=a.dxf;}", T, "{@Grap=a.dxf;}"},
        // Damaged: open groups run to the end, lone closers show as text.
        {"@_{abc", T, "_(abc)"},
        {"@frac{a}", F, "frac(a|)"},
        {"@frac{a}{b", F, "frac(a|b)"},
        {"x@)y}", F, "x)y}"},
        {"@(a", F, "P(a)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shape(ParseMarkup(c.text, c.mode)), c.want);
    }
}

TEST(InlineMarkup, DeepNestingIsBounded) {
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "@sqrt{";
    const std::vector<MarkupNode> nodes = ParseMarkup(text + "x", MarkupMode::Formula);
    int depth = 0;
    for (const std::vector<MarkupNode>* level = &nodes; !level->empty() && level->back().kind == MarkupKind::Root;
         level = &level->back().children)
        ++depth;
    EXPECT_LE(depth, kMaxMarkupDepth + 1);
    EXPECT_NE(viewertest::shownText(nodes).find('x'), std::string::npos);   // nothing is lost
}

} // namespace

} // namespace viewer
