/*
 * Drives CViewerLauncher through refusals, argument building, starting the viewer, default paths
 * and copying into a temporary folder. The fixture's ViewerScratch gives each test its own folder
 * and catches the messages, so a refusal is checked by its text and a start by the arguments the
 * script viewer writes down. No viewer exists until a test calls installViewer, which is what lets
 * the missing-viewer refusal be reached.
 */
#include "report/document/ViewerLauncher.h"

#include "ViewerTestSupport.h"
#include "platform/Files.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using halvane::MessageIcon;

namespace {

// Ends each refusal text after its cause, and stands alone when the viewer is present but cannot
// be started.
const std::string kFailed = "Mirelの起動に失敗しました。";

class ViewerLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_document = m_scratch.folder() + "/jetty.out";
        std::ofstream(m_document) << "@f;\r\n";
    }
    // Needs at least one recorded message, as back() on an empty list is undefined; callers assert
    // the count first.
    const std::string& lastMessage() const { return m_scratch.messages.shown().back().text; }

    ViewerScratch m_scratch;
    std::string m_document;
};

TEST_F(ViewerLauncherTest, RefusalsShowTheirMessagesInOrder) {
    const CViewerLauncher launcher(m_scratch.commonFiles());
    const std::string missingDoc = m_scratch.folder() + "/missing.out";
    const std::string empty;
    const std::string missingFolder = m_scratch.folder() + "/ini";
    struct Case {
        const char* name;
        const std::string* document;
        const std::string* settings;
        std::string message;
    };
    // The viewer is missing in every case, yet only the last one reports it, so the document and
    // settings checks must come before the viewer check. A null document and an empty path are
    // told apart: the first has its own message, the second is quoted as a file not found.
    const Case cases[] = {
        {"no document", nullptr, nullptr, "ﾄﾞｷｭﾒﾝﾄが指定されていません。" + kFailed},
        {"missing document", &missingDoc, nullptr, "\"" + missingDoc + "\"のﾌｧｲﾙが見つかりません。" + kFailed},
        {"empty document path", &empty, nullptr, "\"\"のﾌｧｲﾙが見つかりません。" + kFailed},
        {"missing settings folder", &m_document, &missingFolder,
         "\"" + missingFolder + "\"のﾌｫﾙﾀﾞが見つかりません。" + kFailed},
        {"missing viewer", &m_document, nullptr,
         "\"" + m_scratch.viewerPath() + "\"の位置にMirelの実行ﾌｧｲﾙが見つかりません。" + kFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_scratch.messages.clear();
        EXPECT_TRUE(launcher.BuildViewerCommandLine(c.document, c.settings).empty());
        ASSERT_EQ(m_scratch.messages.shown().size(), 1u);
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(m_scratch.messages.shown().back().buttons, halvane::MessageButtons::Ok);
    }
    // Nothing is started when the command line is refused.
    m_scratch.messages.clear();
    EXPECT_EQ(launcher.StartViewer(missingDoc), 0);
    EXPECT_EQ(m_scratch.messages.shown().size(), 1u);
}

TEST_F(ViewerLauncherTest, CommandLineIsAnArgumentVector) {
    m_scratch.installViewer();
    const std::string folder = m_scratch.folder();
    // One separator before RBN, also from a setting that ends in '/'.
    const CViewerLauncher launcher(m_scratch.commonFiles() + "/");
    EXPECT_EQ(launcher.ViewerExecutablePath(), m_scratch.viewerPath());
    EXPECT_EQ(launcher.BuildViewerCommandLine(&m_document, nullptr),
              (std::vector<std::string>{m_scratch.viewerPath(), m_document}));
    // The settings folder is joined to its switch as one argument and precedes the document: a
    // folder /tmp/x gives "/ini/tmp/x".
    EXPECT_EQ(launcher.BuildViewerCommandLine(&m_document, &folder),
              (std::vector<std::string>{m_scratch.viewerPath(), "/ini" + folder, m_document}));
    EXPECT_TRUE(m_scratch.messages.shown().empty());
}

TEST_F(ViewerLauncherTest, StartsTheViewerOnTheDocument) {
    m_scratch.installViewer();
    const CViewerLauncher launcher(m_scratch.commonFiles());
    EXPECT_EQ(launcher.StartViewer(m_document), 1);
    // The script prints one argument a line, so a path split in two or an extra argument would
    // show as a further line.
    EXPECT_EQ(m_scratch.waitForArgs(), m_document + "\n");
    EXPECT_TRUE(m_scratch.messages.shown().empty());
}

TEST_F(ViewerLauncherTest, AViewerThatCannotRunShowsTheErrorMessage) {
    // The file exists but has no execute permission, so it passes the existence check and the
    // failure comes from the start itself.
    m_scratch.installViewer(false);
    const CViewerLauncher launcher(m_scratch.commonFiles());
    EXPECT_EQ(launcher.StartViewer(m_document), 0);
    ASSERT_EQ(m_scratch.messages.shown().size(), 1u);
    EXPECT_EQ(lastMessage(), kFailed);
    EXPECT_EQ(m_scratch.messages.shown().back().icon, MessageIcon::Error);
}

TEST_F(ViewerLauncherTest, DefaultsLookUnderTheProgramFolder) {
    EXPECT_EQ(GetProgramFolderPath(), halvane::files::ProgramFolder());
    // The program folder ends in '/' and the common-files folder does not.
    EXPECT_EQ(GetCommonFilesFolder() + "/", GetProgramFolderPath());
    EXPECT_EQ(CViewerLauncher().ViewerExecutablePath(), GetProgramFolderPath() + "RBN/VANTIR/MIREL.EXE");
    EXPECT_TRUE(FileExists(m_scratch.folder()));
    EXPECT_FALSE(FileExists(""));
}

TEST_F(ViewerLauncherTest, TempFolderAndSettingsCopy) {
    halvane::process::SetTempFolderBase(m_scratch.folder());
    const CViewerLauncher launcher;
    const std::string folder = launcher.CreateTempOutputFolder();
    // Put back before the first ASSERT, since a failed one leaves the test at once and the setting
    // would outlast the scratch folder.
    halvane::process::SetTempFolderBase("");
    ASSERT_FALSE(folder.empty());
    // rfind from position 0 can match only at the start, so 0 means the name begins with ZRK.
    EXPECT_EQ(fs::path(folder).filename().string().rfind("ZRK", 0), 0u);
    EXPECT_EQ(fs::path(folder).parent_path().string(), m_scratch.folder());

    launcher.CopyMatchingFiles(m_scratch.folder() + "/nothing.ini", folder); // silently skipped
    EXPECT_TRUE(fs::is_empty(folder));
    launcher.CopyMatchingFiles(m_document, folder);
    EXPECT_TRUE(fs::exists(folder + "/jetty.out"));
    EXPECT_TRUE(m_scratch.messages.shown().empty());
}

} // namespace
