/*
 * The page edits each member's pile data, such as width, tip area and embedment, in a grid whose
 * columns depend on the kind of substructure, the bearing formula and the pile stress check. The
 * layout chosen when the controls are created lists the field behind each data column, and
 * headings, limits, hints and data exchange all look the field up there. Filling a row first
 * completes the pile data from the member's section, then shows it; collecting writes the cells
 * back to the same records. When a member is put into a row, that row is marked so that the next
 * fill derives its tip values afresh.
 */
#include "ui/dialogs/design/PileConditionGridDlg.h"

#include "data/DesignCodes.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/ScreenFields.h"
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

namespace {

// How one field looks in a column. The texts are given by lookOf for both unit systems and the
// limits are added by withLimits, so the zeros here are only placeholders.
struct FieldLook {
    const char* headSi;
    const char* headConventional;
    const char* symbol;
    const char* formatSi;
    const char* formatConventional;
    double lowerSi = 0, upperSi = 0, lowerConventional = 0, upperConventional = 0;
};

// The column's limits in both unit systems, from the field table the pre-checks read.
FieldLook withLimits(FieldLook look, CheckFieldKey key) {
    const CheckField& f = CheckFieldOf(key);
    look.lowerSi = f.si.lower, look.upperSi = f.si.upper;
    look.lowerConventional = f.conventional.lower, look.upperConventional = f.conventional.upper;
    return look;
}

// The field-table row of a pile field (the weak axis's width shares the
// strong axis's range).
CheckFieldKey keyOf(PileField f) {
    switch (f) {
    case PileField::Width:
    case PileField::WeakWidth: return CheckFieldKey::PileWidth;
    case PileField::TipArea: return CheckFieldKey::PileTipArea;
    case PileField::Perimeter: return CheckFieldKey::PilePerimeter;
    case PileField::RequiredEmbedment: return CheckFieldKey::PileRequiredEmbedment;
    case PileField::Embedment: return CheckFieldKey::PileEmbedmentLength;
    // The allowable bearing takes the key after the switch, which is also the result for a value
    // outside the enumeration.
    case PileField::AllowableBearing: break;
    }
    return CheckFieldKey::PileDirectBearing;
}

// The diameter flag changes only the width's caption, from pile width to pile diameter; the
// symbol, formats and limits stay the same. The embedment lengths are in metres in both unit
// systems, so their two headings and formats are equal.
FieldLook lookOf(PileField f, bool diameter) {
    const CheckFieldKey key = keyOf(f);
    switch (f) {
    case PileField::Width:
    case PileField::WeakWidth:
        return withLimits({diameter ? "杭の直径\n(mm)" : "杭幅\n(mm)", diameter ? "杭の直径\n(cm)" : "杭幅\n(cm)", "\nD",
                           "+10.1f", "+10.2f"},
                          key);
    case PileField::TipArea:
        return withLimits({"杭先端面積\n(mm^2)", "杭先端面積\n(cm^2)", "\nA_p", "+10.1f", "+10.2f"}, key);
    case PileField::Perimeter:
        return withLimits({"杭周長\n(mm)", "杭周長\n(cm)", "\nU", "+10.1f", "+10.2f"}, key);
    case PileField::RequiredEmbedment:
        return withLimits({"必要根入れ長\n(m)", "必要根入れ長\n(m)", "\nL'", "+7.3f", "+7.3f"}, key);
    case PileField::Embedment:
        return withLimits({"根入れ長\n(m)", "根入れ長\n(m)", "\nL", "+7.3f", "+7.3f"}, key);
    case PileField::AllowableBearing:
        break;
    }
    return withLimits({"許容支持力\n(kN)", "許容支持力\n(tf)", "\nQa", "+10.2f", "+10.3f"}, key);
}

} // namespace

