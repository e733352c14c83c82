// The same ground gives the same pile however its layers are entered: a soil
// layer cut into two alike layers (at a random depth, at a pile tip, 2 m
// above it) or two alike neighbours merged into one leave checks 4 and 5 as
// they were, for generated soils, piles and loads under every bearing
// formula and N2 method, also where check 4's requirement is met exactly at
// one of its steps or at the soil's bottom. Only the layer-count mean of N2
// counts layers by design, so its design N is left out of the comparison.
//
// Each run takes fresh cases; a failing case prints its seed and writes both
// project files. HALVANE_SOIL_SEED=<seed> runs from that case on.

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ScreenFields.h"
#include "engine/CalcPrechecks.h"
#include "engine/substructure/PileBearing.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace codes = halvane::codes;
using Rng = std::mt19937_64;

constexpr int kCases = 200;

int uniformInt(Rng& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// A value in [lo, hi] with the given decimals, as a screen keeps it.
double screenValue(Rng& rng, double lo, double hi, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const long long a = std::llround(lo * scale);
    const long long b = std::llround(hi * scale);
    return double(std::uniform_int_distribution<long long>(a, b)(rng)) / scale;
}

// ---- layers ----

void copyLayer(SSoilLayers& to, int t, const SSoilLayers& from, int f) {
    to.soilType[t] = from.soilType[f];
    to.nValue[t] = from.nValue[f];
    to.unitWeight[t] = from.unitWeight[f];
    to.depth[t] = from.depth[f];
    to.cohesion[t] = from.cohesion[f];
    to.skinFriction[t] = from.skinFriction[f];
    to.bearing[t] = from.bearing[f];
    to.unconfinedStrength[t] = from.unconfinedStrength[f];
    to.frictionFromN[t] = from.frictionFromN[f];
    to.deformationModulus[t] = from.deformationModulus[f];
}

bool alike(const SSoilLayers& s, int a, int b) {
    return s.soilType[a] == s.soilType[b] && s.nValue[a] == s.nValue[b] && s.unitWeight[a] == s.unitWeight[b]
           && s.cohesion[a] == s.cohesion[b] && s.skinFriction[a] == s.skinFriction[b]
           && s.bearing[a] == s.bearing[b] && s.unconfinedStrength[a] == s.unconfinedStrength[b]
           && s.frictionFromN[a] == s.frictionFromN[b] && s.deformationModulus[a] == s.deformationModulus[b];
}

// The layer holding `depth` strictly inside cut there into two alike; false
// when no layer does or the table is full.
bool splitLayerAt(const SSoilLayers& soil, double depth, SSoilLayers& out) {
    const int n = soil.layerCount;
    if (n >= kMaxSoilLayers)
        return false;
    for (int i = 0; i < n; ++i) {
        const double top = i == 0 ? 0.0 : soil.depth[i - 1];
        if (!(depth > top + 1e-6 && depth < soil.depth[i] - 1e-6))
            continue;
        out = soil;
        for (int j = n - 1; j >= i; --j)
            copyLayer(out, j + 1, soil, j);
        out.depth[i] = depth;
        out.layerCount = n + 1;
        return true;
    }
    return false;
}

// The first two alike neighbours made one; false when there are none.
bool mergeAlike(const SSoilLayers& soil, SSoilLayers& out) {
    for (int i = 0; i + 1 < soil.layerCount; ++i) {
        if (!alike(soil, i, i + 1))
            continue;
        out = soil;
        for (int j = i; j + 1 < soil.layerCount; ++j)
            copyLayer(out, j, soil, j + 1);
        copyLayer(out, soil.layerCount - 1, SSoilLayers{}, 0);
        out.layerCount = soil.layerCount - 1;
        return true;
    }
    return false;
}

// ---- one generated case ----

const char* exampleOf(int units) {
    return units == 1 ? "/examples/jetty-si.pzs" : "/examples/deck-conventional.pzm";
}

// Soil, formula, pile members and loads drawn from the seed over the example
// project of the unit system, within what the screens admit.
void generate(Rng& rng, int units) {
    const bool si = units == 1;
    const double u = si ? 1.0 : 0.1;   // kN to tf, near enough for plausible values
    const int d = si ? 0 : 1;          // one more decimal in conventional units
    SCalcConditions& calc = g_CalcConditions;
    calc.pileCalcType = 0;
    // Half the cases take a formula with a design N from N1 and N2, where
    // the layers' N values average; the other half any formula.
    calc.bearingFormulaKind = uniformInt(rng, 0, 1) == 0
                                  ? (uniformInt(rng, 0, 1) == 0 ? codes::kBearingRoadEarthwork
                                                                : codes::kBearingExpressway2003)
                                  : uniformInt(rng, codes::kBearingTerzaghi, codes::kBearingDirectInput);
    calc.n2Method = uniformInt(rng, 0, 2);
    // k_H from the soil searches up from the deepest bottom in 0.1 mm steps:
    // now and then, over shallow ground, to keep the run short.
    calc.kHMode = uniformInt(rng, 0, 7) == 0 ? 1 : 0;
    calc.pileModel = uniformInt(rng, 0, 1);
    calc.pileBoundary = uniformInt(rng, 0, 2);
    const int kind = calc.bearingFormulaKind;

    SBearingFormula& formula = g_BearingFormula;
    formula.tipShape = uniformInt(rng, 0, 1);
    for (double& c : formula.coefficient)
        c = 0.0;
    switch (kind) {
    case codes::kBearingTerzaghi:
        for (int i = 0; i < 3; ++i)
            formula.coefficient[i] = screenValue(rng, 1.0, 60.0, 1);
        break;
    case codes::kBearingSewerage:
    case codes::kBearingHighwayEndBearing:
        formula.coefficient[0] = uniformInt(rng, 5, 40);
        break;
    default:
        for (int i = 0; i < 3; ++i)
            formula.coefficient[i] = screenValue(rng, 0.3, 1.5, 2);
        break;
    }

    // 1 to 40 layers, depths on the screen's 0.01 m, often shallow, with
    // alike neighbours now and then.
    SSoilLayers& soil = g_SoilLayers;
    const SSoilLayers kept = soil;
    soil = SSoilLayers{};
    const int n = uniformInt(rng, 1, kMaxSoilLayers);
    const int deepest = calc.kHMode == 1 ? uniformInt(rng, std::max(n * 2, 300), std::max(n * 2, 600))
                                         : uniformInt(rng, std::max(n * 2, 300), std::min(9990, n * 400 + 300));
    std::vector<int> cm;
    while (int(cm.size()) < n - 1) {
        const int v = uniformInt(rng, 1, deepest - 1);
        if (std::find(cm.begin(), cm.end(), v) == cm.end())
            cm.push_back(v);
    }
    cm.push_back(deepest);
    std::sort(cm.begin(), cm.end());
    const double nLower = BoundsOf(CheckFieldOf(SoilNValueKey(kind))).lower;
    soil.layerCount = n;
    for (int i = 0; i < n; ++i) {
        soil.depth[i] = cm[i] / 100.0;
        if (i > 0 && uniformInt(rng, 0, 5) == 0) {
            const double depth = soil.depth[i];
            copyLayer(soil, i, soil, i - 1);
            soil.depth[i] = depth;
            continue;
        }
        const bool sand = uniformInt(rng, 0, 1) == 0;
        soil.soilType[i] = sand ? 0 : 1;
        soil.nValue[i] = uniformInt(rng, int(nLower), 50);
        soil.unitWeight[i] = screenValue(rng, 14.0 * u, 22.0 * u, 1 + d);
        soil.cohesion[i] = screenValue(rng, 0.0, 150.0 * u, 2 + d);
        soil.skinFriction[i] = screenValue(rng, 0.0, 80.0 * u, 2 + d);
        soil.bearing[i] = screenValue(rng, 50.0 * u, 3000.0 * u, 2 + d);
        soil.unconfinedStrength[i] = screenValue(rng, 0.0, 400.0 * u, 2 + d);
        soil.frictionFromN[i] = sand ? 1 : uniformInt(rng, 0, 1);
        soil.deformationModulus[i] = si ? uniformInt(rng, 500, 60000) : uniformInt(rng, 5, 600);
    }
    soil.smallNFriction = uniformInt(rng, 0, 1);
    soil.n1n2Entered = codes::usesRoadEarthworkFormula(kind) ? uniformInt(rng, 0, 1) : kept.n1n2Entered;
    soil.tipN1 = uniformInt(rng, 1, 50);
    soil.tipN2 = uniformInt(rng, 1, 50);

    const double depthLimit = std::min(soil.depth[n - 1] + 1.0, 99.0);
    for (int check = 0; check < 2; ++check) {
        for (SPileMember& pile : g_PileMembers[check]) {
            pile.pileWidth = screenValue(rng, 200.0, 1500.0, 1);
            pile.tipArea = std::round(pile.pileWidth * pile.pileWidth * screenValue(rng, 0.1, 1.0, 2) * 10.0) / 10.0;
            pile.perimeter = screenValue(rng, 500.0, 6000.0, 1);
            pile.embedmentLength = screenValue(rng, 0.5, depthLimit, 3);
            pile.directAllowableBearing = screenValue(rng, 10.0 * u, 2000.0 * u, 2 + d);
        }
    }
    // Loads near what the first pile carries somewhere in the ground (check
    // 4) and at its embedment (check 5), so that the answers fall inside it.
    const double forceLimit = BoundsOf(CheckFieldOf(CheckFieldKey::PileVerticalLoad)).upper;
    for (int check = 0; check < 2; ++check) {
        SPileHeadConditions& head = check == 0 ? g_EmbedmentConditions : g_PileConditions;
        head.safetyFactor = screenValue(rng, 1.5, 3.0, 2);
        SPileMember pile = g_PileMembers[check][0];
        SPileBearingResult at{};
        const double tip = check == 0 ? screenValue(rng, 0.01, soil.depth[n - 1], 2) : pile.embedmentLength;
        CalcPileBearing(&pile, &at, 0.0, tip, 5);
        const double V = at.ultimateCapacity / head.safetyFactor * screenValue(rng, 0.8, 1.2, 3);
        head.verticalLoad = screenValue(rng, std::min(V, forceLimit), std::min(V, forceLimit), 2 + d);
        if (!(head.verticalLoad > 0.0))
            head.verticalLoad = screenValue(rng, 100.0 * u, 2500.0 * u, 2 + d);
    }
}

// A depth where check 4's first member meets V F_s exactly, and the top of
// its layer.
struct Tie {
    double depth = 0.0;
    double top = 0.0;
};

// Now and then check 4's load is set so that the first member's capacity
// meets V F_s exactly at a 0.01 m step inside a layer or at the soil's
// bottom: the answer is then the step past it, or the bottom with no
// solution flag, however the ground is cut. False when the case draws none.
bool drawTie(Rng& rng, Tie& tie) {
    if (uniformInt(rng, 0, 1) == 0 || g_CalcConditions.bearingFormulaKind == codes::kBearingDirectInput)
        return false;
    const SSoilLayers& soil = g_SoilLayers;
    const int n = soil.layerCount;
    const int j = uniformInt(rng, 0, 2) == 0 ? n - 1 : uniformInt(rng, 0, n - 1);
    tie.top = j == 0 ? 0.0 : soil.depth[j - 1];
    tie.depth = soil.depth[j];
    if (j != n - 1) {
        // The search's own depth: the layer's top plus whole steps.
        const int steps = int((soil.depth[j] - tie.top) / kEmbedmentSearchStep);
        if (steps < 2)
            return false;
        tie.depth = tie.top + uniformInt(rng, 1, steps - 1) * kEmbedmentSearchStep;
    }
    // Check 4 takes its design N from the layers, whatever check 5 is given.
    const SSoilLayers kept = soil;
    g_SoilLayers.n1n2Entered = 0;
    SPileMember pile = g_PileMembers[0][0];
    SPileBearingResult at{};
    CalcPileBearing(&pile, &at, 0.0, tie.depth, 5);
    g_SoilLayers = kept;
    const double V = at.ultimateCapacity / g_EmbedmentConditions.safetyFactor;
    const FieldBounds bounds = BoundsOf(CheckFieldOf(CheckFieldKey::PileVerticalLoad));
    if (!(V >= bounds.lower && V <= bounds.upper))
        return false;
    g_EmbedmentConditions.verticalLoad = V;
    return true;
}

// What checks 4 and 5 show, by name: the refusals and states, per member the
// required embedment and capacities, the capacity at the given embedment and
// the lateral results. `layerMean` leaves out what the layer-count mean of
// N2 decides.
struct Shown {
    std::vector<std::string> names;
    std::vector<double> values;
    bool embedmentCalculated = false;
    bool pileCalculated = false;
    void add(const std::string& name, double value) {
        names.push_back(name);
        values.push_back(value);
    }
};

Shown calculateSoil(bool layerMean) {
    Shown shown;
    const int kind = g_CalcConditions.bearingFormulaKind;
    // Check 4 has no command under the direct input.
    if (kind != codes::kBearingDirectInput && !layerMean) {
        const CalcRefusal refusal = calculateCheck(kCheckEmbedment);
        shown.add("check 4 refused", refusal.refused());
        if (!refusal.refused()) {
            shown.embedmentCalculated = true;
            shown.add("check 4 state", g_CheckState[kCheckEmbedment]);
            for (int i = 0; i < std::clamp(g_CheckMemberCount[kCheckEmbedment], 0, kMaxCheckMembers); ++i) {
                const std::string m = "check 4 member " + std::to_string(i) + " ";
                const SPileBearingResult& r = g_PileBearingResults[0][i];
                shown.add(m + "L'", g_PileMembers[0][i].requiredEmbedment);
                shown.add(m + "status", r.status);
                shown.add(m + "Ru", r.ultimateCapacity);
                shown.add(m + "Ra", r.allowableCapacity);
            }
        }
    }
    const CalcRefusal refusal = calculateCheck(kCheckPile);
    shown.add("check 5 refused", refusal.refused());
    if (refusal.refused())
        return shown;
    shown.pileCalculated = true;
    // With N1 and N2 entered check 5's design N does not come from the layers.
    const bool bearing = !layerMean || g_SoilLayers.n1n2Entered == 1;
    if (bearing)
        shown.add("check 5 state", g_CheckState[kCheckPile]);
    for (int i = 0; i < std::clamp(g_CheckMemberCount[kCheckPile], 0, kMaxCheckMembers); ++i) {
        const std::string m = "check 5 member " + std::to_string(i) + " ";
        const SPileBearingResult& r = g_PileBearingResults[1][i];
        if (bearing) {
            shown.add(m + "bearing status", r.status);
            shown.add(m + "Ru", r.ultimateCapacity);
            shown.add(m + "Ra", r.allowableCapacity);
        }
        const SPileDesignResult& p = g_PileDesignResults[i];
        shown.add(m + "lateral status", p.status);
        for (int a = 0; a < 2; ++a) {
            const std::string axis = m + "axis " + std::to_string(a) + " ";
            shown.add(axis + "beta", p.axis[a].beta);
            shown.add(axis + "head displacement", p.axis[a].headDisplacement);
            shown.add(axis + "ground displacement", p.axis[a].groundDisplacement);
            shown.add(axis + "moment 1", p.axis[a].moment1);
            shown.add(axis + "moment 2", p.axis[a].moment2);
            shown.add(axis + "stress ratio", p.axis[a].stressRatio);
        }
    }
    return shown;
}

// The first difference beyond rounding, "" when none.
std::string difference(const Shown& a, const Shown& b) {
    for (std::size_t i = 0; i < std::max(a.names.size(), b.names.size()); ++i) {
        const std::string x = i < a.names.size() ? a.names[i] : "nothing";
        const std::string y = i < b.names.size() ? b.names[i] : "nothing";
        if (x != y)
            return x + " shown against " + y;
    }
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        const double x = a.values[i];
        const double y = b.values[i];
        // Equal values pass, unbounded ones (a pile at its Euler strength) too.
        if (x != y && !(std::fabs(x - y) <= 1e-9 * (1.0 + std::fabs(x)))) {
            std::ostringstream out;
            out.precision(17);
            out << a.names[i] << ": " << x << " against " << y;
            return out.str();
        }
    }
    return "";
}

