#include "report/document/ReportOutput.h"

#include "ViewerTestSupport.h"
#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "report/document/MirelFile.h"
#include "tests/support/ScopedContentBuilder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

using content::ItemContent;

// Stand-in content of the tests: one line naming the check and the words.
void wordsLine(ItemContent& out, const ItemContext& item) {
    const ItemWords& w = item.words;
    char line[160];
    std::snprintf(line, sizeof line, "check=%d words=%d,%d,%d,%d,%d", item.check, w[0], w[1], w[2], w[3], w[4]);
    out.text(0, line);
}

// One line naming the check and whether units are written in mark-up.
void modeLine(ItemContent& out, const ItemContext& item) {
    out.text(0, "check=" + std::to_string(item.check) +
                       " markup=" + std::to_string(item.notation == UnitNotation::Report ? 1 : 0));
}

// A document's text lines as their texts alone, and its page breaks.
std::string documentTextsOf(const std::string& document) {
    constexpr std::string_view kText = "Text=";
    std::string texts;
    size_t at = 0;
    while (at < document.size()) {
        const size_t end = std::min(document.find("\r\n", at), document.size());
        const std::string_view line = std::string_view(document).substr(at, end - at);
        if (line == "@f;")
            texts += "@f;\n";
        else if (const size_t t = line.find(kText); t != std::string_view::npos)
            texts.append(line.substr(t + kText.size())).append("\n");
        at = end + 2;
    }
    return texts;
}

// Page builder of the tests: the entries of s_script, in order.
struct ScriptedEntry {
    int page;
    int code;
    int words[5];
};
std::vector<ScriptedEntry> s_script;

void scriptedBuilder(ReportPageList& report, const int*, int* entry, int* page, int check) {
    for (const ScriptedEntry& e : s_script) {
        *page = e.page;
        report.document().SetReportItem(*entry, 0, e.page, e.code, check, e.words[0], e.words[1], e.words[2],
                                        e.words[3], e.words[4]);
        ++*entry;
    }
}

class ReportOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc = std::make_unique<ProjectDocument>();
        m_report = std::make_unique<ReportOutput>(*m_doc);
        m_doc->m_viewerOutput = 1;
        m_report->SetCommonFilesFolder(m_scratch.commonFiles());
        m_program = m_scratch.folder() + "/program/";
        fs::create_directories(m_program);
        std::ofstream(m_program + "mirel.ini") << "[Viewer]\r\n";
        halvane::files::SetProgramFolder(m_program);
        m_temp = m_scratch.folder() + "/tmp";
        fs::create_directories(m_temp);
        halvane::process::SetTempFolderBase(m_temp);
        s_script.clear();
    }
    void TearDown() override {
        halvane::files::SetProgramFolder("");
        halvane::process::SetTempFolderBase("");
        ProjectDocument::ResetDesignData();
    }

    // The one report folder the run made, or "".
    std::string reportFolder() const {
        for (const auto& e : fs::directory_iterator(m_temp))
            return e.path().string();
        return {};
    }
    static std::string utf8File(const std::string& path) {
        std::string bytes;
        EXPECT_TRUE(halvane::files::ReadWholeFile(path, bytes)) << path;
        return halvane::text::toUtf8(bytes);
    }

    ViewerScratch m_scratch;
    std::unique_ptr<ProjectDocument> m_doc;
    std::unique_ptr<ReportOutput> m_report;
    std::string m_program;
    std::string m_temp;
};

