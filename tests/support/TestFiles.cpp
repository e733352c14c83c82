#include "tests/support/TestFiles.h"

#include "platform/Files.h"

#include <filesystem>
#include <csignal>
#include <stdlib.h>
#include <sys/wait.h>

namespace testsupport {

std::string makeTempFolder() {
    char pattern[] = "/tmp/halvane-test-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? std::string(dir) + "/" : std::string();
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

} // namespace testsupport
