#include "platform/FileLocks.h"
#include "platform/Files.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

// A namespace, not a using-directive, which would reach the next files of a unity batch.
namespace halvane::files {

namespace {

std::string thisHost() {
    char buffer[HOST_NAME_MAX + 1] = {};
    return gethostname(buffer, sizeof buffer - 1) == 0 ? std::string(buffer) : std::string("localhost");
}

// A child that runs until the fixture ends it: another program holding a
// lock. Another that has ended and been reaped: a program that crashed.
class FileLocks : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testsupport::makeTempFolder();
        ASSERT_FALSE(m_dir.empty());
        m_host = thisHost();
        m_livePid = fork();
        ASSERT_GE(m_livePid, 0);
        if (m_livePid == 0) {
            for (;;)
                pause();
        }
        const pid_t dead = fork();
        ASSERT_GE(dead, 0);
        if (dead == 0)
            _exit(0);
        int status = 0;
        ASSERT_EQ(waitpid(dead, &status, 0), dead);
        m_deadPid = dead;
        m_project = m_dir + "p.pzs";
        ASSERT_TRUE(WriteFileAtomically(m_project, "project"));
    }
    void TearDown() override {
        if (m_livePid > 0) {
            kill(m_livePid, SIGKILL);
            int status = 0;
            waitpid(m_livePid, &status, 0);
        }
        std::filesystem::remove_all(m_dir);
    }
    void writeLock(const std::string& text) const { ASSERT_TRUE(WriteFileAtomically(LockFileFor(m_project), text)); }
    std::string lockText() const {
        std::string text;
        return ReadWholeFile(LockFileFor(m_project), text) ? text : std::string("(none)");
    }
    // The lock's text for a process of this host, as this version writes it:
    // with the process's start.
    std::string lockOf(long pid) const {
        return std::to_string(pid) + "\n" + m_host + "\n" + std::to_string(testsupport::ProcessStartTicks(pid)) +
               "\n";
    }

    std::string m_dir;
    std::string m_project;
    std::string m_host;
    pid_t m_livePid = -1;
    long m_deadPid = 0;
};

// Sets a file's modification time `seconds` into the past.
void age(const std::string& path, long seconds) {
    const timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

} // namespace

TEST_F(FileLocks, LiveLocksAreToldAndStaleOnesTakenOver) {
    const std::string ours = lockOf(getpid());
    const std::string running = lockOf(m_livePid);
    const std::string crashed = lockOf(m_deadPid);
    // A process on another host cannot be asked, even one whose number has
    // ended here.
    const std::string otherHost = std::to_string(m_deadPid) + "\nnot-" + m_host + "\n";
    EXPECT_EQ(LockFileFor(m_project), m_dir + ".~lock.p.pzs#");
    const struct Case {
        const char* what;
        std::string lock;     // empty: no lock
        LockState probe;      // what the lock says
        LockState take;       // what taking it gives
        std::string after;    // the lock afterwards
    } cases[] = {
        {"no lock", "", LockState::Free, LockState::Ours, ours},
        {"a running program", running, LockState::Held, LockState::Held, running},
        {"a crashed program", crashed, LockState::Free, LockState::Ours, ours},
        {"another host", otherHost, LockState::Held, LockState::Held, otherHost},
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
    // As another program sees it: a child process probes the file by its
    // own name and says what it found through its exit status.
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0)
        _exit(static_cast<int>(ProbeLock(m_project)));
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(static_cast<LockState>(WEXITSTATUS(status)), LockState::Held);
    ReleaseLock(m_project);
    EXPECT_EQ(ProbeLock(link), LockState::Free);
}

// A process number is used again once its process has ended: a lock naming a
// live process that is not the one that wrote it (another start, or an older
// lock naming a process that is not Halvane) is stale, as after a crash.
TEST_F(FileLocks, ALockNamingAnotherLiveProcessIsStale) {
    pid_t sleeper = -1;
    char sleep[] = "sleep";
    char seconds[] = "60";
    char* argv[] = {sleep, seconds, nullptr};
    ASSERT_EQ(posix_spawnp(&sleeper, "sleep", nullptr, nullptr, argv, environ), 0);
    const testsupport::ReapChild reap{sleeper};
    const unsigned long long liveStart = testsupport::ProcessStartTicks(m_livePid);
    ASSERT_GT(liveStart, 0u);
    const std::string host = "\n" + m_host + "\n";
    const struct Case {
        const char* what;
        std::string lock;
        LockState probe;
    } cases[] = {
        {"the program that wrote it", lockOf(m_livePid), LockState::Held},
        {"its number, started later", std::to_string(m_livePid) + host + std::to_string(liveStart - 1) + "\n",
         LockState::Free},
        {"an older lock naming another program", std::to_string(sleeper) + host, LockState::Free},
        {"an older lock naming this program", std::to_string(m_livePid) + host, LockState::Held},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeLock(c.lock);
        EXPECT_EQ(ProbeLock(m_project), c.probe);
        EXPECT_EQ(TakeLock(m_project), c.probe == LockState::Free ? LockState::Ours : LockState::Held);
        ReleaseLock(m_project);
        std::filesystem::remove(LockFileFor(m_project));
    }
}

