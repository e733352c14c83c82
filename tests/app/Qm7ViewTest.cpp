/*
 * Starts the application through the shell fixture and checks its project tree: the items, the
 * picture each one shows, the commands they post and the external viewer launched from it. The
 * expected pictures depend on global project data, so a test writes those globals, has the tree
 * refresh its icons and then reads the picture numbers back. Commands travel through the event
 * loop, which is why results are compared only after events have been processed. The last test
 * runs a small shell script as the viewer and uses its log to count launches.
 */
#include "tests/app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7View.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"

#include "platform/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QTreeWidgetItem>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

// The tree as "level text [picture]" lines, depth first.
void describe(const QTreeWidgetItem* item, int level, QStringList& lines) {
    // Two spaces per level, so an item at level 2 with picture 8 gives "    活荷重の設定 [8]". The
    // expected lists below depend on this exact spacing.
    lines << QStringLiteral("%1%2 [%3]")
                 .arg(QString(level * 2, u' '), item->text(0))
                 .arg(ShownPicture(item));
    for (int i = 0; i < item->childCount(); ++i)
        describe(item->child(i), level + 1, lines);
}

} // namespace

// Every picture has its icon, and no two draw alike, so that the icon an
// item shows names its picture.
TEST(Qm7View, EveryPictureHasAnIconOfItsOwn) {
    std::vector<QImage> drawn;
    for (int resource : kTreePictureIcons) {
        SCOPED_TRACE(resource);
        // Pictures are compared as rendered 16 x 16 pixels, so two resources with different
        // numbers but the same drawing still count as duplicates. A missing resource gives a null
        // image, which ends the test before the comparison.
        const QImage image = QIcon(QStringLiteral(":/icons/%1.svg").arg(resource)).pixmap(16, 16).toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), image), drawn.end());
        drawn.push_back(image);
    }
}

TEST_F(ShellTest, TreeOfANewProject) {
    ASSERT_TRUE(start());
    CQm7View* tree = app->mainFrame()->treeView();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_TRUE(MenuItem(tree)->isExpanded());
    QStringList lines;
    describe(MenuItem(tree), 0, lines);

    // New project: nothing calculated or complete, the last girder at 0 (no
    // arbitrary loads), reactions computed, formula kind 7, pile type 0.
    const QString uncalculated = QStringLiteral("    計算 [21]|    計算結果 [25]|    Mirel出力 [26]");
    // The comparison covers the whole list at once, so the order, the nesting and the picture of
    // each item must all match. Adding or moving a tree item means changing this list at the same
    // position.
    QStringList want = {
        "メニュー [0]", "  形状データ [7]", "  計算条件 [8]", "  土層データ [9]", "  極限支持力算出式 [10]",
        "  活荷重データ [1]", "    T荷重－旧活荷重 [12]", "    T荷重－Ａ活荷重 [13]", "    T荷重－Ｂ活荷重 [14]",
        "    L荷重－旧活荷重 [15]", "    L荷重－Ａ活荷重 [16]", "    L荷重－Ｂ活荷重 [17]", "    クローラクレーン [18]",
        "    トラッククレーン [19]"};
    const char* superstructure[] = {"床組の設計", "主桁の設計", "桁受けの設計"};
    for (int k = 0; k < 3; ++k) {
        want << QStringLiteral("  %1 [1]").arg(QString::fromUtf8(superstructure[k]))
             << "    活荷重の設定 [8]" << "    検討部材の設定 [8]" << "    死荷重の設定 [8]" << "    任意荷重の設定 [11]";
        // Of the three superstructure checks only the last has the girder reaction item, placed
        // after the arbitrary loads and before the calculation items.
        if (k == 2)
            want << "    主桁反力の設定 [11]";
        // Splitting at "|" yields three lines that keep their four leading spaces, which is the
        // indentation describe() gives to level 2.
        want << uncalculated.split(u'|');
    }
    want << "  中間杭の最大反力 [1]" << "    活荷重の設定 [8]" << "    死荷重の設定 [8]" << "    任意荷重の設定 [11]"
         << uncalculated.split(u'|');
    for (const char* name : {"必要根入れ長の計算", "杭の設計", "斜材の設計", "水平つなぎ材の設計"}) {
        want << QStringLiteral("  %1 [1]").arg(QString::fromUtf8(name)) << "    計算条件の設定 [8]"
             << "    検討部材の設定 [8]" << uncalculated.split(u'|');
    }
    want << "  ﾎﾞﾙﾄの設計 [1]" << "    計算条件の設定 [8]" << uncalculated.split(u'|') << "  一括出力 [1]";
    EXPECT_EQ(lines, want);

    // Every item shows the icon of its picture.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        EXPECT_FALSE((*it)->icon(0).pixmap(16, 16).isNull()) << (*it)->text(0).toStdString();
}

