#pragma once
// The mark-up inside a text: sub- and superscripts ("@_{ca}", "@^{2}"), and in
// formula lines also "_{c}", "^{3}", fractions "@frac{a}{b}", roots
// "@sqrt{x}", tall parentheses "@(...@)" and braces "@{...@}". Parsed into a
// tree the renderer lays out. A group left open runs to the end of the text;
// nesting deeper than kMaxMarkupDepth is taken as plain text.

#include <string>
#include <string_view>
#include <vector>

namespace viewer {

enum class MarkupKind { Text, Subscript, Superscript, Fraction, Root, Parens, Braces };

struct MarkupNode {
    MarkupKind kind = MarkupKind::Text;
    std::string text;                      // Text
    std::vector<MarkupNode> children;      // the content; a fraction's numerator
    std::vector<MarkupNode> denominator;   // Fraction only
};

enum class MarkupMode {
    Text,      // text paragraphs, headings, table cells
    Formula,   // formula lines: bare "_{" and "^{" are scripts as well
};

inline constexpr int kMaxMarkupDepth = 16;

std::vector<MarkupNode> ParseMarkup(std::string_view utf8, MarkupMode mode);

} // namespace viewer
