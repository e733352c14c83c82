// The heavy projects of the benchmarks, as the project-file writer writes
// them: the long deck, and the same deck widened to the limits the project
// file and its screens admit.

#include "bench/generate/DeckProjects.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tools/support/ExampleData.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

using halvane::examples::findCatalogueLine;
using halvane::examples::placeMember;
using halvane::examples::setPile;
using halvane::examples::setSelfWeight;
using halvane::examples::setSoil;
using halvane::examples::Soil;

struct FreeLoad {
    int type;
    double x0, x1, y0, y1, v1, v2, v3, v4, depth;
};

void setFreeLoads(SFreeLoads& f, const FreeLoad* loads, int count) {
    f.count = count;
    for (int i = 0; i < count; ++i) {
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
    setFreeLoads(g_FreeLoads[kCheckFloorSystem], floor, 5);
    for (int check = kCheckMainGirder; check < kLiveLoadCheckCount; ++check)
        setFreeLoads(g_FreeLoads[check], along, 5);
    g_CalcConditions.considerAdjacentSpan = 1;
}

// Two members for every check that takes a list, heaviest case first.
bool setMembers(const ProjectDocument& doc, int memberCount) {
    SMemberSection floorLight{}, floorHeavy{}, girder{}, girderLight{}, support{}, supportLight{}, pile{},
        pileLight{}, brace{};
    if (!findCatalogueLine(doc, 0, 250, 250, floorLight) || !findCatalogueLine(doc, 0, 300, 300, floorHeavy) ||
        !findCatalogueLine(doc, 0, 900, 300, girder) || !findCatalogueLine(doc, 0, 800, 300, girderLight) ||
        !findCatalogueLine(doc, 0, 588, 300, support) || !findCatalogueLine(doc, 0, 488, 300, supportLight) ||
        !findCatalogueLine(doc, 0, 428, 407, pile) || !findCatalogueLine(doc, 0, 414, 405, pileLight) ||
        !findCatalogueLine(doc, 1, 200, 200, brace))
        return false;
    // Alternating a and b, each as its check's screen stores it; the long
    // deck takes two, the limits deck five.
    const auto two = [&doc, count = memberCount](int check, const SMemberSection& a, const SMemberSection& b) {
        g_CheckMemberCount[check] = count;
        for (int m = 0; m < count; ++m)
            placeMember(doc, check, m, m % 2 == 0 ? a : b);
    };
    two(kCheckFloorSystem, floorLight, floorHeavy);
    two(kCheckMainGirder, girder, girderLight);
    two(kCheckGirderSupport, support, supportLight);
    for (int m = 0; m < memberCount; ++m)   // girders carried
        g_CheckMembers[kCheckGirderSupport][m].shareOrCount = m % 2 == 0 ? 3.0 : 2.0;
    for (int check : {kCheckIntermediatePile, kCheckEmbedment})
        placeMember(doc, check, 0, pile);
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
    // Check 5 has two members: each needs its pile (width, tip, perimeter).
    setPile(kCheckPile, 1, pile, 14.0);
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

} // namespace

namespace {

bool makeDeck(ProjectDocument& doc, int memberCount) {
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
    if (!setMembers(doc, memberCount))
        return false;
    setSubstructure();
    return true;
}

// Ten free loads of every type per check: those of the long deck and the same
// moved on, the floor system's across the wider deck, the others' along the
// first span (2 m to 32 m) and, the last, on into the adjacent span.
void setLimitFreeLoads() {
    const FreeLoad floor[kMaxFreeLoads] = {
        {0, 4.5, 4.5, 10.0, 10.0, 60.0, 0, 0, 0, 0},
        {0, 10.2, 10.2, 30.0, 30.0, 35.0, 0, 0, 0, 0},
        {1, 1.0, 7.5, 5.0, 20.0, 8.0, 0, 0, 0, 1.5},
        {2, 6.0, 14.0, 25.0, 40.0, 4.0, 12.0, 0, 0, 2.0},
        {3, 2.0, 5.0, 40.0, 50.0, 0, 0, 6.0, 18.0, 3.0},
        {0, 33.5, 33.5, 12.0, 12.0, 45.0, 0, 0, 0, 0},
        {0, 60.1, 60.1, 52.0, 52.0, 25.0, 0, 0, 0, 0},
        {1, 20.0, 41.5, 2.0, 60.0, 5.0, 0, 0, 0, 1.0},
        {2, 42.0, 56.0, 10.0, 30.0, 6.0, 2.0, 0, 0, 2.5},
        {3, 0.0, 63.0, 0.0, 64.0, 0, 0, 1.5, 3.0, 3.0},
    };
    const FreeLoad along[kMaxFreeLoads] = {
        {0, 4.5, 4.5, 10.0, 10.0, 60.0, 0, 0, 0, 0},
        {0, 10.2, 10.2, 22.0, 22.0, 35.0, 0, 0, 0, 0},
        {1, 1.0, 7.5, 5.0, 20.0, 8.0, 0, 0, 0, 1.5},
        {2, 6.0, 14.0, 12.0, 28.0, 4.0, 12.0, 0, 0, 2.0},
        {3, 2.0, 5.0, 20.0, 30.0, 0, 0, 6.0, 18.0, 3.0},
        {0, 33.5, 33.5, 3.0, 3.0, 45.0, 0, 0, 0, 0},
        {0, 60.1, 60.1, 31.5, 31.5, 25.0, 0, 0, 0, 0},
        {1, 20.0, 41.5, 2.5, 31.0, 5.0, 0, 0, 0, 1.0},
        {2, 42.0, 56.0, 8.0, 26.0, 6.0, 2.0, 0, 0, 2.5},
        {3, 0.0, 63.0, 16.0, 40.0, 0, 0, 1.5, 3.0, 3.0},
    };
    setFreeLoads(g_FreeLoads[kCheckFloorSystem], floor, kMaxFreeLoads);
    for (int check = kCheckMainGirder; check < kLiveLoadCheckCount; ++check)
        setFreeLoads(g_FreeLoads[check], along, kMaxFreeLoads);
}

} // namespace

bool makeLongDeck(ProjectDocument& doc) { return makeDeck(doc, 2); }

bool makeLimitsDeck(ProjectDocument& doc) {
    if (!makeDeck(doc, kMaxCheckMembers))
        return false;
    // Ten girders at the widest spacing (63 m), ten piles under them, the
    // longest spans and overhangs.
    SShapeData& s = g_ShapeData;
    s.girderCount = kMaxGirders;
    for (int i = 0; i < kMaxGirders; ++i)
        s.girderPos[i] = 7.0 * i;
    s.pileCount = kMaxPiles;
    for (int i = 0; i < kMaxPiles; ++i)
        s.pilePos[i] = 2.25 + 6.5 * i;
    s.overhangLeft = 2.0;
    s.span = 30.0;
    s.adjacentSpan = 30.0;
    s.overhangRight = 2.0;
    // Every kind in both directions may stand anywhere on the deck.
    const double width = s.girderPos[kMaxGirders - 1];
    const double length = s.overhangLeft + s.span + s.adjacentSpan + s.overhangRight;
    for (SLiveLoadSetting& setting : g_LiveLoadSettings)
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int kind = 0; kind < kLiveLoadKindCount; ++kind) {
                setting.rangeEndAcross[d][kind] = width;
                setting.rangeEndAlong[d][kind] = length;
            }
    setLimitFreeLoads();
    // The truck crane on all its axles.
    STruckCrane& tc = g_TruckCrane;
    tc.axleCount = kMaxTruckAxles;
    for (int i = 0; i < kMaxTruckAxles; ++i) {
        tc.contactWidth[i] = 0.5;
        tc.axleLoadRatio[i] = 1.0 / kMaxTruckAxles;
    }
    for (int i = 0; i + 1 < kMaxTruckAxles; ++i)
        tc.axleSpacing[i] = 1.35;
    // A pile record for every pile member.
    for (int check : {kCheckEmbedment, kCheckPile})
        for (int m = 0; m < g_CheckMemberCount[check]; ++m)
            setPile(check, m, g_CheckMembers[check][m], 14.0);
    // All forty soil layers, 0.75 m each, sand and clay in turn.
    Soil soil[kMaxSoilLayers];
    for (int i = 0; i < kMaxSoilLayers; ++i) {
        const bool clay = i % 4 == 1;
        soil[i] = {clay ? 1 : 0, 4 + i % 30, 16.0 + (i % 5) * 0.8, 0.75 * (i + 1), clay ? 30.0 : 0.0,
                   clay ? 60.0 : 0.0};
    }
    setSoil(soil, kMaxSoilLayers, 2800.0);
    return true;
}

int writeDeckProject(int argc, char** argv, const char* tool, bool (*make)(ProjectDocument&)) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <catalogue folder> <output file>\n", tool);
        return 2;
    }
    halvane::files::SetProgramFolder(argv[1]);
    halvane::files::SetUserDataFolder(argv[1]);
    auto doc = std::make_unique<ProjectDocument>();
    if (!make(*doc) || !doc->SaveProjectFile(argv[2])) {
        std::fprintf(stderr, "%s: %s could not be written\n", tool, argv[2]);
        return 1;
    }
    std::printf("%s\n", argv[2]);
    return 0;
}

