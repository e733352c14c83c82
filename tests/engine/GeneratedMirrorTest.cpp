// Generated structures against their mirror images: a project and the same
// project seen from its other end (across the girders, and along them where
// the girder line's mirror image is a line the screens can enter) give the
// same check states and governing values in checks 0 to 3.
//
// The member forces are summed at sections 5 mm apart and the moving loads
// placed a trial interval apart, both from each beam's left end: a structure
// whose lengths are off those grids meets the sections and positions of its
// mirror image only within a step. The generator keeps every length on the
// 5 mm grid (off every coarser one), and on the trial-interval grid when
// moving loads run.
//
// HALVANE_MIRROR_PAIRS sets the number of pairs, HALVANE_MIRROR_INTERVAL the
// trial interval (0.001 for the fine run), HALVANE_MIRROR_SEED the first seed.
// A pair that differs prints its seed and writes both project files.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/support/LiveLoadCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace LiveLoadKind;

constexpr int kMirrorChecks = 4;
// Tag of the girder support's case and arbitrary-load maxima among the values,
// and of its members' deflections.
constexpr int kSupportMaxima = 10;
constexpr int kSupportDeflection = 11;
// The member forces are worked out every 5 mm from a beam's left end: a
// structure whose lengths are off that grid meets its mirror image's sections
// only within it.
constexpr double kSectionStep = 0.005;

double envNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    return end != text && std::isfinite(v) ? v : fallback;
}

// What the check states and the result screens show of checks 0 to 3.
struct MirrorOutcome {
    bool loaded = false;   // a live or arbitrary load reached the piles
    std::vector<std::string> refusals;
    std::vector<int> states;
    std::vector<double> values;
    std::vector<int> checkOf;   // the check each value belongs to
};

MirrorOutcome calculateMirrored() {
    MirrorOutcome out;
    for (int check = 0; check < kMirrorChecks; ++check) {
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
    return out;
}

// The refusals, the states and every value equal to 1e-6 relative; why says
// what differs.
bool sameOutcome(const MirrorOutcome& a, const MirrorOutcome& b, std::string& why) {
    std::ostringstream s;
    if (a.refusals != b.refusals)
        s << "refusals differ; ";
    for (int check = 0; check < kMirrorChecks; ++check)
        if (a.states[check] != b.states[check])
            s << "state of check " << check << " differs; ";
    if (a.values.size() != b.values.size()) {
        s << "value counts differ; ";
    } else {
        for (std::size_t i = 0; i < a.values.size(); ++i) {
            const double x = a.values[i], y = b.values[i];
            const double scale = std::max({std::fabs(x), std::fabs(y), 1e-3});
            if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x - y) > 1e-6 * scale)
                s << "check " << a.checkOf[i] << " value " << i << ": " << x << " against " << y << "; ";
        }
    }
    why = s.str();
    return why.empty();
}

// ---- the generator ----

class Generator {
public:
    Generator(std::uint64_t seed, double interval) : m_rng(seed), m_interval(interval) {}

