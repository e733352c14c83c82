// The printed report and the viewer document are two renderings of one
// report: for every calculated check they must carry the same chapters, the
// same numbers and the same verdicts. Each project of the corpus is
// calculated once; every entry of its page list is then written to the
// viewer document (the report road of halvane-report) and drawn alone on a
// recording device through the print-item table (the print path of
// halvane-print). Per chapter, the numbers of the two are compared as
// multisets of the numeric tokens as shown (so a number rounded otherwise,
// or one side's missing row, shows), OK/OUT likewise.
//
// Left out on both sides: figures (DXF files of the viewer, the figure font
// set of the printout) and page numbers (the entries are drawn alone, off
// the page frame). Nothing else is forgiven.

#include "ReportCorpus.h"
#include "../report/figures/DxfTestSupport.h"
#include "../viewer/ViewerTestDocuments.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/UnitSystem.h"
#include "tests/support/RecordingDevice.h"
#include "print/render/PrintFontSet.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportOutput.h"
#include "tests/support/TestFiles.h"
#include "tools/support/ReportRoad.h"
#include "viewer/model/InlineMarkup.h"
#include "viewer/model/ReportModel.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Tokens = std::map<std::string, int>;   // token -> how often

// What one entry shows, on one side.
struct EntryDigest {
    std::vector<std::string> chapters;   // headings of every level, in order
    bool opensChapter = false;           // a heading of level 1 or 2 (viewer)
    Tokens numbers;
    Tokens verdicts;
    std::vector<std::string> texts;   // every text read, for HALVANE_TWIN_DUMP
    bool keepTexts = std::getenv("HALVANE_TWIN_DUMP") != nullptr;
    // What no report may show: "inf" or "nan" words, and numbers of more
    // integer digits than any design value has (a printf of 1e308).
    std::vector<std::string> notNumbers;
};

// More integer digits than a value of the report ever has; a formatted
// 1e308 has 309.
constexpr size_t kMostIntegerDigits = 12;

bool notANumberWord(std::string_view word) {
    if (word.size() != 3 && word.size() != 8)
        return false;
    std::string lower(word);
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "inf" || lower == "infinity" || lower == "nan";
}

// Items the comparison leaves out, and why.
struct LeftOut {
    int firstCode;
    int lastCode;
    const char* reason;
};
constexpr LeftOut kLeftOut[] = {
    {1100, 1100, "the results summary is a table of the viewer document alone: the printed report has none"},
};

bool leftOut(int code) {
    for (const LeftOut& l : kLeftOut) {
        if (code >= l.firstCode && code <= l.lastCode)
            return true;
    }
    return false;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The numbers of a text as shown: digit runs with one decimal point inside,
// signed when a minus stands right before them and does not join two words
// ("1-2" is two numbers, "-1.5" one). OK and OUT as whole words. Read
// through pointers: the test program is built unoptimised, and a report
// has some hundred thousand texts.
void tokenize(std::string_view text, EntryDigest& d) {
    if (d.keepTexts)
        d.texts.emplace_back(text);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* i = begin; i < end;) {
        if (isDigit(*i)) {
            const char* j = i;
            while (j < end && isDigit(*j))
                ++j;
            if (static_cast<size_t>(j - i) > kMostIntegerDigits)
                d.notNumbers.emplace_back(text);
            if (j + 1 < end && *j == '.' && isDigit(j[1])) {
                ++j;
                while (j < end && isDigit(*j))
                    ++j;
            }
            const bool signed_ = i > begin && i[-1] == '-' &&
                                 (i - 1 == begin || !(isDigit(i[-2]) || isAsciiLetter(i[-2])));
            const char* const from = signed_ ? i - 1 : i;
            ++d.numbers[std::string(from, j)];
            i = j;
            continue;
        }
        if (isAsciiLetter(*i)) {
            const char* j = i;
            while (j < end && isAsciiLetter(*j))
                ++j;
            const std::string_view word(i, static_cast<size_t>(j - i));
            if (word == "OK" || word == "OUT")
                ++d.verdicts[std::string(word)];
            if (notANumberWord(word))
                d.notNumbers.emplace_back(text);
            i = j;
            continue;
        }
        ++i;
    }
}

