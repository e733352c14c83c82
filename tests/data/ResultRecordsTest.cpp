/*
 * Loads a sample project, runs two calculations that fill global result records, then requires the
 * design data reset to leave those records zero.
 */
#include "data/ResultRecords.h"

#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
// Looks at raw bytes, so padding counts as well as fields, and a double holding -0.0 is not zero
// because its sign bit is set.
template <typename T>
bool allZero(const T& record) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}
} // namespace

TEST(CalculationResults, ResetLeavesNoResultsOfThePreviousProject) {
    auto document = std::make_unique<ProjectDocument>();
    ASSERT_EQ(testsupport::LoadProjectFile(*document, std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"), LoadStatus::Ok);
    CalcFloorSystem();
    CalcGirderSupport();
    // Without results present before the reset, the zero checks after it would prove nothing.
    ASSERT_FALSE(allZero(g_FloorResults));
    ASSERT_FALSE(allZero(g_GirderSupportResults));
    ProjectDocument::ResetDesignData();
    EXPECT_TRUE(allZero(g_FloorResults));
    EXPECT_TRUE(allZero(g_GirderResults));
    EXPECT_TRUE(allZero(g_GirderSupportResults));
}
