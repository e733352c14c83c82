#include "platform/Files.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace halvane::files {
namespace {

std::string& programFolderOverride() {
    static std::string folder;
    return folder;
}
std::string& userFolderOverride() {
    static std::string folder;
    return folder;
}

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    return folder;
}

bool isWritableFolder(const std::string& folder) {
    return !folder.empty() && access(folder.c_str(), W_OK | X_OK) == 0;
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

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string ProgramFolder() {
    if (!programFolderOverride().empty())
        return programFolderOverride();
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "./";
    std::string path(buffer, static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return "./";
    return ProgramFolderFor(path.substr(0, slash + 1));
}

std::string ProgramFolderFor(const std::string& executableFolder) {
    // A build folder, or an install that keeps everything together, has the
    // member catalogue beside the executable; an install into a prefix keeps
    // the program in <prefix>/bin and what it reads in <prefix>/share/halvane.
    const std::string beside = withSlash(executableFolder);
    if (FileExists(beside + "Wx4Buzai0.dat"))
        return beside;
    char shared[PATH_MAX];
    if (realpath((beside + "../share/halvane").c_str(), shared) == nullptr)
        return beside;
    struct stat st {};
    return stat(shared, &st) == 0 && S_ISDIR(st.st_mode) ? withSlash(shared) : beside;
}

std::string UserDataFolder() {
    if (!userFolderOverride().empty())
        return userFolderOverride();
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return withSlash(xdg) + "halvane/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(home) + ".local/share/halvane/";
    return {};
}

void SetProgramFolderForTesting(const std::string& folder) { programFolderOverride() = withSlash(folder); }
void SetUserDataFolderForTesting(const std::string& folder) { userFolderOverride() = withSlash(folder); }

std::string DataFileForReading(std::string_view name) {
    const std::string user = UserDataFolder();
    if (!user.empty() && FileExists(user + std::string(name)))
        return user + std::string(name);
    return ProgramFolder() + std::string(name);
}

std::string DataFileForWriting(std::string_view name) {
    // A user's copy is read first, so it must also be the one that is updated.
    const std::string user = UserDataFolder();
    if (!user.empty() && FileExists(user + std::string(name)))
        return user + std::string(name);
    const std::string program = ProgramFolder();
    if (isWritableFolder(program))
        return program + std::string(name);
    if (user.empty() || !makeFolders(user))
        return {};
    return user + std::string(name);
}

bool RemoveDataFile(std::string_view name) {
    bool ok = true;
    for (const std::string& folder : {UserDataFolder(), ProgramFolder()}) {
        if (folder.empty())
            continue;
        const std::string path = folder + std::string(name);
        if (FileExists(path) && std::remove(path.c_str()) != 0)
            ok = false;
    }
    return ok;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            close(fd);
            out.clear();
            return false;
        }
        if (n == 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
    std::string temp = folder + ".halvane-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes);
    // The new file keeps the permissions an ordinary file would get.
    const mode_t mask = umask(0);
    umask(mask);
    ok = ok && fchmod(fd, 0666 & ~mask) == 0;
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temp.c_str());
    return false;
}

bool WriteNewFile(const std::string& path, std::string_view bytes) {
    // O_NOFOLLOW and the regular-file test keep a failure from removing
    // anything but the file this call made or truncated.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const bool ok = regular && writeAll(fd, bytes);
    if ((close(fd) == 0) && ok)
        return true;
    if (regular)
        std::remove(path.c_str());
    return false;
}

} // namespace halvane::files
