// Writes bench/long-deck.pzs, the heavy project of the benchmarks: a deck of
// six girders 3 m apart (five floor spans) on five piles between them (1.5 m
// overhangs, four support spans of 3 m), 60 m long (overhangs 2 m, two spans
// of 28 m), with every live-load kind in both directions enabled for checks 0
// to 3, five arbitrary loads of every type per check, and the input every
// check below the deck asks for (members, allowables, dead loads, soil,
// bearing, pile, bracing, ties, bolts), so that the calculate command
// calculates all nine checks. SI units.
//
//   make-long-deck <folder with Wx4Buzai1.dat> <output file>
//
// The catalogue folder is also taken as the program folder, so that no
// default-value file of the machine leaks into the project.

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tools/ExampleData.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

using halvane::examples::pickMember;
using halvane::examples::setPile;
using halvane::examples::setSelfWeight;
using halvane::examples::setSoil;
using halvane::examples::Soil;

struct FreeLoad {
    int type;
    double x0, x1, y0, y1, v1, v2, v3, v4, depth;
};

void setFreeLoads(SFreeLoads& f, const FreeLoad (&loads)[5]) {
    f.count = 5;
    for (int i = 0; i < 5; ++i) {
        f.type[i] = loads[i].type;
        f.startAcross[i] = loads[i].x0;
        f.endAcross[i] = loads[i].x1;
        f.startAlong[i] = loads[i].y0;
        f.endAlong[i] = loads[i].y1;
        f.value1[i] = loads[i].v1;
        f.value2[i] = loads[i].v2;
        f.value3[i] = loads[i].v3;
        f.value4[i] = loads[i].v4;
        f.value5[i] = loads[i].depth;
    }
    f.impact = 0.2;
    f.loadShare = 0.4;
}

// The floor system reads the loads across only; the checks along the girders
// refuse a load that starts in the adjacent span (main girder) or reaches it
// without the adjacent span considered (girder support), so theirs start in
// the span and the last one runs on into the adjacent span, which the
// conditions consider.
void setAllFreeLoads() {
    const FreeLoad floor[5] = {
        {0, 4.5, 4.5, 10.0, 10.0, 60.0, 0, 0, 0, 0},
        {0, 10.2, 10.2, 30.0, 30.0, 35.0, 0, 0, 0, 0},
        {1, 1.0, 7.5, 5.0, 20.0, 8.0, 0, 0, 0, 1.5},
        {2, 6.0, 14.0, 25.0, 40.0, 4.0, 12.0, 0, 0, 2.0},
        {3, 2.0, 5.0, 40.0, 50.0, 0, 0, 6.0, 18.0, 3.0},
    };
    const FreeLoad along[5] = {
        {0, 4.5, 4.5, 10.0, 10.0, 60.0, 0, 0, 0, 0},
        {0, 10.2, 10.2, 22.0, 22.0, 35.0, 0, 0, 0, 0},
        {1, 1.0, 7.5, 5.0, 20.0, 8.0, 0, 0, 0, 1.5},
        {2, 6.0, 14.0, 12.0, 28.0, 4.0, 12.0, 0, 0, 2.0},
        {3, 2.0, 5.0, 20.0, 36.0, 0, 0, 6.0, 18.0, 3.0},
    };
    setFreeLoads(g_FreeLoads[kCheckFloorSystem], floor);
    for (int check = kCheckMainGirder; check < kLiveLoadCheckCount; ++check)
        setFreeLoads(g_FreeLoads[check], along);
    g_CalcConditions.considerAdjacentSpan = 1;
}

// Two members for every check that takes a list, heaviest case first.
bool setMembers(const ProjectDocument& doc) {
    SMemberSection floorLight{}, floorHeavy{}, girder{}, girderLight{}, support{}, supportLight{}, pile{},
        pileLight{}, brace{};
    if (!pickMember(doc, 0, 250, 250, floorLight) || !pickMember(doc, 0, 300, 300, floorHeavy) ||
        !pickMember(doc, 0, 900, 300, girder) || !pickMember(doc, 0, 800, 300, girderLight) ||
        !pickMember(doc, 0, 588, 300, support) || !pickMember(doc, 0, 488, 300, supportLight) ||
        !pickMember(doc, 0, 428, 407, pile) || !pickMember(doc, 0, 414, 405, pileLight) ||
        !pickMember(doc, 1, 200, 200, brace))
        return false;
    const auto two = [](int check, const SMemberSection& a, const SMemberSection& b) {
        g_CheckMemberCount[check] = 2;
        g_CheckMembers[check][0] = a;
        g_CheckMembers[check][1] = b;
    };
    two(kCheckFloorSystem, floorLight, floorHeavy);
    two(kCheckMainGirder, girder, girderLight);
    two(kCheckGirderSupport, support, supportLight);
    g_CheckMembers[kCheckGirderSupport][0].shareOrCount = 3.0;   // girders carried
    g_CheckMembers[kCheckGirderSupport][1].shareOrCount = 2.0;
    for (int check : {kCheckIntermediatePile, kCheckEmbedment})
        g_CheckMembers[check][0] = pile;
    two(kCheckPile, pile, pileLight);
    two(kCheckBracing, brace, brace);
    two(kCheckHorizontalTie, brace, brace);
    two(kCheckBolt, brace, brace);

    halvane::examples::setSiAllowables(3000.0);
    halvane::examples::setSiDeadLoads();
    setSelfWeight(g_CheckDeadLoads[kCheckGirderSupport].girderSelfWeight, girder, 1.65);
    setSelfWeight(g_CheckDeadLoads[kCheckIntermediatePile].girderSelfWeight, girder, 1.65);
    setSelfWeight(g_CheckDeadLoads[kCheckIntermediatePile].supportSelfWeight, support, 1.31);

    setPile(kCheckEmbedment, 0, pile, 14.0);
    setPile(kCheckPile, 0, pile, 14.0);
    return true;
}

