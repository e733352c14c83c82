/*
 * Takes the bolt inputs on a grid and two stress fields and keeps them in the holder's record,
 * which it edits in place. Collect and Refill move values between controls and record through the
 * base page's Exchange, with exchangeRows and collectOther doing this page's share. Cells show
 * rounded numbers, so m_kept holds the exact values beside them and an untouched cell does not
 * lose digits. RunBoltCheck collects first, calculates on the record and then shows the new
 * required counts. Leaving a thickness, force or diameter cell updates the required count of that
 * row alone.
 */
#include "ui/dialogs/design/BoltMemberGridDlg.h"

#include "data/DefaultFiles.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/GridModel.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/common/CommonDialogSupport.h"
#include "ui/dialogs/common/InputValidation.h"
#include "ui/dialogs/common/MemberPickerDlg.h"
#include "ui/dialogs/design/BoltDesignDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <string>

using namespace member_dlg;

namespace {

// Rows 0 and 1 are headings, so member i sits on row i + 2 and the last of the 7 rows is member 4.
constexpr int kBoltMemberFirstRow = 2;
// Relative column widths, which OnInitDialog multiplies by half the font height plus one. At a
// height of 12 pixels the shape column gets 12 * 7 = 84.
constexpr int kBoltMemberUnits[CBoltMemberGridDlg::kCols] = {3, 8, 12, 6, 6, 6, 6, 10, 6, 6, 10};

QString shearFormat() {
    return common_dlg::isSi() ? QStringLiteral("+7.2f") : QStringLiteral("+7.3f");
}

} // namespace

// The base page and m_data are both given the same record, so the holder must change it by
// assignment and never put another in its place.
CBoltMemberGridDlg::CBoltMemberGridDlg(CBoltDesignDlg* holder, BoltDesignData& data)
    : CMemberRowsPage(kTemplateId, holder, *holder, data.members, kBoltMemberFirstRow, kRows), m_data(data) {
    setWindowTitle(QStringLiteral("検討部材"));
}

