// Generated structures against their mirror images: a project and the same
// project seen from its other end (across the girders, and along them where
// the girder line's mirror image is a line the screens can enter) give the
// same check states, refusals and governing values in all nine checks.
// Checks 4 to 8 take what their screens propose from the calculated checks
// (the piles' reactions and horizontal force, the pile spacings, the girder
// support's members and shear forces) in three pairs of four, their entered
// values in the fourth.
//
// The projects come from the field table's generator (every field in its
// screen range at its screen's decimals, every crane and live-load kind,
// loading ranges, handrails, entered reactions, arbitrary loads of every
// type, soil layers, pile, bracing, tie and bolt records). The moving loads
// are placed a trial interval apart from one end: where they run, the
// generator keeps the lengths they are built of and move over on the
// interval's grid, so that the mirror image's positions are the original's.
// Every other length lies anywhere at its decimals: the sections of a beam
// hold the positions of its loads and supports.
//
// HALVANE_MIRROR_PAIRS sets the number of pairs, HALVANE_MIRROR_INTERVAL the
// finest trial interval drawn (0.001 for the fine run), HALVANE_MIRROR_SEED
// the first seed. A pair that differs prints its seed and writes both
// project files.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "input/BoltDesign.h"
#include "input/SubstructurePresets.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/support/EnvNumber.h"
#include "tests/support/LiveLoadCases.h"
#include "tests/support/LoadProject.h"
#include "tests/support/ProjectGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace LiveLoadKind;

constexpr int kMirrorChecks = kDesignCheckCount;
// Tag of the girder support's case and arbitrary-load maxima among the values,
// and of its members' deflections.
constexpr int kSupportMaxima = 10;
constexpr int kSupportDeflection = 11;

// What the check states and the result screens show of the nine checks.
struct MirrorOutcome {
    bool loaded = false;   // a live or arbitrary load reached the piles
    std::vector<std::string> refusals;
    std::vector<int> states;
    std::vector<double> values;
    std::vector<int> checkOf;   // the check each value belongs to
    // Values compared on a scale of their own (index, scale), the others
    // on 1e-3 at least.
    std::vector<std::pair<std::size_t, double>> scales;
};

// What the condition screens of checks 4 to 8 propose from the calculated
// checks, taken as a user who leaves their fields empty takes it: the head
// forces from the intermediate piles, the bracing's and ties' spacing, force
// and counts from the piles and the shape, the bolts' members and shear
// forces linked from the girder support.
void takeProposals() {
    SPileHeadConditions& e = g_EmbedmentConditions;
    e.verticalLoad = 0.0;
    PresetEmbedmentConditions(e);
    SPileHeadConditions& p = g_PileConditions;
    p.verticalLoad = p.horizontalLoad = p.horizontalLoadOther = 0.0;
    PresetPileConditions(p, g_CalcConditions.pileCalcType == 0);
    SBracingData& b = g_BracingData;
    b.verticalDimension = b.horizontalForce = b.horizontalDimension = 0.0;
    b.tierCount = b.setCount = 0;
    PresetBracingData(b);
    STieData& t = g_TieData;
    t.horizontalDimension = t.horizontalForce = 0.0;
    t.tierCount = t.tieCount = 0;
    PresetTieData(t);
    BoltDesignData bolts{g_CheckMemberCount[kCheckBolt], {}, g_BoltData};
    std::copy(std::begin(g_CheckMembers[kCheckBolt]), std::end(g_CheckMembers[kCheckBolt]), bolts.members);
    if (LinkBoltsToGirderSupport(bolts)) {
        g_CheckMemberCount[kCheckBolt] = bolts.memberCount;
        std::copy(std::begin(bolts.members), std::end(bolts.members), g_CheckMembers[kCheckBolt]);
        g_BoltData = bolts.bolt;
    }
}

