#include "content/ReportFormats.h"

#include "data/UnitFormat.h"
#include "data/UnitSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(ReportSectionNumber, FullWidthNumbersWithinTheTableOnly) {
    EXPECT_EQ(ReportSectionNumber(0), "１");
    EXPECT_EQ(ReportSectionNumber(9), "１０");
    EXPECT_EQ(ReportSectionNumber(34), "３５");
    // Unopened sections (0xFFFF decoded to -1) and slips past the end read
    // nothing outside the table.
    EXPECT_EQ(ReportSectionNumber(35), "");
    EXPECT_EQ(ReportSectionNumber(LowHalf(0xFFFF)), "");
    EXPECT_EQ(ReportSectionNumber(0xFFFF), "");
}

TEST(ReportFormats, WordHalvesAndUnitSystemChoice) {
    EXPECT_EQ(LowHalf(PackHalves(3, -1)), 3);
    EXPECT_EQ(HighHalf(PackHalves(3, -1)), -1);
    EXPECT_EQ(HighHalf(65537), 1);
    const int saved = g_UnitSystem;
    g_UnitSystem = 0;
    EXPECT_STREQ(ReportFmtEqForce.Select(), "＝ %7.3lf tf");
    g_UnitSystem = 1;
    EXPECT_STREQ(ReportFmtEqProduct.Select(), "＝ %.2lf×%.3lf");
    EXPECT_STREQ(ReportFmtEqNumberSpaced.Select(), " ＝ %.1lf");
    g_UnitSystem = saved;
}

