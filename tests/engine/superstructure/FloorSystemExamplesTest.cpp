// The floor-system check on the bundled example projects, through the
// records writer of tools/halvane-results.
//
// Golden files FloorSystemGolden-<example>.json beside this test hold the
// governing values of each example (member envelopes, case maxima, free-load
// maxima, dead loads). When a deliberate change moves them, rerun this test
// with HALVANE_UPDATE_GOLDEN=1 to rewrite them, and say in the commit why the
// new values are right.

#include "engine/superstructure/FloorSystem.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/superstructure/DeadLoads.h"
#include "platform/Files.h"
#include "tests/support/Golden.h"
#include "tests/support/TestFiles.h"
#include "tools/support/ResultsJson.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using halvane::results::JsonWriter;

using testsupport::appendBytesOf;

std::vector<unsigned char> inputBytes() {
    std::vector<unsigned char> all;
    appendBytesOf(all, g_DataUnitSystem);
    appendBytesOf(all, g_ShapeData);
    appendBytesOf(all, g_CalcConditions);
    appendBytesOf(all, g_LiveLoadSettings);
    appendBytesOf(all, g_TLoads);
    appendBytesOf(all, g_LLoads);
    appendBytesOf(all, g_CrawlerCrane);
    appendBytesOf(all, g_TruckCrane);
    appendBytesOf(all, g_GirderReactions);
    appendBytesOf(all, g_HandrailLoad);
    appendBytesOf(all, g_CheckMemberCount);
    appendBytesOf(all, g_CheckMembers);
    appendBytesOf(all, g_CheckAllowables);
    appendBytesOf(all, g_CheckDeadLoads);
    appendBytesOf(all, g_DeckReinforcement);
    appendBytesOf(all, g_FreeLoads);
    return all;
}

// The governing values of check 0: what the result screens and the summary
// show, small enough to read in a review.
std::string governingValues() {
    JsonWriter out;
    out.beginObject();
    out.key("g_FloorResults");
    out.beginArray();
    for (const SFloorEffectResults& r : g_FloorResults) {
        out.beginObject();
        out.key("caseMaxima");
        halvane::results::writeRecordCube(out, r.caseMaxima);
        out.key("memberEnvelope");
        halvane::results::writeRecords(out, r.memberEnvelope, [](JsonWriter& o, const SFloorMemberEnvelope& e) {
            halvane::results::writeRecord(o, e);
        });
        out.key("freeLoadBlocks");
        out.beginArray();
        for (const SFloorFreeLoadBlock& b : r.freeLoadBlocks) {
            out.beginObject();
            out.field("spacingIndex", b.spacingIndex);
            out.field("sectionX", b.sectionX);
            out.field("partSum", b.partSum);
            out.field("governingEffect", b.governingEffect);
            out.endObject();
        }
        out.endArray();
        out.field("singleWheelFlag", r.singleWheelFlag);
        out.field("singleWheelLoad", r.singleWheelLoad);
        out.endObject();
    }
    out.endArray();
    out.key("g_FloorDeadLoads");
    halvane::results::writeRecord(out, g_FloorDeadLoads);
    out.endObject();
    return out.text() + "\n";
}

class FloorSystemExamplesTest : public testing::TestWithParam<const char*> {};

TEST_P(FloorSystemExamplesTest, CalculatesWithFiniteResultsAndUnchangedInputs) {
    const std::string name = GetParam();
    auto document = std::make_unique<ProjectDocument>();
    ASSERT_EQ(testsupport::LoadProjectFile(*document, std::string(HALVANE_SOURCE_DIR) + "/examples/" + name), LoadStatus::Ok);
    EXPECT_EQ(CheckFloorSystemInput().problem, FloorInputProblem::None);

    const auto before = inputBytes();
    CalcFloorSystem();
    EXPECT_EQ(inputBytes(), before);

    JsonWriter out;
    out.beginObject();
    halvane::results::writeFloorSystemRecords(out);
    out.endObject();
    EXPECT_EQ(out.text().find("NaN"), std::string::npos);
    EXPECT_EQ(out.text().find("Inf"), std::string::npos);
    EXPECT_GT(g_FloorResults[0].memberEnvelope[0].total, 0.0);

    // A second run gives the same bytes: nothing carries over between calls.
    const std::string first = out.text();
    CalcFloorSystem();
    JsonWriter again;
    again.beginObject();
    halvane::results::writeFloorSystemRecords(again);
    again.endObject();
    EXPECT_EQ(again.text(), first);

    const std::string golden =
        std::string(HALVANE_SOURCE_DIR) + "/tests/engine/superstructure/FloorSystemGolden-" + name + ".json";
    const std::string actual = governingValues();
    EXPECT_TRUE(testsupport::MatchesGolden(golden, actual));
}

INSTANTIATE_TEST_SUITE_P(Examples, FloorSystemExamplesTest,
                         testing::Values("jetty-si.pzs", "deck-conventional.pzm"));

TEST(ResultsJson, WritesNestingNumbersAndNonFiniteValues) {
    JsonWriter out;
    out.beginObject();
    out.field("a", 1);
    const double values[2][2] = {{0.1, -2.5}, {NAN, -INFINITY}};
    out.field("b", values);
    out.key("c");
    out.beginArray();
    out.beginObject();
    out.field("t", std::string_view("x\"y"));
    out.endObject();
    out.value(INFINITY);
    out.endArray();
    out.endObject();
    EXPECT_EQ(out.text(),
              "{\"a\":1,\"b\":[[0.10000000000000001,-2.5],[\"NaN\",\"-Inf\"]],\"c\":[{\"t\":\"x\\\"y\"},\"Inf\"]}");
}

} // namespace
