#include "platform/Files.h"

#include "platform/StringTable.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace halvane::files {
namespace {

std::string& programFolderSetting() {
    static std::string folder;
    return folder;
}
std::string& userFolderSetting() {
    static std::string folder;
    return folder;
}

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    return folder;
}

bool makeFolders(const std::string& folder) {
    std::string path;
    for (std::size_t i = 0; i < folder.size(); ++i) {
        path.push_back(folder[i]);
        if (folder[i] != '/' || path.size() == 1)
            continue;
        if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// The causes' texts, FileError::Missing first (res/strings/files.inc).
constexpr unsigned kFileErrorTextFirst = 60120;

FileError fromErrno(int error) {
    switch (error) {
    case 0:
        return FileError::None;
    case ENOENT:
    case ENOTDIR:
        return FileError::Missing;
    case EISDIR:
        return FileError::Folder;
    case ELOOP:
        return FileError::LinkLoop;
    case EACCES:
    case EPERM:
    case ETXTBSY:
        return FileError::NoPermission;
    case EROFS:
        return FileError::ReadOnlyFileSystem;
    case ENOSPC:
    case EDQUOT:
        return FileError::DiskFull;
    case EFBIG:
        return FileError::SizeLimit;
    case ENXIO:
    case ENODEV:
        return FileError::NotRegular;
    case ENAMETOOLONG:
        return FileError::NameTooLong;
    default:
        return FileError::Failed;
    }
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// A short write with no errno is a full disk in all but name.
FileError writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fromErrno(errno);
        if (n == 0)
            return FileError::DiskFull;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return FileError::None;
}

// The prefix of every temporary file a write leaves beside its target while
// it runs; the writer's process id follows, so that a later start can tell
// the leftovers of a killed write from a write in progress.
constexpr std::string_view kTempPrefix = ".halvane-";

// Follows symbolic links from `path` to the file a write must replace: a
// link is kept and what it names is written. A name that does not exist
// (or a dangling link's end) is the new file's name.
FileError resolveTarget(const std::string& path, std::string& target) {
    constexpr int kMaxLinks = 40;   // the kernel's own limit
    target = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (lstat(target.c_str(), &st) != 0)
            return errno == ENOENT ? FileError::None : fromErrno(errno);
        if (!S_ISLNK(st.st_mode))
            return FileError::None;
        char buffer[PATH_MAX];
        const ssize_t n = readlink(target.c_str(), buffer, sizeof buffer - 1);
        if (n <= 0)
            return n < 0 ? fromErrno(errno) : FileError::Failed;
        const std::string link(buffer, static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : folderOf(target) + link;
    }
    return FileError::LinkLoop;
}

// The target must be one the user may write: replacing a read-only file by
// renaming over it would succeed in a writable folder, and for root even a
// file without any write bit opens. A new name is judged by its folder.
FileError checkWritable(const std::string& target, const struct stat* existing) {
    if (!existing)
        return FileError::None;
    if ((existing->st_mode & 0222) == 0)
        return FileError::NoPermission;
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return fromErrno(errno);
    return FileError::None;
}

// Makes the temporary file beside `target`: with the mode and group of the
// file it replaces (the group where the user may set it), else the
// permissions an ordinary new file would get.
FileError makeTemp(const std::string& target, const struct stat* existing, std::string& temp, int& fd) {
    temp = folderOf(target) + std::string(kTempPrefix) + std::to_string(getpid()) + "-XXXXXX";
    fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        // The target itself was found writable: a refusal here is the
        // folder's, and must not read as if the file were read-only. A
        // read-only file system is said as such: no folder's permission
        // would let the write through.
        const bool folderRefused = errno == EACCES || errno == EPERM;
        const FileError error = folderRefused ? FileError::FolderReadOnly : fromErrno(errno);
        temp.clear();
        return error;
    }
    mode_t mode = 0;
    if (existing) {
        // A group the user is not in is refused by the system: the file
        // then keeps the user's group, and its mode must not widen to it.
        if (fchown(fd, static_cast<uid_t>(-1), existing->st_gid) == 0)
            mode = existing->st_mode & 0777;
        else
            mode = existing->st_mode & 0707;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fd, mode) != 0) {
        const FileError error = fromErrno(errno);
        close(fd);
        std::remove(temp.c_str());
        temp.clear();
        return error;
    }
    return FileError::None;
}

