#pragma once
// The shared report formats: the full-width section numbers, the format
// strings of value lines and formulas that depend on the unit system, and
// the one way every number of the report content is written.

#include "data/Numeric.h"

#include <string>
#include <string_view>

// Full-width numbers "１" to "３５" for indexes 0 to 34; "" for any other
// index, so a section index still unset (0xFFFF, -1) never reads past the
// table.
std::string_view ReportSectionNumber(int index);
inline constexpr int kReportSectionNumberCount = 35;

// One 16-bit half of a report-item word, sign-extended: 0xFFFF is -1, the
// index of a section or subsection not opened yet.
constexpr int LowHalf(int word) { return static_cast<short>(word & 0xFFFF); }
constexpr int HighHalf(int word) { return static_cast<short>((static_cast<unsigned>(word) >> 16) & 0xFFFF); }
constexpr int PackHalves(int low, int high) {
    return static_cast<int>((static_cast<unsigned>(low) & 0xFFFFu) | ((static_cast<unsigned>(high) & 0xFFFFu) << 16));
}

// A format for conventional units (element 0) and one for SI units (1).
struct ReportFormatPair {
    const char* text[2];
    // The element of the current g_UnitSystem.
    const char* Select() const;
};

inline constexpr ReportFormatPair ReportFmtEqForce = {{"＝ %7.3lf tf", "＝ %7.2lf kN"}};
inline constexpr ReportFormatPair ReportFmtEqLineLoad = {{"＝ %7.3lf tf/m", "＝ %7.2lf kN/m"}};
inline constexpr ReportFormatPair ReportFmtEqAreaLoadPlain = {{"＝ %7.3lf tf/m^2", "＝ %7.2lf kN/m^2"}};
inline constexpr ReportFormatPair ReportFmtEqAreaLoadFormula = {{"＝ %7.3lf tf/m^{2}", "＝ %7.2lf kN/m^{2}"}};
inline constexpr ReportFormatPair ReportFmtEqStress = {{"＝%9.2lf kgf/cm@^{2}", "＝%9.1lf N/mm@^{2}"}};
inline constexpr ReportFormatPair ReportFmtEqStressB = {{"＝%9.2lf kgf/cm@^{2}", "＝%9.1lf N/mm@^{2}"}};
inline constexpr ReportFormatPair ReportFmtEqStressFormula = {{"＝%9.2lf kgf/cm^{2}", "＝%9.1lf N/mm^{2}"}};
inline constexpr ReportFormatPair ReportFmtEqMoment = {{"＝ %7.3lf tf･m", "＝ %7.2lf kN･m"}};
inline constexpr ReportFormatPair ReportFmtEqNumber = {{"＝ %.3lf", "＝ %.2lf"}};
inline constexpr ReportFormatPair ReportFmtEqNumberSpaced = {{" ＝ %.2lf", " ＝ %.1lf"}};
inline constexpr ReportFormatPair ReportFmtEqSum = {{"＝ %.3lf＋%.3lf", "＝ %.2lf＋%.2lf"}};
inline constexpr ReportFormatPair ReportFmtEqProduct = {{"＝ %.3lf×%.3lf", "＝ %.2lf×%.3lf"}};
inline constexpr ReportFormatPair ReportFmtEqProductOne = {{"＝ %.1lf×%.3lf", "＝ %.1lf×%.2lf"}};
inline constexpr ReportFormatPair ReportFmtForce = {{"%8.3lf tf", "%8.2lf kN"}};
inline constexpr ReportFormatPair ReportFmtAreaLoad = {{"%7.2lf kgf/m@^{2}", "%7.2lf kN/m@^{2}"}};
inline constexpr ReportFormatPair ReportFmtAreaLoadPlain = {{"%7.2lf kgf/m^2", "%7.2lf kN/m^2"}};
inline constexpr ReportFormatPair ReportFmtLineLoad = {{"%7.2lf kgf/m", "%7.2lf kN/m"}};
inline constexpr const char* ReportFmtRange = "%6.3lf～%6.3lf";
inline constexpr const char* ReportFmtEqLength = "＝ %7.3lf m";

// printf into a string as long as the text needs; the numbers as they
// stand. Settings and entered values are shown this way.
[[gnu::format(printf, 1, 2)]] std::string FormatPlain(const char* format, ...);
template <typename... Values>
    requires(sizeof...(Values) > 0)
std::string FormatPlain(const ReportFormatPair& format, Values... values) {
    return FormatPlain(format.Select(), values...);
}

// printf with the report's rounding nudge (AddRoundingBias) on every
// number: a computed value that lies on a half of its last digit, or a hair
// below it, rounds away from zero. Every argument is a real number.
template <typename... Values>
    requires(sizeof...(Values) > 0)
std::string FormatRounded(const char* format, Values... values) {
    return FormatPlain(format, AddRoundingBias(values)...);
}
template <typename... Values>
    requires(sizeof...(Values) > 0)
std::string FormatRounded(const ReportFormatPair& format, Values... values) {
    return FormatRounded(format.Select(), values...);
}

// A loading range "%6.3lf～%6.3lf" by the magnitudes of its ends, as entered.
std::string FormatAbsRange(double from, double to);
