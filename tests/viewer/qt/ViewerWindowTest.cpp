// The viewer's window on the offscreen platform: where it opens, the page
// list and the go-to-page field, and a tool bar that keeps its place.

#include "viewer/ViewerWindow.h"

#include "platform/Text.h"
#include "viewer/model/ReportModel.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string titleLine(int level, const char* text) {
    return "@Title;Name=ＭＳ ゴシック;FontSize=12.0;UnderLine=0;Section=" + std::to_string(level) + ";Text=" + text +
           ";\r\n";
}

// Pages of one text line each; headings on pages 1, 3 (two of them) and 250.
viewer::PagedDocument longReport(int pages) {
    std::string utf8;
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            utf8 += "@f;\r\n";
        if (i == 0)
            utf8 += titleLine(1, "１．床組の設計");
        if (i == 2) {
            utf8 += titleLine(2, "1.1 設計条件");
            utf8 += titleLine(2, "1.2 荷重図");
        }
        if (i == 249)
            utf8 += titleLine(1, "２．主桁の設計");
        utf8 += "@Font;Text=本文 " + std::to_string(i + 1) + "\r\n";
    }
    return viewer::PagedDocument(halvane::text::toCp932(utf8));
}

// The window's one page-number field and one page list, found among its
// widgets as a user's tool finds them, and the page its view paints.
QSpinBox* pageField(const ViewerWindow& window) { return window.findChild<QSpinBox*>(); }
QTreeWidget* pageList(const ViewerWindow& window) { return window.findChild<QTreeWidget*>(); }
int shownPage(const ViewerWindow& window) { return window.findChild<PageView*>()->page(); }

void typePage(ViewerWindow& window, const QString& number) {
    QSpinBox* field = pageField(window);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, number);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

TEST(ViewerWindow, OpensWithinTheScreen) {
    // A 1366 x 768 screen with a panel of 40 pixels: the window and the room
    // for its frame stay inside the free area.
    const QRect available(0, 0, 1366, 728);
    for (const int wanted : {1100, 2000}) {
        SCOPED_TRACE(wanted);
        const QRect g = ViewerWindow::startGeometry(available, wanted);
        EXPECT_TRUE(available.contains(g));
        EXPECT_EQ(g.width(), std::min(wanted, available.width() - 16));
        EXPECT_GE(g.height(), available.height() - 48);
    }
    // The window as built: inside the screen it starts on, as tall as it.
    ViewerWindow window(longReport(3), QStringLiteral("/tmp/report.out"));
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.geometry())) << window.geometry().width() << "x" << window.geometry().height();
    EXPECT_GT(window.geometry().height(), screen.height() / 2);
}

TEST(ViewerWindow, GoesToAPageByNumberOrHeading) {
    ViewerWindow window(longReport(301), QStringLiteral("/tmp/report.out"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(pageField(window), nullptr);
    ASSERT_NE(pageList(window), nullptr);
    ASSERT_NE(window.findChild<PageView*>(), nullptr);
    typePage(window, QStringLiteral("250"));
    EXPECT_EQ(shownPage(window), 249);
    EXPECT_EQ(pageList(window)->currentItem()->text(0), QStringLiteral("２．主桁の設計"));
    // Beyond the end (or before the start) the number is not cut to one
    // that fits: the field says so and the page stays.
    for (const char* typed : {"999", "0", "3010"}) {
        SCOPED_TRACE(typed);
        QToolTip::hideText();
        typePage(window, QString::fromLatin1(typed));
        EXPECT_EQ(shownPage(window), 249);
        EXPECT_EQ(pageField(window)->value(), 250);
        EXPECT_EQ(pageField(window)->text(), QStringLiteral("250"));
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QStringLiteral("%1 ページはありません（1～301 ページ）。").arg(typed));
    }
    QToolTip::hideText();
    typePage(window, QStringLiteral("3"));
    EXPECT_EQ(shownPage(window), 2);
    typePage(window, QStringLiteral("250"));

    // The list: the headings nested by level, each with its page number.
    QTreeWidget* list = pageList(window);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    QTreeWidgetItem* first = list->topLevelItem(0);
    ASSERT_EQ(first->childCount(), 2);
    EXPECT_EQ(first->child(1)->text(0), QStringLiteral("1.2 荷重図"));
    EXPECT_EQ(first->child(1)->text(1), QStringLiteral("3"));
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("250"));
    list->scrollToItem(first->child(1));
    const QRect row = list->visualItemRect(first->child(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(shownPage(window), 2);
    EXPECT_EQ(pageField(window)->value(), 3);
    // The heading clicked stays marked, not the first one of its page.
    EXPECT_EQ(list->currentItem(), first->child(1));
}

TEST(ViewerWindow, ToolBarKeepsItsPlace) {
    ViewerWindow window(longReport(301), QStringLiteral("/tmp/report.out"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QToolBar* bar = window.findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* next = nullptr;
    for (QAction* a : bar->actions())
        if (a->shortcut() == QKeySequence(QKeySequence::MoveToNextPage))
            next = a;
    ASSERT_NE(next, nullptr);
    QWidget* nextButton = bar->widgetForAction(next);
    const int x = nextButton->x();
    for (const int page : {9, 99, 299}) {
        window.showPage(page);
        QApplication::processEvents();
        EXPECT_EQ(nextButton->x(), x) << page + 1;
    }
}
