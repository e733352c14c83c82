/*
 * Builds the display text of units and numbers from two constant tables, one row per unit label
 * and one per number format. A public function mostly just names its row; FormatHSectionSize and
 * FormatInt3 print directly instead. The enum value is the row index, which static_asserts hold
 * true at compile time. A value is scaled to its shown unit, given the rounding bias, printed,
 * cleared of a minus sign on zero, and only then joined by its unit. The unit system is read anew
 * on each call, so a text made before a switch keeps its old unit.
 */
#include "data/UnitFormat.h"

#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "platform/NumberLocale.h"

#include <cassert>
#include <cstddef>
#include <cstdio>
#include <iterator>

namespace {

// Index into the two-column tables below: 0 conventional, 1 SI.
int unitColumn() {
    // Any non-zero setting counts as SI, so the result is a valid index into the two-element
    // arrays whatever the global holds.
    return g_UnitSystem != 0 ? 1 : 0;
}

// ---- unit labels ----

enum class Label {
    // The position of a label here is its row number in kLabels. A new label goes in before Count,
    // with its row at the same place in the table.
    Millimetre,
    SectionLength,
    PerMetre,
    SectionArea,
    SectionModulus,
    VolumeMarkup,
    MomentOfInertia,
    KgfPerMetre,
    Stress,
    Force,
    Moment,
    LineLoad,
    AreaLoad,
    UnitWeight,
    ScaledMoment,
    ScaledForce,
    // Not a label: being last, its value is the number of labels, 16, which labelsInOrder compares
    // with the table size.
    Count
};

// Both texts are stored in full because the bracketed one is not always the bare one in
// parentheses: for the SI section modulus the power of ten stays outside them, and for the SI
// moment of inertia it is left out.
struct LabelPair {
    const char* bare;
    const char* bracketed;
};

// Both arrays are indexed by unitColumn. The label field is not used for the lookup; it lets
// labelsInOrder prove that the row stands at its own index.
struct LabelRow {
    Label label;
    LabelPair screen[2];
    LabelPair report[2]; // bare nullptr: the screen texts serve the report too
};

// Marks a missing report form. unitLabel tests only the bare pointer, so a report pair with a bare
// text needs a bracketed one too: a std::string cannot be built from a null pointer.
constexpr LabelPair kNone{nullptr, nullptr};

// The back quote stands only where these rows show it: after a power of ten
// that text follows, and in the bracketed m^-1; other labels leave a final
// superscript open.
constexpr LabelRow kLabels[] = {
    {Label::Millimetre, {{"mm", "（mm）"}, {"mm", "（mm）"}}, {kNone, kNone}},
    {Label::SectionLength, {{"cm", "（cm）"}, {"mm", "（mm）"}}, {kNone, kNone}},
    {Label::PerMetre,
     {{"m^-1", "（m^-1`）"}, {"m^-1", "（m^-1`）"}},
     {{"m@^{-1}", "（m@^{-1}）"}, {"m@^{-1}", "（m@^{-1}）"}}},
    {Label::SectionArea,
     {{"cm^2", "（cm^2）"}, {"mm^2", "（mm^2）"}},
     {{"cm@^{2}", "（cm@^{2}）"}, {"mm@^{2}", "（mm@^{2}）"}}},
    {Label::SectionModulus,
     {{"cm^3", "（cm^3）"}, {"×10^3` mm^3", "×10^3`（mm^3）"}},
     {{"cm@^{3}", "（cm@^{3}）"}, {"×10@^{3} mm@^{3}", "×10@^{3}（mm@^{3}）"}}},
    // Legends of a section modulus are only ever written to the report.
    {Label::VolumeMarkup, {{"cm@^{3}", "（cm@^{3}）"}, {"mm@^{3}", "（mm@^{3}）"}}, {kNone, kNone}},
    {Label::MomentOfInertia,
     {{"cm^4", "（cm^4）"}, {"×10^4` mm^4", "（mm^4）"}},
     {{"cm@^{4}", "（cm@^{4}）"}, {"×10@^{4} mm@^{4}", "（mm@^{4}）"}}},
    {Label::KgfPerMetre, {{"kgf/m", "（kgf/m）"}, {"N/m", "（N/m）"}}, {kNone, kNone}},
    {Label::Stress,
     {{"kgf/cm^2", "（kgf/cm^2）"}, {"N/mm^2", "（N/mm^2）"}},
     {{"kgf/cm@^{2}", "（kgf/cm@^{2}）"}, {"N/mm@^{2}", "（N/mm@^{2}）"}}},
    {Label::Force, {{"tf", "（tf）"}, {"kN", "（kN）"}}, {kNone, kNone}},
    {Label::Moment, {{"tf･m", "（tf･m）"}, {"kN･m", "（kN･m）"}}, {kNone, kNone}},
    {Label::LineLoad, {{"tf/m", "（tf/m）"}, {"kN/m", "（kN/m）"}}, {kNone, kNone}},
    {Label::AreaLoad,
     {{"tf/m^2", "（tf/m^2）"}, {"kN/m^2", "（kN/m^2）"}},
     {{"tf/m@^{2}", "（tf/m@^{2}）"}, {"kN/m@^{2}", "（kN/m@^{2}）"}}},
    {Label::UnitWeight,
     {{"tf/m^3", "（tf/m^3）"}, {"kN/m^3", "（kN/m^3）"}},
     {{"tf/m@^{3}", "（tf/m@^{3}）"}, {"kN/m@^{3}", "（kN/m@^{3}）"}}},
    // The conventional scaled moment has no blank before its unit.
    {Label::ScaledMoment,
     {{"×10^5`kgf･cm", "（kgf･cm）"}, {"×10^6` N･mm", "（N･mm）"}},
     {{"×10@^{5}kgf･cm", "（kgf･cm）"}, {"×10@^{6} N･mm", "（N･mm）"}}},
    {Label::ScaledForce,
     {{"×10^3` kgf", "（kgf）"}, {"×10^3` N", "（N）"}},
     {{"×10@^{3} kgf", "（kgf）"}, {"×10@^{3} N", "（N）"}}},
};

// unitLabel indexes the table without a search or a bounds check. A missing row would make it read
// past the end, and two swapped rows would give a quantity the wrong unit, so either one stops the
// build.
constexpr bool labelsInOrder() {
    if (std::size(kLabels) != static_cast<std::size_t>(Label::Count))
        return false;
    // With the sizes equal, a row that matches its own index everywhere also rules out duplicates.
    for (std::size_t i = 0; i < std::size(kLabels); ++i)
        if (kLabels[i].label != static_cast<Label>(i))
            return false;
    return true;
}
static_assert(labelsInOrder(), "kLabels must list every label once, in enum order");

// Picks the row by label, the column by unit system and the pair by notation. For example, the
// section modulus in SI, bracketed, in report notation gives "×10@^{3}（mm@^{3}）", while Force has
// no report pair and gives "（kN）" in either notation.
std::string unitLabel(Label label, int bracketed, UnitNotation notation) {
    const LabelRow& row = kLabels[static_cast<std::size_t>(label)];
    const int column = unitColumn();
    const LabelPair& pair =
        notation == UnitNotation::Report && row.report[column].bare ? row.report[column] : row.screen[column];
    return bracketed ? pair.bracketed : pair.bare;
}

// A label without a report form: one text for both notations.
std::string plainLabel(Label label, int bracketed) {
    // The row is read only by the assert, which vanishes when NDEBUG is defined; maybe_unused
    // keeps such a build free of a warning. A label that gains a report form must move from here
    // to unitLabel, with a notation parameter in its public function.
    [[maybe_unused]] const LabelRow& row = kLabels[static_cast<std::size_t>(label)];
    assert(row.report[0].bare == nullptr && row.report[1].bare == nullptr && "the label has a report form");
    return unitLabel(label, bracketed, UnitNotation::Screen);
}

// ---- value formatters ----

enum class Value {
    // As with the labels, the position is the row number in kValues, and Count must stay last.
    Force,
    KgfForce,
    Moment,
    KgfMmMoment,
    Stress,
    LineLoad,
    AreaLoad,
    UnitWeight,
    KgfLineLoad,
    SectionLength,
    SectionArea,
    SectionModulus,
    MomentOfInertia,
    Metre,
    WideMetre,
    // The three section lengths share the factor 0.1 and differ in decimals. A stored 123.4 mm
    // reads 12.340, 12.34 and 12.3 cm as precise, normal and coarse, and 123.40, 123.4 and 123 mm
    // in SI.
    PreciseSectionLength,
    Fixed7p4,
    PerMetre,
    CoarseSectionLength,
    Fixed6p1,
    Fixed5p3,
    ForceNumber,
    CohesionNumber,
    SkinFrictionNumber,
    GroundBearingNumber,
    CompressionStrengthNumber,
    Fixed3p0,
    Count
};

// One number format for each unit system. A factor of 1.0 means that the stored number is already
// in the shown unit: nothing here converts tf to kN. Rows that end in empty braces have null
// pointers there, which formatValue and unitText test for.
struct ValueRow {
    Value value;
    double conventionalFactor; // stored unit to shown unit, conventional units only
    // Each format must hold exactly one conversion for a double, since fixedText passes it one.
    // The width is a minimum that pads with blanks on the left.
    const char* format[2];
    const char* unit[2];       // nullptr: a number-only formatter
    const char* reportUnit[2]; // nullptr: the screen unit serves the report too
};


// Unlike the labels, the units appended to a value close every superscript
// with a back quote, except m^-1.
constexpr ValueRow kValues[] = {
    {Value::Force, 1.0, {"%7.3lf", "%7.2lf"}, {"（tf）", "（kN）"}, {}},
    {Value::KgfForce, 1.0, {"%7.3lf", "%7.2lf"}, {"（kgf）", "（N）"}, {}},
    {Value::Moment, 1.0, {"%7.3lf", "%7.2lf"}, {"（tf･m）", "（kN･m）"}, {}},
    {Value::KgfMmMoment, 1.0, {"%7.3lf", "%7.2lf"}, {"（kgf･mm）", "（N･mm）"}, {}},
    {Value::Stress, 1.0, {"%8.2lf", "%6.1lf"}, {"（kgf/cm^2`）", "（N/mm^2`）"},
     {"（kgf/cm@^{2}）", "（N/mm@^{2}）"}},
    {Value::LineLoad, 1.0, {"%7.3lf", "%7.2lf"}, {"（tf/m）", "（kN/m）"}, {}},
    {Value::AreaLoad, 1.0, {"%7.3lf", "%7.2lf"}, {"（tf/m^2`）", "（kN/m^2`）"},
     {"（tf/m@^{2}）", "（kN/m@^{2}）"}},
    {Value::UnitWeight, 1.0, {"%5.2lf", "%5.1lf"}, {"（tf/m^3`）", "（kN/m^3`）"},
     {"（tf/m@^{3}）", "（kN/m@^{3}）"}},
    {Value::KgfLineLoad, 1.0, {"%7.2lf", "%7.1lf"}, {"（kgf/m）", "（N/m）"}, {}},
    {Value::SectionLength, 0.1, {"%6.2lf", "%6.1lf"}, {"（cm）", "（mm）"}, {}},
    {Value::SectionArea, 0.01, {"%8.3lf", "%8.1lf"}, {"（cm^2`）", "（mm^2`）"},
     {"（cm@^{2}）", "（mm@^{2}）"}},
    {Value::SectionModulus, 1.0, {"%9.2lf", "%9.2lf"}, {"（cm^3`）", "×10^3`（mm^3`）"},
     {"（cm@^{3}）", "×10@^{3}（mm@^{3}）"}},
    {Value::MomentOfInertia, 1.0, {"%9.2lf", "%9.2lf"}, {"（cm^4`）", "×10^4`（mm^4`）"},
     {"（cm@^{4}）", "×10@^{4}（mm@^{4}）"}},
    {Value::Metre, 1.0, {"%6.3lf", "%6.3lf"}, {"（m）", "（m）"}, {}},
    {Value::WideMetre, 1.0, {"%7.3lf", "%7.3lf"}, {"（m）", "（m）"}, {}},
    {Value::PreciseSectionLength, 0.1, {"%7.3lf", "%7.2lf"}, {"（cm）", "（mm）"}, {}},
    {Value::Fixed7p4, 1.0, {"%7.4lf", "%7.4lf"}, {}, {}},
    {Value::PerMetre, 1.0, {"%7.5lf", "%7.5lf"}, {"（m^-1）", "（m^-1）"},
     {"（m@^{-1}）", "（m@^{-1}）"}},
    {Value::CoarseSectionLength, 0.1, {"%6.1lf", "%5.0lf"}, {"（cm）", "（mm）"}, {}},
    {Value::Fixed6p1, 1.0, {"%6.1lf", "%6.1lf"}, {}, {}},
    {Value::Fixed5p3, 1.0, {"%5.3lf", "%5.3lf"}, {}, {}},
    {Value::ForceNumber, 1.0, {"%6.3lf", "%6.2lf"}, {}, {}},
    {Value::CohesionNumber, 1.0, {"%6.3lf", "%6.2lf"}, {}, {}},
    {Value::SkinFrictionNumber, 1.0, {"%5.3lf", "%5.2lf"}, {}, {}},
    {Value::GroundBearingNumber, 1.0, {"%7.3lf", "%7.2lf"}, {}, {}},
    {Value::CompressionStrengthNumber, 1.0, {"%7.3lf", "%7.2lf"}, {}, {}},
    {Value::Fixed3p0, 1.0, {"%3.0lf", "%3.0lf"}, {}, {}},
};

// The same guard as labelsInOrder: formatValue indexes kValues directly, so a misplaced row would
// print a quantity with another one's factor, decimals and unit.
constexpr bool valuesInOrder() {
    if (std::size(kValues) != static_cast<std::size_t>(Value::Count))
        return false;
    for (std::size_t i = 0; i < std::size(kValues); ++i)
        if (kValues[i].value != static_cast<Value>(i))
            return false;
    return true;
}
static_assert(valuesInOrder(), "kValues must list every formatter once, in enum order");

// snprintf into a string of the exact length: a huge value widens the field
// rather than being cut off.
template <typename... Args>
std::string printText(const char* format, Args... args) {
    // The first pass also measures: snprintf returns the full length in bytes, without the
    // terminating null, even when the buffer cut the text.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, args...);
    // A negative result is a printing error, which yields an empty text.
    if (length < 0)
        return {};
    // The comparison is strict because the terminating null needs a place too: 63 bytes fit, 64
    // are already cut.
    if (static_cast<std::size_t>(length) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(length));
    // For example, 1e300 with "%7.2lf" takes 301 digits, the point and two decimals, 304 bytes.
    // The second pass prints the same arguments into a string of that length; the extra byte in
    // the size lets the null fall on the string's own terminator.
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

// A value's "%W.Pf" without printf where it can: the report's tables print
// some hundred thousand of them.
std::string fixedText(const char* format, double value) {
    std::string text;
    // When the helper declines, printText starts afresh, so nothing left in text reaches the
    // result.
    if (halvane::AppendFixedAsPrintf(text, format, value))
        return text;
    return printText(format, value);
}

// Falls back to the screen unit when the row has no report unit. It may return null for a
// number-only row, so formatValue tests the screen unit before calling it.
const char* unitText(const ValueRow& row, int column, UnitNotation notation) {
    if (notation == UnitNotation::Report && row.reportUnit[column])
        return row.reportUnit[column];
    return row.unit[column];
}

// The notation matters only to an appended unit: number-only formatters leave it.
std::string formatValue(Value which, double value, int withUnit, UnitNotation notation = UnitNotation::Screen) {
    // A stored section length of 250 mm, with its unit, becomes " 25.00（cm）" in conventional units
    // and " 250.0（mm）" in SI.
    const ValueRow& row = kValues[static_cast<std::size_t>(which)];
    const int column = unitColumn();
    // Only the conventional column scales; SI shows the stored number as it is.
    if (column == 0)
        value *= row.conventionalFactor;
    // The bias comes after the scaling so that it acts on the number that is rounded. The zero
    // test below reads the printed text because the decimals decide what counts as zero: -0.004 is
    // zero with two decimals but not with three.
    std::string text = fixedText(row.format[column], AddRoundingBias(value));
    // A value that rounds to zero prints as zero, never "-0.00".
    if (value < 0.0 && text.find_first_of("123456789") == std::string::npos)
        text = fixedText(row.format[column], 0.0);
    // A number-only row has no unit, so withUnit has no effect on it.
    if (withUnit && row.unit[column])
        text += unitText(row, column, notation);
    return text;
}

} // namespace

// The functions without a notation parameter go through plainLabel, which asserts that their rows
// have no report form to miss.
std::string UnitLabelMillimetre(int bracketed) { return plainLabel(Label::Millimetre, bracketed); }
std::string UnitLabelSectionLength(int bracketed) { return plainLabel(Label::SectionLength, bracketed); }
std::string UnitLabelPerMetre(int bracketed, UnitNotation notation) {
    return unitLabel(Label::PerMetre, bracketed, notation);
}
std::string UnitLabelSectionArea(int bracketed, UnitNotation notation) {
    return unitLabel(Label::SectionArea, bracketed, notation);
}
std::string UnitLabelSectionModulus(int bracketed, UnitNotation notation) {
    return unitLabel(Label::SectionModulus, bracketed, notation);
}
// The text comes out in report notation although plainLabel asks for the screen form, because the
// row holds "@^{3}" markup in its screen pair.
std::string UnitLabelVolumeMarkup(int bracketed) { return plainLabel(Label::VolumeMarkup, bracketed); }
std::string UnitLabelMomentOfInertia(int bracketed, UnitNotation notation) {
    return unitLabel(Label::MomentOfInertia, bracketed, notation);
}
std::string UnitLabelKgfPerMetre(int bracketed) { return plainLabel(Label::KgfPerMetre, bracketed); }
std::string UnitLabelStress(int bracketed, UnitNotation notation) {
    return unitLabel(Label::Stress, bracketed, notation);
}
std::string UnitLabelForce(int bracketed) { return plainLabel(Label::Force, bracketed); }
std::string UnitLabelMoment(int bracketed) { return plainLabel(Label::Moment, bracketed); }
std::string UnitLabelLineLoad(int bracketed) { return plainLabel(Label::LineLoad, bracketed); }
std::string UnitLabelAreaLoad(int bracketed, UnitNotation notation) {
    return unitLabel(Label::AreaLoad, bracketed, notation);
}
std::string UnitLabelUnitWeight(int bracketed, UnitNotation notation) {
    return unitLabel(Label::UnitWeight, bracketed, notation);
}
// Only names the power of ten; the caller has to scale the numbers of the column to match.
std::string UnitLabelScaledMoment(int bracketed, UnitNotation notation) {
    return unitLabel(Label::ScaledMoment, bracketed, notation);
}
std::string UnitLabelScaledForce(int bracketed, UnitNotation notation) {
    return unitLabel(Label::ScaledForce, bracketed, notation);
}

// The number is not converted between systems: 12.3 gives " 12.300（tf）" in conventional units and
// "  12.30（kN）" in SI. The caller must pass the value in the unit of the current system.
std::string FormatForceValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::Force, value, withUnit, notation);
}
std::string FormatKgfForceValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::KgfForce, value, withUnit, notation);
}
std::string FormatMomentValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::Moment, value, withUnit, notation);
}
std::string FormatKgfMmMomentValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::KgfMmMoment, value, withUnit, notation);
}
// The notation shows in the unit: 140 in SI ends in "（N/mm^2`）" on screen and in "（N/mm@^{2}）" in
// the report.
std::string FormatStressValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::Stress, value, withUnit, notation);
}
std::string FormatLineLoadValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::LineLoad, value, withUnit, notation);
}
std::string FormatAreaLoadValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::AreaLoad, value, withUnit, notation);
}
std::string FormatUnitWeightValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::UnitWeight, value, withUnit, notation);
}
std::string FormatKgfLineLoadValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::KgfLineLoad, value, withUnit, notation);
}
std::string FormatSectionLengthValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::SectionLength, value, withUnit, notation);
}
// The factor is 0.01 because 1 cm² is 100 mm²: 6353 mm² shows as 63.530 cm² in conventional units.
std::string FormatSectionAreaValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::SectionArea, value, withUnit, notation);
}
// No factor is needed, since 1 cm³ is 10³ mm³: the same number is right under either unit.
std::string FormatSectionModulusValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::SectionModulus, value, withUnit, notation);
}
// Likewise 1 cm⁴ is 10⁴ mm⁴, so the number stays and only the unit text changes.
std::string FormatMomentOfInertiaValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::MomentOfInertia, value, withUnit, notation);
}
std::string FormatMetreValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::Metre, value, withUnit, notation);
}
std::string FormatWideMetreValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::WideMetre, value, withUnit, notation);
}
std::string FormatPreciseSectionLength(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::PreciseSectionLength, value, withUnit, notation);
}
std::string FormatPerMetreValue(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::PerMetre, value, withUnit, notation);
}
std::string FormatCoarseSectionLength(double value, int withUnit, UnitNotation notation) {
    return formatValue(Value::CoarseSectionLength, value, withUnit, notation);
}

