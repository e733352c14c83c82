// The girder support against statics worked out from the input alone
// (tests/support/SupportLineOracle.h): hand rows of the beams each overhang
// method makes (each section with its own segment's self weight, one pile
// spacing with both arms as one beam), a pile at the first girder, arbitrary
// loads deflecting their own beams in proportion to them; and generated
// projects whose entered reactions the oracle carries through every beam of
// the line, each segment with its own self weight. Projects with computed
// reactions of the T-load (A) are worked out whole: the oracle walks the
// wheels across the deck itself and keeps every segment's largest force and
// every beam part's largest deflection of any place (an arm under its own
// largest load, hand-checked). Projects with any live loads are held to the
// rule that combines the forces with the self weight: no case's largest
// force with its segment's weight, and no segment's weight alone, exceeds
// the design total.
//
// HALVANE_SUPPORT_ORACLE_PROJECTS sets the number of generated projects,
// HALVANE_SUPPORT_ORACLE_SEED the first seed.

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "engine/substructure/GirderSupport.h"
#include "input/CommandRules.h"
#include "tests/engine/superstructure/FrameworkFixture.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/support/EnvNumber.h"
#include "tests/support/ProjectGenerator.h"
#include "tests/support/SupportLineOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using support_oracle::Line;

// The line as the records hold it.
Line lineOfRecords() {
    Line line;
    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    const int piles = std::clamp(g_ShapeData.pileCount, 0, kMaxPiles);
    line.girders.assign(g_ShapeData.girderPos, g_ShapeData.girderPos + girders);
    line.piles.assign(g_ShapeData.pilePos, g_ShapeData.pilePos + piles);
    line.overhangBeams = g_CalcConditions.overhangMethodAcross != 0;
    return line;
}

// A member's share of the beam forces and its own weight per metre (the
// member's weight is entered in kgf/m or N/m).
double oracleShareOf(int m) {
    const double v = g_CheckMembers[kCheckGirderSupport][m].shareOrCount;
    return g_CalcConditions.girderSupportInputMode != 0 ? v / 100.0 : 1.0 / v;
}
double oracleWeightOf(int m) { return g_CheckDeadLoads[kCheckGirderSupport].memberValue[m] / 1000.0; }

int oracleMemberCount() { return std::clamp(g_CheckMemberCount[kCheckGirderSupport], 0, kMaxCheckMembers); }

bool nearOracle(double got, double want, double rel = 1e-9) {
    return std::isfinite(got) && std::fabs(got - want) <= rel * std::max(1.0, std::fabs(want));
}

// ---------------------------------------------------------------------------
// Hand fixtures.

class SupportFixture : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        g_GirderReactions = {};
        for (SCheckDeadLoad& d : g_CheckDeadLoads)
            d = {};
        std::memset(g_CheckMembers, 0, sizeof g_CheckMembers);
        std::memset(g_CheckMemberCount, 0, sizeof g_CheckMemberCount);
        g_CalcConditions.trialInterval = 0.1;
        g_CalcConditions.youngModulus = 2.0e5;
        g_ShapeData.span = 10.0;
    }

    // Entered reactions (the same for moment and shear), one member of
    // count 1 weighing w per metre, the overhang method across.
    static void entered(bool si, bool overhangBeams, std::initializer_list<double> girders,
                        std::initializer_list<double> piles, std::initializer_list<double> reactions, double w) {
        g_DataUnitSystem = si ? 1 : 0;
        g_CalcConditions.computeGirderReactions = 0;
        g_CalcConditions.overhangMethodAcross = overhangBeams ? 1 : 0;
        setGirders(girders);
        setPiles(piles);
        std::copy(reactions.begin(), reactions.end(), g_GirderReactions.reactionForMoment);
        std::copy(reactions.begin(), reactions.end(), g_GirderReactions.reactionForShear);
        g_CheckMemberCount[kCheckGirderSupport] = 1;
        SMemberSection& s = g_CheckMembers[kCheckGirderSupport][0];
        s.sectionModulus = 1.0e6;
        s.webArea = 1000.0;
        s.secondMoment = 1.0e8;
        s.shareOrCount = 1.0;
        g_CheckDeadLoads[kCheckGirderSupport].memberValue[0] = 1000.0 * w;
    }

    static const SGirderSupportEnvelope& design(int e) { return g_GirderSupportResults.effect[e].members[0]; }
};

