#include "ui/dialogs/design/PileConditionGridDlg.h"

#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/UnitSystem.h"
#include "input/RangeTest.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/dialogs/design/SubstructureGridSupport.h"
#include "ui/dialogs/design/SubstructureMemberSettingDlg.h"

#include <QVBoxLayout>

#include <algorithm>

using namespace member_dlg;
using sub_dlg::kFirstRow;
using sub_dlg::kRows;
using sub_dlg::kOpeningWidth;

namespace {

constexpr int kBothAxes = 2;

struct FieldLook {
    const char* headSi;
    const char* headConventional;
    const char* symbol;
    const char* formatSi;
    const char* formatConventional;
    double lowerSi, upperSi, lowerConventional, upperConventional;
};

FieldLook lookOf(PileField f, bool diameter) {
    switch (f) {
    case PileField::Width:
    case PileField::WeakWidth:
        return {diameter ? "杭の直径\n(mm)" : "杭幅\n(mm)", diameter ? "杭の直径\n(cm)" : "杭幅\n(cm)", "\nD", "+10.1f",
                "+10.2f", 1, 9999, 0.1, 999.9};
    case PileField::TipArea:
        return {"杭先端面積\n(mm^2)", "杭先端面積\n(cm^2)", "\nA_p", "+10.1f", "+10.2f", 1, 99999999, 0.01, 999999.99};
    case PileField::Perimeter:
        return {"杭周長\n(mm)", "杭周長\n(cm)", "\nU", "+10.1f", "+10.2f", 1, 50000, 0.1, 5000};
    case PileField::RequiredEmbedment:
        return {"必要根入れ長\n(m)", "必要根入れ長\n(m)", "\nL'", "+7.3f", "+7.3f", 0, 999, 0, 999};
    case PileField::Embedment:
        return {"根入れ長\n(m)", "根入れ長\n(m)", "\nL", "+7.3f", "+7.3f", 0.001, 999, 0.001, 999};
    case PileField::AllowableBearing:
        break;
    }
    return {"許容支持力\n(kN)", "許容支持力\n(tf)", "\nQa", "+10.2f", "+10.3f", 0.01, 9999.99, 0.001, 999.999};
}

} // namespace

CPileConditionGridDlg::CPileConditionGridDlg(CSubstructureMemberSettingDlg* holder)
    : CChildPageDlg(kTemplateId, holder), m_holder(holder) {
    m_nPageId = kTemplateId;
    setWindowTitle(QStringLiteral("杭条件"));
}

void CPileConditionGridDlg::CreateControls() {
    m_layout = PileConditionColumns(kind, g_CalcConditions.bearingFormulaKind, g_CalcConditions.pileStressCheck);
    dataColumns = m_layout.count;
    grid = new CGridCtrl(this);
    grid->EnableColumnLimits(true);
    grid->Create(QRect(0, 0, 100, 100), this, sub_dlg::kGridId, sub_dlg::kSectionColumns + dataColumns, kRows,
                 sub_dlg::kSectionColumns, kFirstRow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
}

bool CPileConditionGridDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    setupGrid();
    memberCount = std::clamp(memberCount, 1, kMaxCheckMembers);
    for (int r = kFirstRow; r < kFirstRow + memberCount; ++r)
        prepareRow(r);
    fillRows(kFirstRow, kFirstRow + memberCount);
    for (int r = kFirstRow + memberCount; r < kRows; ++r)
        sub_dlg::clearRow(grid, m_kept, r);
    const QSize full = grid->FullSize();
    const QSize frame(2 * grid->frameWidth(), 2 * grid->frameWidth());
    // Wide enough for the section and its first values; Show all gives the
    // rest, with a scroll bar below the rows until then.
    const int opening = kOpeningWidth + frame.width();
    const int bar = full.width() > opening ? grid->ScrollBarExtent() : 0;
    grid->setMaximumSize(full + QSize(0, bar));
    grid->setMinimumSize(QSize(std::min(full.width(), opening), full.height() + bar));
    return true;
}

