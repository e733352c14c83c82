#include "ui/controls/ListCtrlEx.h"

#include "tests/ui/controls/RecordingDlg.h"
#include "ui/controls/ControlIds.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kListId = 1234;

// A member page's list: three columns, the second right-aligned.
struct ListDialog {
    explicit ListDialog(int rows, int height = 200) {
        dlg.resize(500, 400);
        list = new CListCtrlEx(&dlg, kListId);
        QObject::connect(list, &CListCtrlEx::itemDropped, &dlg,
                         [this](int id, int row, QPoint at) { dlg.events.push_back({"itemDropped", id, row, at.x(), at.y()}); },
                         Qt::QueuedConnection);
        list->setColumnCount(3);
        list->setHeaderLabels({QStringLiteral("寸法"), QStringLiteral("断面積"), QStringLiteral("備考")});
        list->headerItem()->setTextAlignment(1, Qt::AlignRight);
        list->header()->resizeSection(0, 120);
        list->header()->resizeSection(1, 70);
        list->header()->resizeSection(2, 80);
        for (int i = 0; i < rows; ++i) {
            auto* item = new QTreeWidgetItem(list);
            item->setText(0, QStringLiteral("H-%1×200×8×12").arg(200 + i));
            item->setText(1, QStringLiteral("%1").arg(60 + i));
        }
        list->setGeometry(10, 10, 300, height);
        dlg.show();
        dlg.activateWindow();
    }
    QPoint rowPoint(int row) const { return list->visualItemRect(list->topLevelItem(row)).center(); }
    RecordingDlg dlg;
    CListCtrlEx* list = nullptr;
};

// Drags row from its centre to `to` (viewport coordinates) and lets go.
void dragRow(ListDialog& d, int row, QPoint to) {
    QWidget* viewport = d.list->viewport();
    const QPoint from = d.rowPoint(row);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, from + QPoint(0, QApplication::startDragDistance() + 2));
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

} // namespace

TEST(ListCtrlEx, ShortenedCellEndsInEllipsisLeftAligned) {
    ListDialog d(2);
    d.list->topLevelItem(0)->setText(1, QStringLiteral("１２３４５６７８９０"));
    const CListCtrlEx::CellText cut = d.list->cellText(0, 1);
    EXPECT_TRUE(cut.shortened);
    EXPECT_TRUE(cut.text.endsWith(QStringLiteral("...")));
    EXPECT_TRUE(QStringLiteral("１２３４５６７８９０").startsWith(cut.text.chopped(3)));
    EXPECT_EQ(cut.alignment, Qt::AlignLeft);
    // What is left fits the cell less its margins.
    EXPECT_LE(QFontMetrics(d.list->font()).horizontalAdvance(cut.text) + 12, 70);

    const CListCtrlEx::CellText fits = d.list->cellText(1, 1);
    EXPECT_FALSE(fits.shortened);
    EXPECT_EQ(fits.text, QStringLiteral("61"));
    EXPECT_EQ(fits.alignment, Qt::AlignRight);
    // The first column is always left-aligned.
    EXPECT_EQ(d.list->cellText(1, 0).alignment, Qt::AlignLeft);
}

TEST(ListCtrlEx, ShorteningKeepsWholeCharactersAndAtLeastOne) {
    const QFontMetrics m(QFont(QStringLiteral("IPAGothic"), 9));
    bool shortened = false;
    EXPECT_EQ(CListCtrlEx::ShortenText(QString(), 1, 12, m, &shortened), QString());
    EXPECT_FALSE(shortened);
    // A character outside the basic plane is taken off as one.
    const QString wide = QStringLiteral("𠀋𠀋𠀋𠀋𠀋𠀋");
    const QString cut = CListCtrlEx::ShortenText(wide, m.horizontalAdvance(wide), 12, m, &shortened);
    EXPECT_TRUE(shortened);
    EXPECT_EQ((cut.size() - 3) % 2, 0);
    EXPECT_TRUE(wide.startsWith(cut.chopped(3)));
    // Nothing fits: one character stays before the "...".
    EXPECT_EQ(CListCtrlEx::ShortenText(QStringLiteral("ABCDEF"), 3, 12, m), QStringLiteral("A..."));
    // Longer than any fixed buffer: still shortened from its own end.
    const QString longText(600, QLatin1Char('x'));
    EXPECT_EQ(CListCtrlEx::ShortenText(longText, 100000, 12, m), longText);
}

