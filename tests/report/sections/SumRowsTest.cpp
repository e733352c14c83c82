// Every Σ row of the report document is the sum of the rows above it, cell
// by cell (to the rounding of the printed values, in magnitude): the examples, and the
// jetty with the old L-load alone, whose girder-reaction tables once listed
// a line load per piece along under a total of one.

#include "../document/ViewerTestSupport.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "report/document/ReportOutput.h"
#include "tests/support/LiveLoadCases.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// "Σ" in CP932.
const std::string kSigma = "\x83\xb0";

// The cells of a table line (after its format field), mark-up suffixes off.
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    std::getline(in, cell, ';');   // the format field
    while (std::getline(in, cell, ';')) {
        const auto at = cell.find('@');
        if (at != std::string::npos)
            cell.erase(at);
        cells.push_back(cell);
    }
    return cells;
}

bool numberOf(const std::string& text, double& value) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str() + first, &end);
    return end != text.c_str() + first && text.find_first_not_of(' ', static_cast<size_t>(end - text.c_str())) ==
                                              std::string::npos;
}

// Checks every Σ row against the numbered rows right above it.
void expectSumRows(const std::string& document) {
    std::vector<std::string> lines;
    std::stringstream in(document);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    int checked = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> sigma = cellsOf(lines[i]);
        if (lines[i].rfind("4", 0) != 0 || sigma.empty() || sigma[0].find(kSigma) == std::string::npos)
            continue;
        std::vector<std::vector<std::string>> rows;
        for (size_t k = i; k-- > 0;) {
            const std::vector<std::string> row = cellsOf(lines[k]);
            double number = 0.0;
            if (lines[k].rfind("4", 0) != 0 || row.empty() || !numberOf(row[0], number))
                break;
            rows.push_back(row);
        }
        for (size_t c = 1; c < sigma.size(); ++c) {
            double total = 0.0;
            if (!numberOf(sigma[c], total))
                continue;
            double sum = 0.0;
            bool numeric = !rows.empty();
            for (const auto& row : rows) {
                double v = 0.0;
                numeric = numeric && c < row.size() && numberOf(row[c], v);
                sum += v;
            }
            if (!numeric)
                continue;
            ++checked;
            // A total of forces of either sign is printed as its magnitude.
            EXPECT_NEAR(std::fabs(total), std::fabs(sum), 0.0051 * (static_cast<double>(rows.size()) + 1.0))
                << "line " << i + 1 << ", column " << c << ": " << lines[i];
        }
    }
    EXPECT_GT(checked, 0);
}

class SumRowsTest : public testing::Test {
protected:
    void SetUp() override {
        m_temp = m_scratch.folder() + "/tmp";
        fs::create_directories(m_temp);
        halvane::process::SetTempFolderBase(m_temp);
    }
    void TearDown() override {
        halvane::process::SetTempFolderBase("");
        for (int& state : g_CheckState)
            state = 0;
        ProjectDocument::ResetDesignData();
    }

    std::unique_ptr<ProjectDocument> load(const std::string& name) {
        auto doc = std::make_unique<ProjectDocument>();
        EXPECT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + name), LoadStatus::Ok);
        return doc;
    }

    // Every check calculated, the whole report written; its bytes.
    std::string report(ProjectDocument& doc, const std::string& name) {
        for (int check = 0; check < kDesignCheckCount; ++check)
            EXPECT_FALSE(calculateCheck(check).refused()) << check;
        ReportOutput out(doc);
        out.SetCommonFilesFolder(m_scratch.commonFiles());
        doc.m_viewerOutput = 1;
        for (int check = 0; check < kDesignCheckCount; ++check)
            doc.m_outputInclude[check] = 1;
        fs::remove_all(m_temp);
        fs::create_directories(m_temp);
        out.OutputReportToViewer("/work/" + name, "");
        for (const auto& folder : fs::directory_iterator(m_temp)) {
            std::string bytes;
            EXPECT_TRUE(halvane::files::ReadWholeFile(
                folder.path().string() + "/" + fs::path(name).stem().string() + ".out", bytes));
            return bytes;
        }
        ADD_FAILURE() << "no report folder";
        return {};
    }

    ViewerScratch m_scratch;
    std::string m_temp;
};

TEST_F(SumRowsTest, Examples) {
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        auto doc = load(name);
        expectSumRows(report(*doc, name));
    }
}

TEST_F(SumRowsTest, JettyWithTheOldLLoadAlone) {
    auto doc = load("jetty-si.pzs");
    testsupport::enableOnlyParallelLiveLoad(LiveLoadKind::kLLoadOld);
    for (const int method : {0, 1}) {
        SCOPED_TRACE(method);
        g_CalcConditions.overhangMethodAlong = method;
        expectSumRows(report(*doc, "jetty-si.pzs"));
    }
}

} // namespace
