// Generated projects: every search of checks 0 to 3 that skips work gives the
// result of its plain walk bit for bit (the same pairs the whole-project
// plain-walk tests compare), on structures and loads drawn from the field
// table (tests/support/ProjectGenerator.h). Kept short by coarse trial
// intervals and short spans, both within what the screens take; every other
// seed keeps the trains' lengths on the trial grid, where positions meet
// girders, piles and range ends exactly and ties are common.
//
// HALVANE_PLAINWALK_PROJECTS sets the number of projects,
// HALVANE_PLAINWALK_SEED the first seed, HALVANE_PLAINWALK_INTERVAL the
// finest trial interval drawn. A project that differs prints its seed and
// is written to the temporary folder's halvane-plainwalk/.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/MaxSupportReaction.h"
#include "engine/substructure/PileReaction.h"
#include "engine/substructure/PileReactionDead.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/MainGirderStages.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/reference/PlainSupportSweeps.h"
#include "tests/reference/ReferenceWalks.h"
#include "tests/support/EnvNumber.h"
#include "tests/support/PlainWalk.h"
#include "tests/support/ProjectGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::RecordBytes;

// Each pair of one case, the search against the walk from cleared records.
void expectFloorCase(int d, int k) {
    FloorCaseLoads loads;
    PrepareFloorCaseLoads(kCheckFloorSystem, d, k, loads);
    SFloorCriticalLoading fast[2], plain[2];
    FindFloorCriticalLoading(loads.train, fast, loads.rangeStart, loads.rangeEnd, loads.variants, k);
    refwalk::FloorCriticalLoadingWalk(loads.train, plain, loads.rangeStart, loads.rangeEnd, loads.variants, k);
    EXPECT_EQ(RecordBytes(fast[0]), RecordBytes(plain[0])) << "floor moment";
    EXPECT_EQ(RecordBytes(fast[1]), RecordBytes(plain[1])) << "floor shear";
}

void expectGirderCase(int d, int k) {
    const int calc = kCheckMainGirder;
    SLoadTrain across, along;
    std::memset(&across, 0, sizeof across);
    std::memset(&along, 0, sizeof along);
    double startAcross = 0.0, endAcross = 0.0, startAlong = 0.0, endAlong = 0.0;
    (void)GetLoadingRangeAcross(calc, d, k, &startAcross, &endAcross, 0);
    GetLoadingRangeAlong(calc, d, k, &startAlong, &endAlong);
    const int variantsAcross = BuildLoadTrain(calc, d, k, &across);
    const int variantsAlong = BuildLoadTrain(calc, 1 - d, k, &along);

    SGirderAcrossResult fastAcross, plainAcross;
    std::memset(&fastAcross, 0, sizeof fastAcross);
    std::memset(&plainAcross, 0, sizeof plainAcross);
    FindMaxGirderLoadAcross(across, fastAcross, startAcross, endAcross, variantsAcross, k);
    refwalk::GirderAcrossWalk(across, plainAcross, startAcross, endAcross, variantsAcross, k);
    EXPECT_EQ(RecordBytes(fastAcross), RecordBytes(plainAcross)) << "girder across";

    SGirderAlongResult fastAlong[2], plainAlong[2];
    std::memset(fastAlong, 0, sizeof fastAlong);
    std::memset(plainAlong, 0, sizeof plainAlong);
    const GirderAlongSpread spread = GirderAlongBandAndSpread(k, along);
    FindMaxSectionForceAlong(along, fastAlong, startAlong, endAlong, variantsAlong, k, spread);
    refwalk::GirderAlongWalk(along, plainAlong, startAlong, endAlong, variantsAlong, k, spread);
    EXPECT_EQ(RecordBytes(fastAlong[0]), RecordBytes(plainAlong[0])) << "girder along, moment";
    EXPECT_EQ(RecordBytes(fastAlong[1]), RecordBytes(plainAlong[1])) << "girder along, shear";
}

