#include "platform/FileLocks.h"
#include "platform/Files.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A namespace, not a using-directive, which would reach the next files of a unity batch.
namespace halvane::files {

namespace {

// Process 4242 runs; every other process of the tests' making is gone.
constexpr long kLivePid = 4242;
bool onlyLivePidRuns(long pid) { return pid == kLivePid; }

class FileLocks : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testsupport::makeTempFolder();
        ASSERT_FALSE(m_dir.empty());
        SetProcessProbeForTesting(onlyLivePidRuns);
        SetHostNameForTesting("here");
        m_project = m_dir + "p.pzs";
        ASSERT_TRUE(WriteFileAtomically(m_project, "project"));
    }
    void TearDown() override {
        SetProcessProbeForTesting(nullptr);
        SetHostNameForTesting("");
        std::filesystem::remove_all(m_dir);
    }
    void writeLock(const std::string& text) const { ASSERT_TRUE(WriteFileAtomically(LockFileFor(m_project), text)); }
    std::string lockText() const {
        std::string text;
        return ReadWholeFile(LockFileFor(m_project), text) ? text : std::string("(none)");
    }

    std::string m_dir;
    std::string m_project;
};

// Sets a file's modification time `seconds` into the past.
void age(const std::string& path, long seconds) {
    const timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

} // namespace

TEST_F(FileLocks, LiveLocksAreToldAndStaleOnesTakenOver) {
    const std::string ours = std::to_string(getpid()) + "\nhere\n";
    EXPECT_EQ(LockFileFor(m_project), m_dir + ".~lock.p.pzs#");
    const struct Case {
        const char* what;
        std::string lock;     // empty: no lock
        LockState probe;      // what the lock says
        LockState take;       // what taking it gives
        std::string after;    // the lock afterwards
    } cases[] = {
        {"no lock", "", LockState::Free, LockState::Ours, ours},
        {"a running program", "4242\nhere\n", LockState::Held, LockState::Held, "4242\nhere\n"},
        {"a crashed program", "4243\nhere\n", LockState::Free, LockState::Ours, ours},
        {"another host", "4243\nthere\n", LockState::Held, LockState::Held, "4243\nthere\n"},
        {"this program", ours, LockState::Ours, LockState::Ours, ours},
        {"not a lock of ours", "user,host,0;", LockState::Held, LockState::Held, "user,host,0;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(LockFileFor(m_project));
        if (!c.lock.empty())
            writeLock(c.lock);
        LockHolder holder;
        EXPECT_EQ(ProbeLock(m_project, &holder), c.probe);
        EXPECT_EQ(TakeLock(m_project, &holder), c.take);
        if (c.take == LockState::Held && c.lock.front() != 'u') {
            EXPECT_EQ(holder.pid, std::stol(c.lock));
        }
        EXPECT_EQ(lockText(), c.after);
        // Release removes only this program's lock.
        ReleaseLock(m_project);
        EXPECT_EQ(std::filesystem::exists(LockFileFor(m_project)), c.after != ours);
    }
}

TEST_F(FileLocks, OneLockForTheFileALinkNames) {
    const std::string link = m_dir + "link.pzs";
    ASSERT_EQ(symlink("p.pzs", link.c_str()), 0);
    ASSERT_EQ(TakeLock(link), LockState::Ours);
    EXPECT_EQ(LockFileFor(link), LockFileFor(m_project));
    SetHostNameForTesting("elsewhere");   // as another program sees it
    EXPECT_EQ(ProbeLock(m_project), LockState::Held);
    SetHostNameForTesting("here");
    ReleaseLock(m_project);
    EXPECT_EQ(ProbeLock(link), LockState::Free);
}

// An empty lock is being written; once old it is a crash's and goes.
TEST_F(FileLocks, EmptyLockIsHeldWhileFresh) {
    writeLock("");
    EXPECT_EQ(TakeLock(m_project), LockState::Held);
    age(LockFileFor(m_project), 60);
    EXPECT_EQ(TakeLock(m_project), LockState::Ours);
}

// Only the temporary files of killed writes go: our name, our file, old, and
// a writer that is gone. Nothing else in the folder is touched.
TEST_F(FileLocks, LeftoverTemporaryFilesOfKilledWritesAreRemoved) {
    const long hour = 60 * 60;
    const struct Case {
        const char* name;
        long age;
        bool folder;
        bool removed;
    } cases[] = {
        {".halvane-4243-a1B2c3", hour, false, true},        // writer gone, old
        {".halvane-4243-d4E5f6", 10, false, false},         // writer gone, but just written
        {".halvane-4242-g7H8i9", hour, false, false},       // writer still running
        {".halvane-j1K2l3", 2 * 24 * hour, false, true},    // an older version's, days old
        {".halvane-m4N5o6", hour, false, false},            // an older version's, writer unknown
        {".halvane-4243-p7Q8r9", hour, true, false},        // a folder
        {".halvane-4243-toolong", hour, false, false},      // not a name this program makes
        {".halvane-notes", hour, false, false},
        {"halvane-4243-a1B2c3", hour, false, false},
        {"p.pzs.bak", hour, false, false},
    };
    for (const Case& c : cases) {
        const std::string path = m_dir + c.name;
        if (c.folder) {
            ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
        }
        else
            ASSERT_TRUE(WriteFileAtomically(path, "x"));
        age(path, c.age);
    }
    int removed = 0;
    for (const Case& c : cases)
        removed += c.removed ? 1 : 0;
    EXPECT_EQ(RemoveLeftoverTempFiles(m_dir), removed);
    for (const Case& c : cases)
        EXPECT_EQ(std::filesystem::exists(m_dir + c.name), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::exists(m_project));
}

} // namespace halvane::files
