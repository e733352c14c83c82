#pragma once
// Unit texts and number formats of every physical quantity, so that a quantity
// reads the same in dialogs, report documents and printed pages. Everything
// follows g_UnitSystem (0 conventional, 1 SI).
//
// Two superscript notations: on screen and on printed pages "^" opens a
// superscript and "`" closes it; in the report document "@^{...}" encloses
// it. The caller names the notation of a unit with a superscript.

#include <string>

enum class UnitNotation {
    Screen,   // dialogs and printed pages: "cm^2"
    Report,   // the viewer's report document: "cm@^{2}"
};

// Unit labels: bracketed 0 gives the bare text ("tf"), non-zero the text in
// full-width parentheses ("（tf）"). A label with a superscript takes the
// notation of the text it goes into; the others read the same in both.
std::string UnitLabelMillimetre(int bracketed);
std::string UnitLabelSectionLength(int bracketed);
std::string UnitLabelPerMetre(int bracketed, UnitNotation notation);
std::string UnitLabelSectionArea(int bracketed, UnitNotation notation);
std::string UnitLabelSectionModulus(int bracketed, UnitNotation notation);
// Legends of a section modulus are written in the report notation for
// either output.
std::string UnitLabelVolumeMarkup(int bracketed);
std::string UnitLabelMomentOfInertia(int bracketed, UnitNotation notation);
std::string UnitLabelKgfPerMetre(int bracketed);
std::string UnitLabelStress(int bracketed, UnitNotation notation);
std::string UnitLabelForce(int bracketed);
std::string UnitLabelMoment(int bracketed);
std::string UnitLabelLineLoad(int bracketed);
std::string UnitLabelAreaLoad(int bracketed, UnitNotation notation);
std::string UnitLabelUnitWeight(int bracketed, UnitNotation notation);
// The bare forms carry the power of ten of scaled table columns; the
// bracketed forms name the plain unit.
std::string UnitLabelScaledMoment(int bracketed, UnitNotation notation);
std::string UnitLabelScaledForce(int bracketed, UnitNotation notation);

// Value formatters: the value in its stored unit, printed with the width and
// decimals of its quantity; a non-zero withUnit appends the bracketed unit
// directly after the number, in notation. Section dimensions and areas are
// stored in mm and mm² and shown in cm and cm² in conventional units.
std::string FormatForceValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatKgfForceValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatMomentValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatKgfMmMomentValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatStressValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatLineLoadValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatAreaLoadValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatUnitWeightValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatKgfLineLoadValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatSectionLengthValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatSectionAreaValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatSectionModulusValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatMomentOfInertiaValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatMetreValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatWideMetreValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatPreciseSectionLength(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatPerMetreValue(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
std::string FormatCoarseSectionLength(double value, int withUnit, UnitNotation notation = UnitNotation::Screen);
// H×B×t1×t2 of an H section, all in mm.
std::string FormatHSectionSize(double H, double B, double t1, double t2, int withUnit);

// Number-only formatters.
std::string FormatFixed7p4(double value, int unused);
std::string FormatInt3(int value);
std::string FormatFixed6p1(double value);
std::string FormatFixed5p3(double value);
std::string FormatForceNumber(double value);
std::string FormatCohesionNumber(double value);
std::string FormatSkinFrictionNumber(double value);
std::string FormatGroundBearingNumber(double value);
std::string FormatCompressionStrengthNumber(double value);
std::string FormatFixed3p0(double value);
