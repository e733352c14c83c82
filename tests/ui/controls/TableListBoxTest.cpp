#include "ui/controls/ListTable.h"
#include "ui/controls/TableListBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A dialog with the machinery list's table: widths (2, 12), centred and
// left-aligned columns, one heading row.
struct TableDialog {
    explicit TableDialog(int rows, int visibleRows, bool fullHeight = false) {
        dialog.resize(400, 400);
        list = new CTableListBox(&dialog);
        list->SetColumnCount(2);
        const int widths[] = {2, 12};
        const unsigned formats[] = {CTableListBox::kColumnCentred, CTableListBox::kColumnLeft};
        list->SetColumnWidths(widths);
        list->SetColumnFormats(formats);
        if (fullHeight)
            list->SetFullHeightLines();
        for (int i = 0; i < rows; ++i)
            list->addItem(QStringLiteral("%1\nクレーン %1").arg(i + 1));
        const int height = (visibleRows + 1) * list->itemHeight() + 2 * list->frameWidth();
        list->setGeometry(10, 10, 14 * list->charUnit() + 2 * list->frameWidth(), height);
        table = new CListTable();
        EXPECT_TRUE(table->Create(list, &dialog, 1500, widths, 2, 1, 1));
        table->SetHeaderText(0, 0, QStringLiteral("No"));
        table->SetHeaderText(1, 0, QStringLiteral("名称"));
        dialog.show();
    }
    QWidget dialog;
    CTableListBox* list = nullptr;
    CListTable* table = nullptr;
};

// The x (client coordinates) of every upright line the table draws through
// its heading row, read from the drawn table.
std::vector<int> headingLines(CListTable& table) {
    const QImage drawn = table.grab().toImage();
    const QRect client = table.contentsRect();
    const QColor ink = table.palette().color(QPalette::WindowText);
    const int y = client.top() + 2; // below the top edge, above any heading text
    std::vector<int> lines;
    for (int x = 0; x < drawn.width(); ++x)
        if (drawn.pixelColor(x, y) == ink)
            lines.push_back(x - client.left());
    return lines;
}

} // namespace

TEST(TableListBox, ShortRowsRepeatTheirLastPart) {
    QWidget parent;
    CTableListBox list(&parent);
    list.SetColumnCount(4);
    const int widths[] = {4, 4, 4, 4};
    const unsigned formats[] = {CTableListBox::kColumnLeft, CTableListBox::kColumnCentred,
                                CTableListBox::kColumnRight, CTableListBox::kColumnLeft};
    list.SetColumnWidths(widths);
    list.SetColumnFormats(formats);
    EXPECT_EQ(list.columnTexts(QStringLiteral("a\nb")),
              (QStringList{QStringLiteral(" a"), QStringLiteral("b"), QStringLiteral("b "), QStringLiteral(" b")}));
    // Empty parts get no space.
    EXPECT_EQ(list.columnTexts(QStringLiteral("\n\nc\n")),
              (QStringList{QString(), QString(), QStringLiteral("c "), QString()}));
}

TEST(TableListBox, LastColumnReachesTheRightEdge) {
    QWidget parent;
    CTableListBox list(&parent);
    list.SetColumnCount(3);
    const int widths[] = {19, 4, 4};
    list.SetColumnWidths(widths);
    const int unit = list.charUnit();
    ASSERT_GT(unit, 0);
    const QRect row(0, 20, 40 * unit, 18);
    const QVector<QRect> cells = list.columnRects(row);
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0], QRect(0, 20, 19 * unit, 18));
    EXPECT_EQ(cells[1], QRect(19 * unit, 20, 4 * unit, 18));
    EXPECT_EQ(cells[2].left(), 23 * unit);
    EXPECT_EQ(cells[2].right(), row.right());
}