MirrorOutcome calculateMirrored(bool proposals) {
    MirrorOutcome out;
    for (int check = 0; check < kMirrorChecks; ++check) {
        if (check == kCheckEmbedment && proposals)
            takeProposals();
        const CalcRefusal refusal = calculateCheck(check);
        out.refusals.push_back(refusal.refused() ? refusal.message : std::string());
        out.states.push_back(g_CheckState[check]);
    }
    const auto members = [](int check) { return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); };
    const auto tag = [&out](int check) { out.checkOf.resize(out.values.size(), check); };
    for (int e = 0; e < 2; ++e) {
        for (int m = 0; m < members(kCheckFloorSystem); ++m) {
            const SFloorMemberEnvelope& f = g_FloorResults[e].memberEnvelope[m];
            out.values.insert(out.values.end(), {f.total, f.bendingStress, f.shearStress, f.deflection});
        }
        tag(kCheckFloorSystem);
        for (int m = 0; m < members(kCheckMainGirder); ++m) {
            const SGirderEnvelope& g = g_GirderResults.effect[e].envelope[m];
            out.values.insert(out.values.end(), {g.total, g.bendingStress, g.shearStress, g.deflection});
        }
        tag(kCheckMainGirder);
        for (int m = 0; m < members(kCheckGirderSupport); ++m) {
            const SGirderSupportEnvelope& s = g_GirderSupportResults.effect[e].members[m];
            out.values.insert(out.values.end(), {s.totalForce, s.bendingStress, s.shearStress});
        }
        tag(kCheckGirderSupport);
        for (int m = 0; m < members(kCheckGirderSupport); ++m)
            out.values.push_back(g_GirderSupportResults.effect[e].members[m].deflection);
        tag(kSupportDeflection);
        // The governing values themselves, apart from the member values
        // that add the self weight of the governing segment.
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int k = 0; k < kLiveLoadKindCount; ++k)
                out.values.push_back(g_GirderSupportResults.effect[e].cases[d][k].caseMax);
        out.values.push_back(g_GirderSupportResults.effect[e].freeLoads.maximum);
        tag(kSupportMaxima);
    }
    const SPileReactionResults& p = g_PileReactionResults;
    out.values.insert(out.values.end(), {p.deadReaction, p.liveReaction, p.maxReaction});
    tag(kCheckIntermediatePile);
    out.loaded = std::fabs(p.liveReaction) > 1e-6;

    // The piles: the loads they took, their bearing and, in the pile
    // design, their head and the stresses of each axis.
    const auto bearing = [&out](const SPileBearingResult& r) {
        out.values.insert(out.values.end(), {double(r.status), double(r.layerCount), r.ultimateCapacity,
                                             r.allowableCapacity});
    };
    out.values.push_back(g_EmbedmentConditions.verticalLoad);
    for (int m = 0; m < members(kCheckEmbedment); ++m) {
        bearing(g_PileBearingResults[0][m]);
        out.values.push_back(g_PileMembers[0][m].requiredEmbedment);
    }
    tag(kCheckEmbedment);
    const SPileHeadConditions& head = g_PileConditions;
    out.values.insert(out.values.end(), {head.verticalLoad, head.horizontalLoad, head.horizontalLoadOther,
                                         head.projection});
    for (int m = 0; m < members(kCheckPile); ++m) {
        bearing(g_PileBearingResults[1][m]);
        const SPileDesignResult& d = g_PileDesignResults[m];
        out.values.insert(out.values.end(), {double(d.status), double(d.bendingBeyondFormula)});
        for (const SPileAxisResult& a : d.axis) {
            // The depth of the largest moment on the pile's own length 1/beta
            // (m): where the moment peaks at the surface the stationary point
            // lies at it or a hair below to rounding (2.1e-8 m against 0 in a
            // pile of 1/beta 0.36 m, the moments alike to 3e-9).
            if (a.beta > 0.0)
                out.scales.emplace_back(out.values.size() + 5, 1.0 / a.beta);
            out.values.insert(out.values.end(), {a.beta, a.headDisplacement, a.groundDisplacement, a.moment1, a.moment2,
                                                 a.maxMomentDepth, a.axialStress, a.bendingStress, a.bendingStressWeak,
                                                 a.stressRatio, a.combinedStress, a.kH, a.tipVerticalLoad,
                                                 a.tipHorizontalLoad, a.tipMoment});
        }
    }
    tag(kCheckPile);
    const SBracingData& b = g_BracingData;
    out.values.insert(out.values.end(), {b.verticalDimension, b.horizontalDimension, b.horizontalForce,
                                         double(b.tierCount), double(b.setCount), b.axialForce, b.angleDegrees,
                                         b.slendernessLimit});
    for (int m = 0; m < members(kCheckBracing); ++m)
        out.values.insert(out.values.end(), {b.memberStress[m], b.slenderness[m]});
    tag(kCheckBracing);
    const STieData& t = g_TieData;
    out.values.insert(out.values.end(), {t.horizontalDimension, t.horizontalForce, double(t.tierCount),
                                         double(t.tieCount), t.slendernessLimit});
    for (int m = 0; m < members(kCheckHorizontalTie); ++m)
        out.values.insert(out.values.end(), {t.memberStress[m], t.slenderness[m]});
    tag(kCheckHorizontalTie);
    const SBoltData& bolts = g_BoltData;
    for (int m = 0; m < members(kCheckBolt); ++m)
        out.values.insert(out.values.end(), {bolts.shearForce[m], bolts.requiredCount[m], bolts.bearingStress[m],
                                             bolts.shearStress[m]});
    tag(kCheckBolt);
    return out;
}

