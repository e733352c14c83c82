// The calculation-result dialog from the frame: every check of both examples
// calculated, its results command opens the dialog with the check's pages
// and the marks of the headless tables; Previous/Next and the tree's item
// reach it; in guided mode 閉じる leads to Save As, Esc to nothing.

#include "tests/app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7View.h"
#include "data/CheckState.h"
#include "engine/CommandIds.h"
#include "input/ResultPages.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/results/CalcResultDlg.h"
#include "ui/dialogs/results/ResultPageDlgs.h"
#include "tests/support/DialogItems.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

namespace {

namespace cmd = halvane::cmd;

// The check a result dialog shows, told by its title; -1 when the title
// names none.
int checkOf(const QWidget& dialog) {
    // Titles are compared whole, so one with extra text gives -1 and not a near match. Were two
    // checks to share a title, the lower index would win.
    for (int k = 0; k < kDesignCheckCount; ++k)
        if (dialog.windowTitle().toStdString() == ResultDialogTitle(k))
            return k;
    return -1;
}

// Runs the result dialog shown, lets the test look at it, then acts on it
// (Esc unless told otherwise).
struct ResultPrompts : ScriptedPrompts {
    // Called before act while the dialog is shown; left empty, it is skipped. Both stay set until
    // a test replaces them, so they run again for each later result dialog.
    std::function<void(CCalcResultDlg&)> look;
    std::function<void(CCalcResultDlg&)> act;
    // One entry per result dialog run, in order, with -1 for an unknown title. Tests compare the
    // whole list, so a dialog opened twice or out of turn fails them.
    std::vector<int> checksShown;

    // Stands in for the modal loop: the dialog is shown, acted on and hidden here, and the caller
    // gets the result that act left in it. Dialogs of other classes keep the base class's scripted
    // answer.
    int runDialog(QDialog& dialog) override {
        auto* results = qobject_cast<CCalcResultDlg*>(&dialog);
        if (!results)
            return ScriptedPrompts::runDialog(dialog);
        // Its pages, cells and sizes are read, never looked at: nothing need
        // be drawn.
        dialog.setUpdatesEnabled(false);
        dialog.show();
        // Delivers the pending show and layout events, so that look sees the dialog as laid out.
        QApplication::processEvents();
        // Recorded ahead of look and act: a failed ASSERT there leaves just the callback, and the
        // list still has this dialog.
        checksShown.push_back(checkOf(*results));
        if (look)
            look(*results);
        if (act)
            act(*results);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QApplication::processEvents();
        dialog.hide();
        return dialog.result();
    }
};

void clickButton(CCalcResultDlg& dialog, int id) {
    // A missing control and one that is no push button both end as null here. The ASSERT leaves
    // this helper alone, and the caller goes on. Clicking a disabled button does nothing in Qt, so
    // the dialog would then stay as it was.
    auto* button = qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
    ASSERT_NE(button, nullptr);
    button->click();
}

// Builds the expected table afresh from the headless functions, for comparison with the grid on
// the page. Displacement depends on the page's axis and not on the check; the pile stresses take
// neither. A grid page of a kind without a case here would be compared with an empty table.
ResultGrid tableOf(int check, const ResultPageEntry& page) {
    switch (page.kind) {
    case ResultPageKind::StressCheck: return StressCheckGrid(check);
    case ResultPageKind::LoadCase: return LoadCaseGrid(check, page.memberIndex);
    case ResultPageKind::Embedment: return EmbedmentGrid(check);
    case ResultPageKind::Displacement: return DisplacementGrid(page.axis);
    case ResultPageKind::PileStressCheck: return PileStressGrid();
    case ResultPageKind::DeadLoad: return DeadLoadGrid(check);
    default: return {};
    }
}

GridColor colourOf(ResultMark mark) {
    switch (mark) {
    case ResultMark::Over: return GridRgb(255, 0, 0);
    case ResultMark::Within: return GridRgb(0, 0, 255);
    default: return GridModel::kDefText;
    }
}

class CalcResultDlgTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(start());
        // Run before answers is installed, so the assistant goes to the prompts already in place.
        processEvents();  // the design assistant a new project posts
        frame = app->mainFrame();
        app->setPrompts(&answers);
    }
    void TearDown() override {
        // The mode is a global and would otherwise carry over from the guided test into the next
        // one.
        g_GuidedDesignMode = 0;
        // answers is a member of this fixture and dies before the base part, so the application
        // must stop pointing to it first.
        app->setPrompts(&prompts);
        ShellTest::TearDown();
    }
    void openAndCalculate(const QString& path) {
        ASSERT_TRUE(app->OpenDocumentFile(path)) << path.toStdString();
        for (int k = 0; k < cmd::kCheckCount; ++k) {
            // Which checks can be calculated depends on the project; the disabled ones are passed
            // over and keep their state.
            if (frame->commands().isEnabled(cmd::kCalculateFirst + k)) {
                EXPECT_TRUE(frame->commands().send(cmd::kCalculateFirst + k));
            }
        }
        processEvents();
        // Drops whatever result dialogs were shown during the calculation, so the lists compared
        // later start from the test's own commands.
        answers.checksShown.clear();
    }
    void openExample(const char* suffix) {
        for (const QString& path : exampleProjects()) {
            if (path.endsWith(QLatin1String(suffix)))
                return openAndCalculate(path);
        }
        FAIL() << "no example " << suffix;
    }

    CMainFrame* frame = nullptr;
    ResultPrompts answers;
};

