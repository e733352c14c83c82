#include "content/items/ListedItem.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/EngineFramework.h"
#include "platform/Files.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportOutput.h"
#include "tests/print/render/RenderTestSupport.h"
#include "tests/support/PrintHarness.h"
#include "tests/support/ScopedContentBuilder.h"
#include "tests/tools/ReportCorpus.h"
#include "tools/support/ReportRoad.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Stand-in content: one line naming the check it was given, the check
// current while it was built and the words it was given.
void checkAndWords(content::ItemContent& out, const ItemContext& item) {
    const ItemWords& w = item.words;
    out.text(0, std::to_string(item.check) + "/" + std::to_string(g_CurrentCheck) + ":" + std::to_string(w[0]) + "," +
                    std::to_string(w[1]) + "," + std::to_string(w[2]));
}

SReportItem entry(int code, int check, int w0 = 0, int w1 = 0, int w2 = 0) {
    SReportItem e{};
    e.itemCode = code;
    e.page = 1;
    e.check = check;
    e.words[0] = w0;
    e.words[1] = w1;
    e.words[2] = w2;
    e.words[3] = 4;
    e.words[4] = 5;
    return e;
}

std::string firstText(const content::ItemContent& content) {
    return content.blocks().empty() ? std::string() : content.blocks().front().text;
}

// The legends' and tables' texts of a content, one after the other.
std::string unitTexts(const content::ItemContent& content) {
    std::string texts;
    for (const content::Block& b : content.blocks()) {
        for (const content::Field& f : b.fields)
            texts += f.text + "|";
        for (const content::TableCell& c : b.table.cells)
            texts += c.text + "|";
    }
    return texts;
}

// Each output writes units in its own notation, whichever was built before
// it and whatever either leaves behind: the viewer document "@^{2}", the
// printed page "^2".
TEST(ListedItem, UnitsTakeTheNotationOfTheOutput) {
    ProjectDocument::ResetDesignData();
    const int units = g_UnitSystem;
    g_UnitSystem = 1;
    const auto document = std::make_unique<ProjectDocument>();
    const SReportItem e = entry(ReportItemCode(ReportItem::AllowableStress), kCheckMainGirder);
    const std::string printed = unitTexts(ListedItem(*document, e, ReportOutputKind::Printed).content());
    const std::string viewer = unitTexts(ListedItem(*document, e, ReportOutputKind::Viewer).content());
    EXPECT_NE(viewer.find("（N/mm@^{2}）"), std::string::npos) << viewer;
    EXPECT_EQ(viewer.find("N/mm^2"), std::string::npos) << viewer;
    EXPECT_NE(printed.find("（N/mm^2）"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("@^{"), std::string::npos) << printed;
    EXPECT_EQ(unitTexts(ListedItem(*document, e, ReportOutputKind::Printed).content()), printed);
    g_UnitSystem = units;
    ProjectDocument::ResetDesignData();
}

// One entry's content for both outputs: built for the entry's check (a
// damaged check held to the design checks), with the words its item reads;
// the current check is neither read nor set, while the item is built or
// afterwards.
TEST(ListedItem, BuildsForTheEntrysCheckAndLeavesTheCurrentOneAlone) {
    const auto document = std::make_unique<ProjectDocument>();
    const ScopedContentBuilder standIn({ReportItem::FreeReactionTable, ReportItem::ResultSummary}, checkAndWords);
    struct Case {
        SReportItem entry;
        ReportOutputKind output;
        bool shown;
        int check;
        std::string text;
    };
    const Case cases[] = {
        {entry(37, 3, 7, 8, 9), ReportOutputKind::Viewer, true, 3, "3/6:7,8,0"},   // reads two words
        {entry(37, 3, 7, 8, 9), ReportOutputKind::Printed, true, 3, "3/6:7,8,0"},
        {entry(37, -4), ReportOutputKind::Viewer, true, 0, "0/6:0,0,0"},
        {entry(37, 40), ReportOutputKind::Printed, true, kDesignCheckCount - 1, "8/6:0,0,0"},
        {entry(1100, 2), ReportOutputKind::Viewer, true, 2, "2/6:0,0,0"},
        {entry(1100, 2), ReportOutputKind::Printed, false, 2, ""},   // the printout has no summary
        {entry(7, 5), ReportOutputKind::Viewer, false, 5, ""},        // a code no item has
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.itemCode);
        g_CurrentCheck = 6;
        {
            const ListedItem listed(*document, c.entry, c.output);
            EXPECT_EQ(listed.shown(), c.shown);
            EXPECT_EQ(listed.context().check, c.check);
            EXPECT_EQ(listed.context().document, document.get());
            EXPECT_EQ(firstText(listed.content()), c.text);
        }
        EXPECT_EQ(g_CurrentCheck, 6);
    }
    g_CurrentCheck = 0;
}