    // A project the screens accept, on the loaded example.
    void build() {
        m_moving = coin(0.5);
        SShapeData& s = g_ShapeData;
        const int girders = integer(2, kMaxGirders);
        s.girderCount = girders;
        s.girderPos[0] = 0.0;
        for (int g = 1; g < girders; ++g)
            s.girderPos[g] = s.girderPos[g - 1] + length(0.4, 2.5);
        const double width = s.girderPos[girders - 1];
        // Piles under girders and between them, in order, apart.
        std::vector<double> piles;
        for (int g = 0; g < girders; ++g) {
            if (coin(0.4))
                piles.push_back(s.girderPos[g]);
            if (g + 1 < girders && coin(0.4)) {
                const double lo = s.girderPos[g], hi = s.girderPos[g + 1];
                piles.push_back(onGrid(lo + (hi - lo) * real(0.2, 0.8)));
            }
        }
        std::sort(piles.begin(), piles.end());
        piles.erase(std::unique(piles.begin(), piles.end(),
                                [](double a, double b) { return std::fabs(a - b) < 0.05; }),
                    piles.end());
        if (piles.size() > static_cast<std::size_t>(kMaxPiles))
            piles.resize(kMaxPiles);
        while (piles.size() < 2) {
            piles = {onGrid(width * real(0.0, 0.3)), onGrid(width * real(0.7, 1.0))};
            if (piles[1] - piles[0] < 0.1)
                piles = {0.0, width};
        }
        s.pileCount = static_cast<int>(piles.size());
        std::copy(piles.begin(), piles.end(), s.pilePos);

        s.span = length(2.0, 12.0);
        s.overhangLeft = coin(0.3) ? 0.0 : length(0.1, 2.0);
        s.overhangRight = coin(0.3) ? 0.0 : length(0.1, 2.0);
        // The adjacent span: none, as long as the span (the girder line's
        // mirror image is then a line of the same kind), or any other.
        const double r = real(0.0, 1.0);
        s.adjacentSpan = r < 0.45 ? 0.0 : r < 0.9 ? s.span : length(2.0, 12.0);

        SCalcConditions& c = g_CalcConditions;
        c.overhangMethodAlong = integer(0, 1);
        c.overhangMethodAcross = integer(0, 1);
        c.considerAdjacentSpan = integer(0, 1);
        c.computeGirderReactions = coin(0.8) ? 1 : 0;
        c.trialInterval = m_interval;

        testsupport::disableEveryLiveLoad();
        for (SLiveLoadSetting& setting : g_LiveLoadSettings) {
            for (int d = 0; d < kLoadingDirectionCount; ++d) {
                for (int k = 0; k < kLiveLoadKindCount; ++k) {
                    setting.rangeStartAcross[d][k] = setting.rangeEndAcross[d][k] = 0.0;
                    setting.rangeStartAlong[d][k] = setting.rangeEndAlong[d][k] = 0.0;
                }
            }
        }
        for (SFreeLoads& f : g_FreeLoads)
            f = {};
        g_GirderReactions = {};
        if (c.computeGirderReactions == 0) {
            for (int g = 0; g < girders; ++g) {
                g_GirderReactions.reactionForMoment[g] = coin(0.5) ? 0.0 : real(1.0, 300.0);
                g_GirderReactions.reactionForShear[g] = coin(0.5) ? 0.0 : real(1.0, 300.0);
            }
        }
        if (m_moving)
            liveLoads();
        else
            freeLoads();
    }

    // The girder line's mirror image is a line the screens take only
    // without an adjacent span: the designed span would change ends.
    bool moving() const { return m_moving; }
    bool alongMirrorable() const { return g_ShapeData.adjacentSpan == 0.0; }

private:
    // A length on the trial-interval grid and on the 5 mm grid of the
    // member-force sections where moving loads run (the coarser of the two,
    // which the other divides: at the fine 0.001 m interval a length off the
    // sections' grid meets its mirror image's sections only within a step);
    // otherwise on the 5 mm grid but off every coarser one (an odd number of
    // 5 mm steps).
    double length(double lo, double hi) { return onGrid(real(lo, hi)); }
    double onGrid(double x) {
        if (m_moving) {
            const double grid = std::max(m_interval, kSectionStep);
            return std::round(x / grid) * grid;
        }
        const double steps = std::round(x / kSectionStep);
        return (std::fmod(steps, 2.0) == 0.0 ? steps + 1.0 : steps) * kSectionStep;
    }