// Entered values are written as they stand; computed ones get the nudge, so
// a value on a half, or stored a hair below it, rounds away from zero.
TEST(ReportFormats, RoundedAddsTheNudgePlainDoesNot) {
    struct Case {
        const char* format;
        double value;
        const char* plain;
        const char* rounded;
    };
    const Case cases[] = {
        {"%.2lf", 0.125, "0.12", "0.13"},     // an exact half: printf rounds to even
        {"%.2lf", -0.125, "-0.12", "-0.13"},  // away from zero on both sides
        {"%.3lf", 1.0005, "1.000", "1.001"},  // stored just below the half
        {"%.2lf", 2.675, "2.67", "2.68"},     // the same on both sides of zero
        {"%.2lf", -2.675, "-2.67", "-2.68"},
        {"%.2lf", 0.0, "0.00", "0.00"},
        {"%.3lf", 0.0005, "0.001", "0.001"},
        {"%.3lf", 1.0004999, "1.000", "1.000"},   // well below: the nudge is too small to matter
        {"%.3lf", -0.0, "0.000", "0.000"},        // no minus sign on a zero
        {"%7.2lf", -0.004, "   0.00", "   0.00"},  // nor on a value that rounds to zero; the width holds
        {"%.2lf", -0.005, "-0.01", "-0.01"},       // a value that shows a digit keeps its sign
        {"＝ %7.3lf tf", 2.0625, "＝   2.062 tf", "＝   2.063 tf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatPlain(c.format, c.value), c.plain);
        EXPECT_EQ(FormatRounded(c.format, c.value), c.rounded);
    }
    // Every number of a line gets the nudge.
    EXPECT_EQ(FormatRounded("%.2lf×%.2lf", 0.125, -0.125), "0.13×-0.13");
    EXPECT_EQ(FormatRounded("%.1lf/%.1lf/%.1lf", 0.25, -0.25, 1.0), "0.3/-0.3/1.0");
    EXPECT_EQ(FormatRounded("＝ %.3lf＋%.3lf", 1.0005, 2.0), "＝ 1.001＋2.000");
    EXPECT_EQ(FormatPlain("P@_{%d}", 3), "P@_{3}");
    EXPECT_EQ(FormatPlain("%d|%3d", -12, 7), "-12|  7");
}

TEST(ReportFormats, PairFollowsTheUnitSystem) {
    const int saved = g_UnitSystem;
    g_UnitSystem = 0;
    EXPECT_EQ(FormatRounded(ReportFmtEqSum, 0.0625, 1.0), "＝ 0.063＋1.000");
    g_UnitSystem = 1;
    EXPECT_EQ(FormatRounded(ReportFmtEqSum, 0.125, 1.0), "＝ 0.13＋1.00");
    EXPECT_EQ(FormatPlain(ReportFmtEqSum, 0.125, 1.0), "＝ 0.12＋1.00");
    g_UnitSystem = saved;
}

TEST(ReportFormats, AbsRangeWritesMagnitudesAsEntered) {
    EXPECT_EQ(FormatAbsRange(-1.5, -12.25), " 1.500～12.250");
    EXPECT_EQ(FormatAbsRange(0.0, 1.0005), " 0.000～ 1.000");   // no nudge
    EXPECT_EQ(FormatAbsRange(-0.0, 3.0), " 0.000～ 3.000");
    EXPECT_EQ(FormatAbsRange(-1.5, 2.25), " 1.500～ 2.250");
}

// The format is written conversion by conversion: each kind of argument
// still lands where printf would put it.
TEST(ReportFormats, EveryConversionKeepsItsArgument) {
    EXPECT_EQ(FormatPlain("%.*f|%*d|%-4s|%c|%%|%5.1lf", 2, -0.001, 3, 7, "ab", 'x', -0.04), "0.00|  7|ab  |x|%|  0.0");
    EXPECT_EQ(FormatPlain("%.*f", -1, 1.5), "1.500000");   // a negative precision is none
    EXPECT_EQ(FormatPlain("%ld %lld %zu %x", 5L, -6LL, size_t{7}, 255u), "5 -6 7 ff");
    EXPECT_EQ(FormatPlain("%.2lf＝%.2lf kN", -0.0049, -12.5), "0.00＝-12.50 kN");
    EXPECT_EQ(FormatPlain("no conversions"), "no conversions");
}

// A real number's conversion writes what printf writes, whichever way it is
// formatted: flags, widths, precisions, ties, large and odd values.
TEST(ReportFormats, RealConversionsWriteWhatPrintfWrites) {
    const char* formats[] = {"%.2lf", "%8.3lf", "%-9.1f|", "%f", "%.0f", "%.f", "%12.10f", "%5lf", "%+.2f", "% .2f",
                             "%08.2f", "%#.0f", "%.3e", "%g", "%-+7.1f|"};
    std::vector<double> values = {0.125, 2.5, 3.5, -2.675, 1e15 + 0.5, 123456789.0625, 1e300, -1e-300,
                                  5e-324, 0.0, std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    std::uint64_t bits = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 2000; ++i) {
        bits = bits * 6364136223846793005ull + 1442695040888963407ull;
        // Values of every scale a report prints, and halves at their digits.
        const double scale = std::pow(10.0, static_cast<int>(bits >> 59) - 8);
        const double v = static_cast<double>(static_cast<std::int64_t>(bits >> 11) % 2000001 - 1000000) * scale;
        values.push_back(v);
        values.push_back(std::round(v * 1000.0) / 1000.0 + 0.0005);
    }
    for (const char* format : formats) {
        for (const double value : values) {
            char expected[512];
            std::snprintf(expected, sizeof expected, format, value);
            // A negative value that shows no digit but zeros is written as zero.
            if (std::signbit(value) && std::strpbrk(expected, "123456789") == nullptr)
                std::snprintf(expected, sizeof expected, format, 0.0);
            ASSERT_EQ(FormatPlain(format, value), expected) << format << " " << value;
        }
    }
}

// The unit formatters the report's tables use write a value that rounds to
// zero as zero too, in either unit system.
TEST(ReportFormats, UnitFormattersWriteNoNegativeZero) {
    const int saved = g_UnitSystem;
    for (int system : {0, 1}) {
        SCOPED_TRACE(system);
        g_UnitSystem = system;
        for (const std::string& text : {FormatForceValue(-0.0001, 0), FormatMomentValue(-0.0001, 0),
                                        FormatFixed6p1(-0.01), FormatStressValue(-0.0001, 0)})
            EXPECT_EQ(text.find('-'), std::string::npos) << text;
        EXPECT_NE(FormatForceValue(-1.0, 0).find('-'), std::string::npos);
    }
    g_UnitSystem = saved;
}

// A line longer than any fixed buffer is written whole, never cut (possibly
// inside a character).
TEST(ReportFormats, LongLinesAreNotCut) {
    const std::string wide(300, 'x');
    EXPECT_EQ(FormatPlain("%s", wide.c_str()), wide);
    const std::string huge = FormatPlain("%.1lf", 1e300);
    EXPECT_EQ(huge.size(), 303u);
    EXPECT_EQ(huge.substr(huge.size() - 2), ".0");
    std::string cells;
    for (int i = 0; i < 100; ++i)
        cells += "～";
    EXPECT_EQ(FormatPlain("%s%d", cells.c_str(), 7), cells + "7");
}

} // namespace
