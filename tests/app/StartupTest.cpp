#include "tests/app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"

#include <QDir>
#include <QFileInfo>

TEST_F(ShellTest, MissingMemberCatalogueEndsStartUpBeforeTheWindowShows) {
    makeApp(/*withCatalogues=*/false);
    EXPECT_FALSE(start());
    ASSERT_EQ(messages.shown().size(), 1u);
    // A new project is in SI units.
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(messages.shown()[0].text,
              "部材ﾌｧｲﾙ(Wx4Buzai1.dat)が見つかりません。再度ｲﾝｽﾄｰﾙを行なってください。\n強制終了します。");
    EXPECT_EQ(messages.shown()[0].buttons, halvane::MessageButtons::Ok);
    ASSERT_NE(app->mainFrame(), nullptr);
    EXPECT_FALSE(app->mainFrame()->isVisible());
}

TEST_F(ShellTest, NewProjectPostsTheDesignAssistant) {
    ASSERT_TRUE(start());
    EXPECT_TRUE(app->mainFrame()->isVisible());
    EXPECT_TRUE(prompts.dialogsRun.isEmpty()); // posted, not yet run
    g_GuidedDesignMode = 3;
    processEvents();
    EXPECT_EQ(prompts.dialogsRun, QStringList{QStringLiteral("DesignAssistantDlg")});
    // The guided mode lasts exactly as long as the assistant is open.
    EXPECT_EQ(g_GuidedDesignMode, 0);
    EXPECT_EQ(app->document()->GetTitle(), QStringLiteral("新規"));
    EXPECT_EQ(app->mainFrame()->windowTitle(), QStringLiteral("新規 - Halvane"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ShellTest, CurrentFolderFollowsTheMostRecentFile) {
    const QString folder = workFolder() + QStringLiteral("projects");
    ASSERT_TRUE(QDir().mkpath(folder));
    app.reset();
    makeApp();
    app->profile().addRecentFile(folder + QStringLiteral("/a.pzm"));
    ASSERT_TRUE(start());
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
}

TEST_F(ShellTest, EmptyRecentListLeavesTheCurrentFolder) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(start());
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST(ProjectFileArgument, SkipsTheSwitchesOfPrinting) {
    EXPECT_EQ(ProjectFileArgument({}), QString());
    EXPECT_EQ(ProjectFileArgument({QStringLiteral("/tmp/a.pzs")}), QStringLiteral("/tmp/a.pzs"));
    EXPECT_EQ(ProjectFileArgument({QStringLiteral("/P"), QStringLiteral("b.pzm")}), QStringLiteral("b.pzm"));
}