// ---- the viewer side ----

void markupLeaves(const std::vector<viewer::MarkupNode>& nodes, EntryDigest& d) {
    for (const viewer::MarkupNode& node : nodes) {
        if (node.kind == viewer::MarkupKind::Text)
            tokenize(node.text, d);
        markupLeaves(node.children, d);
        markupLeaves(node.denominator, d);
    }
}

void markupTokens(std::string_view text, viewer::MarkupMode mode, EntryDigest& d) {
    markupLeaves(viewer::ParseMarkup(text, mode), d);
}

EntryDigest viewerDigest(std::string_view cp932) {
    EntryDigest d;
    for (const viewer::ReportPage& page : viewertest::pagesOf(viewer::PagedDocument(std::string(cp932)))) {
        for (const viewer::ReportLine& line : page.lines) {
            switch (line.kind) {
            case viewer::LineKind::Title:
                d.chapters.push_back(viewertest::shownText(viewer::ParseMarkup(line.text, viewer::MarkupMode::Text)));
                d.opensChapter = d.opensChapter || line.level <= 2;
                markupTokens(line.text, viewer::MarkupMode::Text, d);
                break;
            case viewer::LineKind::Text: markupTokens(line.text, viewer::MarkupMode::Text, d); break;
            case viewer::LineKind::Equation: markupTokens(line.text, viewer::MarkupMode::Formula, d); break;
            case viewer::LineKind::Figure: break;
            case viewer::LineKind::Table: {
                // A cell under another's span is not shown.
                const viewer::Table& t = line.table;
                for (int r = 0; r < t.rows; ++r)
                    for (int col = 0; col < t.columns(); ++col)
                        if (t.isAnchor(col, r) && t.cell(col, r).figure().empty())
                            markupTokens(t.cell(col, r).text, viewer::MarkupMode::Text, d);
                break;
            }
            }
        }
    }
    return d;
}

// ---- the print side ----

// A printed chapter heading without its number: "８．形状" and
// "<< 計算条件 >>" are the chapters "形状" and "計算条件"; a subsection
// heading ("（１）…") is no chapter.
bool printedChapter(std::string text, std::string& out) {
    if (text.rfind("（", 0) == 0)
        return false;
    if (text.rfind("<< ", 0) == 0 && text.size() >= 6 && text.compare(text.size() - 3, 3, " >>") == 0)
        text = text.substr(3, text.size() - 6);
    if (const size_t dot = text.find("．"); dot != std::string::npos)
        text = text.substr(dot + std::string_view("．").size());
    out = text;
    return true;
}

EntryDigest printDigest(const halvane::draw::RecordingDevice& dc, const CPrintFontSet& fonts) {
    EntryDigest d;
    for (const halvane::draw::DrawCall& call : dc.Calls()) {
        if (call.kind != halvane::draw::CallKind::Text)
            continue;
        // Figures draw with a set of their own (gothic at figure sizes):
        // their labels are the figure's, as the viewer's DXF texts are.
        if (!IsFontOfSet(fonts, call.font))
            continue;
        if (call.font == fonts.GetGothicFont() || call.font == fonts.GetLargeGothicFont()) {
            std::string chapter;
            if (printedChapter(call.text, chapter))
                d.chapters.push_back(chapter);
        }
        tokenize(call.text, d);
    }
    return d;
}

// ---- chapters ----

struct Chapter {
    int check = 0;
    int firstEntry = 0;
    std::string title;
    std::vector<int> codes;
    EntryDigest viewer;
    EntryDigest print;
};

void add(Tokens& into, const Tokens& from) {
    for (const auto& [token, count] : from)
        into[token] += count;
}

// Tokens of a minus b (counts above b's).
std::string excess(const Tokens& a, const Tokens& b) {
    std::string out;
    int shown = 0;
    for (const auto& [token, count] : a) {
        const auto it = b.find(token);
        const int more = count - (it == b.end() ? 0 : it->second);
        if (more <= 0)
            continue;
        if (++shown > 40) {
            out += " ...";
            break;
        }
        out += " " + token + (more > 1 ? "×" + std::to_string(more) : "");
    }
    return out;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts)
        out += "[" + t + "]";
    return out;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ReportTwinTest : public report_corpus::CorpusRoadTest {};