void CBoltMemberGridDlg::CreateControls() {
    // The edit is returned through the reference parameter, which is how m_bearing and m_shear get
    // set. The label is made its buddy so that the Alt key shortcut in the caption focuses the
    // edit.
    auto stress = [this](int id, int unitId, const char* caption, CNumEdit*& edit) {
        edit = new CNumEdit(this);
        setControlId(edit, id);
        edit->setFixedWidth(80);
        edit->setAlignment(Qt::AlignRight);
        auto* label = new QLabel(utf8(caption), this);
        label->setBuddy(edit);
        // Starts with the SI unit; OnInitDialog replaces the text by unitId when the other unit
        // system is in use.
        auto* unit = (new CMarkupStatic(QStringLiteral("N/mm^2"), this))->SetOpaque();
        setControlId(unit, unitId);
        auto* row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(edit);
        row->addWidget(unit, 0, Qt::AlignVCenter);  // opaque: as tall as its text only
        return row;
    };
    // Sets m_count and m_spin. Until this has run m_count is null, and FieldMemberCount answers
    // with the stored count instead.
    QHBoxLayout* top = makeCountRow(m_count, m_spin);
    top->addSpacing(16);
    top->addLayout(stress(kBearingId, 1335, "許容支圧応力度(&S)：", m_bearing));
    top->addLayout(stress(kShearId, 1337, "許容せん断応力度(&T)：", m_shear));
    top->addStretch();
    auto* defaults = new CFocusButton(QStringLiteral("初期値設定(&I)"), this);
    setControlId(defaults, kDefaultsId);
    connect(defaults, &QPushButton::clicked, this, [this] { OnCommand(kDefaultsId, 0); });
    top->addWidget(defaults);

    m_grid = new CGridCtrl(this);
    m_grid->EnableColumnLimits(true);
    m_grid->Create(QRect(0, 0, 100, 100), this, kGridId, kCols, kRows, 1, kBoltMemberFirstRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    setRowsGrid(m_grid);
    enablePicker();
}

bool CBoltMemberGridDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    // The allowables' and the columns' ranges come from the field table,
    // which check 8's pre-check reads too.
    const auto bounds = [](CheckFieldKey key) { return BoundsOf(CheckFieldOf(key)); };
    const FieldBounds bearing = bounds(CheckFieldKey::BoltBearingStress);
    const FieldBounds shear = bounds(CheckFieldKey::BoltShearStress);
    // One decimal in SI, two otherwise; the limits beside it come from the field table in both
    // cases.
    const char* stressFormat = common_dlg::isSi() ? "%7.1lf" : "%8.2lf";
    m_bearing->SetRealFormat(m_data.bolt.allowableBearingStress, stressFormat, bearing.lower, bearing.upper);
    m_shear->SetRealFormat(m_data.bolt.allowableShearStress, stressFormat, shear.lower, shear.upper);
    if (!common_dlg::isSi()) {
        SetItemText(1335, QStringLiteral("kgf/cm^2"));
        SetItemText(1337, QStringLiteral("kgf/cm^2"));
    }
    showCount(m_data.memberCount);

    const int h = fontPixelHeight(font());
    for (int c = 0; c < kCols; ++c)
        m_grid->SetColumnWidth(c, kBoltMemberUnits[c] * (h / 2 + 1));
    // The section headings are shared with the results page; the calls below head only columns 7
    // to 10, which belong to this page.
    SetupSectionHeadings(m_grid, h, true);
    auto head = [this](int col, int row, const char* text) {
        m_grid->SetCellTextAligned(col, row, utf8(text), kAlignCentre);
    };
    head(7, 0, common_dlg::isSi() ? "せん断力\n(kN)" : "せん断力\n(tf)");
    head(7, 1, "\nS_m_a_x");
    m_grid->MergeCells(8, 0, 9, 0, false);
    head(8, 0, "ﾎﾞﾙﾄ\n");
    head(8, 1, "径\nD(mm)");
    head(9, 1, "本数\nn");
    head(10, 0, "必要本数\n(本)");
    head(10, 1, "\nn'");
    QString shapes;
    // Entry k carries the name of section type k, and the blank entry comes last, at index
    // kBoltSectionChoices - 1. The conversions between choice and shape type depend on this order.
    for (int k = 0; k < kBoltSectionChoices - 1; ++k)
        shapes += sectionTypeName(k) + QLatin1Char('\n');
    shapes += utf8("空白");
    m_shapeList = m_grid->AddChoiceList(shapes, kBoltSectionChoices * h);
    // Only columns 3 to 9 hold typed numbers; ColumnKey has no field for the others.
    for (int c = 3; c <= 9; ++c) {
        const FieldBounds b = bounds(ColumnKey(c));
        m_grid->SetColumnLimits(c, b.lower, b.upper);
    }

    // A stored count outside 1 to kMaxCheckMembers shows no member rows at all, so it can never
    // lead past the arrays.
    const int shown = m_data.memberCount >= 1 && m_data.memberCount <= kMaxCheckMembers ? m_data.memberCount : 0;
    // n' and the stresses as the calculation gives them for the stored
    // inputs, not as some earlier file left them.
    ::RunBoltCheck(m_data);
    // Cleared first: n' stays read-only on the rows shown.
    for (int r = kBoltMemberFirstRow; r < kRows; ++r)
        shapeRow(0, r, false);
    showRows(shown);
    // Equal minimum and maximum sizes pin the grid to its full extent, so the layout neither
    // stretches nor shrinks it.
    const QSize full = m_grid->FullSize();
    m_grid->setMinimumSize(full);
    m_grid->setMaximumSize(full);
    m_grid->SetCurrentCell(2, kBoltMemberFirstRow);
    return true;
}

