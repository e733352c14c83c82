// Every page of both outputs holds: each project of the corpus (and one of
// it with page options set) is calculated, written to the viewer document
// and printed sheet by sheet on a recording device, as halvane-report and
// halvane-print do. A printed sheet must keep every text and line inside
// its frame, no two texts over one another (a figure's labels, caption and
// legend among them), no sheet showing a heading
// alone, no sheet opening with the continuation of a formula and no table
// going on over a sheet with a single row. A viewer
// page must keep its text lines (formulas aside) and figures within the
// text area, show more than a heading and not open with the continuation of
// a formula. Figures of the viewer are DXF files placed whole; their labels,
// captions and legends are held apart by the figure label tests.

#include "ReportCorpus.h"
#include "../viewer/ViewerTestDocuments.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "tests/support/RecordingDevice.h"
#include "print/ReportPrinting.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportOutput.h"
#include "tests/support/TestFiles.h"
#include "tools/support/ReportRoad.h"
#include "viewer/model/InlineMarkup.h"
#include "viewer/model/ReportModel.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

using halvane::draw::CallKind;
using halvane::draw::DrawCall;
using halvane::draw::PageMetrics;
using halvane::draw::Point;
using halvane::draw::Rect;
using halvane::draw::RecordingDevice;

// A4 at 600 dpi, printable to the edge.
constexpr int kDpi = 600;
constexpr int kWidth = 4961;
constexpr int kHeight = 7016;
constexpr PageMetrics kA4{kDpi, kDpi, kWidth, kHeight, 0, 0, kWidth, kHeight};
// The printed text area's margins and the frame's offsets left of and
// above it, in mm, as the print job sets them.
constexpr int kTopMargin = 20;
constexpr int kLeftMargin = 25;
constexpr int kBottomMargin = 10;
constexpr int kRightMargin = 10;
constexpr int kFrameLeft = 10;
constexpr int kFrameTop = 5;
// Device units a line may stand on the frame (the pen's width) and two
// texts may touch by (rounding of a centred cell).
constexpr int kSlack = 5;
// The viewer's text area across, in half-width cells of 10-point type.
constexpr double kViewerAreaCells = 96.4;
constexpr double kViewerAreaCentimetres = 17.0;
// At most this many findings of one kind are told per project.
constexpr int kToldFindings = 12;

struct PageCase {
    const char* name;
    report_corpus::CorpusProject project;
    void (*options)(ProjectDocument&);   // page options; nullptr: the project's own
};

// No frame and no number for the input data, check 1 numbered from 5 in
// another style at the top right, check 2 without its section numbers.
void pageOptions(ProjectDocument& doc) {
    doc.m_itemSelection[0].drawFrame = 0;
    doc.m_itemSelection[0].pageNumbers = 0;
    doc.m_itemSelection[1].firstPageNumber = 5;
    doc.m_itemSelection[1].pageNumberStyle = 3;
    doc.m_itemSelection[1].pageNumberPosition = 3;
    doc.m_itemSelection[2].sectionNumbers = 0;
}

std::vector<PageCase> Cases() {
    std::vector<PageCase> cases;
    for (const report_corpus::CorpusProject& p : report_corpus::Projects())
        cases.push_back({p.name, p, nullptr});
    cases.push_back({"jetty_page_options", {"jetty", "jetty-si.pzs", nullptr}, pageOptions});
    return cases;
}

struct Box {
    int left, top, right, bottom;
};

bool inside(const Box& b, const Rect& r, int slack) {
    return b.left >= r.left - slack && b.right <= r.right + slack && b.top >= r.top - slack &&
           b.bottom <= r.bottom + slack;
}

// A text's box under the recording device's metrics; vertical text runs up
// from its point.
Box textBox(const DrawCall& c) {
    const int w = RecordingDevice::HalfWidthOf(c.font) * halvane::text::displayWidth(c.text);
    const int h = std::abs(c.font.height);
    const Point p = c.points.front();
    if (c.font.escapement == 900)
        return {p.x, p.y - w, p.x + h, p.y};
    return {p.x, p.y, p.x + w, p.y + h};
}