// The answer of check 4 moves when its requirement moves by a part in 1e9:
// some depth carries the requirement to within rounding, and which of two
// steps takes it is rounding's choice, not the layers'.
bool embedmentOnATie() {
    const double required = g_EmbedmentConditions.verticalLoad * g_EmbedmentConditions.safetyFactor;
    for (int i = 0; i < std::clamp(g_CheckMemberCount[kCheckEmbedment], 0, kMaxCheckMembers); ++i) {
        double found[2] = {0.0, 0.0};
        for (int k = 0; k < 2; ++k) {
            SPileMember pile = g_PileMembers[0][i];
            SPileBearingResult result{};
            CalcPileBearing(&pile, &result, required * (k == 0 ? 1.0 - 1e-9 : 1.0 + 1e-9), 0.0, 4);
            found[k] = pile.requiredEmbedment;
        }
        if (found[0] != found[1])
            return true;
    }
    return false;
}

// Check 4's search takes the layers above a step from the walk it made to
// their bottom: at its answer check 5's own walk (the design N from the
// layers) must see the very same capacity.
void expectCheck5SeesTheAnswer(std::uint64_t seed) {
    const SSoilLayers soil = g_SoilLayers;
    g_SoilLayers.n1n2Entered = 0;
    for (int i = 0; i < std::clamp(g_CheckMemberCount[kCheckEmbedment], 0, kMaxCheckMembers); ++i) {
        const SPileBearingResult& found = g_PileBearingResults[0][i];
        if (found.status != kPileResultOk)
            continue;
        SPileMember pile = g_PileMembers[0][i];
        SPileBearingResult at{};
        CalcPileBearing(&pile, &at, 0.0, pile.requiredEmbedment, 5);
        EXPECT_EQ(at.ultimateCapacity, found.ultimateCapacity) << "seed " << seed << ", member " << i;
    }
    g_SoilLayers = soil;
}

