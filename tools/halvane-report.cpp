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
#include "input/ProjectLoading.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "tools/support/ReportRoad.h"
#include "tools/support/ToolOptions.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

// The report writer's messages (a document that cannot be written, and why)
// go to standard error.
class ErrorStreamMessages : public halvane::MessageSink {
public:
    halvane::MessageAnswer show(std::string_view text, std::string_view, halvane::MessageButtons buttons,
                                halvane::MessageIcon) override {
        std::fprintf(stderr, "halvane-report: %.*s\n", static_cast<int>(text.size()), text.data());
        return halvane::DefaultAnswer(buttons);
    }
};

const halvane::tools::ToolText kText = {
    "halvane-report", "halvane-report PROJECT OUTDIR [--items LIST]",
    "Calculates every check of the project that can be calculated and writes the report document with\n"
    "its figures and mirel.ini into OUTDIR, as the batch output does.\n"
    "  --items LIST   only these items: comma-separated input, summary, 0 to 8\n"
    "Exit status: 0 written, 1 the project does not load or the report cannot be written,\n"
    "2 a bad command line.\n"};

int usage() { return halvane::tools::BadCommandLine(kText); }

} // namespace

int main(int argc, char** argv) {
    if (const int status = halvane::tools::AnswerInfoOptions(argc, argv, kText); status >= 0)
        return status;
    if (argc != 3 && argc != 5)
        return usage();
    const std::string project = argv[1];
    const std::string outdir = argv[2];
    if (project.empty() || outdir.empty())
        return usage();
    halvane::report_tool::ReportItems items;
    if (argc == 5 && (std::string(argv[3]) != "--items" || !halvane::report_tool::parseItems(argv[4], items)))
        return usage();

    ErrorStreamMessages messages;
    halvane::SetMessageSink(&messages);
    struct Restore {
        ~Restore() { halvane::SetMessageSink(nullptr); }
    } restore;

    // A name that is no folder (the project itself, a pipe) is refused
    // before anything is calculated.
    if (std::error_code ignored; std::filesystem::exists(outdir, ignored) &&
                                 !std::filesystem::is_directory(outdir, ignored)) {
        if (halvane::files::CheckOutputPath(outdir, project) == halvane::files::FileError::SameAsInput)
            std::fprintf(stderr, "halvane-report: %s\n",
                         halvane::files::FileErrorMessage(outdir, halvane::files::FileError::SameAsInput).c_str());
        else
            std::fprintf(stderr, "halvane-report: %s: not a folder\n", outdir.c_str());
        return 1;
    }
    // The document is large (report and page tables): keep it off the stack.
    auto document = std::make_unique<ProjectDocument>();
    halvane::files::FileError cause = halvane::files::FileError::None;
    ProjectFileDamage damage;
    const LoadStatus status = LoadProjectForUse(*document, project, cause, &damage);
    if (status != LoadStatus::Ok) {
        const std::string message = LoadFailureMessage(project, status, cause, damage);
        std::fprintf(stderr, "halvane-report: %s\n", message.c_str());
        return 1;
    }

    halvane::report_tool::calculateEveryCheck([](int check, const std::string& message) {
        std::fprintf(stderr, "halvane-report: check %d refused: %s\n", check, message.c_str());
    }, "halvane-report");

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