// Where a write goes and what it replaces: `target` is `path` with its links
// followed; `existing` is filled and true when a file is there.
FileError prepareTarget(const std::string& path, std::string& target, struct stat& st, bool& exists) {
    if (path.empty())
        return FileError::Missing;
    if (const FileError error = resolveTarget(path, target); error != FileError::None)
        return error;
    if (const FileError error = CheckOutputPath(target); error != FileError::None)
        return error;
    exists = stat(target.c_str(), &st) == 0;
    return checkWritable(target, exists ? &st : nullptr);
}

// Syncs and closes the temporary file and renames it over the target; on
// any failure the temporary file is removed.
FileError commit(int fd, const std::string& temp, const std::string& path) {
    FileError error = fsync(fd) == 0 ? FileError::None : fromErrno(errno);
    if (close(fd) != 0 && error == FileError::None)
        error = fromErrno(errno);
    if (error == FileError::None && std::rename(temp.c_str(), path.c_str()) != 0)
        error = fromErrno(errno);
    if (error != FileError::None)
        std::remove(temp.c_str());
    return error;
}

} // namespace

std::string ProgramFolder() {
    if (!programFolderSetting().empty())
        return programFolderSetting();
    return ExecutableProgramFolder();
}

void SetProgramFolder(const std::string& folder) { programFolderSetting() = withSlash(folder); }

std::string ExecutableProgramFolder() {
    // The executable does not move while it runs, and every data file's path
    // asks for this folder: follow the link and look for the catalogue once.
    static const std::string folder = [] {
        char buffer[PATH_MAX];
        const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (n <= 0)
            return std::string("./");
        std::string path(buffer, static_cast<std::size_t>(n));
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            return std::string("./");
        return ProgramFolderFor(path.substr(0, slash + 1));
    }();
    return folder;
}

std::string ProgramFolderFor(const std::string& executableFolder) {
    // A build folder, or an install that keeps everything together, has the
    // member catalogue beside the executable; an install into a prefix keeps
    // the program in <prefix>/bin and what it reads in <prefix>/lib/halvane,
    // never under share/, where an install into ~/.local would meet the
    // user's own data folder.
    const std::string beside = withSlash(executableFolder);
    if (FileExists(beside + "Wx4Buzai0.dat"))
        return beside;
    char installed[PATH_MAX];
    if (realpath((beside + "../lib/halvane").c_str(), installed) == nullptr)
        return beside;
    struct stat st {};
    return stat(installed, &st) == 0 && S_ISDIR(st.st_mode) ? withSlash(installed) : beside;
}

std::string UserDataFolderApartFrom(const std::string& userFolder, const std::string& programFolder) {
    if (userFolder.empty() || programFolder.empty())
        return userFolder;
    struct stat user {};
    struct stat program {};
    if (stat(userFolder.c_str(), &user) != 0 || stat(programFolder.c_str(), &program) != 0 ||
        user.st_dev != program.st_dev || user.st_ino != program.st_ino)
        return withSlash(userFolder);
    // The shipped files would be overwritten by the user's registrations and
    // the user's by the next install: the user's go one folder down.
    return withSlash(userFolder) + "user/";
}

std::string UserDataFolder() {
    if (!userFolderSetting().empty())
        return userFolderSetting();
    return UserDataFolderApartFrom(EnvironmentUserDataFolder(), ProgramFolder());
}

void SetUserDataFolder(const std::string& folder) { userFolderSetting() = withSlash(folder); }

std::string EnvironmentUserDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return withSlash(xdg) + "halvane/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(home) + ".local/share/halvane/";
    return {};
}

std::string DataFileForReading(std::string_view name) {
    const std::string user = UserDataFolder();
    if (!user.empty() && FileExists(user + std::string(name)))
        return user + std::string(name);
    return ProgramFolder() + std::string(name);
}

FileError SaveDataFile(std::string_view name, std::string_view bytes, std::string* failure) {
    const std::string user = UserDataFolder();
    FileError error = FileError::Missing;
    if (!user.empty()) {
        error = makeFolders(user) ? SaveFile(user + std::string(name), bytes) : fromErrno(errno);
    }
    if (error != FileError::None && failure)
        *failure = FileErrorMessage(user.empty() ? std::string(name) : user + std::string(name), error);
    return error;
}

bool RemoveDataFile(std::string_view name) {
    // Only the user's copy: the shipped one is read only.
    const std::string user = UserDataFolder();
    if (user.empty())
        return true;
    const std::string path = user + std::string(name);
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    // A read-only file is not emptied by removing it either.
    if (S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0) {
        errno = EACCES;
        return false;
    }
    return std::remove(path.c_str()) == 0;
}

