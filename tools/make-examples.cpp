// Writes the two example projects of examples/: a temporary jetty in SI units
// (jetty-si.pzs) and a road-deck covering in conventional units
// (deck-conventional.pzm), with values on every input screen so that the
// calculations and reports have something real to work on.
//
//   make-examples <folder with Wx4Buzai0.dat and Wx4Buzai1.dat> <output folder>
//
// The catalogue folder is also taken as the program folder, so that no
// default-value file of the machine leaks into the examples.

#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tools/support/ExampleData.h"
#include "tools/support/ToolOptions.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

namespace {

using namespace LiveLoadKind;

// The size is the whole field's, which callers take with sizeof, so the field must be a real array
// member; a pointer there would give the pointer's size instead.
void setText(char* field, std::size_t size, const char* utf8) { halvane::text::setFieldUtf8(field, size, utf8); }

// Turns on one live load for one check and sets its impact, a fraction such as 0.3. Both arrays
// are indexed by direction first, then kind. The ranges across the deck are not touched.
void enable(int check, int direction, int kind, double impact) {
    g_LiveLoadSettings[check].enabled[direction][kind] = 1;
    g_LiveLoadSettings[check].impact[direction][kind] = impact;
}

// The girder line and the pile line.
struct Layout {
    // Only the first girderCount positions count as girders. The layouts list just those, and
    // aggregate initialization fills the rest of the array with 0.0; pileCount and pilePos work
    // the same way.
    int girderCount;
    double girderPos[kMaxGirders];
    int pileCount;
    double pilePos[kMaxPiles];
    double overhangLeft, span, adjacentSpan, overhangRight;
    double bracingHeight[4];
};

// Copies the position arrays at full length, not just up to the counts, so the unused tail becomes
// 0.0 too. The arrays in SShapeData must be at least as long as those in Layout, because std::copy
// checks no bounds.
void setLayout(const Layout& l) {
    SShapeData& s = g_ShapeData;
    s.girderCount = l.girderCount;
    std::copy(std::begin(l.girderPos), std::end(l.girderPos), s.girderPos);
    s.pileCount = l.pileCount;
    std::copy(std::begin(l.pilePos), std::end(l.pilePos), s.pilePos);
    s.overhangLeft = l.overhangLeft;
    s.span = l.span;
    s.adjacentSpan = l.adjacentSpan;
    s.overhangRight = l.overhangRight;
    std::copy(std::begin(l.bracingHeight), std::end(l.bracingHeight), s.bracingHeight);
}

// A live load switched on for every check, or (girdersOnly) for all but
// the floor system.
struct LiveLoad {
    int direction, kind;
    double impact;
    // True leaves out check 0, the floor system; the other live load checks still get the load.
    bool girdersOnly;
};

// N is deduced from the array, so a table can grow by a row with no count to keep in step.
template <std::size_t N>
void enableLiveLoads(const LiveLoad (&loads)[N]) {
    // Goes over each check and each row. The jetty's kLLoadB row, with girdersOnly true, is
    // skipped at check 0 and switched on from check 1 upwards, while its kTLoadB rows are set at
    // check 0 as well.
    for (int check = 0; check < kLiveLoadCheckCount; ++check)
        for (const LiveLoad& l : loads)
            if (check > 0 || !l.girdersOnly)
                enable(check, l.direction, l.kind, l.impact);
}

// Catalogue sections, picked in order, and where they are members to check,
// each as its screen stores it; a share or count below 0 keeps the
// catalogue's.
struct Pick {
    // The search key for one catalogue line: shape type, then height and width in mm. It has to
    // match a line in the loaded catalogue, or the whole example fails.
    int shapeType;
    double h, b;
};
struct Placed {
    // The check and the member row in it that receive the section, then the position of that
    // section in the picks table, not a catalogue number.
    int check, index, pick;
    // Its meaning follows girderSupportInputMode: the jetty sets mode 0 and gives girders carried,
    // such as 3.0, while the deck sets mode 1 and gives a percentage, 100.0.
    double shareOrCount;
};
struct MemberCount {
    // Needed only where a check has more than one member; checks left out keep the count they had
    // after the reset.
    int check, count;
};

// Works in three passes: find all the sections, set the member counts, then place the members. The
// shared P makes the compiler insist that picked has one slot for each pick. The catalogue must be
// loaded first. On success the caller can go on using picked for self weights and piles.
template <std::size_t P, std::size_t M, std::size_t C>
bool placeMembers(const ProjectDocument& doc, const Pick (&picks)[P], SMemberSection (&picked)[P],
                  const Placed (&placed)[M], const MemberCount (&counts)[C]) {
    // All lookups come before the first write to the design data, so a missing section returns
    // false with counts and members untouched, though picked may be partly filled.
    for (std::size_t i = 0; i < P; ++i)
        if (!halvane::examples::findCatalogueLine(doc, picks[i].shapeType, picks[i].h, picks[i].b, picked[i]))
            return false;
    for (const MemberCount& c : counts)
        g_CheckMemberCount[c.check] = c.count;
    // The pick index is not range-checked; the enums beside the picks tables keep it right.
    for (const Placed& m : placed) {
        halvane::examples::placeMember(doc, m.check, m.index, picked[m.pick]);
        // Has to follow placeMember, which stores the catalogue's own value; set earlier, the
        // given share would be lost. Zero counts as a given value, only negatives keep the
        // catalogue's.
        if (m.shareOrCount >= 0.0)
            g_CheckMembers[m.check][m.index].shareOrCount = m.shareOrCount;
    }
    return true;
}

using halvane::examples::setPile;
using halvane::examples::setSelfWeight;
using halvane::examples::setSoil;
using halvane::examples::Soil;

// Temporary jetty, SI units (kN, N/mm2, m, mm).
bool makeJetty(ProjectDocument& doc) {
    // The unit system belongs to the figures below: the same number means something else in the
    // other system, so changing it means converting the values of this function and of the helpers
    // it calls.
    g_DataUnitSystem = 1;
    // The design data is global and shared by both examples, so each builder starts from a reset;
    // otherwise values of the project built before would stay in fields this one does not set.
    ProjectDocument::ResetDesignData();
    doc.ResetOutputSelection();
    // placeMembers looks its sections up in this catalogue, so it must be loaded before that call.
    if (!doc.LoadMemberCatalog())
        return false;

    // Five girders 1.75 m apart and three piles 3 m apart, with spans of 8 m. The bracing and tie
    // dimensions further down repeat the 3 m and must be changed along with it.
    setLayout({5, {0.0, 1.75, 3.5, 5.25, 7.0}, 3, {0.5, 3.5, 6.5}, 0.5, 8.0, 8.0, 0.5, {2.5, 5.0, 0.0, 6.0}});

    SCalcConditions& c = g_CalcConditions;
    c.floorDeckSteel = 1;               // H-steel floor beams
    c.pileStressCheck = 2;
    c.kHMode = 1;
    c.machineryHorizontalLoad = 0;
    // Goes with the girder counts 3.0 and 2.0 in the placed table below; with mode 1 that column
    // holds a percentage.
    c.girderSupportInputMode = 0;
    c.n2Method = 0;

    const LiveLoad liveLoads[] = {
        {kLoadingParallel, kTLoadB, 0.3, false},        {kLoadingOrthogonal, kTLoadB, 0.3, false},
        {kLoadingParallel, kCrawlerTravel, 0.1, false}, {kLoadingParallel, kCrawlerFront, 0.1, false},
        {kLoadingOrthogonal, kCrawlerSide, 0.1, false}, {kLoadingParallel, kCrawlerOblique, 0.1, false},
        {kLoadingParallel, kTruckWork, 0.1, false},     {kLoadingParallel, kLLoadB, 0.3, true},
    };
    enableLiveLoads(liveLoads);
    // The crane works on the middle of the deck only.
    g_LiveLoadSettings[0].rangeStartAcross[kLoadingParallel][kCrawlerFront] = 1.0;
    g_LiveLoadSettings[0].rangeEndAcross[kLoadingParallel][kCrawlerFront] = 6.0;

    halvane::examples::setSiCrawlerCrane(g_CrawlerCrane);

    halvane::examples::setSiTruckCrane(g_TruckCrane);

    // Names the positions in picks, so both lists must keep the same order: kBrace is 5 and stands
    // for the sixth entry, {1, 200, 200}.
    enum { kFloorBeam, kGirder, kGirderHeavy, kSupport, kPileSection, kBrace };
    const Pick picks[] = {{0, 300, 300}, {0, 400, 400}, {0, 350, 350}, {0, 350, 350}, {0, 400, 400}, {1, 200, 200}};
    const Placed placed[] = {
        {kCheckFloorSystem, 0, kFloorBeam, -1.0},
        {kCheckMainGirder, 0, kGirder, -1.0},
        {kCheckMainGirder, 1, kGirderHeavy, -1.0},
        {kCheckGirderSupport, 0, kSupport, 3.0},   // girders carried
        {kCheckGirderSupport, 1, kSupport, 2.0},
        {kCheckIntermediatePile, 0, kPileSection, -1.0},
        {kCheckEmbedment, 0, kPileSection, -1.0},
        {kCheckPile, 0, kPileSection, -1.0},
        {kCheckBracing, 0, kBrace, -1.0},
        {kCheckHorizontalTie, 0, kBrace, -1.0},
        {kCheckBolt, 0, kBrace, -1.0},
    };
    // Must agree with the highest index placed per check: the main girder and the girder support
    // have rows 0 and 1, hence 2 each.
    const MemberCount counts[] = {{kCheckMainGirder, 2}, {kCheckGirderSupport, 2}};
    SMemberSection picked[std::size(picks)] = {};
    if (!placeMembers(doc, picks, picked, placed, counts))
        return false;
    // References into the local array, filled only once placeMembers has succeeded; the helpers
    // below receive the same sections that were placed as members.
    const SMemberSection& girder = picked[kGirder];
    const SMemberSection& support = picked[kSupport];
    const SMemberSection& pile = picked[kPileSection];

    halvane::examples::setSiAllowables(1750.0);
    halvane::examples::setSiDeadLoads();
    // The weights add up down the structure: the girder support carries the girders, and the
    // intermediate pile carries both the girders and the support.
    setSelfWeight(g_CheckDeadLoads[kCheckGirderSupport].girderSelfWeight, girder, 1.65);
    setSelfWeight(g_CheckDeadLoads[kCheckIntermediatePile].girderSelfWeight, girder, 1.65);
    setSelfWeight(g_CheckDeadLoads[kCheckIntermediatePile].supportSelfWeight, support, 1.31);

    // Arbitrary loads: a generator on the deck, stacked material on the girders.
    SFreeLoads& f0 = g_FreeLoads[kCheckFloorSystem];
    // count tells how many slots of the parallel arrays are in use, so slot i of each array
    // describes one load and count must grow with the slots.
    f0.count = 1;
    f0.type[0] = 0;
    // A point load has equal start and end in both directions. Here it sits 2.5 m across and 4.0 m
    // along, the middle of the 8 m span.
    f0.startAcross[0] = f0.endAcross[0] = 2.5;
    f0.startAlong[0] = f0.endAlong[0] = 4.0;
    f0.value1[0] = 30.0;
    f0.impact = 0.1;
    SFreeLoads& f1 = g_FreeLoads[kCheckMainGirder];
    f1.count = 2;
    f1.type[0] = 1;
    f1.startAcross[0] = 0.0;
    f1.endAcross[0] = 3.5;
    f1.startAlong[0] = 2.0;
    f1.endAlong[0] = 6.0;
    f1.value1[0] = 5.0;
    f1.type[1] = 3;
    f1.startAcross[1] = 3.5;
    f1.endAcross[1] = 7.0;
    f1.startAlong[1] = 0.0;
    f1.endAlong[1] = 8.0;
    // This type 3 load gives its intensities in value3 and value4, where the type 1 load above
    // uses value1; which value fields are filled depends on the type.
    f1.value3[1] = 2.0;
    f1.value4[1] = 6.0;
    // A copy of the whole record, so it has to come after the last change to f1; later edits to
    // the main girder's loads would not reach these two checks.
    g_FreeLoads[kCheckGirderSupport] = f1;
    g_FreeLoads[kCheckIntermediatePile] = f1;

    g_HandrailLoad.leftPosition = 0.25;
    g_HandrailLoad.rightPosition = 0.25;
    g_HandrailLoad.leftIntensity = 0.3;
    g_HandrailLoad.rightIntensity = 0.3;

    const Soil soil[] = {
        {0, 8, 18.0, 3.0, 0.0, 0.0},
        {1, 3, 16.0, 8.0, 30.0, 60.0},
        {0, 22, 19.0, 13.0, 0.0, 0.0},
        {0, 50, 20.0, 20.0, 0.0, 0.0},
    };
    // The layer count is passed by hand and must equal the number of rows in the table.
    setSoil(soil, 4, 2800.0);
    g_SoilLayers.smallNFriction = 0;

    setPile(kCheckEmbedment, 0, pile, 12.0);
    setPile(kCheckPile, 0, pile, 12.0);
    // The embedment and pile checks describe the same pile, with the same section, the same 12.0
    // and the same vertical load, so change the two together.
    g_EmbedmentConditions.verticalLoad = 620.0;
    g_PileConditions.verticalLoad = 620.0;
    g_PileConditions.horizontalLoad = 45.0;
    g_PileConditions.moment = 0.0;
    g_PileConditions.projection = 6.5;
    g_PileConditions.kH = 12000.0;
    g_PileConditions.horizontalLoadOther = 20.0;

    g_BracingData.verticalDimension = 2.5;
    g_BracingData.horizontalDimension = 3.0;
    g_BracingData.horizontalForce = 45.0;
    g_BracingData.tierCount = 2;
    g_BracingData.setCount = 2;
    g_TieData.horizontalDimension = 3.0;
    g_TieData.horizontalForce = 30.0;
    g_TieData.tierCount = 2;
    g_TieData.tieCount = 2;
    // Slot 0 belongs to the single bolt member placed above; the deck example, with two bolt
    // members, fills slots 0 and 1.
    g_BoltData.shearForce[0] = 60.0;
    g_BoltData.boltDiameter[0] = 22.0;
    g_BoltData.boltCount[0] = 4;
    return true;
}

// The deck's truck crane and crawler crane.
void setDeckCranes() {
    STruckCrane& tc = g_TruckCrane;
    setText(tc.name, sizeof tc.name, "20tﾄﾗｯｸｸﾚｰﾝ");
    // Three axles need three contact widths, three load ratios and the two spacings between them.
    // The ratios add up to the whole vehicle: 0.3 + 0.35 + 0.35 = 1.
    tc.axleCount = 3;
    tc.vehicleWeight = 26.0;
    tc.contactLength = 0.2;
    tc.treadWidth = 2.0;
    for (int i = 0; i < 3; ++i)
        tc.contactWidth[i] = 0.5;
    tc.axleLoadRatio[0] = 0.3;
    tc.axleLoadRatio[1] = tc.axleLoadRatio[2] = 0.35;
    tc.axleSpacing[0] = 3.8;
    tc.axleSpacing[1] = 1.35;
    tc.workingWeight = 26.0;
    tc.workingLiftedLoad = 4.0;
    tc.floatSpacingAlong = 4.8;
    tc.floatSpacingAcross = 6.2;
    tc.floatContactWidth = 0.5;
    tc.floatContactLength = 0.5;
    for (double& ratio : tc.floatLoadRatio)
        ratio = 0.25;
    SCrawlerCrane& cc = g_CrawlerCrane;
    setText(cc.name, sizeof cc.name, "35tｸﾛｰﾗｸﾚｰﾝ");
    cc.tumblerDistance = 4.0;
    cc.shoeWidth = 0.7;
    cc.shoeSpacing = 3.3;
    cc.selfWeight = 36.0;
    cc.liftedLoad = 5.0;
}

// The deck's dead loads, arbitrary loads and girder reactions.
void setDeckLoads(const SMemberSection& girder, const SMemberSection& support) {
    // Reads the placed members, so placeMembers must have run before; otherwise memberValue would
    // take the unit weight the reset left, not that of the chosen section. Only member row 0 of
    // each check is used.
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        SCheckDeadLoad& d = g_CheckDeadLoads[check];
        d.miscCount = 1;
        setText(d.misc[0].name, sizeof d.misc[0].name, "覆工板");
        d.misc[0].intensity = 0.2;      // tf/m2
        d.memberValue[0] = g_CheckMembers[check][0].unitWeight;
    }
    setSelfWeight(g_CheckDeadLoads[kCheckGirderSupport].girderSelfWeight, girder, 0.066);
    setSelfWeight(g_CheckDeadLoads[kCheckIntermediatePile].girderSelfWeight, girder, 0.066);
    setSelfWeight(g_CheckDeadLoads[kCheckIntermediatePile].supportSelfWeight, support, 0.134);

