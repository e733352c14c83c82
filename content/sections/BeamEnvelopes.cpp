/*
 * Reads the results of the three beam checks, held in differently laid-out global records, in one
 * form and turns them into deflection rows and stress tables. The check number picks the record: 0
 * the floor system, 1 the main girder, 2 the girder support. Both the deflection row and the
 * stress table go through the envelope reader. No function here writes to a record, so the output
 * shows what the records hold at the moment of the call, and the calculation must have filled them
 * first.
 */
#include "content/sections/BeamEnvelopes.h"

#include "content/counts/LineCounters.h"
#include "content/sections/MarkupForms.h"
#include "data/CheckRecords.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "engine/CheckOutcome.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace beam_check {

int memberCount(int check) {
    if (check < 0 || check >= kDesignCheckCount)
        return 0;
    // The stored count is clamped too, so that a negative or too large one cannot carry a loop or
    // a span past the check's kMaxCheckMembers entries.
    return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
}

std::span<const SMemberSection> members(int check) {
    if (check < 0 || check >= kDesignCheckCount)
        return {};
    return std::span<const SMemberSection>(g_CheckMembers[check], static_cast<size_t>(memberCount(check)));
}


MemberEnvelope envelopeOf(int check, int effect, int member) {
    MemberEnvelope e{};
    if (effect < 0 || effect > 1 || member < 0 || member >= kMaxCheckMembers)
        return e;
    // The three records keep the same seven doubles in the same order.
    static_assert(sizeof(MemberEnvelope) == sizeof(SFloorMemberEnvelope));
    // The asserts prove equal size, not equal order: two doubles swapped in one record would still
    // compile, and the copies below would swap their meaning.
    static_assert(sizeof(MemberEnvelope) == sizeof(SGirderEnvelope));
    static_assert(sizeof(MemberEnvelope) == sizeof(SGirderSupportEnvelope));
    switch (check) {
    case 0: std::memcpy(&e, &g_FloorResults[effect].memberEnvelope[member], sizeof e); break;
    case 1: std::memcpy(&e, &g_GirderResults.effect[effect].envelope[member], sizeof e); break;
    case 2: std::memcpy(&e, &g_GirderSupportResults.effect[effect].members[member], sizeof e); break;
    default: break;
    }
    return e;
}

DeflectionLoad deflectionLoadOf(int check, int member) {
    if (member < 0 || member >= kMaxCheckMembers)
        return {};
    switch (check) {
    case 0: {
        // Block 0 is the bending-moment run, the same one whose envelope gives deflectionRowOf its
        // deflection.
        const SFloorEffectResults& b = g_FloorResults[0];
        return {b.singleWheelFlag[member] != 0, b.singleWheelLoad[member], b.deflectionMoment[member],
                b.deflectionFromFreeLoads[member] != 0};
    }
    case 1: {
        const SGirderEffectBlock& b = g_GirderResults.effect[0];
        return {b.deflectionByPointLoad[member] != 0, b.deflectionPointLoad[member], b.deflectionMoment[member],
                b.deflectionFromFreeLoads[member] != 0};
    }
    case 2: {
        const SGirderSupportEffectResults& b = g_GirderSupportResults.effect[0];
        return {b.singleLoadFlags[member] != 0, b.singleLoads[member], b.memberLiveMoment[member],
                b.deflectionFromFreeLoads[member] != 0};
    }
    default: return {};
    }
}

DeflectionRow deflectionRowOf(int check, int member) {
    DeflectionRow row;
    if (member < 0 || member >= kMaxCheckMembers || check < 0 || check > 2)
        return row;
    row.load = deflectionLoadOf(check, member);
    row.arm = GetMemberDeflectionOnArm(check, member);
    row.span = GetMemberDeflectionSpan(check, member);
    row.deflection = envelopeOf(check, 0, member).deflection;
    // On a span k is one of the two fixed coefficients and coefficientKnown keeps its default,
    // true; the division below is for arms alone.
    if (!row.arm) {
        row.coefficient = row.load.single ? kPointCoefficient : kSpanCoefficient;
        return row;
    }
    // An arm's free end bends by its loads' places (and an overhang's
    // support by its turn as well): the coefficient is what the engine's
    // deflection makes of M_l L^2 / E I. Lengths in m, I in mm^4, E in
    // kgf/cm^2 or N/mm^2, the deflection in cm or mm, as the engines take them.
    const bool si = g_DataUnitSystem == 1;
    const double metres = row.span / (si ? 1000.0 : 100.0);
    const double EI = g_CalcConditions.youngModulus * g_CheckMembers[check][member].secondMoment;
    const double denominator = row.deflection * EI;
    const double numerator = row.load.moment * metres * metres * 1e12 * (si ? 1.0 : 10.0);
    // With no moment k would come out as 0, with no deflection the division would be by zero; fabs
    // lets negative values through.
    row.coefficientKnown = std::fabs(denominator) > 0.0 && std::fabs(numerator) > 0.0;
    row.coefficient = row.coefficientKnown ? numerator / denominator : 0.0;
    return row;
}

} // namespace beam_check

