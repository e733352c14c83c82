/*
 * Builds two independent dialogs, each showing one kind of read-only list with fixed sample rows.
 * All the work is done in the constructors, and the child widgets are owned by their dialog. The
 * first fills a tree-style report list, one item per row; the second fills a list box with
 * multi-column lines and then ties a heading table to it.
 */
#include "tools/screens/ListGallery.h"

#include "ui/controls/ListCtrlEx.h"
#include "ui/controls/ListTable.h"
#include "ui/controls/TableListBox.h"

#include <QHeaderView>

ReportListGallery::ReportListGallery(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("CListCtrlEx"));
    resize(440, 230);
    auto* list = new CListCtrlEx(this, 1000);
    list->setColumnCount(4);
    list->setHeaderLabels({QStringLiteral("寸法"), QStringLiteral("断面積"), QStringLiteral("単位重量"),
                           QStringLiteral("備考")});
    // Numbers right-aligned: a shortened number falls back to the left.
    list->headerItem()->setTextAlignment(1, Qt::AlignRight);
    list->headerItem()->setTextAlignment(2, Qt::AlignRight);
    const int widths[] = {150, 70, 80, 100};
    for (int c = 0; c < 4; ++c)
        list->header()->resizeSection(c, widths[c]);
    struct Row {
        const char* size;
        const char* area;
        const char* weight;
        const char* note;
    };
    const Row rows[] = {
        {"200×100×5.5×8", "26.67", "20.9", ""},
        {"250×125×6×9", "36.97", "29.0", "在庫品"},
        {"300×150×6.5×9 (長い呼び名の鋼材)", "46.78", "36.7", ""},
        {"350×175×7×11", "62.91", "1234567890.123", "ﾘｰｽ材（返却予定あり）"},
        {"400×200×8×13", "83.37", "65.4", ""},
    };
    for (const Row& r : rows) {
        // Creating the item with the list as its parent appends it, so rows keep the array's order
        // and index 3, made current below, is the row with the overlong weight.
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, QString::fromUtf8(r.size));
        item->setText(1, QString::fromUtf8(r.area));
        item->setText(2, QString::fromUtf8(r.weight));
        item->setText(3, QString::fromUtf8(r.note));
    }
    list->setGeometry(10, 10, 420, 210);
    list->setCurrentItem(list->topLevelItem(3));
}

TableGallery::TableGallery(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("CListTable"));
    resize(330, 200);
    auto* list = new CTableListBox(this);
    const int widths[] = {12, 4, 4};
    const unsigned formats[] = {CTableListBox::kColumnLeft, CTableListBox::kColumnCentred,
                                CTableListBox::kColumnCentred};
    list->SetColumnCount(3);
    list->SetColumnWidths(widths);
    list->SetColumnFormats(formats);
    list->SetFullHeightLines();
    const char* methods[] = {"打込み工法", "中掘り工法", "ﾌﾟﾚﾎﾞｰﾘﾝｸﾞ工法", "回転圧入工法", "ﾊﾞｲﾌﾞﾛ工法",
                             "場所打ち工法", "鋼管ｿｲﾙｾﾒﾝﾄ工法", "ｼﾞｪｯﾄ併用工法"};
    int i = 0;
    for (const char* m : methods) {
        // One item holds a whole line, its three columns separated by newlines. For i = 2 the
        // numbers are 0.70 and 1.10.
        list->addItem(QStringLiteral("%1\n%2\n%3")
                          .arg(QString::fromUtf8(m))
                          .arg(0.5 + 0.1 * i, 0, 'f', 2)
                          .arg(1.0 + 0.05 * i, 0, 'f', 2));
        ++i;
    }
    const int frame = 2 * list->frameWidth();
    // The 20 units are the sum of the column widths 12 + 4 + 4, and six of the eight lines fit in
    // the height. The frame is added on both sides so that it takes nothing from the columns or
    // lines.
    list->setGeometry(10, 10, 20 * list->charUnit() + frame, 6 * list->itemHeight() + frame);
    list->setCurrentRow(1);
    auto* table = new CListTable(this);
    // The heading table gets the same widths array as the list, so that headings and columns line
    // up.
    table->Create(list, this, 1001, widths, 3, 1, 1);
    table->SetHeaderText(0, 0, QStringLiteral("工法"));
    table->SetHeaderText(1, 0, QStringLiteral("σ_c"));
    table->SetHeaderText(2, 0, QStringLiteral("α^2`"));
}
