/*
 * Runs the range checks of the input screens and words their messages. TableRangeRow takes a row's
 * name, bounds and decimals from the field table. TestRangeRows stops at the first failing row and
 * has FormatRangeMessage fill that row's string, which goes through FormatText.
 */
#include "input/RangeTest.h"

#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "platform/StringTable.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring the length uses up an argument list, so the first pass runs on a copy and args is
    // still fresh for the second.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    // An empty result or a formatting error, which gives a negative length, returns an empty
    // string.
    if (length > 0) {
        // The extra byte takes the terminating null and is cut off again afterwards.
        out.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return out;
}

std::string FormatRangeMessage(unsigned format, const char* name, double lower, double upper) {
    const std::string text = LoadStringRing(format);
    // The argument list follows the format's own conversions, so a format of
    // the table can never read an argument of the wrong type.
    const bool named = text.find("%s") != std::string::npos;
    // A single %d decides the type of both bounds, so a format must not mix it with a
    // floating-point conversion.
    const bool integers = text.find("%d") != std::string::npos;
    const char* fmt = text.c_str();
    if (integers) {
        // Rounds to the nearest integer: a bound of 2.9999 prints as 3, where a plain cast would
        // give 2.
        const int lo = static_cast<int>(std::lround(lower));
        const int hi = static_cast<int>(std::lround(upper));
        return named ? FormatText(fmt, name, lo, hi) : FormatText(fmt, lo, hi);
    }
    return named ? FormatText(fmt, name, lower, upper) : FormatText(fmt, lower, upper);
}

RangeTestResult TestRangeRows(const RangeRow* rows, std::size_t count, std::string& message, std::string& title) {
    for (std::size_t i = 0; i < count; ++i) {
        const RangeRow& r = rows[i];
        if (IsInRange(r.value, r.lower, r.upper))
            continue;
        message = FormatRangeMessage(r.format, r.title, r.lower, r.upper);
        title = r.title;
        return r.result;
    }
    return 0;
}

bool IsSiUnits() {
    return g_UnitSystem == 1;
}

RangeRow TableRangeRow(CheckFieldKey key, double value, RangeTestResult result, unsigned format) {
    const CheckField& f = CheckFieldOf(key);
    const FieldBounds b = BoundsOf(f);
    return {NameOf(f), value, b.lower, b.upper, format != 0 ? format : NamedRangeFormatId(DecimalsOf(f)), result};
}
