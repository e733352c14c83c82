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

// Reads take only regular files within the limit, judged on the opened file
// (a pipe without a writer must not block), and say why they refused.
TEST(Files, ReadsOnlyRegularFilesWithinTheLimit) {
    const std::string dir = testsupport::makeTempFolder();
    ASSERT_FALSE(dir.empty());
    ASSERT_TRUE(WriteFileAtomically(dir + "ten", "0123456789"));
    ASSERT_EQ(mkfifo((dir + "pipe").c_str(), 0600), 0);
    ASSERT_EQ(symlink((dir + "loop").c_str(), (dir + "loop").c_str()), 0);
    struct Case {
        std::string path;
        std::size_t limit;
        FileError want;
    };
    const Case cases[] = {
        {dir + "ten", 10, FileError::None},
        {dir + "ten", 9, FileError::TooLarge},
        {dir + "pipe", 100, FileError::NotRegular},
        {dir, 100, FileError::Folder},
        {"/dev/zero", 100, FileError::NotRegular},
        {dir + "loop", 100, FileError::LinkLoop},
        {dir + "none", 100, FileError::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string got = "stale";
        EXPECT_EQ(ReadRegularFile(c.path, c.limit, got), c.want);
        EXPECT_EQ(got, c.want == FileError::None ? "0123456789" : "");
        EXPECT_EQ(FileErrorText(c.want).empty(), c.want == FileError::None);
    }
}

// An output goes to a regular file or a new name in a folder, never over the
// input under any name, and a refused save touches nothing.
TEST(Files, OutputPathsAreCheckedBeforeWriting) {
    const std::string dir = testsupport::makeTempFolder();
    ASSERT_FALSE(dir.empty());
    ASSERT_TRUE(WriteFileAtomically(dir + "in", "input"));
    ASSERT_EQ(link((dir + "in").c_str(), (dir + "alias").c_str()), 0);
    ASSERT_EQ(mkfifo((dir + "pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        FileError want;
    };
    const Case cases[] = {
        {dir + "new", FileError::None},
        {dir + "in", FileError::SameAsInput},
        {dir + "alias", FileError::SameAsInput},
        {dir + "pipe", FileError::NotRegular},
        {"/dev/full", FileError::NotRegular},
        {dir, FileError::Folder},
        {dir + "missing/new", FileError::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CheckOutputPath(c.path, dir + "in"), c.want);
    }
    EXPECT_EQ(SaveFile(dir + "pipe", "x"), FileError::NotRegular);
    EXPECT_EQ(SaveFile("/dev/full", "x"), FileError::NotRegular);
    std::string got;
    ASSERT_TRUE(ReadWholeFile(dir + "in", got));
    EXPECT_EQ(got, "input");
}

// A writer that cannot report its own failures: a file cut short is removed
// and the target stays as it was.
TEST(Files, TempFileCommitsOnlyWhenWhole) {
    const std::string dir = testsupport::makeTempFolder();
    ASSERT_FALSE(dir.empty());
    const std::string target = dir + "out.pdf";
    ASSERT_TRUE(WriteFileAtomically(target, "old"));
    std::string temp;
    ASSERT_EQ(MakeTempFileBeside(target, temp), FileError::None);
    ASSERT_TRUE(WriteNewFile(temp, "%PDF-1.4 cut"));
    EXPECT_NE(CommitTempFileEndingWith(temp, target, "%%EOF"), FileError::None);
    EXPECT_FALSE(FileExists(temp));
    std::string got;
    ASSERT_TRUE(ReadWholeFile(target, got));
    EXPECT_EQ(got, "old");
    ASSERT_EQ(MakeTempFileBeside(target, temp), FileError::None);
    ASSERT_TRUE(WriteNewFile(temp, "%PDF-1.4 whole\n%%EOF\n"));
    EXPECT_EQ(CommitTempFileEndingWith(temp, target, "%%EOF"), FileError::None);
    ASSERT_TRUE(ReadWholeFile(target, got));
    EXPECT_EQ(got, "%PDF-1.4 whole\n%%EOF\n");
}