void CPileConditionGridDlg::setupGrid() {
    const bool si = g_UnitSystem == 1;
    const int h = fontPixelHeight(font());
    sub_dlg::setupSectionColumns(grid, h);
    const bool diameter = IsTipRectangleUnused() != 0;
    const bool both = g_CalcConditions.pileStressCheck == kBothAxes;
    for (int i = 0; i < dataColumns; ++i) {
        const int c = sub_dlg::kSectionColumns + i;
        const PileField f = m_layout.fields[i];
        const FieldLook look = lookOf(f, diameter);
        grid->SetColumnWidth(c, 12 * (h / 2 + 1));
        if (f == PileField::WeakWidth)
            grid->SetCellTextAligned(c, 1, QStringLiteral("弱軸\nD"), kAlignCentre);
        else if (f == PileField::Width && both) {
            grid->MergeCells(c, 0, c + 1, 0, false);
            grid->SetCellTextAligned(c, 0, QString::fromUtf8(si ? look.headSi : look.headConventional), kAlignCentre);
            grid->SetCellTextAligned(c, 1, QStringLiteral("強軸\nD"), kAlignCentre);
        } else {
            grid->SetCellTextAligned(c, 0, QString::fromUtf8(si ? look.headSi : look.headConventional), kAlignCentre);
            grid->SetCellTextAligned(c, 1, QString::fromUtf8(look.symbol), kAlignCentre);
        }
        grid->SetColumnLimits(c, si ? look.lowerSi : look.lowerConventional,
                              si ? look.upperSi : look.upperConventional);
    }
}

void CPileConditionGridDlg::prepareRow(int row) {
    for (int i = 0; i < dataColumns; ++i)
        grid->SetCellEditable(sub_dlg::kSectionColumns + i, row, CellType::kEdit);
}

void CPileConditionGridDlg::fillRows(int first, int end) {
    const bool si = g_UnitSystem == 1;
    const bool diameter = IsTipRectangleUnused() != 0;
    for (int r = first; r < end; ++r) {
        const int i = r - kFirstRow;
        sub_dlg::fillSectionColumns(grid, r, members[i]);
        // Missing tips come from the section; a row that has just taken a
        // catalogue member is derived again as a whole.
        FillPileTips(&members[i], &pileMembers[i], 1, i == reDeriveTips ? 0 : -1);
        for (int k = 0; k < dataColumns; ++k) {
            const FieldLook look = lookOf(m_layout.fields[k], diameter);
            m_kept.set(grid, sub_dlg::kSectionColumns + k, r, PileFieldValue(pileMembers[i], m_layout.fields[k]),
                       QString::fromUtf8(si ? look.formatSi : look.formatConventional), kAlignRight);
        }
    }
    reDeriveTips = -1;
}

void CPileConditionGridDlg::collectRows(int first, int end) {
    // Fields without a column in this layout keep their values (check 4's
    // L' among them), and an untouched cell gives back what it was filled with.
    for (int r = first; r < end; ++r)
        for (int k = 0; k < dataColumns; ++k)
            PileFieldValue(pileMembers[r - kFirstRow], m_layout.fields[k]) =
                m_kept.get(grid, sub_dlg::kSectionColumns + k, r);
}

void CPileConditionGridDlg::Exchange(bool collect) {
    if (!grid || !m_bInitialized || memberCount < 1 || memberCount > kMaxCheckMembers)
        return;
    if (collect)
        collectRows(kFirstRow, kFirstRow + memberCount);
    else
        fillRows(kFirstRow, kFirstRow + memberCount);
}

void CPileConditionGridDlg::SetMemberCount(int n) {
    if (n < 1 || n > kMaxCheckMembers || memberCount > kMaxCheckMembers)
        return;
    if (!grid || !m_bInitialized) {
        memberCount = n;
        return;
    }
    if (n < memberCount) {
        collectRows(kFirstRow + n, kFirstRow + memberCount);
        for (int r = kFirstRow + n; r < kFirstRow + memberCount; ++r)
            sub_dlg::clearRow(grid, m_kept, r);
    } else if (n > memberCount) {
        for (int r = kFirstRow + memberCount; r < kFirstRow + n; ++r)
            prepareRow(r);
        fillRows(kFirstRow + memberCount, kFirstRow + n);
    }
    memberCount = n;
}

