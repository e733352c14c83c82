/*
 * Shows one grid row per member with its section dimensions, steel grade and two allowable
 * stresses, below two number fields that feed the stress calculation. OnInitDialog fills the
 * fields, lays out the grid and ends with a first recalculation; later ones come from leaving a
 * field or choosing a grade. A recalculation collects the screen into the shared allowables
 * record, has the engine update that record and rewrites the two stress columns. One design
 * selector, read through Automatic, decides whether the grades or the stresses accept input.
 */
#include "ui/dialogs/design/SteelAllowableStressGridDlg.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "input/MemberCatalogEdit.h"
#include "input/RangeTest.h"
#include "input/ScopedCheckMembers.h"
#include "engine/superstructure/AllowableStress.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/common/CommonDialogSupport.h"
#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

using namespace member_dlg;

namespace {

// Rows 0 and 1 hold the headings, so member i sits in grid row i + 2.
constexpr int kSteelFirstRow = 2;
constexpr int kSteelColumns = 9;
// Relative column widths; one unit is half the font height plus one pixel. At a font height of 16
// a unit is 9 pixels, so the section name column becomes 90 pixels wide.
constexpr int kSteelUnits[kSteelColumns] = {3, 10, 5, 5, 5, 5, 24, 10, 10};
constexpr int kSteelAutoAllowableSelector = 5;

} // namespace

CSteelAllowableStressGridDlg::CSteelAllowableStressGridDlg(CSuperstructureMemberSettingDlg* holder,
                                                           SMemberSection* members, SCheckAllowables& allowables)
    : CMemberRowsPage(kTemplateId, holder, *holder, members, kSteelFirstRow, kRows), m_allowables(allowables) {
    setWindowTitle(QStringLiteral("許容応力度"));
}

bool CSteelAllowableStressGridDlg::Automatic() const {
    // Read at each call instead of being cached, so row shapes, collecting and recalculation all
    // follow the current selector.
    return GetDesignSelector(kSteelAutoAllowableSelector) == 1;
}

void CSteelAllowableStressGridDlg::CreateControls() {
    m_flange = new CNumEdit(this);
    setControlId(m_flange, kFlangeId);
    m_factor = new CNumEdit(this);
    setControlId(m_factor, kFactorId);
    for (CNumEdit* e : {m_flange, m_factor}) {
        // Leaving either field recalculates. The connection is made before the grid exists, which
        // is why RecalcAllowables tests m_grid.
        connect(e, &CNumEdit::fieldLeft, this, [this] { RecalcAllowables(); });
        e->setFixedWidth(72);
        e->setAlignment(Qt::AlignRight);
    }
    auto* unit = new QLabel(QStringLiteral("mm"), this);
    setControlId(unit, 1353);
    auto* flangeCaption = new QLabel(QStringLiteral("ﾌﾗﾝｼﾞ固定間距離(&D)："), this);
    flangeCaption->setBuddy(m_flange);
    auto* factorCaption = new QLabel(QStringLiteral("割増し係数(&Y)："), this);
    factorCaption->setBuddy(m_factor);
    auto* fields = new QGridLayout;
    fields->addWidget(flangeCaption, 0, 0);
    fields->addWidget(m_flange, 0, 1);
    fields->addWidget(unit, 0, 2);
    fields->addWidget(factorCaption, 1, 0);
    fields->addWidget(m_factor, 1, 1);
    fields->setColumnStretch(3, 1);

    m_grid = new CGridCtrl(this);
    m_grid->EnableColumnLimits(true);
    m_grid->Create(QRect(0, 0, 100, 100), this, kGridId, kSteelColumns, kRows, 6, kSteelFirstRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_grid, 0, Qt::AlignLeft | Qt::AlignTop);
    setRowsGrid(m_grid);
    layout->addStretch(1);
}

bool CSteelAllowableStressGridDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    const bool si = g_UnitSystem == 1;
    // The distance is stored in millimetres and shown in centimetres outside SI: 2500 appears as
    // 250.0, and exchangeRows divides by the same scale on the way back.
    m_lengthScale = si ? 1.0 : 0.1;
    m_shownFlange = m_allowables.flangeFixingDistance * m_lengthScale;
    m_shownFactor = m_allowables.increaseFactor;
    // The ranges of the field table, which the pre-checks read too.
    const FieldBounds flange = BoundsOf(CheckFieldOf(CheckFieldKey::FlangeFixingDistance));
    const FieldBounds factor = BoundsOf(CheckFieldOf(CheckFieldKey::AllowableIncrease));
    m_flange->SetRealFormat(m_shownFlange, si ? "%5.0lf" : "%6.1lf", flange.lower, flange.upper);
    if (!si)
        SetItemText(1353, QStringLiteral("cm"));
    m_factor->SetRealFormat(m_shownFactor, "%4.2lf", factor.lower, factor.upper);
    // A manual page does not recalculate, so the two inputs of the calculation are shown but
    // locked.
    if (!Automatic()) {
        m_flange->setEnabled(false);
        m_factor->setEnabled(false);
    }

    CGridCtrl& g = *m_grid;
    const int h = fontPixelHeight(font());
    for (int c = 0; c < kSteelColumns; ++c)
        g.SetColumnWidth(c, kSteelUnits[c] * (h / 2 + 1));
    // The heading rows get double height because their captions take two lines.
    for (int r = 0; r < kRows; ++r)
        g.SetRowHeight(r, r < kSteelFirstRow ? 2 * (h + 4) : h + 4);
    auto head = [&](int col, int row, const char* text) {
        g.SetCellTextAligned(col, row, QString::fromUtf8(text), kAlignCentre);
    };
    // The arguments run first column, first row, last column, last row: "No" spans both heading
    // rows, while the dimension heading below spans columns 2 to 5 of row 0.
    g.MergeCells(0, 0, 0, 1, false);
    head(0, 0, "No");
    g.MergeCells(1, 0, 1, 1, false);
    head(1, 0, "形鋼名");
    g.MergeCells(2, 0, 5, 0, false);
    head(2, 0, "標準断面寸法\n(mm)");
    // The leading line break pushes the symbol to the lower line of its heading cell.
    head(2, 1, "\nH");
    head(3, 1, "\nB");
    head(4, 1, "\nt1");
    head(5, 1, "\nt2");
    g.MergeCells(6, 0, 6, 1, false);
    head(6, 0, "鋼種\n");
    g.MergeCells(7, 0, 8, 0, false);
    head(7, 0, si ? "許容応力度\n(N/mm^2)" : "許容応力度\n(kgf/cm^2)");
    head(7, 1, "曲げ圧縮\nσ_a");
    head(8, 1, "せん断\nτ_a");
    for (int c : {7, 8}) {
        const FieldBounds b = BoundsOf(CheckFieldOf(ColumnKey(c)));
        g.SetColumnLimits(c, b.lower, b.upper);
    }
    // The grade names are four consecutive string resources joined by line breaks. Their order
    // matters, since the list index 0 to 3 is stored directly as the member's steelGrade.
    QString grades;
    for (unsigned id = 64701; id <= 64704; ++id)
        grades += (id > 64701 ? QStringLiteral("\n") : QString()) + common_dlg::resString(id);
    m_gradeList = g.AddChoiceList(grades, 5 * h);

    // The first column open to input is the grade on an automatic page and the bending stress on a
    // manual one; this must agree with shapeRow.
    setFirstDropColumn(Automatic() ? 6 : 7);
    // An empty member list still shows one row.
    showRows(std::clamp(MemberCount(), 1, kMaxCheckMembers));
    // Measured only after the column widths and row heights are set, since the fixed size follows
    // from them.
    g.setFixedSize(g.FullSize());
    // The tables are loaded before the first recalculation. On an automatic page that replaces the
    // stored stresses at once; on a manual page it returns without effect.
    LoadAllowableStressTables();
    RecalcAllowables();
    return true;
}

// Sets which cells of a row take input. Columns 0 to 5 are display only in either mode, so just
// columns 6 to 8 change between editable and read-only.
void CSteelAllowableStressGridDlg::shapeRow(int, int row, bool used) {
    if (!used) {
        for (int c = 0; c < kSteelColumns; ++c) {
            if (c >= 6)
                m_grid->SetCellReadOnly(c, row);
            m_grid->SetCellText(c, row, QStringLiteral(" "));
            // Drops the value remembered for the cell, so that a blanked cell is no longer tied to
            // the member it showed.
            m_kept.forget(c, row);
        }
        return;
    }
    CGridCtrl& g = *m_grid;
    if (Automatic()) {
        g.SetCellEditable(6, row, CellType::kDropList);
        g.SetCellType(6, row, CellType::kDropList, m_gradeList);
        g.SetCellAlignment(6, row, kAlignLeft);
        g.SetCellReadOnly(7, row);
        g.SetCellReadOnly(8, row);
    } else {
        g.SetCellReadOnly(6, row);
        g.SetCellAlignment(6, row, kAlignCentre);
        g.SetCellEditable(7, row, CellType::kEdit);
        g.SetCellEditable(8, row, CellType::kEdit);
    }
}