UserDataChangeLock::UserDataChangeLock(int waitMs) {
    const std::string user = UserDataFolder();
    if (user.empty()) {
        m_error = FileError::Missing;
        return;
    }
    if (!makeFolders(user) || (m_fd = open(user.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0) {
        m_error = fromErrno(errno);
        return;
    }
    constexpr int kStepMs = 10;
    for (int waited = 0; flock(m_fd, LOCK_EX | LOCK_NB) != 0; waited += kStepMs) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= waitMs) {
            m_error = errno == EWOULDBLOCK ? FileError::Failed : fromErrno(errno);
            close(m_fd);
            m_fd = -1;
            return;
        }
        usleep(kStepMs * 1000);
    }
}

UserDataChangeLock::~UserDataChangeLock() {
    if (m_fd >= 0)
        close(m_fd);   // the lock goes with the descriptor
}

bool UserDataFileExists(std::string_view name) {
    const std::string user = UserDataFolder();
    return !user.empty() && FileExists(user + std::string(name));
}

std::string SetAsideNameFor(std::string_view name) {
    const std::string user = UserDataFolder();
    if (user.empty())
        return {};
    // An older damaged copy is the user's too: it is never replaced.
    constexpr int kMaxSetAside = 100;
    const std::string base = user + std::string(name) + ".damaged";
    for (int i = 1; i <= kMaxSetAside; ++i) {
        const std::string candidate = i == 1 ? base : base + "." + std::to_string(i);
        struct stat st {};
        if (lstat(candidate.c_str(), &st) != 0 && errno == ENOENT)
            return candidate;
    }
    return {};
}

FileError SetAsideUserDataFile(std::string_view name, std::string* kept) {
    const std::string user = UserDataFolder();
    if (user.empty())
        return FileError::Missing;
    const std::string path = user + std::string(name);
    const std::string aside = SetAsideNameFor(name);
    if (aside.empty())
        return FileError::Failed;
    // A hard link takes the new name only when it is free, so a copy set
    // aside in between is not replaced either. A file system without links
    // gets the name that was free a moment ago.
    if (link(path.c_str(), aside.c_str()) != 0) {
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
            return fromErrno(errno);
        if (std::rename(path.c_str(), aside.c_str()) != 0)
            return fromErrno(errno);
    } else if (unlink(path.c_str()) != 0) {
        const int error = errno;
        (void)unlink(aside.c_str());
        return fromErrno(error);
    }
    if (kept)
        *kept = aside;
    return FileError::None;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileError FileErrorFromErrno(int error) { return fromErrno(error); }

std::string FileErrorText(FileError error) {
    if (error == FileError::None)
        return {};
    const unsigned id = kFileErrorTextFirst + static_cast<unsigned>(error) - static_cast<unsigned>(FileError::Missing);
    return std::string(LoadResourceString(id));
}

std::string FileErrorMessage(const std::string& path, FileError error) {
    return path + ": " + FileErrorText(error);
}

FileError ReadRegularFile(const std::string& path, std::size_t limit, std::string& out) {
    out.clear();
    // O_NONBLOCK: opening a pipe without a writer, or a device, must not wait;
    // what was opened is judged on the descriptor, so nothing can be swapped
    // in between a test and the open.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return fromErrno(errno);
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return fromErrno(errno);
    if (S_ISDIR(st.st_mode))
        return FileError::Folder;
    if (!S_ISREG(st.st_mode))
        return FileError::NotRegular;
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > limit)
        return FileError::TooLarge;
    // A file that grows while it is read is cut off one byte past the limit;
    // files of /proc say size 0 and are read to their end the same way.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const std::size_t room = limit - out.size() + 1;
        const ssize_t n = read(fd, buffer, room < sizeof buffer ? room : sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const FileError error = fromErrno(errno);
            out.clear();
            return error;
        }
        if (n == 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.size() > limit) {
            out.clear();
            return FileError::TooLarge;
        }
    }
    return FileError::None;
}

bool ReadWholeFile(const std::string& path, std::string& out, std::size_t limit) {
    return ReadRegularFile(path, limit, out) == FileError::None;
}

