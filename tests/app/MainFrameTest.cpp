/*
 * Starts the program through the ShellTest fixture and checks its main frame: window size, menus,
 * tool bar, command rules, tree, edit indicator and dialogs. Most tests call start(), then send
 * command ids or set the shared g_ records directly and read back what the frame shows. Commands
 * and resizes may leave work in the event queue, so processEvents() comes before such results are
 * read. The guided-run test swaps in its own prompts and message sink, which write to one log, so
 * that the order of screens and questions can be compared as text.
 */
#include "tests/app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "app/Qm7View.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "ui/controls/FlatToolBar.h"
#include "ui/dialogs/design/DesignDialogSupport.h"
#include "ui/dialogs/design/LiveLoadSettingDlg.h"
#include "tests/support/RecordingMessages.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>

#include <cstring>
#include <vector>

namespace {

// Matches the whole title, the "&" mark included, and gives null when no menu has it. itemsOf
// reads its menu without a null check, so the titles passed on to it must be exact.
QMenu* popupNamed(QMenuBar* bar, const QString& title) {
    for (QAction* a : bar->actions()) {
        if (a->menu() && a->text() == title)
            return a->menu();
    }
    return nullptr;
}

// Item texts of a popup, "-" for a separator, "Title>" for a sub-popup.
QStringList itemsOf(const QMenu* menu) {
    // Only plain items are left out when hidden; separators and sub-popups are listed either way.
    // The separator test comes first, so a separator never adds its text.
    QStringList items;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            items << QStringLiteral("-");
        else if (a->menu())
            items << a->text() + u'>';
        else if (a->isVisible())
            items << a->text();
    }
    return items;
}

// A message box waits for its answer in an event loop of its own, where
// whatever was posted before it runs. This sink does the same and notes when
// a question was shown and when it was answered.
struct EventLoopMessages : halvane::RecordingMessages {
    explicit EventLoopMessages(QStringList& log) : log(log) {}
    halvane::MessageAnswer show(std::string_view text, std::string_view caption, halvane::MessageButtons buttons,
                                halvane::MessageIcon icon) override {
        log << QStringLiteral("question");
        // Several rounds, so that work posted by an event of one round still gets its turn before
        // "answered" is logged. A next screen posted too early would therefore show up between the
        // two entries.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        log << QStringLiteral("answered");
        // The base class records the text and supplies the answer only after the events have run.
        return RecordingMessages::show(text, caption, buttons, icon);
    }
    QStringList& log;
};

// The guided run: on the main girder's live-load screen the floor system's
// settings are taken (a change) and Next pressed; on the member screen that
// follows, the girder support and the intermediate piles are calculated.
struct GuidedChainPrompts : ScriptedPrompts {
    explicit GuidedChainPrompts(QStringList& log) : log(log) {}
    int runDialog(QDialog& dialog) override {
        log << QString::fromLatin1(dialog.metaObject()->className());
        // The live-load screen is driven here and never reaches ScriptedPrompts. The data link
        // comes before Next, so the settings have already changed when the screen is left.
        if (auto* live = qobject_cast<CLiveLoadSettingDlg*>(&dialog)) {
            live->show();
            QCoreApplication::processEvents();
            live->OnDataLink(32898);
            live->OnCommand(design_dlg::kNextId, 0);
            return live->result();
        }
        // The last log entry is the class name added at the top of this call, so this asks which
        // dialog is being run now.
        if (!calculated && log.last() == QLatin1String("CSuperstructureMemberSettingDlg")) {
            // Set before the commands are sent: one of them may run a dialog and come back into
            // this method, which must not send them a second time.
            calculated = true;
            for (const int check : {kCheckGirderSupport, kCheckIntermediatePile})
                frame->commands().send(32807 + check);
        }
        return ScriptedPrompts::runDialog(dialog);
    }
    QStringList& log;
    // Null until the test sets it after start(); it must be set before the member screen runs,
    // because the calculations are sent through it.
    CMainFrame* frame = nullptr;
    bool calculated = false;
};

} // namespace

class GuidedChainTest : public ShellTest {
protected:
    void TearDown() override {
        // The guided mode is a global and would otherwise carry over into the next test. The sink
        // goes back to the fixture's own messages because `questions` is destroyed with this
        // fixture.
        g_GuidedDesignMode = 0;
        halvane::SetMessageSink(&messages);
        ShellTest::TearDown();
    }
    // Declared before the two members that hold a reference to it, since members are made in the
    // order of their declaration.
    QStringList log;
    EventLoopMessages questions{log};
    GuidedChainPrompts chain{log};
};