    void liveLoads() {
        testsupport::setGridCranes();
        g_TruckCrane.axleLoadRatio[0] = 0.4;
        g_TruckCrane.axleLoadRatio[1] = 0.6;
        // One or two kinds in one or both directions, in every check.
        const int kinds = integer(1, 2);
        for (int i = 0; i < kinds; ++i) {
            const int kind = integer(0, kLiveLoadKindCount - 1);
            const int directions = integer(1, 2);
            for (int calc = 0; calc < kMirrorChecks; ++calc) {
                for (int d = 0; d < directions; ++d) {
                    // The old L-loads run in the parallel direction only.
                    if (d == 1 && kind >= kLLoadOld)
                        continue;
                    g_LiveLoadSettings[calc].enabled[d][kind] = 1;
                }
            }
        }
    }

    void freeLoads() {
        const SShapeData& s = g_ShapeData;
        const double width = s.girderPos[s.girderCount - 1];
        const double whole = s.overhangLeft + s.span + s.adjacentSpan + s.overhangRight;
        for (int calc = 0; calc < kMirrorChecks; ++calc) {
            SFreeLoads& f = g_FreeLoads[calc];
            f.count = integer(1, 3);
            f.loadShare = 1.0;
            f.impact = real(0.0, 0.3);
            // Along: the main girder's loads start within its span; the
            // girder support leaves the adjacent span out when told.
            double alongLo = 0.0, alongHi = whole;
            if (calc == kCheckMainGirder && s.adjacentSpan > 0.0) {
                alongLo = s.overhangLeft;
                alongHi = s.overhangLeft + s.span;
            } else if (calc == kCheckGirderSupport && g_CalcConditions.considerAdjacentSpan == 0 &&
                       s.adjacentSpan > 0.0) {
                alongHi = s.overhangLeft + s.span;
            }
            for (int i = 0; i < f.count; ++i) {
                const int type = integer(0, 3);
                f.type[i] = type;
                const double a0 = onGrid(real(0.0, width)), a1 = onGrid(real(0.0, width));
                const double y0 = onGrid(real(alongLo, alongHi)), y1 = onGrid(real(alongLo, alongHi));
                f.startAcross[i] = std::min(a0, a1);
                f.endAcross[i] = std::max(a0, a1);
                f.startAlong[i] = std::min(y0, y1);
                f.endAlong[i] = std::max(y0, y1);
                if (type == 0) {
                    f.endAcross[i] = f.startAcross[i];
                    f.endAlong[i] = f.startAlong[i];
                } else {
                    if (f.endAcross[i] - f.startAcross[i] < 0.05)
                        f.endAcross[i] = std::min(width, f.startAcross[i] + 0.3);
                    if (f.endAcross[i] - f.startAcross[i] < 0.05)
                        f.startAcross[i] = f.endAcross[i] - 0.3;
                    if (f.endAlong[i] - f.startAlong[i] < 0.05)
                        f.endAlong[i] = std::min(alongHi, f.startAlong[i] + 0.3);
                    if (f.endAlong[i] - f.startAlong[i] < 0.05)
                        f.startAlong[i] = f.endAlong[i] - 0.3;
                }
                f.value1[i] = real(1.0, 50.0);
                f.value2[i] = type == 2 ? real(0.0, 50.0) : 0.0;
                f.value3[i] = type == 3 ? real(0.0, 50.0) : 0.0;
                f.value4[i] = type == 3 ? real(1.0, 50.0) : 0.0;
                f.value5[i] = 0.2;
            }
        }
    }

    bool coin(double p) { return real(0.0, 1.0) < p; }
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_rng); }

    std::mt19937_64 m_rng;
    double m_interval;
    bool m_moving = false;
};

// ---- the mirror images ----

void mirrorPositions(double* p, int n, double width) {
    std::reverse(p, p + n);
    for (int i = 0; i < n; ++i)
        p[i] = width - p[i];
}

