/*
 * Starts built programs as child processes for the tests, and prepares and gathers the files they
 * work on. A run sends the child's output to files in a temporary folder, polls until it ends,
 * reads the files back and deletes the folder. The folder and project helpers report failures
 * through gtest expectations, so they belong inside a running test. The project helper also works
 * through the global design data, which it resets once the copy is saved.
 */
#include "ToolRunner.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace fs = std::filesystem;

namespace tooltest {

ToolRun runTool(const std::vector<std::string>& argv, const std::string& stdoutTo) {
    ToolRun run;
    std::string folder;
    if (!halvane::process::MakeTempFolder("tool-run-", folder))
        return run;
    const std::string outPath = folder + "/out", errPath = folder + "/err";
    std::vector<std::string> full = argv;
    full[0] = std::string(HALVANE_RUNTIME_DIR) + "/" + argv[0];
    std::vector<char*> args;
    // These pointers reach into the strings of full, so full must not change until the spawn has
    // returned.
    for (std::string& a : full)
        args.push_back(a.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Without O_CREAT a named target must already exist. outPath is then never created, so the
    // read further down finds no output.
    if (stdoutTo.empty())
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    else
        posix_spawn_file_actions_addopen(&actions, 1, stdoutTo.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        int status = 0;
        bool done = false;
        // 1200 polls with 100 ms sleeps give about 120 seconds; WNOHANG returns 0 while the child
        // still runs.
        for (int waited = 0; waited < 1200 && !done; ++waited) {
            const pid_t r = waitpid(pid, &status, WNOHANG);
            if (r == pid) {
                // An exit code of 3 is reported as 3; death by a signal gives -1, the same as a
                // failed start.
                run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                done = true;
            } else if (r < 0) {
                done = true;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        // The blocking wait after the kill reaps the child, and status keeps its -1.
        if (!done) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    (void)halvane::files::ReadWholeFile(outPath, run.out);
    (void)halvane::files::ReadWholeFile(errPath, run.err);
    fs::remove_all(folder);
    return run;
}

std::vector<std::pair<std::string, std::string>> folderFiles(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file())
            continue;
        std::string bytes;
        EXPECT_TRUE(halvane::files::ReadWholeFile(entry.path().string(), bytes));
        files.emplace_back(fs::relative(entry.path(), folder).string(), std::move(bytes));
    }
    // Directory iteration has no fixed order; sorting by relative path makes two listings
    // comparable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string examplePath(const std::string& name) {
    return std::string(HALVANE_SOURCE_DIR) + "/examples/" + name;
}

std::string exampleWithPileAt(const std::string& example, double x, const std::string& folder) {
    auto doc = std::make_unique<ProjectDocument>();
    EXPECT_EQ(testsupport::LoadProjectFile(*doc, examplePath(example)), LoadStatus::Ok);
    // A count of 0 becomes 1, so index 0 is written; a count above kMaxPiles ends at the last
    // slot.
    const int piles = std::clamp(static_cast<int>(g_ShapeData.pileCount), 1, kMaxPiles);
    g_ShapeData.pilePos[piles - 1] = x;
    const std::string path = folder + "/far-pile-" + example;
    EXPECT_TRUE(doc->SaveProjectFile(path));
    ProjectDocument::ResetDesignData();
    return path;
}

} // namespace tooltest
