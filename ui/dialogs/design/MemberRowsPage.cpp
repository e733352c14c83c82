/*
 * Keeps grid rows and an array of members in step, one row per member, for as many members as the
 * count asks. A derived page registers its grids, then showRows shapes and fills them; until that
 * has run, a count change is only noted and an exchange does nothing. A typed count passes through
 * followCount to SetMemberCount, which adds or gives up rows at the end. Picked and dropped
 * members meet in takeMember, which saves the edits, writes the member and then tells the holder.
 */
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
#include <cassert>
#include <iterator>

using namespace member_dlg;

// The members array and the holder are kept by pointer and reference, not copied, so both must
// outlive the page.
CMemberRowsPage::CMemberRowsPage(int templateId, CStatusBarDlg* holder, MemberRowsHolder& rows,
                                 SMemberSection* members, int firstRow, int rowCount)
    : CChildPageDlg(templateId, holder), m_rows(rows), m_statusHolder(holder), m_members(members),
      m_firstRow(firstRow), m_rowCount(rowCount) {
    m_nPageId = templateId;
}

void CMemberRowsPage::setRowsGrid(CGridCtrl* grid) {
    addRowsGrid(grid, true);
}

void CMemberRowsPage::setShownRowsGrid(CGridCtrl* grid) {
    addRowsGrid(grid, false);
}

