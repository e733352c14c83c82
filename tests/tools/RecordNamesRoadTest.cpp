// Names from outside (cranes, miscellaneous loads, self-weight sections) on
// the whole road of a project: the viewer document and the printed report of
// a project whose names are hostile have exactly the lines, page breaks,
// commands and drawing calls of the same project with plain names, and the
// names show as text.

#include "ToolRunner.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "platform/Files.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "tests/support/RecordingDevice.h"
#include "print/ReportPrinting.h"
#include "print/sections/PrintItemTable.h"
#include "tools/support/ReportRoad.h"
#include "viewer/model/InlineMarkup.h"
#include "viewer/model/ReportModel.h"

#include "../report/document/ViewerTestSupport.h"
#include "../viewer/ViewerTestDocuments.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fills a record's name field with bytes as a damaged project file may hold
// them: cut to the field, the rest NUL; a long text leaves no NUL at all.
template <std::size_t N>
void putName(char (&field)[N], const std::string& bytes) {
    std::memset(field, 0, N);
    std::memcpy(field, bytes.data(), std::min(N, bytes.size()));
}

// The lines of a document in its file form.
std::vector<std::string> roadDocumentLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

// What a line commands, without the texts it carries: the items before
// "Text=" of a paragraph or heading, the rule list of a table row, the whole
// of any other line.
std::string commandOf(const std::string& line) {
    if (const std::size_t text = line.find("Text="); text != std::string::npos && line[0] == '@')
        return line.substr(0, text);
    if (!line.empty() && line[0] >= '0' && line[0] <= '9')
        return line.substr(0, line.find(';'));
    return line;
}

class RecordNamesRoadTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        m_doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_doc, tooltest::examplePath(GetParam())), LoadStatus::Ok);
        // Names play no part in a calculation: calculate once.
        halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
        // The parts that print names: the input listing, the dead loads of
        // the beam checks (as check 0) and of the girder support (as check 2;
        // check 3 prints them through the same writer).
        m_items.summary = false;
        for (int check = 0; check < kDesignCheckCount; ++check)
            m_items.checks[check] = check == kCheckFloorSystem || check == kCheckGirderSupport;
        m_doc->m_viewerOutput = 1;
        for (int check = 0; check < kDesignCheckCount; ++check)
            m_doc->m_outputInclude[check] = g_CheckState[check] != 0 && m_items.checks[check] ? 1 : 0;
        m_doc->m_outputInputData = 1;
        m_doc->m_outputSummary = 0;
    }
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        ProjectDocument::ResetDesignData();
    }

    // Every name of the project that the report prints.
    static void setNames(const std::string& bytes) {
        putName(g_CrawlerCrane.name, bytes);
        putName(g_TruckCrane.name, bytes);
        for (SCheckDeadLoad& dead : g_CheckDeadLoads) {
            for (SMiscDeadLoad& misc : dead.misc)
                putName(misc.name, bytes);
            putName(dead.girderSelfWeight.sectionName, bytes);
            putName(dead.supportSelfWeight.sectionName, bytes);
        }
    }

    std::string document() {
        const std::string folder = m_scratch.folder() + "/doc" + std::to_string(++m_runs);
        fs::create_directories(folder);
        const std::string path =
            halvane::report_tool::writeReport(*m_doc, m_items, tooltest::examplePath(GetParam()), folder);
        std::string bytes;
        EXPECT_TRUE(halvane::files::ReadWholeFile(path, bytes)) << path;
        return bytes;
    }

    // Every sheet of the printed report on a recording device.
    std::vector<halvane::draw::DrawCall> printed(int& sheets) {
        constexpr halvane::draw::PageMetrics kA4{600, 600, 4961, 7016, 0, 0, 4961, 7016};
        const auto report = std::make_unique<ReportOutput>(*m_doc);
        PrintItemTable table;
        const int pages = report->BuildPageList();
        ReportPrinting printing(*m_doc, table);
        sheets = printing.MeasureSheets(kA4, report->reportItemCount(), pages);
        halvane::draw::RecordingDevice dc(kA4);
        EXPECT_TRUE(printing.BeginPrinting(dc));
        for (int s = 1; s <= sheets; ++s)
            printing.PrintSheetAt(dc, {0, 0, kA4.horzRes, kA4.vertRes}, s, sheets);
        printing.EndPrinting();
        return dc.Calls();
    }

    ViewerScratch m_scratch;
    std::unique_ptr<ProjectDocument> m_doc;
    halvane::report_tool::ReportItems m_items;
    int m_runs = 0;
};

