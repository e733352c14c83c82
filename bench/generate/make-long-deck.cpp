// Writes bench/long-deck.pzs, the heavy project of the benchmarks: a deck of
// six girders 3 m apart (five floor spans) on six piles (five support spans),
// 60 m long (overhangs 2 m, two spans of 28 m), with all 24 live-load cases
// of checks 0 to 3 enabled and several arbitrary loads per check. SI units.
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

void setFreeLoads(SFreeLoads& f) {
    struct Load {
        int type;
        double x0, x1, y0, y1, v1, v2, v3, v4, depth;
    };
    const Load loads[] = {
        {0, 4.5, 4.5, 10.0, 10.0, 60.0, 0, 0, 0, 0},
        {0, 10.2, 10.2, 30.0, 30.0, 35.0, 0, 0, 0, 0},
        {1, 1.0, 7.5, 5.0, 20.0, 8.0, 0, 0, 0, 1.5},
        {2, 6.0, 14.0, 25.0, 40.0, 4.0, 12.0, 0, 0, 2.0},
        {3, 2.0, 5.0, 40.0, 50.0, 0, 0, 6.0, 18.0, 3.0},
    };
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

bool makeLongDeck(ProjectDocument& doc) {
    g_DataUnitSystem = 1;
    ProjectDocument::ResetDesignData();
    doc.ResetOutputSelection();
    if (!doc.LoadMemberCatalog()) return false;

    SShapeData& s = g_ShapeData;
    s.girderCount = 6;
    s.pileCount = 6;
    for (int i = 0; i < 6; ++i) {
        s.girderPos[i] = 3.0 * i;
        s.pilePos[i] = 3.0 * i;
    }
    s.overhangLeft = 2.0;
    s.span = 28.0;
    s.adjacentSpan = 28.0;
    s.overhangRight = 2.0;
    s.bracingHeight[0] = 3.0;
    s.bracingHeight[1] = 6.0;
    s.bracingHeight[3] = 7.0;

    SCalcConditions& c = g_CalcConditions;
    c.floorDeckSteel = 1;
    c.tLoadWheelMode = 0;
    c.trialInterval = 0.1;

    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int k = 0; k < kLiveLoadKindCount; ++k) {
                g_LiveLoadSettings[check].enabled[d][k] = 1;
                g_LiveLoadSettings[check].impact[d][k] = k >= 3 && k <= 8 ? 0.1 : 0.3;
            }
        }
        setFreeLoads(g_FreeLoads[check]);
    }

    halvane::examples::setSiCrawlerCrane(g_CrawlerCrane);

    STruckCrane& tc = g_TruckCrane;
    halvane::text::setFieldUtf8(tc.name, sizeof tc.name, "25tﾗﾌﾀｰｸﾚｰﾝ");
    tc.axleCount = 3;
    tc.vehicleWeight = 265.0;
    tc.contactLength = 0.2;
    tc.treadWidth = 2.0;
    for (int i = 0; i < 3; ++i) {
        tc.contactWidth[i] = 0.5;
        tc.axleLoadRatio[i] = i == 0 ? 0.3 : 0.35;
    }
    tc.axleSpacing[0] = 3.65;
    tc.axleSpacing[1] = 1.35;
    tc.workingWeight = 265.0;
    tc.workingLiftedLoad = 49.0;
    tc.floatSpacingAlong = 4.6;
    tc.floatSpacingAcross = 6.0;
    tc.floatContactWidth = 0.45;
    tc.floatContactLength = 0.45;
    tc.floatLoadRatio[0] = tc.floatLoadRatio[1] = 0.3;
    tc.floatLoadRatio[2] = tc.floatLoadRatio[3] = 0.2;

    SMemberSection floorLight{}, floorHeavy{}, girder{}, support{};
    if (!halvane::examples::pickMember(doc, 0, 250, 250, floorLight) || !halvane::examples::pickMember(doc, 0, 300, 300, floorHeavy) ||
        !halvane::examples::pickMember(doc, 0, 400, 400, girder) || !halvane::examples::pickMember(doc, 0, 350, 350, support)) {
        return false;
    }
    g_CheckMemberCount[kCheckFloorSystem] = 2;
    g_CheckMembers[kCheckFloorSystem][0] = floorLight;
    g_CheckMembers[kCheckFloorSystem][1] = floorHeavy;
    g_CheckMemberCount[kCheckMainGirder] = 1;
    g_CheckMembers[kCheckMainGirder][0] = girder;
    g_CheckMemberCount[kCheckGirderSupport] = 1;
    g_CheckMembers[kCheckGirderSupport][0] = support;
    g_CheckMembers[kCheckGirderSupport][0].shareOrCount = 3.0;
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        SCheckDeadLoad& d = g_CheckDeadLoads[check];
        d.miscCount = 1;
        halvane::text::setFieldUtf8(d.misc[0].name, sizeof d.misc[0].name, "覆工板");
        d.misc[0].intensity = 2.0;
        d.memberValue[0] = g_CheckMembers[check][0].unitWeight;
        d.memberValue[1] = g_CheckMembers[check][1].unitWeight;
    }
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