// Moves data both ways: collect reads the screen into the allowables record, otherwise the rows
// are filled from the members and that record. The field checks run once per collect, whatever the
// row range.
void CSteelAllowableStressGridDlg::exchangeRows(int, int first, int end, bool collect) {
    if (collect) {
        // Parts of the record the page does not show (buckling length, the other
        // allowable values, the grades of a manual page) stay as they were.
        if (m_flange->text().trimmed() != FormatNumber(m_flange->m_strFormat, m_shownFlange).trimmed())
            m_allowables.flangeFixingDistance = m_flange->GetDouble() / m_lengthScale;
        // Comparing formatted text keeps digits the field cannot show: a stored factor of 1.255 in
        // a two-decimal field would otherwise come back rounded merely because the page was
        // collected.
        if (m_factor->text().trimmed() != FormatNumber(m_factor->m_strFormat, m_shownFactor).trimmed())
            m_allowables.increaseFactor = m_factor->GetDouble();
        for (int r = first; r < end; ++r) {
            const int i = r - kSteelFirstRow;
            if (Automatic()) {
                const int grade = m_grid->GetChoiceIndex(6, r);
                // A negative index means no grade is chosen; the stored grade is then kept.
                if (grade >= 0)
                    m_allowables.steelGrade[i] = grade;
            }
            // Column 7 is the bending-compression stress at index 0, column 8 the shear stress at
            // index 1. ColumnKey uses the same offset.
            m_allowables.allowable[i][0] = m_kept.get(m_grid, 7, r);
            m_allowables.allowable[i][1] = m_kept.get(m_grid, 8, r);
        }
        return;
    }
    CGridCtrl& g = *m_grid;
    const QString stressFormat = g_UnitSystem == 1 ? QStringLiteral("+7.1f") : QStringLiteral("+8.2f");
    for (int r = first; r < end; ++r) {
        const int i = r - kSteelFirstRow;
        const SMemberSection& m = members()[i];
        // Row 2 is the first member, so r - 1 numbers the members from 1.
        g.SetCellFormatValue(0, r, r - 1, QStringLiteral("+d"), kAlignCentre);
        g.SetCellTextAligned(1, r, sectionTypeName(m.shapeType), kAlignLeft);
        g.SetCellFormatValue(2, r, m.H, QStringLiteral("+4.0f"), kAlignRight);
        g.SetCellFormatValue(3, r, m.B, QStringLiteral("+4.0f"), kAlignRight);
        g.SetCellFormatValue(4, r, m.t1, QStringLiteral("+4.1f"), kAlignRight);
        g.SetCellFormatValue(5, r, m.t2, QStringLiteral("+4.1f"), kAlignRight);
        if (Automatic()) {
            g.SetCellText(6, r, QString());
            // A stored grade outside the list is shown as the nearest entry, for example 5 as
            // entry 3.
            g.SelectChoice(6, r, std::clamp(int(m_allowables.steelGrade[i]), 0, 3), false);
        } else {
            g.SetCellTextAligned(6, r, QStringLiteral("-----"), kAlignCentre);
        }
        // m_kept remembers the unrounded value beside the formatted text, so collecting an
        // untouched cell does not lose digits.
        m_kept.set(m_grid, 7, r, m_allowables.allowable[i][0], stressFormat, kAlignRight);
        m_kept.set(m_grid, 8, r, m_allowables.allowable[i][1], stressFormat, kAlignRight);
    }
}

// Rewrites only the stress columns, leaving the grade choices alone. The formats must match those
// in exchangeRows, or the same stress would look different after a recalculation.
void CSteelAllowableStressGridDlg::showStresses() {
    const QString format = g_UnitSystem == 1 ? QStringLiteral("+7.1f") : QStringLiteral("+8.2f");
    for (int i = 0; i < MemberCount(); ++i) {
        m_kept.set(m_grid, 7, kSteelFirstRow + i, m_allowables.allowable[i][0], format, kAlignRight);
        m_kept.set(m_grid, 8, kSteelFirstRow + i, m_allowables.allowable[i][1], format, kAlignRight);
    }
}

// Collecting comes first so that the engine works from the grades, distance and factor now on
// screen; the results land in m_allowables and are then shown. A manual page returns early, which
// protects its typed stresses.
void CSteelAllowableStressGridDlg::RecalcAllowables() {
    if (!Automatic() || !m_grid)
        return;
    Exchange(true);
    RecomputeCheckAllowables(m_check, members(), MemberCount(), MembersToStoredUnits, m_allowables);
    showStresses();
}

CheckFieldKey CSteelAllowableStressGridDlg::ColumnKey(int col) {
    return col == 7 || col == 8 ? EnteredAllowableKey(col - 7) : CheckFieldKey::None;
}

QString CSteelAllowableStressGridDlg::cellHint(int col) const {
    switch (col) {
    case 6:
        return QStringLiteral("鋼種をﾘｽﾄ（全４種類）から選択してください。(ｽﾍﾟｰｽｷｰ or [Alt]+[↓]ｷｰ)");
    case 7:
        return QString::fromStdString(CheckFieldHint("許容曲げ圧縮応力度", ColumnKey(col)));
    case 8:
        return QString::fromStdString(CheckFieldHint("許容せん断応力度", ColumnKey(col)));
    default:
        return {};
    }
}

// The grade list is the only choice in this grid, so the position of the choice need not be
// checked.
void CSteelAllowableStressGridDlg::rowsChoiceMade(int, int, int) {
    RecalcAllowables();
}