TEST_P(RecordNamesRoadTest, HostileNamesChangeNoCommandAndShowAsText) {
    struct Case {
        const char* what;
        std::string hostile;
        bool readsEmpty;   // compared with the project of empty names, else with plain ones
    };
    // Name fields hold 20 bytes (self-weight sections 8): longer names fill
    // them without a NUL.
    const Case cases[] = {
        {"line feed and a page break", "AB\n@f;\nCD", false},
        {"carriage return and heading, table commands", "\r@Title;@Chart_Begin", false},
        {"formula and figure commands", "@equation_End\n@Grap=x", false},
        {"mark-up of both, cell ends", "@_{a}@^{b}_1^2~x`;@c", false},
        {"NUL first", std::string("\0AB", 3), true},
        {"lone lead byte", "\x81", false},
        {"100 bytes", std::string(100, '@'), false},
    };
    struct Plain {
        std::vector<std::string> lines;
        int sheets = 0;
        std::vector<halvane::draw::DrawCall> calls;
    };
    Plain plains[2];
    for (int empty = 0; empty < 2; ++empty) {
        setNames(empty != 0 ? "" : "N");
        plains[empty].lines = roadDocumentLines(document());
        plains[empty].calls = printed(plains[empty].sheets);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Plain& plain = plains[c.readsEmpty ? 1 : 0];
        setNames(c.hostile);
        const std::string bytes = document();
        const std::vector<std::string> hostile = roadDocumentLines(bytes);
        ASSERT_EQ(hostile.size(), plain.lines.size());
        EXPECT_EQ(std::count(hostile.begin(), hostile.end(), "@f;"),
                  std::count(plain.lines.begin(), plain.lines.end(), "@f;"));
        for (std::size_t i = 0; i < hostile.size(); ++i)
            ASSERT_EQ(commandOf(hostile[i]), commandOf(plain.lines[i])) << "line " << i + 1;

        // The viewer reads the name back as the text it is shown as.
        const std::string shown = halvane::text::recordText(halvane::text::fieldText(g_CrawlerCrane.name,
                                                                                     kCraneNameSize));
        const std::vector<viewer::ReportPage> pages = viewertest::pagesOf(viewer::PagedDocument(bytes));
        const std::string craneLine = "名称：" + shown;
        bool crane = false;
        bool cell = false;
        for (const viewer::ReportPage& page : pages) {
            for (const viewer::ReportLine& line : page.lines) {
                crane = crane || line.text.compare(0, craneLine.size(), craneLine) == 0;
                for (const viewer::TableCell& tc : line.table.cells) {
                    if (tc.text != shown || shown.empty())
                        continue;
                    cell = true;
                    const auto nodes = viewer::ParseMarkup(tc.text, viewer::MarkupMode::Text);
                    ASSERT_EQ(nodes.size(), 1u);
                    EXPECT_EQ(nodes[0].kind, viewer::MarkupKind::Text);
                    EXPECT_EQ(nodes[0].text, shown);
                }
            }
        }
        EXPECT_TRUE(crane) << craneLine;
        EXPECT_TRUE(cell || shown.empty()) << shown;

        // The printed report: the same sheets and the same calls in the same
        // order; the name is one text, never split into scripts.
        int sheets = 0;
        const std::vector<halvane::draw::DrawCall> calls = printed(sheets);
        EXPECT_EQ(sheets, plain.sheets);
        ASSERT_EQ(calls.size(), plain.calls.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            ASSERT_EQ(calls[i].kind, plain.calls[i].kind) << "call " << i;
            // A script or italic run would be drawn in another font.
            if (calls[i].kind == halvane::draw::CallKind::Text) {
                ASSERT_TRUE(calls[i].font == plain.calls[i].font) << "call " << i << " " << calls[i].text;
            }
        }
        const bool printedCrane = std::any_of(calls.begin(), calls.end(), [&](const halvane::draw::DrawCall& call) {
            return call.kind == halvane::draw::CallKind::Text && call.text.compare(0, craneLine.size(), craneLine) == 0;
        });
        EXPECT_TRUE(printedCrane);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, RecordNamesRoadTest, testing::Values("jetty-si.pzs", "deck-conventional.pzm"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name(info.param);
                             name.erase(name.find('.'));
                             name.erase(name.find('-'), 1);
                             return name;
                         });

} // namespace
