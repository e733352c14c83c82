#include "tests/support/TestPaths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testsupport {
namespace {

struct Paths {
    std::string source;
    std::string runtime;
};

// The file CMake writes beside the test program: the source folder on the
// first line, the runtime folder on the second.
Paths fromFileBesideProgram() {
    Paths paths;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return paths;
    std::ifstream in(self.parent_path() / "halvane-test-paths.txt");
    std::getline(in, paths.source);
    std::getline(in, paths.runtime);
    return paths;
}

const Paths& paths() {
    static const Paths found = [] {
        Paths p = fromFileBesideProgram();
        if (const char* source = std::getenv("HALVANE_SOURCE_DIR"); source != nullptr && *source != '\0')
            p.source = source;
        if (const char* runtime = std::getenv("HALVANE_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0')
            p.runtime = runtime;
        // Without either, every test that reads a file would fail on its
        // own; say once why.
        if (p.source.empty() || p.runtime.empty())
            std::fprintf(stderr, "halvane tests: the source or runtime folder is unknown (set HALVANE_SOURCE_DIR "
                                 "and HALVANE_RUNTIME_DIR, or keep halvane-test-paths.txt beside the program)\n");
        return p;
    }();
    return found;
}

} // namespace

const std::string& SourceDir() { return paths().source; }
const std::string& RuntimeDir() { return paths().runtime; }

} // namespace testsupport
