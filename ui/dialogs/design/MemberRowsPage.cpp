#include "ui/dialogs/design/MemberRowsPage.h"

#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/common/MemberPickerDlg.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

using namespace member_dlg;

CMemberRowsPage::CMemberRowsPage(int templateId, CStatusBarDlg* holder, MemberRowsHolder& rows,
                                 SMemberSection* members, int firstRow, int rowCount)
    : CChildPageDlg(templateId, holder), m_rows(rows), m_statusHolder(holder), m_members(members),
      m_firstRow(firstRow), m_rowCount(rowCount) {
    m_nPageId = templateId;
}

void CMemberRowsPage::setRowsGrid(CGridCtrl* grid) {
    m_rowsGrid = grid;
    connect(grid, &CGridCtrl::cellEntered, this,
            [this](int col, int) { m_statusHolder->SetStatusText(cellHint(col), 255, 0); });
    connect(grid, &CGridCtrl::cellLeft, this, [this](int col, int row) { rowsCellLeft(col, row); });
    connect(grid, &CGridCtrl::choiceMade, this,
            [this](int index, int col, int row) { rowsChoiceMade(index, col, row); }, Qt::QueuedConnection);
    connect(grid, &CGridCtrl::buttonClicked, this, [this](int, int row) { openPicker(row); }, Qt::QueuedConnection);
}

QHBoxLayout* CMemberRowsPage::makeCountRow(CNumEdit*& count, CNumSpinButton*& spin) {
    count = m_countField = new CNumEdit(this);
    setControlId(count, kCountId);
    count->setFixedWidth(40);
    count->setAlignment(Qt::AlignRight);
    spin = m_spin = new CNumSpinButton(this);
    setControlId(spin, kSpinId);
    spin->SetBuddy(count);
    auto* caption = new QLabel(QStringLiteral("検討部材数(&N)："), this);
    caption->setBuddy(count);
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(count);
    row->addWidget(spin);
    connect(count, &CNumEdit::fieldLeft, this, [this](int, int next) { countLeft(next); }, Qt::QueuedConnection);
    // The rows follow the count as it is typed or spun.
    connect(count, &QLineEdit::textChanged, this, [this] {
        if (const int n = FieldMemberCount(); n > 0 && rowsReady())
            followCount(n);
    });
    return row;
}

void CMemberRowsPage::showCount(int count) {
    m_countField->SetIntFormat(count, "%1d", 1, kMaxCheckMembers);
    m_spin->SetRange(1, kMaxCheckMembers);
    m_spin->SetPos(std::clamp(count, 1, kMaxCheckMembers));
}

void CMemberRowsPage::showRows(int count) {
    memberCount = count;
    for (int r = m_firstRow; r < m_firstRow + count; ++r)
        shapeRow(r, true);
    exchangeRows(m_firstRow, m_firstRow + count, false);
    for (int r = m_firstRow + count; r < m_rowCount; ++r)
        shapeRow(r, false);
    m_rowsReady = true;
}

int CMemberRowsPage::FieldMemberCount() const {
    if (!m_countField || !m_bInitialized)
        return std::clamp(memberCount, 1, kMaxCheckMembers);
    return countFieldInRange() ? m_countField->text().trimmed().toInt() : -1;
}

bool CMemberRowsPage::countFieldInRange() const {
    bool ok = false;
    const int n = m_countField->text().trimmed().toInt(&ok);
    return ok && n >= 1 && n <= kMaxCheckMembers;
}

void CMemberRowsPage::SetMemberCount(int n) {
    if (n < 1 || n > kMaxCheckMembers || memberCount > kMaxCheckMembers)
        return;
    if (!rowsReady()) {
        memberCount = n;
        return;
    }
    const int end = m_firstRow + memberCount;
    if (n < memberCount) {
        // The rows given up keep their values in the data.
        exchangeRows(m_firstRow + n, end, true);
        for (int r = m_firstRow + n; r < end; ++r)
            shapeRow(r, false);
    } else if (n > memberCount) {
        for (int r = end; r < m_firstRow + n; ++r)
            shapeRow(r, true);
        exchangeRows(end, m_firstRow + n, false);
    }
    memberCount = n;
}

void CMemberRowsPage::Exchange(bool collect) {
    if (!rowsReady())
        return;
    if (collect) {
        const int n = FieldMemberCount();
        if (n < 0)
            return;
        SetMemberCount(n);
        if (memberCount >= 1 && memberCount <= kMaxCheckMembers)
            exchangeRows(m_firstRow, m_firstRow + memberCount, true);
        collectOther(n);
        return;
    }
    if (memberCount < 1 || memberCount > kMaxCheckMembers)
        return;
    if (m_countField)
        m_countField->SetIntFormat(memberCount, "%1d", 1, kMaxCheckMembers);
    exchangeRows(m_firstRow, m_firstRow + memberCount, false);
}

bool CMemberRowsPage::PutCatalogMember(int row, int index) {
    const int i = row - m_firstRow;
    const SMemberSection* catalogue = m_rows.catalogue();
    if (i < 0 || i >= kMaxCheckMembers || !catalogue || index < 0 || index >= m_rows.catalogueCount())
        return false;
    m_members[i] = m_rows.shownCatalogMember(catalogue[index]);
    catalogMemberPut(i);
    if (rowsReady() && i < memberCount)
        exchangeRows(row, row + 1, false);
    return true;
}

int CMemberRowsPage::GetHiddenWidth() const {
    return HiddenGridWidth(m_rowsGrid);
}

int CMemberRowsPage::targetRow() const {
    int col = 0;
    int row = 0;
    m_rowsGrid->GetCurrentCell(col, row);
    return isMemberRow(row) ? row : m_firstRow;
}

void CMemberRowsPage::openPicker(int row) {
    if (!m_opensPicker || !rowsReady() || PickerOpen() || FieldMemberCount() < 0 || !isMemberRow(row))
        return;
    exchangeRows(row, row + 1, true);
    auto* picker = new CMemberPickerDlg(m_members[row - m_firstRow], this, 0, m_rows.catalogue(),
                                        m_rows.catalogueCount());
    m_picker = picker;
    picker->show();
}

void CMemberRowsPage::takeMember(int row, int index) {
    Exchange(true);
    if (PutCatalogMember(row, index))
        m_rows.MemberTaken(this, row, index);
}

void CMemberRowsPage::onMemberPicked(int index) {
    m_picker.clear();
    if (!rowsReady())
        return;
    const int row = targetRow();
    if (isVisible())
        m_rowsGrid->setFocus();
    takeMember(row, index);
}

void CMemberRowsPage::onMemberDropped(int index, QPoint at) {
    int col = 0;
    int row = 0;
    if (!rowsReady() || FieldMemberCount() < 0 || !DroppedCell(m_rowsGrid, at, col, row) ||
        !isMemberRow(row))
        return;
    col = std::max(col, m_firstDropColumn);
    // The drop came from the picker's window: the dialog takes the focus back.
    if (isVisible()) {
        window()->activateWindow();
        m_rowsGrid->setFocus();
    }
    takeMember(row, index);
    if (isVisible())
        m_rowsGrid->SetCurrentCell(col, row);
}

void CMemberRowsPage::countLeft(int next) {
    if (next != IDCANCEL && !countFieldInRange()) {
        halvane::ShowMessage(FormatText("検討部材数を %d～%d の範囲で入力してください。", 1, kMaxCheckMembers),
                             "範囲外", halvane::MessageButtons::Ok, halvane::MessageIcon::Information);
        m_rows.SetActiveTab(0);
        m_countField->setFocus();
    }
}
