// Run by run-targets-test.sh right after it has built the targets of
// scripts/run-targets, the list scripts/run.sh builds: everything the
// program starts must then be where the program looks for it.

#include "report/document/ViewerLauncher.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

TEST(RunScriptTargets, ViewerAndDataWhereTheProgramLooks) {
#ifndef HALVANE_VIEWER_BUILT
    GTEST_SKIP() << "built without Qt: no program and no viewer";
#else
    // The tests sit in the program folder of the build, beside the program.
    const std::string folder = GetProgramFolderPath();
    ASSERT_EQ(folder, std::string(HALVANE_RUNTIME_DIR) + "/");
    // The launcher's own answer, with the default common-files folder.
    const std::string viewer = CViewerLauncher().ViewerExecutablePath();
    EXPECT_EQ(access(viewer.c_str(), X_OK), 0) << viewer;
    for (const char* name : {"halvane", "mirel.ini", "Wx4Buzai0.dat", "Wx4Buzai1.dat"})
        EXPECT_EQ(access((folder + name).c_str(), R_OK), 0) << name;
#endif
}