// The refusals, the states and every value equal to 1e-6 relative; why
// says what differs.
bool sameOutcome(const MirrorOutcome& a, const MirrorOutcome& b, std::string& why) {
    std::ostringstream s;
    for (int check = 0; check < kMirrorChecks; ++check)
        if (a.refusals[check] != b.refusals[check])
            s << "refusal of check " << check << ": '" << a.refusals[check] << "' against '" << b.refusals[check]
              << "'; ";
    for (int check = 0; check < kMirrorChecks; ++check)
        if (a.states[check] != b.states[check])
            s << "state of check " << check << " differs; ";
    if (a.values.size() != b.values.size()) {
        s << "value counts differ; ";
    } else {
        std::vector<double> floors(a.values.size(), 1e-3);
        for (const MirrorOutcome* o : {&a, &b})
            for (const auto& [i, scale] : o->scales)
                if (i < floors.size() && std::isfinite(scale))
                    floors[i] = std::max(floors[i], scale);
        for (std::size_t i = 0; i < a.values.size(); ++i) {
            const double x = a.values[i], y = b.values[i];
            const double scale = std::max({std::fabs(x), std::fabs(y), floors[i]});
            // Equal infinities, or no number on both sides (a pile's stress
            // ratio beyond its bending formula), are the same outcome:
            // whether a report may show them is for the sound-input
            // relation to say.
            const bool same = x == y || (std::isnan(x) && std::isnan(y));
            if (!same && (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x - y) > 1e-6 * scale))
                s << "check " << a.checkOf[i] << " value " << i << ": " << x << " against " << y << "; ";
        }
    }
    why = s.str();
    return why.empty();
}

class GeneratedMirrorTest : public ::testing::Test {
protected:
    void SetUp() override { m_document = std::make_unique<ProjectDocument>(); }

    bool load(bool si) { return m_examples[si ? 0 : 1].load(*m_document) == LoadStatus::Ok; }

    void save(std::uint64_t seed, const char* which, bool si) {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "halvane-mirror";
        std::filesystem::create_directories(dir);
        const std::string path =
            (dir / ("seed-" + std::to_string(seed) + "-" + which + (si ? ".pzs" : ".pzm"))).string();
        if (m_document->SaveProjectFile(path))
            std::printf("  written %s\n", path.c_str());
    }

    enum class Pair { NotDrawn, Refused, Compared, Loaded };

