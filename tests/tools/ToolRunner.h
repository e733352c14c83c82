#pragma once
// Runs a developer tool built beside the tests and gathers what it printed.

#include <string>
#include <vector>

namespace tooltest {

struct ToolRun {
    int status = -1;   // exit status; -1 when it could not run or was stopped
    std::string out;
    std::string err;
};

// argv[0] names a program in the build's program folder; waits up to two
// minutes. Standard output goes to stdoutTo when one is named (then out
// stays empty).
ToolRun runTool(const std::vector<std::string>& argv, const std::string& stdoutTo = {});

// Every regular file below folder, by relative path, with its bytes.
std::vector<std::pair<std::string, std::string>> folderFiles(const std::string& folder);

// A copy of an example project with the last pile moved to x (metres),
// saved as a project file in folder; returns its path.
std::string exampleWithPileAt(const std::string& example, double x, const std::string& folder);

std::string examplePath(const std::string& name);

} // namespace tooltest
