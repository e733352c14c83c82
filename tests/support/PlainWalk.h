#pragma once
// The engines' searches against their plain walks: a search must leave the
// records of the walk that tries every position, bit for bit.

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/substructure/MaxSupportReaction.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "tests/reference/ReferenceWalks.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

template <class Records>
std::vector<unsigned char> RecordBytes(const Records& records) {
    const auto* p = reinterpret_cast<const unsigned char*>(&records);
    return {p, p + sizeof records};
}

// Calculates twice into records, cleared each time: by the plain walk, then
// by the search. Expects the same bytes; unless mayFindNothing, also that
// something was found.
template <class Records>
void ExpectSearchEqualsPlainWalk(Records& records, void (*plainWalk)(), void (*search)(), bool mayFindNothing = false) {
    std::memset(&records, 0, sizeof records);
    plainWalk();
    const std::vector<unsigned char> plain = RecordBytes(records);
    std::memset(&records, 0, sizeof records);
    search();
    EXPECT_TRUE(RecordBytes(records) == plain);
    // Something was found: the comparison is not between two empty records.
    if (!mayFindNothing) {
        EXPECT_NE(RecordBytes(records), std::vector<unsigned char>(sizeof records));
    }
}

// Calls visit(direction, kind) for every enabled live-load case of check calc,
// the loads prepared and in engine units as in a calculation; returns how
// many cases there were.
template <class Visit>
int ForEachLiveLoadCase(int calc, Visit&& visit) {
    const CalculationBracket bracket;
    PrepareLoadCases(calc);
    int cases = 0;
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            if (g_LiveLoadSettings[calc].enabled[d][k] != 1)
                continue;
            SCOPED_TRACE("direction " + std::to_string(d) + " kind " + std::to_string(k));
            visit(d, k);
            ++cases;
        }
    }
    return cases;
}

// The along search for the largest support reaction of case (d, k) of check
// calc (2 or 3) against its plain walk, in the order and with the factor of
// the support checks; returns the search's record.
inline SMaxSupportReaction ExpectSupportReactionEqualsPlainWalk(int calc, int d, int k) {
    SLoadTrain train;
    std::memset(&train, 0, sizeof train);
    const int variants = BuildLoadTrain(calc, 1 - d, k, &train);
    double start = 0.0, end = 0.0;
    GetLoadingRangeAlong(calc, d, k, &start, &end);
    SMaxSupportReaction search, plain;
    std::memset(&search, 0, sizeof search);
    std::memset(&plain, 0, sizeof plain);
    CalcMaxSupportReaction(train, search, start, end, variants, 1.25, calc, k);
    refwalk::MaxSupportReactionWalk(train, plain, start, end, variants, 1.25, calc, k);
    EXPECT_EQ(RecordBytes(search), RecordBytes(plain)) << "support reaction along";
    return search;
}

// Gives every live-load case of check calc the same loading range across.
inline void SetRangeAcrossOfEveryCase(int calc, double start, double end) {
    SLiveLoadSetting& live = g_LiveLoadSettings[calc];
    std::fill_n(&live.rangeStartAcross[0][0], kLoadingDirectionCount * kLiveLoadKindCount, start);
    std::fill_n(&live.rangeEndAcross[0][0], kLoadingDirectionCount * kLiveLoadKindCount, end);
}

// Whole projects for the comparison: the two examples, the long bench deck
// and the deck at the limits of the project file, made small by a coarse
// trial interval off the girder spacing (so that loads meet girders at odd
// places), with the crawler line load turned both ways.
struct PlainWalkProject {
    const char* file;
    double trialInterval;   // 0: the project's own
    int crawlerLoadMode;    // -1: the project's own
};
inline constexpr PlainWalkProject kPlainWalkProjects[] = {
    {"examples/jetty-si.pzs", 0.0, -1},
    {"examples/deck-conventional.pzm", 0.0, -1},
    {"bench/long-deck.pzs", 0.0, -1},
    {"bench/limits-deck.pzs", 0.7, 0},
    {"bench/limits-deck.pzs", 0.7, 1},
};

// Loads the project with its changes; the document stays open while the
// returned pointer lives.
inline std::unique_ptr<ProjectDocument> LoadPlainWalkProject(const PlainWalkProject& project) {
    auto doc = std::make_unique<ProjectDocument>();
    EXPECT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/" + project.file), LoadStatus::Ok);
    if (project.trialInterval > 0.0) g_CalcConditions.trialInterval = project.trialInterval;
    if (project.crawlerLoadMode >= 0) g_CalcConditions.crawlerLoadMode = project.crawlerLoadMode;
    return doc;
}

} // namespace testsupport
