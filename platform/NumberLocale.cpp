/*
 * Keeps numbers in C notation by resetting the C library's numeric category and by formatting
 * simple fixed-point conversions with to_chars, which ignores the locale. The formatter parses the
 * conversion and fills a local buffer before it touches the output.
 */
#include "platform/NumberLocale.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <system_error>

namespace halvane {

void UseCNumberNotation() { std::setlocale(LC_NUMERIC, "C"); }

bool AppendFixedAsPrintf(std::string& out, std::string_view conversion, double value) {
    if (!std::isfinite(value) || conversion.size() < 2 || conversion.front() != '%' || conversion.back() != 'f')
        return false;
    // For "%-8.2lf" this leaves "-8.2l"; dropping 'l' and '-' gives width 8 and precision 2, so
    // 3.14159 becomes "3.14" and four blanks.
    std::string_view inner = conversion.substr(1, conversion.size() - 2);
    if (!inner.empty() && inner.back() == 'l')
        inner.remove_suffix(1);
    const bool left = !inner.empty() && inner.front() == '-';
    if (left)
        inner.remove_prefix(1);
    int width = 0;
    int precision = 6;
    const char* const end = inner.data() + inner.size();
    const char* c = inner.data();
    // A leading '0' is the zero-padding flag, not a width.
    if (c != end && *c == '0')
        return false;
    for (; c != end && *c >= '0' && *c <= '9'; ++c)
        width = width * 10 + (*c - '0');
    // As in printf, a point without digits means precision 0, no point means 6.
    if (c != end && *c == '.') {
        precision = 0;
        for (++c; c != end && *c >= '0' && *c <= '9'; ++c)
            precision = precision * 10 + (*c - '0');
    }
    if (c != end || width > 64 || precision > 64)
        return false;
    // The longest result fits: sign, 309 integer digits, point and 64 decimals make 375
    // characters.
    char digits[400];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
    if (written.ec != std::errc{})
        return false;
    const std::size_t n = static_cast<std::size_t>(written.ptr - digits);
    const std::size_t pad = static_cast<std::size_t>(width) > n ? static_cast<std::size_t>(width) - n : 0;
    if (!left)
        out.append(pad, ' ');
    out.append(digits, n);
    if (left)
        out.append(pad, ' ');
    return true;
}

} // namespace halvane
