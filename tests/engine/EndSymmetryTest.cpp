// The two ends of a girder line or a pile line follow one rule: the right
// overhang, the last girder and the last pile are loaded as the left ones
// are. Each row builds a structure with something at its right end and the
// same with it at the left end (the mirror image), and holds both to the
// same result and, where the statics are short, to the hand value.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "engine/substructure/GirderSupport.h"
#include "tests/support/LiveLoadCases.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace LiveLoadKind;

void setLine(const std::vector<double>& girders, const std::vector<double>& piles) {
    SShapeData& s = g_ShapeData;
    s.girderCount = static_cast<int>(girders.size());
    std::copy(girders.begin(), girders.end(), s.girderPos);
    s.pileCount = static_cast<int>(piles.size());
    std::copy(piles.begin(), piles.end(), s.pilePos);
}

// The same line seen from its other end.
std::vector<double> mirrored(const std::vector<double>& positions, double width) {
    std::vector<double> out;
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        out.push_back(width - *it);
    return out;
}

void setSpans(double ll, double l, double ln, double lr) {
    g_ShapeData.overhangLeft = ll;
    g_ShapeData.span = l;
    g_ShapeData.adjacentSpan = ln;
    g_ShapeData.overhangRight = lr;
}

void pointFreeLoad(int check, double across, double along, double value) {
    SFreeLoads& f = g_FreeLoads[check];
    f = {};
    f.count = 1;
    f.loadShare = 1.0;
    f.startAcross[0] = f.endAcross[0] = across;
    f.startAlong[0] = f.endAlong[0] = along;
    f.value1[0] = value;
    f.value5[0] = 0.2;
}

// The one live load of a row: every other kind of every check off, and no
// loading range (the whole structure).
void onlyLiveLoad(int check, int direction, int kind) {
    testsupport::disableEveryLiveLoad();
    for (SLiveLoadSetting& setting : g_LiveLoadSettings)
        setting = {};
    g_LiveLoadSettings[check].enabled[direction][kind] = 1;
}

void calculateEnd(int check) {
    const CalcRefusal refusal = calculateCheck(check);
    ASSERT_FALSE(refusal.refused()) << check << ": " << refusal.message;
}

struct EndRow {
    const char* what;
    // Sets up the structure with the feature at its right end (false) or
    // the mirror image (true), calculates, and returns the governing values.
    std::function<std::vector<double>(bool mirror)> run;
    std::vector<double> hand;   // the first values' hand values; the rest the mirror image only
};

class EndSymmetryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_document, std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                  LoadStatus::Ok);
        testsupport::disableEveryLiveLoad();
        for (SFreeLoads& f : g_FreeLoads)
            f = {};
        g_CalcConditions.trialInterval = 0.05;
    }

    std::unique_ptr<ProjectDocument> m_document;
};

