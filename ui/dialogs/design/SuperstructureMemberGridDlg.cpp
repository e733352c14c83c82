/*
 * Shows the members in one grid and moves values between its rows and the holder's arrays of
 * members and adopted unit weights. CreateControls builds the count row and the grid, and
 * OnInitDialog fills m_layout from the check and the unit system; the row methods then work
 * through that layout. SetCheck must come before the controls are created, since the number of
 * columns depends on it.
 */
#include "ui/dialogs/design/SuperstructureMemberGridDlg.h"

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "input/MemberCatalogEdit.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace member_dlg;

namespace {
// Two heading rows and five member rows make up kRows. A grid row less this value is the array
// slot: row 4 holds members()[2].
constexpr int kSuperstructureFirstRow = 2;
} // namespace

// Keeps a reference to the holder's weights, not a copy, so that array must outlive the page.
CSuperstructureMemberGridDlg::CSuperstructureMemberGridDlg(CSuperstructureMemberSettingDlg* holder,
                                                           SMemberSection* members,
                                                           double (&adoptedUnitWeight)[kMaxCheckMembers])
    : CMemberRowsPage(kTemplateId, holder, *holder, members, kSuperstructureFirstRow, kRows), m_adoptedUnitWeight(adoptedUnitWeight) {
    setWindowTitle(QStringLiteral("検討部材"));
}

void CSuperstructureMemberGridDlg::CreateControls() {
    QHBoxLayout* top = makeCountRow(m_count, m_spin);
    top->addStretch();

    m_grid = new CGridCtrl(this);
    m_grid->EnableColumnLimits(true);
    // Check 2 has one column more. The layout gets the same m_check in OnInitDialog, and the two
    // have to agree.
    m_grid->Create(QRect(0, 0, 100, 100), this, kGridId, m_check == 2 ? 15 : 14, kRows, 1, kSuperstructureFirstRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    setRowsGrid(m_grid);
    enablePicker();
}

bool CSuperstructureMemberGridDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    const bool si = g_UnitSystem == 1;
    PresetMemberCount(std::clamp(MemberCount(), 1, kMaxCheckMembers));
    showCount(MemberCount());

    // The layout is completed before SetupMemberGrid and showRows, as the row methods read it.
    m_layout.check = m_check;
    m_layout.si = si;
    m_layout.shareRatio = g_CalcConditions.girderSupportInputMode == 1;
    m_layout.lengthScale = si ? 1.0 : 0.1;
    // The area scale is the square of the length scale: 0.1 × 0.1 = 0.01.
    m_layout.areaScale = si ? 1.0 : 0.01;
    m_layout.fontHeight = fontPixelHeight(font());
    SetupMemberGrid(m_grid, m_layout);
    showRows(MemberCount());
    const QSize full = m_grid->FullSize();
    // Equal minimum and maximum sizes pin the grid, so the page's layout can neither squeeze nor
    // stretch it.
    m_grid->setMinimumSize(full);
    m_grid->setMaximumSize(full);
    m_grid->SetCurrentCell(3, kSuperstructureFirstRow);
    return true;
}

// A used row is only prepared here; its values come through exchangeRows.
void CSuperstructureMemberGridDlg::shapeRow(int, int row, bool used) {
    if (!used) {
        ClearMemberRow(m_grid, m_layout, m_kept, row);
        return;
    }
    PrepareMemberRow(m_grid, m_layout, row);
}

void CSuperstructureMemberGridDlg::exchangeRows(int, int first, int end, bool collect) {
    if (collect) {
        for (int r = first; r < end; ++r)
            CollectMemberRow(m_grid, m_layout, m_kept, r, members()[r - kSuperstructureFirstRow], m_adoptedUnitWeight[r - kSuperstructureFirstRow]);
        return;
    }
    // r - 1 is the member's number as counted from 1: row 2 is member 1.
    for (int r = first; r < end; ++r)
        FillMemberRow(m_grid, m_layout, m_kept, r, r - 1, members()[r - kSuperstructureFirstRow], m_adoptedUnitWeight[r - kSuperstructureFirstRow]);
}

void CSuperstructureMemberGridDlg::putMember(int grid, int i, const SMemberSection& shown) {
    CMemberRowsPage::putMember(grid, i, shown);
    // Otherwise the weight adopted for the previous member in this slot would stay with the new
    // one.
    m_adoptedUnitWeight[i] = 0.0;
}

// field counts from 0 at column 3, so field 0 of member 0 is the cell selected at the start. Does
// nothing before the grid exists.
void CSuperstructureMemberGridDlg::SelectMemberCell(int field, int member) {
    if (!m_grid)
        return;
    m_grid->setFocus();
    m_grid->SetCurrentCell(field + 3, member + kSuperstructureFirstRow);
}

QString CSuperstructureMemberGridDlg::cellHint(int col) const {
    return MemberColumnHint(m_layout, col);
}