bool blankText(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// A page number, drawn in the margin outside the frame.
bool pageNumber(const std::string& text) {
    return !blankText(text) && text.find_first_not_of("0123456789 -/.PAGEage") == std::string::npos;
}

// A formula's continuation line: it opens with its equals sign.
bool continuesFormula(std::string_view text) {
    const size_t at = text.find_first_not_of(' ');
    return at != std::string_view::npos && text.substr(at).rfind("＝", 0) == 0;
}

class ReportPageCheckTest : public testing::TestWithParam<PageCase> {
protected:
    void SetUp() override {
        m_folder = testsupport::makeTempFolder();
        ASSERT_FALSE(m_folder.empty());
        halvane::SetMessageSink(&m_messages);
    }
    void TearDown() override {
        halvane::SetMessageSink(nullptr);
        for (int& state : g_CheckState)
            state = 0;
        g_CurrentCheck = 0;
        ProjectDocument::ResetDesignData();
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    void tell(std::vector<std::string>& into, std::string finding) {
        if (static_cast<int>(into.size()) < kToldFindings)
            into.push_back(std::move(finding));
        else
            ++m_untold;
    }

    void checkSheet(const RecordingDevice& dc, const CPrintFontSet& fonts, const Rect& frame, int sheet);
    void checkContinuedTable(const RecordingDevice& dc, const PrintSheet& before, int lineHeight, int sheet);
    void checkViewerPage(const viewer::ReportPage& page, int index);

    fs::path m_folder;
    halvane::RecordingMessages m_messages;
    std::vector<std::string> m_beyond;
    std::vector<std::string> m_overlaps;
    std::vector<std::string> m_headingOnly;
    std::vector<std::string> m_splitFormulas;
    std::vector<std::string> m_lonelyRows;
    int m_untold = 0;
};

void ReportPageCheckTest::checkSheet(const RecordingDevice& dc, const CPrintFontSet& fonts, const Rect& frame,
                                     int sheet) {
    const std::string where = "printed sheet " + std::to_string(sheet) + ": ";
    struct Placed {
        Box box;
        const DrawCall* call;
    };
    std::vector<Placed> texts;
    bool heading = false;
    bool other = false;
    const DrawCall* first = nullptr;
    for (const DrawCall& c : dc.Calls()) {
        if (c.kind == CallKind::Text) {
            if (blankText(c.text))
                continue;
            const Box b = textBox(c);
            if ((b.top >= frame.bottom || b.bottom <= frame.top) && pageNumber(c.text))
                continue;
            if (!inside(b, frame, kSlack))
                tell(m_beyond, where + "text \"" + c.text + "\" at " + std::to_string(b.left) + "," +
                                   std::to_string(b.top) + " to " + std::to_string(b.right) + "," +
                                   std::to_string(b.bottom));
            texts.push_back({b, &c});
            const bool headingFont = c.font == fonts.GetGothicFont() || c.font == fonts.GetLargeGothicFont();
            (headingFont ? heading : other) = true;
            if (c.font == fonts.GetBaseFont() && (first == nullptr || b.top < textBox(*first).top))
                first = &c;
            continue;
        }
        if (c.kind == CallKind::Polyline && c.points.size() == 5)
            continue;   // the frame itself
        other = true;
        for (const Point& p : c.points) {
            if (!inside({p.x, p.y, p.x, p.y}, frame, kSlack)) {
                tell(m_beyond, where + "line through " + std::to_string(p.x) + "," + std::to_string(p.y));
                break;
            }
        }
    }
    if (heading && !other)
        tell(m_headingOnly, where + "\"" + texts.front().call->text + "\"");
    if (first != nullptr && continuesFormula(first->text))
        tell(m_splitFormulas, where + "\"" + first->text + "\"");
    // Two texts overlap when their boxes share more than the slack both ways.
    std::sort(texts.begin(), texts.end(), [](const Placed& a, const Placed& b) { return a.box.top < b.box.top; });
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size() && texts[j].box.top < texts[i].box.bottom - kSlack; ++j) {
            const Box& a = texts[i].box;
            const Box& b = texts[j].box;
            const int across = std::min(a.right, b.right) - std::max(a.left, b.left);
            const int down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            if (across > kSlack && down > kSlack)
                tell(m_overlaps, where + "\"" + texts[i].call->text + "\" over \"" + texts[j].call->text + "\"");
        }
    }
}

// A row label: a number or the sum row's "Σ".
bool rowLabel(const std::string& text) {
    const size_t at = text.find_first_not_of(' ');
    return text == "Σ" || (at != std::string::npos && text.find_first_not_of("0123456789", at) == std::string::npos);
}

// A table the sheet before broke goes on here with at least two of its rows
// under the repeated header: the row labels in its first column, one line
// apart from the first.
void ReportPageCheckTest::checkContinuedTable(const RecordingDevice& dc, const PrintSheet& before, int lineHeight,
                                              int sheet) {
    if (before.closeRight <= before.closeLeft)
        return;
    std::vector<int> rows;
    for (const DrawCall& c : dc.Calls()) {
        if (c.kind != CallKind::Text || !rowLabel(c.text))
            continue;
        const Box b = textBox(c);
        if (b.left >= before.closeLeft && b.left < before.closeLeft + 2 * lineHeight)
            rows.push_back(b.top);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.size() < 2 || rows[1] - rows[0] > lineHeight + kSlack)
        tell(m_lonelyRows, "printed sheet " + std::to_string(sheet) + ": one row under the repeated header");
}

