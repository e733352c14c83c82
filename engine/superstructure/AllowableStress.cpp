#include "engine/superstructure/AllowableStress.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>

SAllowableStressParams g_AllowableStressParams;

namespace {

// Rows are the thickness classes t <= 40, 40 < t <= 75, t > 75 mm; columns the
// grades SS400, SM490, SM490Y, SM570.
using ClassTable = double[kPlateThicknessClassCount][kSteelGradeCount];

constexpr SAllowableStressParams kConventionalTables = {
    // axial compression: base, lambda1, lambda2, slope, beta
    {{1400, 1900, 2100, 2600}, {1300, 1750, 2000, 2500}, {1300, 1750, 1950, 2450}},
    {{20, 15, 14, 18}, {20, 15, 14, 18}, {20, 15, 14, 18}},
    {{93, 80, 76, 67}, {97, 83, 78, 69}, {97, 83, 79, 69}},
    {{8.4, 13, 15, 22}, {7.5, 11, 14, 21}, {7.5, 11, 13, 20}},
    {{6700, 5000, 4500, 3500}, {7300, 5300, 4700, 3600}, {7300, 5300, 4900, 3700}},
    // bending, web area / flange area <= 2: base, lower, upper, slope
    {{1400, 1900, 2100, 2600}, {1300, 1750, 2000, 2500}, {1300, 1750, 1950, 2450}},
    {{4.5, 4.0, 3.5, 5.0}, {5.0, 4.0, 4.0, 5.0}, {5.0, 4.0, 4.0, 5.0}},
    {{30, 30, 27, 25}, {30, 30, 27, 25}, {30, 30, 27, 25}},
    {{24, 38, 44, 66}, {22, 35, 42, 62}, {22, 35, 40, 60}},
    // bending, above 2: lower (of K l / b), upper, slope
    {{9, 8, 7, 10}, {10, 8, 8, 10}, {10, 8, 8, 10}},
    {{30, 30, 27, 25}, {30, 30, 27, 25}, {30, 30, 27, 25}},
    {{12, 19, 22, 33}, {11, 17.5, 21, 31}, {11, 17.5, 20, 30}},
    // shear, tension
    {{800, 1100, 1200, 1500}, {750, 1000, 1150, 1450}, {750, 1000, 1100, 1400}},
    {{1400, 1900, 2100, 2600}, {1300, 1750, 2000, 2500}, {1300, 1750, 1950, 2450}},
    // free plate: limit of b'/t, base
    {{13.1, 11.2, 10.7, 9.6}, {13.6, 11.7, 11.0, 9.8}, {13.6, 11.7, 11.1, 9.9}},
    {{1400, 1900, 2100, 2600}, {1300, 1750, 2000, 2500}, {1300, 1750, 1950, 2450}},
    // simplified bending: base, lower, upper, slope; simplified shear
    {1400, 1900, 2100, 2600},
    {4.5, 4.0, 3.5, 5.0},
    {30, 30, 27, 25},
    {24, 38, 44, 66},
    {800, 1100, 1200, 1500},
};

constexpr SAllowableStressParams kSiTables = {
    {{140, 185, 210, 255}, {125, 175, 195, 245}, {125, 175, 190, 240}},
    {{18, 16, 15, 18}, {19, 16, 15, 17}, {19, 16, 16, 17}},
    {{92, 79, 75, 67}, {96, 82, 77, 69}, {96, 82, 78, 69}},
    {{0.82, 1.2, 1.5, 2.1}, {0.68, 1.1, 1.3, 2.0}, {0.68, 1.1, 1.3, 1.9}},
    {{6700, 5000, 4400, 3500}, {7300, 5300, 4700, 3600}, {7300, 5300, 4800, 3700}},
    {{140, 185, 210, 255}, {125, 175, 195, 245}, {125, 175, 190, 240}},
    {{4.5, 4.0, 3.5, 5.0}, {5.0, 4.0, 4.0, 5.0}, {5.0, 4.0, 4.0, 5.0}},
    {{30, 30, 27, 25}, {30, 30, 27, 25}, {30, 30, 27, 25}},
    {{2.4, 3.8, 4.6, 6.6}, {2.2, 3.6, 4.2, 6.2}, {2.2, 3.6, 4.0, 6.0}},
    {{9, 8, 7, 10}, {10, 8, 8, 9}, {10, 8, 8, 9}},
    {{30, 30, 27, 25}, {30, 30, 27, 25}, {30, 30, 27, 25}},
    {{1.2, 1.9, 2.3, 3.3}, {1.1, 1.8, 2.1, 3.1}, {1.1, 1.8, 2.0, 3.0}},
    {{80, 105, 120, 145}, {75, 100, 115, 140}, {75, 100, 110, 135}},
    {{140, 185, 210, 255}, {125, 175, 195, 245}, {125, 175, 190, 240}},
    {{12.8, 11.2, 10.5, 9.5}, {13.6, 11.5, 10.9, 9.7}, {13.6, 11.5, 11.0, 9.8}},
    {{140, 185, 210, 255}, {125, 175, 195, 245}, {125, 175, 190, 240}},
    {140, 185, 210, 255},
    {4.5, 4.0, 3.5, 5.0},
    {30, 30, 27, 25},
    {2.4, 3.8, 4.6, 6.6},
    // 107 for SM490, not the 105 of the thickness-class table.
    {80, 107, 120, 145},
};

// Numerator of the column formula and of the Euler stress.
double columnNumerator() { return g_DataUnitSystem == 1 ? 1200000.0 : 12000000.0; }
// Coefficient of a free plate beyond its table limit.
double freePlateCoefficient() { return g_DataUnitSystem == 1 ? 24000.0 : 240000.0; }
// A free flange wider than 16 t carries nothing.
constexpr double kFreePlateUpperRatio = 16.0;

bool isGrade(int grade) { return grade >= 0 && grade < kSteelGradeCount; }

// The table value at the class of t, or nothing when the grade is out of
// range or the thickness is not valid.
bool lookupAt(const ClassTable& table, int grade, double t, double* value) {
    if (!isGrade(grade) || !IsPlateThicknessValid(t))
        return false;
    *value = table[PlateThicknessClass(t)][grade];
    return true;
}

}  // namespace

