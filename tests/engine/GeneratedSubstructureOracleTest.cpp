// Checks 4 to 8 of generated projects against their closed forms worked out
// a second time (tests/support/SubstructureOracle.h): every value the checks
// write and the state each takes.
//
// Tolerances. The bearing capacities, the embedment, the semi-infinite
// pile, the automatic k_H and the bracing, tie and bolt stresses are the
// same formulas in another arrangement: they agree to a few units in the
// last place, and 1e-11 relative holds them. The finite pile's constants
// come here from its boundary conditions solved as a linear system, not
// from their closed forms: both lose about 1e-16 / |Delta| of the constants
// to cancellation, so they are held to 1e-9 plus 1e-14 / |Delta|, and C1
// and C2, which a long pile scales by e^(-2 beta L), against the larger
// constants scaled alike. The finite pile's largest moment is found here by
// a golden-section search, which pins a flat maximum's depth only to the
// square root of the precision: that depth is held to 1e-6 / beta.
//
// HALVANE_SUBSTRUCTURE_PROJECTS sets the number of projects (default a few
// CPU seconds under the sanitizers), HALVANE_SUBSTRUCTURE_SEED the first
// seed. A project that differs prints its seed and writes its file.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "input/PickedMembers.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/support/EnvNumber.h"
#include "tests/support/FakeCommandHost.h"
#include "tests/support/ProjectGenerator.h"
#include "tests/support/SubstructureOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

constexpr double kSameFormulas = 1e-11;

// Collects what differs between the engine's records and the oracle's.
class OracleDiff {
public:
    void value(const std::string& what, double engine, double oracle, double rel = kSameFormulas, double floor = 0.0) {
        // An unbounded amplification is infinite.
        const bool bothInfinite = std::isinf(engine) && std::isinf(oracle) && (engine > 0) == (oracle > 0);
        if (bothInfinite)
            return;
        const double scale = std::max({std::fabs(engine), std::fabs(oracle)});
        if (std::isfinite(engine) && std::isfinite(oracle) && std::fabs(engine - oracle) <= rel * scale + floor)
            return;
        m_out << what << ": " << std::setprecision(12) << engine << " against " << oracle << "; ";
    }
    void same(const std::string& what, long long engine, long long oracle) {
        if (engine != oracle)
            m_out << what << ": " << engine << " against " << oracle << "; ";
    }
    std::string text() const { return m_out.str(); }
    bool empty() const { return m_out.str().empty(); }

private:
    std::ostringstream m_out;
};

std::string at(const char* what, int i) { return std::string(what) + "[" + std::to_string(i) + "]"; }

int members(int check) { return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); }

void compareBearing(OracleDiff& d, const std::string& name, const SPileBearingResult& e, const SPileBearingResult& o) {
    d.same(name + " status", e.status, o.status);
    d.same(name + " layerCount", e.layerCount, o.layerCount);
    d.value(name + " Ru", e.ultimateCapacity, o.ultimateCapacity);
    d.value(name + " Ra", e.allowableCapacity, o.allowableCapacity);
    for (int j = 0; j < kMaxSoilLayers; ++j) {
        const SPileBearingLayer& a = e.layers[j];
        const SPileBearingLayer& b = o.layers[j];
        const std::string row = name + " row " + std::to_string(j);
        // A row's top is its bottom less its thickness in the engine.
        d.value(row + " top", a.top, b.top, kSameFormulas, 1e-12);
        d.value(row + " bottom", a.bottom, b.bottom);
        d.value(row + " thickness", a.thickness, b.thickness, kSameFormulas, 1e-12);
        for (int v = 0; v < 5; ++v)
            d.value(row + " value " + std::to_string(v), a.value[v], b.value[v], kSameFormulas, 1e-12);
    }
}

void compareEmbedment(OracleDiff& d) {
    for (int i = 0; i < members(kCheckEmbedment); ++i) {
        const OracleEmbedment o = OracleEmbedmentOf(i);
        compareBearing(d, at("check 4 member", i), g_PileBearingResults[0][i], o.bearing);
        d.value(at("check 4 L'", i), g_PileMembers[0][i].requiredEmbedment, o.length);
    }
}

// The finite pile's constants solved two ways lose 1e-16 / |Delta| of
// their value to cancellation.
double finiteTolerance(double delta) {
    return 1e-9 + 1e-14 / std::max(std::fabs(delta), 1e-300);
}

