/*
 * Compares unit labels and formatted numbers, character for character, with tables of expected
 * strings. The unit system is the global g_UnitSystem (0 or 1), which a test must set before each
 * call whose text depends on it, while notation and brackets are passed as arguments. The table
 * tests loop over rows, systems and, where it applies, notations and the bracket flag, and use the
 * loop counters directly as indexes into the expected texts. The order of entries within a row is
 * therefore part of the test, and a trace message names the row and counters that failed.
 */
#include "data/UnitFormat.h"

#include "data/UnitSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Each test sets the unit system it needs; it is put back so that no other
// test sees a changed unit system. The notation is passed to each call.
class UnitFormatTest : public testing::Test {
protected:
    // Runs after a failed test too. It writes the fixed value 0 rather than the value found before
    // the test, so a test must not rely on a system set elsewhere.
    void TearDown() override { g_UnitSystem = 0; }
};

// The order must match the notation index of the expected texts: the loops use the same counter,
// report, for this array and for the tables, so swapping the entries would compare Report output
// with Screen strings.
constexpr UnitNotation kNotations[2] = {UnitNotation::Screen, UnitNotation::Report};

// A label with or without a notation of its own, called the same way.
struct LabelFn {
    // Exactly one of the two pointers is set, depending on which constructor took the function;
    // the call operator relies on that.
    std::string (*plain)(int) = nullptr;
    std::string (*noted)(int, UnitNotation) = nullptr;
    // Both constructors must stay implicit, because the table rows write a bare function address
    // and the signature picks the constructor.
    LabelFn(std::string (*fn)(int)) : plain(fn) {}
    LabelFn(std::string (*fn)(int, UnitNotation)) : noted(fn) {}
    // A plain label never receives the notation, so its row has to repeat the same text in both
    // notation columns.
    std::string operator()(int bracketed, UnitNotation notation) const {
        return plain ? plain(bracketed) : noted(bracketed, notation);
    }
};

// texts[unit system][notation][bracketed]
struct LabelCase {
    // Used only in the trace message, since the function pointer cannot name itself.
    const char* name;
    LabelFn fn;
    // For UnitLabelSectionArea, texts[1][0][1] is system 1, Screen, bracketed: "（mm^2）".
    const char* texts[2][2][2];
};