FileError CheckOutputPath(const std::string& path, const std::string& input) {
    if (path.empty())
        return FileError::Missing;
    struct stat target {};
    if (stat(path.c_str(), &target) != 0) {
        if (errno != ENOENT)
            return fromErrno(errno);
        // A new name needs a folder to go into.
        struct stat folder {};
        if (stat(folderOf(path).c_str(), &folder) != 0) {
            const FileError error = fromErrno(errno);
            return error == FileError::Missing ? FileError::MissingFolder : error;
        }
        return S_ISDIR(folder.st_mode) ? FileError::None : FileError::MissingFolder;
    }
    if (S_ISDIR(target.st_mode))
        return FileError::Folder;
    if (!S_ISREG(target.st_mode))
        return FileError::NotRegular;
    struct stat source {};
    if (!input.empty() && stat(input.c_str(), &source) == 0 && source.st_dev == target.st_dev &&
        source.st_ino == target.st_ino)
        return FileError::SameAsInput;
    return FileError::None;
}

FileError SaveFile(const std::string& path, std::string_view bytes) {
    std::string target;
    struct stat st {};
    bool exists = false;
    if (const FileError error = prepareTarget(path, target, st, exists); error != FileError::None)
        return error;
    std::string temp;
    int fd = -1;
    if (const FileError error = makeTemp(target, exists ? &st : nullptr, temp, fd); error != FileError::None)
        return error;
    if (const FileError error = writeAll(fd, bytes); error != FileError::None) {
        close(fd);
        std::remove(temp.c_str());
        return error;
    }
    return commit(fd, temp, target);
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return SaveFile(path, bytes) == FileError::None;
}

FileError MakeTempFileBeside(const std::string& path, std::string& temp) {
    temp.clear();
    std::string target;
    struct stat st {};
    bool exists = false;
    if (const FileError error = prepareTarget(path, target, st, exists); error != FileError::None)
        return error;
    int fd = -1;
    const FileError error = makeTemp(target, exists ? &st : nullptr, temp, fd);
    if (error == FileError::None && close(fd) != 0) {
        const FileError closeError = fromErrno(errno);
        std::remove(temp.c_str());
        temp.clear();
        return closeError;
    }
    return error;
}

FileError CommitTempFile(const std::string& temp, const std::string& path) {
    const int fd = open(temp.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        const FileError error = fromErrno(errno);
        std::remove(temp.c_str());
        return error;
    }
    // The temporary file was made beside the link's end: the rename goes
    // there too, so the link stays a link.
    std::string target;
    if (const FileError error = resolveTarget(path, target); error != FileError::None) {
        close(fd);
        std::remove(temp.c_str());
        return error;
    }
    return commit(fd, temp, target);
}

FileError CommitTempFileEndingWith(const std::string& temp, const std::string& path, std::string_view tail) {
    constexpr std::size_t kTailRoom = 64;   // the tail and a few line ends
    bool whole = false;
    if (const int fd = open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); fd >= 0) {
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && tail.size() < kTailRoom) {
            const off_t from = st.st_size > static_cast<off_t>(kTailRoom) ? st.st_size - kTailRoom : 0;
            char buffer[kTailRoom];
            const ssize_t n = pread(fd, buffer, sizeof buffer, from);
            if (n > 0) {
                std::string_view end(buffer, static_cast<std::size_t>(n));
                while (!end.empty() && (end.back() == '\n' || end.back() == '\r' || end.back() == ' '))
                    end.remove_suffix(1);
                whole = end.size() >= tail.size() && end.substr(end.size() - tail.size()) == tail;
            }
        }
        close(fd);
    }
    if (whole)
        return CommitTempFile(temp, path);
    struct statvfs fs {};
    const bool full = statvfs(folderOf(temp).c_str(), &fs) == 0 && fs.f_bavail == 0;
    std::remove(temp.c_str());
    return full ? FileError::DiskFull : FileError::Failed;
}

FileError WriteFailureOf(const std::string& temp) {
    constexpr std::size_t kProbeChunk = 64 * 1024;
    constexpr int kProbeChunks = 16;
    const int fd = open(temp.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return fromErrno(errno);
    static const char zeros[kProbeChunk] = {};
    FileError error = FileError::None;
    for (int i = 0; i < kProbeChunks; ++i) {
        const ssize_t n = write(fd, zeros, sizeof zeros);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = fromErrno(errno);
            break;
        }
    }
    close(fd);
    return error;
}

namespace {

// Signals that end a process by default and are not faults of its code:
// each removes the file before it ends the process. SIGTRAP and SIGSYS come
// from kill as well as from a breakpoint or a refused system call; either
// way the process goes on at the next instruction once the handler returns,
// so they are sent again as the others are. SIGKILL cannot be caught;
// SIGXFSZ is ignored meanwhile (below).
constexpr int kCleanupSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTRAP, SIGABRT, SIGPIPE, SIGALRM, SIGTERM,
                                   SIGUSR1, SIGUSR2, SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,
                                   SIGSYS};
