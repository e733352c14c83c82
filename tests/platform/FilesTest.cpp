#include "platform/Files.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace halvane::files;

TEST(Files, AtomicWriteReplacesAndFailureKeepsOldFile) {
    const std::string dir = testsupport::makeTempFolder();
    ASSERT_FALSE(dir.empty());
    const std::string path = dir + "a.dat";
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    ASSERT_TRUE(WriteFileAtomically(path, std::string("n\0ew", 4)));
    std::string got;
    ASSERT_TRUE(ReadWholeFile(path, got));
    EXPECT_EQ(got, std::string("n\0ew", 4));
    // A target in a missing folder fails and says so.
    EXPECT_FALSE(WriteFileAtomically(dir + "missing/a.dat", "x"));
    EXPECT_FALSE(ReadWholeFile(dir + "missing/a.dat", got));
    EXPECT_TRUE(got.empty());
}

TEST(Files, NewFileIsWrittenInPlaceAndAFailureLeavesNothing) {
    const std::string dir = testsupport::makeTempFolder();
    ASSERT_FALSE(dir.empty());
    const std::string path = dir + "f.dxf";
    ASSERT_TRUE(WriteNewFile(path, "a longer first version"));
    ASSERT_TRUE(WriteNewFile(path, std::string("sh\0rt", 5)));
    std::string got;
    ASSERT_TRUE(ReadWholeFile(path, got));
    EXPECT_EQ(got, std::string("sh\0rt", 5));   // truncated, not overlaid
    // No temporary file beside it.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);

    EXPECT_FALSE(WriteNewFile(dir + "missing/f.dxf", "x"));
    EXPECT_FALSE(FileExists(dir + "missing/f.dxf"));
    // A link in the figure's place is not followed, and what it points to
    // is neither written nor removed.
    ASSERT_TRUE(WriteNewFile(dir + "target", "keep"));
    ASSERT_EQ(symlink((dir + "target").c_str(), (dir + "link").c_str()), 0);
    EXPECT_FALSE(WriteNewFile(dir + "link", "x"));
    ASSERT_TRUE(ReadWholeFile(dir + "target", got));
    EXPECT_EQ(got, "keep");
    std::filesystem::remove_all(dir);
}

TEST(Files, DataFilesPreferTheUsersCopy) {
    const std::string program = testsupport::makeTempFolder();
    const std::string user = testsupport::makeTempFolder();
    SetProgramFolderForTesting(program);
    SetUserDataFolderForTesting(user);
    EXPECT_EQ(DataFileForReading("x.def"), program + "x.def");
    ASSERT_TRUE(WriteFileAtomically(user + "x.def", "1"));
    EXPECT_EQ(DataFileForReading("x.def"), user + "x.def");
    EXPECT_EQ(DataFileForWriting("x.def"), user + "x.def");
    EXPECT_EQ(DataFileForWriting("y.def"), program + "y.def");
    EXPECT_TRUE(RemoveDataFile("x.def"));
    EXPECT_FALSE(FileExists(user + "x.def"));
    SetProgramFolderForTesting("");
    SetUserDataFolderForTesting("");
    EXPECT_NE(ProgramFolder().find("/"), std::string::npos);
}
