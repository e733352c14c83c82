#include "platform/TempFolders.h"

#include "platform/Process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
namespace tf = halvane::tempfolders;

namespace {

// A process id no process has: above the kernel's largest.
constexpr long kEndedRun = 0x7ffffff0;

class TempFoldersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(halvane::process::MakeTempFolder("tempfolders-test-", m_base)); }
    void TearDown() override {
        halvane::process::SetTempFolderBase("");
        fs::remove_all(m_base);
    }
    // A folder as a run of the program leaves it: the marker naming pid,
    // a report folder with a document inside, all dated an hour ago.
    std::string leftFolder(const std::string& name, long pid, const std::string& signature = "halvane session ") {
        const std::string folder = m_base + "/" + name;
        fs::create_directories(folder + "/ZRKabc123");
        std::ofstream(folder + "/" + tf::kMarkerName) << signature << pid << "\n";
        std::ofstream(folder + "/ZRKabc123/report.out") << "@f;";
        age(folder + "/" + tf::kMarkerName);
        return folder;
    }
    static void age(const std::string& path) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    std::string m_base;
};

TEST_F(TempFoldersTest, StartUpRemovesOnlyWhatEndedRunsOfThisProgramLeft) {
    const std::string ended = leftFolder("halvane-ended1", kEndedRun);
    const std::string running = leftFolder("halvane-running", static_cast<long>(getppid()));
    const std::string foreign = leftFolder("halvane-foreign", kEndedRun, "someone else ");
    const std::string unmarked = m_base + "/halvane-unmarked";
    fs::create_directory(unmarked);
    const std::string otherName = leftFolder("other-ended", kEndedRun);
    const std::string fresh = leftFolder("halvane-fresh", kEndedRun);
    fs::last_write_time(fresh + "/" + tf::kMarkerName, fs::file_time_type::clock::now() + std::chrono::hours(1));
    // A link by the program's name to a marked folder: neither is touched
    // through it, and what a link inside a removed folder names stays.
    const std::string target = leftFolder("target", kEndedRun);
    fs::create_directory_symlink(target, m_base + "/halvane-link");
    fs::create_directory_symlink(target, ended + "/ZRKabc123/link");

    EXPECT_EQ(tf::RemoveStaleSessionFolders(m_base, std::time(nullptr)), 1);
    EXPECT_FALSE(fs::exists(ended));
    for (const std::string& kept : {running, foreign, unmarked, otherName, fresh, target})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_TRUE(fs::exists(target + "/ZRKabc123/report.out"));
    EXPECT_TRUE(fs::is_symlink(m_base + "/halvane-link"));
}

TEST_F(TempFoldersTest, AFolderAViewerStillShowsIsKept) {
    std::string folder;
    ASSERT_TRUE(tf::MakeSessionFolder(m_base, folder));
    long pid = 0;
    ASSERT_TRUE(tf::IsSessionFolder(folder, &pid));
    EXPECT_EQ(pid, static_cast<long>(getpid()));
    // A process with a document of the folder among its arguments, held
    // until the test lets it go: it blocks reading a FIFO. The write end of
    // a pipe it inherits tells when it has ended.
    const std::string release = m_base + "/release";
    ASSERT_EQ(::mkfifo(release.c_str(), 0600), 0);
    int ended[2] = {-1, -1};
    ASSERT_EQ(::pipe2(ended, 0), 0);
    ::fcntl(ended[0], F_SETFD, FD_CLOEXEC);
    const bool started =
        halvane::process::StartDetached({"/bin/sh", "-c", "read x < \"$1\"", folder + "/ZRK1/report.out", release});
    ::close(ended[1]);
    ASSERT_TRUE(started);
    // Opening the FIFO returns once the process has opened its end: it runs
    // with its arguments.
    const int hold = ::open(release.c_str(), O_WRONLY);
    ASSERT_GE(hold, 0);
    EXPECT_TRUE(tf::FolderInUse(folder));
    EXPECT_FALSE(tf::RemoveSessionFolder(folder));
    EXPECT_TRUE(fs::exists(folder));

    ::close(hold);
    char byte = 0;
    EXPECT_EQ(::read(ended[0], &byte, 1), 0);   // end of file: the process has gone
    ::close(ended[0]);
    EXPECT_TRUE(tf::RemoveSessionFolder(folder));
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(TempFoldersTest, ASessionHoldsTheRunsReportFoldersAndGoesAtItsEnd) {
    halvane::process::SetTempFolderBase(m_base);
    const std::string ended = leftFolder("halvane-ended2", kEndedRun);
    std::string session;
    std::string report;
    {
        tf::Session run;
        ASSERT_TRUE(run.Begin(std::time(nullptr)));
        EXPECT_FALSE(fs::exists(ended));
        // The temporary folders are made in the session folder while it lasts.
        session = halvane::process::TempFolderBase();
        EXPECT_EQ(session.rfind(m_base + "/" + tf::kSessionPrefix, 0), 0u) << session;
        EXPECT_TRUE(tf::IsSessionFolder(session)) << session;
        ASSERT_TRUE(halvane::process::MakeTempFolder("ZRK", report));
        EXPECT_EQ(report.rfind(session + "/ZRK", 0), 0u) << report;
        std::ofstream(report + "/report.out") << "@f;";
    }
    EXPECT_FALSE(fs::exists(session));
    EXPECT_EQ(halvane::process::TempFolderBase(), m_base);
}

} // namespace
