// Every Σ row of the report is the sum of the rows above it, cell by cell
// (to the rounding of the printed values, in magnitude), and every total of
// a girder- or pile-reaction row the sum (or product) of its printed parts,
// in the viewer document and in the printed report alike: the examples, and
// the jetty with the old L-load alone, whose girder-reaction tables once
// listed a line load per piece along under a total of one.

#include "../document/ViewerTestSupport.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "tests/support/RecordingDevice.h"
#include "print/render/PrintFontSet.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ReportOutput.h"
#include "tests/support/LiveLoadCases.h"
#include "tests/support/LoadProject.h"
#include "tests/support/PrintHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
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

std::vector<std::string> documentLines(const std::string& document) {
    std::vector<std::string> lines;
    std::stringstream in(document);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Checks every Σ row against the numbered rows right above it.
void expectSumRows(const std::string& document) {
    const std::vector<std::string> lines = documentLines(document);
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

// ---- totals of a row ----

// A total in a row and its printed parts: the sum of the cells `plus`, or
// the product of the cells `times` (a share or an impact coefficient and its
// base).
struct Relation {
    int total;
    std::vector<int> plus;
    std::vector<int> times;
};

// The tables of the girder and pile reactions whose rows hold totals, by
// their header cells as the viewer document writes them.
struct TotalTable {
    std::vector<std::string> header;
    std::vector<Relation> relations;
};

const std::vector<TotalTable>& totalTables() {
    static const std::vector<TotalTable> tables = {
        // P_l = P_l1 + P_l2, P_i = i P_l, P = P_d + P_l + P_i
        {{"No", "P@_{d}", "P@_{l1}", "P@_{l2}", "P@_{l}", "i", "P@_{i}", "P"},
         {{4, {2, 3}, {}}, {6, {}, {5, 4}}, {7, {1, 4, 6}, {}}}},
        {{"主桁No", "P@_{l1}", "P@_{l2}", "P@_{l}"}, {{3, {1, 2}, {}}}},
        // R_l = y P_l
        {{"No", "x", "P@_{l}", "y", "R@_{l}"}, {{4, {}, {2, 3}}}},
        {{"R@_{d1}", "R@_{d2}", "R@_{d}"}, {{2, {0, 1}, {}}}},
        {{"R@_{d}", "R@_{l}", "R@_{i}", "R@_{max}"}, {{3, {0, 1, 2}, {}}}},
        {{"No", "荷重名称", "状態", "方向", "R@_{l}", "i", "R@_{i}", "R@_{l}＋R@_{i}"},
         {{6, {}, {4, 5}}, {7, {4, 6}, {}}}},
    };
    return tables;
}

// Holds the relations of a table on one row of printed values; returns how
// many it checked (a row that shows a part as text, "---", checks none).
int expectTotals(const TotalTable& table, const std::vector<std::string>& row, const std::string& where) {
    std::vector<double> v(row.size(), 0.0);
    std::vector<bool> numeric(row.size(), false);
    for (size_t c = 0; c < row.size(); ++c)
        numeric[c] = numberOf(row[c], v[c]);
    int checked = 0;
    for (const Relation& r : table.relations) {
        bool known = static_cast<size_t>(r.total) < row.size() && numeric[static_cast<size_t>(r.total)];
        for (const std::vector<int>* cells : {&r.plus, &r.times})
            for (int c : *cells)
                known = known && static_cast<size_t>(c) < row.size() && numeric[static_cast<size_t>(c)];
        if (!known)
            continue;
        const double total = v[static_cast<size_t>(r.total)];
        double value = 0.0, tolerance = 0.0051;
        if (!r.plus.empty()) {
            for (int c : r.plus)
                value += v[static_cast<size_t>(c)];
            tolerance *= static_cast<double>(r.plus.size()) + 1.0;
        } else {
            const double a = v[static_cast<size_t>(r.times[0])], b = v[static_cast<size_t>(r.times[1])];
            value = a * b;
            // Either factor is rounded to its printed digits (at most 0.005).
            tolerance += 0.005 * (std::fabs(a) + std::fabs(b));
        }
        ++checked;
        EXPECT_NEAR(total, value, tolerance) << where << ", cell " << r.total;
    }
    return checked;
}

// The cells of a header line, each without its cell mark-up ("@c") but
// with the text's own ("P@_{l1}").
std::vector<std::string> headerCellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    std::getline(in, cell, ';');
    while (std::getline(in, cell, ';')) {
        const auto at = cell.rfind('@');
        if (at != std::string::npos && cell.find_first_of("{}", at) == std::string::npos)
            cell.erase(at);
        cells.push_back(cell);
    }
    return cells;
}

// Every row of a total table in the document holds its relations.
void expectDocumentTotals(const std::string& document) {
    const std::vector<std::string> lines = documentLines(document);
    int checked = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("4", 0) != 0)
            continue;
        // The document is CP932; the header names here are UTF-8.
        const std::vector<std::string> header = headerCellsOf(halvane::text::toUtf8(lines[i]));
        for (const TotalTable& table : totalTables()) {
            if (header != table.header)
                continue;
            for (size_t k = i + 1; k < lines.size() && lines[k].rfind("4", 0) == 0; ++k) {
                const std::vector<std::string> row = cellsOf(lines[k]);
                if (row.size() != header.size() || (!row.empty() && row[0].find(kSigma) != std::string::npos))
                    break;
                checked += expectTotals(table, row, "line " + std::to_string(k + 1) + ": " + lines[k]);
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// ---- the printed report ----

// A word of a printed line: where it ends across the page (numbers of a
// column end at the column's right edge in every row, the Σ row's too).
struct PrintedWord {
    int left = 0;
    int right = 0;
    std::string text;
};
using PrintedLine = std::vector<PrintedWord>;

// The lines of one drawn entry, in the order drawn, each the words of its
// report-font texts at one height, from left to right.
std::vector<PrintedLine> printedLines(const halvane::draw::RecordingDevice& dc, const CPrintFontSet& fonts) {
    std::vector<int> heights;
    std::vector<PrintedLine> lines;
    for (const halvane::draw::DrawCall& call : dc.Calls()) {
        if (call.kind != halvane::draw::CallKind::Text || call.points.empty())
            continue;
        if (!IsFontOfSet(fonts, call.font))
            continue;   // a figure's labels
        const int y = call.points[0].y;
        auto at = std::find(heights.begin(), heights.end(), y);
        if (at == heights.end()) {
            heights.push_back(y);
            lines.emplace_back();
            at = heights.end() - 1;
        }
        PrintedLine& line = lines[static_cast<size_t>(at - heights.begin())];
        const int half = halvane::draw::RecordingDevice::HalfWidthOf(call.font);
        const std::string& t = call.text;
        for (size_t i = 0; i < t.size();) {
            if (t[i] == ' ') {
                ++i;
                continue;
            }
            const size_t end = std::min(t.find(' ', i), t.size());
            line.push_back({call.points[0].x + halvane::text::displayWidth(std::string_view(t).substr(0, i)) * half,
                            call.points[0].x + halvane::text::displayWidth(std::string_view(t).substr(0, end)) * half,
                            t.substr(i, end - i)});
            i = end;
        }
    }
    for (PrintedLine& line : lines)
        std::sort(line.begin(), line.end(), [](const PrintedWord& a, const PrintedWord& b) { return a.left < b.left; });
    return lines;
}

// Checks every printed Σ row against the numbered rows drawn right before
// it, column by column; returns how many sums it checked.
int expectPrintedSumRows(const std::vector<PrintedLine>& lines, int code) {
    int checked = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const PrintedLine& sigma = lines[i];
        if (sigma.empty() || sigma[0].text.rfind("Σ", 0) != 0)
            continue;
        std::vector<const PrintedLine*> rows;
        for (size_t k = i; k-- > 0;) {
            double number = 0.0;
            if (lines[k].empty() || !numberOf(lines[k][0].text, number))
                break;
            rows.push_back(&lines[k]);
        }
        for (size_t c = 1; c < sigma.size(); ++c) {
            double total = 0.0;
            if (!numberOf(sigma[c].text, total))
                continue;
            double sum = 0.0;
            bool numeric = !rows.empty();
            for (const PrintedLine* row : rows) {
                const auto cell = std::find_if(row->begin() + 1, row->end(),
                                               [&](const PrintedWord& w) { return w.right == sigma[c].right; });
                double v = 0.0;
                numeric = numeric && cell != row->end() && numberOf(cell->text, v);
                sum += v;
            }
            if (!numeric)
                continue;
            ++checked;
            EXPECT_NEAR(std::fabs(total), std::fabs(sum), 0.0051 * (static_cast<double>(rows.size()) + 1.0))
                << "printed item " << code << ", Σ row " << i + 1 << ", word " << c << ": " << sigma[c].text;
        }
    }
    return checked;
}

// A printed header cell: a name and the subscript drawn right after it (a
// line lower) make one cell, "P" and "l1" the cell "Pl1" of the viewer's
// "P@_{l1}".
std::vector<PrintedWord> printedHeader(const PrintedLine& names, const PrintedLine& subscripts) {
    std::vector<PrintedWord> words = names;
    words.insert(words.end(), subscripts.begin(), subscripts.end());
    std::sort(words.begin(), words.end(), [](const PrintedWord& a, const PrintedWord& b) { return a.left < b.left; });
    std::vector<PrintedWord> cells;
    for (const PrintedWord& w : words) {
        // Touching words (no space between them) are one cell.
        if (!cells.empty() && w.left - cells.back().right < 20) {
            cells.back().text += w.text;
            cells.back().right = w.right;
        } else {
            cells.push_back(w);
        }
    }
    return cells;
}

std::string withoutSubscriptMarkup(std::string cell) {
    for (const char* mark : {"@_{", "}"})
        for (size_t at; (at = cell.find(mark)) != std::string::npos;)
            cell.erase(at, std::string_view(mark).size());
    return cell;
}

// Every printed row of a total table holds its relations; returns how many
// it checked.
int expectPrintedTotals(const std::vector<PrintedLine>& lines, int code) {
    int checked = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::vector<PrintedWord> header = printedHeader(lines[i], lines[i + 1]);
        for (const TotalTable& table : totalTables()) {
            bool same = header.size() == table.header.size();
            for (size_t c = 0; same && c < header.size(); ++c)
                same = header[c].text == withoutSubscriptMarkup(table.header[c]);
            if (!same)
                continue;
            // The unit line, then the rows: lines that start with a number.
            size_t k = i + 2;
            double number = 0.0;
            while (k < lines.size() && (lines[k].empty() || !numberOf(lines[k][0].text, number)) && k < i + 4)
                ++k;
            for (; k < lines.size() && !lines[k].empty() && numberOf(lines[k][0].text, number); ++k) {
                std::vector<std::string> row(header.size());
                for (const PrintedWord& w : lines[k])
                    for (size_t c = 0; c < header.size(); ++c)
                        if (w.left < header[c].right && header[c].left < w.right)
                            row[c] += w.text;
                checked += expectTotals(table, row, "printed item " + std::to_string(code) + ", row " +
                                                        std::to_string(k + 1) + " of " + header[0].text);
            }
        }
    }
    return checked;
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
        expectPrinted(doc);
        for (const auto& folder : fs::directory_iterator(m_temp)) {
            std::string bytes;
            EXPECT_TRUE(halvane::files::ReadWholeFile(
                folder.path().string() + "/" + fs::path(name).stem().string() + ".out", bytes));
            return bytes;
        }
        ADD_FAILURE() << "no report folder";
        return {};
    }

    // The same report drawn as it prints, every entry alone.
    static void expectPrinted(ProjectDocument& doc) {
        ReportOutput report(doc);
        ASSERT_GT(report.BuildPageList(), 0);
        const int count = report.reportItemCount();
        std::vector<int> codes(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            codes[static_cast<size_t>(i)] = doc.m_reportItems[i].itemCode;
        PrintItemTable table;
        int sums = 0, totals = 0;
        CheckPrintedHeights(report, table,
                            [&](int entry, const halvane::draw::RecordingDevice& dc, const CPrintFontSet& fonts) {
                                const std::vector<PrintedLine> lines = printedLines(dc, fonts);
                                const int code = codes[static_cast<size_t>(entry)];
                                sums += expectPrintedSumRows(lines, code);
                                totals += expectPrintedTotals(lines, code);
                            });
        EXPECT_GT(sums, 0);
        EXPECT_GT(totals, 0);
    }

    ViewerScratch m_scratch;
    std::string m_temp;
};

TEST_F(SumRowsTest, Examples) {
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        auto doc = load(name);
        const std::string document = report(*doc, name);
        expectSumRows(document);
        expectDocumentTotals(document);
    }
}

// Also with the L-loads' flags in the perpendicular direction, which a file
// may hold (the long and limits decks do) and no screen shows: they once
// made a perpendicular old L-load case whose tables did not add up.
TEST_F(SumRowsTest, JettyWithTheOldLLoadAlone) {
    auto doc = load("jetty-si.pzs");
    for (const bool perpendicularFlags : {false, true}) {
        testsupport::enableOnlyParallelLiveLoad(LiveLoadKind::kLLoadOld);
        for (SLiveLoadSetting& s : g_LiveLoadSettings)
            for (int kind = LiveLoadKind::kLLoadOld; kind <= LiveLoadKind::kLLoadB; ++kind)
                s.enabled[kLoadingOrthogonal][kind] = perpendicularFlags ? 1 : 0;
        for (const int method : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "method " << method << ", flags " << perpendicularFlags);
            g_CalcConditions.overhangMethodAlong = method;
            const std::string document = report(*doc, "jetty-si.pzs");
            expectSumRows(document);
            expectDocumentTotals(document);
        }
    }
}

} // namespace
