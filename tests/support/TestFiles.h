#pragma once
// Helpers the tests of every folder share: a record's bytes for "left the
// inputs bit for bit unchanged", and fresh temporary folders.

#include <string>
#include <vector>

namespace testsupport {

// The object representation of value; pass arrays by name (plain auto
// would decay them to a pointer).
template <typename T>
std::vector<unsigned char> bytesOf(const T& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    return {p, p + sizeof value};
}

// Appends the object representation of value to out.
template <typename T>
void appendBytesOf(std::vector<unsigned char>& out, const T& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    out.insert(out.end(), p, p + sizeof value);
}

// A fresh temporary folder ending in '/'; "" when none can be made.
std::string makeTempFolder();

// The program and user data folders pointed at two fresh temporary folders
// while the object lives; both are removed with what the test wrote.
class PrivateDataFolders {
public:
    PrivateDataFolders();
    ~PrivateDataFolders();
    PrivateDataFolders(const PrivateDataFolders&) = delete;
    PrivateDataFolders& operator=(const PrivateDataFolders&) = delete;

    const std::string program;
    const std::string user;
};

// Kills and reaps a child process when it goes out of scope.
struct ReapChild {
    int pid;
    ~ReapChild();
};

// When a running process started, in clock ticks since boot: field 22 of
// its /proc stat line, as the lock file records it. 0 when unknown.
unsigned long long ProcessStartTicks(long pid);

} // namespace testsupport