// Spaces, back quotes and full-width brackets all count in the comparison. The rows follow no
// single pattern: in system 1 the bracketed section modulus keeps its factor in front of the
// bracket, whereas the bracketed moment of inertia shows none. Write a new row out in full instead
// of deriving it from a neighbour.
const LabelCase kLabelCases[] = {
    {"UnitLabelMillimetre", &UnitLabelMillimetre,
     {{{"mm", "（mm）"}, {"mm", "（mm）"}},
      {{"mm", "（mm）"}, {"mm", "（mm）"}}}},
    {"UnitLabelSectionLength", &UnitLabelSectionLength,
     {{{"cm", "（cm）"}, {"cm", "（cm）"}},
      {{"mm", "（mm）"}, {"mm", "（mm）"}}}},
    {"UnitLabelPerMetre", &UnitLabelPerMetre,
     {{{"m^-1", "（m^-1`）"}, {"m@^{-1}", "（m@^{-1}）"}},
      {{"m^-1", "（m^-1`）"}, {"m@^{-1}", "（m@^{-1}）"}}}},
    {"UnitLabelSectionArea", &UnitLabelSectionArea,
     {{{"cm^2", "（cm^2）"}, {"cm@^{2}", "（cm@^{2}）"}},
      {{"mm^2", "（mm^2）"}, {"mm@^{2}", "（mm@^{2}）"}}}},
    {"UnitLabelSectionModulus", &UnitLabelSectionModulus,
     {{{"cm^3", "（cm^3）"}, {"cm@^{3}", "（cm@^{3}）"}},
      {{"×10^3` mm^3", "×10^3`（mm^3）"}, {"×10@^{3} mm@^{3}", "×10@^{3}（mm@^{3}）"}}}},
    {"UnitLabelVolumeMarkup", &UnitLabelVolumeMarkup,
     {{{"cm@^{3}", "（cm@^{3}）"}, {"cm@^{3}", "（cm@^{3}）"}},
      {{"mm@^{3}", "（mm@^{3}）"}, {"mm@^{3}", "（mm@^{3}）"}}}},
    {"UnitLabelMomentOfInertia", &UnitLabelMomentOfInertia,
     {{{"cm^4", "（cm^4）"}, {"cm@^{4}", "（cm@^{4}）"}},
      {{"×10^4` mm^4", "（mm^4）"}, {"×10@^{4} mm@^{4}", "（mm@^{4}）"}}}},
    {"UnitLabelKgfPerMetre", &UnitLabelKgfPerMetre,
     {{{"kgf/m", "（kgf/m）"}, {"kgf/m", "（kgf/m）"}},
      {{"N/m", "（N/m）"}, {"N/m", "（N/m）"}}}},
    {"UnitLabelStress", &UnitLabelStress,
     {{{"kgf/cm^2", "（kgf/cm^2）"}, {"kgf/cm@^{2}", "（kgf/cm@^{2}）"}},
      {{"N/mm^2", "（N/mm^2）"}, {"N/mm@^{2}", "（N/mm@^{2}）"}}}},
    {"UnitLabelForce", &UnitLabelForce,
     {{{"tf", "（tf）"}, {"tf", "（tf）"}},
      {{"kN", "（kN）"}, {"kN", "（kN）"}}}},
    {"UnitLabelMoment", &UnitLabelMoment,
     {{{"tf･m", "（tf･m）"}, {"tf･m", "（tf･m）"}},
      {{"kN･m", "（kN･m）"}, {"kN･m", "（kN･m）"}}}},
    {"UnitLabelLineLoad", &UnitLabelLineLoad,
     {{{"tf/m", "（tf/m）"}, {"tf/m", "（tf/m）"}},
      {{"kN/m", "（kN/m）"}, {"kN/m", "（kN/m）"}}}},
    {"UnitLabelAreaLoad", &UnitLabelAreaLoad,
     {{{"tf/m^2", "（tf/m^2）"}, {"tf/m@^{2}", "（tf/m@^{2}）"}},
      {{"kN/m^2", "（kN/m^2）"}, {"kN/m@^{2}", "（kN/m@^{2}）"}}}},
    {"UnitLabelUnitWeight", &UnitLabelUnitWeight,
     {{{"tf/m^3", "（tf/m^3）"}, {"tf/m@^{3}", "（tf/m@^{3}）"}},
      {{"kN/m^3", "（kN/m^3）"}, {"kN/m@^{3}", "（kN/m@^{3}）"}}}},
    {"UnitLabelScaledMoment", &UnitLabelScaledMoment,
     {{{"×10^5`kgf･cm", "（kgf･cm）"}, {"×10@^{5}kgf･cm", "（kgf･cm）"}},
      {{"×10^6` N･mm", "（N･mm）"}, {"×10@^{6} N･mm", "（N･mm）"}}}},
    {"UnitLabelScaledForce", &UnitLabelScaledForce,
     {{{"×10^3` kgf", "（kgf）"}, {"×10@^{3} kgf", "（kgf）"}},
      {{"×10^3` N", "（N）"}, {"×10@^{3} N", "（N）"}}}},
};

} // namespace

// Each row yields eight comparisons, two systems by two notations by bracketed or not.
TEST_F(UnitFormatTest, EveryLabelInBothSystemsAndNotations) {
    for (const LabelCase& c : kLabelCases)
        for (int system = 0; system < 2; ++system)
            for (int report = 0; report < 2; ++report)
                for (int bracketed = 0; bracketed < 2; ++bracketed) {
                    SCOPED_TRACE(testing::Message() << c.name << " system " << system << " report "
                                                    << report << " bracketed " << bracketed);
                    g_UnitSystem = system;
                    // EXPECT_EQ lets the loops go on after a mismatch, so one run lists every
                    // deviating label. The function returns a std::string, which makes this a
                    // comparison of contents and not of pointers.
                    EXPECT_EQ(c.fn(bracketed, kNotations[report]), c.texts[system][report][bracketed]);
                }
}

// Changes the system between calls within one test: a label remembered from an earlier call would
// still show mm in the last expectation.
TEST_F(UnitFormatTest, LabelFollowsTheUnitSystemOfEachCall) {
    g_UnitSystem = 1;
    EXPECT_EQ(UnitLabelMomentOfInertia(0, UnitNotation::Screen), "×10^4` mm^4");
    EXPECT_EQ(UnitLabelMomentOfInertia(0, UnitNotation::Report), "×10@^{4} mm@^{4}");
    EXPECT_EQ(UnitLabelMomentOfInertia(1, UnitNotation::Report), "（mm@^{4}）");
    g_UnitSystem = 0;
    EXPECT_EQ(UnitLabelMomentOfInertia(1, UnitNotation::Report), "（cm@^{4}）");
}

