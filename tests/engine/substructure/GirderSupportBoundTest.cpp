// The girder-support calculation ends in bounded time whatever its input,
// without relying on the calculate command's tests: a pile 123 km away from
// the deck (a damaged file; the shape screen refuses it) once kept check 2
// walking a beam of that length at every trial position.

#include "engine/substructure/GirderSupport.h"

#include "../../tools/ToolRunner.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "platform/Process.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

TEST(GirderSupportBound, FarPileReturnsWithinSeconds) {
    std::string folder;
    ASSERT_TRUE(halvane::process::MakeTempFolder("far-pile-", folder));
    struct Case {
        const char* example;
        double x;
    };
    for (const Case& c : {Case{"jetty-si.pzs", 123456.0}, Case{"deck-conventional.pzm", 123456.0},
                          Case{"jetty-si.pzs", -1e308}}) {
        SCOPED_TRACE(c.x);
        const std::string project = tooltest::exampleWithPileAt(c.example, c.x, folder);
        auto doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*doc, project), LoadStatus::Ok);
        ASSERT_TRUE(prepareCheckCalculation(kCheckGirderSupport).refused());

        const auto start = std::chrono::steady_clock::now();
        CalcGirderSupport();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Seconds under the sanitizers on a busy machine; hours before.
        EXPECT_LT(seconds, 20.0);
        ProjectDocument::ResetDesignData();
    }
    std::filesystem::remove_all(folder);
}