namespace beam_check {

StressTable StressTableOf(int check, int effect, bool printMarkup, UnitNotation notation) {
    StressTable t;
    // Any effect but 0 counts as shear and is passed on as 1, because envelopeOf answers zeros for
    // an effect above 1.
    const bool shear = effect != 0;
    t.reinforced = ReinforcedDeckPlateFloor(check);
    const int count = memberCount(check);
    for (int m = 0; m < count; ++m) {
        const MemberEnvelope e = envelopeOf(check, shear ? 1 : 0, m);
        const SMemberSection& member = g_CheckMembers[check][m];
        const double stress = shear ? e.shearStress : e.bendingStress;
        const double allowable = g_CheckAllowables[check].allowable[m][shear ? 1 : 0];
        t.cells.push_back(shear ? FormatKgfForceValue(e.maximum, 0) : FormatKgfMmMomentValue(e.maximum, 0));
        t.cells.push_back(shear ? FormatSectionAreaValue(member.webArea, 0)
                                : FormatSectionModulusValue(member.sectionModulus * 0.001, 0));
        if (t.reinforced) {
            // The factor 1000 brings the girder's modulus to the unit of a member's, so that the
            // same 0.001 as above leaves both columns in one unit.
            const SDeckReinforcement& r = g_DeckReinforcement;
            t.cells.push_back(shear ? FormatSectionAreaValue(r.webArea, 0)
                                    : FormatSectionModulusValue(r.sectionModulus * 1000.0 * 0.001, 0));
        }
        t.cells.push_back(FormatStressValue(stress, 0));
        t.cells.push_back(FormatStressValue(allowable, 0));
        // The check state's own rule, so that the verdict and the tree's
        // icon never disagree.
        t.cells.push_back(IsStressWithinLimit(stress, allowable) != 0 ? "OK" : "OUT");
    }
    const std::string stressUnit = UnitLabelStress(0, notation);
    if (!t.reinforced) {
        if (shear)
            t.headers = {"せん断力", "断面積", "応力度", "許容応力度", "判定", "S@_{max}", "A@_{w}", "τ", "τ@_{a}", "",
                         UnitLabelScaledForce(0, notation), UnitLabelSectionArea(0, notation), stressUnit, stressUnit, ""};
        else
            t.headers = {"曲げﾓｰﾒﾝﾄ", "断面係数", "応力度", "許容応力度", "判定", "M@_{max}", "Z", "σ", "σ@_{a}", "",
                         UnitLabelScaledMoment(0, notation), UnitLabelSectionModulus(0, notation), stressUnit, stressUnit, ""};
        // Five cells a member and three header rows of five: a column added in the loop needs an
        // entry in each header row and a new count here.
        t.columns = 5;
        t.layout = 0;
    } else {
        if (shear)
            t.headers = {"せん断力", "覆工板断面積", "補強桁断面積", "応力度", "許容応力度", "判定",
                         "S@_{max}", "A@_{w}", "A@_{wh}", "τ", "τ@_{a}", "",
                         UnitLabelScaledForce(0, notation), UnitLabelSectionArea(0, notation), UnitLabelSectionArea(0, notation), stressUnit,
                         stressUnit, ""};
        else
            t.headers = {"曲げﾓｰﾒﾝﾄ", "覆工板断面係数", "補強桁断面係数", "応力度", "許容応力度", "判定",
                         "M@_{max}", "Z", "Z@_{h}", "σ", "σ@_{a}", "",
                         UnitLabelScaledMoment(0, notation), UnitLabelSectionModulus(0, notation), UnitLabelSectionModulus(0, notation), stressUnit,
                         stressUnit, ""};
        t.columns = 6;
        t.layout = 22;
    }
    if (printMarkup) {
        for (std::string& h : t.headers)
            h = PrintMarkupOf(h);
    }
    return t;
}

} // namespace beam_check