    // Draws the project of seed, calculates it and its mirror image and
    // expects the same outcome; a pair that differs prints its seed and
    // writes both project files.
    Pair comparePair(std::uint64_t seed, const testsupport::GeneratorSettings& settings) {
        const bool si = seed % 2 == 0;
        if (!load(si)) {
            ADD_FAILURE() << "seed " << seed << ": the example does not load";
            return Pair::NotDrawn;
        }
        testsupport::ProjectGenerator generator(seed, settings);
        if (!generator.draw()) {
            ADD_FAILURE() << "seed " << seed << ": " << testsupport::ScreenRefusal();
            return Pair::NotDrawn;
        }
        const bool moving = generator.liveLoads();
        const bool along = testsupport::MirrorableAlong() && seed % 3 != 0;
        const bool proposals = seed % 4 != 0;
        // The proposals are taken over the drawn records on both sides.
        auto drawn = std::make_unique<ProjectRecords>();
        captureProjectRecords(*drawn, m_document->m_itemSelection);
        const MirrorOutcome original = calculateMirrored(proposals);
        // A generated project the calculation refuses in checks 0 to 3 is
        // drawn again; a refusal below them is an outcome to compare.
        if (std::any_of(original.refusals.begin(), original.refusals.begin() + kLiveLoadCheckCount,
                        [](const std::string& r) { return !r.empty(); }))
            return Pair::Refused;
        commitProjectRecords(*drawn, m_document->m_itemSelection);
        if (along)
            testsupport::MirrorAlong();
        else
            testsupport::MirrorAcross();
        const MirrorOutcome image = calculateMirrored(proposals);
        std::string why;
        // Every state and value of the nine checks is held.
        if (!sameOutcome(original, image, why)) {
            std::ostringstream kinds;
            for (int d = 0; d < kLoadingDirectionCount; ++d)
                for (int k = 0; k < kLiveLoadKindCount; ++k)
                    if (g_LiveLoadSettings[0].enabled[d][k] != 0)
                        kinds << " " << d << "/" << k;
            ADD_FAILURE() << "seed " << seed << " kinds" << kinds.str() << " (mirrored " << (along ? "along" : "across")
                          << (moving ? ", moving loads" : ", arbitrary loads")
                          << (proposals ? ", proposals taken" : "") << "): " << why;
            save(seed, "mirror", si);
            if (along)
                testsupport::MirrorAlong();
            else
                testsupport::MirrorAcross();
            save(seed, "original", si);
        }
        return original.loaded ? Pair::Loaded : Pair::Compared;
    }

    // A pair of files held in tests/engine/data/mirror: a project and its
    // mirror image ("<name>-mirror"), both calculated and compared. A pair
    // kept for a check above the piles need not load them.
    void expectFilePairAlike(const char* name, bool reachesPiles = true) {
        const std::string base = std::string(HALVANE_SOURCE_DIR) + "/tests/engine/data/mirror/" + name;
        const std::string mirror = base.substr(0, base.size() - 4) + "-mirror" + base.substr(base.size() - 4);
        ASSERT_EQ(testsupport::LoadProjectFile(*m_document, base), LoadStatus::Ok) << name;
        const MirrorOutcome original = calculateMirrored(true);
        ASSERT_EQ(testsupport::LoadProjectFile(*m_document, mirror), LoadStatus::Ok) << name;
        const MirrorOutcome image = calculateMirrored(true);
        EXPECT_TRUE(original.loaded || !reachesPiles) << name;
        std::string why;
        EXPECT_TRUE(sameOutcome(original, image, why)) << name << ": " << why;
    }

    // The project as the records stand against its mirror image (along the
    // girders or across them), both calculated and compared.
    void expectMirrorImageAlike(bool along) {
        auto kept = std::make_unique<ProjectRecords>();
        captureProjectRecords(*kept, m_document->m_itemSelection);
        const MirrorOutcome original = calculateMirrored(true);
        ASSERT_TRUE(original.refusals[kCheckIntermediatePile].empty()) << original.refusals[kCheckIntermediatePile];
        commitProjectRecords(*kept, m_document->m_itemSelection);
        if (along)
            testsupport::MirrorAlong();
        else
            testsupport::MirrorAcross();
        const MirrorOutcome image = calculateMirrored(true);
        std::string why;
        EXPECT_TRUE(sameOutcome(original, image, why)) << why;
    }