void LoadAllowableStressTables() {
    g_AllowableStressParams = g_DataUnitSystem == 1 ? kSiTables : kConventionalTables;
}

int PlateThicknessClass(double t) {
    if (t <= 40.0)
        return 0;
    if (t <= 75.0)
        return 1;
    return 2;
}

int IsPlateThicknessValid(double t) { return t >= 1.0 && t <= 100.0 ? 1 : 0; }

double AllowableAxialCompression(int grade, double length, double radius, double t) {
    if (!isGrade(grade) || !IsPlateThicknessValid(t) || !(radius > 0.001))
        return 0.0;
    const SAllowableStressParams& p = g_AllowableStressParams;
    const int c = PlateThicknessClass(t);
    const double lambda = SafeDivide(length, radius);
    if (lambda <= p.axialLambda1[c][grade])
        return p.axialBase[c][grade];
    if (lambda <= p.axialLambda2[c][grade])
        return p.axialBase[c][grade] - (lambda - p.axialLambda1[c][grade]) * p.axialSlope[c][grade];
    return SafeDivide(columnNumerator(), lambda * lambda + p.axialBeta[c][grade]);
}

double AllowableBendingCompression(int grade, double l, double b, double t, double webArea, double flangeArea) {
    if (!isGrade(grade) || !IsPlateThicknessValid(t) || !(b * flangeArea > 0.001))
        return 0.0;
    const SAllowableStressParams& p = g_AllowableStressParams;
    const int c = PlateThicknessClass(t);
    const double rho = SafeDivide(webArea, flangeArea);
    const double lambda = SafeDivide(l, b);
    const double base = p.bendingBase[c][grade];
    if (rho > 2.0) {
        const double k = std::sqrt(rho / 2.0 + 3.0);
        const double lower = p.bendingWideLower[c][grade];
        if (lambda <= SafeDivide(lower, k))
            return base;
        if (lambda > p.bendingWideUpper[c][grade])
            return 0.0;
        return base - (k * lambda - lower) * p.bendingWideSlope[c][grade];
    }
    const double lower = p.bendingLower[c][grade];
    if (lambda <= lower)
        return base;
    if (lambda > p.bendingUpper[c][grade])
        return 0.0;
    return base - (lambda - lower) * p.bendingSlope[c][grade];
}

double AllowableBendingCompressionSimple(int grade, double l, double b, double /*t*/) {
    if (!isGrade(grade))
        return 0.0;
    // Without a flange width there is no slenderness; like the full formula,
    // such a member gets nothing rather than an infinite or undefined ratio.
    if (std::fabs(b) < 0.00001)
        return 0.0;
    const SAllowableStressParams& p = g_AllowableStressParams;
    const double lambda = l / b;
    if (lambda <= p.simpleBendingLower[grade])
        return p.simpleBendingBase[grade];
    if (lambda > p.simpleBendingUpper[grade])
        return 0.0;
    return p.simpleBendingBase[grade] - (lambda - p.simpleBendingLower[grade]) * p.simpleBendingSlope[grade];
}

double AllowableShear(int grade, double t) {
    double value = 0.0;
    return lookupAt(g_AllowableStressParams.shear, grade, t, &value) ? value : 0.0;
}

double AllowableShearSimple(int grade) { return isGrade(grade) ? g_AllowableStressParams.simpleShear[grade] : 0.0; }

double AllowableTension(int grade, double t) {
    double value = 0.0;
    return lookupAt(g_AllowableStressParams.tension, grade, t, &value) ? value : 0.0;
}