// embedment in m, inertia the axis's second moment in calculation units.
void compareAxis(OracleDiff& d, const std::string& name, const SPileAxisResult& e, const SPileAxisResult& o,
                 double embedment, double inertia) {
    // (A record without the lateral analysis has no Delta.)
    const bool finite = g_CalcConditions.pileModel == 1 && o.denominator != 0.0;
    const double rel = finite ? finiteTolerance(o.denominator) : kSameFormulas;
    const double cScale = std::max(std::fabs(o.c3), std::fabs(o.c4));
    const double u = finite ? o.beta * embedment : 0.0;
    d.value(name + " beta", e.beta, o.beta);
    d.value(name + " C1", e.c1, o.c1, rel, rel * cScale * std::exp(-2.0 * std::min(u, 300.0)));
    d.value(name + " C2", e.c2, o.c2, rel, rel * cScale * std::exp(-2.0 * std::min(u, 300.0)));
    d.value(name + " C3", e.c3, o.c3, rel, rel * cScale);
    d.value(name + " C4", e.c4, o.c4, rel, rel * cScale);
    d.value(name + " Delta", e.denominator, o.denominator);
    // The displacements and the slope of a finite pile are sums of the
    // constants' terms that may cancel: held against the terms' size.
    double moveTerms = 0.0, slopeTerms = 0.0;
    if (finite && o.beta > 0.0) {
        const bool si = g_DataUnitSystem == 1;
        const double length = si ? 1000.0 : 100.0;
        const double beta = o.beta / length;
        const double EI = g_PileConditions.youngModulus * inertia;
        const double cMax = std::max({std::fabs(o.c1), std::fabs(o.c2), cScale});
        slopeTerms = cMax / (2.0 * EI * beta * beta);
        moveTerms = (cMax / (2.0 * EI * beta * beta * beta) + g_PileConditions.projection * length * slopeTerms)
                    * (si ? 1.0 : 10.0);
    }
    const double move = std::max(std::fabs(o.headDisplacement), std::fabs(o.groundDisplacement));
    d.value(name + " head displacement", e.headDisplacement, o.headDisplacement, rel, rel * (move + moveTerms));
    d.value(name + " ground displacement", e.groundDisplacement, o.groundDisplacement, rel, rel * (move + moveTerms));
    d.value(name + " head slope", e.headSlope, o.headSlope, rel, rel * slopeTerms + 1e-15);
    const double moment = std::max(std::fabs(o.moment1), std::fabs(o.moment2));
    d.value(name + " moment1", e.moment1, o.moment1, rel, rel * moment);
    d.value(name + " moment2", e.moment2, o.moment2, rel, rel * moment);
    // The depth of a finite pile's largest moment: only where one peak
    // stands clear of the surface moment (else either is the answer).
    const bool clearPeak = std::fabs(std::fabs(o.moment2) - std::fabs(o.moment1)) > 1e-6 * moment;
    if (!finite)
        d.value(name + " l_m", e.maxMomentDepth, o.maxMomentDepth);
    else if (clearPeak && o.beta > 0.0)
        d.value(name + " l_m", e.maxMomentDepth, o.maxMomentDepth, 0.0, 1e-6 / o.beta);
    d.value(name + " k_H D", e.kHWidth, o.kHWidth);
    d.value(name + " k_H E", e.kHYoungModulus, o.kHYoungModulus);
    d.value(name + " k_H I", e.kHInertia, o.kHInertia);
    d.value(name + " 1/beta", e.influenceDepth, o.influenceDepth);
    d.value(name + " k_H beta", e.kHBeta, o.kHBeta);
    d.value(name + " B_H", e.loadingWidth, o.loadingWidth);
    d.value(name + " E0", e.averageE0, o.averageE0);
    d.value(name + " k_H0", e.kH0, o.kH0);
    d.value(name + " k_H", e.kH, o.kH);
}

// The allowable stresses of checks 5 to 7 against the standard's tables.
void compareAllowables(OracleDiff& d, int check) {
    for (int i = 0; i < members(check); ++i) {
        double own[kAllowableValueCount];
        OracleAllowablesOf(check, i, own);
        for (int slot = 0; slot < kAllowableValueCount; ++slot)
            d.value("check " + std::to_string(check) + at(" allowable", i) + "[" + std::to_string(slot) + "]",
                    g_CheckAllowables[check].allowable[i][slot], own[slot]);
    }
}

