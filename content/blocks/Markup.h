#pragma once
// The mark-up of every text of the report content, one form for both
// outputs: "@_{..}" a subscript, "@^{..}" a superscript, "@frac{a}{b}" a
// fraction and "@sqrt{..}" a radical; groups nest, everything else is text.
//
// The viewer's text lines, headings and table cells read this form as it
// stands; its formula lines spell the scripts without the '@'. The printed
// page marks a script with one character that holds until the next mark ("_"
// subscript, "^" superscript, "`" back to normal) and draws fractions itself.

#include <string>
#include <string_view>

namespace content {

// A formula line of the viewer document: "@_{" becomes "_{", "@^{" "^{".
std::string ViewerFormula(std::string_view text);

// The printed page's form of a text. A script of blanks only is the
// viewer's alignment padding: the painter places by columns and drops it,
// as it drops the blanks that pad a script at its end. A fraction outside a
// formula line reads "a/b", a radical "√x".
std::string PrintMarkup(std::string_view text);

// A formula line cut at its first fraction, each part still in content
// mark-up; found is false (and prefix the whole text) without a fraction.
struct FractionParts {
    bool found = false;
    std::string prefix;
    std::string numerator;
    std::string denominator;
    std::string suffix;
};
FractionParts SplitFraction(std::string_view text);

} // namespace content