TEST_F(CalcResultDlgTest, EveryCalculatedCheckOpensWithItsPagesAndMarks) {
    int marked = 0;
    int opened = 0;
    answers.look = [&](CCalcResultDlg& dialog) {
        // An ASSERT in this lambda leaves the lambda, not the test; such a dialog is then missing
        // from opened.
        const int k = checkOf(dialog);
        ASSERT_GE(k, 0) << dialog.windowTitle().toStdString();
        SCOPED_TRACE(k);
        const std::vector<ResultPageEntry> pages = ResultPagesOf(k);
        ASSERT_EQ(dialog.Tab()->tabCount(), int(pages.size()));
        for (int i = 0; i < int(pages.size()); ++i) {
            SCOPED_TRACE(i);
            // The return value is not required for page 0, which may be active already; for the
            // others the switch must succeed.
            ASSERT_TRUE(dialog.Tab()->SetActivePage(i) || i == 0);
            QApplication::processEvents();
            QString caption;
            ASSERT_TRUE(dialog.Tab()->GetTabText(i, caption));
            EXPECT_EQ(caption.toStdString(), pages[size_t(i)].caption);
            auto* page = qobject_cast<CResultGridPage*>(dialog.Tab()->GetPage(i));
            if (!page) {
                auto* fields = qobject_cast<CResultFieldPage*>(dialog.Tab()->GetPage(i));
                ASSERT_NE(fields, nullptr);
                ASSERT_NE(fields->Edit(0), nullptr);
                EXPECT_FALSE(fields->Edit(0)->text().isEmpty());
                continue;
            }
            auto* grid = testsupport::item<CGridCtrl>(*page, CResultGridPage::kPlaceholderId);
            ASSERT_NE(grid, nullptr);
            const ResultGrid table = tableOf(k, pages[size_t(i)]);
            const GridModel& model = grid->Model();
            ASSERT_EQ(model.GetColumnCount(), table.columnCount());
            ASSERT_EQ(model.GetRowCount(), table.rowCount());
            for (int r = table.headingRows; r < table.rowCount(); ++r) {
                for (int c = 0; c < table.columnCount(); ++c) {
                    // The grid counts heading rows, table.rows does not. With two heading rows,
                    // grid row 2 is rows[0] and row 3 is rows[1].
                    const ResultCell* cell = &table.rows[size_t(r - table.headingRows)][size_t(c)];
                    EXPECT_EQ(grid->GetCellText(c, r).toStdString(), cell->text);
                    EXPECT_EQ(model.CellTextColor(c, r), colourOf(cell->mark)) << c << "," << r;
                    marked += cell->mark != ResultMark::None ? 1 : 0;
                }
            }
        }
        // However large the dialog grows, the grid takes only what it needs:
        // its rows and columns within its frame, no room for scroll bars.
        dialog.resize(2400, 1600);
        QApplication::processEvents();
        // The loop left the last page active, so the size is checked on that one, and not at all
        // if it holds fields.
        if (auto* page = qobject_cast<CResultGridPage*>(dialog.Tab()->GetActivePage())) {
            auto* grid = testsupport::item<CGridCtrl>(*page, CResultGridPage::kPlaceholderId);
            ASSERT_NE(grid, nullptr);
            const QSize full = grid->FullSize();
            EXPECT_LE(grid->width(), full.width());
            EXPECT_LE(grid->height(), full.height());
        }
        ++opened;
    };
    for (const QString& path : exampleProjects()) {
        SCOPED_TRACE(path.toStdString());
        openAndCalculate(path);
        std::vector<int> calculated;
        for (int k = 0; k < cmd::kCheckCount; ++k) {
            if (g_CheckState[k] == 0)
                continue;
            calculated.push_back(k);
            ASSERT_TRUE(frame->commands().send(cmd::kResultsFirst + k)) << k;
            processEvents();
        }
        EXPECT_GE(calculated.size(), 6u);
        EXPECT_EQ(answers.checksShown, calculated);
        // Esc posts nothing: no Save As, no other dialog.
        EXPECT_TRUE(answers.fileRequests.empty());
    }
    // Six dialogs from each of two examples would make 12 and fail, so one example must show more
    // than the minimum.
    EXPECT_GT(opened, 12);
    EXPECT_GT(marked, 0);
}