TEST_F(ShellTest, TreePicturesFollowTheCheckStatesAndConditions) {
    ASSERT_TRUE(start());
    CQm7View* tree = app->mainFrame()->treeView();
    for (int k = 0; k < 9; ++k)
        g_CheckState[k] = 2;
    // Check 3 alone gets state 1, so the loop below can tell the folder pictures for the two
    // states apart: 2 for state 1 and 3 for state 2.
    g_CheckState[3] = 1;
    g_CalcConditions.pileCalcType = 1;
    g_CalcConditions.bearingFormulaKind = 11;
    g_CalcConditions.computeGirderReactions = 0;
    g_ShapeData.girderPos[g_ShapeData.girderCount - 1] = 5.0;
    // The globals were written directly, so the pictures are brought up to date here before any is
    // read.
    tree->UpdateTreeIcons();

    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ShownPicture(CheckFolder(tree, k)), k == 3 ? 2 : 3);
        EXPECT_EQ(ShownPicture(ResultItem(tree, k)), 4);
        EXPECT_EQ(ShownPicture(ViewerOutputItem(tree, k)), 24);
        // Calculated checks can be calculated again, except the embedment
        // check while the pile takes the tip forces.
        EXPECT_EQ(ShownPicture(CalculateItem(tree, k)), k == 4 ? 21 : 20);
    }
    // With no check left at state 0 the batch output item shows 6, where a new project shows 1.
    EXPECT_EQ(ShownPicture(ItemNamed(MenuItem(tree), QStringLiteral("一括出力"))), 6);
    // The last girder now stands at 5.0 instead of 0, which turns the arbitrary load item from
    // picture 11 to 8.
    EXPECT_EQ(ShownPicture(FreeLoadItem(tree, 2)), 8);
    EXPECT_EQ(ShownPicture(ItemNamed(CheckFolder(tree, 2), QStringLiteral("主桁反力の設定"))), 8);
    // Soil unavailable (22), formula unavailable (23), embedment items 11.
    QStringList root;
    for (int i = 0; i < 4; ++i)
        root << QString::number(ShownPicture(MenuItem(tree)->child(i)));
    EXPECT_EQ(root, (QStringList{"7", "8", "22", "23"}));
    EXPECT_EQ(ShownPicture(CheckFolder(tree, 4)->child(0)), 11);
    EXPECT_EQ(ShownPicture(CheckFolder(tree, 4)->child(1)), 11);
    EXPECT_EQ(ShownPicture(CheckFolder(tree, 5)->child(1)), 11);
}

