/*
 * Shows the calculated bolt stresses next to their allowable values in a read-only grid. Data
 * flows one way: the holder passes in a finished record, sets the row count and asks for a refill,
 * and nothing is handed back. Because the page draws from its own copy, later edits on the input
 * page stay invisible until the holder passes the record again. Calculated stresses are coloured
 * by whether they keep within the allowable value.
 */
#include "ui/dialogs/design/BoltStressGridDlg.h"

#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/dialogs/common/CommonDialogSupport.h"
#include "ui/dialogs/common/MemberDialogSupport.h"
#include "ui/dialogs/design/BoltDesignDlg.h"

#include <QColor>
#include <QVBoxLayout>

using namespace member_dlg;

namespace {

// Two heading rows come first, so member i is on row i + 2.
constexpr int kBoltFirstRow = 2;
// Relative widths, scaled by the font height in OnInitDialog.
constexpr int kUnits[CBoltStressGridDlg::kCols] = {3, 10, 5, 5, 5, 5, 10, 10, 10, 10};
const QColor kWithin(0, 0, 255);
const QColor kBeyond(255, 0, 0);

} // namespace

// The base is constructed before m_data, so its constructor may keep the address of the members
// but must not read them.
CBoltStressGridDlg::CBoltStressGridDlg(CBoltDesignDlg* holder)
    : CMemberRowsPage(kTemplateId, holder, *holder, m_data.members, kBoltFirstRow, kRows) {
    setWindowTitle(QStringLiteral("許容応力度"));
}

// Makes no count field and enables no picker: the holder alone decides how many rows there are.
void CBoltStressGridDlg::CreateControls() {
    m_grid = new CGridCtrl(this);
    m_grid->Create(QRect(0, 0, 100, 100), this, kGridId, kCols, kRows, 6, kBoltFirstRow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    setShownRowsGrid(m_grid);
}

bool CBoltStressGridDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    const int h = fontPixelHeight(font());
    for (int c = 0; c < kCols; ++c)
        m_grid->SetColumnWidth(c, kUnits[c] * (h / 2 + 1));
    // Locks all cells, headings and unused rows included, once and for good. shapeRow relies on
    // this and never changes a cell's type.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            m_grid->SetCellReadOnly(c, r);
    SetupSectionHeadings(m_grid, h, false);
    auto head = [this](int col, int row, const char* text) {
        m_grid->SetCellTextAligned(col, row, utf8(text), kAlignCentre);
    };
    // Each stress takes two columns under one merged heading, calculated value left and allowable
    // right: 6 and 7 for bearing, 8 and 9 for shear.
    m_grid->MergeCells(6, 0, 7, 0, false);
    head(6, 0, common_dlg::isSi() ? "支圧応力度\n(N/mm^2)" : "支圧応力度\n(kgf/cm^2)");
    head(6, 1, "計算値\nσ");
    head(7, 1, "許容値\nσ_a");
    m_grid->MergeCells(8, 0, 9, 0, false);
    head(8, 0, common_dlg::isSi() ? "せん断応力度\n(N/mm^2)" : "せん断応力度\n(kgf/cm^2)");
    head(8, 1, "計算値\nτ");
    head(9, 1, "許容値\nτ_a");
    // Uses the copy passed in before the page was initialised; a count out of range shows no rows.
    const int count = m_data.memberCount;
    showRows(count >= 1 && count <= kMaxCheckMembers ? count : 0);
    const QSize full = m_grid->FullSize();
    m_grid->setMinimumSize(full);
    m_grid->setMaximumSize(full);
    return true;
}

// A count of 0 or above the maximum changes nothing, so the rows shown before remain.
void CBoltStressGridDlg::SetRowCount(int n) {
    if (n <= 0 || n > kMaxCheckMembers)
        return;
    m_data.memberCount = n;
    SetMemberCount(n);
}

void CBoltStressGridDlg::shapeRow(int, int row, bool used) {
    if (used)
        return;   // every cell is read-only from the start
    for (int c = 0; c < kCols; ++c)
        m_grid->SetCellText(c, row, QStringLiteral(" "));
}

// Fills the rows from first up to but not including end. On a collect it leaves the copy
// untouched.
void CBoltStressGridDlg::exchangeRows(int, int first, int end, bool collect) {
    if (collect)
        return;   // nothing here is typed
    // One decimal in SI, two otherwise, like the allowables on the input page.
    const QString stress = common_dlg::isSi() ? QStringLiteral("+7.1f") : QStringLiteral("+8.2f");
    const SBoltData& b = m_data.bolt;
    for (int row = first; row < end; ++row) {
        const int i = row - kBoltFirstRow;
        const SMemberSection& m = m_data.members[i];
        m_grid->SetCellFormatValue(0, row, row - 1, QStringLiteral("+d"), kAlignCentre);
        m_grid->SetCellTextAligned(1, row, sectionTypeName(m.shapeType), kAlignLeft);
        m_grid->SetCellFormatValue(2, row, m.H, QStringLiteral("+4.0f"), kAlignRight);
        m_grid->SetCellFormatValue(3, row, m.B, QStringLiteral("+4.0f"), kAlignRight);
        m_grid->SetCellFormatValue(4, row, m.t1, QStringLiteral("+4.1f"), kAlignRight);
        m_grid->SetCellFormatValue(5, row, m.t2, QStringLiteral("+4.1f"), kAlignRight);
        m_grid->SetCellFormatValue(6, row, b.bearingStress[i], stress, kAlignRight);
        m_grid->SetCellFormatValue(7, row, b.allowableBearingStress, stress, kAlignRight);
        m_grid->SetCellFormatValue(8, row, b.shearStress[i], stress, kAlignRight);
        // The record has one allowable value of each kind, repeated on every row; the calculated
        // stresses are per member.
        m_grid->SetCellFormatValue(9, row, b.allowableShearStress, stress, kAlignRight);
        // The test gets the unrounded values: in SI, 100.04 and 100 both read 100.0, but they are
        // compared as they are. The colour is set in both cases, because a row left red by an
        // earlier run has to turn blue again.
        m_grid->SetCellTextColor(6, row, IsBoltStressWithin(b.bearingStress[i], b.allowableBearingStress) ? kWithin
                                                                                                          : kBeyond);
        m_grid->SetCellTextColor(8, row, IsBoltStressWithin(b.shearStress[i], b.allowableShearStress) ? kWithin
                                                                                                      : kBeyond);
    }
}