TEST_F(GuidedChainTest, LinkQuestionIsAnsweredBeforeTheNextScreen) {
    makeApp();
    app->setPrompts(&chain);
    ASSERT_TRUE(start({exampleProjects().filter(QStringLiteral("jetty-si.pzs")).first()}));
    processEvents();
    chain.frame = app->mainFrame();
    halvane::SetMessageSink(&questions);
    // The floor system's settings differ from the main girder's, so taking
    // them is a change.
    g_LiveLoadSettings[kCheckFloorSystem].impact[0][0] += 0.125;
    const SLiveLoadSetting before = g_LiveLoadSettings[kCheckMainGirder];
    // Drops whatever start() logged, so that the first entries below belong to the guided run
    // alone.
    log.clear();
    g_GuidedDesignMode = 3;

    ASSERT_TRUE(app->mainFrame()->commands().send(32787)); // the main girder's live loads
    processEvents();

    ASSERT_GE(log.size(), 4);
    // Only the first four entries are fixed; later screens may follow. If the member screen opened
    // while the question was still waiting, its name would stand before "answered" and the texts
    // would differ.
    EXPECT_EQ(log.mid(0, 4).join(u' ').toStdString(),
              "CLiveLoadSettingDlg question answered CSuperstructureMemberSettingDlg");
    ASSERT_FALSE(questions.shown().empty());
    // rfind with position 0 can match only at the start, so this asks whether the question begins
    // with that sentence.
    EXPECT_EQ(questions.shown()[0].text.rfind("データが変更されました。", 0), 0u);
    EXPECT_NE(std::memcmp(&g_LiveLoadSettings[kCheckMainGirder], &before, sizeof before), 0);
    // The link cleared what the change touched; the checks calculated after
    // it keep their results.
    EXPECT_EQ(g_CheckState[kCheckMainGirder], 0);
    EXPECT_NE(g_CheckState[kCheckGirderSupport], 0);
    EXPECT_NE(g_CheckState[kCheckIntermediatePile], 0);
}

TEST_F(ShellTest, FrameOpensAt800By600CentredAndKeepsItsMinimum) {
    ASSERT_TRUE(start());
    CMainFrame* frame = app->mainFrame();
    EXPECT_EQ(frame->size(), QSize(800, 600));
    EXPECT_EQ(frame->minimumSize(), QSize(600, 480));
    const QRect area = frame->screen()->availableGeometry();
    // Centred in the area left free by panels, with that area's own origin added. An area of 1920
    // by 1080 at 0,0 gives 560,240.
    EXPECT_EQ(frame->pos(), QPoint(area.x() + (area.width() - 800) / 2, area.y() + (area.height() - 600) / 2));

    // Both sides are below the minimum, so each is raised on its own: 300 to 600 and 200 to 480.
    frame->resize(300, 200);
    EXPECT_EQ(frame->size(), QSize(600, 480));

    frame->resize(800, 600);
    processEvents();
    // The tree starts at a quarter of the client width.
    const QSplitter* splitter = frame->splitter();
    // The quarter is taken of the whole width, handle included, while the panes share what the
    // handle leaves; the tolerance covers that and the rounding.
    EXPECT_NEAR(splitter->sizes()[0], splitter->width() / 4, splitter->handleWidth() + 1);
}

