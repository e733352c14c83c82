// The main-girder check gives the records of the plain walk across bit for
// bit on whole projects (tests/support/PlainWalk.h). The search along is held
// to its own plain walk by MainGirderSearchTest.

#include "engine/superstructure/MainGirder.h"
#include "engine/superstructure/MainGirderStages.h"

#include "tests/support/PlainWalk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MainGirderPlainWalk, SearchAcrossEqualsThePlainWalkOnWholeProjects) {
    for (const auto& project : testsupport::kPlainWalkProjects) {
        SCOPED_TRACE(std::string(project.file) + " crawler mode " + std::to_string(project.crawlerLoadMode));
        const auto doc = testsupport::LoadPlainWalkProject(project);
        testsupport::ExpectSearchEqualsPlainWalk(g_GirderResults, SetGirderAcrossPlainWalkForTesting, CalcMainGirder);
        ProjectDocument::ResetDesignData();
    }
}

} // namespace
