#pragma once
// Shared helpers of the project-document and project-file tests: a private
// program folder with small member catalogues, a filler that gives every
// stored field of the design records a distinct value, and a writer of older
// file versions.

#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testsupport {

// Points the program and user data folders at a fresh temporary folder that
// holds the member catalogues named by the flags (Wx4Buzai0.dat, Wx4Buzai1.dat)
// and nothing else, so that no default-value file of the machine is read.
// Returns the folder.
std::string usePrivateProgramFolder(bool conventionalCatalog, bool siCatalog);

// A project document over a private program folder with both catalogues
// loaded; the folders and the design records are reset afterwards, so no
// case sees what another left behind.
class PrivateProjectTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string m_folder;
    std::unique_ptr<ProjectDocument> m_doc;
};

// Gives every field that the project file stores a distinct value (choices
// and counts within their ranges), in the records and in doc's output choices.
void fillSampleProject(ProjectDocument& doc);

// The records and output choices as the file would see them.
std::unique_ptr<ProjectRecords> captureAll(const ProjectDocument& doc);

// Values that only old versions store: the T-load increase factors (p, q)
// inside each T-load record (versions 1 to 7) and the deflection pair (x, y)
// before the free-load impacts (versions 6 and 7).
struct LegacyFields {
    double p[3] = {1.0, 1.0, 1.0};
    double q[3] = {1.0, 1.0, 1.0};
    double x = 400.0;
    double y = 25.0;
};

// Rewrites a version-13 file as the given older version by dropping the
// fields that version lacks and inserting its legacy fields, at the byte
// offsets of the version-13 layout.
std::string makeOlderProjectFile(const std::string& v13, int version, const LegacyFields& legacy);

int32_t intAt(const std::string& bytes, std::size_t offset);
double doubleAt(const std::string& bytes, std::size_t offset);
void putInt(std::string& bytes, std::size_t offset, int32_t value);

} // namespace testsupport