void comparePile(OracleDiff& d) {
    compareAllowables(d, kCheckPile);
    if (g_CalcConditions.pileCalcType != 0) {
        const SPileAxisResult& r = g_PileDesignResults[0].axis[0];
        const SPileHeadConditions& c = g_PileConditions;
        d.value("tip V", r.tipVerticalLoad, c.verticalLoad);
        d.value("tip H", r.tipHorizontalLoad, c.horizontalLoad);
        d.value("tip M", r.tipMoment, c.horizontalLoad * c.projection + c.moment);
        return;
    }
    for (int i = 0; i < members(kCheckPile); ++i) {
        compareBearing(d, at("check 5 member", i), g_PileBearingResults[1][i], OraclePileBearingOf(i));
        const SPileDesignResult o = OraclePileDesignOf(i);
        const SPileDesignResult& e = g_PileDesignResults[i];
        d.same(at("check 5 status", i), e.status, o.status);
        d.same(at("check 5 beyond the bending formula", i), e.bendingBeyondFormula, o.bendingBeyondFormula);
        const bool both = g_CalcConditions.pileStressCheck == 2;
        // An axis without beta (or a finite pile too short for its
        // constants) has no lateral answer: the pile is over its limit
        // whatever the values show.
        if (o.status == kPileResultNoSolution)
            continue;
        const SMemberSection& section = g_CheckMembers[kCheckPile][i];
        const double toCalc = g_DataUnitSystem == 1 ? 1.0 : 1e-4;
        const double L = g_PileMembers[1][i].embedmentLength;
        compareAxis(d, at("check 5 strong axis", i), e.axis[0], o.axis[0], L, section.secondMoment * toCalc);
        // Checked about the strong axis alone, record [1] holds the stress
        // check and nothing of the lateral analysis.
        compareAxis(d, at("check 5 weak axis", i), e.axis[1], o.axis[1], L, section.secondMomentOther * toCalc);
        double rel = kSameFormulas;
        for (int a = 0; a < (both ? 2 : 1) && g_CalcConditions.pileModel == 1; ++a)
            rel = std::max(rel, finiteTolerance(o.axis[a].denominator));
        const SPileAxisResult& s = e.axis[1];
        const SPileAxisResult& t = o.axis[1];
        d.value(at("check 5 sigma_c", i), s.axialStress, t.axialStress);
        d.value(at("check 5 sigma_b", i), s.bendingStress, t.bendingStress, rel);
        d.value(at("check 5 sigma_b weak", i), s.bendingStressWeak, t.bendingStressWeak, rel);
        d.value(at("check 5 ratio", i), s.stressRatio, t.stressRatio, rel);
        d.value(at("check 5 combined", i), s.combinedStress, t.combinedStress, rel);
    }
}

// The stresses and slenderness ratios of the bracing's or the ties' members.
void compareAxialMembers(OracleDiff& d, const char* name, int check, const double* stress, const double* oracleStress,
                         const double* slenderness, const double* oracleSlenderness) {
    for (int i = 0; i < members(check); ++i) {
        d.value(at(name, i) + " stress", stress[i], oracleStress[i]);
        d.value(at(name, i) + " lambda", slenderness[i], oracleSlenderness[i]);
    }
}

void compareBracing(OracleDiff& d) {
    compareAllowables(d, kCheckBracing);
    const SBracingData o = OracleBracing();
    const SBracingData& e = g_BracingData;
    d.value("bracing angle", e.angleDegrees, o.angleDegrees);
    d.value("bracing N", e.axialForce, o.axialForce);
    d.value("bracing limit", e.slendernessLimit, o.slendernessLimit);
    compareAxialMembers(d, "bracing", kCheckBracing, e.memberStress, o.memberStress, e.slenderness, o.slenderness);
}

void compareTie(OracleDiff& d) {
    compareAllowables(d, kCheckHorizontalTie);
    const STieData o = OracleTie();
    const STieData& e = g_TieData;
    d.value("tie limit", e.slendernessLimit, o.slendernessLimit);
    compareAxialMembers(d, "tie", kCheckHorizontalTie, e.memberStress, o.memberStress, e.slenderness, o.slenderness);
}

void compareBolts(OracleDiff& d) {
    const SBoltData o = OracleBolts();
    const SBoltData& e = g_BoltData;
    for (int i = 0; i < members(kCheckBolt); ++i) {
        d.value(at("bolt required", i), e.requiredCount[i], o.requiredCount[i]);
        d.value(at("bolt bearing", i), e.bearingStress[i], o.bearingStress[i]);
        d.value(at("bolt shear", i), e.shearStress[i], o.shearStress[i]);
    }
}

// The state of the check as the oracle judges the engine's records and its
// own. The first must be the engine's state; the second too, unless the
// values differ (reported above) or stand at a rounding edge.
struct OracleStates {
    int ofEngine;
    int ofOracle;
};