void ReportPageCheckTest::checkViewerPage(const viewer::ReportPage& page, int index) {
    const std::string where = "viewer page " + std::to_string(index + 1) + ": ";
    bool title = false;
    bool other = false;
    bool opened = false;
    for (const viewer::ReportLine& line : page.lines) {
        const double size = line.font.size > 0.0 ? line.font.size : 10.0;
        const double cells = size / 10.0 * line.font.scale;
        std::string plain;
        switch (line.kind) {
        case viewer::LineKind::Title:
        case viewer::LineKind::Text:
            plain = viewertest::shownText(viewer::ParseMarkup(line.text, viewer::MarkupMode::Text));
            // The writer's measure of mark-up: scripts take their own cells.
            if (line.font.leftMargin + cells * MeasureMarkupWidth(line.text) > kViewerAreaCells)
                tell(m_beyond, where + "line \"" + plain + "\"");
            break;
        case viewer::LineKind::Equation:
            // Set in two dimensions: its plain text is no measure of its width.
            plain = viewertest::shownText(viewer::ParseMarkup(line.text, viewer::MarkupMode::Formula));
            break;
        case viewer::LineKind::Figure:
            if (line.figureWidth > kViewerAreaCentimetres)
                tell(m_beyond, where + "figure " + line.figure);
            break;
        case viewer::LineKind::Table: break;
        }
        if (line.kind == viewer::LineKind::Text && blankText(plain))
            continue;
        if (!opened && line.kind == viewer::LineKind::Equation && continuesFormula(plain))
            tell(m_splitFormulas, where + "\"" + plain + "\"");
        opened = true;
        (line.kind == viewer::LineKind::Title ? title : other) = true;
    }
    if (title && !other)
        tell(m_headingOnly, where + "headings only");
}

std::string listed(const std::vector<std::string>& findings) {
    std::string out;
    for (const std::string& f : findings)
        out += "\n  " + f;
    return out;
}

TEST_P(ReportPageCheckTest, EveryPageHoldsInBothOutputs) {
    const PageCase& c = GetParam();
    auto doc = std::make_unique<ProjectDocument>();
    ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + c.project.example),
              LoadStatus::Ok);
    report_corpus::ApplyChange(c.project.change, *doc);
    // HALVANE_PAGE_CHECK_SAVE=folder keeps each project, to print and read
    // its pages with the tools.
    if (const char* save = std::getenv("HALVANE_PAGE_CHECK_SAVE"); save != nullptr) {
        const std::string path = std::string(save) + "/" + c.name + fs::path(c.project.example).extension().string();
        EXPECT_TRUE(doc->SaveProjectFile(path));
    }
    halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
    halvane::report_tool::ReportItems items;
    const std::string document = halvane::report_tool::writeReport(
        *doc, items, std::string("/work/") + c.name + ".pzs", m_folder.string());
    ASSERT_FALSE(document.empty());

    viewer::PagedDocument written;
    ASSERT_EQ(viewer::LoadReportDocument(document, written), viewer::DocumentStatus::Ok);
    for (int i = 0; i < written.pageCount(); ++i)
        checkViewerPage(written.page(i), i);

    if (c.options != nullptr)
        c.options(*doc);
    ReportOutput report(*doc);
    const int pages = report.BuildPageList();
    ASSERT_GT(pages, 0);
    const PrintItemTable table;
    ReportPrinting printing(*doc, table);
    RecordingDevice measure(kA4);
    ASSERT_TRUE(printing.BeginPrinting(measure));
    const int sheets = printing.MeasureSheets(measure, report.reportItemCount(), pages);
    CPrintFontSet fonts;
    ASSERT_EQ(fonts.SetupFonts(measure, kReportFontSize, kMinchoFace, kReportScriptSize, kReportLargeSize,
                               kReportLineFactor),
              1);
    CPrintPage page(&fonts);
    PrintInfo info;
    const Rect area = page.SetPrintArea(measure, info, kTopMargin, kLeftMargin, kBottomMargin, kRightMargin);
    const Rect frame{area.left - page.MmToDeviceX(kFrameLeft), area.top - page.MmToDeviceY(kFrameTop), area.right,
                     area.bottom};
    for (int s = 1; s <= sheets; ++s) {
        RecordingDevice dc(kA4);
        printing.PrintSheetAt(dc, {0, 0, kWidth, kHeight}, s, sheets);
        checkSheet(dc, fonts, frame, s);
        if (s > 1)
            checkContinuedTable(dc, printing.sheet(s - 1), page.LineHeight(), s);
    }
    printing.EndPrinting();

    const std::string untold = m_untold > 0 ? "\n  and " + std::to_string(m_untold) + " more" : "";
    EXPECT_TRUE(m_beyond.empty()) << "beyond the frame:" << listed(m_beyond) << untold;
    EXPECT_TRUE(m_overlaps.empty()) << "texts over one another:" << listed(m_overlaps) << untold;
    EXPECT_TRUE(m_headingOnly.empty()) << "a heading alone:" << listed(m_headingOnly) << untold;
    EXPECT_TRUE(m_splitFormulas.empty()) << "a formula split over pages:" << listed(m_splitFormulas) << untold;
    EXPECT_TRUE(m_lonelyRows.empty()) << "a table row alone:" << listed(m_lonelyRows) << untold;
}

