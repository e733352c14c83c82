// Loads at the ends of the girder line and beside its supports, each row a
// structure and its mirror image held to hand statics: L-loads along with
// the overhanging-beam model and with loading ranges, an arbitrary load on
// an overhang, handrails beside a girder, a truck crane within a range
// across, and one span carrying both overhangs. Rows of the main girder take
// the section forces of the overhanging beam: overhang d, span E, a uniform
// load q over the whole beam shears the span beside the support by
// q (E / 2 + d^2 / (2 E)), a band of length D <= E beside the support by
// q D (1 - D / (2 E)).

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/DeadLoads.h"
#include "tests/support/LiveLoadCases.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace LiveLoadKind;

void placeGirders(const std::vector<double>& girders) {
    g_ShapeData.girderCount = static_cast<int>(girders.size());
    std::copy(girders.begin(), girders.end(), g_ShapeData.girderPos);
}

void placeSpans(double ll, double l, double ln, double lr) {
    g_ShapeData.overhangLeft = ll;
    g_ShapeData.span = l;
    g_ShapeData.adjacentSpan = ln;
    g_ShapeData.overhangRight = lr;
}

// One uniform arbitrary load over the whole deck across, from along0 to
// along1, of q per square metre.
void uniformFreeLoad(int check, double along0, double along1, double q) {
    SFreeLoads& f = g_FreeLoads[check];
    f = {};
    f.count = 1;
    f.type[0] = 1;
    f.loadShare = 1.0;
    f.startAcross[0] = 0.0;
    f.endAcross[0] = g_ShapeData.girderPos[g_ShapeData.girderCount - 1];
    f.startAlong[0] = along0;
    f.endAlong[0] = along1;
    f.value1[0] = q;
}

void calculate(int check) {
    const CalcRefusal refusal = calculateCheck(check);
    ASSERT_FALSE(refusal.refused()) << check << ": " << refusal.message;
}

struct LoadCaseRow {
    const char* what;
    // The structure (false) or its mirror image (true): the values to hold.
    std::function<std::vector<double>(bool mirror)> run;
    std::vector<double> hand;   // empty: the mirror image only
};

class EndLoadCasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_document, std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                  LoadStatus::Ok);
        std::copy(std::begin(g_LLoads), std::end(g_LLoads), m_lLoads);
        reset();
    }

    // The example's L-loads and no live load, range or arbitrary load a row
    // before has set.
    void reset() {
        std::copy(std::begin(m_lLoads), std::end(m_lLoads), g_LLoads);
        for (SLiveLoadSetting& s : g_LiveLoadSettings)
            s = {};
        for (SFreeLoads& f : g_FreeLoads)
            f = {};
        g_HandrailLoad = {};
        g_CalcConditions.trialInterval = 0.05;
        g_CalcConditions.computeGirderReactions = 1;
    }

    std::unique_ptr<ProjectDocument> m_document;
    SLLoad m_lLoads[std::size(g_LLoads)]{};
};

// The main girder's L-load A case of one effect: its two parts per unit of
// the girder's share (p1 band, p2 band).
std::vector<double> lLoadParts(int effect) {
    const SGirderCaseRecord& r = g_GirderResults.effect[effect].caseRecords[0][kLLoadA][0];
    return {std::fabs(r.effectPart1 / r.girderLoad), std::fabs(r.effectPart2 / r.girderLoad2)};
}

void useLLoadA(double loadingLength) {
    g_LLoads[1].p1Bending = 10.0;
    g_LLoads[1].p1Shear = 12.0;
    g_LLoads[1].p2 = 3.5;
    g_LLoads[1].loadingLength = loadingLength;
    testsupport::enableOnlyParallelLiveLoad(kLLoadA);
}

