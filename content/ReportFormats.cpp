#include "content/ReportFormats.h"

#include "data/UnitSystem.h"
#include "platform/NumberLocale.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::string_view kSectionNumbers[kReportSectionNumberCount] = {
    "１",   "２",   "３",   "４",   "５",   "６",   "７",   "８",   "９",   "１０", "１１", "１２",
    "１３", "１４", "１５", "１６", "１７", "１８", "１９", "２０", "２１", "２２", "２３", "２４",
    "２５", "２６", "２７", "２８", "２９", "３０", "３１", "３２", "３３", "３４", "３５"};

} // namespace

std::string_view ReportSectionNumber(int index) {
    if (index < 0 || index >= kReportSectionNumberCount)
        return {};
    return kSectionNumbers[index];
}

const char* ReportFormatPair::Select() const { return text[g_UnitSystem == 1 ? 1 : 0]; }

namespace {

// A value that rounds to zero at its conversion's digits prints as zero:
// printf writes "-0.00" for -0.001, which reads as a negative result.
bool isNegativeZero(const char* text) {
    bool minus = false;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '-')
            minus = true;
        else if (*c >= '1' && *c <= '9')
            return false;
    }
    return minus;
}

void appendFormatted(std::string& out, const char* conversionText, ...) {
    char buffer[128];
    va_list args;
    va_start(args, conversionText);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, conversionText, args);
    va_end(args);
    if (length > 0 && static_cast<size_t>(length) < sizeof buffer) {
        out.append(buffer, static_cast<size_t>(length));
    } else if (length > 0) {
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(length));
        std::vsnprintf(out.data() + at, static_cast<size_t>(length) + 1, conversionText, again);
    }
    va_end(again);
}

// One conversion of a printf format, with the width and precision given by
// '*' already taken from the arguments.
void appendConversion(std::string& out, std::string_view conversionText, va_list& args) {
    // A negative '*' width reads as the '-' flag, as written digits do; a
    // negative '*' precision means none, so its '.' goes too.
    std::string plain;
    for (const char c : conversionText) {
        if (c != '*') {
            plain += c;
            continue;
        }
        const int value = va_arg(args, int);
        if (value < 0 && !plain.empty() && plain.back() == '.')
            plain.pop_back();
        else
            plain += std::to_string(value);
    }
    const char conversion = conversionText.back();
    const std::string_view length = conversionText.substr(0, conversionText.size() - 1);
    const bool longLong = length.find("ll") != std::string_view::npos;
    const bool isLong = !longLong && length.find('l') != std::string_view::npos && conversion != 'f'
                        && conversion != 'e' && conversion != 'g' && conversion != 'E' && conversion != 'G';
    const bool isSize = length.find('z') != std::string_view::npos;
    switch (conversion) {
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': {
        const double value = va_arg(args, double);
        const size_t at = out.size();
        if (!halvane::AppendFixedAsPrintf(out, plain, value))
            appendFormatted(out, plain.c_str(), value);
        if (std::signbit(value) && isNegativeZero(out.c_str() + at)) {
            out.resize(at);
            appendFormatted(out, plain.c_str(), 0.0);
        }
        return;
    }
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c':
        if (longLong)
            appendFormatted(out, plain.c_str(), va_arg(args, long long));
        else if (isSize)
            appendFormatted(out, plain.c_str(), va_arg(args, size_t));
        else if (isLong)
            appendFormatted(out, plain.c_str(), va_arg(args, long));
        else
            appendFormatted(out, plain.c_str(), va_arg(args, int));
        return;
    case 's': appendFormatted(out, plain.c_str(), va_arg(args, const char*)); return;
    case 'p': appendFormatted(out, plain.c_str(), va_arg(args, void*)); return;
    default: out += plain; return;   // not a conversion we pass arguments to
    }
}

} // namespace

std::string FormatPlain(const char* format, ...) {
    // The format is walked conversion by conversion so that a real number
    // can be checked alone; the literal text between is copied as it stands.
    std::string text;
    va_list args;
    va_start(args, format);
    const char* c = format;
    while (*c != '\0') {
        if (*c != '%') {
            const char* next = std::strchr(c, '%');
            const size_t n = next == nullptr ? std::strlen(c) : static_cast<size_t>(next - c);
            text.append(c, n);
            c += n;
            continue;
        }
        if (c[1] == '%') {
            text += '%';
            c += 2;
            continue;
        }
        // Flags, width, precision and length up to the conversion letter.
        const char* end = c + 1;
        while (*end != '\0' && std::strchr("-+ #0123456789.*hlLqjzt", *end) != nullptr)
            ++end;
        if (*end == '\0') {
            text.append(c);
            break;
        }
        appendConversion(text, std::string_view(c, static_cast<size_t>(end - c + 1)), args);
        c = end + 1;
    }
    va_end(args);
    return text;
}

std::string FormatAbsRange(double from, double to) { return FormatPlain(ReportFmtRange, std::fabs(from), std::fabs(to)); }
