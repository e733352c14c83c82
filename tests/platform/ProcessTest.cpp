/*
 * Exercises the process helpers on real files in a private temporary folder: making temp folders,
 * copying one file, starting a program and asking whether a path exists. Each test gets a fresh
 * folder from the fixture, and what it writes goes below that folder. The temp folder base is
 * shared by the whole process, so it has to be cleared between tests. A started program runs apart
 * from the test, which therefore learns its result by waiting for a file to appear.
 */
#include "platform/Process.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(halvane::process::MakeTempFolder("process-test-", m_folder)); }
    void TearDown() override {
        // Cleared before the folder goes: a base left pointing into a deleted folder would make
        // the next SetUp fail.
        halvane::process::SetTempFolderBase("");
        fs::remove_all(m_folder);
    }
    std::string m_folder;
};

// Waits at most 500 × 10 ms = 5 s. If the file never comes, the failed read reports the path and
// the test goes on.
std::string readFileWhenItAppears(const std::string& path) {
    for (int i = 0; i < 500 && !fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string text;
    EXPECT_TRUE(halvane::files::ReadWholeFile(path, text)) << path;
    return text;
}

TEST_F(ProcessTest, TempFoldersAreNewPrivateAndUnderTheBase) {
    halvane::process::SetTempFolderBase(m_folder + "/");
    std::string a, b;
    ASSERT_TRUE(halvane::process::MakeTempFolder("ZRK", a));
    ASSERT_TRUE(halvane::process::MakeTempFolder("ZRK", b));
    EXPECT_NE(a, b);
    // rfind with position 0 is a "starts with" test; the base's trailing slash must not be doubled
    // in the result.
    EXPECT_EQ(a.rfind(m_folder + "/ZRK", 0), 0u) << a;
    EXPECT_NE(a.back(), '/');
    EXPECT_TRUE(fs::is_directory(a));
    EXPECT_TRUE(fs::is_empty(a));
    // Exactly 0700: a single group or other bit would make the comparison fail.
    EXPECT_EQ(fs::status(a).permissions() & fs::perms::all, fs::perms::owner_all);

    halvane::process::SetTempFolderBase(m_folder + "/missing");
    std::string c = "stale";
    EXPECT_FALSE(halvane::process::MakeTempFolder("ZRK", c));
    EXPECT_EQ(c, "");
}

TEST_F(ProcessTest, CopiesOneFileByItsExactName) {
    const std::string source = m_folder + "/src";
    fs::create_directory(source);
    std::ofstream(source + "/mirel.ini") << "a\r\nb";
    std::ofstream(source + "/mirel.ini.bak") << "other";
    const std::string target = m_folder + "/dst";
    fs::create_directory(target);
    // Longer (20 bytes) than the 4 bytes copied over it, so a copy that did not truncate would
    // show the old tail.
    std::ofstream(target + "/mirel.ini") << "old contents, longer";

    ASSERT_TRUE(halvane::process::CopyFileInto(source + "/mirel.ini", target));
    std::string copied;
    ASSERT_TRUE(halvane::files::ReadWholeFile(target + "/mirel.ini", copied));
    EXPECT_EQ(copied, "a\r\nb");
    EXPECT_FALSE(fs::exists(target + "/mirel.ini.bak"));

    // A pattern is a name like any other; folders and missing files fail.
    EXPECT_FALSE(halvane::process::CopyFileInto(source + "/*.ini", target));
    EXPECT_FALSE(halvane::process::CopyFileInto(source, target));
    EXPECT_FALSE(halvane::process::CopyFileInto(source + "/mirel.ini", m_folder + "/nowhere"));
}

TEST_F(ProcessTest, StartsAProgramWithItsArgumentsAndNoShell) {
    const std::string script = m_folder + "/record.sh";
    // The script writes to a .tmp name and renames it when done, so the waiting reader cannot
    // catch a half-written file.
    std::ofstream(script) << "#!/bin/sh\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n";
    fs::permissions(script, fs::perms::owner_all);
    // Quotes, blanks and shell characters arrive as they are.
    ASSERT_TRUE(halvane::process::StartDetached({script, "a b", "$(touch x)", "\"q\";|&"}));
    EXPECT_EQ(readFileWhenItAppears(script + ".args"), "a b\n$(touch x)\n\"q\";|&\n");
    EXPECT_FALSE(fs::exists(m_folder + "/x"));

    // A program that cannot be started must be reported to the caller, although it would have run
    // detached.
    EXPECT_FALSE(halvane::process::StartDetached({m_folder + "/no-such-program"}));
    std::ofstream(m_folder + "/plain") << "not executable";
    EXPECT_FALSE(halvane::process::StartDetached({m_folder + "/plain"}));
    EXPECT_FALSE(halvane::process::StartDetached({}));
}

TEST_F(ProcessTest, PathExistsForFilesAndFolders) {
    EXPECT_TRUE(halvane::process::PathExists(m_folder));
    std::ofstream(m_folder + "/f") << "x";
    EXPECT_TRUE(halvane::process::PathExists(m_folder + "/f"));
    EXPECT_FALSE(halvane::process::PathExists(m_folder + "/g"));
    EXPECT_FALSE(halvane::process::PathExists(""));
}

} // namespace
