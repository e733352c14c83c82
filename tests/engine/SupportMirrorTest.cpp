// A structure described twice, the second time mirrored end for end (a load
// on the other overhang, a girder reaction on the other end pile), gives the
// same results in checks 1 to 3: a load counts wherever it stands, and a
// load standing on a pile goes into that pile and into no span's shear.
// Run on the example jetty made symmetric, along and across, with both
// overhang models, the adjacent span there or not, and the girder reactions
// computed or entered.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "engine/substructure/GirderSupport.h"
#include "tests/support/LiveLoadCases.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kDeckWidth = 7.0;

struct Layout {
    const char* name;
    double adjacentSpan;
    std::array<double, 3> piles;
};

// Piles inside the outer girders (overhangs on the pile line) or under them
// (the end girders stand on the end piles).
const Layout kLayouts[] = {
    {"adjacent span, piles inside", 8.0, {0.5, 3.5, 6.5}},
    {"adjacent span, end girders on piles", 8.0, {0.0, 3.5, 7.0}},
    {"one span, piles inside", 0.0, {0.5, 3.5, 6.5}},
    {"one span, end girders on piles", 0.0, {0.0, 3.5, 7.0}},
};

class SupportMirrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_document, std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                  LoadStatus::Ok);
        testsupport::disableEveryLiveLoad();
        for (SFreeLoads& f : g_FreeLoads)
            f = {};
        SShapeData& s = g_ShapeData;
        s.girderCount = 5;
        for (int g = 0; g < 5; ++g)
            s.girderPos[g] = kDeckWidth * g / 4.0;
        s.pileCount = 3;
        s.overhangLeft = 0.5;
        s.span = 8.0;
        s.overhangRight = 0.5;
        g_CalcConditions.considerAdjacentSpan = 1;
    }

    static void apply(const Layout& l) {
        g_ShapeData.adjacentSpan = l.adjacentSpan;
        std::copy(l.piles.begin(), l.piles.end(), g_ShapeData.pilePos);
    }

    static double girderLength() {
        const SShapeData& s = g_ShapeData;
        return s.overhangLeft + s.span + s.adjacentSpan + s.overhangRight;
    }

    // Checks 1 (with mainGirder) to 3 as the calculate command runs them;
    // what their result screens show of the arbitrary loads and the
    // governing values.
    static std::vector<double> results(bool mainGirder) {
        std::vector<double> v;
        const int first = mainGirder ? kCheckMainGirder : kCheckGirderSupport;
        for (int check = first; check <= kCheckIntermediatePile; ++check) {
            const CalcRefusal refusal = calculateCheck(check);
            EXPECT_FALSE(refusal.refused()) << check << ": " << refusal.message;
        }
        const int girderMembers = std::clamp(g_CheckMemberCount[kCheckMainGirder], 0, kMaxCheckMembers);
        const int supportMembers = std::clamp(g_CheckMemberCount[kCheckGirderSupport], 0, kMaxCheckMembers);
        for (int e = 0; e < kEffectCount; ++e) {
            for (int m = 0; m < girderMembers && first == kCheckMainGirder; ++m)
                v.push_back(g_GirderResults.effect[e].freeLoads[m].effectTotal);
            const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[e];
            v.push_back(block.freeLoads.maximum);
            v.push_back(block.cases[0][0].caseMax);
            for (int m = 0; m < supportMembers; ++m)
                v.push_back(block.members[m].totalForce);
        }
        const SPileReactionResults& p = g_PileReactionResults;
        for (const double x : {p.freeLoads.total, p.deadReaction, p.liveReaction, p.maxReaction})
            v.push_back(x);
        return v;
    }

    static void expectSame(const std::vector<double>& a, const std::vector<double>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(std::isfinite(a[i]));
            EXPECT_NEAR(a[i], b[i], 1e-9 * (1.0 + std::fabs(b[i])));
        }
    }

    std::unique_ptr<ProjectDocument> m_document;
};

