// The writers behind the screens' "save" and "register" buttons (crane and
// member catalogues, default-value files), given a name a careless user or a
// full disk could give them: each fails at once, leaves the old file or the
// special file as it was and no temporary file behind.

#include "data/Catalog.h"
#include "data/DefaultFiles.h"
#include "data/UnitSystem.h"
#include "input/MemberCatalogEdit.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace files = halvane::files;

struct Writer {
    const char* what;
    std::function<std::string()> name;   // the file it writes, without folder
    std::function<bool()> write;         // true when it says it wrote
};

std::vector<Writer> writers() {
    return {
        {"crawler cranes", CrawlerCraneFileName,
         [] {
             SCrawlerCrane c{};
             halvane::text::setFieldUtf8(c.name, sizeof c.name, "CC50");
             c.selfWeight = 50.0;
             return WriteCrawlerCraneFile(&c, 1) == 1;
         }},
        {"truck cranes", TruckCraneFileName,
         [] {
             STruckCrane t{};
             halvane::text::setFieldUtf8(t.name, sizeof t.name, "TC25");
             t.axleCount = 2;
             return WriteTruckCraneFile(&t, 1) == 1;
         }},
        {"member catalogue", MemberFileName,
         [] {
             std::vector<SMemberSection> now(kCatalogCapacity);
             now[0].H = 300.0;
             now[0].B = 300.0;
             return WriteMemberFile(now.data(), 1, nullptr) == 1;
         }},
        {"condition defaults", [] { return ConditionDefaultsFileName(0); },
         [] {
             SCalcConditions c{};
             c.trialInterval = 0.1;
             return WriteConditionDefaults(&c);
         }},
        {"T-load defaults", [] { return TLoadDefaultsFileName(0, 1, 0); },
         [] {
             STLoad t{};
             return WriteTLoadDefaults(&t, 0, 1);
         }},
        {"L-load defaults", [] { return LLoadDefaultsFileName(0, 0); },
         [] {
             SLLoad l{};
             return WriteLLoadDefaults(&l, 0);
         }},
        {"misc load names", MiscLoadNamesFileName,
         [] {
             const std::vector<std::string> names = {"name-one", "name-two"};
             return WriteMiscLoadNames(&names) == 2;
         }},
        {"bolt defaults", [] { return BoltDefaultsFileName(0); },
         [] {
             const double pair[2] = {140.0, 80.0};
             return WriteBoltDefaults(pair) == 1;
         }},
    };
}

bool noTemporaryLeft(const std::string& folder) {
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(".halvane-", 0) == 0)
            return false;
    return true;
}

class DataFileWriters : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedUnits = g_UnitSystem;
        m_savedDataUnits = g_DataUnitSystem;
        g_UnitSystem = 0;
        g_DataUnitSystem = 0;
    }
    void TearDown() override {
        g_UnitSystem = m_savedUnits;
        g_DataUnitSystem = m_savedDataUnits;
    }

    testsupport::PrivateDataFolders m_folders;
    int m_savedUnits = 0;
    int m_savedDataUnits = 0;
};

// Each writer writes on a plain folder (so the rows below fail for their
// target, not for the writer), then refuses a pipe, a folder and a symbolic
// link loop under its name without waiting and without touching them.
TEST_F(DataFileWriters, RefuseSpecialFilesUnderTheirName) {
    const std::string& dir = m_folders.user;
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.what);
        const std::string path = dir + w.name();
        ASSERT_TRUE(w.write());
        ASSERT_TRUE(fs::remove(path));
        const struct {
            const char* target;
            std::function<int()> make;
            fs::file_type kind;
        } targets[] = {
            {"a pipe", [&] { return mkfifo(path.c_str(), 0600); }, fs::file_type::fifo},
            {"a folder", [&] { return mkdir(path.c_str(), 0700); }, fs::file_type::directory},
            {"a symlink loop", [&] { return symlink(path.c_str(), path.c_str()); }, fs::file_type::symlink},
        };
        for (const auto& t : targets) {
            SCOPED_TRACE(t.target);
            ASSERT_EQ(t.make(), 0);
            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(w.write());
            EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
            EXPECT_EQ(fs::symlink_status(path).type(), t.kind);
            EXPECT_TRUE(noTemporaryLeft(dir));
            fs::remove(path);
        }
    }
}

// A write that fails part way (a file-size limit standing in for a full disk)
// reports the failure and keeps the old file as it was.
TEST_F(DataFileWriters, FailedWriteKeepsTheOldFile) {
    const std::string& dir = m_folders.user;
    const std::string old = "old\n";
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.what);
        const std::string path = dir + w.name();
        ASSERT_TRUE(files::WriteFileAtomically(path, old));
        const pid_t pid = fork();
        if (pid == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{old.size(), old.size()};
            setrlimit(RLIMIT_FSIZE, &limit);
            _exit(w.write() ? 1 : 0);
        }
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer said it wrote";
        std::string now;
        EXPECT_TRUE(files::ReadWholeFile(path, now));
        EXPECT_EQ(now, old);
        EXPECT_TRUE(noTemporaryLeft(dir));
    }
}

// Every writer writes the user's copy, never the program folder (an install
// or upgrade puts the shipped files back there): through a link to its end,
// keeping the file's mode, and refusing a read-only file, which stays as it
// was. The shipped files are untouched after each.
TEST_F(DataFileWriters, WriteTheUsersCopyThroughLinksKeepingModes) {
    const std::string shipped = "shipped\n";
    const struct Case {
        const char* what;
        mode_t mode;     // of the user's file before the write; 0: none there
        bool viaLink;    // the user's file is a link to a file elsewhere
        bool written;
    } cases[] = {
        {"first use", 0, false, true},
        {"private", 0600, false, true},
        {"group", 0664, false, true},
        {"linked", 0640, true, true},
        {"read only", 0444, false, false},
    };
    const std::string elsewhere = m_folders.user + "kept/";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
    for (const Writer& w : writers()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.what) + ", " + c.what);
            const std::string name = w.name();
            const std::string link = m_folders.user + name;
            const std::string target = c.viaLink ? elsewhere + name : link;
            fs::remove(link);
            fs::remove(elsewhere + name);
            ASSERT_TRUE(files::WriteFileAtomically(m_folders.program + name, shipped));
            if (c.mode != 0) {
                ASSERT_TRUE(files::WriteFileAtomically(target, "old\n"));
                ASSERT_EQ(chmod(target.c_str(), c.mode), 0);
            }
            if (c.viaLink) {
                ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
            }
            EXPECT_EQ(w.write(), c.written);
            std::string now;
            ASSERT_TRUE(files::ReadWholeFile(target, now));
            EXPECT_EQ(now != "old\n", c.written);
            if (c.viaLink) {
                EXPECT_TRUE(fs::is_symlink(link));
            }
            struct stat st {};
            ASSERT_EQ(stat(target.c_str(), &st), 0);
            if (c.mode != 0) {
                EXPECT_EQ(st.st_mode & 0777, c.mode);
            }
            ASSERT_TRUE(files::ReadWholeFile(m_folders.program + name, now));
            EXPECT_EQ(now, shipped);
            EXPECT_TRUE(noTemporaryLeft(m_folders.user));
            EXPECT_TRUE(noTemporaryLeft(m_folders.program));
        }
    }
}

} // namespace
