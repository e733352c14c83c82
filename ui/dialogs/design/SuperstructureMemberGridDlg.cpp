#include "ui/dialogs/design/SuperstructureMemberGridDlg.h"

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "input/MemberCatalogEdit.h"
#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/MemberPickerDlg.h"
#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace member_dlg;

namespace {
constexpr int kFirstRow = 2;
} // namespace

CSuperstructureMemberGridDlg::CSuperstructureMemberGridDlg(CSuperstructureMemberSettingDlg* holder)
    : CChildPageDlg(kTemplateId, holder), m_holder(holder) {
    m_nPageId = kTemplateId;
    setWindowTitle(QStringLiteral("検討部材"));
}

void CSuperstructureMemberGridDlg::CreateControls() {
    m_count = new CNumEdit(this);
    setControlId(m_count, kCountId);
    m_count->setFixedWidth(40);
    m_count->setAlignment(Qt::AlignRight);
    m_spin = new CNumSpinButton(this);
    setControlId(m_spin, kSpinId);
    m_spin->SetBuddy(m_count);
    auto* caption = new QLabel(QStringLiteral("検討部材数(&N)："), this);
    caption->setBuddy(m_count);
    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addWidget(m_count);
    top->addWidget(m_spin);
    top->addStretch();

    m_grid = new CGridCtrl(this);
    m_grid->EnableColumnLimits(true);
    m_grid->Create(QRect(0, 0, 100, 100), this, kGridId, check == 2 ? 15 : 14, kRows, 1, kFirstRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);

    // The rows follow the count as it is typed.
    connect(m_count, &QLineEdit::textChanged, this, [this] {
        if (const int n = FieldMemberCount(); n > 0 && m_bInitialized)
            ApplyMemberCount(n);
    });
}

bool CSuperstructureMemberGridDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    const bool si = g_UnitSystem == 1;
    lengthScale = si ? 1.0 : 0.1;
    areaScale = si ? 1.0 : 0.01;
    memberCount = std::clamp(memberCount, 1, kMaxCheckMembers);
    m_count->SetIntFormat(memberCount, "%1d", 1, kMaxCheckMembers);
    m_spin->SetRange(1, kMaxCheckMembers);
    m_spin->SetPos(memberCount);

    m_layout.check = check;
    m_layout.si = si;
    m_layout.shareRatio = g_CalcConditions.girderSupportInputMode == 1;
    m_layout.lengthScale = lengthScale;
    m_layout.areaScale = areaScale;
    m_layout.fontHeight = fontPixelHeight(font());
    SetupMemberGrid(m_grid, m_layout);
    for (int r = kFirstRow; r < kFirstRow + memberCount; ++r)
        PrepareMemberRow(m_grid, m_layout, r);
    fillRows(kFirstRow, kFirstRow + memberCount);
    for (int r = kFirstRow + memberCount; r < kRows; ++r)
        ClearMemberRow(m_grid, m_layout, m_kept, r);
    const QSize full = m_grid->FullSize();
    m_grid->setMinimumSize(full);
    m_grid->setMaximumSize(full);
    m_grid->SetCurrentCell(3, kFirstRow);
    return true;
}

int CSuperstructureMemberGridDlg::FieldMemberCount() const {
    if (!m_count)
        return std::clamp(memberCount, 1, kMaxCheckMembers);
    bool ok = false;
    const int n = m_count->text().trimmed().toInt(&ok);
    return ok && n >= 1 && n <= kMaxCheckMembers ? n : -1;
}

void CSuperstructureMemberGridDlg::fillRows(int first, int end) {
    for (int r = first; r < end; ++r)
        FillMemberRow(m_grid, m_layout, m_kept, r, r - 1, members[r - kFirstRow], adoptedUnitWeight[r - kFirstRow]);
}

void CSuperstructureMemberGridDlg::collectRows(int first, int end) {
    for (int r = first; r < end; ++r)
        CollectMemberRow(m_grid, m_layout, m_kept, r, members[r - kFirstRow], adoptedUnitWeight[r - kFirstRow]);
}

void CSuperstructureMemberGridDlg::ApplyMemberCount(int n) {
    if (n < 1 || n > kMaxCheckMembers || n == memberCount || !m_grid)
        return;
    if (n < memberCount) {
        // The rows given up keep their members in the copy until a store.
        collectRows(kFirstRow + n, kFirstRow + memberCount);
        for (int r = kFirstRow + n; r < kFirstRow + memberCount; ++r)
            ClearMemberRow(m_grid, m_layout, m_kept, r);
    } else {
        for (int r = kFirstRow + memberCount; r < kFirstRow + n; ++r)
            PrepareMemberRow(m_grid, m_layout, r);
        fillRows(kFirstRow + memberCount, kFirstRow + n);
    }
    memberCount = n;
}

