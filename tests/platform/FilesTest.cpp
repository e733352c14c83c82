#include "platform/Files.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A namespace, not a using-directive, which would reach the next files of a unity batch.
namespace halvane::files {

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

    // A write that fails midway (here past a file-size limit, which binds
    // root too) keeps the old file whole and leaves no temporary file. The
    // limit is set in a child, so that this process keeps its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8, 8};
        const bool failed = setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                            !WriteFileAtomically(path, "a version longer than eight bytes");
        _exit(failed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not fail";
    ASSERT_TRUE(ReadWholeFile(path, got));
    EXPECT_EQ(got, std::string("n\0ew", 4));
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    std::filesystem::remove_all(dir);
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
    SetProgramFolder(program);
    SetUserDataFolder(user);
    EXPECT_EQ(DataFileForReading("x.def"), program + "x.def");
    ASSERT_TRUE(WriteFileAtomically(user + "x.def", "1"));
    EXPECT_EQ(DataFileForReading("x.def"), user + "x.def");
    // Saved to the user's folder, never the program folder, writable or not:
    // an install replaces it.
    EXPECT_EQ(SaveDataFile("y.def", "2"), FileError::None);
    EXPECT_TRUE(FileExists(user + "y.def"));
    EXPECT_FALSE(FileExists(program + "y.def"));
    ASSERT_TRUE(WriteFileAtomically(program + "x.def", "shipped"));
    EXPECT_TRUE(RemoveDataFile("x.def"));
    EXPECT_FALSE(FileExists(user + "x.def"));
    EXPECT_TRUE(FileExists(program + "x.def"));   // the shipped copy is never removed
    SetProgramFolder("");
    SetUserDataFolder("");
    // Unset, the folder is found from the executable again.
    EXPECT_EQ(ProgramFolder(), ExecutableProgramFolder());
    EXPECT_EQ(ProgramFolder().back(), '/');
    EXPECT_EQ(UserDataFolder(), EnvironmentUserDataFolder());
}

// The user's folder follows the XDG rule: only an absolute XDG_DATA_HOME
// counts, else the home's; with neither there is none to write to.
TEST(Files, UserDataFolderFromTheEnvironment) {
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> xdg = saved("XDG_DATA_HOME");
    const std::optional<std::string> home = saved("HOME");
    const auto set = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    const struct Case {
        const char* xdg;     // nullptr: unset
        const char* home;
        const char* folder;
    } cases[] = {
        {"/data", "/home/u", "/data/halvane/"},
        {"/data/", "/home/u", "/data/halvane/"},
        {"data", "/home/u", "/home/u/.local/share/halvane/"},
        {"", "/home/u/", "/home/u/.local/share/halvane/"},
        {nullptr, "/home/u", "/home/u/.local/share/halvane/"},
        {nullptr, "", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        EXPECT_EQ(EnvironmentUserDataFolder(), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
    // A setting stands whatever the environment says; cleared, the
    // environment (here: neither variable) is read again.
    SetUserDataFolder("/set");
    EXPECT_EQ(UserDataFolder(), "/set/");
    SetUserDataFolder("");
    EXPECT_EQ(UserDataFolder(), "");
    set("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    set("HOME", home ? home->c_str() : nullptr);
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
        {dir + "missing/new", FileError::MissingFolder},
        {dir + std::string(256, 'n'), FileError::NameTooLong},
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

namespace {

mode_t modeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

bool temporaryLeftIn(const std::string& folder) {
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().rfind(".halvane-", 0) == 0)
            return true;
    return false;
}

// The two ways a file the user names is written: whole (projects, documents,
// catalogues, defaults) and through a file name handed to another writer
// (Qt's PDF writer).
struct Writer {
    const char* what;
    std::function<FileError(const std::string&, const std::string&)> write;
};

const Writer kWriters[] = {
    {"whole file", [](const std::string& path, const std::string& bytes) { return SaveFile(path, bytes); }},
    {"named temporary file",
     [](const std::string& path, const std::string& bytes) {
         std::string temp;
         if (const FileError error = MakeTempFileBeside(path, temp); error != FileError::None)
             return error;
         // The other writer opens the name anew, as Qt's PDF writer does.
         FILE* f = std::fopen(temp.c_str(), "wb");
         if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
             return FileError::Failed;
         return CommitTempFile(temp, path);
     }},
};

} // namespace

// Every writer replaces what a link names and keeps the link, keeps the mode
// (no 0600 file comes back world-readable, no 0664 file loses group write),
// and refuses a read-only file instead of renaming over it.
TEST(Files, WritersKeepLinksModesAndReadOnlyFiles) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.what);
        const std::string dir = testsupport::makeTempFolder();
        ASSERT_FALSE(dir.empty());
        ASSERT_EQ(mkdir((dir + "real").c_str(), 0755), 0);
        const struct Case {
            const char* name;
            mode_t mode;          // of the file before the write; 0: none there
            bool viaLink;         // written through a link in another folder
            FileError want;
        } cases[] = {
            {"new", 0, false, FileError::None},
            {"private", 0600, false, FileError::None},
            {"group", 0664, false, FileError::None},
            {"linked", 0640, true, FileError::None},
            {"dangling link", 0, true, FileError::None},
            {"read only", 0444, false, FileError::NoPermission},
            {"read only through a link", 0444, true, FileError::NoPermission},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string target = dir + "real/" + c.name;
            const std::string path = c.viaLink ? dir + c.name + ".link" : target;
            if (c.mode != 0) {
                ASSERT_TRUE(WriteFileAtomically(target, "old"));
                ASSERT_EQ(chmod(target.c_str(), c.mode), 0);
            }
            if (c.viaLink) {
                ASSERT_EQ(symlink(("real/" + std::string(c.name)).c_str(), path.c_str()), 0);
            }
            EXPECT_EQ(w.write(path, "new"), c.want);
            std::string got;
            EXPECT_TRUE(ReadWholeFile(target, got));
            EXPECT_EQ(got, c.want == FileError::None ? "new" : "old");
            if (c.viaLink) {
                EXPECT_TRUE(std::filesystem::is_symlink(path));
            }
            if (c.mode != 0) {
                EXPECT_EQ(modeOf(target), c.mode);
            }
            EXPECT_FALSE(temporaryLeftIn(dir));
            EXPECT_FALSE(temporaryLeftIn(dir + "real/"));
        }
        std::filesystem::remove_all(dir);
    }
}

namespace {

// Runs `child` in a child process and gives its wait status; a child still
// running after a minute is killed.
int statusOfChild(const std::function<void()>& child) {
    const pid_t pid = fork();
    if (pid == 0) {
        child();
        _exit(0);
    }
    if (pid < 0)
        return -1;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status;
}

// As a program that leaves the signal as it comes, and writes no core.
void asAProgramThatKeepsTheDefault(int signal) {
    std::signal(signal, SIG_DFL);
    prctl(PR_SET_DUMPABLE, 0);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

} // namespace

// Every signal whose default action ends a process (the "Term" and "Core"
// signals of signal(7), the real-time ones included), arriving while a
// temporary file is armed, removes the file and still ends the process by
// that very signal.
TEST(Files, EverySignalThatEndsTheProcessRemovesTheArmedTemporaryFile) {
    const std::string dir = testsupport::makeTempFolder();
    ASSERT_FALSE(dir.empty());
    std::vector<int> ending = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,    SIGFPE,
                               SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM,   SIGTERM, SIGSTKFLT, SIGXCPU,
                               SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR, SIGSYS};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        ending.push_back(signal);
    for (const int signal : ending) {
        SCOPED_TRACE(signal);
        const int status = statusOfChild([&] {
            asAProgramThatKeepsTheDefault(signal);
            TempFileSignalGuard guard;
            std::string temp;
            const bool made = MakeTempFileBeside(dir + "out.pdf", temp) == FileError::None;
            guard.Arm(temp);
            if (!made)
                _exit(1);
            // From here on the file is named to the guard, as a PDF writer's is.
            kill(getpid(), signal);
            _exit(2);
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_FALSE(temporaryLeftIn(dir));
    }
    std::filesystem::remove_all(dir);
}

// Past the file-size limit ("ulimit -f") a write fails instead of ending the
// process, and the cause names the limit, not a full disk.
TEST(Files, AFileSizeLimitFailsTheWriteAndIsNamed) {
    const std::string dir = testsupport::makeTempFolder();
    ASSERT_FALSE(dir.empty());
    const int status = statusOfChild([&] {
        asAProgramThatKeepsTheDefault(SIGXFSZ);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        TempFileSignalGuard guard;
        std::string temp;
        const bool made = MakeTempFileBeside(dir + "out.pdf", temp) == FileError::None;
        guard.Arm(temp);
        if (!made)
            _exit(1);
        // Written on by another writer, as Qt's PDF writer does.
        const std::string page(4096, 'x');
        const int fd = open(temp.c_str(), O_WRONLY | O_CLOEXEC);
        bool refused = false;
        for (int i = 0; i < 4 && !refused; ++i)
            refused = write(fd, page.data(), page.size()) < 0 && errno == EFBIG;
        close(fd);
        const FileError why = WriteFailureOf(temp);
        DiscardTempFile(temp);
        _exit(!refused ? 2 : (why == FileError::SizeLimit ? 0 : 3));
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_FALSE(temporaryLeftIn(dir));
    EXPECT_NE(FileErrorText(FileError::SizeLimit).find("ulimit -f"), std::string::npos);
    EXPECT_EQ(FileErrorText(FileError::SizeLimit).find("ディスク"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// A file that changed on disk since it was read is told by its stamp.
TEST(Files, StampsTellAChangedFile) {
    const std::string dir = testsupport::makeTempFolder();
    const std::string path = dir + "p.pzs";
    EXPECT_FALSE(StampOf(path).exists);
    ASSERT_TRUE(WriteFileAtomically(path, "one"));
    const FileStamp read = StampOf(path);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(StampOf(path), read);
    ASSERT_TRUE(WriteFileAtomically(path, "two"));   // same size, new file
    EXPECT_NE(StampOf(path), read);
    std::filesystem::remove_all(dir);
}

// A damaged user's copy is moved aside, so the shipped one is read again.
TEST(Files, DamagedUserDataFileIsSetAside) {
    const std::string program = testsupport::makeTempFolder();
    const std::string user = testsupport::makeTempFolder();
    SetProgramFolder(program);
    SetUserDataFolder(user);
    ASSERT_TRUE(WriteFileAtomically(program + "c.dat", "shipped"));
    std::string failure;
    ASSERT_EQ(SaveDataFile("c.dat", "cut", &failure), FileError::None);
    EXPECT_TRUE(failure.empty());
    EXPECT_EQ(DataFileForReading("c.dat"), user + "c.dat");
    std::string kept;
    ASSERT_EQ(SetAsideUserDataFile("c.dat", &kept), FileError::None);
    EXPECT_EQ(kept, user + "c.dat.damaged");
    EXPECT_EQ(DataFileForReading("c.dat"), program + "c.dat");
    // A user's folder that cannot be made is named with its cause.
    ASSERT_TRUE(WriteFileAtomically(user + "plain", "x"));
    SetUserDataFolder(user + "plain/halvane");
    EXPECT_NE(SaveDataFile("c.dat", "x", &failure), FileError::None);
    EXPECT_EQ(failure.rfind(user + "plain/halvane/c.dat: ", 0), 0u) << failure;
    SetProgramFolder("");
    SetUserDataFolder("");
    std::filesystem::remove_all(program);
    std::filesystem::remove_all(user);
}

// The shipped files and the user's are never the same files: an installed
// program reads from <prefix>/lib/halvane, never from share/, and a user's
// folder that is the program folder under any name moves one folder down.
TEST(Files, UserFilesNeverShareTheProgramFolder) {
    const std::string prefix = testsupport::makeTempFolder();
    ASSERT_FALSE(prefix.empty());
    for (const char* folder : {"bin", "lib/halvane", "share/halvane"})
        std::filesystem::create_directories(prefix + folder);
    ASSERT_TRUE(WriteFileAtomically(prefix + "lib/halvane/Wx4Buzai0.dat", "shipped"));
    EXPECT_EQ(ProgramFolderFor(prefix + "bin"), prefix + "lib/halvane/");
    // A build folder keeps its catalogue beside the program.
    ASSERT_TRUE(WriteFileAtomically(prefix + "bin/Wx4Buzai0.dat", "built"));
    EXPECT_EQ(ProgramFolderFor(prefix + "bin"), prefix + "bin/");

    const std::string share = prefix + "share/halvane/";
    ASSERT_EQ(symlink((prefix + "share").c_str(), (prefix + "link").c_str()), 0);
    struct Case {
        std::string user;
        std::string program;
        std::string want;
    } cases[] = {
        {share, prefix + "lib/halvane/", share},
        {share, share, share + "user/"},
        {prefix + "link/halvane", share, prefix + "link/halvane/user/"},   // one folder, two names
        {prefix + "missing/halvane/", share, prefix + "missing/halvane/"},
        {"", share, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user + " beside " + c.program);
        EXPECT_EQ(UserDataFolderApartFrom(c.user, c.program), c.want);
    }
    std::filesystem::remove_all(prefix);
}

// A file the user may write in a folder the user may not: a save makes its
// new file in the folder, so the refusal names the folder, not the file.
TEST(Files, ASaveInAReadOnlyFolderSaysTheFolderCannotBeWritten) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    const std::string dir = testsupport::makeTempFolder();
    ASSERT_FALSE(dir.empty());
    ASSERT_TRUE(WriteFileAtomically(dir + "p.pzs", "old"));
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    EXPECT_EQ(SaveFile(dir + "p.pzs", "new"), FileError::FolderReadOnly);
    EXPECT_NE(FileErrorText(FileError::FolderReadOnly).find("フォルダー"), std::string::npos);
    std::string kept;
    EXPECT_TRUE(ReadWholeFile(dir + "p.pzs", kept));
    EXPECT_EQ(kept, "old");
    chmod(dir.c_str(), 0755);
    std::filesystem::remove_all(dir);
}

// A read-only file system is no matter of permissions: the cause says so,
// and no user is sent to check the rights of a file or a folder.
TEST(Files, AReadOnlyFileSystemHasACauseOfItsOwn) {
    EXPECT_EQ(FileErrorFromErrno(EROFS), FileError::ReadOnlyFileSystem);
    EXPECT_EQ(FileErrorFromErrno(EACCES), FileError::NoPermission);
    const std::string text = FileErrorText(FileError::ReadOnlyFileSystem);
    EXPECT_NE(text.find("読み取り専用"), std::string::npos) << text;
    EXPECT_NE(text, FileErrorText(FileError::NoPermission));
    EXPECT_NE(text, FileErrorText(FileError::FolderReadOnly));
}

} // namespace halvane::files