    std::unique_ptr<ProjectDocument> m_document;
    // Each example read once; every later load is made from memory.
    KeptProjectLoad m_examples[2] = {KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                                     KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm")};
};

TEST_F(GeneratedMirrorTest, EveryStructureGivesTheResultsOfItsMirrorImage) {
    const int pairs = static_cast<int>(testsupport::EnvNumber("HALVANE_MIRROR_PAIRS", 300));
    testsupport::GeneratorSettings settings;
    settings.finestInterval = testsupport::EnvNumber("HALVANE_MIRROR_INTERVAL", 0.01);
    settings.coarsestInterval = std::max(settings.finestInterval, 0.1);
    settings.lengthsOnTrialGrid = true;
    const auto firstSeed = static_cast<std::uint64_t>(testsupport::EnvNumber("HALVANE_MIRROR_SEED", 1));
    int compared = 0;
    int loaded = 0;
    for (std::uint64_t seed = firstSeed; compared < pairs && seed < firstSeed + 4 * pairs; ++seed) {
        const Pair pair = comparePair(seed, settings);
        ASSERT_NE(pair, Pair::NotDrawn);
        compared += pair != Pair::Refused ? 1 : 0;
        loaded += pair == Pair::Loaded ? 1 : 0;
    }
    EXPECT_GE(compared, pairs);
    EXPECT_GE(loaded, compared * 3 / 4);
}

// Train positions formed by running sums at a 1 mm interval drift past the
// 1e-10 the loading ranges and girders are taken within (by 1.5e-10 to
// 2.3e-10 after tens of thousands of steps), so a structure and its mirror
// image stood their trains at different places. Two drawn pairs, kept as
// files so that they outlive the generator's draws: the T-load B along the
// girders (the largest girder load across 29.42272 against 29.42363, the
// pile reaction 143.818 against 143.821) and the old T-load across an
// overhanging girder support (its largest moment 5961.14 against 5960.72).
// With every position the start plus its index times the interval, both
// orientations give the same values.
TEST_F(GeneratedMirrorTest, FineIntervalPairsStandTheirTrainsAlike) {
    for (const char* name : {"t-load-b-along.pzm", "old-t-load-across.pzs"})
        expectFilePairAlike(name);
}

// Positions whose pile totals tie, or lie on a top flat to rounding, were
// kept first or last as the walk met them, so the horizontal force proposed
// from the kept case's girder reactions depended on the end the walk started
// from. Two drawn pairs, kept as files: the T-load A across a deck whose
// governing position ties (the pile head's proposed horizontal force
// 26.4461 against 35.2615) and the old L-load on a top whose totals differ
// by 1.4e-8 in 283.74 (the bracing's 33.978 against 34.666), and a
// crawler crane whose force is a share of its girder reactions, whose tie
// rule read a sum only earlier ties had set (11.1877 against 5.59386). Of
// tied positions the one with the largest sum of girder reactions is kept.
TEST_F(GeneratedMirrorTest, TiedPilePositionsProposeOneHorizontalForce) {
    for (const char* name : {"t-load-a-tied-piles.pzs", "old-l-load-flat-top.pzm", "crawler-tied-piles.pzm"})
        expectFilePairAlike(name);
}

// Two drawn pairs, kept as files. A truck crane's outriggers across a deck
// whose spacings 1.10 and 1.20 m give the floor the same largest moment to
// rounding (651.36487499999976 against 651.36487500000021): the walk kept
// the first spacing met, so the deflection took the span 1.10 m on one side
// and 1.20 m on the other (0.0148675 against 0.0176936 mm). Of such ties the
// longer span is kept. And the T-load A along an overhanging girder: the
// train mirrored for the right end's model put the wheel meant for the
// overhang's tip 4.4e-16 m past it, where the cantilever's formulas drop it,
// so the largest moment (667.5 at the support) was found at one end only
// (666.108 in the span on the other side).
TEST_F(GeneratedMirrorTest, TiesAndEndsOfTheFloorAndGirderAlike) {
    expectFilePairAlike("truck-crane-tied-floor-spans.pzs");
    EXPECT_NEAR(g_FloorResults[0].memberEnvelope[0].deflection, 0.0176936, 1e-7);
    expectFilePairAlike("t-load-a-overhang-tip.pzs");
    // Wheels 250 at the tip and 0.65 m in: 250 x 1.66 + 250 x 1.01.
    EXPECT_NEAR(g_GirderResults.effect[0].envelope[0].live, 667.5, 1e-9);
}

// A travelling truck crane across the girders whose axles press alike
// (1214.028 kN/m2) over contacts 0.04 and 0.16 m wide, on a floor member
// 0.15 m wide: the search ranked positions by the pressure alone, so of the
// axles tied there the first met stood on the member, 0.04 m of it on one
// side and 0.15 m on the other (the shear 25.4977 against 84.0414 kN). The
// member carries each pressure over the smaller of the two widths, and the
// search now ranks by that load. Kept as files.
TEST_F(GeneratedMirrorTest, TruckCraneAxlesAreRankedByTheLoadTheMemberTakes) {
    expectFilePairAlike("truck-crane-axle-widths.pzm");
    // The wider axle's 0.36 m contact beside the girder of the 1.10 m span:
    // 1214.028 x 0.15 x 0.36 x 0.92 / 1.10 (the pressure as printed).
    EXPECT_NEAR(g_FloorResults[1].caseMaxima[1][kTruckTravel][0].live, 54.8299, 1e-4);
}

// A working truck crane along a girder line of overhangs 0.72 and 0.30 m
// round a span of 2.94 m, its float as long as the span. The beam of the
// 0.30 m overhang is 0.3 + 2.94 m long, which rounds below 648 sections of
// 0.005 m, so its far support was no section: the float over the whole span
// sheared the other beam only, at a position one trial interval off (2394.23
// against 2394.26 kN at the support). Kept as files.
TEST_F(GeneratedMirrorTest, TheLastSectionOfABeamIsItsSupportOnEitherSide) {
    expectFilePairAlike("truck-crane-float-over-span.pzs", false);
    // The float over the span, q L / 2 at its support: 1628.7482 x 2.94 / 2.
    EXPECT_NEAR(g_GirderResults.effect[1].envelope[0].live, 1628.7481985671013 * 2.94 / 2.0, 1e-9);
}

// A travelling truck crane along a girder line at a 0.01 m interval: the walk
// ran 0.01 m past the end of the crane's travel range, a whole step there,
// so at one end the crane stood beyond its range and put a larger reaction
// on that end's pile line (the pile reaction 776.918 against 776.853 at the
// other end, whose image lies before the range's start). Kept as files.
// A crane's pad of 4330.99 per m wholly on a 2 m overhang, its end a hair
// short of the support on one side: the support's shear is the whole pad.
TEST_F(GeneratedMirrorTest, ALoadEndingAHairShortOfASupportReachesIt) {
    expectFilePairAlike("crane-pad-on-overhang-end.pzs");
    EXPECT_NEAR(g_GirderResults.effect[1].envelope[0].live, 4330.9893714586815 * 2.0, 1e-6);
}

TEST_F(GeneratedMirrorTest, TruckCraneTravelsWithinItsRangeAtFineIntervals) {
    expectFilePairAlike("truck-crane-travel-end.pzs");
    EXPECT_NEAR(g_PileReactionResults.liveReaction, 776.85274, 1e-5);
}

// A pile whose moment peaks at the ground surface, 0.1 mm embedded: the
// stationary point lies at the surface or a hair below it as the constants
// round (the depth 2.1e-8 m against 0, the moments alike to 3e-9), which the
// comparison now measures on the pile's length 1/beta. Kept as files.
TEST_F(GeneratedMirrorTest, PileMomentPeakAtTheSurfaceIsOneDepth) {
    expectFilePairAlike("pile-surface-peak.pzm");
    const SPileAxisResult& a = g_PileDesignResults[1].axis[0];
    EXPECT_LT(a.maxMomentDepth, 1e-6 / a.beta);
}

}  // namespace