void CSuperstructureMemberGridDlg::Exchange(bool store) {
    if (!m_grid)
        return;
    if (store) {
        const int n = FieldMemberCount();
        if (n < 0)
            return;
        ApplyMemberCount(n);
        collectRows(kFirstRow, kFirstRow + memberCount);
        return;
    }
    if (memberCount >= 1 && memberCount <= kMaxCheckMembers)
        fillRows(kFirstRow, kFirstRow + memberCount);
}

void CSuperstructureMemberGridDlg::SelectMemberCell(int field, int member) {
    if (!m_grid)
        return;
    m_grid->setFocus();
    m_grid->SetCurrentCell(field + 3, member + kFirstRow);
}

bool CSuperstructureMemberGridDlg::PutCatalogMember(int row, int index) {
    const int member = row - kFirstRow;
    if (!PutCatalogMemberIntoRow(m_holder->catalogue(), m_holder->catalogueCount(), index, g_UnitSystem == 0, member,
                                 members, adoptedUnitWeight))
        return false;
    if (m_grid && member < memberCount)
        fillRows(row, row + 1);
    return true;
}

int CSuperstructureMemberGridDlg::GetHiddenWidth() const {
    return HiddenGridWidth(m_grid);
}

int CSuperstructureMemberGridDlg::targetRow() const {
    int col = 0;
    int row = 0;
    m_grid->GetCurrentCell(col, row);
    return row >= kFirstRow && row < kFirstRow + memberCount ? row : kFirstRow;
}

void CSuperstructureMemberGridDlg::openPicker(int row) {
    if (PickerOpen() || FieldMemberCount() < 0 || row < kFirstRow || row >= kFirstRow + memberCount)
        return;
    collectRows(row, row + 1);
    auto* picker = new CMemberPickerDlg(members[row - kFirstRow], this, 0, m_holder->catalogue(),
                                        m_holder->catalogueCount());
    m_picker = picker;
    picker->show();
}

void CSuperstructureMemberGridDlg::onPicked(int index) {
    m_picker.clear();
    const int row = targetRow();
    if (isVisible())
        m_grid->setFocus();
    Exchange(true);
    (void)PutCatalogMember(row, index);
}

void CSuperstructureMemberGridDlg::onDrop(uintptr_t wParam, intptr_t lParam) {
    int col = 0;
    int row = 0;
    if (FieldMemberCount() < 0 || !DroppedCell(m_grid, wParam, lParam, col, row))
        return;
    col = std::max(col, 1);
    if (row < kFirstRow || row >= kFirstRow + memberCount)
        return;
    if (isVisible()) {
        window()->activateWindow();
        m_grid->setFocus();
    }
    Exchange(true);
    (void)PutCatalogMember(row, highWord(static_cast<intptr_t>(wParam)));
    if (isVisible())
        m_grid->SetCurrentCell(col, row);
}

bool CSuperstructureMemberGridDlg::OnPageMessage(unsigned msg, uintptr_t wParam, intptr_t lParam,
                                                 intptr_t& result) {
    result = 0;
    switch (msg) {
    case WM_APP_GRID_CELL_ENTER:
        m_holder->SetStatusText(MemberColumnHint(m_layout, lowWord(lParam)), 255, 0);
        return true;
    case WM_APP_GRID_CLICK:
        if (wParam == kGridId)
            openPicker(highWord(lParam));
        return true;
    case WM_APP_MEMBER_PICKED:
        onPicked(highWord(static_cast<intptr_t>(wParam)));
        return true;
    case WM_APP_PICKER_CLOSED:
        m_picker.clear();
        return true;
    case WM_APP_ITEM_DROPPED:
        onDrop(wParam, lParam);
        return true;
    case WM_APP_FIELD_LEFT:
        if (int(wParam) == kCountId && lowWord(lParam) != IDCANCEL && FieldMemberCount() < 0) {
            halvane::ShowMessage(FormatText("検討部材数を %d～%d の範囲で入力してください。", 1, kMaxCheckMembers),
                                 "範囲外", halvane::MessageButtons::Ok, halvane::MessageIcon::Information);
            m_holder->SetActiveTab(0);
            m_count->setFocus();
        }
        return true;
    default:
        return false;
    }
}
