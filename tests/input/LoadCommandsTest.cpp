// The T-load (B) command opens its screen on factors recomputed from the
// current shape, so the screen never shows stale automatic factors; being
// derived, bringing them current is no edit of the project.

#include "input/InputCommands.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "tests/support/FakeCommandHost.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using CountingHost = testsupport::FakeCommandHost;

struct SeeingDialog : RecordDialog<STLoad> {
    STLoad seen{};
    bool DoModal(STLoad& data) override {
        seen = data;
        return false;  // Cancel
    }
};

TEST(LoadCommands, TLoadBOpensOnRecomputedFactors) {
    ProjectDocument::ResetDesignData();
    g_ShapeData.girderCount = 3;
    g_ShapeData.girderPos[1] = 2.5;
    g_ShapeData.girderPos[2] = 5.0;
    g_ShapeData.span = 20.0;
    g_CalcConditions.autoTLoadBFactor = 1;
    for (auto& check : g_TLoads[2].increaseFactor)
        check[0] = check[1] = 1.0;  // stale

    CountingHost host;
    SeeingDialog dialog;
    EXPECT_FALSE(OnTLoad(host, 2, dialog));
    EXPECT_GT(dialog.seen.increaseFactor[1][0], 1.0);
    // Cancel puts the record back as it was: neither a modified project nor
    // cleared checks, nor the factors the screen showed.
    EXPECT_EQ(g_TLoads[2].increaseFactor[1][0], 1.0);
    EXPECT_EQ(host.modified, 0);
    EXPECT_TRUE(host.cleared.empty());

    // With the automatic factor off the record opens as it stands.
    g_CalcConditions.autoTLoadBFactor = 0;
    g_TLoads[2].increaseFactor[1][0] = 1.25;
    CountingHost quiet;
    EXPECT_FALSE(OnTLoad(quiet, 2, dialog));
    EXPECT_EQ(dialog.seen.increaseFactor[1][0], 1.25);
    EXPECT_EQ(quiet.modified, 0);
    ProjectDocument::ResetDesignData();
}

} // namespace