// Everything an item shows, block by block.
std::string dump(const content::ItemContent& content) {
    std::string s;
    for (const content::Block& b : content.blocks()) {
        s += std::to_string(static_cast<int>(b.kind)) + "|" + std::to_string(b.margin) + "|" +
             std::to_string(b.count) + "|" + b.text;
        for (const content::Field& f : b.fields)
            s += "|" + f.text;
        for (const content::TableCell& cell : b.table.cells)
            s += "|" + cell.text;
        if (b.kind == content::BlockKind::Figure)
            s += "|check " + std::to_string(b.figure.check);
        s += "\n";
    }
    return s;
}

// The figures an item asks for, their numbers whole.
std::vector<content::FigureRequest> figuresOf(const content::ItemContent& content) {
    std::vector<content::FigureRequest> figures;
    for (const content::Block& b : content.blocks())
        if (b.kind == content::BlockKind::Figure)
            figures.push_back(b.figure);
    return figures;
}

// A project of the report corpus, with a scratch folder (the corpus's
// fixture); each test makes what it makes under one check and then again
// under another check current.
class AnotherCheckCurrent : public report_corpus::CorpusRoadTest {
protected:
    void SetUp() override {
        CorpusRoadTest::SetUp();
        m_document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_document, std::string(HALVANE_SOURCE_DIR) + "/examples/" + GetParam().example),
                  LoadStatus::Ok);
        if (GetParam().change != nullptr)
            GetParam().change();
    }

    // The report as halvane-report writes it; then the page list both
    // outputs take their entries from.
    void listReport() {
        halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
        const std::string project = std::string("/work/") + GetParam().name + ".pzs";
        ASSERT_FALSE(halvane::report_tool::writeReport(*m_document, {}, project, m_folder.string()).empty());
        m_report = std::make_unique<ReportOutput>(*m_document);
        ASSERT_GT(m_report->BuildPageList(), 0);
    }

    // What both outputs make of an entry: the viewer's text of it, the name
    // and bytes of every file it writes beside the text (its figures), and
    // the printed entry's draw calls.
    std::string bothOutputs(int entry) {
        // The folder is emptied rather than made anew: a report's entries
        // would otherwise make and remove some thousands of folders.
        const fs::path folder = m_folder / "entry";
        fs::create_directories(folder);
        const std::vector<fs::path> written(fs::directory_iterator(folder), fs::directory_iterator{});
        for (const fs::path& path : written)
            fs::remove_all(path);
        {
            CMirelFile file;
            file.SetOutputFolder(folder.string() + "/");
            EXPECT_FALSE(file.OpenReportFile("entry.out").empty());
            m_report->WriteReportItem(file, entry);
            file.CloseReportFile();
        }
        std::vector<fs::path> files(fs::directory_iterator(folder), fs::directory_iterator{});
        std::sort(files.begin(), files.end());
        std::string out;
        for (const fs::path& path : files) {
            std::string bytes;
            EXPECT_TRUE(halvane::files::ReadWholeFile(path.string(), bytes)) << path;
            out += "== " + path.filename().string() + "\n" + bytes + "\n";
        }
        RenderBench bench;
        int y = 1000;
        EXPECT_TRUE(PlaceTextArea(bench.page, {1000, y, 1 << 20, 1 << 20}));
        PrintItemContext context{bench.dc,  bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                                 bench.page.GetColumnX(16), &y, *m_document};
        PrintItemTable().Dispatch(context, m_document->m_reportItems[entry]);
        return out + "== printed\n" + DumpOf(bench.dc);
    }

    std::unique_ptr<ProjectDocument> m_document;
    std::unique_ptr<ReportOutput> m_report;
};

