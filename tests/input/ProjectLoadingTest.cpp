#include "input/ProjectLoading.h"

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "platform/Files.h"
#include "tests/support/ProjectFileSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace files = halvane::files;

namespace {

constexpr int kTLoadBRecord = 2;   // the T-load of the B live load

using ProjectLoadingTest = testsupport::PrivateProjectTest;

// The jetty's file stores T-load (B) factors 1.0 with automatic factors on,
// while its 8 m span gives 1.125: a tool that loads it sees 1.125 before any
// calculation, as the window does after Open.
TEST_F(ProjectLoadingTest, BringsTheAutomaticFactorsCurrent) {
    const std::string jetty = std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs";
    files::FileError cause = files::FileError::Failed;
    ASSERT_EQ(LoadProjectFileWithCause(*m_doc, jetty, cause), LoadStatus::Ok);
    ASSERT_NE(g_CalcConditions.autoTLoadBFactor, 0);
    ASSERT_EQ(g_ShapeData.span, 8.0);
    const double stored = g_TLoads[kTLoadBRecord].increaseFactor[kCheckMainGirder][0];
    ASSERT_EQ(stored, 1.0);

    ASSERT_EQ(LoadProjectForUse(*m_doc, jetty, cause), LoadStatus::Ok);
    EXPECT_EQ(cause, files::FileError::None);
    for (int check = 0; check < kLiveLoadCheckCount; ++check)
        EXPECT_DOUBLE_EQ(g_TLoads[kTLoadBRecord].increaseFactor[check][0], 1.125) << check;

    // Entered factors stay as the file has them.
    std::string bytes;
    ASSERT_TRUE(files::ReadWholeFile(jetty, bytes));
    ProjectDocument::ResetDesignData();
    ASSERT_EQ(LoadProjectFileWithCause(*m_doc, jetty, cause), LoadStatus::Ok);
    g_CalcConditions.autoTLoadBFactor = 0;
    ASSERT_TRUE(m_doc->SaveProjectFile(m_folder + "entered.pzs"));
    ASSERT_EQ(LoadProjectForUse(*m_doc, m_folder + "entered.pzs", cause), LoadStatus::Ok);
    EXPECT_EQ(g_TLoads[kTLoadBRecord].increaseFactor[kCheckMainGirder][0], stored);

    // A refused file says where it is damaged.
    ASSERT_TRUE(files::WriteFileAtomically(m_folder + "cut.pzs", bytes.substr(0, 100)));
    ProjectFileDamage damage;
    EXPECT_EQ(LoadProjectForUse(*m_doc, m_folder + "cut.pzs", cause, &damage), LoadStatus::NotProjectFile);
    EXPECT_EQ(damage.part, ProjectFilePart::Shape);
    EXPECT_TRUE(damage.endsEarly);
}

} // namespace
