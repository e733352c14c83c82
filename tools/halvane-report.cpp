// Developer tool, not part of the program's interface:
//
//   halvane-report PROJECT OUTDIR [--items LIST]
//
// loads a project, calculates every check the calculate command would
// calculate (a refused check is left out, its refusal printed on stderr) and
// writes the viewer document with its figures and mirel.ini into OUTDIR, as
// the batch output does with everything ticked. LIST narrows the items:
// comma-separated "input", "summary" and check numbers 0 to 8.
//
// Exit status 0 on success, 1 for a project that does not load (nothing is
// written then) or a report that cannot be written, 2 for a bad command line.

#include "data/ProjectFile.h"
#include "tools/ReportRoad.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

int usage() {
    std::fprintf(stderr, "usage: halvane-report PROJECT OUTDIR [--items LIST]\n"
                         "       LIST: comma-separated input, summary, 0 to 8\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5)
        return usage();
    const std::string project = argv[1];
    const std::string outdir = argv[2];
    if (project.empty() || outdir.empty())
        return usage();
    halvane::report_tool::ReportItems items;
    if (argc == 5 && (std::string(argv[3]) != "--items" || !halvane::report_tool::parseItems(argv[4], items)))
        return usage();

    // The document is large (report and page tables): keep it off the stack.
    auto document = std::make_unique<ProjectDocument>();
    const LoadStatus status = document->LoadProjectFile(project);
    if (status != LoadStatus::Ok) {
        std::fprintf(stderr, "halvane-report: %s: %s\n", project.c_str(), LoadStatusMessage(status).c_str());
        return 1;
    }

    halvane::report_tool::calculateEveryCheck([](int check, const std::string& message) {
        std::fprintf(stderr, "halvane-report: check %d refused: %s\n", check, message.c_str());
    });

    std::error_code error;
    std::filesystem::create_directories(outdir, error);
    if (error) {
        std::fprintf(stderr, "halvane-report: %s: %s\n", outdir.c_str(), error.message().c_str());
        return 1;
    }
    const std::string written = halvane::report_tool::writeReport(*document, items, project, outdir);
    if (written.empty()) {
        std::fprintf(stderr, "halvane-report: %s: the document cannot be written\n", outdir.c_str());
        return 1;
    }
    std::printf("%s\n", written.c_str());
    return 0;
}