    SFreeLoads& f = g_FreeLoads[kCheckMainGirder];
    f.count = 1;
    f.type[0] = 2;                      // varying across: a sloping surcharge
    f.startAcross[0] = 0.0;
    f.endAcross[0] = 10.0;
    f.startAlong[0] = 0.0;
    f.endAlong[0] = 5.0;
    f.value1[0] = 0.5;
    f.value2[0] = 1.0;
    // Copied once the load is complete. Unlike in the jetty, the intermediate pile gets no copy
    // and keeps the arbitrary loads left by the reset.
    g_FreeLoads[kCheckGirderSupport] = f;
    g_FreeLoads[kCheckFloorSystem].count = 1;
    g_FreeLoads[kCheckFloorSystem].type[0] = 0;
    // Equal start and end again make a point load, here at 2.5 m along, the middle of the 5 m
    // span.
    g_FreeLoads[kCheckFloorSystem].startAcross[0] = g_FreeLoads[kCheckFloorSystem].endAcross[0] = 3.0;
    g_FreeLoads[kCheckFloorSystem].startAlong[0] = g_FreeLoads[kCheckFloorSystem].endAlong[0] = 2.5;
    g_FreeLoads[kCheckFloorSystem].value1[0] = 5.0;
    g_FreeLoads[kCheckFloorSystem].value5[0] = 0.5;
    g_FreeLoads[kCheckFloorSystem].loadShare = 0.4;