OracleStates oracleStates(int check) {
    switch (check) {
    case kCheckEmbedment: {
        SPileBearingResult own[kMaxCheckMembers] = {};
        for (int i = 0; i < members(check); ++i)
            own[i] = OracleEmbedmentOf(i).bearing;
        return {OracleEmbedmentState(g_PileBearingResults[0]), OracleEmbedmentState(own)};
    }
    case kCheckPile: {
        SPileBearingResult bearing[kMaxCheckMembers] = {};
        SPileDesignResult design[kMaxCheckMembers] = {};
        for (int i = 0; i < members(check) && g_CalcConditions.pileCalcType == 0; ++i) {
            bearing[i] = OraclePileBearingOf(i);
            design[i] = OraclePileDesignOf(i);
        }
        return {OraclePileState(g_PileBearingResults[1], g_PileDesignResults), OraclePileState(bearing, design)};
    }
    case kCheckBracing: return {OracleBracingState(g_BracingData), OracleBracingState(OracleBracing())};
    case kCheckHorizontalTie: return {OracleTieState(g_TieData), OracleTieState(OracleTie())};
    default: return {OracleBoltState(g_BoltData), OracleBoltState(OracleBolts())};
    }
}

// Calculates checks 4 to 8 and compares each one the calculation takes with
// the oracle; the text of what differs, empty when nothing does. *calculated
// counts the checks calculated, *refusals says why the others were not.
std::string calculateAndCompare(int* calculated = nullptr, std::string* refusals = nullptr) {
    std::ostringstream why;
    for (int check = kCheckEmbedment; check <= kCheckBolt; ++check) {
        if (const CalcRefusal refusal = calculateCheck(check); refusal.refused()) {
            if (refusals)
                *refusals += "check " + std::to_string(check) + ": " + refusal.message + "\n";
            continue;
        }
        if (calculated)
            ++*calculated;
        OracleDiff d;
        switch (check) {
        case kCheckEmbedment: compareEmbedment(d); break;
        case kCheckPile: comparePile(d); break;
        case kCheckBracing: compareBracing(d); break;
        case kCheckHorizontalTie: compareTie(d); break;
        default: compareBolts(d); break;
        }
        const OracleStates states = oracleStates(check);
        if (states.ofEngine != g_CheckState[check])
            d.same("state judged from the engine's values", g_CheckState[check], states.ofEngine);
        else if (d.empty())
            d.same("state", g_CheckState[check], states.ofOracle);
        if (!d.empty())
            why << "check " << check << ": " << d.text() << "\n";
    }
    return why.str();
}

class GeneratedSubstructureOracleTest : public ::testing::Test {
protected:
    void SetUp() override { m_document = std::make_unique<ProjectDocument>(); }

    bool load(bool si) { return m_examples[si ? 0 : 1].load(*m_document) == LoadStatus::Ok; }

    void save(const std::string& name, bool si) {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "halvane-substructure-oracle";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + (si ? ".pzs" : ".pzm"))).string();
        if (m_document->SaveProjectFile(path))
            std::printf("  written %s\n", path.c_str());
    }

    std::unique_ptr<ProjectDocument> m_document;
    KeptProjectLoad m_examples[2] = {KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                                     KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm")};
};

TEST_F(GeneratedSubstructureOracleTest, EveryDrawnProjectMeetsTheClosedForms) {
    const int projects = static_cast<int>(EnvNumber("HALVANE_SUBSTRUCTURE_PROJECTS", 40));
    const auto firstSeed = static_cast<std::uint64_t>(EnvNumber("HALVANE_SUBSTRUCTURE_SEED", 1));
    GeneratorSettings settings;
    settings.longestSpan = 10.0;
    int calculated = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + projects; ++seed) {
        const bool si = seed % 2 == 0;
        ASSERT_TRUE(load(si)) << "seed " << seed;
        ProjectGenerator generator(seed, settings);
        ASSERT_TRUE(generator.draw()) << "seed " << seed << ": " << ScreenRefusal();
        const std::string why = calculateAndCompare(&calculated);
        if (!why.empty()) {
            ADD_FAILURE() << "seed " << seed << ":\n" << why;
            save("seed-" + std::to_string(seed), si);
        }
    }
    // Most drawn projects calculate most of the five checks.
    EXPECT_GE(calculated, projects * 5 / 2);
}