// Turns a row into a blank read-only one or into one the user can edit. OnInitDialog blanks the
// member rows first, and the used branch never touches column 10, which is why the required count
// stays read-only afterwards.
void CBoltMemberGridDlg::shapeRow(int, int row, bool used) {
    if (!used) {
        for (int c = 0; c < kCols; ++c) {
            if (c > 0)
                m_grid->SetCellReadOnly(c, row);
            m_grid->SetCellText(c, row, QStringLiteral(" "));
            // The exact value has to go with the text, or a row blanked and later used again could
            // give back a number it no longer shows.
            m_kept.forget(c, row);
        }
        return;
    }
    m_grid->SetCellEditable(1, row, CellType::kButton);
    m_grid->SetCellTextAligned(1, row, utf8("参照"), kAlignCentre);
    m_grid->SetCellEditable(2, row, CellType::kDropList);
    m_grid->SetCellType(2, row, CellType::kDropList, m_shapeList);
    m_grid->SetCellAlignment(2, row, kAlignLeft);
    // Stops at the bolt count, since column 10 is calculated.
    for (int c = 3; c <= 9; ++c)
        m_grid->SetCellEditable(c, row, CellType::kEdit);
}

// One routine for both directions, so that they cover the same rows: first is included, end is
// not.
void CBoltMemberGridDlg::exchangeRows(int, int first, int end, bool collect) {
    if (collect) {
        for (int r = first; r < end; ++r)
            collectRow(r);
        return;
    }
    for (int r = first; r < end; ++r)
        fillRow(r);
}

void CBoltMemberGridDlg::fillRow(int row) {
    const int i = row - kBoltMemberFirstRow;
    const SMemberSection& m = m_data.members[i];
    const SBoltData& b = m_data.bolt;
    // The member number counts from 1: grid row 2 shows 1.
    m_grid->SetCellFormatValue(0, row, row - 1, QStringLiteral("+d"), kAlignCentre);
    m_grid->SetCellTextAligned(1, row, utf8("参照"), kAlignCentre);
    m_grid->SelectChoice(2, row, BoltChoiceOfShapeType(m.shapeType), false);
    // m_kept is given the exact value while the cell shows it rounded. A thickness of 6.54 appears
    // as 6.5, yet collectRow must get 6.54 back, because its comparison would otherwise take the
    // section for an edited one and reset it.
    m_kept.set(m_grid, 3, row, m.H, QStringLiteral("+4.0f"), kAlignRight);
    m_kept.set(m_grid, 4, row, m.B, QStringLiteral("+4.0f"), kAlignRight);
    m_kept.set(m_grid, 5, row, m.t1, QStringLiteral("+4.1f"), kAlignRight);
    m_kept.set(m_grid, 6, row, m.t2, QStringLiteral("+4.1f"), kAlignRight);
    m_kept.set(m_grid, 7, row, b.shearForce[i], shearFormat(), kAlignRight);
    m_kept.set(m_grid, 8, row, b.boltDiameter[i], QStringLiteral("+2.0f"), kAlignRight);
    m_kept.set(m_grid, 9, row, b.boltCount[i], QStringLiteral("+2.0f"), kAlignRight);
    // Written without m_kept because column 10 is never read back.
    m_grid->SetCellFormatValue(10, row, b.requiredCount[i], QStringLiteral("+4.1f"), kAlignRight);
}

void CBoltMemberGridDlg::collectRow(int row) {
    const int i = row - kBoltMemberFirstRow;
    SMemberSection& m = m_data.members[i];
    const int choice = m_grid->GetChoiceIndex(2, row);
    // With nothing chosen in the list the stored shape type stands, so a missing choice alone does
    // not count as an edit.
    const int shapeType = choice >= 0 ? BoltShapeTypeOfChoice(choice) : m.shapeType;
    const double H = m_kept.get(m_grid, 3, row);
    const double B = m_kept.get(m_grid, 4, row);
    const double t1 = m_kept.get(m_grid, 5, row);
    const double t2 = m_kept.get(m_grid, 6, row);
    // A section left as it was keeps the values the grid does not show (from
    // the catalogue or the girder support); an edited one is only what the
    // grid shows.
    if (shapeType != m.shapeType || H != m.H || B != m.B || t1 != m.t1 || t2 != m.t2) {
        // Clears the whole section before the five shown values go in, so no hidden property of
        // the former section survives beside new dimensions.
        m = SMemberSection{};
        m.shapeType = shapeType;
        m.H = H;
        m.B = B;
        m.t1 = t1;
        m.t2 = t2;
    }
    m_data.bolt.shearForce[i] = m_kept.get(m_grid, 7, row);
    m_data.bolt.boltDiameter[i] = m_kept.get(m_grid, 8, row);
    // The cast drops any fraction: 4.7 would be stored as 4.
    m_data.bolt.boltCount[i] = static_cast<int>(m_kept.get(m_grid, 9, row));
    // n' is the page's own value: the grid shows it rounded.
}

