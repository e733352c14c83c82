/*
 * Makes numbered symbols by adding a zero-based index to the first code point of a run, and
 * formats figure numbers after biasing them.
 */
#include "content/figures/FigureText.h"

#include "content/ReportFormats.h"
#include "data/Numeric.h"

namespace {

std::string utf8Of(char32_t c) {
    // Both ranges lie in U+2000..U+2FFF: three bytes.
    std::string s;
    // U+2461 becomes E2 91 A1: its top four bits, then six and six.
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
}

} // namespace

std::string CircledNumber(int index) {
    if (index < 0 || index >= kMaxCircledNumber)
        return {};
    return utf8Of(U'\u2460' + static_cast<char32_t>(index));
}

std::string RomanNumeral(int index) {
    if (index < 0 || index >= kMaxRomanNumeral)
        return {};
    return utf8Of(U'\u2160' + static_cast<char32_t>(index));
}

std::string FigureNumber(double value, int decimals) {
    return FormatPlain("%.*f", decimals, AddRoundingBias(value));
}