// The pile's stress checks 0 to 2 on H sections picked about either axis,
// with the allowable stresses computed: drawn projects with their piles
// replaced by catalogue lines as the screen stores them.
TEST_F(GeneratedSubstructureOracleTest, PileStressChecksOnHSectionsAboutBothAxes) {
    const int projects = static_cast<int>(EnvNumber("HALVANE_SUBSTRUCTURE_PROJECTS", 40)) / 4 + 1;
    const auto firstSeed = static_cast<std::uint64_t>(EnvNumber("HALVANE_SUBSTRUCTURE_SEED", 1));
    GeneratorSettings settings;
    settings.longestSpan = 10.0;
    int calculated[3][2] = {};
    for (std::uint64_t seed = firstSeed; seed < firstSeed + projects; ++seed) {
        for (int mode = 0; mode < 3; ++mode) {
            for (int shape = 0; shape < 2; ++shape) {
                const bool si = (seed + mode) % 2 == 0;
                ASSERT_TRUE(load(si)) << "seed " << seed;
                ProjectGenerator generator(seed, settings);
                ASSERT_TRUE(generator.draw()) << "seed " << seed << ": " << ScreenRefusal();
                g_CalcConditions.pileCalcType = 0;
                g_CalcConditions.autoAllowableStress = 1;
                g_CalcConditions.pileStressCheck = mode;
                std::vector<const SMemberSection*> lines;
                for (int e = 0; e < m_document->m_memberCatalogCount; ++e)
                    if (m_document->m_memberCatalog[e].shapeType == shape)
                        lines.push_back(&m_document->m_memberCatalog[e]);
                ASSERT_FALSE(lines.empty());
                for (int i = 0; i < members(kCheckPile); ++i) {
                    const SMemberSection& line = *lines[(seed * 7 + i * 13 + mode) % lines.size()];
                    g_CheckMembers[kCheckPile][i] = StoredCatalogMember(*m_document, kCheckPile, line);
                    g_CheckAllowables[kCheckPile].steelGrade[i] = static_cast<int>((seed + i) % 4);
                }
                if (calculateCheck(kCheckPile).refused())
                    continue;
                ++calculated[mode][shape];
                OracleDiff d;
                comparePile(d);
                const OracleStates states = oracleStates(kCheckPile);
                d.same("state judged from the engine's values", g_CheckState[kCheckPile], states.ofEngine);
                if (d.empty())
                    d.same("state", g_CheckState[kCheckPile], states.ofOracle);
                EXPECT_TRUE(d.empty()) << "seed " << seed << " mode " << mode << " shape " << shape << ": "
                                       << d.text();
            }
        }
    }
    for (int mode = 0; mode < 3; ++mode)
        for (int shape = 0; shape < 2; ++shape)
            EXPECT_GT(calculated[mode][shape], 0) << "mode " << mode << " shape " << shape;
}

// The jetty's pile checked about the strong axis alone and about both axes
// with nothing on the weak one: one column, about the least radius, and one
// verdict. By hand, H-400x400x13x21 (r' 101.x mm), SS400, L 7500 mm:
// lambda ~ 74, sigma_caz = 1.5 (140 - 0.82 (lambda - 18)).
TEST_F(GeneratedSubstructureOracleTest, ThePilePairTakesOneColumnAndOneVerdict) {
    struct Case {
        double V;
        int state;   // 1 over a limit, 2 within
    };
    for (const Case c : {Case{1716.0, 1}, Case{1000.0, 2}}) {
        SCOPED_TRACE(c.V);
        double column[2] = {};
        for (int mode = 1; mode <= 2; ++mode) {
            ASSERT_TRUE(load(true));
            g_CalcConditions.pileStressCheck = mode;
            g_CalcConditions.bearingFormulaKind = 11;   // the bearing entered: only the stresses decide
            g_PileMembers[1][0].directAllowableBearing = 5000.0;
            g_PileConditions.verticalLoad = c.V;
            g_PileConditions.horizontalLoad = 45.0;
            g_PileConditions.moment = 0.0;
            g_PileConditions.projection = 6.5;
            g_PileConditions.horizontalLoadOther = 0.0;
            g_PileConditions.momentOther = 0.0;
            g_CheckAllowables[kCheckPile].bucklingLength = 7500.0;
            ASSERT_FALSE(calculateCheck(kCheckPile).refused()) << mode;
            const SMemberSection& s = g_CheckMembers[kCheckPile][0];
            ASSERT_LT(s.radiusOfGyrationOther, s.radiusOfGyration);
            column[mode - 1] = g_CheckAllowables[kCheckPile].allowable[0][0];
            const double lambda = 7500.0 / s.radiusOfGyrationOther;
            EXPECT_NEAR(column[mode - 1], 1.5 * (140.0 - 0.82 * (lambda - 18.0)), 1e-9) << mode;
            EXPECT_EQ(g_CheckState[kCheckPile], c.state) << mode;
            OracleDiff d;
            comparePile(d);
            EXPECT_TRUE(d.empty()) << d.text();
        }
        EXPECT_EQ(column[0], column[1]);
    }
}