// The marker between two entries of the viewer document; no section writes
// a line that starts with it.
constexpr std::string_view kEntryMarker = "@@twin-entry;";

TEST_P(ReportTwinTest, PrintedReportAndViewerDocumentAgree) {
    const report_corpus::CorpusProject& project = GetParam();
    auto doc = std::make_unique<ProjectDocument>();
    ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + project.example),
              LoadStatus::Ok);
    report_corpus::ApplyChange(project.change, *doc);
    unsigned refused = 0;
    halvane::report_tool::calculateEveryCheck([&](int check, const std::string& message) {
        refused |= 1u << check;
        if ((project.refused & 1u << check) == 0)
            ADD_FAILURE() << "check " << check << " refused: " << message;
    });
    EXPECT_EQ(refused, project.refused) << "a check the project should refuse was calculated";

    // The document as halvane-report writes it (page list, section
    // options), then each entry again, between markers.
    halvane::report_tool::ReportItems items;
    const std::string projectPath = std::string("/work/") + project.name + ".pzs";
    ASSERT_FALSE(halvane::report_tool::writeReport(*doc, items, projectPath, m_folder.string()).empty());
    auto report = std::make_unique<ReportOutput>(*doc);
    ASSERT_GT(report->BuildPageList(), 0);
    const int count = report->reportItemCount();
    std::vector<SReportItem> entries(doc->m_reportItems, doc->m_reportItems + count);

    std::vector<EntryDigest> printed(static_cast<size_t>(count));
    {
        PrintItemTable table;
        // The printed heights hold to the counts on every project, too.
        const std::vector<PrintHeightFinding> findings = CheckPrintedHeights(
            *report, table, [&](int entry, const halvane::draw::RecordingDevice& dc, const CPrintFontSet& fonts) {
                printed[static_cast<size_t>(entry)] = printDigest(dc, fonts);
            });
        for (const PrintHeightFinding& f : findings)
            EXPECT_FALSE(f.fault()) << "item " << f.code << " (entry " << f.entry << ") counts " << f.countedLines
                                    << " + " << f.countedBlank << " lines, prints " << f.advancedLines
                                    << (f.drawsBelow ? ", drawing below itself" : "");
    }

    std::vector<EntryDigest> written(static_cast<size_t>(count));
    {
        // The entries' figures are left out of the comparison: drawn, but
        // their files not written again (the document above wrote them).
        struct DiscardFigures {
            DiscardFigures() {
                SetDxfComponentMakerForTesting([] { return std::make_unique<DiscardingDxf>(); });
            }
            ~DiscardFigures() { SetDxfComponentMakerForTesting({}); }
        } discard;
        CMirelFile file;
        file.SetOutputFolder((m_folder / "entries").string() + "/");
        fs::create_directories(m_folder / "entries");
        ASSERT_FALSE(file.OpenReportFile("entries.out").empty());
        for (int i = 0; i < count; ++i) {
            file.WriteReportLine(std::string(kEntryMarker) + std::to_string(i));
            report->WriteReportItem(file, i);
        }
        file.CloseReportFile();
        const std::string bytes = readFile((m_folder / "entries" / "entries.out").string());
        int entry = -1;
        std::string segment;
        const auto flush = [&] {
            if (entry >= 0 && entry < count)
                written[static_cast<size_t>(entry)] = viewerDigest(segment);
            segment.clear();
        };
        for (size_t at = 0; at < bytes.size();) {
            const size_t end = std::min(bytes.find("\r\n", at), bytes.size());
            const std::string_view line = std::string_view(bytes).substr(at, end - at);
            if (line.substr(0, kEntryMarker.size()) == kEntryMarker) {
                flush();
                entry = std::atoi(std::string(line.substr(kEntryMarker.size())).c_str());
            } else {
                segment.append(line).append("\r\n");
            }
            at = end + 2;
        }
        flush();
    }

    // HALVANE_TWIN_DUMP=folder writes what each entry shows on either side,
    // to read a difference at its source.
    if (const char* dump = std::getenv("HALVANE_TWIN_DUMP"); dump != nullptr) {
        std::ofstream out(std::string(dump) + "/" + project.name + ".txt");
        for (int i = 0; i < count; ++i) {
            const SReportItem& e = entries[static_cast<size_t>(i)];
            out << "== entry " << i << " check " << e.check << " item " << e.itemCode << "\n-- viewer\n";
            for (const std::string& t : written[static_cast<size_t>(i)].texts)
                out << t << "\n";
            out << "-- print\n";
            for (const std::string& t : printed[static_cast<size_t>(i)].texts)
                out << t << "\n";
        }
    }

    // Whatever a value turns into, neither output prints it as "inf", "nan"
    // or a digit string no design value has; the summary is checked too.
    for (int i = 0; i < count; ++i) {
        const int code = entries[static_cast<size_t>(i)].itemCode;
        for (const std::string& t : written[static_cast<size_t>(i)].notNumbers)
            ADD_FAILURE() << "item " << code << " in the viewer document prints: " << t;
        for (const std::string& t : printed[static_cast<size_t>(i)].notNumbers)
            ADD_FAILURE() << "item " << code << " in the printed report prints: " << t;
    }

    // Chapters of the calculated checks: a chapter opens at an entry whose
    // viewer text has a chapter heading.
    std::vector<Chapter> chapters;
    for (int i = 0; i < count; ++i) {
        const SReportItem& e = entries[static_cast<size_t>(i)];
        if (e.check < 0 || e.check >= kDesignCheckCount || g_CheckState[e.check] == 0)
            continue;
        if (leftOut(e.itemCode))
            continue;
        EntryDigest& v = written[static_cast<size_t>(i)];
        EntryDigest& p = printed[static_cast<size_t>(i)];
        g_CurrentCheck = e.check;
        if (chapters.empty() || chapters.back().check != e.check || v.opensChapter) {
            Chapter c;
            c.check = e.check;
            c.firstEntry = i;
            c.title = v.chapters.empty() ? "(untitled)" : joined(v.chapters);
            chapters.push_back(c);
        }
        Chapter& c = chapters.back();
        c.codes.push_back(e.itemCode);
        c.viewer.chapters.insert(c.viewer.chapters.end(), v.chapters.begin(), v.chapters.end());
        c.print.chapters.insert(c.print.chapters.end(), p.chapters.begin(), p.chapters.end());
        add(c.viewer.numbers, v.numbers);
        add(c.print.numbers, p.numbers);
        add(c.viewer.verdicts, v.verdicts);
        add(c.print.verdicts, p.verdicts);
    }
    ASSERT_FALSE(chapters.empty());

    for (const Chapter& c : chapters) {
        std::string codes;
        for (int code : c.codes)
            codes += " " + std::to_string(code);
        SCOPED_TRACE("check " + std::to_string(c.check) + ", chapter " + c.title + " from entry " +
                     std::to_string(c.firstEntry) + ", items" + codes);
        EXPECT_EQ(joined(c.viewer.chapters), joined(c.print.chapters)) << "chapter headings differ";
        EXPECT_TRUE(c.viewer.numbers == c.print.numbers)
            << "numbers only in the viewer document:" << excess(c.viewer.numbers, c.print.numbers)
            << "\nnumbers only in the printed report:" << excess(c.print.numbers, c.viewer.numbers);
        EXPECT_TRUE(c.viewer.verdicts == c.print.verdicts)
            << "verdicts only in the viewer document:" << excess(c.viewer.verdicts, c.print.verdicts)
            << "\nverdicts only in the printed report:" << excess(c.print.verdicts, c.viewer.verdicts);
    }
}

} // namespace

namespace report_corpus {
void PrintTo(const CorpusProject& project, std::ostream* out) { *out << project.name; }
} // namespace report_corpus

namespace {

INSTANTIATE_TEST_SUITE_P(Corpus, ReportTwinTest, testing::ValuesIn(report_corpus::Projects()),
                         [](const testing::TestParamInfo<report_corpus::CorpusProject>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