// Zero is a valid count and -1 means unreadable, so callers test for less than 0. Text of \" 3 \"
// gives 3, while an empty field, letters or a number above the maximum give -1.
int CBoltMemberGridDlg::FieldMemberCount() const {
    if (!m_count)
        return m_data.memberCount;
    bool ok = false;
    const int n = m_count->text().trimmed().toInt(&ok);
    return ok && n >= 0 && n <= kMaxCheckMembers ? n : -1;
}

void CBoltMemberGridDlg::Collect() {
    Exchange(true);
}

// Stores the count as well as the allowables, so a calculation after Collect works on the number
// of members now in the field.
void CBoltMemberGridDlg::collectOther(int count) {
    m_data.memberCount = count;
    m_data.bolt.allowableBearingStress = common_dlg::keptDouble(m_bearing, m_data.bolt.allowableBearingStress);
    m_data.bolt.allowableShearStress = common_dlg::keptDouble(m_shear, m_data.bolt.allowableShearStress);
}

void CBoltMemberGridDlg::Refill() {
    Exchange(false);
}

// Counts of 0 or above the maximum are ignored: the rows and the stored count stay as they are.
void CBoltMemberGridDlg::SetRowCount(int n) {
    if (n <= 0 || n > kMaxCheckMembers)
        return;
    // The field is rewritten only if it holds another count, so a call that began with the field
    // itself leaves its text alone.
    if (m_count && FieldMemberCount() != n)
        m_count->SetInt(n, true);
    SetMemberCount(n);
    m_data.memberCount = n;
}

// An unreadable count ends the run before anything is collected, which leaves the record and its
// last results unchanged.
void CBoltMemberGridDlg::RunBoltCheck() {
    if (FieldMemberCount() < 0)
        return;
    Collect();
    ::RunBoltCheck(m_data);
    // The calculation needs only the record. Rows that are not ready merely skip the display, and
    // the results are stored all the same.
    if (!rowsReady())
        return;
    for (int i = 0; i < std::clamp(m_data.memberCount, 0, kMaxCheckMembers); ++i)
        m_grid->SetCellFormatValue(10, kBoltMemberFirstRow + i, m_data.bolt.requiredCount[i], QStringLiteral("+4.1f"),
                                   kAlignRight);
}

// Takes grid coordinates, headings included, and not a member index; the caller adds the offsets.
void CBoltMemberGridDlg::FocusCell(int column, int row) {
    if (!rowsReady())
        return;
    m_grid->setFocus();
    m_grid->SetCurrentCell(column, row);
}

// The picker is hidden and not closed, so it can be shown again on return to this tab. Nothing
// happens when there is none.
void CBoltMemberGridDlg::ShowPicker(bool show) {
    if (CMemberPickerDlg* picker = Picker())
        picker->setVisible(show);
}