TEST_F(ShellTest, ActivatingItemsPostsTheirCommands) {
    ASSERT_TRUE(start());
    // Lets anything queued during start-up run before the recorder is connected, so that it cannot
    // appear in the first case.
    processEvents();
    CMainFrame* frame = app->mainFrame();
    CQm7View* tree = frame->treeView();
    std::vector<int> done;
    QObject::connect(&frame->commands(), &halvane::CommandTable::commandDone,
                     [&done](int id) { done.push_back(id); });
    // Gives check 1 a result to show while check 0 stays uncalculated; the two result items in the
    // cases below cover both outcomes.
    g_CheckState[1] = 1;
    g_CalcConditions.computeGirderReactions = 0;

    struct Case {
        QTreeWidgetItem* item;
        std::vector<int> want;
    };
    const Case cases[] = {
        {ItemNamed(MenuItem(tree), QStringLiteral("形状データ")), {32771}},
        {ItemNamed(MenuItem(tree), QStringLiteral("活荷重データ"))->child(6), {32779}},
        {ResultItem(tree, 1), {32817}},
        {ResultItem(tree, 0), {}}, // not calculated: dropped
        {ItemNamed(CheckFolder(tree, 2), QStringLiteral("主桁反力の設定")), {32880}},
        {CheckFolder(tree, 4)->child(0), {32872}},
        {CheckFolder(tree, 8)->child(0), {32803}},
        {CheckFolder(tree, 0), {}}, // check items post nothing
        {ItemNamed(MenuItem(tree), QStringLiteral("一括出力")), {108}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->text(0).toStdString());
        done.clear();
        tree->setCurrentItem(c.item);
        tree->OnTreeItemActivate();
        // Activation only posts the command, so the queue must run before the comparison. For the
        // cases that expect nothing, this also proves that no command arrives late.
        processEvents();
        EXPECT_EQ(done, c.want);
    }
}

// A double click taken twice, or clicks queued while the report is written,
// start one viewer; the report lies in the run's own temporary folder, which
// goes when the program ends.
TEST_F(ShellTest, RapidViewerCommandsStartOneViewerInTheRunsFolder) {
    makeApp();
    const QString viewerFolder = programFolder() + QStringLiteral("RBN/VANTIR");
    ASSERT_TRUE(QDir().mkpath(viewerFolder));
    const QString log = workFolder() + QStringLiteral("viewers.txt");
    {
        QFile viewer(viewerFolder + QStringLiteral("/MIREL.EXE"));
        ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
        // Each launch appends its first argument, the document path, as one line, so the number of
        // lines in the log is the number of viewers started.
        viewer.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(log).toUtf8());
        // Linux refuses to execute a file that is still open for writing, so the script is closed
        // before it can be launched.
        viewer.close();
        viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ASSERT_TRUE(start({exampleProjects().filter(QStringLiteral(".pzs")).first()}));
    // Kept now because the folder's name is needed after the program has ended, when
    // TempFolderBase() answers with a different one.
    const QString session = QString::fromStdString(halvane::process::TempFolderBase());
    EXPECT_TRUE(QFileInfo(session).fileName().startsWith(QStringLiteral("halvane-"))) << session.toStdString();

    // Every viewer the program starts inherits the write end of this pipe;
    // the read end sees its end of file once each has written and ended.
    int viewersEnded[2] = {-1, -1};
    // Both ends start as close-on-exec and the flag is then cleared on the write end alone, so a
    // viewer inherits that end and never the read end.
    ASSERT_EQ(::pipe2(viewersEnded, O_CLOEXEC), 0);
    ::fcntl(viewersEnded[1], F_SETFD, 0);
    CQm7View* tree = app->mainFrame()->treeView();
    tree->OutputReportToViewer();
    tree->OutputReportToViewer();
    processEvents();
    // The third request comes after the event loop has run, the first two before it; together they
    // must still produce a single launch.
    tree->OutputReportToViewer();
    ::close(viewersEnded[1]);
    char byte = 0;
    // This blocks until the last copy of the write end is closed, which is why the test closes its
    // own copy first. A return of 0 means end of file, so the log is complete when it is read
    // below.
    EXPECT_EQ(::read(viewersEnded[0], &byte, 1), 0);
    ::close(viewersEnded[0]);
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList documents = QString::fromUtf8(written.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(documents.size(), 1) << documents.join(u' ').toStdString();
    EXPECT_TRUE(documents[0].startsWith(session + QStringLiteral("/ZRK"))) << documents[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(documents[0]));

    // Destroying the application ends the run, which must take the session folder and the report
    // in it away.
    app.reset();
    EXPECT_FALSE(QFileInfo::exists(session));
    EXPECT_NE(halvane::process::TempFolderBase(), session.toStdString());
}