// Every builder shows its context's check, whatever check is current: the
// project's items built for each check are the same with any other
// check current. (A builder that still read the current check would show
// that one's data here.)
TEST_P(AnotherCheckCurrent, EveryBuilderFollowsTheContextsCheck) {
    for (const ReportItemInfo& info : kReportItems) {
        const int code = ReportItemCode(info.item);
        const ContentBuilder builder = ContentBuilderOf(code);
        if (builder == nullptr)
            continue;
        for (int check = 0; check < kDesignCheckCount; ++check) {
            SCOPED_TRACE(testing::Message() << "item " << code << ", check " << check);
            const ItemContext context{.check = check, .document = m_document.get()};
            content::ItemContent same;
            g_CurrentCheck = check;
            builder(same, context);
            content::ItemContent other;
            g_CurrentCheck = (check + 4) % kDesignCheckCount;
            builder(other, context);
            EXPECT_EQ(dump(other), dump(same));
            EXPECT_TRUE(figuresOf(other) == figuresOf(same));
        }
    }
}

// Both outputs follow the entry's check, whatever check is current: every
// entry of the project's report writes the same viewer text and figure
// files (names and bytes) and prints the same calls with the next check
// current. (A figure, a file name or a heading number still taken from the
// current check would differ here. So that the wrong check's data shows,
// the printed section numbers are on in every other check, and the crane
// load cases, alike in every live-load check as calculated, are scaled by
// their check while the entries are made.)
TEST_P(AnotherCheckCurrent, BothOutputsFollowTheEntrysCheck) {
    listReport();
    for (int check = 0; check < kDesignCheckCount; ++check)
        m_document->m_itemSelection[check].sectionNumbers = check % 2;
    const auto crawler = std::to_array(g_CrawlerLoadCases);
    const auto truck = std::to_array(g_TruckLoadCases);
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        for (double& v : g_CrawlerLoadCases[check].value)
            v *= 1 + check;
        for (double& v : g_TruckLoadCases[check].value)
            v *= 1 + check;
    }
    const int count = m_report->reportItemCount();
    for (int i = 0; i < count; ++i) {
        const int check = std::clamp(m_document->m_reportItems[i].check, 0, kDesignCheckCount - 1);
        SCOPED_TRACE(testing::Message() << "entry " << i << ", item " << m_document->m_reportItems[i].itemCode
                                        << ", check " << check);
        g_CurrentCheck = check;
        const std::string same = bothOutputs(i);
        g_CurrentCheck = (check + 1) % kDesignCheckCount;
        EXPECT_EQ(bothOutputs(i), same);
    }
    std::copy(crawler.begin(), crawler.end(), g_CrawlerLoadCases);
    std::copy(truck.begin(), truck.end(), g_TruckLoadCases);
}

// The examples as they are, and with every live-load kind listed (their
// vehicle and crane figures read records by check).
std::vector<report_corpus::CorpusProject> examplesAndEveryLiveLoad() {
    std::vector<report_corpus::CorpusProject> out;
    for (const report_corpus::CorpusProject& p : report_corpus::Projects())
        if (p.change == nullptr || std::string_view(p.name).ends_with("every_live_load"))
            out.push_back(p);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Corpus, AnotherCheckCurrent, testing::ValuesIn(examplesAndEveryLiveLoad()),
                         [](const testing::TestParamInfo<report_corpus::CorpusProject>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
