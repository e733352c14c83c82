// Both outputs draw the same figures: for every entry of the page list of
// each corpus project, the texts of the viewer's figures (the TEXT entities
// of the DXF files the entry writes, in file order) must be the texts of
// the printed figures (the texts the entry draws on a recording device in a
// font of the figure set, in call order): the same labels, in the same
// order. Number marks count as their digit on both sides.
//
// Two forms differ by design and are read alike: a figure's caption (see
// kCaptions) and the print's stretched brackets of a formula, drawn in a
// type of their own but no figure's. Known differences stay listed in
// kKnown with their reason; nothing else is forgiven.

#include "ReportCorpus.h"
#include "../viewer/ViewerTestDocuments.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "tests/support/RecordingDevice.h"
#include "print/render/PrintFontSet.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportOutput.h"
#include "tests/support/PrintHarness.h"
#include "tests/support/TestFiles.h"
#include "tools/support/ReportRoad.h"
#include "viewer/model/ReportModel.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace figure_text_twin {

using Texts = std::vector<std::string>;

std::string fileBytes(const fs::path& path) {
    std::string bytes;
    if (!halvane::files::ReadWholeFile(path.string(), bytes))
        bytes.clear();
    return bytes;
}

// The captions of the figures. The viewer's file holds a caption as a text
// of its figure, where it stands in the drawing; the print sets it under
// the figure's frame in the report's own type, after the figure. So the
// captions of an entry are compared as a list of their own, and the
// labels without them.
constexpr std::string_view kCaptions[] = {"主桁直角方向", "主桁方向"};

bool caption(std::string_view text) {
    return std::find(std::begin(kCaptions), std::end(kCaptions), text) != std::end(kCaptions);
}

struct FigureTexts {
    Texts labels;
    Texts captions;
    void add(std::string text) { (caption(text) ? captions : labels).push_back(std::move(text)); }
};

// The line from at to its line feed (or the end), without the feed and
// any carriage return before it; at moves past the feed. The test program
// is built unoptimised, and a report's figures hold some millions of lines:
// the lines are read as pointers into the file's bytes.
struct LineReader {
    const char* at;
    const char* end;
    bool next(const char*& first, const char*& last) {
        if (at >= end)
            return false;
        const void* feed = std::memchr(at, '\n', static_cast<size_t>(end - at));
        first = at;
        last = feed != nullptr ? static_cast<const char*>(feed) : end;
        at = last + 1;
        while (last > first && last[-1] == '\r')
            --last;
        return true;
    }
};

// The TEXT entities of a DXF file, in file order, as UTF-8. A group is two
// lines, code then value (the code right-aligned in spaces); a text's
// string is its group 1.
void dxfTexts(std::string_view bytes, FigureTexts& into) {
    LineReader lines{bytes.data(), bytes.data() + bytes.size()};
    const char* code;
    const char* codeEnd;
    const char* value;
    const char* valueEnd;
    bool inText = false;
    while (lines.next(code, codeEnd) && lines.next(value, valueEnd)) {
        while (code < codeEnd && *code == ' ')
            ++code;
        if (codeEnd - code != 1)
            continue;
        if (*code == '0')
            inText = valueEnd - value == 4 && std::memcmp(value, "TEXT", 4) == 0;
        else if (inText && *code == '1')
            into.add(halvane::text::toUtf8(std::string_view(value, static_cast<size_t>(valueEnd - value))));
    }
}

// The figures an entry's viewer text names, in order: figure paragraphs and
// figure cells of tables.
FigureTexts viewerFigureTexts(std::string_view cp932, const fs::path& folder) {
    FigureTexts texts;
    const auto add = [&](std::string_view name) {
        if (!name.empty())
            dxfTexts(fileBytes(folder / std::string(name)), texts);
    };
    for (const viewer::ReportPage& page : viewertest::pagesOf(viewer::PagedDocument(std::string(cp932)))) {
        for (const viewer::ReportLine& line : page.lines) {
            if (line.kind == viewer::LineKind::Figure) {
                add(line.figure);
            } else if (line.kind == viewer::LineKind::Table) {
                const viewer::Table& t = line.table;
                for (int r = 0; r < t.rows; ++r)
                    for (int col = 0; col < t.columns(); ++col)
                        if (t.isAnchor(col, r))
                            add(t.cell(col, r).figure());
            }
        }
    }
    return texts;
}

// The print draws a formula's tall brackets as texts in a stretched type.
bool formulaBracket(std::string_view text) { return text == "(" || text == ")"; }

// The texts an entry draws outside the report font set (its figures'), and
// the captions under its figures. An entry without a figure has no
// captions: a text of the report that reads like one is no caption there.
FigureTexts printedFigureTexts(const halvane::draw::RecordingDevice& dc, const CPrintFontSet& fonts) {
    FigureTexts texts;
    bool figure = false;
    for (const halvane::draw::DrawCall& call : dc.Calls()) {
        if (call.kind != halvane::draw::CallKind::Text)
            continue;
        const bool reportType =
            IsFontOfSet(fonts, call.font);
        if ((reportType && !caption(call.text)) || formulaBracket(call.text) ||
            call.text.find_first_not_of(' ') == std::string::npos)
            continue;
        figure = figure || !reportType;
        texts.add(call.text);
    }
    if (!figure)
        texts.captions.clear();
    return texts;
}

std::string joined(const Texts& texts) {
    std::string out;
    for (const std::string& t : texts)
        out += "[" + t + "]";
    return out;
}

enum class Part { Labels, Captions };