void CMemberRowsPage::addRowsGrid(CGridCtrl* grid, bool edited) {
    assert(m_gridCount < int(std::size(m_rowsGrids)) && "a page holds two grids of rows at most");
    const int g = m_gridCount++;
    m_rowsGrids[g] = grid;
    // A grid that only shows rows still has its index and is shaped and filled like the other;
    // just its signals stay unconnected.
    if (!edited)
        return;
    connect(grid, &CGridCtrl::cellEntered, this,
            [this](int col, int) { m_statusHolder->SetStatusText(cellHint(col), 255, 0); });
    connect(grid, &CGridCtrl::cellLeft, this, [this](int col, int row) { rowsCellLeft(col, row); });
    // Queued, so the page reacts after the grid has finished its own event; the picker button
    // below works the same way.
    connect(grid, &CGridCtrl::choiceMade, this,
            [this](int index, int col, int row) { rowsChoiceMade(index, col, row); }, Qt::QueuedConnection);
    connect(grid, &CGridCtrl::buttonClicked, this, [this, g](int, int row) { openPicker(g, row); },
            Qt::QueuedConnection);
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
    connect(count, &CNumEdit::fieldLeft, this, [this](int, int next) { countLeft(next); });
    // The rows follow the count as it is typed or spun.
    connect(count, &QLineEdit::textChanged, this, [this] {
        // An empty or out-of-range text gives -1 and leaves the rows as they are, so clearing the
        // field to type a new number drops no row.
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

// With m_firstRow 1, m_rowCount 6 and a count of 3, end is 4: rows 1 to 3 are shaped and then
// filled, rows 4 and 5 are cleared.
void CMemberRowsPage::showRows(int count) {
    m_memberCount = count;
    const int end = rowsEnd(count);
    for (int g = 0; g < m_gridCount; ++g) {
        for (int r = m_firstRow; r < end; ++r)
            shapeRow(g, r, true);
        exchangeRows(g, m_firstRow, end, false);
        for (int r = end; r < m_rowCount; ++r)
            shapeRow(g, r, false);
    }
    m_rowsReady = true;
}

int CMemberRowsPage::FieldMemberCount() const {
    if (!m_countField || !m_bInitialized)
        return std::clamp(m_memberCount, 1, kMaxCheckMembers);
    return countFieldInRange() ? m_countField->text().trimmed().toInt() : -1;
}

bool CMemberRowsPage::countFieldInRange() const {
    bool ok = false;
    const int n = m_countField->text().trimmed().toInt(&ok);
    return ok && n >= 1 && n <= kMaxCheckMembers;
}

void CMemberRowsPage::SetMemberCount(int n) {
    // PresetMemberCount takes any number, so the present count is tested too; one above the limit
    // blocks the change.
    if (n < 1 || n > kMaxCheckMembers || m_memberCount > kMaxCheckMembers)
        return;
    if (!rowsReady()) {
        m_memberCount = n;
        return;
    }
    const int end = rowsEnd(m_memberCount);
    const int newEnd = rowsEnd(n);
    for (int g = 0; g < m_gridCount; ++g) {
        // Going from 4 members to 2 with m_firstRow 1, end is 5 and newEnd 3: rows 3 and 4 are
        // read back before shapeRow clears them. When rows are added the order is reversed, as a
        // row must be shaped before it is filled.
        if (newEnd < end) {
            // The rows given up keep their values in the data.
            exchangeRows(g, newEnd, end, true);
            for (int r = newEnd; r < end; ++r)
                shapeRow(g, r, false);
        } else if (newEnd > end) {
            for (int r = end; r < newEnd; ++r)
                shapeRow(g, r, true);
            exchangeRows(g, end, newEnd, false);
        }
    }
    m_memberCount = n;
}

void CMemberRowsPage::Exchange(bool collect) {
    if (!rowsReady())
        return;
    if (collect) {
        const int n = FieldMemberCount();
        // With a bad count nothing is collected, neither the rows nor what collectOther would
        // take.
        if (n < 0)
            return;
        // The rows are first brought to the field's count, so the read below covers exactly the
        // members asked for.
        SetMemberCount(n);
        if (m_memberCount >= 1 && m_memberCount <= kMaxCheckMembers)
            for (int g = 0; g < m_gridCount; ++g)
                exchangeRows(g, m_firstRow, rowsEnd(m_memberCount), true);
        collectOther(n);
        return;
    }
    if (m_memberCount < 1 || m_memberCount > kMaxCheckMembers)
        return;
    if (m_countField)
        m_countField->SetIntFormat(m_memberCount, "%1d", 1, kMaxCheckMembers);
    for (int g = 0; g < m_gridCount; ++g)
        exchangeRows(g, m_firstRow, rowsEnd(m_memberCount), false);
}

bool CMemberRowsPage::PutCatalogMember(int row, int index) {
    return putCatalogMember(targetGrid(), row, index);
}

bool CMemberRowsPage::putCatalogMember(int g, int row, int index) {
    const int i = row - m_firstRow;
    const SMemberSection* catalogue = m_rows.catalogue();
    // The row is tested against all the member rows of the grid, not just those shown, so a member
    // can be stored in a row beyond the present count.
    if (i < 0 || i >= m_rowCount - m_firstRow || i >= kMaxCheckMembers || !catalogue || index < 0 ||
        index >= m_rows.catalogueCount())
        return false;
    putMember(g, i, m_rows.shownCatalogMember(catalogue[index]));
    // A row beyond the count has no shaped cells to refill; its new member appears when the count
    // grows to include it.
    if (rowsReady() && row < rowsEnd(m_memberCount))
        exchangeRows(g, row, row + 1, false);
    return true;
}

void CMemberRowsPage::putMember(int, int i, const SMemberSection& shown) {
    m_members[i] = shown;
}

CMemberPickerDlg* CMemberRowsPage::Picker() const {
    return m_picker;
}

int CMemberRowsPage::GetHiddenWidth() const {
    return HiddenGridWidth(m_rowsGrids[0]);
}

int CMemberRowsPage::targetGrid() const {
    // Starts at 1 because grid 0 is the answer when no other grid has the focus.
    for (int g = 1; g < m_gridCount; ++g)
        if (m_rowsGrids[g]->HasFocus())
            return g;
    return 0;
}

int CMemberRowsPage::targetRow(int grid) const {
    int col = 0;
    int row = 0;
    m_rowsGrids[grid]->GetCurrentCell(col, row);
    return isMemberRow(row) ? row : m_firstRow;
}

void CMemberRowsPage::openPicker(int grid, int row) {
    if (!m_opensPicker || !rowsReady() || PickerOpen() || FieldMemberCount() < 0 || !isMemberRow(row))
        return;
    // Reads the row back first, so the picker starts from what the cells show now and not from
    // older data.
    exchangeRows(grid, row, row + 1, true);
    auto* picker = new CMemberPickerDlg(pickerRequest(grid, row - m_firstRow), this, 0, m_rows.catalogue(),
                                        m_rows.catalogueCount());
    m_picker = picker;
    // show() returns at once; the choice comes later through onMemberPicked or onMemberDropped.
    picker->show();
}

void CMemberRowsPage::takeMember(int grid, int row, int index) {
    // Typed values are saved before the new member goes in, since refilling the row from the data
    // would overwrite them.
    Exchange(true);
    if (putCatalogMember(grid, row, index))
        m_rows.MemberTaken(this, row, index);
}

void CMemberRowsPage::onMemberPicked(int index) {
    // Cleared before anything else, so the page can open a picker again even when the pick is not
    // used.
    m_picker.clear();
    if (!rowsReady())
        return;
    const int g = targetGrid();
    const int row = targetRow(g);
    if (isVisible())
        m_rowsGrids[g]->setFocus();
    takeMember(g, row, index);
}

void CMemberRowsPage::onMemberDropped(int index, QPoint at) {
    if (!rowsReady() || FieldMemberCount() < 0)
        return;
    // The grid under the point takes the drop: while a row is dragged the
    // focus is in the picker's window, so the focus cannot choose the grid.
    int g = 0;
    int col = 0;
    int row = 0;
    // Stops at the first enabled grid under the point, with col and row set by DroppedCell; g
    // reaches m_gridCount when there is none.
    while (g < m_gridCount && !(m_rowsGrids[g]->isEnabled() && DroppedCell(m_rowsGrids[g], at, col, row)))
        ++g;
    if (g == m_gridCount || !isMemberRow(row))
        return;
    CGridCtrl* grid = m_rowsGrids[g];
    // With the default first drop column of 1, a drop on column 0 selects column 1. The member
    // taken depends on the row alone.
    col = std::max(col, m_firstDropColumn);
    // The drop came from the picker's window: the dialog takes the focus back.
    if (isVisible()) {
        window()->activateWindow();
        grid->setFocus();
    }
    takeMember(g, row, index);
    if (isVisible())
        grid->SetCurrentCell(col, row);
}

void CMemberRowsPage::countLeft(int next) {
    // Leaving for Cancel is let through, so a bad count cannot keep the user in the dialog.
    if (next != IDCANCEL && !countFieldInRange()) {
        halvane::ShowMessage(FormatText("検討部材数を %d～%d の範囲で入力してください。", 1, kMaxCheckMembers),
                             "範囲外", halvane::MessageButtons::Ok, halvane::MessageIcon::Information);
        m_rows.SetActiveTab(0);
        m_countField->setFocus();
    }
}