bool onTheSearchGrid(double depth) {
    return std::fabs(depth * 100.0 - std::round(depth * 100.0)) < 1e-6;
}

class SoilLayerSplit : public ::testing::Test {
protected:
    // Loads the example of the unit system and draws the case; false when
    // the example does not load.
    bool start(std::uint64_t seed, Rng& rng) {
        const int units = int(seed % 2);
        if (m_examples[units].load(m_document) != LoadStatus::Ok)
            return false;
        generate(rng, units);
        return true;
    }

    // Writes the project with each soil beside the other and reports the case.
    void fail(std::uint64_t seed, const char* variant, const SSoilLayers& base, const SSoilLayers& changed,
              const std::string& what) {
        const std::string folder = testsupport::makeTempFolder();
        const std::string extension = g_DataUnitSystem == 1 ? ".pzs" : ".pzm";
        const std::string first = folder + "soil-" + std::to_string(seed) + "-as-generated" + extension;
        std::string name = variant;
        std::replace(name.begin(), name.end(), ' ', '-');
        const std::string second = folder + "soil-" + std::to_string(seed) + "-" + name + extension;
        g_SoilLayers = base;
        const bool savedFirst = m_document.SaveProjectFile(first);
        g_SoilLayers = changed;
        const bool savedSecond = m_document.SaveProjectFile(second);
        ADD_FAILURE() << "seed " << seed << " (HALVANE_SOIL_SEED=" << seed << "), " << variant << ": " << what
                      << "\n  " << (savedFirst ? first : "(not written)") << "\n  "
                      << (savedSecond ? second : "(not written)");
    }