// Differences kept, by item and part, and why: the part's lists are
// compared without the text named (none named: not compared).
struct Known {
    int code;
    Part part;
    const char* text;
    const char* reason;
};
constexpr Known kKnown[] = {
    // The outputs' own forms.
    {22, Part::Labels, "1.000",
     "the peak of a girder's reaction influence line is labelled \"1.000\" unless a load stands near it; each "
     "output's rule measures near in its own units (25 drawing units in the viewer, 2.5 mm on paper), which the "
     "two figures' proportions make decide differently"},
    {27, Part::Labels, "1.000",
     "as item 22, on the girder-reaction influence line of the governing girder's support line"},
    {32, Part::Labels, "1.000",
     "as item 22, on the girder-reaction influence line of the intermediate pile's support line"},
    {92, Part::Captions, nullptr,
     "the viewer's moment or shear curve along the main girder under arbitrary loads is drawn without a caption; "
     "the print captions its pair \"主桁方向\""},
    {210, Part::Captions, nullptr,
     "the printed miscellaneous dead loads stand uncaptioned under their heading; the viewer's pair carries both "
     "captions"},
    {350, Part::Captions, nullptr,
     "the printed miscellaneous dead loads stand uncaptioned under their heading; the viewer's pair carries both "
     "captions"},
};

const Known* known(int code, Part part) {
    for (const Known& k : kKnown)
        if (k.code == code && k.part == part)
            return &k;
    return nullptr;
}

// Both lists the same, but for a known difference.
void expectSame(const Texts& viewer, const Texts& print, int code, Part part) {
    const Known* k = known(code, part);
    if (k == nullptr) {
        EXPECT_EQ(joined(viewer), joined(print)) << (part == Part::Labels ? "labels differ" : "captions differ");
        return;
    }
    if (k->text == nullptr)
        return;
    const auto without = [&](Texts texts) {
        std::erase(texts, std::string(k->text));
        return texts;
    };
    EXPECT_EQ(joined(without(viewer)), joined(without(print))) << "labels differ beyond the known difference";
}


// The marker between two entries of the viewer document; no section writes
// a line that starts with it.
constexpr std::string_view kEntryMarker = "@@figure-entry;";

class ReportFigureTextTest : public report_corpus::CorpusRoadTest {};

TEST_P(ReportFigureTextTest, FigureTextsAgreeInBothOutputs) {
    const report_corpus::CorpusProject& project = GetParam();
    auto doc = std::make_unique<ProjectDocument>();
    ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + project.example),
              LoadStatus::Ok);
    report_corpus::ApplyChange(project.change, *doc);
    halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
    // The document as halvane-report writes it first: it sets the page list
    // and the section options both outputs read.
    halvane::report_tool::ReportItems items;
    ASSERT_FALSE(halvane::report_tool::writeReport(*doc, items, std::string("/work/") + project.name + ".pzs",
                                                   m_folder.string())
                     .empty());
    auto report = std::make_unique<ReportOutput>(*doc);
    ASSERT_GT(report->BuildPageList(), 0);
    const int count = report->reportItemCount();
    std::vector<SReportItem> entries(doc->m_reportItems, doc->m_reportItems + count);

    std::vector<FigureTexts> printed(static_cast<size_t>(count));
    {
        PrintItemTable table;
        CheckPrintedHeights(*report, table,
                            [&](int entry, const halvane::draw::RecordingDevice& dc, const CPrintFontSet& fonts) {
                                printed[static_cast<size_t>(entry)] = printedFigureTexts(dc, fonts);
                            });
    }

    std::vector<FigureTexts> written(static_cast<size_t>(count));
    {
        const fs::path folder = m_folder / "entries";
        fs::create_directories(folder);
        CMirelFile file;
        file.SetOutputFolder(folder.string() + "/");
        ASSERT_FALSE(file.OpenReportFile("entries.out").empty());
        for (int i = 0; i < count; ++i) {
            file.WriteReportLine(std::string(kEntryMarker) + std::to_string(i));
            report->WriteReportItem(file, i);
        }
        file.CloseReportFile();
        const std::string bytes = fileBytes(folder / "entries.out");
        int entry = -1;
        std::string segment;
        const auto flush = [&] {
            if (entry >= 0 && entry < count)
                written[static_cast<size_t>(entry)] = viewerFigureTexts(segment, folder);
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

    // HALVANE_FIGURE_TEXT_DUMP=folder writes each entry's figure texts on
    // either side, to read a difference at its source.
    std::ofstream dump;
    if (const char* folder = std::getenv("HALVANE_FIGURE_TEXT_DUMP"); folder != nullptr)
        dump.open(std::string(folder) + "/" + project.name + ".txt");
    for (int i = 0; i < count; ++i) {
        const SReportItem& e = entries[static_cast<size_t>(i)];
        const FigureTexts& v = written[static_cast<size_t>(i)];
        const FigureTexts& p = printed[static_cast<size_t>(i)];
        if (dump.is_open() && !(v.labels.empty() && p.labels.empty() && v.captions.empty() && p.captions.empty()))
            dump << "== entry " << i << " check " << e.check << " item " << e.itemCode << "\n-- viewer\n"
                 << joined(v.labels) << joined(v.captions) << "\n-- print\n"
                 << joined(p.labels) << joined(p.captions) << "\n";
        SCOPED_TRACE("entry " + std::to_string(i) + ", check " + std::to_string(e.check) + ", item " +
                     std::to_string(e.itemCode) + ": the viewer's texts (first) and the printed ones");
        expectSame(v.labels, p.labels, e.itemCode, Part::Labels);
        expectSame(v.captions, p.captions, e.itemCode, Part::Captions);
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, ReportFigureTextTest, testing::ValuesIn(report_corpus::Projects()),
                         [](const testing::TestParamInfo<report_corpus::CorpusProject>& info) {
                             return std::string(info.param.name);
                         });

} // namespace figure_text_twin