CPileConditionGridDlg::CPileConditionGridDlg(CSubstructureMemberSettingDlg* holder, SMemberSection* members,
                                             SPileMember (&pileMembers)[kMaxCheckMembers])
    : CMemberRowsPage(kTemplateId, holder, *holder, members, kFirstRow, kRows), m_pileMembers(pileMembers) {
    setWindowTitle(QStringLiteral("杭条件"));
}

void CPileConditionGridDlg::CreateControls() {
    // Data column k shows m_layout.fields[k] and stands after the section columns. The layout has
    // to be chosen before Create, which needs the number of columns.
    m_layout = PileConditionColumns(m_kind, g_CalcConditions.bearingFormulaKind, g_CalcConditions.pileStressCheck);
    m_dataColumns = m_layout.count;
    m_grid = new CGridCtrl(this);
    m_grid->EnableColumnLimits(true);
    m_grid->Create(QRect(0, 0, 100, 100), this, sub_dlg::kGridId, sub_dlg::kSectionColumns + m_dataColumns, kRows,
                 sub_dlg::kSectionColumns, kFirstRow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    setRowsGrid(m_grid);
}

bool CPileConditionGridDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    // Headings, widths and limits are in place before any row is filled. Showing at least one row
    // leaves a place for the first member when the count is 0.
    setupGrid();
    setFirstDropColumn(sub_dlg::kSectionColumns);
    showRows(std::clamp(MemberCount(), 1, kMaxCheckMembers));
    sub_dlg::sizeToOpening(m_grid);
    return true;
}

void CPileConditionGridDlg::setupGrid() {
    const bool si = g_UnitSystem == 1;
    const int h = fontPixelHeight(font());
    sub_dlg::setupSectionColumns(m_grid, h);
    const bool diameter = IsTipRectangleUnused() != 0;
    const bool both = g_CalcConditions.pileStressCheck == halvane::codes::kBothAxes;
    for (int i = 0; i < m_dataColumns; ++i) {
        const int c = sub_dlg::kSectionColumns + i;
        const PileField f = m_layout.fields[i];
        const FieldLook look = lookOf(f, diameter);
        m_grid->SetColumnWidth(c, 12 * (h / 2 + 1));
        // This column gets no text in the top row, because the strong axis's width on its left has
        // already merged that cell into its own heading.
        if (f == PileField::WeakWidth)
            m_grid->SetCellTextAligned(c, 1, QStringLiteral("弱軸\nD"), kAlignCentre);
        else if (f == PileField::Width && both) {
            // The merge covers the next column too, so with both axes checked the layout has to
            // place the weak width directly after the strong one. Otherwise another field's top
            // heading would fall inside the merged cell.
            m_grid->MergeCells(c, 0, c + 1, 0, false);
            m_grid->SetCellTextAligned(c, 0, QString::fromUtf8(si ? look.headSi : look.headConventional), kAlignCentre);
            m_grid->SetCellTextAligned(c, 1, QStringLiteral("強軸\nD"), kAlignCentre);
        } else {
            m_grid->SetCellTextAligned(c, 0, QString::fromUtf8(si ? look.headSi : look.headConventional), kAlignCentre);
            m_grid->SetCellTextAligned(c, 1, QString::fromUtf8(look.symbol), kAlignCentre);
        }
        m_grid->SetColumnLimits(c, si ? look.lowerSi : look.lowerConventional,
                              si ? look.upperSi : look.upperConventional);
    }
}

// Remembers which member was just put in. The mark stays until exchangeRows next fills rows, which
// uses it for this member and then clears it.
void CPileConditionGridDlg::putMember(int grid, int i, const SMemberSection& shown) {
    CMemberRowsPage::putMember(grid, i, shown);
    m_reDeriveTips = i;
}

void CPileConditionGridDlg::shapeRow(int, int row, bool used) {
    if (!used) {
        sub_dlg::clearRow(m_grid, m_kept, row);
        return;
    }
    for (int i = 0; i < m_dataColumns; ++i)
        m_grid->SetCellEditable(sub_dlg::kSectionColumns + i, row, CellType::kEdit);
}

