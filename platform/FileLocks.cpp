#include "platform/FileLocks.h"

#include "platform/Text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <string_view>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvane::files {
namespace {

bool processRuns(long pid) {
    // EPERM: it runs, under another user.
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// A file of /proc/PID, up to 1 KB; empty when it cannot be read (a process
// that has gone, or another user's where the system hides it).
std::string processFile(long pid, const char* name) {
    const std::string path = "/proc/" + std::to_string(pid) + "/" + name;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char buffer[1024];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    close(fd);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// The start of a process in clock ticks since boot (the 22nd field of its
// stat line, counted after the name, which may hold blanks and brackets);
// 0 when it cannot be read. A process number and its start name one process
// for as long as the system runs: a number used again has a later start.
unsigned long long processStartOf(long pid) {
    const std::string line = processFile(pid, "stat");
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return 0;
    // After the name: state (field 3) ... starttime (field 22).
    constexpr int kFieldsToStart = 20;
    std::size_t at = nameEnd + 1;
    for (int field = 0; field < kFieldsToStart; ++field) {
        at = line.find(' ', at);
        if (at == std::string::npos)
            return 0;
        ++at;
    }
    unsigned long long start = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at)
        start = start * 10 + static_cast<unsigned long long>(line[at] - '0');
    return start;
}

// Whether a process runs this program: its name (the executable's, cut to
// 15 bytes by the system) begins "halvane". Unknown counts as this program.
bool runsThisProgram(long pid) {
    const std::string name = processFile(pid, "comm");
    return name.empty() || name.rfind("halvane", 0) == 0;
}

// The locks this process holds, released at its end however it ends
// normally (exit(), a return from main, a quit on SIGTERM or a lost display).
std::vector<std::string>& heldLocks() {
    static std::vector<std::string> locks;
    return locks;
}

void releaseHeldLocksAtExit() { ReleaseHeldLocks(); }

std::string hostName() {
    char buffer[HOST_NAME_MAX + 1] = {};
    if (gethostname(buffer, sizeof buffer - 1) != 0)
        return "localhost";
    return buffer;
}

std::string lockFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file the lock guards: a link's end, so two names of one project share
// one lock.
std::string lockedFile(const std::string& path) {
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

bool parseLong(std::string_view text, long& out) {
    if (text.empty() || text.size() > 18)
        return false;
    out = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        out = out * 10 + (c - '0');
    }
    return out > 0;
}

// The lock's two lines: process id and host. False for anything else.
bool readLock(const std::string& lock, LockHolder& holder) {
    const int fd = open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    char buffer[512];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    close(fd);
    if (n <= 0)
        return false;
    const std::string_view text(buffer, static_cast<std::size_t>(n));
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos || !parseLong(text.substr(0, end), holder.pid))
        return false;
    std::string_view host = text.substr(end + 1);
    std::string_view rest;
    if (const std::size_t hostEnd = host.find('\n'); hostEnd != std::string_view::npos) {
        rest = host.substr(hostEnd + 1);
        host = host.substr(0, hostEnd);
    }
    holder.host = std::string(host);
    // The third line, the holder's start, is missing from older locks.
    holder.start = 0;
    if (const std::size_t startEnd = rest.find('\n'); startEnd != std::string_view::npos) {
        long start = 0;
        if (parseLong(rest.substr(0, startEnd), start))
            holder.start = static_cast<unsigned long long>(start);
    }
    return true;
}

bool isLeftoverName(std::string_view name, long& pid) {
    // ".halvane-<pid>-XXXXXX" from this version, ".halvane-XXXXXX" from
    // older ones (pid 0: the writer cannot be told).
    constexpr std::string_view kPrefix = ".halvane-";
    constexpr std::size_t kRandom = 6;   // mkstemp's six characters
    if (name.substr(0, kPrefix.size()) != kPrefix)
        return false;
    name.remove_prefix(kPrefix.size());
    pid = 0;
    if (name.size() == kRandom)
        return true;
    const std::size_t dash = name.find('-');
    return dash != std::string_view::npos && name.size() - dash - 1 == kRandom &&
           parseLong(name.substr(0, dash), pid);
}

void remember(const std::string& path) {
    std::vector<std::string>& locks = heldLocks();
    if (std::find(locks.begin(), locks.end(), path) != locks.end())
        return;
    static const bool registered = std::atexit(releaseHeldLocksAtExit) == 0;
    (void)registered;
    locks.push_back(path);
}

} // namespace

std::string LockFileFor(const std::string& path) {
    const std::string file = lockedFile(path);
    const std::size_t slash = file.rfind('/');
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    constexpr std::string_view kPrefix = ".~lock.";
    constexpr std::size_t kNameMax = NAME_MAX;
    if (kPrefix.size() + name.size() + 1 <= kNameMax)
        return lockFolderOf(file) + std::string(kPrefix) + name + "#";
    // A name near the system's limit has no room for the marks: its start
    // and a hash of the whole name keep the lock within the limit and apart
    // from the lock of another long name with the same start.
    std::uint64_t hash = 14695981039346656037ull;   // FNV-1a
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    std::size_t kept = kNameMax - kPrefix.size() - 1 - 16 - 1;   // '~', hash, '#'
    // A UTF-8 name is cut before a whole character, so that the lock's name
    // shows as text; a name in another encoding is cut where it is.
    if (halvane::text::isWellFormedUtf8(name))
        while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
            --kept;
    return lockFolderOf(file) + std::string(kPrefix) + name.substr(0, kept) + "~" + hex + "#";
}