// Bypasses formatValue, so neither the unit system nor a conventional factor touches the sizes.
// 300, 300, 10 and 15 give " 300× 300×10.0×15.0".
std::string FormatHSectionSize(double H, double B, double t1, double t2, int withUnit) {
    std::string text = printText("%4.0lf×%4.0lf×%4.1lf×%4.1lf", AddRoundingBias(H), AddRoundingBias(B),
                                 AddRoundingBias(t1), AddRoundingBias(t2));
    if (withUnit)
        text += "（mm）"; // stored and shown in mm in both unit systems
    return text;
}

// The second argument is ignored; the row has no unit to append.
std::string FormatFixed7p4(double value, int /*unused*/) { return formatValue(Value::Fixed7p4, value, 0); }
std::string FormatInt3(int value) { return printText("%3d", value); } // integers get no bias
std::string FormatFixed6p1(double value) { return formatValue(Value::Fixed6p1, value, 0); }
std::string FormatFixed5p3(double value) { return formatValue(Value::Fixed5p3, value, 0); }
// The number-only formats named after a quantity still follow the unit system in their decimals:
// 1.5 prints as " 1.500" in conventional units and "  1.50" in SI. The Fixed ones print alike in
// both.
std::string FormatForceNumber(double value) { return formatValue(Value::ForceNumber, value, 0); }
std::string FormatCohesionNumber(double value) { return formatValue(Value::CohesionNumber, value, 0); }
std::string FormatSkinFrictionNumber(double value) { return formatValue(Value::SkinFrictionNumber, value, 0); }
std::string FormatGroundBearingNumber(double value) { return formatValue(Value::GroundBearingNumber, value, 0); }
std::string FormatCompressionStrengthNumber(double value) {
    return formatValue(Value::CompressionStrengthNumber, value, 0);
}
std::string FormatFixed3p0(double value) { return formatValue(Value::Fixed3p0, value, 0); }