TEST(ListCtrlEx, DropOutsideTheListPostsItemDroppedOnce) {
    ListDialog d(5);
    dragRow(d, 2, d.rowPoint(4));
    deliverPosted();
    EXPECT_TRUE(d.dlg.events.empty());
    // The selection did not follow the dragged pointer.
    EXPECT_EQ(d.list->currentIndex().row(), 2);

    const QPoint outside(d.list->width() + 40, 30);   // viewport coordinates, right of the list
    dragRow(d, 1, outside);
    EXPECT_TRUE(d.dlg.events.empty());   // posted, not sent
    deliverPosted();
    const QPoint screen = d.list->viewport()->mapToGlobal(outside);
    EXPECT_EQ(d.dlg.events, (std::vector<RecordedEvent>{{"itemDropped", kListId, 1, screen.x(), screen.y()}}));
}

TEST(ListCtrlEx, LastSelectedItemOutlivesTheSelection) {
    ListDialog d(5);
    d.list->setCurrentItem(d.list->topLevelItem(1));
    d.list->viewport()->grab();
    EXPECT_EQ(d.list->GetLastSelectedItem(), 1);
    d.list->setCurrentItem(d.list->topLevelItem(3));
    d.list->viewport()->grab();
    EXPECT_EQ(d.list->GetLastSelectedItem(), 3);
    // Row 3 drawn again unselected: still the last one drawn selected.
    d.list->clearSelection();
    d.list->viewport()->grab();
    EXPECT_EQ(d.list->GetLastSelectedItem(), 3);
}

TEST(ListCtrlEx, ClickItemScrollsAHiddenRowIntoViewAndSelectsIt) {
    ListDialog d(60, 120);
    QTreeWidgetItem* target = d.list->topLevelItem(45);
    ASSERT_FALSE(d.list->viewport()->rect().contains(d.list->visualItemRect(target)));
    d.list->ClickItem(45);
    EXPECT_FALSE(target->isSelected());   // the click travels through the event queue
    deliverPosted();
    EXPECT_TRUE(d.list->viewport()->rect().contains(d.list->visualItemRect(target)));
    EXPECT_TRUE(target->isSelected());
    EXPECT_EQ(d.list->currentItem(), target);
}

TEST(ListCtrlEx, FocusIsAnnounced) {
    ListDialog d(2);
    auto* other = new QLineEdit(&d.dlg);
    other->setFocus();
    d.dlg.notices.clear();
    d.list->setFocus();
    QApplication::processEvents();
    const auto focus = d.dlg.noticesOf("fieldFocus");
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back(), (RecordedEvent{"fieldFocus", kListId, 0}));
}

// The selected row is filled across its width with the active highlight,
// even in a column without text; the others with the text background.
TEST(ListCtrlEx, RowsAreFilledAcrossWithTheirBackground) {
    ListDialog d(3);
    d.list->setCurrentItem(d.list->topLevelItem(0));
    const QImage drawn = d.list->viewport()->grab().toImage();
    // A point in the empty third column, clear of any text.
    const auto at = [&](int row) {
        const QRect r = d.list->visualItemRect(d.list->topLevelItem(row));
        return drawn.pixelColor(d.list->header()->sectionPosition(2) + 40, r.center().y());
    };
    const QPalette& palette = d.list->palette();
    EXPECT_EQ(at(0), palette.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(at(1), palette.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(at(2), palette.color(QPalette::Active, QPalette::Base));
}