void setSubstructure() {
    const Soil soil[] = {
        {0, 6, 18.0, 2.5, 0.0, 0.0},
        {1, 2, 16.0, 7.0, 25.0, 50.0},
        {1, 5, 17.0, 10.5, 40.0, 80.0},
        {0, 18, 19.0, 14.0, 0.0, 0.0},
        {0, 35, 20.0, 22.0, 0.0, 0.0},
    };
    setSoil(soil, 5, 2800.0);
    g_SoilLayers.smallNFriction = 0;

    g_EmbedmentConditions.verticalLoad = 780.0;
    g_PileConditions.verticalLoad = 780.0;
    g_PileConditions.horizontalLoad = 55.0;
    g_PileConditions.moment = 0.0;
    g_PileConditions.projection = 7.0;
    g_PileConditions.kH = 12000.0;
    g_PileConditions.horizontalLoadOther = 25.0;

    g_HandrailLoad.leftPosition = 0.25;
    g_HandrailLoad.rightPosition = 0.25;
    g_HandrailLoad.leftIntensity = 0.3;
    g_HandrailLoad.rightIntensity = 0.3;

    g_BracingData.verticalDimension = 3.0;
    g_BracingData.horizontalDimension = 3.0;
    g_BracingData.horizontalForce = 55.0;
    g_BracingData.tierCount = 2;
    g_BracingData.setCount = 4;
    g_TieData.horizontalDimension = 3.0;
    g_TieData.horizontalForce = 35.0;
    g_TieData.tierCount = 2;
    g_TieData.tieCount = 2;
    g_BoltData.shearForce[0] = 70.0;
    g_BoltData.boltDiameter[0] = 22.0;
    g_BoltData.boltCount[0] = 4;
    g_BoltData.shearForce[1] = 40.0;
    g_BoltData.boltDiameter[1] = 20.0;
    g_BoltData.boltCount[1] = 3;
}

bool makeLongDeck(ProjectDocument& doc) {
    g_DataUnitSystem = 1;
    ProjectDocument::ResetDesignData();
    doc.ResetOutputSelection();
    if (!doc.LoadMemberCatalog())
        return false;

    SShapeData& s = g_ShapeData;
    s.girderCount = 6;
    for (int i = 0; i < 6; ++i)
        s.girderPos[i] = 3.0 * i;
    s.pileCount = 5;
    for (int i = 0; i < 5; ++i)
        s.pilePos[i] = 1.5 + 3.0 * i;
    s.overhangLeft = 2.0;
    s.span = 28.0;
    s.adjacentSpan = 28.0;
    s.overhangRight = 2.0;
    s.bracingHeight[0] = 3.0;
    s.bracingHeight[1] = 6.0;
    s.bracingHeight[3] = 7.0;

    SCalcConditions& c = g_CalcConditions;
    c.floorDeckSteel = 1;               // H-steel floor beams
    c.tLoadWheelMode = 0;
    c.trialInterval = 0.1;
    c.pileStressCheck = 2;
    c.kHMode = 1;
    c.girderSupportInputMode = 0;

    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int k = 0; k < kLiveLoadKindCount; ++k) {
                g_LiveLoadSettings[check].enabled[d][k] = 1;
                g_LiveLoadSettings[check].impact[d][k] = k >= 3 && k <= 8 ? 0.1 : 0.3;
            }
        }
    }
    setAllFreeLoads();
    halvane::examples::setSiCrawlerCrane(g_CrawlerCrane);
    // The jetty's crane on three axles.
    STruckCrane& tc = g_TruckCrane;
    halvane::examples::setSiTruckCrane(tc);
    tc.axleCount = 3;
    tc.contactWidth[2] = 0.5;
    tc.axleLoadRatio[0] = 0.3;
    tc.axleLoadRatio[1] = tc.axleLoadRatio[2] = 0.35;
    tc.axleSpacing[1] = 1.35;
    if (!setMembers(doc))
        return false;
    setSubstructure();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-long-deck <catalogue folder> <output file>\n");
        return 2;
    }
    halvane::files::SetProgramFolderForTesting(argv[1]);
    halvane::files::SetUserDataFolderForTesting(argv[1]);
    auto doc = std::make_unique<ProjectDocument>();
    if (!makeLongDeck(*doc) || !doc->SaveProjectFile(argv[2])) {
        std::fprintf(stderr, "make-long-deck: %s could not be written\n", argv[2]);
        return 1;
    }
    std::printf("%s\n", argv[2]);
    return 0;
}
