#include "content/ReportFormats.h"

#include "data/UnitSystem.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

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

std::string ReportCaptionNumber(int n) {
    if (n < 0)
        return "　　";
    const std::string_view number = ReportSectionNumber(n);
    return number.empty() ? std::string() : std::string(number) + "）";
}

const char* ReportFormatPair::Select() const { return text[g_UnitSystem == 1 ? 1 : 0]; }

std::string FormatPlain(const char* format, ...) {
    // Nearly every line fits the stack buffer; a longer one is written again
    // at its full length rather than cut, possibly inside a character.
    char buffer[256];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string text;
    if (length > 0 && static_cast<size_t>(length) < sizeof buffer) {
        text.assign(buffer, static_cast<size_t>(length));
    } else if (length > 0) {
        text.resize(static_cast<size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

std::string FormatAbsRange(double from, double to) { return FormatPlain(ReportFmtRange, std::fabs(from), std::fabs(to)); }