// The T-load A with every vehicle placed and P1 other than P2 along a girder
// line longer than the 14 vehicles before the two of P1 (21 m at the
// narrowest spacings): the row of 31 vehicles is lopsided, 15 of them after
// the two, so walked one way round it met a line and its mirror image
// differently (a pile reaction of 4,909.17 against 4,966.75 kN). Walked
// both ways round, both images see the larger loading.
TEST_F(GeneratedMirrorTest, ALopsidedTLoadRowMeetsALineAndItsMirrorImageAlike) {
    ASSERT_TRUE(load(true));
    testsupport::disableEveryLiveLoad();
    for (int calc = 0; calc < kLiveLoadCheckCount; ++calc)
        g_LiveLoadSettings[calc].enabled[1][kTLoadA] = 1;   // the row along the girders
    g_CalcConditions.tLoadVehicles = 3;
    g_CalcConditions.trialInterval = 0.05;
    double* t = g_TLoads[kTLoadA].loadData;
    t[0] = 100.0;   // P1
    t[1] = 50.0;    // P2
    t[3] = 1.0;     // wheel spacing
    t[4] = 0.5;     // vehicle spacing
    SShapeData& s = g_ShapeData;
    s.overhangLeft = 0.5;
    s.span = 30.0;
    s.adjacentSpan = 0.0;
    s.overhangRight = 1.5;
    ASSERT_TRUE(testsupport::MirrorableAlong());
    expectMirrorImageAlike(true);
}