// The governing pile under girder loads of both signs drawn by the seed,
// searched plainly, on the line and on the line prepared once.
void expectGoverningPile(testsupport::ProjectGenerator& generator) {
    double spans[kSegmentListCapacity] = {};
    GetGirderSupportSpans(spans);
    const PileLine line = PreparePileLine(spans);
    double loads[kMaxGirders] = {};
    for (double& load : loads)
        load = generator.coin(0.2) ? 0.0 : generator.real(-20.0, 60.0);
    SPileRow plain[kPileRowCapacity] = {}, fast[kPileRowCapacity] = {}, prepared[kPileRowCapacity] = {};
    int plainPile = -1, fastPile = -1, preparedPile = -1, plainRows = -1, fastRows = -1, preparedRows = -1;
    refwalk::GoverningPileWalk(loads, spans, plain, &plainPile, &plainRows);
    FindGoverningPile(loads, spans, fast, &fastPile, &fastRows);
    FindGoverningPile(line, loads, prepared, &preparedPile, &preparedRows);
    EXPECT_EQ(fastPile, plainPile);
    EXPECT_EQ(fastRows, plainRows);
    EXPECT_EQ(RecordBytes(fast), RecordBytes(plain)) << "governing pile";
    EXPECT_EQ(preparedPile, plainPile);
    EXPECT_EQ(preparedRows, plainRows);
    EXPECT_EQ(RecordBytes(prepared), RecordBytes(plain)) << "governing pile, prepared line";
}

// Every pair of every check the calculate command would run; returns how
// many checks were compared.
int expectSearchesEqualThePlainWalks(testsupport::ProjectGenerator& generator) {
    ForgetAlongSearches();
    int compared = 0;
    for (int check = kCheckFloorSystem; check <= kCheckIntermediatePile; ++check) {
        if (!calculateCommandEnabled(check) || prepareCheckCalculation(check).refused())
            continue;
        SCOPED_TRACE("check " + std::to_string(check));
        ++compared;
        switch (check) {
        case kCheckFloorSystem:
            testsupport::ForEachLiveLoadCase(check, expectFloorCase);
            break;
        case kCheckMainGirder:
            testsupport::ForEachLiveLoadCase(check, expectGirderCase);
            break;
        case kCheckGirderSupport:
            testsupport::ForEachLiveLoadCase(check, [](int d, int k) {
                (void)testsupport::ExpectSupportReactionEqualsPlainWalk(kCheckGirderSupport, d, k);
            });
            testsupport::ExpectSearchEqualsPlainWalk(g_GirderSupportResults, refwalk::PlainGirderSupport,
                                                     CalcGirderSupport, true);
            break;
        default:
            // After check 2's searches: a search it kept is handed out again.
            testsupport::ForEachLiveLoadCase(check, [](int d, int k) {
                (void)testsupport::ExpectSupportReactionEqualsPlainWalk(kCheckIntermediatePile, d, k);
            });
            testsupport::ExpectSearchEqualsPlainWalk(g_PileReactionResults, refwalk::PlainPileMaxReaction,
                                                     CalcPileMaxReaction, true);
            expectGoverningPile(generator);
            break;
        }
    }
    return compared;
}

class GeneratedPlainWalkTest : public ::testing::Test {
protected:
    void SetUp() override { m_document = std::make_unique<ProjectDocument>(); }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    void save(std::uint64_t seed, bool si) {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "halvane-plainwalk";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / ("seed-" + std::to_string(seed) + (si ? ".pzs" : ".pzm"))).string();
        if (m_document->SaveProjectFile(path))
            std::printf("  written %s\n", path.c_str());
    }

    static int failures() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    std::unique_ptr<ProjectDocument> m_document;
    KeptProjectLoad m_examples[2] = {
        KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
        KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm")};
};

TEST_F(GeneratedPlainWalkTest, EverySearchGivesThePlainWalksResult) {
    const int projects = static_cast<int>(testsupport::EnvNumber("HALVANE_PLAINWALK_PROJECTS", 25));
    const auto firstSeed = static_cast<std::uint64_t>(testsupport::EnvNumber("HALVANE_PLAINWALK_SEED", 1));
    testsupport::GeneratorSettings settings;
    settings.finestInterval = testsupport::EnvNumber("HALVANE_PLAINWALK_INTERVAL", 0.05);
    settings.coarsestInterval = std::max(settings.finestInterval, 0.5);
    settings.longestSpan = 12.0;
    int compared = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(projects); ++seed) {
        const bool si = seed % 2 == 0;
        ASSERT_EQ(m_examples[si ? 0 : 1].load(*m_document), LoadStatus::Ok);
        settings.lengthsOnTrialGrid = seed % 4 < 2;
        testsupport::ProjectGenerator generator(seed, settings);
        ASSERT_TRUE(generator.draw()) << "seed " << seed << ": " << testsupport::ScreenRefusal();
        SCOPED_TRACE("seed " + std::to_string(seed));
        const int failuresBefore = failures();
        compared += expectSearchesEqualThePlainWalks(generator) > 0 ? 1 : 0;
        if (failures() > failuresBefore)
            save(seed, si);
    }
    // Most draws pass the checks' own input tests: a run that refused every
    // project would compare nothing.
    EXPECT_GE(compared, projects / 2);
}

}  // namespace