    g_GirderReactions.reactionForMoment[0] = 12.5;
    g_GirderReactions.reactionForShear[0] = 14.0;
}

// The deck's ground and piles.
void setDeckGround(const SMemberSection& pile, const SMemberSection& support) {
    const Soil soil[] = {
        {0, 5, 1.8, 2.0, 0.0, 0.0},
        {1, 2, 1.6, 6.5, 2.0, 4.0},
        {1, 6, 1.7, 10.0, 5.0, 10.0},
        {0, 30, 1.9, 18.0, 0.0, 0.0},
    };
    setSoil(soil, 4, 28.0);
    g_SoilLayers.smallNFriction = 1;
    // The flag marks the two tip values below as entered, so the three lines belong together.
    g_SoilLayers.n1n2Entered = 1;
    g_SoilLayers.tipN1 = 30.0;
    g_SoilLayers.tipN2 = 18.0;

    setPile(kCheckEmbedment, 0, pile, 9.0);
    setPile(kCheckPile, 0, pile, 9.0);
    // The second pile uses the support's section. It must match the table in makeDeck, which
    // places kSupport at index 1 of kCheckPile.
    setPile(kCheckPile, 1, support, 9.0);
    g_PileMembers[1][0].directAllowableBearing = 60.0;
    g_EmbedmentConditions.verticalLoad = 45.0;
    g_PileConditions.verticalLoad = 45.0;
    g_PileConditions.horizontalLoad = 3.0;
    g_PileConditions.moment = 1.5;
    g_PileConditions.projection = 4.0;
    g_PileConditions.kH = 2.0;          // kgf/cm3
}