// Checks 1 to 3 with one kind along and its loading range along (none when
// from equals to): the main girder's moment and shear, the live reaction of
// the girder support and of the piles.
std::vector<double> alongChecks(int kind, double from, double to) {
    testsupport::enableOnlyParallelLiveLoad(kind);
    for (int check = kCheckMainGirder; check <= kCheckIntermediatePile; ++check) {
        g_LiveLoadSettings[check].rangeStartAlong[0][kind] = from;
        g_LiveLoadSettings[check].rangeEndAlong[0][kind] = to;
    }
    std::vector<double> v;
    for (int check = kCheckMainGirder; check <= kCheckIntermediatePile; ++check)
        calculate(check);
    v.push_back(g_GirderResults.effect[0].caseMax[0][kind][0].effect);
    v.push_back(g_GirderResults.effect[1].caseMax[0][kind][0].effect);
    v.push_back(g_GirderSupportResults.effect[0].cases[0][kind].liveReaction);
    v.push_back(g_PileReactionResults.cases[0][kind].liveReaction);
    return v;
}

TEST_F(EndLoadCasesTest, MirrorImagesGiveTheHandValues) {
    const std::vector<LoadCaseRow> rows = {
        // L-load A along an 8 m span with a 1.5 m overhang, the overhanging
        // beam: the shear beside the support, D = 3: 3 (1 - 3 / 16) of the
        // p1 band and 4 + 2.25 / 16 of the p2 band; not 0 at the free tip.
        {"main girder, L-load A shear with an overhanging beam",
         [](bool mirror) {
             g_CalcConditions.overhangMethodAlong = 1;
             placeSpans(mirror ? 1.5 : 0.0, 8.0, 0.0, mirror ? 0.0 : 1.5);
             useLLoadA(3.0);
             calculate(kCheckMainGirder);
             return lLoadParts(1);
         },
         {2.4375, 4.140625}},
        // A 2 m overhang beside a 6 m span and D = 7, longer than the span:
        // the band from the tip over the support, (2 - s)^2 / 12 + (s + 5)
        // - (s + 5)^2 / 12 at its start s, falls with s: 3.25 at s = 0; the
        // p2 band 3 + 4 / 12.
        {"main girder, L-load A shear with a band longer than the span",
         [](bool mirror) {
             g_CalcConditions.overhangMethodAlong = 1;
             placeSpans(mirror ? 2.0 : 0.0, 6.0, 0.0, mirror ? 0.0 : 2.0);
             useLLoadA(7.0);
             calculate(kCheckMainGirder);
             return lLoadParts(1);
         },
         {3.25, 10.0 / 3.0}},
        // D = 2.5 beside a 3 m span: the overhang's side of the support
        // governs, with the band and the p2 load over the whole overhang.
        {"main girder, L-load A shear on the overhang's side",
         [](bool mirror) {
             g_CalcConditions.overhangMethodAlong = 1;
             placeSpans(mirror ? 2.0 : 0.0, 3.0, 0.0, mirror ? 0.0 : 2.0);
             useLLoadA(2.5);
             calculate(kCheckMainGirder);
             return lLoadParts(1);
         },
         {2.0, 2.0}},
        // An arbitrary load over the right overhang only (0.37 m and
        // 1.23 m, the overhanging beam): the support's shear on the overhang
        // side is the whole load, q Lr, as at the left end, whole or cut in
        // two.
        {"main girder, arbitrary load on the overhang",
         [](bool mirror) {
             std::vector<double> v;
             g_CalcConditions.overhangMethodAlong = 1;
             for (const double lr : {0.37, 1.23}) {
                 placeSpans(mirror ? lr : 0.0, 5.0, 0.0, mirror ? 0.0 : lr);
                 uniformFreeLoad(kCheckMainGirder, mirror ? 0.0 : 5.0, mirror ? lr : 5.0 + lr, 10.0);
                 calculate(kCheckMainGirder);
                 const SGirderFreeLoadResult& shear = g_GirderResults.effect[1].freeLoads[0];
                 const double q = shear.uniformAlong[0][2];
                 v.push_back(shear.effectTotal / q);
                 // The same load cut in two at mid-length.
                 SFreeLoads& f = g_FreeLoads[kCheckMainGirder];
                 f.count = 2;
                 f.type[1] = 1;
                 f.startAcross[1] = f.startAcross[0];
                 f.endAcross[1] = f.endAcross[0];
                 f.value1[1] = f.value1[0];
                 f.endAlong[1] = f.endAlong[0];
                 f.endAlong[0] = f.startAlong[1] = (f.startAlong[0] + f.endAlong[0]) / 2.0;
                 calculate(kCheckMainGirder);
                 v.push_back(g_GirderResults.effect[1].freeLoads[0].effectTotal / q);
             }
             return v;
         },
         {0.37, 0.37, 1.23, 1.23}},
        // An arbitrary load of 0.37 m in the span beside the support of a
        // 1 m overhang, 5 m span: the span's side of the support takes
        // 0.37 (1 - 0.37 / 10) of q, at the left end as at the right.
        {"main girder, arbitrary load in the span beside an overhang's support",
         [](bool mirror) {
             g_CalcConditions.overhangMethodAlong = 1;
             placeSpans(mirror ? 0.0 : 1.0, 5.0, 0.0, mirror ? 1.0 : 0.0);
             uniformFreeLoad(kCheckMainGirder, mirror ? 4.63 : 1.0, mirror ? 5.0 : 1.37, 10.0);
             calculate(kCheckMainGirder);
             const SGirderFreeLoadResult& shear = g_GirderResults.effect[1].freeLoads[0];
             return std::vector<double>{shear.effectTotal / shear.uniformAlong[0][2]};
         },
         {0.37 * (1.0 - 0.037)}},
        // L-loads along with the overhanging beam or a loading range: each
        // check as in the mirror image.
        // The example's L-loads A and B along a 1.38 m overhang and two
        // 5.72 m spans, the overhanging beam: the p1 strip is the heavier
        // strip the search lists, at either end (it took a p2 strip in one
        // image and lost three quarters of the reaction). A finer trial
        // interval keeps the search's steps below the tolerance.
        {"L-loads along, overhanging beam, checks 1 to 3",
         [](bool mirror) {
             g_CalcConditions.overhangMethodAlong = 1;
             g_CalcConditions.considerAdjacentSpan = 1;
             g_CalcConditions.trialInterval = 0.01;
             placeSpans(mirror ? 0.0 : 1.38, 5.72, 5.72, mirror ? 1.38 : 0.0);
             std::vector<double> v = alongChecks(kLLoadA, 0.0, 0.0);
             const std::vector<double> b = alongChecks(kLLoadB, 0.0, 0.0);
             v.insert(v.end(), b.begin(), b.end());
             return v;
         },
         {}},
        {"L-loads along within a range, checks 1 to 3",
         [](bool mirror) {
             std::vector<double> v;
             for (const int method : {0, 1}) {
                 g_CalcConditions.overhangMethodAlong = method;
                 g_CalcConditions.considerAdjacentSpan = 1;
                 placeSpans(mirror ? 1.2 : 1.5, mirror ? 7.0 : 6.0, mirror ? 6.0 : 7.0, mirror ? 1.5 : 1.2);
                 useLLoadA(3.0);
                 for (const int kind : {kLLoadOld, kLLoadA}) {
                     const std::vector<double> k =
                         alongChecks(kind, mirror ? 15.7 - 14.1 : 2.95, mirror ? 15.7 - 2.95 : 14.1);
                     v.insert(v.end(), k.begin(), k.end());
                 }
             }
             return v;
         },
         {}},
        // One 8 m span with 2 m overhangs, the overhanging beam, and an
        // arbitrary load of 1 per metre along the girder over the left
        // overhang and 6 m of the span: R1 = (2 x 9 + 6 x 5) / 8 = 6, the
        // span's moment -2 (1 + u) + 6 u - u^2 / 2 peaks at u = 4 with 6;
        // the overhang's load relieves the span (the span's part alone
        // would bend it by 7.03). The shear beside the left support, inside
        // the span: R1 - 2 = 4.
        {"main girder, one span with both overhangs",
         [](bool mirror) {
             g_CalcConditions.overhangMethodAlong = 1;
             placeSpans(2.0, 8.0, 0.0, 2.0);
             uniformFreeLoad(kCheckMainGirder, mirror ? 4.0 : 0.0, mirror ? 12.0 : 8.0, 10.0);
             calculate(kCheckMainGirder);
             const SGirderFreeLoadResult& moment = g_GirderResults.effect[0].freeLoads[0];
             const SGirderFreeLoadResult& shear = g_GirderResults.effect[1].freeLoads[0];
             const double q = moment.uniformAlong[0][2];
             return std::vector<double>{moment.effectTotal / q, shear.effectTotal / q};
         },
         {6.0, 4.0}},
        // The same line and a point load of P on the right support (the
        // left one in the mirror image): it shears the span beside the
        // support by P, once, though both end beams hold that support.
        {"main girder, point load on a support of one span with both overhangs",
         [](bool mirror) {
             g_CalcConditions.overhangMethodAlong = 1;
             placeSpans(2.0, 8.0, 0.0, 2.0);
             SFreeLoads& f = g_FreeLoads[kCheckMainGirder];
             f = {};
             f.count = 1;
             f.type[0] = 0;
             f.loadShare = 1.0;
             f.startAcross[0] = f.endAcross[0] = g_ShapeData.girderPos[1];
             f.startAlong[0] = f.endAlong[0] = mirror ? 2.0 : 10.0;
             f.value1[0] = 10.0;
             calculate(kCheckMainGirder);
             const SGirderFreeLoadResult& shear = g_GirderResults.effect[1].freeLoads[0];
             return std::vector<double>{shear.effectTotal / shear.pointAlong[0][1]};
         },
         {1.0}},
        // Two uniform loads of q per metre on a 2 m overhang beside a 6 m
        // span, the overhanging beam: one over the whole overhang, one over
        // its outer metre. Both on the one beam, the support's moment is
        // q 2^2 / 2 + q 1 (2 - 0.5) = 3.5 q (the load short of the support
        // bends it too; 1.9 m from the tip the two give only 3.205 q).
        {"main girder, two loads on an overhang",
         [](bool mirror) {
             g_CalcConditions.overhangMethodAlong = 1;
             placeSpans(mirror ? 0.0 : 2.0, 6.0, 0.0, mirror ? 2.0 : 0.0);
             uniformFreeLoad(kCheckMainGirder, mirror ? 6.0 : 0.0, mirror ? 8.0 : 2.0, 10.0);
             SFreeLoads& f = g_FreeLoads[kCheckMainGirder];
             f.count = 2;
             f.type[1] = 1;
             f.startAcross[1] = f.startAcross[0];
             f.endAcross[1] = f.endAcross[0];
             f.value1[1] = f.value1[0];
             f.startAlong[1] = mirror ? 7.0 : 0.0;
             f.endAlong[1] = mirror ? 8.0 : 1.0;
             calculate(kCheckMainGirder);
             const SGirderFreeLoadResult& moment = g_GirderResults.effect[0].freeLoads[0];
             return std::vector<double>{moment.effectTotal / moment.uniformAlong[0][2]};
         },
         {3.5}},
        // A working truck crane across within a loading range of the pile
        // check, the crane free to travel past the deck's edges: piles at
        // 0.5, 2 and 6.5 m, the range over either half of the deck.
        {"piles, working truck crane within a range across",
         [](bool mirror) {
             std::vector<double> v;
             testsupport::setGridCranes();
             g_CalcConditions.trialPatternAcross = 0;
             const std::vector<double> piles{0.5, 2.0, 6.5};
             for (std::size_t i = 0; i < piles.size(); ++i)
                 g_ShapeData.pilePos[i] = mirror ? 7.0 - piles[piles.size() - 1 - i] : piles[i];
             for (const int direction : {0, 1}) {
                 for (const double from : {0.0, 3.5}) {
                     const double to = from + 3.5;
                     SLiveLoadSetting& s = g_LiveLoadSettings[kCheckIntermediatePile];
                     s = {};
                     s.enabled[direction][kTruckWork] = 1;
                     s.rangeStartAcross[direction][kTruckWork] = mirror ? 7.0 - to : from;
                     s.rangeEndAcross[direction][kTruckWork] = mirror ? 7.0 - from : to;
                     calculate(kCheckIntermediatePile);
                     v.push_back(g_PileReactionResults.cases[direction][kTruckWork].liveReaction);
                 }
             }
             return v;
         },
         {}},
        // The old L-load within 6 m loading ranges along spans of 8 m and
        // 6 m with overhangs of 1.5 m and 0.35 m, either beam model: its
        // line load stands within the range where it shears a support most
        // (at the free tip, outside a range, it sheared one image by 14.4
        // where the other took 107.9). The shear only: the moment's line
        // load stands at the grid section nearest the uniform part's peak,
        // which two equally near sections of the grid leave to the end the
        // grid starts from.
        {"main girder, old L-load within a range",
         [](bool mirror) {
             std::vector<double> v;
             for (const int method : {0, 1}) {
                 g_CalcConditions.overhangMethodAlong = method;
                 placeSpans(mirror ? 0.35 : 1.5, mirror ? 6.0 : 8.0, mirror ? 8.0 : 6.0, mirror ? 1.5 : 0.35);
                 for (const double from : {0.2, 1.0, 2.95, 9.0}) {
                     const double to = from + 6.0;
                     const std::vector<double> k = alongChecks(kLLoadOld, mirror ? 15.85 - to : from,
                                                               mirror ? 15.85 - from : to);
                     v.push_back(k[1]);
                 }
             }
             return v;
         },
         {}},
        // Six girders 0.53 m apart, handrails 0.06 m and 0.48 m inside the
        // outer girders (0.3 and 0.5 per metre), misc. dead load 1 per
        // square metre: the girder beside the 0.48 m handrail carries
        // 0.53 + 0.5, more than any other; its mirror image swaps the rails.
        {"main girder, handrail beside a girder",
         [](bool mirror) {
             placeGirders({0.0, 0.53, 1.06, 1.59, 2.12, 2.65});
             g_HandrailLoad = mirror ? SHandrailLoad{0.48, 0.06, 0.5, 0.3, 0, 0}
                                     : SHandrailLoad{0.06, 0.48, 0.3, 0.5, 0, 0};
             SCheckDeadLoad d{};
             d.miscCount = 1;
             d.misc[0].intensity = 1.0;
             SDeadLoadEffects e{};
             CalcDeadLoadEffects(d, e, 1, kCheckMainGirder);
             return std::vector<double>{e.lineLoad[0], e.handrail[0], e.width[0]};
         },
         {1.03, 0.5, 0.53}},
    };
    for (const LoadCaseRow& row : rows) {
        SCOPED_TRACE(row.what);
        reset();
        const std::vector<double> v = row.run(false);
        reset();
        const std::vector<double> m = row.run(true);
        ASSERT_EQ(v.size(), m.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_NEAR(m[i], v[i], 1e-6 * std::max(1.0, std::fabs(v[i]))) << "value " << i;
            if (i < row.hand.size()) {
                EXPECT_NEAR(v[i], row.hand[i], 1e-6 * std::max(1.0, std::fabs(row.hand[i]))) << i;
            }
        }
    }
}

}  // namespace