// The jetty's pile picked again on the pile members screen under stress
// check 1, as a user would: its column buckles about the weak axis of the
// catalogue's partner line. By hand, H-400x400x13x21, SS400, L 7500 mm:
// sigma_caz = 1.5 (140 - 0.82 (lambda - 18)) = 141.9 about r' 102.2, and with
// sigma_c 79.99, sigma_bcy 92.25, sigma_eay 649.6 (the strong axis) and
// sigma_bao 210 the ratio is 1.065: over (0.947 about the strong axis).
TEST_F(GeneratedSubstructureOracleTest, APilePickedForOneAxisBucklesAboutItsWeakAxis) {
    ASSERT_TRUE(load(true));
    g_CalcConditions.pileStressCheck = 1;
    g_CalcConditions.bearingFormulaKind = 11;   // the bearing entered: only the stresses decide
    g_PileMembers[1][0].directAllowableBearing = 5000.0;
    g_PileConditions.verticalLoad = 1716.0;
    g_PileConditions.horizontalLoad = 45.0;
    g_PileConditions.moment = 0.0;
    g_PileConditions.projection = 6.5;
    g_CheckAllowables[kCheckPile].bucklingLength = 7500.0;
    const SMemberSection held = g_CheckMembers[kCheckPile][0];
    const SMemberSection* line = nullptr;
    const SMemberSection* partner = nullptr;
    for (int e = 0; e < m_document->m_memberCatalogCount; ++e) {
        const SMemberSection& c = m_document->m_memberCatalog[e];
        if (c.H != held.H || c.B != held.B || c.t1 != held.t1 || c.t2 != held.t2)
            continue;
        if (c.shapeType == held.shapeType)
            line = &c;
        else if (c.shapeType == held.shapeType + 1)
            partner = &c;
    }
    ASSERT_NE(line, nullptr);
    ASSERT_NE(partner, nullptr);
    g_CheckMembers[kCheckPile][0] = StoredCatalogMember(*m_document, kCheckPile, *line);
    const SMemberSection& s = g_CheckMembers[kCheckPile][0];
    EXPECT_EQ(s.radiusOfGyration, line->radiusOfGyration);
    EXPECT_EQ(s.radiusOfGyrationOther, partner->radiusOfGyration);
    ASSERT_FALSE(calculateCheck(kCheckPile).refused());
    const double lambda = 7500.0 / partner->radiusOfGyration;
    EXPECT_NEAR(lambda, 73.4, 0.05);
    const double column = g_CheckAllowables[kCheckPile].allowable[0][0];
    EXPECT_NEAR(column, 1.5 * (140.0 - 0.82 * (lambda - 18.0)), 1e-9);
    EXPECT_NEAR(column, 141.9, 0.05);
    EXPECT_NEAR(g_PileDesignResults[0].axis[1].stressRatio, 1.065, 0.0005);
    EXPECT_EQ(g_CheckState[kCheckPile], 1);
    OracleDiff d;
    comparePile(d);
    EXPECT_TRUE(d.empty()) << d.text();
}

// Hand fixtures at the edges of the ranges, each on the SI jetty or the
// conventional deck.
struct EdgeFixture {
    const char* name;
    bool si;
    std::function<void()> set;
    std::function<void()> expect;   // hand values, where the fixture has them
};

void oneLayer(int type, double depth, int N, double c) {
    SSoilLayers& s = g_SoilLayers;
    s.layerCount = 1;
    s.soilType[0] = type;
    s.nValue[0] = N;
    s.depth[0] = depth;
    s.cohesion[0] = c;
}

