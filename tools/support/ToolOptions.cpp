/*
 * Answers a command-line tool's informational options and turns the outcome of its printing into
 * an exit status, worded from the caller's ToolText.
 */
#include "tools/support/ToolOptions.h"

#include "platform/Version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace halvane::tools {

int BadCommandLine(const ToolText& text) {
    std::fprintf(stderr, "usage: %s\n       %s --help | --version\n", text.usage, text.name);
    return 2;
}

int AnswerInfoOptions(int argc, char** argv, const ToolText& text) {
    // Index 0 is the program name; the first match wins, wherever it stands.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s (Halvane) %s\n", text.name, halvane::ProgramVersionText());
            return FinishStandardOutput(text, 0);
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("usage: %s\n       %s --help | --version\n\n%s", text.usage, text.name, text.description);
            return FinishStandardOutput(text, 0);
        }
    }
    return -1;
}

int FinishStandardOutput(const ToolText& text, int status) {
    // A stale error must not pass for the cause.
    errno = 0;
    // ferror catches an earlier failed write even when this flush succeeds; cause may then be 0.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    const int cause = errno;
    std::fprintf(stderr, "%s: the output cannot be written: %s\n", text.name,
                 cause != 0 ? std::strerror(cause) : "write error");
    return 1;
}

} // namespace halvane::tools
