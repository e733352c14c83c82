#include "platform/Files.h"

#include "platform/StringTable.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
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
    case EROFS:
    case ETXTBSY:
        return FileError::NoPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::DiskFull;
    case ENXIO:
    case ENODEV:
        return FileError::NotRegular;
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

bool writeAllBool(int fd, std::string_view bytes) { return writeAll(fd, bytes) == FileError::None; }

// Makes the temporary file beside `path`, with the permissions an ordinary
// new file would get.
FileError makeTemp(const std::string& path, std::string& temp, int& fd) {
    temp = folderOf(path) + ".halvane-XXXXXX";
    fd = mkstemp(temp.data());
    if (fd < 0) {
        const FileError error = fromErrno(errno);
        temp.clear();
        return error;
    }
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd, 0666 & ~mask) != 0) {
        const FileError error = fromErrno(errno);
        close(fd);
        std::remove(temp.c_str());
        temp.clear();
        return error;
    }
    return FileError::None;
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
        if (stat(folderOf(path).c_str(), &folder) != 0)
            return fromErrno(errno);
        return S_ISDIR(folder.st_mode) ? FileError::None : FileError::Missing;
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
    if (const FileError error = CheckOutputPath(path); error != FileError::None)
        return error;
    std::string temp;
    int fd = -1;
    if (const FileError error = makeTemp(path, temp, fd); error != FileError::None)
        return error;
    if (const FileError error = writeAll(fd, bytes); error != FileError::None) {
        close(fd);
        std::remove(temp.c_str());
        return error;
    }
    return commit(fd, temp, path);
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return SaveFile(path, bytes) == FileError::None;
}

FileError MakeTempFileBeside(const std::string& path, std::string& temp) {
    int fd = -1;
    const FileError error = makeTemp(path, temp, fd);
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
    return commit(fd, temp, path);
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

void DiscardTempFile(const std::string& temp) {
    if (!temp.empty())
        std::remove(temp.c_str());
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
    const bool ok = regular && writeAllBool(fd, bytes);
    if ((close(fd) == 0) && ok)
        return true;
    if (regular)
        std::remove(path.c_str());
    return false;
}

} // namespace halvane::files