TEST_F(CalcResultDlgTest, NextPreviousAndTheTreeItemReachTheResults) {
    openExample(".pzs");
    std::vector<int> calculated;
    for (int k = 0; k < cmd::kCheckCount; ++k)
        if (g_CheckState[k] != 0)
            calculated.push_back(k);
    // The expected sequence below reads calculated[2].
    ASSERT_GE(calculated.size(), 3u);

    // Next, Next, then Previous, then Esc.
    int step = 0;
    // Steps 0 and 1 go forward, 2 goes back, 3 ends the chain. With checks 0, 2 and 3 calculated,
    // the dialogs shown are 0, 2, 3, 2: uncalculated ones are skipped.
    answers.act = [&step](CCalcResultDlg& dialog) {
        if (step < 2)
            clickButton(dialog, CCalcResultDlg::kNextId);
        else if (step == 2)
            clickButton(dialog, CCalcResultDlg::kPreviousId);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        ++step;
    };
    ASSERT_TRUE(frame->commands().send(cmd::kResultsFirst + calculated[0]));
    processEvents();
    processEvents();
    EXPECT_EQ(answers.checksShown, (std::vector<int>{calculated[0], calculated[1], calculated[2], calculated[1]}));

    // The first calculated check has nothing before it.
    answers.checksShown.clear();
    answers.act = [](CCalcResultDlg& dialog) {
        EXPECT_FALSE(dialog.GetDlgItem(CCalcResultDlg::kPreviousId)->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    // The tree's check item: its results through the selected-check command.
    frame->treeView()->setCurrentItem(CheckFolder(frame->treeView(), calculated[0]));
    // This command carries no check number; it takes the check from the tree's current item, which
    // must be set first.
    ASSERT_TRUE(frame->commands().send(cmd::kSelectedCheckResults));
    processEvents();
    EXPECT_EQ(answers.checksShown, std::vector<int>{calculated[0]});
}

TEST_F(CalcResultDlgTest, GuidedCloseLeadsToSaveAsEscDoesNot) {
    openExample(".pzm");
    int k = 0;
    // The bound is tested first, so with nothing calculated the loop stops at kCheckCount without
    // reading past the states, and the ASSERT ends the test.
    while (k < cmd::kCheckCount && g_CheckState[k] == 0)
        ++k;
    ASSERT_LT(k, cmd::kCheckCount);
    // Set after the example is opened and calculated, so those steps run unguided.
    g_GuidedDesignMode = 3;

    // Esc comes first because fileRequests is not cleared in between: it must still be empty here,
    // and the single request counted at the end then belongs to the close button.
    answers.act = [](CCalcResultDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
    ASSERT_TRUE(frame->commands().send(cmd::kResultsFirst + k));
    processEvents();
    EXPECT_EQ(answers.checksShown, std::vector<int>{k});
    EXPECT_TRUE(answers.fileRequests.empty());

    answers.act = [](CCalcResultDlg& dialog) { clickButton(dialog, IDOK); };
    ASSERT_TRUE(frame->commands().send(cmd::kResultsFirst + k));
    processEvents();
    EXPECT_EQ(answers.fileRequests.size(), 1u);  // the Save As chooser, cancelled
}

} // namespace
