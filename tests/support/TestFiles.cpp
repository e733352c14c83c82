#include "tests/support/TestFiles.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <csignal>
#include <stdlib.h>
#include <sys/wait.h>

namespace testsupport {

namespace {

// Every scratch folder this test program made, removed after its last test:
// in memory, a folder a test leaves behind would hold memory until the
// machine restarts.
class ScratchFolders : public testing::Environment {
public:
    void TearDown() override {
        std::error_code ignored;
        for (const std::string& folder : m_folders)
            std::filesystem::remove_all(folder, ignored);
        m_folders.clear();
    }
    void add(std::string folder) { m_folders.push_back(std::move(folder)); }

private:
    std::vector<std::string> m_folders;
};

ScratchFolders& scratchFolders() {
    // gtest owns and deletes a registered environment.
    static ScratchFolders* const folders = [] {
        auto* f = new ScratchFolders;
        testing::AddGlobalTestEnvironment(f);
        return f;
    }();
    return *folders;
}

// Registered before main, so that the folders of every test go with it.
[[maybe_unused]] ScratchFolders& g_registered = scratchFolders();

} // namespace

std::string makeTempFolder() {
    // In memory where the system keeps a folder there: the program saves
    // every file through fsync, which on a disk waits for the disk, and the
    // report tests write thousands of files.
    char memory[] = "/dev/shm/halvane-test-XXXXXX";
    const char* dir = mkdtemp(memory);
    char pattern[] = "/tmp/halvane-test-XXXXXX";
    if (!dir)
        dir = mkdtemp(pattern);
    if (!dir)
        return std::string();
    scratchFolders().add(dir);
    return std::string(dir) + "/";
}

PrivateDataFolders::PrivateDataFolders() : program(makeTempFolder()), user(makeTempFolder()) {
    halvane::files::SetProgramFolder(program);
    halvane::files::SetUserDataFolder(user);
}

PrivateDataFolders::~PrivateDataFolders() {
    halvane::files::SetProgramFolder("");
    halvane::files::SetUserDataFolder("");
    std::error_code ignored;
    std::filesystem::remove_all(program, ignored);
    std::filesystem::remove_all(user, ignored);
}

ReapChild::~ReapChild() {
    if (pid <= 0)
        return;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

unsigned long long ProcessStartTicks(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return 0;
    // The name (field 2) is in parentheses and may hold blanks; the fields
    // after it are plain, state being field 3.
    const std::size_t name = line.rfind(')');
    if (name == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(name + 1));
    std::string field;
    for (int n = 3; n < 22; ++n)
        fields >> field;
    unsigned long long start = 0;
    return fields >> start ? start : 0;
}

} // namespace testsupport