TEST_F(GeneratedSubstructureOracleTest, RangeEdgesMeetTheClosedForms) {
    const EdgeFixture fixtures[] = {
        {"one clay layer, cohesion from the friction piles", false,
         [] {
             g_CalcConditions.bearingFormulaKind = 6;
             oneLayer(1, 10.0, 5, 5.0);
             g_PileMembers[0][0].perimeter = 1000.0;
             g_EmbedmentConditions.verticalLoad = 10.01;
             g_EmbedmentConditions.safetyFactor = 2.0;
         },
         // 5 tf/m2 on 1 m of perimeter first carries 20.02 tf below 4.00 m.
         [] { EXPECT_NEAR(g_PileMembers[0][0].requiredEmbedment, 4.01, 1e-12); }},
        {"cohesion 0 in every layer", true,
         [] {
             g_CalcConditions.bearingFormulaKind = 5;
             for (int i = 0; i < g_SoilLayers.layerCount; ++i)
                 g_SoilLayers.cohesion[i] = 0.0;
         },
         nullptr},
        {"N 50 sand under the column-row wall", true,
         [] {
             g_CalcConditions.bearingFormulaKind = 9;
             oneLayer(0, 30.0, 50, 0.0);
         },
         nullptr},
        {"N 50 sand, tip N-bar at its cap", false,
         [] {
             g_CalcConditions.bearingFormulaKind = 7;
             g_BearingFormula.coefficient[0] = 1.0;
             oneLayer(0, 40.0, 50, 0.0);
         },
         nullptr},
        // The unit tip resistance is shown for any tip area the screen
        // takes (below 10 mm2 the guarded quotient Qp / Ap gave 0).
        {"column-row wall, tip area 5 mm2", false,
         [] {
             g_CalcConditions.bearingFormulaKind = 9;
             g_PileMembers[0][0].tipArea = 5.0;
             g_PileMembers[1][0].tipArea = 5.0;
         },
         [] {
             EXPECT_GT(g_PileBearingResults[0][0].layers[g_PileBearingResults[0][0].layerCount - 1].value[3], 0.0);
         }},
        // Without a horizontal force the ground's largest moment is the head
        // moment itself: no second moment beyond it, whatever the rounding
        // of the ten axes' constants.
        {"moments without horizontal forces, both axes of five piles", true,
         [] {
             g_CalcConditions.pileModel = 0;
             g_CalcConditions.pileBoundary = 0;
             g_CalcConditions.pileStressCheck = 2;
             g_PileConditions.horizontalLoad = 0.0;
             g_PileConditions.horizontalLoadOther = 0.0;
             g_PileConditions.moment = 25.82;
             g_PileConditions.momentOther = 119.13;
             g_CheckMemberCount[kCheckPile] = kMaxCheckMembers;
             for (int i = 0; i < kMaxCheckMembers; ++i) {
                 g_CheckMembers[kCheckPile][i] = g_CheckMembers[kCheckPile][0];
                 std::copy_n(g_CheckAllowables[kCheckPile].allowable[0], kAllowableValueCount,
                             g_CheckAllowables[kCheckPile].allowable[i]);
                 g_PileMembers[1][i] = g_PileMembers[1][0];
                 g_PileMembers[1][i].pileWidth = 300.0 + 77.0 * i;
                 g_PileMembers[1][i].pileWidthOther = 310.0 + 53.0 * i;
             }
         },
         [] {
             for (int i = 0; i < kMaxCheckMembers; ++i)
                 for (const SPileAxisResult& r : g_PileDesignResults[i].axis)
                     EXPECT_EQ(r.moment2, 0.0) << i;
         }},
        // 1/beta beyond 100 m: beta per mm below the guarded division's
        // 1e-5 once left no moment in the ground.
        {"stiff pile in soft ground", true,
         [] {
             g_CalcConditions.pileModel = 0;
             g_CalcConditions.pileBoundary = 0;
             g_CalcConditions.kHMode = 0;
             g_PileConditions.kH = 0.0001;
             g_PileConditions.horizontalLoad = 100.0;
             g_PileMembers[1][0].pileWidth = 1.0;
             g_CheckMembers[kCheckPile][0].secondMoment = 3.6e10;
         },
         [] {
             const SPileAxisResult& r = g_PileDesignResults[0].axis[0];
             EXPECT_LT(r.beta, 0.01);
             EXPECT_GT(std::fabs(r.moment1), 1000.0);
         }},
        // beta L of some 1e5 rad: the peak near the surface lies within the
        // first of the few thousand steps a scan of the whole pile took.
        {"long finite pile in stiff ground", true,
         [] {
             g_CalcConditions.pileModel = 1;
             g_CalcConditions.pileBoundary = 0;
             g_CalcConditions.kHMode = 0;
             g_PileConditions.kH = 99.0;
             g_PileConditions.horizontalLoad = 100.0;
             g_PileConditions.moment = 0.0;
             g_PileConditions.projection = 0.0;
             g_PileMembers[1][0].pileWidth = 9999.0;
             g_PileMembers[1][0].embedmentLength = 999.0;
             g_CheckMembers[kCheckPile][0].secondMoment = 1e4;
         },
         [] {
             const SPileAxisResult& r = g_PileDesignResults[0].axis[0];
             EXPECT_GT(r.beta * 999.0, 3e4);
             EXPECT_GT(r.maxMomentDepth, 0.0);
         }},
        {"projection 0, fixed head", true,
         [] {
             g_CalcConditions.pileModel = 0;
             g_CalcConditions.pileBoundary = 2;
             g_PileConditions.projection = 0.0;
         },
         [] {
             const SPileAxisResult& r = g_PileDesignResults[0].axis[0];
             if (g_CalcConditions.pileCalcType == 0) {
                 EXPECT_NEAR(r.maxMomentDepth * r.beta, std::numbers::pi / 2.0, 1e-12);
             }
         }},
        {"pile tip on the last layer's bottom", true,
         [] {
             const int n = g_SoilLayers.layerCount;
             g_PileMembers[1][0].embedmentLength = g_SoilLayers.depth[n - 1];
         },
         nullptr},
        {"pile tip below every layer", false,
         [] {
             const int n = g_SoilLayers.layerCount;
             g_PileMembers[1][0].embedmentLength = g_SoilLayers.depth[n - 1] + 0.5;
         },
         [] {
             if (g_CalcConditions.pileCalcType == 0 && g_CalcConditions.bearingFormulaKind != 11) {
                 EXPECT_EQ(g_CheckState[kCheckPile], 1);
             }
         }},
        {"finite pile, fixed tip", true,
         [] {
             g_CalcConditions.pileModel = 1;
             g_CalcConditions.pileBoundary = 2;
         },
         nullptr},
        {"finite pile, free tip, both axes", false,
         [this] {
             g_CalcConditions.pileModel = 1;
             g_CalcConditions.pileBoundary = 0;
             SwitchPileStressCheck(*m_document, 2);
         },
         nullptr},
        {"k_H from the soil", true, [] { g_CalcConditions.kHMode = 1; }, nullptr},
        {"every check with five members", true,
         [] {
             for (int check = kCheckEmbedment; check <= kCheckBolt; ++check) {
                 const int n = std::max(1, g_CheckMemberCount[check]);
                 for (int i = n; i < kMaxCheckMembers; ++i) {
                     g_CheckMembers[check][i] = g_CheckMembers[check][i % n];
                     g_CheckAllowables[check].allowable[i][0] = g_CheckAllowables[check].allowable[i % n][0];
                 }
                 g_CheckMemberCount[check] = kMaxCheckMembers;
             }
             for (int i = 1; i < kMaxCheckMembers; ++i) {
                 g_PileMembers[0][i] = g_PileMembers[0][0];
                 g_PileMembers[1][i] = g_PileMembers[1][0];
                 g_BoltData.shearForce[i] = g_BoltData.shearForce[0] * (i + 1);
                 g_BoltData.boltDiameter[i] = g_BoltData.boltDiameter[0];
                 g_BoltData.boltCount[i] = i + 1;
             }
         },
         nullptr},
    };
    for (const EdgeFixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(load(f.si));
        f.set();
        std::string refusals;
        const std::string why = calculateAndCompare(nullptr, &refusals);
        EXPECT_TRUE(why.empty()) << why;
        // Every check calculates, but check 4 where the pile's forces come
        // from a supporting pile's tip.
        EXPECT_EQ(refusals, "") << refusals;
        if (f.expect)
            f.expect();
    }
}

// A short pile turns like a rigid post: its largest moment lies inside,
// where the shear passes 0 on its way back to 0 at a free tip. Which side of
// 0 the tip's shear rounds to varies with the length, so several lengths.
TEST_F(GeneratedSubstructureOracleTest, ShortFreeTipPilesFindTheirInnerMoment) {
    ASSERT_TRUE(load(true));
    g_CalcConditions.pileModel = 1;
    g_CalcConditions.pileBoundary = 0;
    g_PileConditions.horizontalLoad = 500.0;
    g_PileConditions.moment = 5.0;
    g_PileConditions.projection = 0.0;
    for (int cm = 2; cm <= 12; ++cm) {
        SCOPED_TRACE(cm);
        g_PileMembers[1][0].embedmentLength = cm * 0.01;
        ASSERT_FALSE(calculateCheck(kCheckPile).refused());
        OracleDiff d;
        comparePile(d);
        EXPECT_TRUE(d.empty()) << d.text();
        const SPileAxisResult& r = g_PileDesignResults[0].axis[0];
        EXPECT_LT(r.beta * cm * 0.01, 0.05);
        EXPECT_GT(std::fabs(r.moment2), 5.0);
    }
}

} // namespace
