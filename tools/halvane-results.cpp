// Developer tool, not part of the program's interface:
//
//   halvane-results PROJECT [CHECK...]
//
// loads a project file, runs the named design checks (0 to 8; every check
// that exists when none is named) and prints, as one JSON object, every field
// of their result records. Tests and reviews use it for golden results.
// Each check runs exactly as the calculate command runs it, with the same
// tests before the calculation.
//
// Output: {"project": path, "checks": {"0": {"state": 2, ...records...}, ...}}
// with the check's state (1 over a limit, 2 within). A check whose input the
// calculate command would refuse gets "refused" with the message instead. Exit status 0 on success, 1 for a project that
// does not load or output that cannot be written, 2 for a bad command line.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "input/ProjectLoading.h"
#include "platform/Files.h"
#include "tools/support/ReportRoad.h"
#include "engine/CalcPrechecks.h"
#include "tools/support/GirderSupportJson.h"
#include "tools/support/MainGirderResultsJson.h"
#include "tools/support/PileReactionJson.h"
#include "tools/support/ResultsJson.h"
#include "tools/support/SubstructureResultsJson.h"
#include "tools/support/ToolOptions.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using halvane::results::JsonWriter;

// One design check the tool can write: its number and the writer of its
// records. The calculation and the tests before it are the calculate
// command's own (engine/CalcPrechecks).
struct CheckEntry {
    int check;
    void (*write)(JsonWriter&);
};

const CheckEntry kChecks[] = {
    {kCheckFloorSystem, halvane::results::writeFloorSystemRecords},
    {kCheckMainGirder, halvane::results::writeMainGirderRecords},
    {kCheckGirderSupport, halvane::results::writeGirderSupportRecords},
    {kCheckIntermediatePile, halvane::results::writePileReactionRecords},
    {kCheckEmbedment, halvane::results::writeEmbedmentRecords},
    {kCheckPile, halvane::results::writePileRecords},
    {kCheckBracing, halvane::results::writeBracingRecords},
    {kCheckHorizontalTie, halvane::results::writeTieRecords},
    {kCheckBolt, halvane::results::writeBoltRecords},
};

const CheckEntry* findCheck(int check) {
    for (const CheckEntry& entry : kChecks) {
        if (entry.check == check) return &entry;
    }
    return nullptr;
}

const halvane::tools::ToolText kText = {
    "halvane-results", "halvane-results PROJECT [CHECK...]",
    "Calculates the named checks (0 to 8; all when none is named) of a project file as the calculate\n"
    "command does and prints each check's state and result records as JSON on standard output.\n"
    "Exit status: 0 done, 1 the project does not load, 2 a bad command line.\n"};

int usage() { return halvane::tools::BadCommandLine(kText); }

} // namespace

int main(int argc, char** argv) {
    if (const int status = halvane::tools::AnswerInfoOptions(argc, argv, kText); status >= 0) return status;
    if (argc < 2) return usage();
    // An option it does not know is a bad command line, not a file name.
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') return usage();
    }
    const std::string path = argv[1];
    std::vector<const CheckEntry*> checks;
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long check = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || check < 0 || check >= kDesignCheckCount) return usage();
        const CheckEntry* entry = findCheck(static_cast<int>(check));
        if (entry == nullptr) {
            std::fprintf(stderr, "halvane-results: check %ld cannot be calculated yet\n", check);
            return 2;
        }
        checks.push_back(entry);
    }
    if (checks.empty()) {
        for (const CheckEntry& entry : kChecks) checks.push_back(&entry);
    }

    // The document is large (report and page tables): keep it off the stack.
    auto document = std::make_unique<ProjectDocument>();
    halvane::files::FileError cause = halvane::files::FileError::None;
    ProjectFileDamage damage;
    const LoadStatus status = LoadProjectForUse(*document, path, cause, &damage);
    if (status != LoadStatus::Ok) {
        const std::string message = LoadFailureMessage(path, status, cause, damage);
        std::fprintf(stderr, "halvane-results: %s\n", message.c_str());
        return 1;
    }

    halvane::report_tool::ProgressOnStderr progress("halvane-results");
    JsonWriter out;
    out.beginObject();
    out.field("project", path);
    out.key("checks");
    out.beginObject();
    for (const CheckEntry* entry : checks) {
        out.key(std::to_string(entry->check));
        out.beginObject();
        progress.startCheck(entry->check);
        const CalcRefusal refusal = calculateCheck(entry->check);
        if (refusal.refused()) {
            out.field("refused", refusal.message);
        } else {
            // The verdict beside the numbers: 1 over a limit, 2 within.
            out.field("state", g_CheckState[entry->check]);
            entry->write(out);
        }
        out.endObject();
    }
    out.endObject();
    out.endObject();
    std::fputs(out.text().c_str(), stdout);
    std::fputc('\n', stdout);
    return halvane::tools::FinishStandardOutput(kText, 0);
}
