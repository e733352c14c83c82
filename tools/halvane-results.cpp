// Developer tool, not part of the program's interface:
//
//   halvane-results PROJECT [CHECK...]
//
// loads a project file, runs the named design checks (0 to 8; every check
// that exists when none is named) and prints, as one JSON object, every field
// of their result records. Tests and reviews use it for golden results.
//
// Output: {"project": path, "checks": {"0": {...records...}, ...}}. A check
// whose input the calculate command would refuse gets "refused" with the
// message instead of records. Exit status 0 on success, 1 for a project that
// does not load, 2 for a bad command line.

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/superstructure/FloorSystem.h"
#include "platform/StringTable.h"
#include "tools/GirderSupportJson.h"
#include "tools/MainGirderResultsJson.h"
#include "tools/PileReactionJson.h"
#include "tools/ResultsJson.h"
#include "tools/SubstructureResultsJson.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using halvane::results::JsonWriter;

// One design check the tool can run: its calculation, the test the calculate
// command runs first (message, or "" to go ahead) and the writer of its
// records. Later checks add a row.
struct CheckEntry {
    int check;
    std::string (*refusal)();
    void (*calculate)();
    void (*write)(JsonWriter&);
};

std::string floorRefusal() {
    return FloorInputProblemMessage(CheckFloorSystemInput().problem);
}

std::string girderSupportRefusal() {
    return std::string(halvane::LoadResourceString(FindGirderSupportInputFault().messageId));
}

const CheckEntry kChecks[] = {
    {kCheckFloorSystem, floorRefusal, CalcFloorSystem, halvane::results::writeFloorSystemRecords},
    {kCheckMainGirder, halvane::results::mainGirderRefusal, CalcMainGirder, halvane::results::writeMainGirderRecords},
    {kCheckGirderSupport, girderSupportRefusal, CalcGirderSupport, halvane::results::writeGirderSupportRecords},
    {kCheckIntermediatePile, halvane::results::pileReactionRefusal, CalcPileMaxReaction,
     halvane::results::writePileReactionRecords},
    {kCheckEmbedment, halvane::results::substructureRefusal, halvane::results::calculateEmbedment, halvane::results::writeEmbedmentRecords},
    {kCheckPile, halvane::results::substructureRefusal, halvane::results::calculatePile, halvane::results::writePileRecords},
    {kCheckBracing, halvane::results::substructureRefusal, halvane::results::calculateBracing, halvane::results::writeBracingRecords},
    {kCheckHorizontalTie, halvane::results::substructureRefusal, halvane::results::calculateTie, halvane::results::writeTieRecords},
    {kCheckBolt, halvane::results::substructureRefusal, halvane::results::calculateBolts, halvane::results::writeBoltRecords},
};

const CheckEntry* findCheck(int check) {
    for (const CheckEntry& entry : kChecks) {
        if (entry.check == check) return &entry;
    }
    return nullptr;
}

int usage() {
    std::fprintf(stderr, "usage: halvane-results PROJECT [CHECK...]   (CHECK 0 to 8)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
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
    const LoadStatus status = document->LoadProjectFile(path);
    if (status != LoadStatus::Ok) {
        std::fprintf(stderr, "halvane-results: %s: %s\n", path.c_str(), LoadStatusMessage(status).c_str());
        return 1;
    }

    JsonWriter out;
    out.beginObject();
    out.field("project", path);
    out.key("checks");
    out.beginObject();
    for (const CheckEntry* entry : checks) {
        out.key(std::to_string(entry->check));
        out.beginObject();
        const std::string refusal = entry->refusal();
        if (!refusal.empty()) {
            out.field("refused", refusal);
        } else {
            entry->calculate();
            entry->write(out);
        }
        out.endObject();
    }
    out.endObject();
    out.endObject();
    std::fputs(out.text().c_str(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