TEST_F(EndSymmetryTest, TheRightEndIsLoadedAsTheLeftEnd) {
    const std::vector<double> fourGirders{0.0, 0.8, 1.6, 2.4};
    const std::vector<EndRow> rows = {
        // A wheel at the tip of the right overhang bends the main girder
        // there as at the tip of the left one, with either overhang model.
        {"main girder, right overhang",
         [](bool mirror) {
             std::vector<double> v;
             for (const int method : {0, 1}) {
                 g_CalcConditions.overhangMethodAlong = method;
                 setSpans(mirror ? 2.0 : 0.0, 4.0, 0.0, mirror ? 0.0 : 2.0);
                 testsupport::enableOnlyParallelLiveLoad(kTLoadA);
                 calculateEnd(kCheckMainGirder);
                 v.push_back(g_GirderResults.effect[0].caseMax[0][kTLoadA][0].effect);
                 v.push_back(g_GirderResults.effect[1].caseMax[0][kTLoadA][0].effect);
             }
             return v;
         },
         {}},
        // The old L-load on a 4 m span beside a 2 m cantilever: its uniform
        // part bends both by q 2^2 / 2 = q 4^2 / 8, and of the two the
        // cantilever governs at either end, with the line load G at its tip:
        // G x 2 and G2 x 2^2 / 2.
        {"main girder, cantilever as long as half the span",
         [](bool mirror) {
             g_CalcConditions.overhangMethodAlong = 0;
             setSpans(mirror ? 2.0 : 0.0, 4.0, 0.0, mirror ? 0.0 : 2.0);
             g_FreeLoads[kCheckMainGirder] = {};
             testsupport::enableOnlyParallelLiveLoad(kLLoadOld);
             calculateEnd(kCheckMainGirder);
             const SGirderCaseRecord& r = g_GirderResults.effect[0].caseRecords[0][kLLoadOld][0];
             return std::vector<double>{r.effectPart1 / r.girderLoad, r.effectPart2 / r.girderLoad2};
         },
         {2.0, 2.0}},
        // An arbitrary load in the span beside an overhang, with either
        // overhang model: 100 at 1.33 m of a 4 m span bends it by
        // 100 x 1.33 x 2.67 / 4 under the load and shears it by
        // 100 x 2.67 / 4 at the near support, whichever end the overhang is at.
        {"main girder, arbitrary load beside an overhang",
         [&fourGirders](bool mirror) {
             std::vector<double> v;
             for (const int method : {0, 1}) {
                 g_CalcConditions.overhangMethodAlong = method;
                 setLine(fourGirders, {0.42, 2.02});
                 setSpans(mirror ? 2.0 : 0.0, 4.0, 0.0, mirror ? 0.0 : 2.0);
                 pointFreeLoad(kCheckMainGirder, 0.0, mirror ? 4.67 : 1.33, 100.0);
                 calculateEnd(kCheckMainGirder);
                 v.push_back(g_GirderResults.effect[0].freeLoads[0].effectTotal);
                 v.push_back(g_GirderResults.effect[1].freeLoads[0].effectTotal);
             }
             return v;
         },
         {88.7775, 66.75, 88.7775, 66.75}},
        // A point load of 100 on a 2.035 m span 5 mm from the support next
        // to a 0.5 m cantilever, where no section of the 0.1 m grid lies
        // between load and support: the section under the load takes the
        // side towards the near support, 100 x 2.03 / 2.035, at either end.
        {"main girder, arbitrary point load by the support next to an overhang",
         [&fourGirders](bool mirror) {
             g_CalcConditions.overhangMethodAlong = 0;
             setLine(fourGirders, {0.42, 2.02});
             setSpans(mirror ? 0.5 : 0.0, 2.035, 0.0, mirror ? 0.0 : 0.5);
             pointFreeLoad(kCheckMainGirder, 0.0, mirror ? 0.505 : 2.03, 100.0);
             calculateEnd(kCheckMainGirder);
             const SGirderFreeLoadResult& shear = g_GirderResults.effect[1].freeLoads[0];
             return std::vector<double>{shear.effectTotal, static_cast<double>(shear.segmentModel)};
         },
         {99.7542997543, 1.0}},
        // The last girder at the tip of the right overhang across: 100 on
        // an overhang of 2.4 - 2.02 = 0.38 m.
        {"girder support, girder at the tip",
         [&fourGirders](bool mirror) {
             g_CalcConditions.computeGirderReactions = 0;
             const std::vector<double> piles{0.42, 0.93, 1.68, 2.02};
             setLine(fourGirders, mirror ? mirrored(piles, 2.4) : piles);
             g_GirderReactions = {};
             const int g = mirror ? 0 : 3;
             g_GirderReactions.reactionForMoment[g] = 100.0;
             g_GirderReactions.reactionForShear[g] = 100.0;
             CalcGirderSupport();
             return std::vector<double>{g_GirderSupportResults.effect[0].cases[0][0].caseMax,
                                        g_GirderSupportResults.effect[1].cases[0][0].caseMax};
         },
         {38.0, 100.0}},
        // One pile span of 1 m with overhangs of 0.5 m and 2 m, the
        // overhanging-beam model: 1000 at the tip of the long overhang pulls
        // the far pile up by 2000, the span's shear, and bends the beam by
        // 2000 over the near pile.
        {"girder support, one pile span with two overhangs",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 0;
             g_CalcConditions.overhangMethodAcross = 1;
             const std::vector<double> girders{0.0, 1.0, 3.5};
             const std::vector<double> piles{0.5, 1.5};
             setLine(mirror ? mirrored(girders, 3.5) : girders, mirror ? mirrored(piles, 3.5) : piles);
             g_GirderReactions = {};
             const int g = mirror ? 0 : 2;
             g_GirderReactions.reactionForMoment[g] = 1000.0;
             g_GirderReactions.reactionForShear[g] = 1000.0;
             CalcGirderSupport();
             return std::vector<double>{g_GirderSupportResults.effect[0].cases[0][0].caseMax,
                                        g_GirderSupportResults.effect[1].cases[0][0].caseMax};
         },
         {2000.0, 2000.0}},
        // Cantilevers of 0.3 m and 0.4 m across, 100 at either tip: both
        // shear the beam by 100; the longer one, whose self weight adds
        // more, governs the member at either end.
        {"girder support, equal shears on both cantilevers",
         [&fourGirders](bool mirror) {
             g_CalcConditions.computeGirderReactions = 0;
             g_CalcConditions.overhangMethodAcross = 1;
             const std::vector<double> piles{0.3, 2.0};
             setLine(fourGirders, mirror ? mirrored(piles, 2.4) : piles);
             g_GirderReactions = {};
             for (const int g : {0, 3})
                 g_GirderReactions.reactionForMoment[g] = g_GirderReactions.reactionForShear[g] = 100.0;
             CalcGirderSupport();
             const SGirderSupportEnvelope& shear = g_GirderSupportResults.effect[1].members[0];
             return std::vector<double>{shear.reactionForce, shear.deadForce, shear.totalForce};
         },
         {}},
        // Without the adjacent span (and with none there) the right overhang
        // still carries its loads: 100 at the tip of a 1 m overhang on a 5 m
        // span gives the near support 100 x 6 / 5.
        {"girder support, right overhang without the adjacent span",
         [&fourGirders](bool mirror) {
             g_CalcConditions.computeGirderReactions = 1;
             g_CalcConditions.considerAdjacentSpan = 0;
             g_CalcConditions.overhangMethodAlong = 1;
             setLine(fourGirders, {0.4, 2.0});
             setSpans(mirror ? 1.0 : 0.0, 5.0, 0.0, mirror ? 0.0 : 1.0);
             pointFreeLoad(kCheckGirderSupport, 0.8, mirror ? 0.0 : 6.0, 100.0);
             calculateEnd(kCheckGirderSupport);
             return std::vector<double>{g_GirderSupportResults.effect[0].freeLoads.alongSums[1][0]};
         },
         {120.0}},
        // T-load wheels within a loading range narrower than the deck: the
        // wheels beyond either end of the range stay off.
        {"T-load A within a loading range across",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 1;
             const std::vector<double> girders{0.0, 0.9, 2.3, 3.1, 4.0};
             const std::vector<double> piles{0.3, 2.0, 3.6};
             setLine(mirror ? mirrored(girders, 4.0) : girders, mirror ? mirrored(piles, 4.0) : piles);
             setSpans(0.0, 6.0, 0.0, 0.0);
             testsupport::enableOnlyParallelLiveLoad(kTLoadA);
             for (int check = kCheckGirderSupport; check <= kCheckIntermediatePile; ++check) {
                 g_LiveLoadSettings[check].rangeStartAcross[0][kTLoadA] = mirror ? 1.1 : 0.9;
                 g_LiveLoadSettings[check].rangeEndAcross[0][kTLoadA] = mirror ? 3.1 : 2.9;
             }
             calculateEnd(kCheckGirderSupport);
             calculateEnd(kCheckIntermediatePile);
             return std::vector<double>{g_GirderSupportResults.effect[0].cases[0][kTLoadA].caseMax,
                                        g_GirderSupportResults.effect[1].cases[0][kTLoadA].caseMax,
                                        g_PileReactionResults.cases[0][kTLoadA].liveReaction};
         },
         {}},
        // A wheel along the girders at the tip of a 1.75 m overhang beside a
        // 6.4 m span, the overhanging-beam model: the support next to it
        // takes 1 + 1.75 / 6.4 of the wheel, at the right end (reached by
        // steps of 0.05 from the left end of a 9.65 m line) as at the left.
        {"girder support, wheel at the tip of the right overhang along",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 1;
             g_CalcConditions.overhangMethodAlong = 1;
             setLine({0.0, 1.0, 2.0}, {0.0, 2.0});
             setSpans(mirror ? 1.75 : 1.5, 6.4, 0.0, mirror ? 1.5 : 1.75);
             g_FreeLoads[kCheckGirderSupport] = {};
             testsupport::enableOnlyParallelLiveLoad(kTLoadA);
             // No loading ranges: the whole deck and the whole girder line.
             SLiveLoadSetting& setting = g_LiveLoadSettings[kCheckGirderSupport];
             setting.rangeStartAcross[0][kTLoadA] = setting.rangeEndAcross[0][kTLoadA] = 0.0;
             setting.rangeStartAlong[0][kTLoadA] = setting.rangeEndAlong[0][kTLoadA] = 0.0;
             calculateEnd(kCheckGirderSupport);
             return std::vector<double>{g_GirderSupportResults.effect[0].cases[0][kTLoadA].alongRows[0][2]};
         },
         {1.2734375}},
        // One pile span of 0.8 m with a 0.2 m overhang across, the
        // overhanging-beam model: 50 at the overhang's tip lifts the far pile
        // by 50 x 0.2 / 0.8, which carries 100 from the girder standing on
        // it: 100 - 12.5.
        {"piles, far pile of one span with an overhang",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 1;
             g_CalcConditions.overhangMethodAcross = 1;
             // No live load: its ranges from the example lie off this line.
             g_LiveLoadSettings[kCheckIntermediatePile] = {};
             const std::vector<double> piles{0.2, 1.0};
             setLine({0.0, 1.0}, mirror ? mirrored(piles, 1.0) : piles);
             setSpans(0.0, 6.0, 0.0, 0.0);
             SFreeLoads& f = g_FreeLoads[kCheckIntermediatePile];
             pointFreeLoad(kCheckIntermediatePile, mirror ? 1.0 : 0.0, 0.0, 50.0);
             f.count = 2;
             f.startAcross[1] = f.endAcross[1] = mirror ? 0.0 : 1.0;
             f.value1[1] = 100.0;
             f.value5[1] = f.value5[0];
             calculateEnd(kCheckIntermediatePile);
             return std::vector<double>{g_PileReactionResults.liveReaction};
         },
         {87.5}},
        // A load across a 1 m floor span rising from 0 to 60 at the right
        // girder, on a member 0.2 m wide: the floor shears there by
        // 60 x 1 / 3 x 0.2, as at the left girder for its mirror image.
        {"floor, shear at the right girder",
         [](bool mirror) {
             setLine({0.0, 1.0, 2.0}, {0.0, 2.0});
             setSpans(0.0, 6.0, 0.0, 0.0);
             g_LiveLoadSettings[kCheckFloorSystem] = {};
             SFreeLoads& f = g_FreeLoads[kCheckFloorSystem];
             pointFreeLoad(kCheckFloorSystem, mirror ? 1.0 : 0.0, 0.0, mirror ? 60.0 : 0.0);
             f.type[0] = 2;
             f.endAcross[0] = mirror ? 2.0 : 1.0;
             f.endAlong[0] = 6.0;
             f.value2[0] = mirror ? 0.0 : 60.0;
             calculateEnd(kCheckFloorSystem);
             return std::vector<double>{g_FloorResults[1].freeLoadBlocks[0].governingEffect};
         },
         {4.0}},
        // The working truck crane across a deck of 10.75 m, its floats 0.6 m
        // wide and 5.2 m over both: the fronts run from 5.2 m to the deck's
        // edge in 0.05 m steps, a whole number of them, so a float stands on
        // the edge at either end (by repeated addition the last front
        // overshoots the edge by rounding). Of a float at the edge of the
        // 2.25 m edge span, the edge girder takes (2.25 - 0.3) / 2.25 of its
        // load; a float one step in, (2.25 - 0.35) / 2.25.
        {"girder support, working truck crane at the deck's edge",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 1;
             g_CalcConditions.overhangMethodAcross = 1;
             const std::vector<double> girders{0.0, 1.35, 3.15, 3.7, 4.4, 5.95, 7.45, 8.5, 10.75};
             const std::vector<double> piles{0.0, 1.35, 3.15, 3.5, 4.0, 4.7, 5.95};
             setLine(mirror ? mirrored(girders, 10.75) : girders, mirror ? mirrored(piles, 10.75) : piles);
             setSpans(0.0, 6.0, 0.0, 0.0);
             STruckCrane& truck = g_TruckCrane;
             truck.floatSpacingAcross = 4.5;
             truck.floatContactWidth = truck.floatContactLength = 0.6;
             for (double& a : truck.floatLoadRatio)
                 a = 0.25;
             testsupport::enableOnlyParallelLiveLoad(kTruckWork);
             calculateEnd(kCheckGirderSupport);
             const SGirderSupportCase& c = g_GirderSupportResults.effect[0].cases[0][kTruckWork];
             const double floatLoad = c.acrossValues[0] * (c.acrossPositions[1] - c.acrossPositions[0]);
             const int edge = mirror ? 0 : static_cast<int>(girders.size()) - 1;
             return std::vector<double>{c.girderRows[edge][0] / floatLoad};
         },
         {1.95 / 2.25}},
        // A point load of 50 on the last girder shears the floor span beside
        // it by 50 at that girder, as one on the first girder does.
        {"floor, point load on the last girder",
         [](bool mirror) {
             setLine({0.0, 1.0, 2.0}, {0.0, 2.0});
             setSpans(0.0, 6.0, 0.0, 0.0);
             g_LiveLoadSettings[kCheckFloorSystem] = {};
             pointFreeLoad(kCheckFloorSystem, mirror ? 0.0 : 2.0, 3.0, 50.0);
             calculateEnd(kCheckFloorSystem);
             return std::vector<double>{g_FloorResults[1].freeLoadBlocks[0].governingEffect};
         },
         {50.0}},
        // Wheels across stand on the last girder as on the first: a wheel on
        // the last of two girders 1.1 m apart gives it the whole wheel (the
        // positions are sums of trial steps, which round past the end).
        {"piles, wheel on the last girder",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 1;
             setLine({0.0, 1.1}, mirror ? std::vector<double>{0.1, 1.05} : std::vector<double>{0.05, 1.0});
             setSpans(0.0, 6.0, 0.0, 0.0);
             onlyLiveLoad(kCheckIntermediatePile, 1, kTLoadB);
             calculateEnd(kCheckIntermediatePile);
             const SPileReactionCase& c = g_PileReactionResults.cases[1][kTLoadB];
             const int g = c.governingGirder;
             return std::vector<double>{c.girderRows[g][0] / (c.girderRows[0][0] + c.girderRows[1][0]),
                                        g_PileReactionResults.liveReaction};
         },
         {1.0}},
        // A travelling truck's wheel stands on the last girder as on the
        // first (its place there a sum of trial steps): wheels 2 m apart,
        // one on the last girder and one 0.25 m into the 2.25 m span before
        // it, give that girder 1 + 0.25 / 2.25 of the 2 wheels, 5/9.
        {"piles, truck wheel on the last girder",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 1;
             const std::vector<double> girders{0.0, 1.65, 3.6, 4.8, 6.15, 6.95, 9.15, 10.15, 12.4};
             const std::vector<double> piles{0.0, 0.6, 3.15, 11.1};
             setLine(mirror ? mirrored(girders, 12.4) : girders, mirror ? mirrored(piles, 12.4) : piles);
             setSpans(0.0, 6.0, 0.0, 0.0);
             STruckCrane& truck = g_TruckCrane;
             truck.axleCount = 2;
             truck.treadWidth = 2.0;
             truck.axleLoadRatio[0] = 0.4;
             truck.axleLoadRatio[1] = 0.6;
             truck.axleSpacing[0] = 4.0;
             onlyLiveLoad(kCheckIntermediatePile, 0, kTruckTravel);
             calculateEnd(kCheckIntermediatePile);
             const SPileReactionCase& c = g_PileReactionResults.cases[0][kTruckTravel];
             double sum = 0.0;
             for (const double(&row)[6] : c.girderRows)
                 sum += row[0];
             return std::vector<double>{c.girderRows[c.governingGirder][0] / sum};
         },
         {5.0 / 9.0}},
        // Axles along stand on the tip of either overhang: an axle exactly at
        // the line's start is on it (the search places it by a sum of trial
        // steps, which may round to just before it).
        {"piles, axle at the tip of an overhang along",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 1;
             g_CalcConditions.overhangMethodAlong = 0;
             g_CalcConditions.considerAdjacentSpan = 0;
             setLine({0.0, 2.3, 3.8}, {0.0, 3.45});
             setSpans(mirror ? 1.05 : 0.0, 6.5, 0.0, mirror ? 0.0 : 1.05);
             onlyLiveLoad(kCheckIntermediatePile, 1, kTLoadOld);
             calculateEnd(kCheckIntermediatePile);
             return std::vector<double>{g_PileReactionResults.liveReaction};
         },
         {}},
        // A T-load across two girders on cantilevers of 0.3 m and 0.4 m: a
        // wheel over either girder shears its cantilever alike, and the
        // member takes the longer one's self weight, w x 0.4, from whichever
        // end the wheels start.
        {"girder support, equal moving-load shears on both cantilevers",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 1;
             g_CalcConditions.overhangMethodAcross = 1;
             const std::vector<double> piles{0.3, 2.0};
             setLine({0.0, 2.4}, mirror ? mirrored(piles, 2.4) : piles);
             setSpans(0.0, 6.0, 0.0, 0.0);
             testsupport::enableOnlyParallelLiveLoad(kTLoadA);
             g_LiveLoadSettings[kCheckGirderSupport].rangeStartAcross[0][kTLoadA] = 0.0;
             g_LiveLoadSettings[kCheckGirderSupport].rangeEndAcross[0][kTLoadA] = 2.4;
             calculateEnd(kCheckGirderSupport);
             const SGirderSupportEnvelope& shear = g_GirderSupportResults.effect[1].members[0];
             return std::vector<double>{shear.deadForce / g_GirderSupportDeadLoads.supportSelfWeight[0]};
         },
         {0.4}},
        // A girder standing on the pile between a span and an overhang
        // across, the overhanging-beam model: its 300 goes into the pile and
        // into neither the span's nor the overhang's forces, wherever the
        // line's sums round its place (a hair into the span here). 100 at the
        // tip of the 13.054 m cantilever then governs: shear 100, moment
        // 100 x 13.054.
        {"girder support, girder on the pile beside an overhang",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 0;
             g_CalcConditions.overhangMethodAcross = 1;
             const std::vector<double> girders{0.0, 29.377, 29.681};
             const std::vector<double> piles{13.054, 29.377};
             setLine(mirror ? mirrored(girders, 29.681) : girders, mirror ? mirrored(piles, 29.681) : piles);
             g_GirderReactions = {};
             const int tip = mirror ? 2 : 0;
             g_GirderReactions.reactionForMoment[tip] = g_GirderReactions.reactionForShear[tip] = 100.0;
             g_GirderReactions.reactionForMoment[1] = g_GirderReactions.reactionForShear[1] = 300.0;
             CalcGirderSupport();
             return std::vector<double>{g_GirderSupportResults.effect[1].cases[0][0].caseMax,
                                        g_GirderSupportResults.effect[0].cases[0][0].caseMax};
         },
         {100.0, 1305.4}},
        // A girder 1 mm short of a span's far pile across, where the 5 mm
        // grid's section at the pile rounds a hair past the span's length:
        // that section is on the pile and is sheared by the support's
        // reaction, 100 x 0.574 / 0.575, as the near pile's section is in
        // the mirror image; moment 100 x 0.001 x 0.574 / 0.575.
        {"girder support, girder beside a span's far pile",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 0;
             g_CalcConditions.overhangMethodAcross = 1;
             const std::vector<double> girders{0.0, 0.574, 3.101};
             const std::vector<double> piles{0.0, 0.575, 1.05, 2.235, 3.101};
             setLine(mirror ? mirrored(girders, 3.101) : girders, mirror ? mirrored(piles, 3.101) : piles);
             g_GirderReactions = {};
             g_GirderReactions.reactionForMoment[1] = g_GirderReactions.reactionForShear[1] = 100.0;
             CalcGirderSupport();
             return std::vector<double>{g_GirderSupportResults.effect[1].cases[0][0].caseMax,
                                        g_GirderSupportResults.effect[0].cases[0][0].caseMax};
         },
         {100.0 * 0.574 / 0.575, 100.0 * 0.001 * 0.574 / 0.575}},
        // A girder 5 mm short of a cantilever's root across, the cantilever
        // model: the 5 mm grid's section at the 0.405 m root rounds a hair
        // past it and is the root, sheared by both girders, as the root's
        // exact section in the mirror image: shear 100 + 300, moment
        // 100 x 0.405 + 300 x 0.005.
        {"girder support, girder beside a cantilever's root",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 0;
             g_CalcConditions.overhangMethodAcross = 0;
             const std::vector<double> girders{0.0, 0.4, 0.85, 1.4};
             const std::vector<double> piles{0.405, 0.85};
             setLine(mirror ? mirrored(girders, 1.4) : girders, mirror ? mirrored(piles, 1.4) : piles);
             g_GirderReactions = {};
             const int tip = mirror ? 3 : 0;
             const int inner = mirror ? 2 : 1;
             g_GirderReactions.reactionForMoment[tip] = g_GirderReactions.reactionForShear[tip] = 100.0;
             g_GirderReactions.reactionForMoment[inner] = g_GirderReactions.reactionForShear[inner] = 300.0;
             CalcGirderSupport();
             return std::vector<double>{g_GirderSupportResults.effect[1].cases[0][0].caseMax,
                                        g_GirderSupportResults.effect[0].cases[0][0].caseMax};
         },
         {400.0, 100.0 * 0.405 + 300.0 * 0.005}},
        // The same on an overhanging beam across: a girder 1 mm short of
        // the span's far pile, whose grid section rounds a hair past the
        // beam. That section is on the pile: shear 100 x 0.529 / 0.53,
        // moment 100 x 0.001 x 0.529 / 0.53.
        {"girder support, girder beside an overhanging beam's far pile",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 0;
             g_CalcConditions.overhangMethodAcross = 1;
             const std::vector<double> girders{0.0, 0.664, 0.665};
             const std::vector<double> piles{0.135, 0.665};
             setLine(mirror ? mirrored(girders, 0.665) : girders, mirror ? mirrored(piles, 0.665) : piles);
             g_GirderReactions = {};
             g_GirderReactions.reactionForMoment[1] = g_GirderReactions.reactionForShear[1] = 100.0;
             CalcGirderSupport();
             return std::vector<double>{g_GirderSupportResults.effect[1].cases[0][0].caseMax,
                                        g_GirderSupportResults.effect[0].cases[0][0].caseMax};
         },
         {100.0 * 0.529 / 0.53, 100.0 * 0.001 * 0.529 / 0.53}},
        // And at the pile between the overhang and the span: a girder 5 mm
        // out on the right overhang (1.305 m), measured from its tip, where
        // the grid's section at that pile rounds a hair into the span (mirror
        // seed 20937). That section is on the pile, overhang side: shear
        // 100, moment 100 x 0.005.
        {"girder support, girder beside an overhanging beam's inner pile",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 0;
             g_CalcConditions.overhangMethodAcross = 1;
             const std::vector<double> girders{0.0, 1.69, 2.99};
             const std::vector<double> piles{0.0, 1.685};
             setLine(mirror ? mirrored(girders, 2.99) : girders, mirror ? mirrored(piles, 2.99) : piles);
             g_GirderReactions = {};
             g_GirderReactions.reactionForMoment[1] = g_GirderReactions.reactionForShear[1] = 100.0;
             CalcGirderSupport();
             return std::vector<double>{g_GirderSupportResults.effect[1].cases[0][0].caseMax,
                                        g_GirderSupportResults.effect[0].cases[0][0].caseMax};
         },
         {100.0, 100.0 * 0.005}},
        // An arbitrary load at the tip of an overhang across deflects the
        // girder support at either end.
        {"girder support deflection, load at an overhang tip",
         [&fourGirders](bool mirror) {
             g_CalcConditions.computeGirderReactions = 1;
             g_CalcConditions.considerAdjacentSpan = 1;
             testsupport::disableEveryLiveLoad();
             for (SLiveLoadSetting& setting : g_LiveLoadSettings)
                 setting = {};
             const std::vector<double> piles{0.42, 0.93, 1.68, 2.02};
             setLine(fourGirders, mirror ? mirrored(piles, 2.4) : piles);
             setSpans(0.0, 6.0, 0.0, 0.0);
             pointFreeLoad(kCheckGirderSupport, mirror ? 0.0 : 2.4, 3.0, 100.0);
             calculateEnd(kCheckGirderSupport);
             return std::vector<double>{g_GirderSupportResults.effect[0].freeLoads.maximum,
                                        g_GirderSupportResults.effect[0].members[0].deflection};
         },
         {}},
        // The L-load A over a pile span of 1.75 m with a 1.4 m overhang
        // across, the overhanging-beam model: the overhang's moment comes
        // from the girder at its tip alone (the others stand on the piles),
        // so the live moment of the deflection is that girder's live
        // reaction R times 1.4, whichever girder takes the largest share and
        // whichever of the positions across that load the tip alike the sweep
        // keeps.
        {"girder support deflection, L-load on an overhang across",
         [](bool mirror) {
             g_CalcConditions.computeGirderReactions = 1;
             g_CalcConditions.overhangMethodAcross = 1;
             const std::vector<double> girders{0.0, 1.75, 3.15};
             const std::vector<double> piles{0.0, 1.75};
             setLine(mirror ? mirrored(girders, 3.15) : girders, mirror ? mirrored(piles, 3.15) : piles);
             setSpans(0.0, 6.0, 0.0, 0.0);
             g_FreeLoads[kCheckGirderSupport] = {};
             testsupport::enableOnlyParallelLiveLoad(kLLoadA);
             calculateEnd(kCheckGirderSupport);
             const SGirderSupportEffectResults& moment = g_GirderSupportResults.effect[0];
             const SGirderSupportCase& c = moment.cases[0][kLLoadA];
             const double tipLive = c.girderReactions[mirror ? 0 : 2][2];
             const double share = GirderSupportMemberShare(g_CheckMemberCount[kCheckGirderSupport] - 1);
             return std::vector<double>{moment.liveMoment / (share * tipLive * 1.4)};
         },
         {1.0}},
    };
    for (const EndRow& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<double> right = row.run(false);
        const std::vector<double> left = row.run(true);
        ASSERT_EQ(right.size(), left.size());
        for (std::size_t i = 0; i < right.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_GT(std::fabs(left[i]), 1e-6);
            EXPECT_NEAR(std::fabs(right[i]), std::fabs(left[i]), 1e-6 * std::fabs(left[i]));
            if (i < row.hand.size()) {
                EXPECT_NEAR(std::fabs(right[i]), row.hand[i], 1e-6 * row.hand[i]);
            }
        }
    }
}

// A point load of 100 on a 0.5 m left overhang 3 mm from its support, where
// no section of the grid lies between load and support: the section under
// the load takes the support's side, so the overhang is sheared by the whole
// load with either overhang model. (The input admits no arbitrary load that
// starts right of the span, so this end has no mirror image here.)
TEST_F(EndSymmetryTest, PointLoadByTheRootOfAnOverhangShearsItWhole) {
    for (const int method : {0, 1}) {
        g_CalcConditions.overhangMethodAlong = method;
        setLine({0.0, 0.8, 1.6, 2.4}, {0.42, 2.02});
        setSpans(0.5, 2.035, 0.0, 0.0);
        pointFreeLoad(kCheckMainGirder, 0.0, 0.497, 100.0);
        calculateEnd(kCheckMainGirder);
        EXPECT_NEAR(g_GirderResults.effect[1].freeLoads[0].effectTotal, 100.0, 1e-9) << method;
    }
}

}  // namespace
