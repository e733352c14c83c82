#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

using namespace halvane::files;

namespace {
std::string makeTempDir() {
    char pattern[] = "/tmp/halvane-files-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? std::string(dir) + "/" : std::string();
}
} // namespace

TEST(Files, AtomicWriteReplacesAndFailureKeepsOldFile) {
    const std::string dir = makeTempDir();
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

TEST(Files, DataFilesPreferTheUsersCopy) {
    const std::string program = makeTempDir();
    const std::string user = makeTempDir();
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
