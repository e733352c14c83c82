/*
 * Two modal dialogs edit a list of names: one asks for a single new name, the other adds, deletes
 * and reorders the entries. The list dialog copies the names it was given into its list widget
 * when it is first shown, and from then on the buttons and dragging change only that widget. OK
 * reads the widget back into the name list in its final order. Cancel skips that copy, so the
 * caller still finds the names it set.
 */
#include "ui/dialogs/design/MiscLoadListDlg.h"

#include "input/LoadScreenRules.h"
#include "platform/Messages.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/TextEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* makeListButton(QWidget* parent, const QString& text, int id) {
    auto* b = new QPushButton(text, parent);
    setControlId(b, id);
    return b;
}

} // namespace

// ---- new name ----

CNewNameDlg::CNewNameDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("新規名称"));
    m_edit = new CTextEdit(this);
    setControlId(m_edit, 1315);
    // The record keeps 19 bytes and its NUL: a longer name would not fit.
    m_edit->SetText(QString(), "%19s");
    auto* ok = makeListButton(this, QStringLiteral("OK"), IDOK);
    ok->setDefault(true);
    auto* cancel = makeListButton(this, QStringLiteral("ｷｬﾝｾﾙ"), IDCANCEL);
    // The slot is virtual, so this connection to QDialog::accept runs the override below, which
    // takes the name before the dialog closes.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);
}

// The name is set nowhere else, so after Cancel it is still the empty string it started as.
void CNewNameDlg::accept() {
    m_name = QString::fromStdString(FitMiscName(m_edit->GetText().toStdString()));
    QDialog::accept();
}

// ---- name list ----

CMiscLoadListDlg::CMiscLoadListDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("雑荷重"));
    m_list = new QListWidget(this);
    setControlId(m_list, 1309);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* buttons = new QVBoxLayout;
    struct Button {
        const char* text;
        int id;
    };
    // The table's order is the order of the buttons from top to bottom. An id without a case of
    // its own in the switch falls to the arrows' branch, where any id but 1313 moves the row down.
    const Button defs[] = {{"OK", IDOK},        {"ｷｬﾝｾﾙ", IDCANCEL}, {"新規(&N)", 1310},
                           {"削除(&L)", 1311}, {"↑(&U)", 1313},     {"↓(&D)", 1314}};
    for (const Button& d : defs) {
        QPushButton* b = makeListButton(this, QString::fromUtf8(d.text), d.id);
        buttons->addWidget(b);
        switch (d.id) {
        case IDOK:
            b->setDefault(true);
            connect(b, &QPushButton::clicked, this, &QDialog::accept);
            break;
        case IDCANCEL:
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
            break;
        case 1310:
            connect(b, &QPushButton::clicked, this, &CMiscLoadListDlg::OnNew);
            break;
        case 1311:
            connect(b, &QPushButton::clicked, this, &CMiscLoadListDlg::OnDelete);
            break;
        default:
            // The id is captured by value because d ends with the loop: 1313 gives step -1 and
            // 1314 gives step +1.
            connect(b, &QPushButton::clicked, this, [this, id = d.id] { OnMove(id == 1313 ? -1 : 1); });
            break;
        }
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    // OnNew reads the name after a true answer, so an asker put in place of this one has to accept
    // the dialog itself, or the name stays empty.
    m_askName = [](CNewNameDlg& d) { return d.exec() == QDialog::Accepted; };
}

// Qt sends a show event each time the dialog appears again, and the flag keeps the names from
// being appended twice. Names set after the first showing therefore do not reach the widget.
void CMiscLoadListDlg::showEvent(QShowEvent* event) {
    if (!m_filled) {
        m_filled = true;
        m_list->addItems(m_names);
        if (m_list->count() > 0)
            m_list->setCurrentRow(0);
    }
    QDialog::showEvent(event);
}

void CMiscLoadListDlg::OnNew() {
    CNewNameDlg dialog(this);
    if (!m_askName(dialog))
        return;
    // The test is on the name as cut by accept(), not on the text as typed.
    if (dialog.Name().isEmpty()) {
        halvane::ShowMessage("新規名称が入力されておりません。");
        return;
    }
    m_list->addItem(dialog.Name());
    m_list->setCurrentRow(m_list->count() - 1);
}

void CMiscLoadListDlg::OnDelete() {
    if (m_list->count() == 1) {
        halvane::ShowMessage("ﾘｽﾄを全て削除することは出来ません。");
        return;
    }
    // With no current row, as in an empty list, currentRow() is -1 and nothing is deleted.
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, so it has to be deleted here. The row above is
    // selected next: deleting row 2 selects row 1, and deleting row 0 selects the new row 0.
    delete m_list->takeItem(row);
    m_list->setCurrentRow(std::max(row - 1, 0));
}

void CMiscLoadListDlg::OnMove(int step) {
    const int row = m_list->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_list->count())
        return;
    // The target stays valid after the item is taken out: in a list of three, moving row 1 down
    // leaves two items and inserts at 2, the end. Selecting the moved item again lets repeated
    // clicks carry the same name along.
    QListWidgetItem* item = m_list->takeItem(row);
    m_list->insertItem(to, item);
    m_list->setCurrentRow(to);
}

void CMiscLoadListDlg::accept() {
    // The list's order counts, dragged positions included.
    if (!m_filled) {
        QDialog::accept();
        return;
    }
    m_names.clear();
    for (int i = 0; i < m_list->count(); ++i)
        m_names << m_list->item(i)->text();
    QDialog::accept();
}