// Collects first, so that what the user has typed, the allowables included, is in the record the
// link starts from.
bool CBoltMemberGridDlg::LinkGirderSupport() {
    Collect();
    // The link works on a copy, so a refusal leaves the collected record as it was.
    BoltDesignData linked = m_data;
    if (!LinkBoltsToGirderSupport(linked)) {
        halvane::ShowMessage(kBoltLinkRefused, "ﾃﾞｰﾀﾘﾝｸ", halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
        return false;
    }
    // m_data is a reference, so this writes into the holder's record. The row count follows before
    // the refill, because the rows must exist for the new members before their values go in.
    m_data = linked;
    SetRowCount(m_data.memberCount);
    Refill();
    return true;
}

// Reads the cells and stress fields directly without a Collect, and stores only the required count
// of this member. The stresses wait for the next full run.
void CBoltMemberGridDlg::updateRequiredCount(int row) {
    // Keeps heading rows out: row 1 would give index -1.
    if (!isMemberRow(row))
        return;
    const int i = row - kBoltMemberFirstRow;
    const int choice = m_grid->GetChoiceIndex(2, row);
    m_data.bolt.requiredCount[i] = BoltRequiredCount(choice, m_grid->GetCellDouble(5, row), m_grid->GetCellDouble(6, row),
                                                   m_grid->GetCellDouble(7, row), m_grid->GetCellDouble(8, row),
                                                   m_bearing->GetDouble(), m_shear->GetDouble());
    m_grid->SetCellFormatValue(10, row, m_data.bolt.requiredCount[i], QStringLiteral("+4.1f"), kAlignRight);
}

// Saves what the two fields hold now, whether or not it has been collected. A value that fails the
// check gets the focus and nothing is written.
void CBoltMemberGridDlg::saveDefaults() {
    // Bearing first, then shear: the check and the write both take the pair in this order.
    const double pair[2] = {m_bearing->GetDouble(), m_shear->GetDouble()};
    if (!common_dlg::ValidateInput(
            [&](std::string& message, std::string& title) {
                return CheckBoltDefaultStresses(pair[0], pair[1], message, title);
            },
            [this](int id) { common_dlg::focusControl(*this, id); }))
        return;
    // A return of 0 means the write failed, and the reason is added to the message; success is
    // silent.
    if (std::string failure; WriteBoltDefaults(pair, &failure) == 0)
        halvane::ShowMessage(std::string(kBoltDefaultsWriteFailed) + "\n" + failure, {}, halvane::MessageButtons::Ok,
                             halvane::MessageIcon::Warning);
}

bool CBoltMemberGridDlg::OnCommand(int id, int code) {
    if (id == kDefaultsId && code == 0) {
        saveDefaults();
        return true;
    }
    return CChildPageDlg::OnCommand(id, code);
}

// The one link between grid columns and the field table. The input limits and the hint texts both
// go through it, so they cannot disagree on a range.
CheckFieldKey CBoltMemberGridDlg::ColumnKey(int col) {
    switch (col) {
    case 3: return CheckFieldKey::SectionHeight;
    case 4: return CheckFieldKey::SectionWidth;
    case 5: return CheckFieldKey::WebThickness;
    case 6: return CheckFieldKey::FlangeThickness;
    case 7: return CheckFieldKey::BoltShearForce;
    case 8: return CheckFieldKey::BoltDiameter;
    case 9: return CheckFieldKey::BoltCount;
    default: return CheckFieldKey::None;
    }
}

// Columns 3 to 9 build their text from the table's range. The number and required-count columns
// get an empty hint, as nothing is entered there.
static QString columnHint(int col) {
    auto tableRange = [col](const char* caption) {
        return QString::fromStdString(CheckFieldHint(caption, CBoltMemberGridDlg::ColumnKey(col)));
    };
    switch (col) {
    case 1: return utf8("鋼材ﾃﾞｰﾀから選択します。(ｽﾍﾟｰｽｷｰ)");
    case 2: return utf8("形鋼名をﾘｽﾄ（全８種類）から選択します。(ｽﾍﾟｰｽｷｰ or [Alt]+[↓]ｷｰ)");
    case 3: return tableRange("H");
    case 4: return tableRange("B");
    case 5: return tableRange("t1");
    case 6: return tableRange("t2");
    case 7: return tableRange("せん断力");
    case 8: return tableRange("ﾎﾞﾙﾄ径");
    case 9: return tableRange("ﾎﾞﾙﾄ本数");
    default: return {};
    }
}

QString CBoltMemberGridDlg::cellHint(int col) const {
    return columnHint(col);
}

// Height, width and bolt count are not arguments of BoltRequiredCount, so leaving columns 3, 4 or
// 9 needs no update.
void CBoltMemberGridDlg::rowsCellLeft(int col, int row) {
    // n' follows the plate thicknesses, the shear force and the diameter.
    if (col >= 5 && col <= 8)
        updateRequiredCount(row);
}