namespace {

using ValueFn = std::string (*)(double, int, UnitNotation);

// A value printed in each unit system, and the unit appended to it:
// unit[unit system][notation].
struct ValueCase {
    const char* name;
    // The int is the flag that appends the unit: 0 gives the number alone, 1 the number and its
    // unit.
    ValueFn fn;
    // The same stored value goes in under both systems, so a conversion shows in the text: an area
    // of 1234.5 is divided by 100 to 12.345 in system 0 and stays 1234.5 in system 1.
    double value;
    // Has no notation index because the digits do not depend on it. Leading blanks belong to the
    // text: -1.0005 as a force fills seven characters in both systems, with three decimals in
    // system 0 and two in system 1.
    const char* text[2];
    // Holds whatever follows the number, including a power of ten in front of the bracket.
    const char* unit[2][2];
};

// Exact binary halves (0.125, 0.625, 2.5, 12.5 ...) show the rounding bias:
// without it the C library would round them to even.
const ValueCase kValueCases[] = {
    // The binary form of -1.0005 lies short of the half; the bias carries it over.
    {"FormatForceValue", &FormatForceValue, -1.0005, {" -1.001", "  -1.00"},
     {{"（tf）", "（tf）"}, {"（kN）", "（kN）"}}},
    {"FormatKgfForceValue", &FormatKgfForceValue, 0.125, {"  0.125", "   0.13"},
     {{"（kgf）", "（kgf）"}, {"（N）", "（N）"}}},
    {"FormatMomentValue", &FormatMomentValue, -0.0625, {" -0.063", "  -0.06"},
     {{"（tf･m）", "（tf･m）"}, {"（kN･m）", "（kN･m）"}}},
    {"FormatKgfMmMomentValue", &FormatKgfMmMomentValue, 1234.5, {"1234.500", "1234.50"},
     {{"（kgf･mm）", "（kgf･mm）"}, {"（N･mm）", "（N･mm）"}}},
    {"FormatStressValue", &FormatStressValue, 140.5, {"  140.50", " 140.5"},
     {{"（kgf/cm^2`）", "（kgf/cm@^{2}）"}, {"（N/mm^2`）", "（N/mm@^{2}）"}}},
    {"FormatStressValue", &FormatStressValue, -140.25, {" -140.25", "-140.3"},
     {{"（kgf/cm^2`）", "（kgf/cm@^{2}）"}, {"（N/mm^2`）", "（N/mm@^{2}）"}}},
    {"FormatLineLoadValue", &FormatLineLoadValue, 2.0, {"  2.000", "   2.00"},
     {{"（tf/m）", "（tf/m）"}, {"（kN/m）", "（kN/m）"}}},
    {"FormatAreaLoadValue", &FormatAreaLoadValue, 0.625, {"  0.625", "   0.63"},
     {{"（tf/m^2`）", "（tf/m@^{2}）"}, {"（kN/m^2`）", "（kN/m@^{2}）"}}},
    {"FormatUnitWeightValue", &FormatUnitWeightValue, 17.25, {"17.25", " 17.3"},
     {{"（tf/m^3`）", "（tf/m@^{3}）"}, {"（kN/m^3`）", "（kN/m@^{3}）"}}},
    {"FormatKgfLineLoadValue", &FormatKgfLineLoadValue, 98.125, {"  98.13", "   98.1"},
     {{"（kgf/m）", "（kgf/m）"}, {"（N/m）", "（N/m）"}}},
    // Section dimensions are stored in mm and shown in cm in conventional units.
    {"FormatSectionLengthValue", &FormatSectionLengthValue, 123.45, {" 12.35", " 123.5"},
     {{"（cm）", "（cm）"}, {"（mm）", "（mm）"}}},
    {"FormatSectionAreaValue", &FormatSectionAreaValue, 1234.5, {"  12.345", "  1234.5"},
     {{"（cm^2`）", "（cm@^{2}）"}, {"（mm^2`）", "（mm@^{2}）"}}},
    {"FormatSectionAreaValue", &FormatSectionAreaValue, -50.0, {"  -0.500", "   -50.0"},
     {{"（cm^2`）", "（cm@^{2}）"}, {"（mm^2`）", "（mm@^{2}）"}}},
    {"FormatSectionModulusValue", &FormatSectionModulusValue, 1234.567, {"  1234.57", "  1234.57"},
     {{"（cm^3`）", "（cm@^{3}）"}, {"×10^3`（mm^3`）", "×10@^{3}（mm@^{3}）"}}},
    {"FormatMomentOfInertiaValue", &FormatMomentOfInertiaValue, -12.125, {"   -12.13", "   -12.13"},
     {{"（cm^4`）", "（cm@^{4}）"}, {"×10^4`（mm^4`）", "×10@^{4}（mm@^{4}）"}}},
    {"FormatMetreValue", &FormatMetreValue, 2.5, {" 2.500", " 2.500"},
     {{"（m）", "（m）"}, {"（m）", "（m）"}}},
    {"FormatWideMetreValue", &FormatWideMetreValue, -12.3456, {"-12.346", "-12.346"},
     {{"（m）", "（m）"}, {"（m）", "（m）"}}},
    {"FormatPreciseSectionLength", &FormatPreciseSectionLength, 12.5, {"  1.250", "  12.50"},
     {{"（cm）", "（cm）"}, {"（mm）", "（mm）"}}},
    // Unlike the label, the appended unit has no back quote.
    {"FormatPerMetreValue", &FormatPerMetreValue, 0.5, {"0.50000", "0.50000"},
     {{"（m^-1）", "（m@^{-1}）"}, {"（m^-1）", "（m@^{-1}）"}}},
    {"FormatCoarseSectionLength", &FormatCoarseSectionLength, 12.5, {"   1.3", "   13"},
     {{"（cm）", "（cm）"}, {"（mm）", "（mm）"}}},
};

} // namespace

