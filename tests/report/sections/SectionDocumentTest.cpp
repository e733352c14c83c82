/*
 * Gives each test freshly reset design data, a new project and an empty report file in a scratch
 * folder, and hands back what the test wrote. SetUp opens the file, the test writes through
 * m_file, and text() or finish() closes it and reads it from disk, so reopen() has to come before
 * further writing. The unit flags and design data are globals, which is why TearDown sets them
 * again.
 */
#include "SectionDocumentTest.h"

#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tests/support/Golden.h"
#include "tests/support/TestFiles.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kDocumentName = "fixture.out";

CReportFont font(const char* face) {
    CReportFont f;
    f.faceName = face;
    f.size = 10.0;
    f.scale = 1.0;
    f.externalLeading = 5;
    return f;
}

} // namespace

void SectionDocumentTest::SetUp() {
    ProjectDocument::ResetDesignData();
    m_doc = std::make_unique<ProjectDocument>();
    for (SOutputItemSelection& s : m_doc->m_itemSelection)
        s.subsectionNumbers = 1;
    m_folder = testsupport::makeTempFolder();
    ASSERT_FALSE(m_folder.empty());
    m_file.SetOutputFolder(m_folder);
    m_file.SetReportFonts(font("ＭＳ ゴシック"), font("ＭＳ 明朝"), font("ＭＳ 明朝"), font("ＭＳ 明朝"));
    // A failed assertion in reopen() returns only from reopen(), so the units are still set;
    // googletest then skips the test body.
    reopen();
    setUnits(1);
}

void SectionDocumentTest::TearDown() {
    setUnits(1);
    ProjectDocument::ResetDesignData();
    std::filesystem::remove_all(m_folder);
}

void SectionDocumentTest::setUnits(int system) {
    g_UnitSystem = system;
    g_DataUnitSystem = system;
}

void SectionDocumentTest::reopen() { ASSERT_FALSE(m_file.OpenReportFile(kDocumentName).empty()); }

std::string SectionDocumentTest::text() {
    m_file.CloseReportFile();
    std::string bytes;
    EXPECT_TRUE(halvane::files::ReadWholeFile(m_folder + kDocumentName, bytes));
    return halvane::text::toUtf8(bytes);
}

std::string SectionDocumentTest::finish(const std::string& golden) {
    m_file.CloseReportFile();
    std::string bytes;
    EXPECT_TRUE(halvane::files::ReadWholeFile(m_folder + kDocumentName, bytes));
    const std::string path = std::string(HALVANE_SOURCE_DIR) + "/tests/report/sections/golden/" + golden;
    EXPECT_TRUE(testsupport::MatchesGolden(path, bytes));
    return halvane::text::toUtf8(bytes);
}

int SectionDocumentTest::occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes behind each match, so overlaps count once: "aa" in "aaa" gives 1. The
    // text sought must not be empty, since its length moves the search on.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

bool SectionDocumentTest::figureWritten(const std::string& name) const {
    return std::filesystem::exists(m_folder + name);
}