// One point load of 100 in every check, placed at (across, along) and then
// at the place mirrored across the deck, and end for end. The places: on
// either overhang, on a support line, in a span; across on an end girder,
// between girders, on the middle one. The main girder's arbitrary loads may
// not start beyond its span (the screen refuses them), so check 1 takes
// part in the mirror across only.
TEST_F(SupportMirrorTest, APointLoadAndItsMirrorImage) {
    g_CalcConditions.computeGirderReactions = 1;
    const std::array<double, 2> places[] = {
        {1.75, 0.25}, {0.0, 0.25}, {0.8, 0.5}, {3.5, 0.1}, {0.0, 3.0}, {2.6, 8.5},
    };
    for (const Layout& layout : kLayouts) {
        apply(layout);
        for (const int along : {0, 1}) {
            for (const int across : {0, 1}) {
                g_CalcConditions.overhangMethodAlong = along;
                g_CalcConditions.overhangMethodAcross = across;
                for (const auto& place : places) {
                    const double length = girderLength();
                    if (place[1] > length / 2.0)
                        continue;
                    SCOPED_TRACE(testing::Message() << layout.name << ", methods " << along << across << ", load at "
                                                    << place[0] << " / " << place[1]);
                    const auto loadAt = [&](double y, double x, bool mainGirder) {
                        for (int check = kCheckMainGirder; check <= kCheckIntermediatePile; ++check) {
                            SFreeLoads& f = g_FreeLoads[check];
                            f = {};
                            f.count = 1;
                            f.loadShare = 1.0;
                            f.startAcross[0] = f.endAcross[0] = y;
                            f.startAlong[0] = f.endAlong[0] = x;
                            f.value1[0] = 100.0;
                            f.value5[0] = 0.2;
                        }
                        return results(mainGirder);
                    };
                    const bool mainGirder = place[1] < g_ShapeData.overhangLeft + g_ShapeData.span;
                    const std::vector<double> here = loadAt(place[0], place[1], mainGirder);
                    double largest = 0.0;
                    for (const double v : here)
                        largest = std::max(largest, std::fabs(v));
                    EXPECT_GT(largest, 1.0);
                    expectSame(loadAt(kDeckWidth - place[0], place[1], mainGirder), here);
                    expectSame(loadAt(kDeckWidth - place[0], length - place[1], false),
                               loadAt(place[0], place[1], false));
                }
            }
        }
    }
}

// Entered girder reactions: one girder's reaction against the same on the
// mirrored girder, the end girders standing on the end piles or not.
TEST_F(SupportMirrorTest, AnEnteredReactionAndItsMirrorImage) {
    g_CalcConditions.computeGirderReactions = 0;
    for (const Layout& layout : kLayouts) {
        apply(layout);
        for (const int across : {0, 1}) {
            g_CalcConditions.overhangMethodAcross = across;
            for (int g = 0; g < 2; ++g) {
                SCOPED_TRACE(testing::Message() << layout.name << ", method " << across << ", girder " << g);
                const auto reactionOn = [](int girder) {
                    SGirderReactions& r = g_GirderReactions;
                    r = {};
                    r.reactionForMoment[girder] = 80.0;
                    r.reactionForShear[girder] = 60.0;
                    CalcGirderSupport();
                    std::vector<double> v;
                    for (int e = 0; e < kEffectCount; ++e) {
                        v.push_back(g_GirderSupportResults.effect[e].cases[0][0].caseMax);
                        for (int m = 0; m < std::clamp(g_CheckMemberCount[kCheckGirderSupport], 0, kMaxCheckMembers);
                             ++m)
                            v.push_back(g_GirderSupportResults.effect[e].members[m].totalForce);
                    }
                    return v;
                };
                expectSame(reactionOn(4 - g), reactionOn(g));
            }
        }
    }
}

// A girder standing on a pile loads that pile only: the girder support's
// shear takes nothing from it, whichever pile it is.
TEST_F(SupportMirrorTest, AReactionOnAPileGivesNoShear) {
    g_CalcConditions.computeGirderReactions = 0;
    apply(kLayouts[1]);
    for (const int across : {0, 1}) {
        g_CalcConditions.overhangMethodAcross = across;
        for (const int g : {0, 2, 4}) {
            SCOPED_TRACE(testing::Message() << "method " << across << ", girder " << g);
            g_GirderReactions = {};
            g_GirderReactions.reactionForShear[g] = 60.0;
            g_GirderReactions.reactionForMoment[g] = 80.0;
            CalcGirderSupport();
            EXPECT_EQ(g_GirderSupportResults.effect[1].cases[0][0].caseMax, 0.0);
            EXPECT_EQ(g_GirderSupportResults.effect[0].cases[0][0].caseMax, 0.0);
        }
    }
}

}  // namespace