TEST_F(ShellTest, MenuBarHoldsTheJapaneseMenuWithItsAccelerators) {
    ASSERT_TRUE(start());
    QMenuBar* bar = app->mainFrame()->menuBar();
    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text();
    // Whole lists are compared, so a moved, missing or additional menu fails as well as a changed
    // accelerator.
    EXPECT_EQ(titles, (QStringList{"ﾌｧｲﾙ(&F)", "共通(&C)", "条件(&N)", "計算(&L)", "結果(&R)", "登録(&E)",
                                   "表示(&V)", "ﾍﾙﾌﾟ(&H)"}));

    EXPECT_EQ(itemsOf(popupNamed(bar, "ﾌｧｲﾙ(&F)")),
              (QStringList{"新規作成(&N)\tCtrl+N", "開く(&O)...\tCtrl+O", "上書き保存(&S)\tCtrl+S",
                           "名前を付けて保存(&A)...", "設計補助(&W)", "-", "一括出力(&P)...", "-", "最新のﾌｧｲﾙ", "-",
                           "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"}));
    EXPECT_EQ(itemsOf(popupNamed(bar, "共通(&C)")),
              (QStringList{"単位系選択(&U)...", "-", "形状ﾃﾞｰﾀ(&K)...", "計算条件(&C)...", "土層ﾃﾞｰﾀ(&S)...",
                           "極限支持力算出式(&F)...", "-", "活荷重ﾃﾞｰﾀ(&L)>"}));
    EXPECT_EQ(itemsOf(popupNamed(bar, "条件(&N)")),
              (QStringList{"床組の設計(&Y)>", "主桁の設計(&S)>", "桁受けの設計(&K)>", "中間杭の最大反力(&C)>",
                           "必要根入れ長の計算(&N)>", "杭の設計(&U)>", "斜材の設計(&Z)>", "水平つなぎ材の設計(&H)>",
                           "ﾎﾞﾙﾄの設計(&B)..."}));
    EXPECT_EQ(itemsOf(popupNamed(bar, "表示(&V)")),
              (QStringList{"ﾂｰﾙ ﾊﾞｰ(&T)", "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "-", "ｵﾌﾟｼｮﾝ(&O)..."}));
    // Without the manual beside the program, Help holds the about item only.
    EXPECT_EQ(itemsOf(popupNamed(bar, "ﾍﾙﾌﾟ(&H)")), QStringList{"ﾊﾞｰｼﾞｮﾝ情報(&A)..."});

    CMainFrame* frame = app->mainFrame();
    // The text after the tab in an item is only what the menu displays; the key that works is the
    // action's shortcut, so it is checked separately.
    EXPECT_EQ(frame->action(57600)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(frame->action(57601)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(frame->action(57603)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(frame->action(32890)->text(), QStringLiteral("任意荷重の設定(&F)..."));
    EXPECT_EQ(frame->action(32824)->text(), QStringLiteral("ﾎﾞﾙﾄの設計..."));
}

TEST_F(ShellTest, ManualItemComesBeforeAboutWhenTheManualIsThere) {
    makeApp();
    // An empty file is enough, as only its presence counts here. It is made before start() so that
    // the frame finds it.
    QFile pdf(programFolder() + QStringLiteral("Halvane.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    ASSERT_TRUE(start());
    EXPECT_EQ(itemsOf(popupNamed(app->mainFrame()->menuBar(), QStringLiteral("ﾍﾙﾌﾟ(&H)"))),
              (QStringList{"Halvane のマニュアルを表示(&M)", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."}));
    EXPECT_TRUE(app->mainFrame()->commands().isEnabled(57672));
}

TEST_F(ShellTest, ManualItemOpensTheManualBesideTheProgram) {
    makeApp();
    QFile pdf(programFolder() + QStringLiteral("Halvane.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    ASSERT_TRUE(start());
    QMenu* help = popupNamed(app->mainFrame()->menuBar(), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    ASSERT_NE(help, nullptr);
    const FakeOpener opener(workFolder(), 0);
    ASSERT_TRUE(opener.isValid());
    // The item is found by the command id in its data, not by its text. If none carries the id,
    // nothing is triggered and the check of the arguments fails.
    for (QAction* item : help->actions())
        if (item->data().toInt() == 57672)
            item->trigger();
    FakeOpener::waitForOpeners();
    // The path and one line end are the whole record, so a further argument would fail the test.
    EXPECT_EQ(opener.arguments(), programFolder() + QStringLiteral("Halvane.pdf\n"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ShellTest, ToolBarHoldsItsButtonsInOrderWithPictures) {
    ASSERT_TRUE(start());
    QList<int> ids;
    for (QAction* a : app->mainFrame()->toolBar()->actions()) {
        // Separators go in as 0, so the list below checks the grouping along with the order.
        ids << (a->isSeparator() ? 0 : a->data().toInt());
        if (!a->isSeparator()) {
            SCOPED_TRACE(a->data().toInt());
            EXPECT_FALSE(a->icon().pixmap(16, 16).isNull());
            EXPECT_FALSE(a->toolTip().contains(u'&'));
        }
    }
    EXPECT_EQ(ids, (QList<int>{57600, 57601, 57603, 0, 32771, 32772, 32773, 32781, 0, 57664}));
    EXPECT_EQ(app->mainFrame()->toolBar()->iconSize(), QSize(16, 16));
}

TEST_F(ShellTest, CommandsFollowTheirRules) {
    ASSERT_TRUE(start());
    CMainFrame* frame = app->mainFrame();
    halvane::CommandTable& commands = frame->commands();
    // A new project: nothing calculated, no girder placed.
    EXPECT_FALSE(commands.isEnabled(108));
    EXPECT_FALSE(commands.isEnabled(32816));
    EXPECT_FALSE(commands.isEnabled(32888));
    EXPECT_FALSE(commands.isEnabled(32880)); // reactions are computed
    EXPECT_TRUE(commands.isEnabled(32771));

    g_ShapeData.girderPos[g_ShapeData.girderCount - 1] = 6.0;
    g_CheckState[1] = 2;
    g_CalcConditions.bearingFormulaKind = 11;
    g_CalcConditions.pileCalcType = 1;
    // The table's isEnabled is asked directly elsewhere in this test, but the actions hold a state
    // of their own, which OnIdle brings up to date with the records changed above.
    frame->OnIdle();
    EXPECT_TRUE(frame->action(108)->isEnabled());
    EXPECT_TRUE(frame->action(32817)->isEnabled());
    EXPECT_TRUE(frame->action(32891)->isEnabled());
    EXPECT_FALSE(frame->action(32773)->isEnabled()); // soil without use
    EXPECT_FALSE(frame->action(32781)->isEnabled());
    EXPECT_FALSE(frame->action(32872)->isEnabled());
    EXPECT_FALSE(frame->action(32875)->isEnabled());
    // Check 4 is off while the tip forces are taken, even when calculated.
    g_CheckState[4] = 2;
    EXPECT_FALSE(commands.isEnabled(32820));
    EXPECT_FALSE(commands.isEnabled(32811));
}

TEST_F(ShellTest, PostedDisabledCommandFromTheTreeIsDropped) {
    ASSERT_TRUE(start());
    // Run before the connection is made, so that commands from the opening of the project are not
    // counted in `done`.
    processEvents(); // the design assistant of the new project
    CMainFrame* frame = app->mainFrame();
    std::vector<int> done;
    QObject::connect(&frame->commands(), &halvane::CommandTable::commandDone,
                     [&done](int id) { done.push_back(id); });
    CQm7View* tree = frame->treeView();

    // No girder placed: the arbitrary-load screen is disabled.
    tree->setCurrentItem(FreeLoadItem(tree, 0));
    tree->OnTreeItemActivate();
    // Activating an item only posts its command; without this the list would be empty whether or
    // not the command was dropped.
    processEvents();
    EXPECT_TRUE(done.empty());

    g_ShapeData.girderPos[g_ShapeData.girderCount - 1] = 6.0;
    tree->OnTreeItemActivate();
    processEvents();
    // Exactly one entry: the command refused earlier was not kept back to run once the girder was
    // placed.
    EXPECT_EQ(done, std::vector<int>{32888});
}

TEST_F(ShellTest, EditIndicatorShowsWhileTheProjectIsModified) {
    ASSERT_TRUE(start());
    QLabel* indicator = app->mainFrame()->findChild<QLabel*>(QStringLiteral("indicator59143"));
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->text().isEmpty());
    app->document()->SetModifiedFlag(true);
    EXPECT_EQ(indicator->text(), QStringLiteral("編集"));
    // The file name is queued before the command is sent, because Save As asks for it while send()
    // is still running.
    prompts.files.push_back(workFolder() + QStringLiteral("saved.pzs"));
    EXPECT_TRUE(app->mainFrame()->commands().send(57603)); // no path yet: Save As
    EXPECT_TRUE(indicator->text().isEmpty());
    EXPECT_EQ(app->document()->GetTitle(), QStringLiteral("saved.pzs"));
}

TEST_F(ShellTest, AboutAndUnitSystemCommandsOpenTheirDialogs) {
    ASSERT_TRUE(start());
    processEvents();
    // Forgets the dialogs run at start, so that the list holds just the two opened below.
    prompts.dialogsRun.clear();
    const int unitSystem = g_UnitSystem;
    EXPECT_TRUE(app->mainFrame()->commands().send(57664));
    EXPECT_TRUE(app->mainFrame()->commands().send(32881));
    EXPECT_EQ(prompts.dialogsRun, (QStringList{"AboutDlg", "UnitSystemDlg"}));
    EXPECT_EQ(g_UnitSystem, unitSystem); // cancelled
}

