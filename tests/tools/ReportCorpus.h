#pragma once
// A corpus of projects for tests that read whole reports: the two example
// projects as they are, and variants of them that between them list every
// live-load kind in both directions, the bearing formula kinds 0 to 11,
// free, hinged and fixed pile tips, entered and computed main-girder
// reactions, the supporting-pile mode, deck-plate floors in both unit
// systems (reinforced by an H-section in each), forty soil layers, an
// entered and a computed k_H, five members per check and a main girder under
// arbitrary loads alone.

#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>

namespace report_corpus {

struct CorpusProject {
    const char* name;
    const char* example;   // the file in examples/ the project starts from
    void (*change)();      // applied to the loaded records; nullptr: as it is
    unsigned refused = 0;  // bit per check the calculate command refuses here
};

std::span<const CorpusProject> Projects();

// Loads the project file at path into document, applies change and then
// adjust (either may be null) and calculates every check, refusals
// ignored. Several tests read each calculated project: the first to do so
// keeps the design records as the calculation left them, for the life of
// the test program, and a later one that loads the same file with the same
// changes takes them in place of the changes and the calculation. Every
// record of the data, engine and content layers (each trivially copyable)
// is copied whole, so a case sees the same records either way.
// Applies a project's change to the loaded records; a change of the pile's
// stress check is made as the conditions screen makes it (the piles turned to
// both axes take their other axis from the document's catalogue).
void ApplyChange(void (*change)(), const ProjectDocument& document);

[[nodiscard]] LoadStatus LoadAndCalculate(ProjectDocument& document, const std::string& path, void (*change)(),
                                          void (*adjust)() = nullptr);

// The fixture of the tests that take a corpus project through both outputs:
// a scratch folder, and afterwards the globals that the outputs and the
// calculation set put back.
class CorpusRoadTest : public testing::TestWithParam<CorpusProject> {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path m_folder;
};

} // namespace report_corpus