    // One case: false when nothing was calculated to compare.
    bool runCase(std::uint64_t seed) {
        Rng rng(seed);
        if (!start(seed, rng)) {
            ADD_FAILURE() << "the example project does not load";
            return false;
        }
        Tie tie;
        const bool tied = drawTie(rng, tie);
        const bool layerMean =
            codes::usesRoadEarthworkFormula(g_CalcConditions.bearingFormulaKind) && g_CalcConditions.n2Method == 1;
        const SSoilLayers base = g_SoilLayers;
        const Shown before = calculateSoil(layerMean);
        if (!before.pileCalculated)
            return false;
        const bool embedmentFound = before.embedmentCalculated && g_PileBearingResults[0][0].status == kPileResultOk;
        const double found = g_PileMembers[0][0].requiredEmbedment;
        if (embedmentFound)
            expectCheck5SeesTheAnswer(seed);
        const double tip = g_PileMembers[1][0].embedmentLength;

        struct Variant {
            const char* name;
            SSoilLayers soil;
            bool made;
            // The search steps 0.01 m down from each layer's top: a cut off
            // that grid moves the steps below it, so check 4 is compared on
            // cuts on the grid.
            bool compareEmbedment;
        };
        std::vector<Variant> variants;
        const FieldBounds depths = BoundsOf(CheckFieldOf(CheckFieldKey::SoilDepth));
        auto cut = [&](const char* name, double depth) {
            Variant v{name, {}, false, onTheSearchGrid(depth)};
            v.made = depth >= depths.lower && splitLayerAt(base, depth, v.soil);
            variants.push_back(v);
        };
        // A random layer above the answer of check 4 (where a wrong one would
        // have passed over it), cut at a random depth inside.
        const double above = embedmentFound ? found : base.depth[base.layerCount - 1];
        int layers = 0;
        while (layers < base.layerCount && (layers == 0 ? 0.0 : base.depth[layers - 1]) < above)
            ++layers;
        const int layer = uniformInt(rng, 0, std::max(layers - 1, 0));
        const double top = layer == 0 ? 0.0 : base.depth[layer - 1];
        cut("cut at random", screenValue(rng, top, std::min(base.depth[layer], above), 2));
        cut("cut at the pile tip", tip);
        cut("cut 2 m above the pile tip", tip - 2.0);
        if (embedmentFound) {
            cut("cut at the required embedment", found);
            cut("cut 2 m above the required embedment", found - 2.0);
        }
        if (tied && tie.depth - tie.top > 0.015)
            cut("cut above the tie", screenValue(rng, tie.top + 0.01, tie.depth - 0.01, 2));
        Variant merged{"alike neighbours merged", {}, false, true};
        merged.made = mergeAlike(base, merged.soil);
        variants.push_back(merged);

        for (const Variant& v : variants) {
            if (!v.made)
                continue;
            g_SoilLayers = v.soil;
            const Shown after = calculateSoil(layerMean);
            std::string what = v.compareEmbedment ? difference(before, after)
                                                  : difference(withoutCheck4(before), withoutCheck4(after));
            // A drawn tie is exact: rounding has no choice to make there.
            if (!tied && !what.empty() && what.rfind("check 4", 0) == 0) {
                g_SoilLayers = base;
                if (embedmentOnATie())
                    what.clear();
            }
            if (!what.empty()) {
                fail(seed, v.name, base, v.soil, what);
                return true;
            }
        }
        g_SoilLayers = base;
        return true;
    }

    // The shown values without check 4's.
    static Shown withoutCheck4(const Shown& shown) {
        Shown out;
        for (std::size_t i = 0; i < shown.names.size(); ++i)
            if (shown.names[i].rfind("check 4", 0) != 0)
                out.add(shown.names[i], shown.values[i]);
        return out;
    }

    ProjectDocument m_document;
    // Each example read once; every later case loads it from memory.
    KeptProjectLoad m_examples[2] = {KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + exampleOf(0)),
                                     KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + exampleOf(1))};
};

std::uint64_t firstSeed() {
    if (const char* text = std::getenv("HALVANE_SOIL_SEED"); text && *text)
        return std::strtoull(text, nullptr, 10);
    std::random_device device;
    return (std::uint64_t(device()) << 32) | device();
}

TEST_F(SoilLayerSplit, SameGroundSamePile) {
    const std::uint64_t first = firstSeed();
    int compared = 0;
    for (std::uint64_t k = 0; compared < kCases && k < 3 * kCases && !HasFailure(); ++k)
        compared += runCase(first + k) ? 1 : 0;
    EXPECT_GE(compared, kCases) << "first seed " << first;
}

} // namespace