double AllowableFreePlateCompression(int grade, double projection, double t) {
    if (!isGrade(grade) || !IsPlateThicknessValid(t))
        return 0.0;
    const SAllowableStressParams& p = g_AllowableStressParams;
    const int c = PlateThicknessClass(t);
    const double ratio = SafeDivide(t, projection);
    if (t * p.plateLimit[c][grade] >= projection)
        return p.plateBase[c][grade];
    if (projection <= kFreePlateUpperRatio * t)
        return freePlateCoefficient() * ratio * ratio;
    return 0.0;
}

// A stocky member's slenderness squared falls below the guarded quotient's
// threshold (a buckling length of 1 mm about a radius of 922 mm): its Euler
// stress is then very large, not 0, which the pre-check would take for a
// buckling length never entered and refuse.
double EulerBucklingStress(double radius, double length) {
    const double lambda = SafeDivide(length, radius);
    return lambda > 0.0 ? columnNumerator() / (lambda * lambda) : 0.0;
}

bool ColumnBucklesAboutOtherAxis(const SMemberSection& member) {
    return member.radiusOfGyrationOther > 0.0 && member.radiusOfGyrationOther < member.radiusOfGyration;
}

double ColumnRadiusOfGyration(const SMemberSection& member) {
    return ColumnBucklesAboutOtherAxis(member) ? member.radiusOfGyrationOther : member.radiusOfGyration;
}

int PileBendingFromFlangeFixingSlot(int pileStressCheck) {
    return pileStressCheck == 0 ? 1 : pileStressCheck == 2 ? 5 : -1;
}

bool PileBendingBeyondFormula(int member) {
    if (!AllowablesComputed() || member < 0 || member >= kMaxCheckMembers)
        return false;
    const int slot = PileBendingFromFlangeFixingSlot(g_CalcConditions.pileStressCheck);
    return slot >= 0 && !(g_CheckAllowables[kCheckPile].allowable[member][slot] > 0.0);
}

int CalcAllowableStresses(SCheckAllowables* record, int check) {
    if (!AllowablesComputed())
        return -1;
    if (check < 0 || check >= kDesignCheckCount)
        return 0;
    const int memberCount = std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
    const double k = record->increaseFactor;
    const double l1 = record->flangeFixingDistance;
    const double l2 = record->bucklingLength;
    const bool simpleBending = g_CalcConditions.bendingVariant != 0;
    for (int i = 0; i < memberCount; ++i) {
        const SMemberSection& m = g_CheckMembers[check][i];
        const int g = record->steelGrade[i];
        const double t = m.t2;
        const double flangeArea = m.B * m.t2;
        const double projection = (m.B - m.t1) / 2.0;
        double* out = record->allowable[i];
        auto bending = [&](double l) { return AllowableBendingCompression(g, l, m.B, t, m.webArea, flangeArea); };
        const double column = ColumnRadiusOfGyration(m);
        switch (check) {
        case kCheckFloorSystem:
        case kCheckMainGirder:
        case kCheckGirderSupport:
            if (simpleBending) {
                out[0] = k * AllowableBendingCompressionSimple(g, l1, m.B, t);
                out[1] = k * AllowableShearSimple(g);
            } else {
                out[0] = k * bending(l1);
                out[1] = k * AllowableShear(g, t);
            }
            break;
        case kCheckPile:
            switch (g_CalcConditions.pileStressCheck) {
            case 0:
                out[0] = k * AllowableAxialCompression(g, l2, column, t);
                out[1] = k * (simpleBending ? AllowableBendingCompressionSimple(g, l1, m.B, t) : bending(l1));
                break;
            case 1:
                // The bending is about the member's own axis, and so is the
                // Euler stress that amplifies it.
                out[0] = k * AllowableAxialCompression(g, l2, column, t);
                out[1] = k * bending(0.0);
                out[2] = EulerBucklingStress(m.radiusOfGyration, l2);
                out[3] = k * AllowableFreePlateCompression(g, projection, t);
                break;
            case 2:
                // Slot 2 amplifies the other axis's bending, slot 4 the own.
                out[0] = k * AllowableAxialCompression(g, l2, column, t);
                out[1] = k * bending(0.0);
                out[2] = EulerBucklingStress(m.radiusOfGyrationOther, l2);
                out[3] = k * AllowableFreePlateCompression(g, projection, t);
                out[4] = EulerBucklingStress(m.radiusOfGyration, l2);
                out[5] = k * bending(l1);
                break;
            default: break;
            }
            break;
        case kCheckBracing:
            out[0] = !BracingInCompression(g_BracingData) ? k * AllowableTension(g, t)
                                                        : k * AllowableAxialCompression(g, l1, column, t);
            break;
        case kCheckHorizontalTie:
            out[0] = k * AllowableAxialCompression(g, l1, column, t);
            break;
        default: break;  // the piles' reaction, the embedment and the bolts compare no member stress
        }
    }
    return 0;
}