// The long deck's trains of more than 26 loads along a girder are listed in
// two halves side by side in both outputs: in the viewer document the
// second half (numbered from 27) stands right of the first on its page, on
// the printed sheet its first row level with the first half's.
TEST(LongTrainTables, TwoHalvesStandSideBySideInBothOutputs) {
    const fs::path folder = testsupport::makeTempFolder();
    ASSERT_FALSE(folder.empty());
    halvane::RecordingMessages messages;
    halvane::SetMessageSink(&messages);
    auto doc = std::make_unique<ProjectDocument>();
    ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/bench/long-deck.pzs"), LoadStatus::Ok);
    for (const int check : {kCheckGirderSupport, kCheckIntermediatePile})
        ASSERT_FALSE(calculateCheck(check).refused());
    halvane::report_tool::ReportItems items;
    const std::string document =
        halvane::report_tool::writeReport(*doc, items, "/work/long-deck.pzs", folder.string());
    ASSERT_FALSE(document.empty());

    int halves = 0;
    viewer::PagedDocument written;
    ASSERT_EQ(viewer::LoadReportDocument(document, written), viewer::DocumentStatus::Ok);
    for (int p = 0; p < written.pageCount(); ++p) {
        const std::vector<viewer::ReportLine> lines = written.page(p).lines;
        for (size_t i = 0; i < lines.size(); ++i) {
            const viewer::Table& t = lines[i].table;
            if (lines[i].kind != viewer::LineKind::Table || t.rows < 3 || t.cell(0, 2).text != "27")
                continue;
            ++halves;
            ASSERT_GT(i, 0u) << "viewer page " << p + 1;
            EXPECT_EQ(lines[i - 1].kind, viewer::LineKind::Table) << "viewer page " << p + 1;
            EXPECT_TRUE(viewer::StandsBeside(lines[i - 1].table, t)) << "viewer page " << p + 1;
        }
    }
    EXPECT_GT(halves, 0);

    ReportOutput report(*doc);
    const int pages = report.BuildPageList();
    const PrintItemTable table;
    ReportPrinting printing(*doc, table);
    RecordingDevice measure(kA4);
    ASSERT_TRUE(printing.BeginPrinting(measure));
    const int sheets = printing.MeasureSheets(measure, report.reportItemCount(), pages);
    int printed = 0;
    for (int s = 1; s <= sheets; ++s) {
        RecordingDevice dc(kA4);
        printing.PrintSheetAt(dc, {0, 0, kWidth, kHeight}, s, sheets);
        std::vector<Point> firsts;
        std::vector<Point> continued;
        // The page number stands in the foot, under the text area.
        const int foot = kHeight - kBottomMargin * kDpi * 10 / 254;
        for (const DrawCall& c : dc.Calls()) {
            if (c.kind == CallKind::Text && (c.text == " 1" || c.text == "27") && c.points.front().y < foot)
                (c.text == "27" ? continued : firsts).push_back(c.points.front());
        }
        for (const Point& p : continued) {
            ++printed;
            EXPECT_TRUE(std::any_of(firsts.begin(), firsts.end(), [&](const Point& f) {
                return f.y == p.y && f.x < p.x;
            })) << "printed sheet " << s << ": row 27 at " << p.x << "," << p.y << " beside no row 1";
        }
    }
    printing.EndPrinting();
    EXPECT_EQ(printed, halves);
    halvane::SetMessageSink(nullptr);
    for (int& state : g_CheckState)
        state = 0;
    g_CurrentCheck = 0;
    ProjectDocument::ResetDesignData();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

INSTANTIATE_TEST_SUITE_P(Corpus, ReportPageCheckTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

} // namespace
