/*
 * Makes temporary folders, copies single files and starts programs that outlive the call. The
 * temporary base is a process-wide setting, consulted afresh for each new folder. Failures come
 * back as return values, and WhyNoTempFolder finds a cause by trying again.
 */
#include "platform/Process.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace halvane::process {
namespace {

std::string& tempBaseSetting() {
    static std::string folder;
    return folder;
}

std::string withoutTrailingSlash(std::string path) {
    // Stopping at one character keeps the root: "/tmp//" becomes "/tmp", but "/" stays "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Writes the whole buffer, retrying after interrupts and short writes.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

std::string TempFolderBase() {
    if (!tempBaseSetting().empty())
        return tempBaseSetting();
    const char* env = std::getenv("TMPDIR");
    if (env != nullptr && *env != '\0')
        return withoutTrailingSlash(env);
    return "/tmp";
}

// Returns the raw earlier setting, empty if there was none, so passing it back restores the
// earlier state; an empty setting lets TMPDIR decide again.
std::string SetTempFolderBase(const std::string& folder) {
    std::string previous = tempBaseSetting();
    tempBaseSetting() = withoutTrailingSlash(folder);
    return previous;
}

bool MakeTempFolder(const std::string& prefix, std::string& folder) {
    folder.clear();
    // mkdtemp overwrites the six X's in place, so the pattern itself becomes the folder's name.
    std::string pattern = TempFolderBase() + "/" + prefix + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        return false;
    folder = pattern;
    return true;
}

// Repeats the creation under the same base to get an errno. If the probe succeeds, it is removed
// and the answer is Failed, because the base gives no cause.
files::FileError WhyNoTempFolder() {
    std::string pattern = TempFolderBase() + "/halvane-probe-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        return files::FileErrorFromErrno(errno);
    ::rmdir(pattern.c_str());
    return files::FileError::Failed;
}

bool PathExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool CopyFileInto(const std::string& file, const std::string& folder) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // The copy keeps only the last path component: "/a/b.txt" into "/c" becomes "/c/b.txt".
    const size_t slash = file.find_last_of('/');
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    std::string target = folder;
    if (target.empty() || target.back() != '/')
        target += '/';
    target += name;

    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (!writeAll(out, buffer, static_cast<size_t>(n))) {
            ok = false;
            break;
        }
    }
    // close comes first in the expression so that it runs even after a failed copy; its own result
    // counts because some file systems report write errors only then.
    ok = ::close(out) == 0 && ok;
    ::close(in);
    return ok;
}

bool StartDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty())
        return false;
    // The pointers borrow the strings of argv, which outlive the spawn call; the list must end in
    // a null pointer.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    // glibc reports a failed exec as the spawn's own error, so a missing or
    // non-executable program is a refusal here, not a dead child.
    if (::posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return false;
    // A child that has ended stays a zombie until it is waited for, so a detached thread reaps it
    // without holding up the caller. It copies pid because this function returns first. The exit
    // status is dropped: true means started, not succeeded.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace halvane::process
