#pragma once
// Test support of the report-section tests: a fresh project and an open
// document in a scratch folder, the golden-file comparison of what was
// written, and a counter of texts in it.
//
// Regenerate the golden files of a test with
//   HALVANE_UPDATE_GOLDEN=1 build-test/bin/halvane_core_tests --gtest_filter='Name*'
// and read the diff (iconv -f CP932 -t UTF-8) before committing it.

#include "data/ProjectDocument.h"
#include "report/document/MirelFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class SectionDocumentTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Both unit flags: the report's and the records'.
    static void setUnits(int system);

    // Closes the document and returns its text in UTF-8.
    std::string text();
    // The same, after comparing its bytes with golden/<golden>.
    std::string finish(const std::string& golden);
    // Opens the document again (empty) after text() or finish().
    void reopen();

    static int occurrences(const std::string& text, const std::string& what);
    static bool contains(const std::string& text, const std::string& what) {
        return text.find(what) != std::string::npos;
    }
    // A figure file the document names was written into the scratch folder.
    bool figureWritten(const std::string& name) const;

    std::unique_ptr<ProjectDocument> m_doc;
    CMirelFile m_file;
    std::string m_folder;   // scratch folder, ends in '/'
    int m_work = 0;
};