void mirrorAcross() {
    SShapeData& s = g_ShapeData;
    const int girders = std::clamp<int>(s.girderCount, 0, kMaxGirders);
    const double width = s.girderPos[girders - 1];
    mirrorPositions(s.girderPos, girders, width);
    s.girderPos[0] = 0.0;
    mirrorPositions(s.pilePos, std::clamp<int>(s.pileCount, 0, kMaxPiles), width);
    std::reverse(g_GirderReactions.reactionForMoment, g_GirderReactions.reactionForMoment + girders);
    std::reverse(g_GirderReactions.reactionForShear, g_GirderReactions.reactionForShear + girders);
    for (SFreeLoads& f : g_FreeLoads) {
        for (int i = 0; i < std::clamp<int>(f.count, 0, kMaxFreeLoads); ++i) {
            const double start = f.startAcross[i];
            f.startAcross[i] = width - f.endAcross[i];
            f.endAcross[i] = width - start;
            if (f.type[i] == 2)
                std::swap(f.value1[i], f.value2[i]);
        }
    }
    SHandrailLoad& h = g_HandrailLoad;
    std::swap(h.leftPosition, h.rightPosition);
    std::swap(h.leftIntensity, h.rightIntensity);
}

void mirrorAlong() {
    SShapeData& s = g_ShapeData;
    const double whole = s.overhangLeft + s.span + s.adjacentSpan + s.overhangRight;
    std::swap(s.overhangLeft, s.overhangRight);
    for (SFreeLoads& f : g_FreeLoads) {
        for (int i = 0; i < std::clamp<int>(f.count, 0, kMaxFreeLoads); ++i) {
            const double start = f.startAlong[i];
            f.startAlong[i] = whole - f.endAlong[i];
            f.endAlong[i] = whole - start;
            if (f.type[i] == 3)
                std::swap(f.value3[i], f.value4[i]);
        }
    }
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

    std::unique_ptr<ProjectDocument> m_document;
    // Each example read once; every later load is made from memory.
    KeptProjectLoad m_examples[2] = {KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                                     KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm")};
};

TEST_F(GeneratedMirrorTest, EveryStructureGivesTheResultsOfItsMirrorImage) {
    const int pairs = static_cast<int>(envNumber("HALVANE_MIRROR_PAIRS", 300));
    const double interval = envNumber("HALVANE_MIRROR_INTERVAL", 0.05);
    const auto firstSeed = static_cast<std::uint64_t>(envNumber("HALVANE_MIRROR_SEED", 1));
    int compared = 0;
    int loaded = 0;
    for (std::uint64_t seed = firstSeed; compared < pairs && seed < firstSeed + 4 * pairs; ++seed) {
        const bool si = seed % 2 == 0;
        ASSERT_TRUE(load(si));
        Generator generator(seed, interval);
        generator.build();
        const bool moving = generator.moving();
        const bool along = generator.alongMirrorable() && seed % 3 != 0;
        const MirrorOutcome original = calculateMirrored();
        // A generated project the calculation refuses is drawn again.
        if (std::any_of(original.refusals.begin(), original.refusals.end(),
                        [](const std::string& r) { return !r.empty(); }))
            continue;
        if (original.loaded)
            ++loaded;
        if (along)
            mirrorAlong();
        else
            mirrorAcross();
        const MirrorOutcome image = calculateMirrored();
        ++compared;
        std::string why;
        // Every state and value of checks 0 to 3 is held.
        if (!sameOutcome(original, image, why)) {
            std::ostringstream kinds;
            for (int d = 0; d < kLoadingDirectionCount; ++d)
                for (int k = 0; k < kLiveLoadKindCount; ++k)
                    if (g_LiveLoadSettings[0].enabled[d][k] != 0)
                        kinds << " " << d << "/" << k;
            ADD_FAILURE() << "seed " << seed << " kinds" << kinds.str() << " (mirrored " << (along ? "along" : "across")
                          << (moving ? ", moving loads" : ", arbitrary loads") << "): " << why;
            save(seed, "mirror", si);
            if (along)
                mirrorAlong();
            else
                mirrorAcross();
            save(seed, "original", si);
        }
    }
    EXPECT_GE(compared, pairs);
    EXPECT_GE(loaded, compared * 3 / 4);
}

}  // namespace
