// Rows past a count are never read: a project whose counted lists (girders,
// piles, truck axles, members, miscellaneous dead loads, arbitrary loads,
// soil layers) hold random values past their counts calculates every check
// exactly as the same project with those rows zero. The pages that lower a
// count keep what they drop in some places, and a file may hold anything
// there.
//
// The projects come from the field table's generator, drawn over the two
// examples (which give the piles, soil, bracing and bolts), and from the
// examples and the corpus projects themselves. HALVANE_ROWS_PAST_COUNT sets
// the number of generated projects, HALVANE_ROWS_PAST_COUNT_SEED the first
// seed.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/support/LoadProject.h"
#include "tests/support/ProjectGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

// A namespace of its own: the files of a unity batch share one anonymous one.
namespace rowspastcount {
namespace {

// A count or seed from the environment, else the fallback.
int envCount(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::max(std::atoi(text), 0) : fallback;
}

int counted(int count, int capacity) {
    return std::clamp(count, 0, capacity);
}

// Every row past its count: a real from `real`, an int (a choice or an N
// value) from `integer`.
template <class Real, class Integer>
void fillPastCounts(Real real, Integer integer) {
    SShapeData& shape = g_ShapeData;
    for (int i = counted(shape.girderCount, kMaxGirders); i < kMaxGirders; ++i) {
        shape.girderPos[i] = real();
        g_GirderReactions.reactionForMoment[i] = real();
        g_GirderReactions.reactionForShear[i] = real();
    }
    for (int i = counted(shape.pileCount, kMaxPiles); i < kMaxPiles; ++i)
        shape.pilePos[i] = real();

    STruckCrane& truck = g_TruckCrane;
    const int axles = counted(truck.axleCount, kMaxTruckAxles);
    for (int i = axles; i < kMaxTruckAxles; ++i) {
        truck.contactWidth[i] = real();
        truck.axleLoadRatio[i] = real();
    }
    for (int i = std::max(axles - 1, 0); i < kMaxTruckAxles - 1; ++i)
        truck.axleSpacing[i] = real();

    for (int check = 0; check < kDesignCheckCount; ++check) {
        for (int m = counted(g_CheckMemberCount[check], kMaxCheckMembers); m < kMaxCheckMembers; ++m) {
            SMemberSection& s = g_CheckMembers[check][m];
            s.shapeType = integer();
            for (double* v : {&s.H, &s.B, &s.t1, &s.t2, &s.area, &s.unitWeight, &s.secondMoment, &s.radiusOfGyration,
                              &s.sectionModulus, &s.webArea, &s.radiusOfGyrationOther, &s.sectionModulusOther,
                              &s.secondMomentOther, &s.shareOrCount})
                *v = real();
            SCheckAllowables& a = g_CheckAllowables[check];
            a.steelGrade[m] = integer();
            for (double& v : a.allowable[m])
                v = real();
            if (check < kLiveLoadCheckCount)
                g_CheckDeadLoads[check].memberValue[m] = real();
            if (check == kCheckEmbedment || check == kCheckPile) {
                SPileMember& p = g_PileMembers[check - kCheckEmbedment][m];
                for (double* v : {&p.pileWidth, &p.tipArea, &p.perimeter, &p.requiredEmbedment, &p.embedmentLength,
                                  &p.directAllowableBearing, &p.pileWidthOther})
                    *v = real();
            }
            if (check == kCheckBolt) {
                g_BoltData.shearForce[m] = real();
                g_BoltData.boltDiameter[m] = real();
                g_BoltData.boltCount[m] = integer();
            }
        }
    }
    for (SCheckDeadLoad& d : g_CheckDeadLoads)
        for (int i = counted(d.miscCount, kMaxMiscDeadLoads); i < kMaxMiscDeadLoads; ++i)
            d.misc[i].intensity = real();
    for (SFreeLoads& f : g_FreeLoads) {
        for (int i = counted(f.count, kMaxFreeLoads); i < kMaxFreeLoads; ++i) {
            f.type[i] = integer();
            for (double* values : {f.startAcross, f.endAcross, f.startAlong, f.endAlong, f.value1, f.value2, f.value3,
                                   f.value4, f.value5})
                values[i] = real();
        }
    }
    SSoilLayers& soil = g_SoilLayers;
    for (int i = counted(soil.layerCount, kMaxSoilLayers); i < kMaxSoilLayers; ++i) {
        soil.soilType[i] = integer();
        soil.nValue[i] = integer();
        soil.frictionFromN[i] = integer();
        for (double* values : {soil.unitWeight, soil.depth, soil.cohesion, soil.skinFriction, soil.bearing,
                               soil.unconfinedStrength, soil.deformationModulus})
            values[i] = real();
    }
}

// What a calculation of every check leaves: its refusal or state, the result
// records, and the results the input records hold in their counted rows.
struct Outcome {
    std::vector<std::string> refusals;
    std::vector<int> states;
    std::string results;
};

template <class T>
void append(std::string& bytes, const T& record) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

Outcome calculateEveryCheck() {
    ClearCalculationResults();
    std::memset(g_CheckState, 0, sizeof g_CheckState);
    Outcome out;
    for (int check = 0; check < kDesignCheckCount; ++check) {
        const CalcRefusal refusal = calculateCheck(check);
        out.refusals.push_back(refusal.message);
        out.states.push_back(g_CheckState[check]);
    }
    std::string& r = out.results;
    append(r, g_FloorResults);
    append(r, g_GirderResults);
    append(r, g_FloorDeadLoads);
    append(r, g_GirderDeadLoads);
    append(r, g_GirderSupportDeadLoads);
    append(r, g_PileReactionDeadLoads);
    append(r, g_GirderSupportResults);
    append(r, g_AllGirdersOnPiles);
    append(r, g_PileReactionResults);
    append(r, g_PileDeadReaction);
    append(r, g_PileBearingResults);
    append(r, g_PileDesignResults);
    append(r, g_HandrailLoad);
    const auto rows = [](int check) { return counted(g_CheckMemberCount[check], kMaxCheckMembers); };
    for (int check = 0; check < kDesignCheckCount; ++check)
        for (int m = 0; m < rows(check); ++m)
            append(r, g_CheckAllowables[check].allowable[m]);
    for (int m = 0; m < rows(kCheckEmbedment); ++m)
        append(r, g_PileMembers[0][m].requiredEmbedment);
    for (int m = 0; m < rows(kCheckBracing); ++m) {
        append(r, g_BracingData.memberStress[m]);
        append(r, g_BracingData.slenderness[m]);
    }
    append(r, g_BracingData.axialForce);
    append(r, g_BracingData.angleDegrees);
    append(r, g_BracingData.slendernessLimit);
    for (int m = 0; m < rows(kCheckHorizontalTie); ++m) {
        append(r, g_TieData.memberStress[m]);
        append(r, g_TieData.slenderness[m]);
    }
    append(r, g_TieData.slendernessLimit);
    for (int m = 0; m < rows(kCheckBolt); ++m) {
        append(r, g_BoltData.requiredCount[m]);
        append(r, g_BoltData.bearingStress[m]);
        append(r, g_BoltData.shearStress[m]);
    }
    return out;
}

// The records as they stand against themselves with random rows past every
// count: "" when every check gives the same, else what differed.
std::string compareWithRandomRows(std::mt19937_64& rng) {
    fillPastCounts([] { return 0.0; }, [] { return 0; });
    const std::unique_ptr<ProjectRecords> zeroRows = std::make_unique<ProjectRecords>();
    SOutputItemSelection selection[kDesignCheckCount] = {};
    captureProjectRecords(*zeroRows, selection);
    const Outcome clean = calculateEveryCheck();

    commitProjectRecords(*zeroRows, selection);
    std::uniform_real_distribution<double> real(-1000.0, 1000.0);
    std::uniform_int_distribution<int> integer(-3, 60);
    fillPastCounts([&] { return real(rng); }, [&] { return integer(rng); });
    const Outcome filled = calculateEveryCheck();

    for (int check = 0; check < kDesignCheckCount; ++check) {
        if (clean.refusals[std::size_t(check)] != filled.refusals[std::size_t(check)])
            return "check " + std::to_string(check) + " refused \"" + filled.refusals[std::size_t(check)] +
                   "\" for \"" + clean.refusals[std::size_t(check)] + "\"";
        if (clean.states[std::size_t(check)] != filled.states[std::size_t(check)])
            return "check " + std::to_string(check) + " state " + std::to_string(filled.states[std::size_t(check)]) +
                   " for " + std::to_string(clean.states[std::size_t(check)]);
    }
    if (clean.results != filled.results) {
        const auto at = std::mismatch(clean.results.begin(), clean.results.end(), filled.results.begin()).first;
        return "results differ from byte " + std::to_string(at - clean.results.begin());
    }
    return {};
}

class RowsPastCountTest : public ::testing::Test {
protected:
    void SetUp() override { m_document = std::make_unique<ProjectDocument>(); }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    std::unique_ptr<ProjectDocument> m_document;
    KeptProjectLoad m_examples[2] = {KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                                     KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm")};
};

TEST_F(RowsPastCountTest, GeneratedProjectsIgnoreEveryRowPastItsCount) {
    const int projects = envCount("HALVANE_ROWS_PAST_COUNT", 24);
    const auto firstSeed = static_cast<std::uint64_t>(envCount("HALVANE_ROWS_PAST_COUNT_SEED", 1));
    testsupport::GeneratorSettings settings;
    settings.finestInterval = 0.05;
    settings.longestSpan = 12.0;
    int calculated = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + std::uint64_t(projects); ++seed) {
        ASSERT_EQ(m_examples[seed % 2].load(*m_document), LoadStatus::Ok);
        testsupport::ProjectGenerator generator(seed, settings);
        // A draw no try of which a screen took compares nothing.
        if (!generator.draw())
            continue;
        std::mt19937_64 rng(seed);
        const std::string why = compareWithRandomRows(rng);
        EXPECT_EQ(why, "") << "seed " << seed;
        calculated += g_CheckState[kCheckMainGirder] != 0;
    }
    // Most draws calculate: a draw every check refused would compare nothing.
    EXPECT_GE(calculated, projects / 2);
}

TEST_F(RowsPastCountTest, ExamplesAndCorpusProjectsIgnoreEveryRowPastItsCount) {
    std::vector<std::string> files = {"examples/jetty-si.pzs", "examples/deck-conventional.pzm"};
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HALVANE_SOURCE_DIR) + "/fuzz/corpus/project"))
        files.push_back("fuzz/corpus/project/" + entry.path().filename().string());
    std::sort(files.begin() + 2, files.end());
    int loaded = 0;
    for (const std::string& file : files) {
        ProjectDocument::ResetDesignData();
        m_document = std::make_unique<ProjectDocument>();
        if (testsupport::LoadProjectFile(*m_document, std::string(HALVANE_SOURCE_DIR) + "/" + file) != LoadStatus::Ok)
            continue;   // a corpus file the loader refuses has no rows to ignore
        ++loaded;
        std::mt19937_64 rng(std::hash<std::string>{}(file));
        EXPECT_EQ(compareWithRandomRows(rng), "") << file;
    }
    EXPECT_GE(loaded, 2);
}

}  // namespace
}  // namespace rowspastcount