// The deck's bracing, horizontal ties and bolts.
void setDeckBracing() {
    g_BracingData.verticalDimension = 2.5;
    // The 5 m between the piles of the deck's layout; the ties below use the same distance.
    g_BracingData.horizontalDimension = 5.0;
    g_BracingData.horizontalForce = 3.0;
    g_BracingData.tierCount = 2;
    g_BracingData.setCount = 1;
    g_BracingData.memberForceKind = 0;
    g_TieData.horizontalDimension = 5.0;
    g_TieData.horizontalForce = 2.0;
    g_TieData.tierCount = 2;
    g_TieData.tieCount = 1;
    g_BoltData.shearForce[0] = 6.0;
    g_BoltData.boltDiameter[0] = 22.0;
    g_BoltData.boltCount[0] = 4;
    g_BoltData.shearForce[1] = 3.0;
    g_BoltData.boltDiameter[1] = 20.0;
    g_BoltData.boltCount[1] = 2;
}

// Road-deck covering over an excavation, conventional units (tf, kgf/cm2, m, mm).
bool makeDeck(ProjectDocument& doc) {
    g_DataUnitSystem = 0;
    ProjectDocument::ResetDesignData();
    doc.ResetOutputSelection();
    if (!doc.LoadMemberCatalog())
        return false;

    // A 10 m road.
    setLayout({6, {0.0, 2.0, 4.0, 6.0, 8.0, 10.0}, 3, {0.0, 5.0, 10.0}, 1.0, 5.0, 5.0, 1.0, {2.0, 4.5, 0.0, 1.0}});

    SCalcConditions& c = g_CalcConditions;
    c.floorDeckSteel = 0;               // deck plates
    c.reinforceWithHSection = 0;
    c.tLoadWheelMode = 1;
    c.bearingFormulaKind = halvane::codes::kBearingHighway1998;
    c.pileModel = 1;
    c.pileBoundary = 1;
    // With this mode the girder support's figure in the placed table is a share in percent, not a
    // number of girders.
    c.girderSupportInputMode = 1;
    c.n2Method = 2;
    c.kHMode = 0;
    c.machineryHorizontalLoad = 1;

    const LiveLoad liveLoads[] = {
        {kLoadingParallel, kTLoadA, 0.3, false},     {kLoadingOrthogonal, kTLoadA, 0.3, false},
        {kLoadingParallel, kTLoadOld, 0.3, false},   {kLoadingParallel, kTruckTravel, 0.3, false},
        {kLoadingOrthogonal, kTruckWork, 0.1, false}, {kLoadingParallel, kLLoadA, 0.3, true},
    };
    enableLiveLoads(liveLoads);

    setDeckCranes();

    // The deck plates of the floor system: section values per metre width.
    SDeckReinforcement& dr = g_DeckReinforcement;
    dr.deckSectionModulus = 420.0;
    dr.deckWebArea = 3200.0;

    enum { kDeckBeam, kGirder, kSupport, kPileSection, kBrace };
    const Pick picks[] = {{0, 200, 200}, {0, 400, 200}, {0, 350, 350}, {0, 300, 300}, {1, 200, 200}};
    const Placed placed[] = {
        {kCheckFloorSystem, 0, kDeckBeam, -1.0},
        {kCheckMainGirder, 0, kGirder, -1.0},
        {kCheckGirderSupport, 0, kSupport, 100.0},   // share ratio, %
        {kCheckIntermediatePile, 0, kPileSection, -1.0},
        {kCheckEmbedment, 0, kPileSection, -1.0},
        {kCheckPile, 0, kPileSection, -1.0},
        {kCheckPile, 1, kSupport, -1.0},
        {kCheckBracing, 0, kBrace, -1.0},
        {kCheckHorizontalTie, 0, kBrace, -1.0},
        {kCheckBolt, 0, kBrace, -1.0},
        {kCheckBolt, 1, kBrace, -1.0},
    };
    // The pile and bolt checks are the ones with a row at index 1, so they alone need a count of
    // 2.
    const MemberCount counts[] = {{kCheckPile, 2}, {kCheckBolt, 2}};
    SMemberSection picked[std::size(picks)] = {};
    if (!placeMembers(doc, picks, picked, placed, counts))
        return false;
    const SMemberSection& girder = picked[kGirder];
    const SMemberSection& support = picked[kSupport];
    const SMemberSection& pile = picked[kPileSection];

    // These lengths are in mm while the layout is in m: 2000.0 agrees with the 2 m between
    // girders, 5000.0 with the 5 m between piles.
    g_CheckAllowables[kCheckFloorSystem].flangeFixingDistance = 2000.0;
    g_CheckAllowables[kCheckMainGirder].flangeFixingDistance = 2500.0;
    g_CheckAllowables[kCheckGirderSupport].flangeFixingDistance = 2000.0;
    g_CheckAllowables[kCheckPile].flangeFixingDistance = 2000.0;
    g_CheckAllowables[kCheckPile].bucklingLength = 6000.0;
    g_CheckAllowables[kCheckBracing].flangeFixingDistance = 4200.0;
    g_CheckAllowables[kCheckHorizontalTie].flangeFixingDistance = 5000.0;
    g_CheckAllowables[kCheckMainGirder].steelGrade[0] = 1;

    // Must stay after placeMembers, since it reads unit weights from the placed members.
    setDeckLoads(girder, support);
    setDeckGround(pile, support);
    setDeckBracing();
    return true;
}
const halvane::tools::ToolText kText = {
    "make-examples", "make-examples CATALOGUE_FOLDER OUTPUT_FOLDER",
    "Writes the two example projects, jetty-si.pzs and deck-conventional.pzm, into OUTPUT_FOLDER, with the\n"
    "member catalogues (Wx4Buzai0.dat, Wx4Buzai1.dat) of CATALOGUE_FOLDER and no default-value file of the\n"
    "machine. Exit status: 0 done, 1 a project could not be written, 2 a bad command line.\n"};

} // namespace

