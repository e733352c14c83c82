/*
 * Gives each run its own temporary folder, marked with a signature and the process id, and clears
 * away the folders of ended runs. Session::Begin sweeps the base folder first, then makes the new
 * folder and redirects the temporary base into it; the destructor undoes both. Each removal goes
 * through RemoveSessionFolder, which checks the marker and the running processes again before it
 * deletes. The marker on disk is the only state that passes from one run to the next.
 */
#include "platform/TempFolders.h"

#include "platform/Process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvane::tempfolders {
namespace {

constexpr std::string_view kSignature = "halvane session ";
// A marker is one short line; anything longer is not ours.
constexpr std::size_t kMaxMarkerBytes = 64;
// The arguments of a process are read up to this size.
constexpr std::size_t kMaxCommandLine = 1 << 16;
// Folders nested deeper than this are not walked (nftw's open handles).
constexpr int kWalkHandles = 16;

bool readSmallFile(const std::string& path, std::string& out, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    // Asks for one byte more than the limit, so that a caller can tell a file that just fits from
    // a longer one: with a limit of 64, a size of 65 means too long.
    out.assign(limit + 1, '\0');
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        // End of file and a read error both end the loop; what was read up to then is kept and
        // still counts as success.
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(got);
    return true;
}

bool processRuns(long pid) {
    if (pid <= 0)
        return false;
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it
    // exists but belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A result other than 0 stops nftw at once, so the first entry that cannot be deleted makes the
// whole removal report false.
int removeEntry(const char* path, const struct stat*, int type, struct FTW*) {
    // Depth first: a folder's entries are gone when it is reached.
    if (type == FTW_DP)
        return ::rmdir(path) == 0 ? 0 : -1;
    return ::unlink(path) == 0 ? 0 : -1;
}

std::string markerPath(const std::string& folder) { return folder + "/" + kMarkerName; }

} // namespace

bool MakeSessionFolder(const std::string& base, std::string& folder) {
    folder.clear();
    std::string pattern = base + "/" + kSessionPrefix + "XXXXXX";
    // mkdtemp replaces the six X in place, so from here on pattern holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr)
        return false;
    const std::string marker = std::string(kSignature) + std::to_string(static_cast<long>(::getpid())) + "\n";
    const int fd = ::open(markerPath(pattern).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const bool written = fd >= 0 && ::write(fd, marker.data(), marker.size()) == static_cast<ssize_t>(marker.size());
    if (fd >= 0)
        ::close(fd);
    // A folder without a complete marker would fail IsSessionFolder and no later sweep would take
    // it, so it is undone here.
    if (!written) {
        ::unlink(markerPath(pattern).c_str());
        ::rmdir(pattern.c_str());
        return false;
    }
    folder = pattern;
    return true;
}

bool IsSessionFolder(const std::string& folder, long* pid) {
    const std::size_t slash = folder.find_last_of('/');
    const std::string_view name = slash == std::string::npos ? std::string_view(folder)
                                                             : std::string_view(folder).substr(slash + 1);
    if (name.substr(0, std::strlen(kSessionPrefix)) != kSessionPrefix)
        return false;
    struct stat info {};
    // lstat looks at the link itself, so a symbolic link to a folder fails the directory test.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    struct stat marker {};
    if (::lstat(markerPath(folder).c_str(), &marker) != 0 || !S_ISREG(marker.st_mode) || marker.st_uid != ::getuid())
        return false;
    std::string text;
    if (!readSmallFile(markerPath(folder), text, kMaxMarkerBytes) || text.size() > kMaxMarkerBytes ||
        text.compare(0, kSignature.size(), kSignature) != 0)
        return false;
    char* end = nullptr;
    const long id = std::strtol(text.c_str() + kSignature.size(), &end, 10);
    // An end pointer that has not moved means that no number follows the signature.
    if (end == text.c_str() + kSignature.size() || id <= 0)
        return false;
    if (pid)
        *pid = id;
    return true;
}

bool FolderInUse(const std::string& folder) {
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return false;
    // The closing slash keeps a longer sibling name from matching: "/tmp/halvane-abc/" is no
    // prefix of "/tmp/halvane-abcd/x".
    const std::string inside = folder + "/";
    bool used = false;
    while (const dirent* entry = ::readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        std::string args;
        // A process may end between the listing and this read; one whose arguments cannot be read
        // is passed over.
        if (!readSmallFile(std::string("/proc/") + entry->d_name + "/cmdline", args, kMaxCommandLine))
            continue;
        // The arguments are NUL-separated.
        for (std::size_t at = 0; at < args.size() && !used;) {
            // The last argument may lack its NUL; find then gives npos, which min brings down to
            // the end of the text.
            const std::size_t end = std::min(args.find('\0', at), args.size());
            const std::string_view arg = std::string_view(args).substr(at, end - at);
            used = arg.substr(0, inside.size()) == inside;
            at = end + 1;
        }
        if (used)
            break;
    }
    ::closedir(proc);
    return used;
}

bool RemoveSessionFolder(const std::string& folder) {
    if (!IsSessionFolder(folder) || FolderInUse(folder))
        return false;
    // Physical walk: a link inside is removed, never followed; the walk stays
    // on the folder's file system.
    return ::nftw(folder.c_str(), removeEntry, kWalkHandles, FTW_DEPTH | FTW_PHYS | FTW_MOUNT) == 0;
}

int RemoveStaleSessionFolders(const std::string& base, std::time_t before) {
    DIR* dir = ::opendir(base.c_str());
    if (!dir)
        return 0;
    // Paths are gathered first and deleted after the listing is closed, so the folder does not
    // change while it is being read.
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, kSessionPrefix, std::strlen(kSessionPrefix)) != 0)
            continue;
        const std::string folder = base + "/" + entry->d_name;
        long pid = 0;
        if (!IsSessionFolder(folder, &pid))
            continue;
        struct stat marker {};
        if (::lstat(markerPath(folder).c_str(), &marker) != 0 || marker.st_mtime >= before)
            continue;
        // Another run still going keeps its own.
        if (pid != static_cast<long>(::getpid()) && processRuns(pid))
            continue;
        // A marker with this process's own id also gets here: as it is older than the given time,
        // it comes from an earlier run whose id has been reused.
        stale.push_back(folder);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& folder : stale)
        removed += RemoveSessionFolder(folder) ? 1 : 0;
    return removed;
}

Session::~Session() {
    if (m_folder.empty())
        return;
    // The base is put back before the removal, so that no new temporary folder is directed into
    // one being deleted.
    static_cast<void>(halvane::process::SetTempFolderBase(m_previousBase));
    static_cast<void>(RemoveSessionFolder(m_folder));
}

bool Session::Begin(std::time_t programStart) {
    // A second call keeps the folder already made and reports success.
    if (!m_folder.empty())
        return true;
    const std::string base = halvane::process::TempFolderBase();
    RemoveStaleSessionFolders(base, programStart);
    // On failure m_folder stays empty and the base is untouched, so the destructor has nothing to
    // undo.
    if (!MakeSessionFolder(base, m_folder))
        return false;
    m_previousBase = halvane::process::SetTempFolderBase(m_folder);
    return true;
}

} // namespace halvane::tempfolders
