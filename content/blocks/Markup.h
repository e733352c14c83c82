#pragma once
// The mark-up of every text of the report content, one form for both
// outputs: "@_{..}" a subscript, "@^{..}" a superscript, "@frac{a}{b}" a
// fraction and "@sqrt{..}" a radical; groups nest, everything else is text.
// Formula lines add brackets that grow with what they enclose: "@(" .. "@)"
// and "@{" .. "@}"; a superscript right after the closing one is its
// exponent, a superscript right before "@sqrt" the radical's index.
//
// The viewer's text lines, headings and table cells read this form as it
// stands; its formula lines spell the scripts without the '@'. The printed
// page marks a script with one character that holds until the next mark ("_"
// subscript, "^" superscript, "`" back to normal) and draws fractions,
// radicals and tall brackets itself from the formula's tree.

#include <string>
#include <string_view>
#include <vector>

namespace content {

// A formula line of the viewer document: "@_{" becomes "_{", "@^{" "^{".
std::string ViewerFormula(std::string_view text);

// The printed page's form of a text. A script of blanks only is the
// viewer's alignment padding: the painter places by columns and drops it,
// as it drops the blanks that pad a script at its end. A fraction outside a
// formula line reads "a/b", a radical "√x".
std::string PrintMarkup(std::string_view text);

// The print form of a formula's text run: as PrintMarkup, but the blanks of
// a script stay, so that symbols the viewer pads to one width line up their
// "＝" on the printed page too.
std::string PrintFormulaMarkup(std::string_view text);

// A formula line as a tree. Text holds content mark-up with scripts only;
// a Row its parts in order; a Fraction the numerator and denominator rows; a
// Root its row (and its index in text); a Bracket its row between open and
// close (and the exponent after it in text).
struct FormulaNode {
    enum class Kind { Row, Text, Fraction, Root, Bracket };
    Kind kind = Kind::Row;
    std::string text;
    std::string open;
    std::string close;
    std::vector<FormulaNode> parts;
};
FormulaNode ParseFormula(std::string_view text);

// The room a formula part takes around the line its text sits on, in half
// lines: a text line takes none above and two below, a fraction puts its
// numerator above that line and its denominator below.
struct FormulaExtent {
    int above = 0;
    int below = 2;
};
FormulaExtent MeasureFormula(const FormulaNode& node);

// The print lines a formula line takes: 1 for text, 2 with a fraction, more
// for a fraction within a fraction.
int FormulaLines(std::string_view text);

} // namespace content