void CPileConditionGridDlg::exchangeRows(int, int first, int end, bool collect) {
    if (collect) {
        // Fields without a column in this layout keep their values (check 4's
        // L' among them), and an untouched cell gives back what it was filled with.
        for (int r = first; r < end; ++r)
            for (int k = 0; k < m_dataColumns; ++k)
                PileFieldValue(m_pileMembers[r - kFirstRow], m_layout.fields[k]) =
                    m_kept.get(m_grid, sub_dlg::kSectionColumns + k, r);
        return;
    }
    const bool si = g_UnitSystem == 1;
    const bool diameter = IsTipRectangleUnused() != 0;
    for (int r = first; r < end; ++r) {
        const int i = r - kFirstRow;
        sub_dlg::fillSectionColumns(m_grid, r, members()[i]);
        // Missing tips come from the section; a row that has just taken a
        // catalogue member is derived again as a whole.
        FillPileTips(&members()[i], &m_pileMembers[i], 1, i == m_reDeriveTips ? 0 : -1);
        for (int k = 0; k < m_dataColumns; ++k) {
            const FieldLook look = lookOf(m_layout.fields[k], diameter);
            m_kept.set(m_grid, sub_dlg::kSectionColumns + k, r, PileFieldValue(m_pileMembers[i], m_layout.fields[k]),
                       QString::fromUtf8(si ? look.formatSi : look.formatConventional), kAlignRight);
        }
    }
    // Clearing the mark keeps later fills from deriving the member again, which would replace
    // values typed since.
    m_reDeriveTips = -1;
}

// Puts the cursor on the cell of a checked value, and does nothing until the page is initialised.
// A value without a column in this layout goes to the first data column, and the member is clamped
// into the table: -1 selects the row of member 0.
void CPileConditionGridDlg::SelectCell(int value, int member) {
    if (!m_grid || !m_bInitialized)
        return;
    // The result is already a grid column, so the section columns are not added to it again.
    const int col = PileCheckValueColumn(m_layout, value);
    m_grid->setFocus();
    m_grid->SetCurrentCell(col < 0 ? sub_dlg::kSectionColumns : col,
                         std::clamp(member, 0, kMaxCheckMembers - 1) + kFirstRow);
}

// Uses the same keyOf as the column limits, so a field's hint and its limits come from one table
// row. Section columns give a negative k and therefore None.
CheckFieldKey CPileConditionGridDlg::ColumnKey(int col) const {
    const int k = col - sub_dlg::kSectionColumns;
    return k >= 0 && k < m_dataColumns ? keyOf(m_layout.fields[k]) : CheckFieldKey::None;
}

QString CPileConditionGridDlg::cellHint(int col) const {
    const int k = col - sub_dlg::kSectionColumns;
    if (k < 0 || k >= m_dataColumns)
        return {};
    const bool both = g_CalcConditions.pileStressCheck == halvane::codes::kBothAxes;
    const bool diameter = IsTipRectangleUnused() != 0;
    // The allowable bearing keeps this caption, since its case below only breaks.
    const char* caption = "許容支持力";
    switch (m_layout.fields[k]) {
    case PileField::Width:
        // The axis is named only when both axes are checked and the page has two width columns to
        // tell apart; with one width column the plain caption is enough.
        caption = both ? (diameter ? "強軸周り杭の直径" : "強軸周り杭幅") : (diameter ? "杭の直径" : "杭幅");
        break;
    case PileField::WeakWidth:
        caption = diameter ? "弱軸周り杭の直径" : "弱軸周り杭幅";
        break;
    case PileField::TipArea: caption = "杭先端面積"; break;
    case PileField::Perimeter: caption = "杭周長"; break;
    case PileField::RequiredEmbedment: caption = "必要根入れ長"; break;
    case PileField::Embedment: caption = "根入れ長"; break;
    case PileField::AllowableBearing: break;
    }
    return QString::fromStdString(CheckFieldHint(caption, ColumnKey(col)));
}