// The locks a process holds go when it exits, whichever way it returns to
// the system normally; one it is killed with stays and is stale.
TEST_F(FileLocks, LocksGoWhenTheProcessExits) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (TakeLock(m_project) != LockState::Ours)
            _exit(3);
        std::exit(0);   // no release: the exit does it
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::exists(LockFileFor(m_project)));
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
    const std::string dead = ".halvane-" + std::to_string(m_deadPid) + "-";
    const std::string live = ".halvane-" + std::to_string(m_livePid) + "-";
    const struct Case {
        std::string name;
        long age;
        bool folder;
        bool removed;
    } cases[] = {
        {dead + "a1B2c3", hour, false, true},               // writer gone, old
        {dead + "d4E5f6", 10, false, false},                // writer gone, but just written
        {live + "g7H8i9", hour, false, false},              // writer still running
        {".halvane-j1K2l3", 2 * 24 * hour, false, true},    // an older version's, days old
        {".halvane-m4N5o6", hour, false, false},            // an older version's, writer unknown
        {dead + "p7Q8r9", hour, true, false},               // a folder
        {dead + "toolong", hour, false, false},             // not a name this program makes
        {".halvane-notes", hour, false, false},
        {dead.substr(1) + "a1B2c3", hour, false, false},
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

namespace halvane::files {

// Programs that open one project at the same moment over a stale lock: one
// takes it, every other is told it is held.
TEST_F(FileLocks, RacingTakersOverAStaleLockGiveOneHolder) {
    constexpr int kTakers = 6;
    constexpr int kTrials = 30;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        writeLock(lockOf(m_deadPid));
        int go[2];
        int tried[2];
        int done[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(tried), 0);
        ASSERT_EQ(pipe(done), 0);
        pid_t takers[kTakers];
        for (pid_t& taker : takers) {
            taker = fork();
            ASSERT_GE(taker, 0);
            if (taker == 0) {
                close(go[1]);
                close(done[1]);
                char byte = 0;
                (void)!read(go[0], &byte, 1);   // all start together when the parent closes it
                const LockState state = TakeLock(m_project);
                (void)!write(tried[1], &byte, 1);
                // The holder stays until every taker has tried; _exit, as a
                // release would let a late taker in.
                (void)!read(done[0], &byte, 1);
                _exit(state == LockState::Ours ? 0 : state == LockState::Held ? 1 : 2);
            }
        }
        close(go[0]);
        close(tried[1]);
        close(done[0]);
        close(go[1]);
        char byte;
        for (int i = 0; i < kTakers; ++i)
            ASSERT_EQ(read(tried[0], &byte, 1), 1);
        close(tried[0]);
        close(done[1]);
        int ours = 0;
        int held = 0;
        for (const pid_t taker : takers) {
            int status = 0;
            ASSERT_EQ(waitpid(taker, &status, 0), taker);
            ASSERT_TRUE(WIFEXITED(status));
            ours += WEXITSTATUS(status) == 0;
            held += WEXITSTATUS(status) == 1;
        }
        EXPECT_EQ(ours, 1);
        EXPECT_EQ(held, kTakers - 1);
        std::remove(LockFileFor(m_project).c_str());
    }
}

// A name near the system's limit is locked too, apart from another long name
// that begins alike; the lock's own name stays within the limit.
TEST_F(FileLocks, LongNamesAreLocked) {
    for (const std::size_t length : {240u, 248u, 255u}) {
        SCOPED_TRACE(length);
        const std::string a = m_dir + std::string(length - 5, 'a') + "1.pzs";
        const std::string b = m_dir + std::string(length - 5, 'a') + "2.pzs";
        ASSERT_TRUE(WriteFileAtomically(a, "a"));
        ASSERT_TRUE(WriteFileAtomically(b, "b"));
        EXPECT_NE(LockFileFor(a), LockFileFor(b));
        EXPECT_LE(LockFileFor(a).size() - m_dir.size(), std::size_t(NAME_MAX));
        EXPECT_EQ(TakeLock(a), LockState::Ours);
        EXPECT_EQ(ProbeLock(a), LockState::Ours);
        EXPECT_EQ(TakeLock(b), LockState::Ours);
        ReleaseLock(a);
        ReleaseLock(b);
        EXPECT_EQ(ProbeLock(a), LockState::Free);
    }
    // A name of three-byte characters is cut before a whole one.
    std::string japanese;
    for (int i = 0; i < 82; ++i)
        japanese += "\xe3\x81\x82";   // あ
    const std::string lock = LockFileFor(m_dir + japanese + ".pzs");
    EXPECT_EQ(lock.substr(0, lock.rfind('~')), m_dir + ".~lock." + japanese.substr(0, 76 * 3));
}

} // namespace halvane::files
