/*
 * Fills the global design records with the members, cranes, loads, soil and piles of example
 * projects. A caller looks up a section with findCatalogueLine, stores it with placeMember and can
 * then derive dead loads, self weights and pile records from it. The setters overwrite only the
 * fields they name; whatever else a record holds stays.
 */
#include "tools/support/ExampleData.h"

#include "input/PickedMembers.h"

namespace halvane::examples {

// Sizes are compared exactly, so h and b must be the very values of the catalogue. The first match
// wins, and out is untouched when there is none.
bool findCatalogueLine(const ProjectDocument& doc, int shapeType, double h, double b, SMemberSection& out) {
    for (int i = 0; i < doc.m_memberCatalogCount; ++i) {
        const SMemberSection& e = doc.m_memberCatalog[i];
        if (e.shapeType != shapeType || e.H != h || e.B != b)
            continue;
        out = e;
        return true;
    }
    std::fprintf(stderr, "no catalogue member %d %gx%g\n", shapeType, h, b);
    return false;
}

void placeMember(const ProjectDocument& doc, int check, int index, const SMemberSection& line) {
    g_CheckMembers[check][index] = StoredCatalogMember(doc, check, line);
}

void setSiCrawlerCrane(SCrawlerCrane& cc) {
    text::setFieldUtf8(cc.name, sizeof cc.name, "50tｸﾛｰﾗｸﾚｰﾝ");
    cc.tumblerDistance = 4.6;
    cc.shoeWidth = 0.76;
    cc.shoeSpacing = 3.7;
    cc.selfWeight = 470.0;
    cc.liftedLoad = 98.0;
    cc.frontCentreRatio = 0.3;
    cc.sideShare = 70.0;
    cc.obliqueShare = 70.0;
    cc.obliqueCentreRatio = 0.3;
}

void setSiTruckCrane(STruckCrane& tc) {
    text::setFieldUtf8(tc.name, sizeof tc.name, "25tﾗﾌﾀｰｸﾚｰﾝ");
    tc.axleCount = 2;
    tc.vehicleWeight = 265.0;
    tc.contactLength = 0.2;
    tc.treadWidth = 2.0;
    tc.contactWidth[0] = tc.contactWidth[1] = 0.5;
    // The two axle shares add up to 1, and one spacing is enough for two axles.
    tc.axleLoadRatio[0] = tc.axleLoadRatio[1] = 0.5;
    tc.axleSpacing[0] = 3.65;
    tc.workingWeight = 265.0;
    tc.workingLiftedLoad = 49.0;
    tc.floatSpacingAlong = 4.6;
    tc.floatSpacingAcross = 6.0;
    tc.floatContactWidth = 0.45;
    tc.floatContactLength = 0.45;
    // The four float shares add up to 1: twice 0.3 and twice 0.2.
    tc.floatLoadRatio[0] = tc.floatLoadRatio[1] = 0.3;
    tc.floatLoadRatio[2] = tc.floatLoadRatio[3] = 0.2;
}

void setSiAllowables(double floorFlangeFixing) {
    // The factor goes to every check, while the distances below are set only for the checks named.
    for (int check = 0; check < kDesignCheckCount; ++check)
        g_CheckAllowables[check].increaseFactor = 1.5;
    g_CheckAllowables[kCheckFloorSystem].flangeFixingDistance = floorFlangeFixing;
    g_CheckAllowables[kCheckMainGirder].flangeFixingDistance = 4000.0;
    g_CheckAllowables[kCheckGirderSupport].flangeFixingDistance = 3000.0;
    g_CheckAllowables[kCheckPile].flangeFixingDistance = 3000.0;
    g_CheckAllowables[kCheckPile].bucklingLength = 7500.0;
    g_CheckAllowables[kCheckBracing].flangeFixingDistance = 4800.0;
    g_CheckAllowables[kCheckHorizontalTie].flangeFixingDistance = 3000.0;
}

void setSiDeadLoads() {
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        SCheckDeadLoad& d = g_CheckDeadLoads[check];
        d.miscCount = 2;
        text::setFieldUtf8(d.misc[0].name, sizeof d.misc[0].name, "覆工板");
        d.misc[0].intensity = 2.0;
        text::setFieldUtf8(d.misc[1].name, sizeof d.misc[1].name, "添架物");
        d.misc[1].intensity = 0.5;
        // Copies the weights of the check's first two members, so a member placed later does not
        // change the dead load.
        d.memberValue[0] = g_CheckMembers[check][0].unitWeight;
        d.memberValue[1] = g_CheckMembers[check][1].unitWeight;
    }
}

void setSelfWeight(SSelfWeightEntry& entry, const SMemberSection& m, double intensity) {
    // An odd shape type gets the name ending in Y. The other name ends in two blanks, which keeps
    // both equally long.
    setSectionName(entry, text::toCp932(m.shapeType % 2 ? "Ｈ形鋼 Y" : "Ｈ形鋼  "));
    entry.H = m.H;
    entry.B = m.B;
    entry.t1 = m.t1;
    entry.t2 = m.t2;
    entry.intensity = intensity;
}

// count must fit the arrays of g_SoilLayers; entries beyond it keep their old values.
void setSoil(const Soil* layers, int count, double e0PerN) {
    g_SoilLayers.layerCount = count;
    for (int i = 0; i < count; ++i) {
        g_SoilLayers.soilType[i] = layers[i].type;
        g_SoilLayers.nValue[i] = layers[i].n;
        g_SoilLayers.unitWeight[i] = layers[i].unitWeight;
        g_SoilLayers.depth[i] = layers[i].depth;
        g_SoilLayers.cohesion[i] = layers[i].cohesion;
        g_SoilLayers.unconfinedStrength[i] = layers[i].unconfined;
        // Sand, type 0, has its friction taken from N; other types do not.
        g_SoilLayers.frictionFromN[i] = layers[i].type == 0 ? 1 : 0;
        // With 700 per N, a layer of N 20 gets 14000.
        g_SoilLayers.deformationModulus[i] = e0PerN * layers[i].n;
    }
}

void setPile(int check, int member, const SMemberSection& m, double embedment) {
    // Checks 4 and 5 use rows 0 and 1; a lower check would index before the array.
    SPileMember& p = g_PileMembers[check - 4][member];
    p.pileWidth = m.H;
    p.pileWidthOther = m.B;
    // H 300 and B 300 give an area of 90000 and a perimeter of 1200, in the units of the section,
    // as nothing is converted.
    p.tipArea = m.H * m.B;
    p.perimeter = 2.0 * (m.H + m.B);
    p.embedmentLength = embedment;
}

} // namespace halvane::examples