// Faults of the process itself: not held (a fault while held ends the
// process at once), and not taken from a sanitizer that reports them.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
// The handler may only read what was set before the signals were let in:
// a fixed buffer and a flag, no allocation.
char g_signalTemp[PATH_MAX];
volatile std::sig_atomic_t g_signalTempSet = 0;
struct sigaction g_previousActions[NSIG];
bool g_caught[NSIG];
struct sigaction g_previousFileSizeAction;
sigset_t g_previousMask;

bool isFaultSignal(int signal) {
    for (const int fault : kFaultSignals)
        if (fault == signal)
            return true;
    return false;
}

extern "C" void removeTempAndEnd(int signal, siginfo_t* info, void*) {
    if (g_signalTempSet)
        unlink(g_signalTemp);
    // Ends as the signal would have ended the process without us.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    // A fault of the program's own comes again once the handler returns,
    // now with its core; one sent from outside is sent again.
    if (isFaultSignal(signal) && info && info->si_code > 0)
        return;
    raise(signal);
}

// Every signal the guard takes: the fixed lists and the real-time signals,
// whose default also ends the process.
template <typename Visit> void forEachCleanupSignal(Visit visit) {
    for (const int signal : kCleanupSignals)
        visit(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        visit(signal);
    for (const int signal : kFaultSignals)
        visit(signal);
}

sigset_t heldSignals() {
    sigset_t held;
    sigemptyset(&held);
    forEachCleanupSignal([&](int signal) {
        if (!isFaultSignal(signal))
            sigaddset(&held, signal);
    });
    return held;
}

} // namespace

TempFileSignalGuard::TempFileSignalGuard() {
    g_signalTempSet = 0;
    const sigset_t held = heldSignals();
    pthread_sigmask(SIG_BLOCK, &held, &g_previousMask);
    struct sigaction action {};
    action.sa_sigaction = removeTempAndEnd;
    action.sa_flags = SA_SIGINFO;
    action.sa_mask = held;
    forEachCleanupSignal([&](int signal) {
        // A signal ignored (nohup) or handled by someone else does not end
        // the process: it is left as it is.
        g_caught[signal] = sigaction(signal, nullptr, &g_previousActions[signal]) == 0 &&
                           !(g_previousActions[signal].sa_flags & SA_SIGINFO) &&
                           g_previousActions[signal].sa_handler == SIG_DFL &&
                           sigaction(signal, &action, nullptr) == 0;
    });
    // A write past the file-size limit fails (EFBIG), as a full disk does,
    // instead of ending the process with the file half-written.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &g_previousFileSizeAction);
}

TempFileSignalGuard::~TempFileSignalGuard() {
    const sigset_t held = heldSignals();
    pthread_sigmask(SIG_BLOCK, &held, nullptr);
    g_signalTempSet = 0;
    forEachCleanupSignal([&](int signal) {
        if (g_caught[signal])
            sigaction(signal, &g_previousActions[signal], nullptr);
        g_caught[signal] = false;
    });
    sigaction(SIGXFSZ, &g_previousFileSizeAction, nullptr);
    pthread_sigmask(SIG_SETMASK, &g_previousMask, nullptr);
}

void TempFileSignalGuard::Arm(const std::string& temp) {
    // Signals are held here: the buffer changes with nobody reading it.
    g_signalTempSet = 0;
    if (!temp.empty() && temp.size() < sizeof g_signalTemp) {
        std::memcpy(g_signalTemp, temp.c_str(), temp.size() + 1);
        g_signalTempSet = 1;
    }
    pthread_sigmask(SIG_SETMASK, &g_previousMask, nullptr);
}

void DiscardTempFile(const std::string& temp) {
    if (!temp.empty())
        std::remove(temp.c_str());
}

FileStamp StampOf(const std::string& path) {
    FileStamp stamp;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

bool WriteNewFile(const std::string& path, std::string_view bytes) {
    // O_NOFOLLOW and the regular-file test keep a failure from removing
    // anything but the file this call made or truncated.
    // O_NONBLOCK: a pipe put under the name must not make the write wait.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const FileError written = regular ? writeAll(fd, bytes) : FileError::NotRegular;
    // errno names the cause for the caller's message, whatever the clean-up does.
    int error = written == FileError::None ? 0 : (written == FileError::DiskFull ? ENOSPC : errno);
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return true;
    if (regular)
        std::remove(path.c_str());
    errno = regular ? error : ENXIO;
    return false;
}

} // namespace halvane::files
