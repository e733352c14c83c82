#pragma once
// Allowable stresses of steel members by grade and plate-thickness class:
// axial compression (column formula), bending compression with lateral
// buckling, shear, tension, a free projecting flange plate, and the Euler
// buckling stress. Values in kgf/cm2 (conventional units) or N/mm2 (SI);
// thicknesses in mm; slenderness is a pure number.

struct SCheckAllowables;
struct SMemberSection;

enum SteelGrade : int {
    kGradeSS400 = 0,   // "SS400,SM400,SMA400W"
    kGradeSM490 = 1,   // "SM490"
    kGradeSM490Y = 2,  // "SM490Y,SM520,SMA490W"
    kGradeSM570 = 3,   // "SM570,SMA570W"
};
inline constexpr int kSteelGradeCount = 4;
inline constexpr int kPlateThicknessClassCount = 3;

// Working tables: [thickness class][grade], or [grade] for the simplified
// formulas that ignore the thickness.
struct SAllowableStressParams {
    double axialBase[kPlateThicknessClassCount][kSteelGradeCount];
    double axialLambda1[kPlateThicknessClassCount][kSteelGradeCount];
    double axialLambda2[kPlateThicknessClassCount][kSteelGradeCount];
    double axialSlope[kPlateThicknessClassCount][kSteelGradeCount];
    double axialBeta[kPlateThicknessClassCount][kSteelGradeCount];
    // Web area over flange area up to 2 ...
    double bendingBase[kPlateThicknessClassCount][kSteelGradeCount];
    double bendingLower[kPlateThicknessClassCount][kSteelGradeCount];
    double bendingUpper[kPlateThicknessClassCount][kSteelGradeCount];
    double bendingSlope[kPlateThicknessClassCount][kSteelGradeCount];
    // ... and above 2 (same base value; the lower limit is of K l / b).
    double bendingWideLower[kPlateThicknessClassCount][kSteelGradeCount];
    double bendingWideUpper[kPlateThicknessClassCount][kSteelGradeCount];
    double bendingWideSlope[kPlateThicknessClassCount][kSteelGradeCount];
    double shear[kPlateThicknessClassCount][kSteelGradeCount];
    double tension[kPlateThicknessClassCount][kSteelGradeCount];
    double plateLimit[kPlateThicknessClassCount][kSteelGradeCount];
    double plateBase[kPlateThicknessClassCount][kSteelGradeCount];
    double simpleBendingBase[kSteelGradeCount];
    double simpleBendingLower[kSteelGradeCount];
    double simpleBendingUpper[kSteelGradeCount];
    double simpleBendingSlope[kSteelGradeCount];
    double simpleShear[kSteelGradeCount];
};

extern SAllowableStressParams g_AllowableStressParams;

// Copies the table set of the data's unit system into the working tables.
void LoadAllowableStressTables();

// Fills the allowable values of the members of design check 0..8 into record.
// -1 when the allowable stresses are entered by hand (nothing written), else 0.
int CalcAllowableStresses(SCheckAllowables* record, int check);

// The pile's allowable bending stress computed from the flange fixing
// distance l over the flange width b: slot 1 of the simple check (mode 0),
// slot 5 of the check about both axes (mode 2); -1 in mode 1, which computes
// it without l. Beyond the formula's range of l / b it is computed as 0: the
// formula has no value there, so the pile cannot be judged within limits,
// and nothing the engineer entered is missing.
int PileBendingFromFlangeFixingSlot(int pileStressCheck);
// A computed allowable bending stress of pile member `member` that is 0
// because l / b lies beyond the formula.
bool PileBendingBeyondFormula(int member);

int PlateThicknessClass(double t);     // 0: t <= 40, 1: t <= 75, 2: above
int IsPlateThicknessValid(double t);   // 1 when 1 <= t <= 100

double AllowableAxialCompression(int grade, double length, double radius, double t);
double AllowableBendingCompression(int grade, double l, double b, double t, double webArea, double flangeArea);
double AllowableBendingCompressionSimple(int grade, double l, double b, double t);
double AllowableShear(int grade, double t);
double AllowableShearSimple(int grade);
double AllowableTension(int grade, double t);
double AllowableFreePlateCompression(int grade, double projection, double t);
double EulerBucklingStress(double radius, double length);

// The radius a column buckles about: its least, the other axis's where the
// member holds one (above 0) smaller than its own. The allowable axial
// stress and the slenderness of the piles, the bracing and the ties all take
// it; an Euler stress that amplifies a bending stays on that bending's axis.
double ColumnRadiusOfGyration(const SMemberSection& member);
// Whether that radius is the other axis's.
bool ColumnBucklesAboutOtherAxis(const SMemberSection& member);
