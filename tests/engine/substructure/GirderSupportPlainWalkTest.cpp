// The girder-support sweep gives the records of the plain walk bit for bit on
// whole projects (tests/support/PlainWalk.h).

#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/GirderSupportCases.h"

#include "tests/support/PlainWalk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GirderSupportPlainWalk, SweepEqualsThePlainWalkOnWholeProjects) {
    for (const auto& project : testsupport::kPlainWalkProjects) {
        SCOPED_TRACE(std::string(project.file) + " crawler mode " + std::to_string(project.crawlerLoadMode));
        const auto doc = testsupport::LoadPlainWalkProject(project);
        testsupport::ExpectSearchEqualsPlainWalk(g_GirderSupportResults, SetGirderSupportPlainWalkForTesting,
                                                 CalcGirderSupport);
        ProjectDocument::ResetDesignData();
    }
}

} // namespace
