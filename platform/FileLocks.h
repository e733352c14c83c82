#pragma once
// Marks beside the files a program works on: the lock that tells a second
// Halvane program that a project is open, and the clean-up of temporary files
// that a killed write left behind.

#include <string>

namespace halvane::files {

// A project's lock is ".~lock.NAME#" beside the file (beside a link's end),
// as office programs keep it; it holds the program's process id, host and
// the process's start. A lock whose process is gone on this host, or whose
// number now belongs to a process started later, is stale and taken over, so
// a crashed program never leaves a project locked. The locks a process holds
// are released when it exits.
enum class LockState {
    Free,   // no lock, or a stale one
    Ours,   // this process holds it
    Held,   // another running program holds it (or one on another host)
};
struct LockHolder {
    long pid = 0;
    std::string host;
    unsigned long long start = 0;   // clock ticks since boot; 0 in older locks
};

std::string LockFileFor(const std::string& path);
// What the lock beside `path` says; `holder` gets its process and host.
LockState ProbeLock(const std::string& path, LockHolder* holder = nullptr);
// Takes the lock unless another running program holds it: Ours when this
// process holds it afterwards, Held (with `holder`) when another program
// does, Free when no lock can be made there (a read-only folder).
LockState TakeLock(const std::string& path, LockHolder* holder = nullptr);
// Removes the lock when this process holds it; anyone else's stays.
void ReleaseLock(const std::string& path);
// Releases every lock this process holds; also run at exit.
void ReleaseHeldLocks();

// Removes, from one folder, the temporary files of writes that were killed
// between write and rename: only files named as this program names them,
// owned by this user, regular, whose writing process is gone and that are
// older than `minimumAgeSeconds`. Nothing else is touched. Returns how many
// were removed.
inline constexpr long kLeftoverMinimumAge = 10 * 60;
int RemoveLeftoverTempFiles(const std::string& folder, long minimumAgeSeconds = kLeftoverMinimumAge);

} // namespace halvane::files