LockState ProbeLock(const std::string& path, LockHolder* holder) {
    const std::string lock = LockFileFor(path);
    struct stat st {};
    if (lstat(lock.c_str(), &st) != 0)
        return LockState::Free;
    LockHolder found;
    if (!readLock(lock, found)) {
        // An empty lock is one being written, or one a crash cut short once
        // it is old; anything else under the name is not ours to remove.
        constexpr long kWritingSeconds = 10;
        const bool abandoned = S_ISREG(st.st_mode) && st.st_size == 0 &&
                               static_cast<long>(std::time(nullptr) - st.st_mtim.tv_sec) > kWritingSeconds;
        if (abandoned)
            return LockState::Free;
        if (holder)
            *holder = found;
        return LockState::Held;
    }
    if (holder)
        *holder = found;
    // A process on another host cannot be asked: its lock stands.
    if (found.host != hostName())
        return LockState::Held;
    if (!processRuns(found.pid))
        return LockState::Free;
    // The number may since have gone to another process: a lock with the
    // holder's start names exactly one; an older lock without it is held
    // only by a process of this program.
    const bool sameProcess =
        found.start != 0 ? processStartOf(found.pid) == found.start : runsThisProgram(found.pid);
    if (!sameProcess)
        return LockState::Free;
    return found.pid == static_cast<long>(getpid()) ? LockState::Ours : LockState::Held;
}

LockState TakeLock(const std::string& path, LockHolder* holder) {
    const std::string lock = LockFileFor(path);
    const std::string text = std::to_string(getpid()) + "\n" + hostName() + "\n" +
                             std::to_string(processStartOf(getpid())) + "\n";
    // Again after a stale lock was removed, or while another taker removes
    // one; bounded, as a lock that keeps changing is no lock to take.
    constexpr int kAttempts = 100;
    constexpr useconds_t kContendedWaitUs = 2000;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) {
            const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            if (close(fd) == 0 && written) {
                remember(path);
                return LockState::Ours;
            }
            std::remove(lock.c_str());
            return LockState::Free;
        }
        if (errno != EEXIST)
            return LockState::Free;
        // Two programs that find one stale lock at once must not both take
        // the project: the later one would remove the lock the earlier one
        // has just made. Only the taker holding the stale file's own flock
        // removes it, and only while the name still leads to that file.
        const int stale = open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (stale < 0 && errno == ENOENT)
            continue;   // released meanwhile
        struct Closer {
            int fd;
            ~Closer() {
                if (fd >= 0)
                    close(fd);
            }
        } closer{stale};
        if (stale >= 0 && flock(stale, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            usleep(kContendedWaitUs);   // another taker is removing it
            continue;
        }
        if (stale >= 0) {
            struct stat opened {};
            struct stat named {};
            if (fstat(stale, &opened) != 0 || lstat(lock.c_str(), &named) != 0 || opened.st_dev != named.st_dev ||
                opened.st_ino != named.st_ino)
                continue;   // replaced meanwhile: judged again
        }
        LockHolder found;
        switch (ProbeLock(path, &found)) {
        case LockState::Ours:
            remember(path);
            return LockState::Ours;
        case LockState::Held:
            if (holder)
                *holder = found;
            return LockState::Held;
        case LockState::Free:
            // Stale: a lock nobody holds.
            if (std::remove(lock.c_str()) != 0)
                return LockState::Free;
            break;
        }
    }
    return LockState::Free;
}

void ReleaseLock(const std::string& path) {
    if (ProbeLock(path) == LockState::Ours)
        std::remove(LockFileFor(path).c_str());
    std::vector<std::string>& locks = heldLocks();
    std::erase(locks, path);
}

void ReleaseHeldLocks() {
    // A copy: ReleaseLock takes each off the list.
    const std::vector<std::string> locks = heldLocks();
    for (const std::string& path : locks)
        ReleaseLock(path);
}

int RemoveLeftoverTempFiles(const std::string& folder, long minimumAgeSeconds) {
    // A write of an older version gives no process to ask: a day is far past
    // any write.
    constexpr long kUnknownWriterAge = 24 * 60 * 60;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return 0;
    const int dirFd = dirfd(dir);
    const std::time_t now = std::time(nullptr);
    const long pidSelf = static_cast<long>(getpid());
    int removed = 0;
    while (const dirent* entry = readdir(dir)) {
        long pid = 0;
        if (!isLeftoverName(entry->d_name, pid))
            continue;
        struct stat st {};
        if (fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != geteuid())
            continue;
        const long age = static_cast<long>(now - st.st_mtim.tv_sec);
        if (pid == pidSelf || age < (pid == 0 ? kUnknownWriterAge : minimumAgeSeconds))
            continue;
        if (pid != 0 && processRuns(pid))
            continue;
        if (unlinkat(dirFd, entry->d_name, 0) == 0)
            ++removed;
    }
    closedir(dir);
    return removed;
}

} // namespace halvane::files
