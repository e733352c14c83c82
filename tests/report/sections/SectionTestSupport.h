#pragma once
// A report document in a scratch folder for the section tests of the
// substructure chapters: SI units, numbered sub-sections, and a finish that
// compares the document's bytes (CP932, CRLF) with a golden file.
//
// Regenerate a golden after a deliberate change with
//   HALVANE_UPDATE_GOLDEN=1 build-test/bin/halvane_core_tests --gtest_filter='<suite>*'
// and read the diff (iconv -f CP932 -t UTF-8) against the fixture's values.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "report/document/MirelFile.h"
#include "tests/support/Golden.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

class ReportSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        m_doc = std::make_unique<ProjectDocument>();
        for (SOutputItemSelection& s : m_doc->m_itemSelection)
            s.subsectionNumbers = 1;
        m_folder = testsupport::makeTempFolder();
        ASSERT_FALSE(m_folder.empty());
        m_file.SetOutputFolder(m_folder);
        m_file.SetReportFonts(font("ＭＳ ゴシック"), font("ＭＳ 明朝"), font("ＭＳ 明朝"), font("ＭＳ 明朝"));
        ASSERT_FALSE(m_file.OpenReportFile("fixture.out").empty());
        g_ReportMarkupMode = 1;
        g_UnitSystem = 1;
        g_DataUnitSystem = 1;
    }
    void TearDown() override {
        g_ReportMarkupMode = 0;
        g_UnitSystem = 1;
        g_DataUnitSystem = 1;
        ProjectDocument::ResetDesignData();
        std::filesystem::remove_all(m_folder);
    }

    // Closes the document and returns its text in UTF-8, after comparing its
    // bytes with the golden file of that name.
    std::string finish(const std::string& golden) {
        m_file.CloseReportFile();
        std::string bytes;
        EXPECT_TRUE(halvane::files::ReadWholeFile(m_folder + "fixture.out", bytes));
        const std::string path = std::string(HALVANE_SOURCE_DIR) + "/tests/report/sections/golden/" + golden;
        EXPECT_TRUE(testsupport::MatchesGolden(path, bytes));
        return halvane::text::toUtf8(bytes);
    }

    static int occurrences(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
            ++n;
        return n;
    }
    static bool contains(const std::string& text, const std::string& what) {
        return text.find(what) != std::string::npos;
    }
    bool figureWritten(const std::string& name) const { return std::filesystem::exists(m_folder + name); }

    std::unique_ptr<ProjectDocument> m_doc;
    CMirelFile m_file;
    std::string m_folder;
    int m_work = 0;

private:
    static CReportFont font(const char* face) {
        CReportFont f;
        f.faceName = face;
        f.size = 10.0;
        f.scale = 1.0;
        f.externalLeading = 5;
        return f;
    }
};
