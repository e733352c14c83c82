#include "tools/support/ToolOptions.h"

#include "platform/Version.h"

#include <cstdio>
#include <cstring>

namespace halvane::tools {

int BadCommandLine(const ToolText& text) {
    std::fprintf(stderr, "usage: %s\n       %s --help | --version\n", text.usage, text.name);
    return 2;
}

int AnswerInfoOptions(int argc, char** argv, const ToolText& text) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s (Halvane) %s\n", text.name, halvane::ProgramVersionText());
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("usage: %s\n       %s --help | --version\n\n%s", text.usage, text.name, text.description);
            return 0;
        }
    }
    return -1;
}

} // namespace halvane::tools