TEST_F(UnitFormatTest, ValuesWithAndWithoutUnit) {
    for (const ValueCase& c : kValueCases)
        for (int system = 0; system < 2; ++system)
            for (int report = 0; report < 2; ++report) {
                // The value is part of the trace because some functions have several rows under
                // one name.
                SCOPED_TRACE(testing::Message() << c.name << "(" << c.value << ") system " << system
                                                << " report " << report);
                g_UnitSystem = system;
                EXPECT_EQ(c.fn(c.value, 0, kNotations[report]), c.text[system]);
                // Expecting the plain text plus the unit also shows that appending a unit leaves
                // the number's padding and rounding alone.
                EXPECT_EQ(c.fn(c.value, 1, kNotations[report]), std::string(c.text[system]) + c.unit[system][report]);
            }
}

namespace {

// For functions that take neither notation nor unit flag, so only the unit system can change the
// text.
struct NumberCase {
    const char* name;
    std::string (*fn)(double);
    double value;
    const char* text[2];
};

// Adapts a two-argument function to the one-argument pointer type of the table.
std::string fixed7p4(double value) {
    return FormatFixed7p4(value, 1); // the second argument is ignored
}

// Exact halves round away from zero: 2.5 gives 3 and 0.625 gives 0.63, where rounding to even
// would give 2 and 0.62. Rows with two equal texts show a format that ignores the unit system.
const NumberCase kNumberCases[] = {
    {"FormatFixed7p4", &fixed7p4, -0.5, {"-0.5000", "-0.5000"}},
    {"FormatFixed6p1", &FormatFixed6p1, -0.05, {"  -0.1", "  -0.1"}},
    {"FormatFixed5p3", &FormatFixed5p3, 1.0, {"1.000", "1.000"}},
    {"FormatForceNumber", &FormatForceNumber, -1.0005, {"-1.001", " -1.00"}},
    {"FormatCohesionNumber", &FormatCohesionNumber, 0.625, {" 0.625", "  0.63"}},
    {"FormatSkinFrictionNumber", &FormatSkinFrictionNumber, 2.5, {"2.500", " 2.50"}},
    {"FormatGroundBearingNumber", &FormatGroundBearingNumber, 30.0, {" 30.000", "  30.00"}},
    // Negative zero gets the positive bias: no "-0.000".
    {"FormatCompressionStrengthNumber", &FormatCompressionStrengthNumber, -0.0, {"  0.000", "   0.00"}},
    {"FormatFixed3p0", &FormatFixed3p0, 2.5, {"  3", "  3"}},
};

} // namespace

TEST_F(UnitFormatTest, NumbersOnly) {
    for (const NumberCase& c : kNumberCases)
        for (int system = 0; system < 2; ++system)
            {
                SCOPED_TRACE(testing::Message() << c.name << "(" << c.value << ") system " << system);
                g_UnitSystem = system;
                EXPECT_EQ(c.fn(c.value), c.text[system]);
            }
}

TEST_F(UnitFormatTest, IntegersAndSectionSizes) {
    for (int system = 0; system < 2; ++system) {
        g_UnitSystem = system;
        EXPECT_EQ(FormatInt3(7), "  7");
        EXPECT_EQ(FormatInt3(-12), "-12");
        // Three is a minimum width: a fourth digit widens the field instead of being lost.
        EXPECT_EQ(FormatInt3(1234), "1234");
        EXPECT_EQ(FormatHSectionSize(300.0, 300.0, 10.0, 15.0, 0), " 300× 300×10.0×15.0");
        // No factor in either unit system; each value gets its own bias.
        EXPECT_EQ(FormatHSectionSize(588.0, 300.0, 6.25, 20.0, 1), " 588× 300× 6.3×20.0（mm）");
    }
}

TEST_F(UnitFormatTest, HugeValuesWidenTheFieldInsteadOfBeingCut) {
    g_UnitSystem = 0;
    const std::string text = FormatForceValue(1e100, 1);
    // size() counts bytes and the full-width brackets take three each in UTF-8, so the unit adds 8
    // and the total is 113.
    EXPECT_EQ(text.size(), 101 + 4 + std::string("（tf）").size()); // 101 digits, ".000"
    EXPECT_EQ(text.substr(text.size() - std::string("（tf）").size()), "（tf）");
}