bool CPileConditionGridDlg::PutCatalogMember(int row, int index) {
    const int i = row - kFirstRow;
    if (i < 0 || i >= kMaxCheckMembers || index < 0 || index >= m_holder->catalogueCount())
        return false;
    SMemberSection m = m_holder->catalogue()[index];
    if (kind == 1 && g_CalcConditions.pileStressCheck == kBothAxes)
        m_holder->findWeakAxis(&m);
    members[i] = sub_dlg::shownCatalogMember(m, g_UnitSystem == 0);
    reDeriveTips = i;
    if (grid && m_bInitialized && i < memberCount)
        fillRows(row, row + 1);
    return true;
}

void CPileConditionGridDlg::SelectCell(int value, int member) {
    if (!grid || !m_bInitialized)
        return;
    const int col = PileCheckValueColumn(m_layout, value);
    grid->setFocus();
    grid->SetCurrentCell(col < 0 ? sub_dlg::kSectionColumns : col,
                         std::clamp(member, 0, kMaxCheckMembers - 1) + kFirstRow);
}

void CPileConditionGridDlg::putAndRelay(int row, int index) {
    Exchange(true);
    if (!PutCatalogMember(row, index))
        return;
    m_holder->ApplyMemberToPage(0, row, index);
    m_holder->ApplyMemberToPage(2, row, index);
}

QString CPileConditionGridDlg::hint(int col) const {
    const int k = col - sub_dlg::kSectionColumns;
    if (k < 0 || k >= dataColumns)
        return {};
    const bool si = g_UnitSystem == 1;
    const bool both = g_CalcConditions.pileStressCheck == kBothAxes;
    const bool diameter = IsTipRectangleUnused() != 0;
    switch (m_layout.fields[k]) {
    case PileField::Width: {
        const char* label = both ? (diameter ? "強軸周り杭の直径" : "強軸周り杭幅") : (diameter ? "杭の直径" : "杭幅");
        return si ? sub_dlg::rangeHint(64054, label, 1, 9999) : sub_dlg::rangeHint(64054, label, 0.1, 999.9);
    }
    case PileField::WeakWidth: {
        const char* label = diameter ? "弱軸周り杭の直径" : "弱軸周り杭幅";
        return si ? sub_dlg::rangeHint(64054, label, 1, 9999) : sub_dlg::rangeHint(64054, label, 0.1, 999.9);
    }
    case PileField::TipArea:
        return si ? sub_dlg::rangeHint(64054, "杭先端面積", 1, 99999999)
                  : sub_dlg::rangeHint(64055, "杭先端面積", 0.01, 999999.99);
    case PileField::Perimeter:
        return si ? sub_dlg::rangeHint(64054, "杭周長", 1, 50000) : sub_dlg::rangeHint(64054, "杭周長", 0.1, 5000);
    case PileField::RequiredEmbedment:
        return sub_dlg::rangeHint(64056, "必要根入れ長", 0, 999);
    case PileField::Embedment:
        return sub_dlg::rangeHint(64056, "根入れ長", 0.001, 999);
    case PileField::AllowableBearing:
        break;
    }
    return si ? sub_dlg::rangeHint(64055, "許容支持力", 0.01, 9999.99)
              : sub_dlg::rangeHint(64056, "許容支持力", 0.001, 999.999);
}

bool CPileConditionGridDlg::OnPageMessage(unsigned msg, uintptr_t wParam, intptr_t lParam, intptr_t& result) {
    result = 0;
    switch (msg) {
    case WM_APP_GRID_CELL_ENTER:
        m_holder->SetStatusText(hint(lowWord(lParam)), 255, 0);
        return true;
    case WM_APP_MEMBER_PICKED: {
        int col = 0;
        int row = 0;
        grid->GetCurrentCell(col, row);
        if (row < kFirstRow || row >= kFirstRow + memberCount)
            row = kFirstRow;
        if (isVisible())
            grid->setFocus();
        putAndRelay(row, highWord(static_cast<intptr_t>(wParam)));
        return true;
    }
    case WM_APP_ITEM_DROPPED: {
        int col = 0;
        int row = 0;
        if (!DroppedCell(grid, wParam, lParam, col, row) || row < kFirstRow || row >= kFirstRow + memberCount)
            return true;
        col = std::max(col, sub_dlg::kSectionColumns);
        if (isVisible()) {
            window()->activateWindow();
            grid->setFocus();
        }
        putAndRelay(row, highWord(static_cast<intptr_t>(wParam)));
        if (isVisible())
            grid->SetCurrentCell(col, row);
        return true;
    }
    default:
        return false;
    }
}