int main(int argc, char** argv) {
    // A negative status means no information option was given and the run goes on; anything else
    // is already the exit status.
    if (const int status = halvane::tools::AnswerInfoOptions(argc, argv, kText); status >= 0)
        return status;
    // A leading dash is taken for a mistyped option rather than a folder, so a folder whose name
    // really starts with one has to be written as ./-name.
    if (argc != 3 || argv[1][0] == '-' || argv[2][0] == '-')
        return halvane::tools::BadCommandLine(kText);
    const std::string out = std::string(argv[2]) + "/";
    // Both folders are set before the document is created and before a builder loads the
    // catalogue.
    halvane::files::SetProgramFolder(argv[1]);
    halvane::files::SetUserDataFolder(argv[1]);
    auto doc = std::make_unique<ProjectDocument>();
    struct Example {
        bool (*build)(ProjectDocument&);
        const char* file;
    };
    const Example examples[] = {{makeJetty, "jetty-si.pzs"}, {makeDeck, "deck-conventional.pzm"}};
    // Each project is saved before the next is built, because both builders fill the same document
    // and the same global data; building both first would leave only the deck to save.
    for (const Example& e : examples) {
        // A failed build skips the save, and either failure gives the same message and ends the
        // run. If the deck fails, the jetty already written stays in the output folder.
        if (!e.build(*doc) || !doc->SaveProjectFile(out + e.file)) {
            std::fprintf(stderr, "make-examples: %s could not be written\n", e.file);
            return 1;
        }
        std::printf("%s%s\n", out.c_str(), e.file);
    }
    return 0;
}
