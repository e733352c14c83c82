/*
 * Shows the constants of one mode as a list under a header table and keeps the chosen row's three
 * values for the caller. The constructor lays out a small provisional dialog; OnInitDialog fills
 * the list, sizes it to the mode's rows and columns and grows the window around it. Resizing keeps
 * the button and note at the bottom-right corner, and OnOK stores the choice and the window
 * position before it closes.
 */
#include "ui/dialogs/common/ConstructionConstantDlg.h"

#include "input/ConstructionConstants.h"
#include "ui/controls/ListTable.h"
#include "ui/controls/TableListBox.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kListId = 1098;
constexpr int kNoteId = 1352;
constexpr int kTableId = 101;
constexpr int kBottomRight = 3;
constexpr int kNoMaximum = 9999;
constexpr int kListMargin = 8;
constexpr int kListFrame = 5;  // pixels above the rows

} // namespace

CConstructionConstantDlg::CConstructionConstantDlg(int mode, QWidget* parent)
    : CResizableDlg(kTemplateId, parent), m_nMode(mode) {
    setWindowTitle(QStringLiteral("施工方法による定数α・γ"));
    QFont f = font();
    f.setFamily(QStringLiteral("IPAGothic"));
    f.setPixelSize(13);
    setFont(f);
    m_list = new CTableListBox(this);
    setControlId(m_list, kListId);
    m_list->setGeometry(kListMargin, kListMargin, 200, 80);
    m_select = new QPushButton(QStringLiteral("選択(&S)"), this);
    setControlId(m_select, IDOK);
    m_select->setDefault(true);
    m_select->setGeometry(kListMargin, 100, 90, 26);
    connect(m_select, &QPushButton::clicked, this, [this] { OnCommand(IDOK, 0); });
    m_note = new QLabel(QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸで選択可能"), this);
    setControlId(m_note, kNoteId);
    m_note->setGeometry(110, 104, 150, 20);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    resize(280, 134);
}

bool CConstructionConstantDlg::OnInitDialog() {
    CResizableDlg::OnInitDialog();
    // Both rectangles are taken while the constructor's layout still stands; the growth below
    // anchors the controls relative to them.
    m_rcSelect = GetItemRect(IDOK);
    m_rcNote = GetItemRect(kNoteId);
    const ConstructionConstantMode* mode = ConstructionConstantModeOf(m_nMode);
    // For an unknown mode the dialog still opens, with an empty list, and StoreSelection then
    // yields zeros.
    if (mode == nullptr)
        return true;
    int widths[3] = {19, 4, 4};
    const unsigned formats[3] = {CTableListBox::kColumnLeft, CTableListBox::kColumnCentred,
                                 CTableListBox::kColumnCentred};
    const int columns = mode->columnCount;
    m_list->SetColumnCount(columns);
    m_list->SetColumnWidths(widths);
    m_list->SetColumnFormats(formats);
    // Only the mode's own columns count: three give 19 + 4 + 4 = 27 characters, two give 23.
    int widthChars = 0;
    for (int c = 0; c < columns; ++c)
        widthChars += widths[c];
    const int unit = std::abs(m_list->charUnit());
    const QRect before = m_list->geometry();
    const int listWidth = widthChars * unit;
    // One row more than the data: six rows of 16 pixels give 5 + 16 * 7 = 117.
    const int listHeight = kListFrame + m_list->itemHeight() * (mode->rowCount + 1);
    m_list->resize(listWidth, listHeight);
    for (int r = 0; r < mode->rowCount; ++r)
        m_list->addItem(QString::fromUtf8(mode->rows[r].text));
    m_list->setCurrentRow(0);

    m_pTable = new CListTable(this);
    m_pTable->Create(m_list, this, kTableId, widths, columns, 1, 1);
    setWindowTitle(QString::fromUtf8(mode->caption));
    for (int c = 0; c < columns; ++c)
        m_pTable->SetHeaderText(c, 0, QString::fromUtf8(mode->headers[c]));

    // The dialog grows with the list; the button and the note follow its
    // bottom-right corner.
    const QRect table = m_pTable->geometry().united(m_list->geometry());
    // Growth only: a list smaller than the provisional one leaves the dialog's size as it was.
    const int dx = std::max(0, table.width() - before.width());
    const int dy = std::max(0, table.bottom() - before.bottom());
    // QRect::right() is the last pixel inside, so 1 is added to get the full extent before the
    // margins.
    resize(std::max(width() + dx, table.right() + 1 + 2 * kListMargin), height() + dy);
    if (!m_listPos.isNull())
        move(m_listPos);
    return true;
}

void CConstructionConstantDlg::resizeEvent(QResizeEvent* event) {
    CResizableDlg::resizeEvent(event);
    // A resize before initialisation is passed over, since the rectangles are taken only in
    // OnInitDialog.
    if (!m_bInitialized)
        return;
    AnchorItem(IDOK, m_rcSelect, kBottomRight, kNoMaximum, kNoMaximum);
    AnchorItem(kNoteId, m_rcNote, kBottomRight, kNoMaximum, kNoMaximum);
}

void CConstructionConstantDlg::StoreSelection() {
    // Cleared first, so that without a selected row the caller reads zeros and not an earlier
    // choice.
    m_alpha = m_beta = m_gamma = 0;
    const ConstructionConstantMode* mode = ConstructionConstantModeOf(m_nMode);
    const int row = m_list->currentRow();
    // A list can have a current row that is not selected; such a row does not count as chosen.
    if (mode != nullptr && row >= 0 && row < mode->rowCount && m_list->currentItem() != nullptr &&
        m_list->currentItem()->isSelected()) {
        m_alpha = mode->rows[row].alpha;
        m_beta = mode->rows[row].beta;
        m_gamma = mode->rows[row].gamma;
    }
    m_listPos = pos();
}

void CConstructionConstantDlg::OnOK() {
    StoreSelection();
    CResizableDlg::OnOK();
}