// A crawler lifting over its front across the girders, which may not leave
// the deck: its travel from one edge of the deck to the other is no whole
// number of trial intervals, and the walk stopped short of the far edge
// (328.69 against the mirror image's 328.62 kN m at 1 mm). Pressed against either edge the
// crane now stands there, and a deck and its mirror image give the same
// pile reaction.
TEST_F(GeneratedMirrorTest, ALiftingCrawlerStandsAtBothEdgesOfTheDeck) {
    ASSERT_TRUE(load(true));
    testsupport::disableEveryLiveLoad();
    testsupport::setGridCranes();
    for (SFreeLoads& f : g_FreeLoads)
        f = {};
    for (int calc = 0; calc < kLiveLoadCheckCount; ++calc)
        g_LiveLoadSettings[calc].enabled[1][kCrawlerFront] = 1;   // one track across
    g_CalcConditions.trialPatternAcross = 1;
    // No whole number of intervals from the track's length (4.05 m) to the
    // deck's width.
    g_CalcConditions.trialInterval = 0.007;
    SShapeData& s = g_ShapeData;
    s.girderCount = 5;
    const double girders[] = {0.0, 1.0, 2.5, 4.5, 7.0};
    std::copy(std::begin(girders), std::end(girders), s.girderPos);
    // The pile line overhangs its second pile: pressed against that edge
    // the crane puts its largest reaction on it.
    s.pileCount = 2;
    s.pilePos[0] = 0.0;
    s.pilePos[1] = 5.0;
    struct Reactions {
        double live;
        double trackStart, trackEnd;   // as listed, clipped to the deck
    };
    const auto reactions = [] {
        EXPECT_FALSE(calculateCheck(kCheckIntermediatePile).refused());
        const SPileReactionCase& c = g_PileReactionResults.cases[1][kCrawlerFront];
        return Reactions{g_PileReactionResults.liveReaction, c.acrossPositions[0], c.acrossPositions[1]};
    };
    auto kept = std::make_unique<ProjectRecords>();
    captureProjectRecords(*kept, m_document->m_itemSelection);
    const Reactions original = reactions();
    commitProjectRecords(*kept, m_document->m_itemSelection);
    testsupport::MirrorAcross();
    const Reactions image = reactions();
    EXPECT_GT(original.live, 0.0);
    EXPECT_NEAR(original.live, image.live, 1e-9 * original.live);
    // The track stands against an edge of the deck.
    for (const Reactions& r : {original, image})
        EXPECT_NEAR(std::min(std::fabs(r.trackStart), std::fabs(7.0 - r.trackEnd)), 0.0, 1e-9);
}