// The girder-support items by hand: each total is the largest of a
// segment's own force plus its own self weight.
TEST_F(SupportFixture, EachSectionTakesTheSelfWeightOfItsOwnSegment) {
    const double w6 = 5.90 * 8.0 / 36.0;   // w 6^2 / 8 = 5.90 kN m
    struct Case {
        const char* what;
        std::function<void()> set;
        double moment, shear;        // M_max, S_max
        double deadMoment, deadShear;
    };
    const Case cases[] = {
        // A 0.5 m arm beside a 4 m span, 1.0 tf at mid-span: the span's
        // P L / 4 with the span's w L^2 / 8, not the arm's w 0.5^2 / 2.
        {"overhanging beam, load in the span", [] {
             entered(false, true, {0.0, 0.5, 2.5, 4.5}, {0.5, 4.5}, {0.0, 0.0, 1.0, 0.0}, 0.1338);
         },
         1.0 + 0.1338 * 16.0 / 8.0, 0.5 + 0.1338 * 4.0 / 2.0, 0.1338 * 16.0 / 8.0, 0.1338 * 4.0 / 2.0},
        {"the same as cantilever and span", [] {
             entered(false, false, {0.0, 0.5, 2.5, 4.5}, {0.5, 4.5}, {0.0, 0.0, 1.0, 0.0}, 0.1338);
         },
         1.0 + 0.1338 * 16.0 / 8.0, 0.5 + 0.1338 * 4.0 / 2.0, 0.1338 * 16.0 / 8.0, 0.1338 * 4.0 / 2.0},
        // 2 kN at the tip of a 0.5 m arm beside an unloaded 6 m span: the
        // span's own weight governs.
        {"unloaded span beside a loaded arm", [w6] {
             entered(true, false, {0.0, 0.5, 3.5, 6.5}, {0.5, 6.5}, {2.0, 0.0, 0.0, 0.0}, w6);
         },
         w6 * 36.0 / 8.0, w6 * 6.0 / 2.0, w6 * 36.0 / 8.0, w6 * 6.0 / 2.0},
        // 300.1 kN at the tip (150.05 on the arm) against 100 kN at
        // mid-span (150 in the span): 150 + 5.90 governs.
        {"a span a hair below the arm", [w6] {
             entered(true, false, {0.0, 0.5, 3.5, 6.5}, {0.5, 6.5}, {300.1, 0.0, 100.0, 0.0}, w6);
         },
         150.0 + w6 * 36.0 / 8.0, 300.1 + w6 * 0.5, w6 * 36.0 / 8.0, w6 * 0.5},
        // One pile spacing with both arms under 張り出し梁 is one beam:
        // R = 30 at each pile, M(2) = 30 x 1 - 10 x 2 = 10, V = 30 - 10 = 20
        // (each arm's beam alone gave 15 and 25).
        {"one span with both arms", [] {
             entered(true, true, {0.0, 2.0, 4.0}, {1.0, 3.0}, {10.0, 40.0, 10.0}, 0.0);
         },
         10.0, 20.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        CalcGirderSupport();
        EXPECT_NEAR(design(0).totalForce, c.moment, 1e-9);
        EXPECT_NEAR(design(1).totalForce, c.shear, 1e-9);
        EXPECT_NEAR(design(0).deadForce, c.deadMoment, 1e-12);
        EXPECT_NEAR(design(1).deadForce, c.deadShear, 1e-12);
        EXPECT_NEAR(design(0).totalForce, design(0).deadForce + design(0).reactionForce, 1e-12);
    }
}

// A pile at the first girder is entered like any other: checks 2 and 3
// take the line -0.5 / 0 / 4 as they take its mirror image 0 / 4 / 4.5.
TEST_F(SupportFixture, APileAtTheFirstGirderIsEntered) {
    for (const std::initializer_list<double> piles :
         {std::initializer_list<double>{-0.5, 0.0, 4.0}, std::initializer_list<double>{0.0, 4.0, 4.5}}) {
        entered(true, false, {0.0, 2.0, 4.0}, piles, {1.0, 1.0, 1.0}, 1.0);
        g_CheckMembers[kCheckGirderSupport][0].H = 300.0;
        for (SCheckDeadLoad& d : g_CheckDeadLoads) {
            d.girderSelfWeight.H = 300.0;
            d.supportSelfWeight.H = 300.0;
        }
        EXPECT_NE(IsCheckInputComplete(kCheckGirderSupport), 0);
        EXPECT_NE(IsCheckInputComplete(kCheckIntermediatePile), 0);
        EXPECT_FALSE(MissingPiles(g_ShapeData.pileCount, g_ShapeData.pilePos).missing());
    }
}

// ---------------------------------------------------------------------------
// Generated projects.

class GeneratedSupportOracleTest : public ::testing::Test {
protected:
    void SetUp() override { m_document = std::make_unique<ProjectDocument>(); }
    bool load(bool si) { return m_examples[si ? 0 : 1].load(*m_document) == LoadStatus::Ok; }

    std::unique_ptr<ProjectDocument> m_document;
    KeptProjectLoad m_examples[2] = {KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                                     KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm")};
};

// One arbitrary point load on a line of the shipped examples, live loads
// off, computed reactions: the member's live-load deflection.
double deflectionUnder(double P) {
    g_CalcConditions.computeGirderReactions = 1;
    g_CalcConditions.overhangMethodAcross = 1;
    std::memset(&g_LiveLoadSettings[kCheckGirderSupport], 0, sizeof g_LiveLoadSettings[kCheckGirderSupport]);
    SFreeLoads& f = g_FreeLoads[kCheckGirderSupport];
    f.count = 1;
    f.type[0] = 0;
    f.value1[0] = P;
    EXPECT_FALSE(calculateCheck(kCheckGirderSupport).refused());
    return g_GirderSupportResults.effect[0].members[0].deflection;
}

// A load over the right arm (piles 0 / 3.688 / 8.75 under girders 0 .. 10 m,
// 3.28 tf at across 9.192, 4 m along): its reactions 3.28 x 1.192 / 2 x 3 / 5
// on girder 6 (and their part on girder 5) reach the line, which the shear
// takes; the span of the arm's beam deflects under it. Under 張り出し梁 a
// span's deflection is the live loads' own (piles 0.5 / 3.5 / 6.0 of the
// jetty, a point load at across 5.0): 150 kN bends it five times as far as
// 30 kN, not 0 below some load.
TEST_F(GeneratedSupportOracleTest, ArbitraryLoadsDeflectTheirOwnBeams) {
    ASSERT_TRUE(load(false));
    g_ShapeData.pileCount = 3;
    const double deckPiles[] = {0.0, 3.688, 8.75};
    std::copy(std::begin(deckPiles), std::end(deckPiles), g_ShapeData.pilePos);
    g_CalcConditions.considerAdjacentSpan = 1;
    g_FreeLoads[kCheckGirderSupport].startAcross[0] = 9.192;
    g_FreeLoads[kCheckGirderSupport].startAlong[0] = 4.0;
    const double arm = deflectionUnder(3.28);
    EXPECT_GT(arm, 0.0);
    EXPECT_EQ(g_GirderSupportResults.effect[0].deflectionFromFreeLoads[0], 1);
    EXPECT_NEAR(g_GirderSupportResults.effect[1].freeLoads.girderTotals[5][1], 3.28 * 1.192 / 2.0 * 0.6, 1e-9);
    EXPECT_NEAR(deflectionUnder(6.56), 2.0 * arm, 1e-9 * arm);

    ASSERT_TRUE(load(true));
    g_ShapeData.pileCount = 3;
    const double jettyPiles[] = {0.5, 3.5, 6.0};
    std::copy(std::begin(jettyPiles), std::end(jettyPiles), g_ShapeData.pilePos);
    g_FreeLoads[kCheckGirderSupport].startAcross[0] = 5.0;
    const double small = deflectionUnder(30.0);
    EXPECT_GT(small, 0.0);
    EXPECT_NEAR(deflectionUnder(100.0), small * 100.0 / 30.0, 1e-9 * small);
    EXPECT_NEAR(deflectionUnder(150.0), small * 5.0, 1e-9 * small);
}

// The T-load (A), two vehicles (wheels 1.75 apart, vehicles 1.0 apart, 50 kN
// a wheel at the line, no impact), across girders 0 / 1.5 / 3 / 4.5 on piles
// 0.5 / 4.5 under 張り出し梁: the arm 0 .. 0.5 carries girder 0 at its tip.
// Its largest load, 4/3 × 50 (wheels at 0 and 1.0), bends the tip by
// P (0.5^2 × 1.0 / 6 + 0.5 × 4 × 0.5 / 3) = 0.375 P with M_l = 0.5 P, though
// the span holds the larger moment there (0.84 against 0.67 × 50) and the
// line's largest force stands elsewhere (a wheel alone on girder 0 gave
// 0.375 × 50). The arm, 1 mm allowable (L / 500), goes further than the span
// (at most 1.53 × 50 over 4 m, 8 mm allowable): δ = 0.5 × 50 × 1e12 /
// (2e5 × 1e8) mm.
TEST_F(GeneratedSupportOracleTest, AnArmIsJudgedUnderItsOwnLargestLoad) {
    ASSERT_TRUE(load(true));
    const double girders[] = {0.0, 1.5, 3.0, 4.5}, piles[] = {0.5, 4.5};
    g_ShapeData.girderCount = 4;
    std::copy(std::begin(girders), std::end(girders), g_ShapeData.girderPos);
    g_ShapeData.pileCount = 2;
    std::copy(std::begin(piles), std::end(piles), g_ShapeData.pilePos);
    g_CalcConditions.computeGirderReactions = 1;
    g_CalcConditions.overhangMethodAcross = 1;
    g_CalcConditions.tLoadVehicles = 2;
    g_CalcConditions.tLoadWheelMode = 0;
    g_CalcConditions.trialInterval = 0.25;
    g_CalcConditions.youngModulus = 2.0e5;
    g_CalcConditions.deflectionDivisor[kCheckGirderSupport] = 500.0;
    g_CalcConditions.deflectionLimitMm[kCheckGirderSupport] = 90.0;
    g_ShapeData.overhangLeft = 0.0;
    g_ShapeData.overhangRight = 0.0;
    g_TLoads[1].loadData[0] = 100.0;
    g_TLoads[1].loadData[3] = 1.75;
    g_TLoads[1].loadData[4] = 1.0;
    g_TLoads[1].increaseFactor[kCheckGirderSupport][0] = 1.0;
    SLiveLoadSetting& live = g_LiveLoadSettings[kCheckGirderSupport];
    live = {};
    live.enabled[0][1] = 1;
    g_FreeLoads[kCheckGirderSupport].count = 0;
    SCheckDeadLoad& dead = g_CheckDeadLoads[kCheckGirderSupport];
    dead.miscCount = 0;
    dead.girderSelfWeight.intensity = 0.01;   // the least admitted; the deflection takes no dead load
    g_HandrailLoad.leftIntensity = 0.0;
    g_HandrailLoad.rightIntensity = 0.0;
    g_CalcConditions.girderSupportInputMode = 0;
    g_CheckMemberCount[kCheckGirderSupport] = 1;
    g_CheckMembers[kCheckGirderSupport][0].shareOrCount = 1.0;
    g_CheckMembers[kCheckGirderSupport][0].secondMoment = 1.0e8;
    ASSERT_EQ(calculateCheck(kCheckGirderSupport).message, "");
    const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[0];
    EXPECT_NEAR(block.members[0].deflection, 0.5 * 50.0 * 1e12 / (2.0e5 * 1.0e8), 1e-9);
    EXPECT_NEAR(block.memberLiveMoment[0], 0.5 * 50.0 * 4.0 / 3.0, 1e-9);
}

// Entered reactions: every member's design moment and shear, its self
// weight and the largest force of the line, from the oracle's beams.
std::string compareEntered(const Line& line) {
    std::ostringstream out;
    for (int e = 0; e < kEffectCount; ++e) {
        const double* reactions = e == 0 ? g_GirderReactions.reactionForMoment : g_GirderReactions.reactionForShear;
        const std::vector<double> loads(reactions, reactions + line.girders.size());
        const std::vector<double> peaks = support_oracle::segmentPeaks(line, e, loads);
        const double largest = *std::max_element(peaks.begin(), peaks.end());
        const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[e];
        if (!nearOracle(block.cases[0][0].caseMax, largest))
            out << "effect " << e << " largest force " << block.cases[0][0].caseMax << " against " << largest << "; ";
        for (int m = 0; m < oracleMemberCount(); ++m) {
            const support_oracle::Design d = support_oracle::designOf(line, e, peaks, oracleShareOf(m), oracleWeightOf(m));
            const SGirderSupportEnvelope& got = block.members[m];
            if (!nearOracle(got.totalForce, d.total()) || !nearOracle(got.deadForce, d.dead) || !nearOracle(got.reactionForce, d.live))
                out << "effect " << e << " member " << m << ": " << got.reactionForce << " + " << got.deadForce
                    << " against " << d.live << " + " << d.dead << " (segment " << d.segment << "); ";
        }
    }
    return out.str();
}

// Computed reactions: the total is a force plus the self weight of one
// segment, and no case's largest force with its own segment's weight, nor
// any segment's self weight alone, exceeds it.
std::string compareComputed(const Line& line) {
    std::ostringstream out;
    const std::vector<double> lengths = support_oracle::segmentLengths(line);
    const std::size_t n = line.piles.size();
    for (int e = 0; e < kEffectCount; ++e) {
        const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[e];
        for (int m = 0; m < oracleMemberCount(); ++m) {
            const SGirderSupportEnvelope& got = block.members[m];
            const double share = oracleShareOf(m), w = oracleWeightOf(m);
            const double slack = 1e-9 * std::max(1.0, got.totalForce);
            if (!nearOracle(got.totalForce, got.deadForce + got.reactionForce, 1e-12))
                out << "effect " << e << " member " << m << " total is not its parts; ";
            bool someSegment = false;
            for (std::size_t j = 0; j < lengths.size(); ++j) {
                if (!(lengths[j] > 0.0))
                    continue;
                const double own = support_oracle::selfWeightForce(e, j == 0 || j == n, w, lengths[j]);
                someSegment = someSegment || nearOracle(got.deadForce, own, 1e-12);
                if (own > got.totalForce + slack)
                    out << "effect " << e << " member " << m << " below segment " << j << "'s self weight; ";
            }
            if (!someSegment)
                out << "effect " << e << " member " << m << " self weight " << got.deadForce << " of no segment; ";
            const auto atLeast = [&](double caseMax, int segment, const char* what) {
                if (segment < 0 || segment >= static_cast<int>(lengths.size()) || !(caseMax > 0.0))
                    return;
                const std::size_t j = static_cast<std::size_t>(segment);
                double own = support_oracle::selfWeightForce(e, j == 0 || j == n, w, lengths[j]);
                // An overhanging beam is named by its arm: its largest force
                // may stand in the span beside it.
                const std::size_t beside = j == 0 ? 1 : n - 1;
                if (line.overhangBeams && (j == 0 || j == n) && beside < lengths.size())
                    own = std::min(own, support_oracle::selfWeightForce(e, false, w, lengths[beside]));
                if (share * caseMax + own > got.totalForce + slack)
                    out << "effect " << e << " member " << m << " below " << what << "; ";
            };
            for (int d = 0; d < kLoadingDirectionCount; ++d)
                for (int k = 0; k < kLiveLoadKindCount; ++k)
                    atLeast(block.cases[d][k].caseMax, block.cases[d][k].governingSegment, "a case");
            atLeast(block.freeLoads.maximum, block.freeLoads.governingSegment, "the arbitrary loads");
        }
    }
    return out.str();
}

// The live-load deflection of every member under the walked wheels: every
// part of every beam judged by itself at every place, from the wheels' loads
// without impact or dead load; the part that comes nearest its allowable
// deflection governs. Each member's deflection is its share of that part's
// EI δ over its own EI, and its M_l its share of the moment that gives it.
std::string compareWalkedDeflection(const Line& line, const support_oracle::WheelRow& row, double perShare) {
    std::ostringstream out;
    out.precision(15);
    const double divisor = g_CalcConditions.deflectionDivisor[kCheckGirderSupport];
    const double limit = g_CalcConditions.deflectionLimitMm[kCheckGirderSupport];
    struct Worst {
        double rank = -1.0;
        support_oracle::DeflectedPart part;
    };
    std::vector<Worst> worst;
    std::vector<double> live(line.girders.size());
    const auto judge = [&](const std::vector<double>& shares) {
        for (std::size_t g = 0; g < live.size(); ++g)
            live[g] = shares[g] * perShare;
        const std::vector<support_oracle::DeflectedPart> parts = support_oracle::deflectedParts(line, live);
        worst.resize(parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const double rank = support_oracle::allowableShare(parts[i].ei, parts[i].length, divisor, limit);
            if (rank > worst[i].rank)
                worst[i] = {rank, parts[i]};
        }
    };
    support_oracle::forEachWheelPlace(line, row, 0.0, line.girders.back(), g_CalcConditions.trialInterval, judge);
    Worst governing;
    for (const Worst& w : worst)
        if (w.rank > governing.rank)
            governing = w;
    const bool si = g_DataUnitSystem == 1;
    const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[0];
    for (int m = 0; m < oracleMemberCount(); ++m) {
        const SMemberSection& section = g_CheckMembers[kCheckGirderSupport][m];
        // kN m^3 over N/mm^2 mm^4 is 1e12 mm; tf m^3 over kgf/cm^2 mm^4 is 1e13 cm.
        const double EI = g_CalcConditions.youngModulus * section.secondMoment;
        const double delta = oracleShareOf(m) * governing.part.ei * (si ? 1e12 : 1e13) / EI;
        const double moment = oracleShareOf(m) * governing.part.moment;
        if (!nearOracle(block.members[m].deflection, delta, 1e-7) || !nearOracle(block.memberLiveMoment[m], moment, 1e-7))
            out << "member " << m << " deflection " << block.members[m].deflection << " from M_l "
                << block.memberLiveMoment[m] << " against " << delta << " from " << moment << " ("
                << (governing.part.arm ? "arm " : "span ") << governing.part.length << "); ";
    }
    return out.str();
}

// Computed reactions the oracle works out itself: the T-load (A) in
// parallel loading over the whole deck, one or two vehicles (wheels a apart,
// vehicles b apart, each wheel P1 / 2), walked across by the oracle; along
// the girders one axle, which on a line without overhangs along stands on
// the pile line with its whole load; impact on top, and the girders' own
// weight (no other dead load) over the spans beside the pile line. Every
// segment keeps its largest force over every place: each member's total
// with its own segment's self weight, its parts, and the line's largest
// force; each member's live-load deflection and its M_l. Drawn on the trial
// grid and off it, both overhang methods, both unit systems.
std::string compareWalkedTLoad(const Line& line) {
    std::ostringstream out;
    out.precision(15);
    const STLoad& t = g_TLoads[1];
    support_oracle::WheelRow row;
    const int wheels = g_CalcConditions.tLoadVehicles == 2 ? 4 : 2;
    for (int i = 0; i < wheels; ++i) {
        row.behind.push_back((i / 2) * t.loadData[4] + (i / 2 + i % 2) * t.loadData[3]);
        row.load.push_back(1.0);
    }
    const double perShare = 0.5 * t.loadData[0] * (1.0 + g_LiveLoadSettings[kCheckGirderSupport].impact[0][1]);
    // A girder's own weight w reaches the pile line from half of each span
    // beside it: w L / 2, or w (L + Ln) / 2 between two spans.
    const double beside = g_CalcConditions.considerAdjacentSpan != 0 ? g_ShapeData.adjacentSpan : 0.0;
    const double w = g_CheckDeadLoads[kCheckGirderSupport].girderSelfWeight.intensity;
    const std::vector<double> dead(line.girders.size(), w * (g_ShapeData.span + beside) / 2.0);
    // The deck's spans part 1e-9 m beyond an interior girder (a load on it
    // belongs to the span on its left): forces agree to 1e-7.
    const auto near = [](double got, double want) { return nearOracle(got, want, 1e-7); };
    const support_oracle::WalkedPeaks walked = support_oracle::walkWheels(
        line, row, 0.0, line.girders.back(), g_CalcConditions.trialInterval, perShare, dead);
    for (int e = g_AllGirdersOnPiles ? 1 : 0; e < kEffectCount; ++e) {
        const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[e];
        if (!near(block.cases[0][1].caseMax, walked.largest[e]))
            out << "effect " << e << " largest force " << block.cases[0][1].caseMax << " against "
                << walked.largest[e] << "; ";
        for (int m = 0; m < oracleMemberCount(); ++m) {
            const support_oracle::Design d =
                support_oracle::designOf(line, e, walked.peaks[e], oracleShareOf(m), oracleWeightOf(m));
            const SGirderSupportEnvelope& got = block.members[m];
            if (!near(got.totalForce, d.total()) || !near(got.deadForce, d.dead) ||
                !near(got.reactionForce, d.live))
                out << "effect " << e << " member " << m << ": " << got.reactionForce << " + " << got.deadForce
                    << " against " << d.live << " + " << d.dead << " (segment " << d.segment << "); ";
        }
    }
    if (!g_AllGirdersOnPiles)
        out << compareWalkedDeflection(line, row, 0.5 * t.loadData[0]);
    return out.str();
}

TEST_F(GeneratedSupportOracleTest, ComputedTLoadReactionsMeetTheirStatics) {
    // The oracle's walk is slow: a quarter as many projects.
    const int projects = static_cast<int>(testsupport::EnvNumber("HALVANE_SUPPORT_ORACLE_PROJECTS", 120)) / 4;
    const auto firstSeed = static_cast<std::uint64_t>(testsupport::EnvNumber("HALVANE_SUPPORT_ORACLE_SEED", 1));
    int compared = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + projects; ++seed) {
        const bool si = seed % 2 == 0;
        ASSERT_TRUE(load(si)) << "seed " << seed;
        testsupport::GeneratorSettings settings;
        settings.longestSpan = 10.0;
        settings.coarsestInterval = 0.5;
        settings.liveLoadShare = 1.0;
        settings.lengthsOnTrialGrid = seed % 4 < 2;
        testsupport::ProjectGenerator generator(seed, settings);
        ASSERT_TRUE(generator.draw()) << "seed " << seed;
        g_CalcConditions.computeGirderReactions = 1;
        g_CalcConditions.overhangMethodAcross = (seed / 2) % 2 == 0 ? 1 : 0;
        g_CalcConditions.tLoadVehicles = 1 + static_cast<int>(seed / 3 % 2);
        g_ShapeData.overhangLeft = 0.0;
        g_ShapeData.overhangRight = 0.0;
        SLiveLoadSetting& live = g_LiveLoadSettings[kCheckGirderSupport];
        live = {};
        live.enabled[0][1] = 1;
        live.impact[0][1] = 0.1 * static_cast<double>(seed % 4);
        g_TLoads[1].increaseFactor[kCheckGirderSupport][0] = 1.0;
        g_FreeLoads[kCheckGirderSupport].count = 0;
        g_CheckDeadLoads[kCheckGirderSupport].miscCount = 0;
        g_HandrailLoad.leftIntensity = 0.0;
        g_HandrailLoad.rightIntensity = 0.0;
        if (calculateCheck(kCheckGirderSupport).refused())
            continue;
        const Line line = lineOfRecords();
        const std::string why = compareWalkedTLoad(line);
        ++compared;
        EXPECT_TRUE(why.empty()) << "seed " << seed << (si ? " (SI)" : " (conventional)") << ", "
                                 << (line.overhangBeams ? "張り出し梁" : "片持ち梁＋単純梁") << ": " << why;
    }
    EXPECT_GE(compared, projects / 2);
}

TEST_F(GeneratedSupportOracleTest, EveryDrawnLineMeetsItsStatics) {
    const int projects = static_cast<int>(testsupport::EnvNumber("HALVANE_SUPPORT_ORACLE_PROJECTS", 120));
    const auto firstSeed = static_cast<std::uint64_t>(testsupport::EnvNumber("HALVANE_SUPPORT_ORACLE_SEED", 1));
    int entered = 0, computed = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + projects; ++seed) {
        const bool si = seed % 2 == 0;
        ASSERT_TRUE(load(si)) << "seed " << seed;
        testsupport::GeneratorSettings settings;
        settings.longestSpan = 10.0;
        settings.coarsestInterval = 0.5;
        // Computed reactions sweep every live-load case: one project in six.
        const bool enteredReactions = seed % 6 != 0;
        settings.liveLoadShare = enteredReactions ? 0.5 : 0.3;
        testsupport::ProjectGenerator generator(seed, settings);
        ASSERT_TRUE(generator.draw()) << "seed " << seed;
        g_CalcConditions.computeGirderReactions = enteredReactions ? 0 : 1;
        g_CalcConditions.overhangMethodAcross = (seed / 2) % 2 == 0 ? 1 : 0;
        if (calculateCheck(kCheckGirderSupport).refused())
            continue;
        const Line line = lineOfRecords();
        const std::string why = enteredReactions ? compareEntered(line) : compareComputed(line);
        (enteredReactions ? entered : computed) += 1;
        EXPECT_TRUE(why.empty()) << "seed " << seed << (si ? " (SI)" : " (conventional)") << ", "
                                 << (line.overhangBeams ? "張り出し梁" : "片持ち梁＋単純梁") << ": " << why;
    }
    EXPECT_GE(entered, projects / 3);
    EXPECT_GE(computed, 1);
}

} // namespace