TEST(ReportFileName, FollowsTheProjectPathOrTitle) {
    struct Case {
        const char* path;
        const char* title;
        const char* name;
    };
    const Case cases[] = {
        {"/home/u/work/jetty.pzm", "ignored", "jetty.out"},
        // Only '/' separates folders: a backslash or a colon is in the name.
        {"/home/u/back\\slash.pzs", "", "back\\slash.out"},
        {"/home/u/a:b.pzs", "", "a:b.out"},
        {"/home/u/a.b/jetty", "t", "jetty.out"},  // the only '.' is in a folder name
        {"/home/u/jetty.v2.pzs", "", "jetty.v2.out"},
        {"/home/u/work/jetty", "橋梁", "橋梁.out"},
        {"/home/u/work/jetty", "", "QM7MIREL.OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ReportFileName(c.path, c.title), c.name);
    }
}

TEST_F(ReportOutputTest, AnUnsavedProjectIsRefused) {
    m_doc->m_outputInclude[0] = 1;
    m_report->OutputReportToViewer("", "title");
    ASSERT_EQ(m_scratch.messages.shown().size(), 1u);
    EXPECT_EQ(m_scratch.messages.shown()[0].text,
              "入力中のデータを保存して、データの保存先を設定してください。\n\n<コメント>\n"
              "　入力中のデータは保存されていないため\n　出力ファイルの保存先が特定できません。");
    EXPECT_EQ(m_report->reportItemCount(), 0);
    EXPECT_TRUE(fs::is_empty(m_temp));
}

TEST_F(ReportOutputTest, WritesTheListWithPageBreaksAndStartsTheViewer) {
    m_scratch.installViewer();
    m_doc->m_outputInclude[0] = 1;
    g_CheckState[0] = 2;
    m_doc->m_itemSelection[0].subsectionNumbers = 0;
    m_doc->m_itemSelection[0].headingOption = 0;
    m_doc->m_itemSelection[1].subsectionNumbers = 0;
    const ScopedContentBuilder standIn({ReportItem::FreeReactionTable, ReportItem::PileMaxReactionFree,
                                        ReportItem::PileSubgradeReaction, ReportItem::MainGirderLiveReaction,
                                        ReportItem::MainGirderLiveMomentShear},
                                       wordsLine);
    m_report->SetPageBuilder(0, scriptedBuilder);
    s_script = {
        {1, 37, {-65536, 0x10001, 7, 8, 9}}, // section 0, no subsection; 7, 8, 9 are not passed
        {1, 38, {1, 1, 0, 0, 0}},
        {1, 608, {0, 0, 0, 0, 0}},
        {1, 23, {2, 0, 0, 0, 0}},
        {4, 23, {3, 0, 0, 0, 0}},  // a jump of three pages is one break
        {4, 22, {1, 2, 3, 4, 5}},   // five words
    };

    m_report->OutputReportToViewer("/home/u/work/jetty.pzm", "jetty");

    EXPECT_TRUE(m_scratch.messages.shown().empty());
    const std::string folder = reportFolder();
    ASSERT_FALSE(folder.empty());
    const std::string document = folder + "/jetty.out";
    EXPECT_EQ(documentTextsOf(utf8File(document)), "check=0 words=-65536,65537,0,0,0\n"
                                           "check=0 words=1,1,0,0,0\n"
                                           "check=0 words=0,0,0,0,0\n"
                                           "check=0 words=2,0,0,0,0\n"
                                           "@f;\n"
                                           "check=0 words=3,0,0,0,0\n"
                                           "check=0 words=1,2,3,4,5\n");
    EXPECT_EQ(m_doc->m_reportItems[2].page, 1);   // the writer moves no entry
    EXPECT_EQ(utf8File(folder + "/mirel.ini"), "[Viewer]\r\n");
    EXPECT_EQ(m_scratch.waitForArgs(), document + "\n");
    // Numbered sections and detailed output for the calculated check only.
    EXPECT_EQ(m_doc->m_itemSelection[0].subsectionNumbers, 1);
    EXPECT_EQ(m_doc->m_itemSelection[0].headingOption, 1);
    EXPECT_EQ(m_doc->m_itemSelection[1].subsectionNumbers, 0);
}

TEST_F(ReportOutputTest, OneCheckAloneIsWrittenInMarkupAndTheChoicesComeBack) {
    m_scratch.installViewer();
    for (int check : {0, 1}) {
        m_doc->m_outputInclude[check] = 1;
        g_CheckState[check] = 2;
        m_report->SetPageBuilder(check, scriptedBuilder);
    }
    m_doc->m_outputInputData = 1;
    m_doc->m_outputSummary = 1;
    const ScopedContentBuilder standIn(ReportItem::FreeReactionTable, modeLine);
    s_script = {{1, 37, {}}};

    m_report->OutputCheckToViewer(1, "/w/bridge.pzm", "");

    EXPECT_TRUE(m_scratch.messages.shown().empty());
    // Neither the input listing, the summary nor the other check.
    EXPECT_EQ(documentTextsOf(utf8File(reportFolder() + "/bridge.out")), "check=1 markup=1\n");
    EXPECT_EQ(m_doc->m_outputInclude[0], 1);
    EXPECT_EQ(m_doc->m_outputInclude[1], 1);
    EXPECT_EQ(m_doc->m_outputInputData, 1);
    EXPECT_EQ(m_doc->m_outputSummary, 1);
    for (int& state : g_CheckState)
        state = 0;
}

TEST_F(ReportOutputTest, WithoutTheViewerTheLauncherSaysSoAfterWriting) {
    m_doc->m_outputInclude[0] = 1;
    m_report->OutputReportToViewer("/w/bridge.pzm", "");
    ASSERT_EQ(m_scratch.messages.shown().size(), 1u);
    EXPECT_EQ(m_scratch.messages.shown()[0].text,
              "\"" + m_scratch.viewerPath() + "\"の位置にMirelの実行ﾌｧｲﾙが見つかりません。Mirelの起動に失敗しました。");
    EXPECT_TRUE(fs::exists(reportFolder() + "/bridge.out"));
}

// A missing temporary folder is named as missing, one the user may not
// write as such.
TEST_F(ReportOutputTest, AFolderThatCannotBeMadeStopsWithAMessage) {
    m_scratch.installViewer();
    // Root writes into a folder without write permission: /sys takes no
    // folder from anyone.
    std::string unwritable = m_scratch.folder() + "/read-only";
    fs::create_directory(unwritable);
    fs::permissions(unwritable, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(unwritable.c_str(), W_OK) == 0)
        unwritable = "/sys";
    const struct {
        std::string base;
        std::string cause;
    } cases[] = {
        {m_scratch.folder() + "/no-such-tmp", "のﾌｫﾙﾀﾞが見つかりません。"},
        {unwritable, "のﾌｫﾙﾀﾞに作業用のﾌｫﾙﾀﾞを作れません: アクセス権がありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        m_scratch.messages.clear();
        halvane::process::SetTempFolderBase(c.base);
        m_doc->m_outputInclude[0] = 1;
        m_report->OutputReportToViewer("/w/bridge.pzm", "");
        ASSERT_EQ(m_scratch.messages.shown().size(), 1u);
        EXPECT_EQ(m_scratch.messages.shown()[0].text, "\"" + c.base + "\"" + c.cause + "Mirelの起動に失敗しました。");
        EXPECT_FALSE(fs::exists(m_scratch.argsPath()));
    }
    fs::permissions(m_scratch.folder() + "/read-only", fs::perms::owner_all);
}

TEST_F(ReportOutputTest, ADocumentThatCannotBeOpenedStopsWithAMessage) {
    m_scratch.installViewer();
    m_doc->m_outputInclude[0] = 1;
    m_report->SetPageBuilder(0, scriptedBuilder);
    s_script = {{1, 100, {}}};
    // A title naming a folder that does not exist cannot be opened.
    m_report->OutputReportToViewer("/w/noextension", "sub/x");
    ASSERT_EQ(m_scratch.messages.shown().size(), 1u);
    const std::string folder = reportFolder();
    // The file and its cause, once: no second word of a missing document.
    EXPECT_EQ(m_scratch.messages.shown()[0].text,
              halvane::files::FileErrorMessage(folder + "/sub/x.out", halvane::files::FileError::MissingFolder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_FALSE(fs::exists(m_scratch.argsPath()));
}

// A document the file system refuses part way (here the file-size limit):
// the command says which file and why, once, leaves nothing
// under the document's name and starts no viewer on what reached the disk.
TEST_F(ReportOutputTest, AFailedWriteStopsWithTheFileAndItsCauseAndOpensNothing) {
    m_scratch.installViewer();
    m_doc->m_outputInclude[0] = 1;
    g_CheckState[0] = 2;
    m_report->SetPageBuilder(0, scriptedBuilder);
    const ScopedContentBuilder standIn(ReportItem::FreeReactionTable, wordsLine);
    for (int i = 0; i < 400; ++i)
        s_script.push_back({1 + i / 40, 37, {i, 0, 0, 0, 0}});
    const std::string shownPath = m_scratch.folder() + "/shown";
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8 * 1024, 8 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        m_report->OutputReportToViewer("/w/bridge.pzm", "");
        std::string shown;
        for (const auto& m : m_scratch.messages.shown())
            shown += m.text + "\n";
        std::ofstream(shownPath) << shown;
        _exit(0);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    g_CheckState[0] = 0;

    const std::string folder = reportFolder();
    ASSERT_FALSE(folder.empty());
    const std::string document = folder + "/bridge.out";
    std::ifstream in(shownPath);
    const std::string shown((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Said once: no "not found" of the document follows its real cause.
    EXPECT_EQ(shown, halvane::files::FileErrorMessage(document, halvane::files::FileError::SizeLimit) + "\n");
    EXPECT_FALSE(fs::exists(document));
    EXPECT_TRUE(fs::is_empty(folder)) << "a temporary file is left";
    EXPECT_FALSE(fs::exists(m_scratch.argsPath()));
}

// ---- dispatcher ----

class DispatcherTest : public ReportOutputTest {
protected:
    void SetUp() override {
        ReportOutputTest::SetUp();
        ASSERT_TRUE(halvane::process::MakeTempFolder("doc", m_docFolder));
        m_file.SetOutputFolder(m_docFolder);
        m_path = m_file.OpenReportFile("d.out");
        ASSERT_FALSE(m_path.empty());
    }
    std::string written() {
        m_file.CloseReportFile();
        return utf8File(m_path);
    }
    void item(int entry, int code, int check, int w1 = 0, int w2 = 0, int w3 = 0, int w4 = 0, int w5 = 0) {
        m_doc->SetReportItem(entry, code, 1, code, check, w1, w2, w3, w4, w5);
    }

    std::string m_docFolder;
    std::string m_path;
    CMirelFile m_file;
};

// Each item reads its own words of the entry and no others; the item
// catalogue decodes them once for both outputs.
TEST(ItemWords, EachItemReadsItsOwnWords) {
    struct Case {
        int code;
        ItemWords words;
    };
    const Case cases[] = {
        {1, {1, 2, 0, 0, 0}},    {20, {1, 2, 3, 4, 5}},   {22, {1, 2, 3, 4, 5}},  {27, {1, 2, 3, 4, 0}},
        {28, {1, 2, 3, 4, 0}},   {35, {1, 2, 3, 0, 0}},   {91, {1, 2, 3, 4, 0}},  {92, {1, 2, 3, 0, 0}},
        {98, {1, 2, 3, 0, 0}},   {1100, {0, 0, 0, 0, 0}},
    };
    const int entry[kItemWordCount] = {1, 2, 3, 4, 5};
    for (const Case& c : cases)
        EXPECT_EQ(ItemWordsOf(c.code, entry), c.words) << c.code;
}

// Every item the page lists may hold writes its content; the second passes
// share the first's builders; a code no item has has none.
TEST_F(DispatcherTest, EveryItemHasItsBuilder) {
    std::string missing;
    for (const ReportItemInfo& info : kReportItems) {
        const int code = ReportItemCode(info.item);
        if (ContentBuilderOf(code) == nullptr)
            missing += std::to_string(code) + "\n";
    }
    EXPECT_EQ(missing, "");
    EXPECT_EQ(ContentBuilderOf(ReportItemCode(ReportItem::MomentShearHeading)),
              ContentBuilderOf(ReportItemCode(ReportItem::MomentShearHeadingSecond)));
    EXPECT_EQ(ContentBuilderOf(7), nullptr);
}

// The writer builds each entry under its own check and leaves the current
// check as it found it, whatever the entry (no item, no builder, outside the
// list, a check past the last).
TEST_F(DispatcherTest, EntriesAreBuiltUnderTheirCheckAndLeaveTheCurrentOne) {
    const ScopedContentBuilder none(ReportItem::BraceForce, nullptr);
    const ScopedContentBuilder standIn(ReportItem::FreeReactionTable, wordsLine);
    item(0, 7, 6);          // no item
    item(1, 703, 4);        // an item without its builder
    item(2, 37, 3, 5, 6);
    item(3, 37, 12);        // a damaged check: the last one
    g_CurrentCheck = 2;
    for (int entry : {0, 1, -1, kMaxReportItems, 2, 3}) {
        m_report->WriteReportItem(m_file, entry);
        EXPECT_EQ(g_CurrentCheck, 2) << entry;
    }
    EXPECT_EQ(documentTextsOf(written()), "check=3 words=5,6,0,0,0\ncheck=8 words=0,0,0,0,0\n");
}

// The subgrade reaction only with a computed k_H; the pile member listing
// (built from content) not for a supporting pile. The content decides; the
// writer moves no entry to another page.
TEST_F(DispatcherTest, ConditionalItems) {
    item(0, 608, 5);   // member 0, the first axis
    item(1, 1011, 5);
    g_CalcConditions.kHMode = 0;        // k_H entered: no subgrade reaction section
    g_CalcConditions.pileCalcType = 1;  // a supporting pile: no pile member listing
    m_report->WriteReportItem(m_file, 0);
    m_report->WriteReportItem(m_file, 1);
    EXPECT_EQ(m_doc->m_reportItems[0].page, 1);
    EXPECT_EQ(m_doc->m_reportItems[1].page, 1);
    g_CalcConditions.pileCalcType = 0;
    m_report->WriteReportItem(m_file, 1);
    const std::string text = documentTextsOf(written());
    EXPECT_EQ(text.find("水平方向地盤反力係数の計算"), std::string::npos) << text;
    EXPECT_NE(text.find("杭の条件"), std::string::npos) << text;
}

} // namespace