TEST(ListTable, ScrollBarWidensTableAndListAndAddsTheCornerBox) {
    TableDialog few(3, 5);
    TableDialog many(30, 5);
    const int bar = many.table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ASSERT_GT(bar, 0);
    EXPECT_EQ(many.table->width(), few.table->width() + bar);
    EXPECT_EQ(many.list->width(), few.list->width() + bar);
    // The list sits below the heading row, both windows on the same left edge.
    EXPECT_EQ(many.list->y(), many.table->y() + many.list->itemHeight());
    EXPECT_EQ(many.list->x(), many.table->x());
    // The last heading cell keeps its width in character units: its frame
    // runs from the end of the first column's 2 units to 14 (its right edge
    // stroked one pixel past the cell), not out to the corner box.
    const int unit = many.list->charUnit();
    const std::vector<int> lines = headingLines(*many.table);
    EXPECT_NE(std::find(lines.begin(), lines.end(), 2 * unit), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), 14 * unit + 1), lines.end());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](int x) { return x > 2 * unit && x < 14 * unit + 1; }),
              0);
    // Right of that cell, above the bar, the corner box fills the heading
    // row: its bottom edge closes it at the heading's height.
    const QImage drawn = many.table->grab().toImage();
    const QPoint origin = many.table->contentsRect().topLeft();
    const QColor ink = many.table->palette().color(QPalette::WindowText);
    const int heading = many.list->itemHeight();
    const int inBox = origin.x() + (14 * unit + 2 + many.table->contentsRect().width() - 3) / 2;
    ASSERT_GT(inBox - origin.x(), 14 * unit + 1);
    EXPECT_EQ(drawn.pixelColor(inBox, origin.y() + heading), ink);
    EXPECT_NE(drawn.pixelColor(inBox, origin.y() + heading - 1), ink);
    EXPECT_NE(drawn.pixelColor(inBox, origin.y() + heading + 1), ink);
    EXPECT_FALSE(many.table->SetHeaderText(2, 0, QStringLiteral("x")));
    EXPECT_FALSE(many.table->SetHeaderText(0, 1, QStringLiteral("x")));
}

TEST(ListTable, ScriptHeadingIsSmallerBottomAlignedAndCentredByTheEstimate) {
    TableDialog t(3, 5);
    // The second column's heading cell: 12 units from the first column's 2.
    const int charUnit = t.list->charUnit();
    const QRect cell(QPoint(2 * charUnit, 0), QPoint(14 * charUnit - 1, t.list->itemHeight() - 1));
    const QVector<CListTable::HeadingRun> runs = t.table->layoutHeading(QStringLiteral("σ_c"), cell);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].text, QStringLiteral("σ"));
    EXPECT_EQ(runs[0].kind, CListTable::RunKind::Normal);
    EXPECT_EQ(runs[1].text, QStringLiteral("c"));
    EXPECT_EQ(runs[1].kind, CListTable::RunKind::Subscript);

    // Headings are in the dialog's font, raised and lowered runs in it at
    // nine tenths of its size.
    const QFont dialogFont = t.dialog.font();
    const int unit = QFontInfo(dialogFont).pixelSize();
    QFont scriptFont = dialogFont;
    scriptFont.setPixelSize(static_cast<int>(unit * 0.9));
    // "σ" is two CP932 cells, "c" one.
    const int estimate = unit * 2 / 2 + QFontInfo(scriptFont).pixelSize() * 1 / 2 + 3;
    EXPECT_EQ(t.table->estimateLineWidth(QStringLiteral("σ_c")), estimate);
    EXPECT_EQ(runs[0].topLeft.x(), cell.left() + (cell.width() - estimate) / 2);
    const int lineTop = cell.top() + (cell.height() - unit) / 2;
    EXPECT_EQ(runs[0].topLeft.y(), lineTop);
    EXPECT_EQ(runs[1].topLeft.x(), runs[0].topLeft.x() + QFontMetrics(dialogFont).horizontalAdvance(QStringLiteral("σ")));
    EXPECT_EQ(runs[1].topLeft.y(), lineTop + unit - QFontMetrics(scriptFont).height());

    // Two lines share the cell height; a raised run stays at the line top.
    const QRect tall(0, 0, 60, 41);
    const auto twoLines = t.table->layoutHeading(QStringLiteral("A\nm^2"), tall);
    ASSERT_EQ(twoLines.size(), 3);
    EXPECT_EQ(twoLines[0].topLeft.y(), (20 - unit) / 2);
    EXPECT_EQ(twoLines[1].topLeft.y(), 20 + (21 - unit) / 2);
    EXPECT_EQ(twoLines[2].kind, CListTable::RunKind::Superscript);
    EXPECT_EQ(twoLines[2].topLeft.y(), twoLines[1].topLeft.y());
}

TEST(TableListBox, FullHeightSeparatorsRunBelowTheLastRow) {
    const QColor silver(192, 192, 192);
    for (bool fullHeight : {false, true}) {
        SCOPED_TRACE(fullHeight);
        TableDialog t(2, 6, fullHeight);
        QApplication::processEvents();
        const QImage image = t.list->viewport()->grab().toImage();
        const int x = 2 * t.list->charUnit() - 1;   // right edge of the first column
        const int belowRows = 3 * t.list->itemHeight() + 4;
        ASSERT_LT(belowRows, image.height());
        EXPECT_EQ(image.pixelColor(x, belowRows) == silver, fullHeight);
        // Over the rows the separator is there either way.
        EXPECT_EQ(image.pixelColor(x, t.list->itemHeight() / 2), silver);
    }
}
