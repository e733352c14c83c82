/*
 * The page shows the members' allowable stresses in a grid under two or three number fields, and
 * works in one of two modes. With automatic stresses the fields and the steel grades are the
 * input: leaving a field or choosing a grade collects the page into the holder's allowables,
 * computes the stresses from them and writes them back to the grid. Otherwise the fields are
 * locked and the stresses themselves are typed. The stress layout chosen when the controls are
 * created ties each stress column to its slot in the allowables, and the headings, limits, hints
 * and data exchange all go through it.
 */
#include "ui/dialogs/design/PileAllowableStressGridDlg.h"

#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "data/ScreenFields.h"
#include "input/RangeTest.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/design/SubstructureGridSupport.h"
#include "ui/dialogs/design/SubstructureMemberSettingDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace member_dlg;
using sub_dlg::kFirstRow;
using sub_dlg::kRows;

namespace {

constexpr int kGradeColumn = 6;
constexpr int kFirstStress = 7;
constexpr int kAutoAllowableSelector = 5;

// Row-1 heading and hint label of allowable index 0..5 on the pile page.
struct StressLook {
    const char* heading;
    const char* label;
};
// The index is the slot in a member's allowables, not the position of the column, so callers pass
// m_stress.index[k]. The mode is the pile stress check of the calculation conditions: mode 0
// changes the names of slots 0 and 1, and mode 1 changes the axis of slot 2.
StressLook pileStressLook(int mode, int index) {
    switch (index) {
    case 0:
        return mode == 0 ? StressLook{"軸圧縮\nσ_ca", "許容軸方向圧縮応力度"}
                         : StressLook{"軸圧縮\nσ_caz", "弱軸周りの許容軸方向圧縮応力度"};
    case 1:
        return mode == 0 ? StressLook{"曲げ圧縮\nσ_ba", "許容曲げ圧縮応力度"}
                         : StressLook{"曲げ圧縮\nσ_bao", "局部座屈を考慮しない許容曲げ圧縮応力度の上限値"};
    case 2:
        // Checked about the strong axis alone, it amplifies that axis's bending.
        return mode == 1 ? StressLook{"ｵｲﾗｰ座屈\nσ_eay", "強軸周りのｵｲﾗｰの座屈強度"}
                         : StressLook{"ｵｲﾗｰ座屈\nσ_eaz", "弱軸周りのｵｲﾗｰの座屈強度"};
    case 3:
        return {"局部座屈\nσ_cal", "圧縮応力を受ける自由突出版の局部座屈に対する許容応力度"};
    case 4:
        return {"ｵｲﾗｰ座屈\nσ_eay", "強軸周りのｵｲﾗｰの座屈強度"};
    default:
        return {"曲げ圧縮\nσ_bagy", "局部座屈を考慮しない強軸周りの許容曲げ応力度"};
    }
}

// Only kind 2 can carry tension here, and only while the bracing data is not set to compression.
// The other kinds get the compression heading and hint.
bool braceInTension(int kind) {
    return kind == 2 && !BracingInCompression(g_BracingData);
}

} // namespace

CSubstructureAllowablePage::CSubstructureAllowablePage(int templateId, const char* title, bool pile,
                                                       CSubstructureMemberSettingDlg* holder, SMemberSection* members,
                                                       SCheckAllowables& allowables)
    : CMemberRowsPage(templateId, holder, *holder, members, kFirstRow, kRows), m_allowables(allowables),
      m_pile(pile) {
    setWindowTitle(QString::fromUtf8(title));
}

bool CSubstructureAllowablePage::Automatic() const {
    return GetDesignSelector(kAutoAllowableSelector) != 0;
}

void CSubstructureAllowablePage::CreateControls() {
    // The layout has to be known before the grid is created, because the number of columns is
    // kFirstStress plus its count. The bracing and tie page has one stress, kept in slot 0.
    m_stress = m_pile ? PileStressColumns(g_CalcConditions.pileStressCheck) : StressColumnLayout{1, {0}};
    auto* fields = new QGridLayout;
    auto field = [&](int id, const char* caption, int unitId, int line) {
        auto* e = new CNumEdit(this);
        setControlId(e, id);
        // The connection is made in both modes, and Recompute itself returns at once when the
        // stresses are typed.
        connect(e, &CNumEdit::fieldLeft, this, [this] { Recompute(); });
        e->setFixedWidth(72);
        e->setAlignment(Qt::AlignRight);
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(e);
        fields->addWidget(label, line, 0);
        fields->addWidget(e, line, 1);
        // A unit id of 0 means a field without a unit, such as the increase factor. The label
        // starts as mm and OnInitDialog changes it to cm for the conventional units.
        if (unitId != 0) {
            auto* unit = new QLabel(QStringLiteral("mm"), this);
            setControlId(unit, unitId);
            fields->addWidget(unit, line, 2);
        }
        return e;
    };
    if (m_pile) {
        m_flange = field(kFlangeId, "ﾌﾗﾝｼﾞ固定間距離(&D)：", 1353, 0);
        m_buckling = field(kBucklingId, "有効座屈長(&U)：", 1354, 1);
        m_factor = field(kFactorId, "割増し係数(&Y)：", 0, 2);
    } else {
        // The frame length uses the same control and the same record field as the pile page's
        // flange fixing distance. m_buckling stays null on this page, so code shared by the two
        // pages has to test it.
        m_flange = field(kFlangeId, "骨組長(&D)：", 1353, 0);
        m_factor = field(kFactorId, "割増し係数(&Y)：", 0, 1);
    }
    fields->setColumnStretch(3, 1);
    m_grid = new CGridCtrl(this);
    m_grid->EnableColumnLimits(true);
    m_grid->Create(QRect(0, 0, 100, 100), this, sub_dlg::kGridId, kFirstStress + m_stress.count, kRows,
                 sub_dlg::kSectionColumns, kFirstRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_grid, 1);
    setRowsGrid(m_grid);
}

// Filling the rows and showing computed stresses both take their format from here, so a stress
// looks the same whichever of them wrote it. The pile page's numbers are two places wider than the
// other page's.
QString CSubstructureAllowablePage::stressFormat() const {
    const bool si = g_UnitSystem == 1;
    if (m_pile)
        return si ? QStringLiteral("+9.1f") : QStringLiteral("+10.2f");
    return si ? QStringLiteral("+7.1f") : QStringLiteral("+8.2f");
}

bool CSubstructureAllowablePage::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    const bool si = g_UnitSystem == 1;
    // The record keeps these lengths in mm and the conventional screen shows cm: 1500 appears as
    // 150.0. exchangeRows multiplies by 10 on the way back, so the two factors have to change
    // together.
    const double lengthScale = si ? 1.0 : 0.1;
    m_shown[0] = m_allowables.flangeFixingDistance * lengthScale;
    m_shown[1] = m_allowables.bucklingLength * lengthScale;
    m_shown[2] = m_allowables.increaseFactor;
    // The lengths' and the factor's ranges come from the field table, which
    // the pre-checks of checks 5 to 7 read too (a brace's or tie's flange
    // fixing distance is its frame length).
    const auto bounds = [](CheckFieldKey key) { return BoundsOf(CheckFieldOf(key)); };
    for (CNumEdit* e : {m_flange, m_buckling}) {
        if (!e)
            continue;
        const double v = e == m_flange ? m_shown[0] : m_shown[1];
        // The flange field has two possible ranges because it holds the flange fixing distance on
        // the pile page and the frame length on the other.
        const FieldBounds b = bounds(e == m_buckling ? CheckFieldKey::BucklingLength
                                     : m_pile        ? CheckFieldKey::FlangeFixingDistance
                                                     : CheckFieldKey::FrameLength);
        e->SetRealFormat(v, si ? "%5.0lf" : "%6.1lf", b.lower, b.upper);
    }
    if (!si) {
        SetItemText(1353, QStringLiteral("cm"));
        if (m_pile)
            SetItemText(1354, QStringLiteral("cm"));
    }
    const FieldBounds factor = bounds(CheckFieldKey::AllowableIncrease);
    m_factor->SetRealFormat(m_shown[2], "%4.2lf", factor.lower, factor.upper);
    // With typed stresses nothing is computed from these fields, so they are shown but locked.
    // exchangeRows skips a disabled field, which leaves its record value as it was.
    if (!Automatic()) {
        for (CNumEdit* e : {m_flange, m_buckling, m_factor})
            if (e)
                e->setEnabled(false);
    }
    // The grid is set up before the rows are shown because shapeRow needs the grade list that
    // setupGrid registers.
    setupGrid();
    setFirstDropColumn(Automatic() ? kGradeColumn : kFirstStress);
    // At least one row is shown even when there are no members yet, and never more than the tables
    // can hold.
    showRows(std::clamp(MemberCount(), 1, kMaxCheckMembers));
    sub_dlg::sizeToOpening(m_grid);
    // Opening computes nothing: the stored stresses are shown as they are.
    return true;
}

void CSubstructureAllowablePage::setupGrid() {
    const bool si = g_UnitSystem == 1;
    const int h = fontPixelHeight(font());
    sub_dlg::setupSectionColumns(m_grid, h);
    // Widths are counted in units taken from the font's height: with a height of 12 the unit is 12
    // / 2 + 1 = 7 pixels, so this column is 168 wide, a pile stress column 70 and the single
    // stress column of the other page 98.
    m_grid->SetColumnWidth(kGradeColumn, 24 * (h / 2 + 1));
    m_grid->MergeCells(kGradeColumn, 0, kGradeColumn, 1, false);
    m_grid->SetCellTextAligned(kGradeColumn, 0, QStringLiteral("鋼種\n"), kAlignCentre);
    const int last = kFirstStress + m_stress.count - 1;
    // The common heading spans the stress columns only when there are several. With one stress,
    // last equals kFirstStress and there is nothing to merge.
    if (last > kFirstStress)
        m_grid->MergeCells(kFirstStress, 0, last, 0, false);
    m_grid->SetCellTextAligned(kFirstStress, 0, si ? QStringLiteral("許容応力度\n(N/mm^2)")
                                                 : QStringLiteral("許容応力度\n(kgf/cm^2)"), kAlignCentre);
    const int mode = g_CalcConditions.pileStressCheck;
    for (int i = 0; i < m_stress.count; ++i) {
        const int c = kFirstStress + i;
        m_grid->SetColumnWidth(c, (m_pile ? 10 : 14) * (h / 2 + 1));
        const char* heading = m_pile ? pileStressLook(mode, m_stress.index[i]).heading
                                     : (braceInTension(m_kind) ? "軸引張\nσ_ta" : "軸圧縮\nσ_ca");
        m_grid->SetCellTextAligned(c, 1, QString::fromUtf8(heading), kAlignCentre);
        // Limits come from the same key that cellHint uses, so the range a cell accepts and the
        // range its hint states agree.
        const FieldBounds b = BoundsOf(CheckFieldOf(ColumnKey(c)));
        m_grid->SetColumnLimits(c, b.lower, b.upper);
    }
    m_gradeList = sub_dlg::addGradeList(m_grid, h);
}

// The mode decides which side of a used row can be edited: the grade list with automatic stresses,
// the stress cells with typed ones. The other side is made read-only, so a row never takes both as
// input.
void CSubstructureAllowablePage::shapeRow(int, int row, bool used) {
    if (!used) {
        sub_dlg::clearRow(m_grid, m_kept, row);
        return;
    }
    if (Automatic()) {
        m_grid->SetCellEditable(kGradeColumn, row, CellType::kDropList);
        m_grid->SetCellType(kGradeColumn, row, CellType::kDropList, m_gradeList);
        m_grid->SetCellAlignment(kGradeColumn, row, kAlignLeft);
        for (int i = 0; i < m_stress.count; ++i)
            m_grid->SetCellReadOnly(kFirstStress + i, row);
        return;
    }
    m_grid->SetCellReadOnly(kGradeColumn, row);
    m_grid->SetCellAlignment(kGradeColumn, row, kAlignCentre);
    for (int i = 0; i < m_stress.count; ++i)
        m_grid->SetCellEditable(kFirstStress + i, row, CellType::kEdit);
}

// Moves the rows from first up to but not including end between the grid and the holder's records.
// Grid row kFirstRow belongs to member 0, and stress column k belongs to slot m_stress.index[k],
// so slots without a column are neither read nor written.
void CSubstructureAllowablePage::exchangeRows(int, int first, int end, bool collect) {
    if (collect) {
        // What the page does not show (the buckling length of checks 6 and 7,
        // the grades of typed stresses, stresses without a column) stays; a
        // field or cell left alone gives back its record value.
        const double lengthBack = g_UnitSystem == 1 ? 1.0 : 10.0;
        auto edited = [](const CNumEdit* e, double shown) {
            return e && e->isEnabled() &&
                   e->text().trimmed() != FormatNumber(e->m_strFormat, shown).trimmed();
        };
        if (edited(m_flange, m_shown[0]))
            m_allowables.flangeFixingDistance = m_flange->GetDouble() * lengthBack;
        if (edited(m_buckling, m_shown[1]))
            m_allowables.bucklingLength = m_buckling->GetDouble() * lengthBack;
        if (edited(m_factor, m_shown[2]))
            m_allowables.increaseFactor = m_factor->GetDouble();
        for (int r = first; r < end; ++r) {
            const int i = r - kFirstRow;
            if (Automatic()) {
                const int grade = m_grid->GetChoiceIndex(kGradeColumn, r);
                // The list shows a stored grade clamped to 0 to 3. Comparing with the clamped
                // value keeps the stored one when the choice was not changed: a stored 5 is shown
                // as choice 3 and stays 5 until another grade is picked.
                if (grade >= 0 && grade != std::clamp(int(m_allowables.steelGrade[i]), 0, 3))
                    m_allowables.steelGrade[i] = grade;
            }
            for (int k = 0; k < m_stress.count; ++k)
                m_allowables.allowable[i][m_stress.index[k]] = m_kept.get(m_grid, kFirstStress + k, r);
        }
        return;
    }
    const QString format = stressFormat();
    for (int r = first; r < end; ++r) {
        const int i = r - kFirstRow;
        sub_dlg::fillSectionColumns(m_grid, r, members()[i]);
        if (Automatic()) {
            m_grid->SetCellText(kGradeColumn, r, QString());
            m_grid->SelectChoice(kGradeColumn, r, std::clamp(int(m_allowables.steelGrade[i]), 0, 3), false);
        } else {
            m_grid->SetCellTextAligned(kGradeColumn, r, QStringLiteral("-----"), kAlignCentre);
        }
        for (int k = 0; k < m_stress.count; ++k)
            m_kept.set(m_grid, kFirstStress + k, r, m_allowables.allowable[i][m_stress.index[k]], format, kAlignRight);
    }
}

// Rewrites the stress cells alone, for the members that exist. Going through m_kept also renews
// the remembered values, so a later collect returns the computed stresses and not the ones they
// replaced.
void CSubstructureAllowablePage::showStresses() {
    const QString format = stressFormat();
    for (int i = 0; i < MemberCount(); ++i)
        for (int k = 0; k < m_stress.count; ++k)
            m_kept.set(m_grid, kFirstStress + k, kFirstRow + i, m_allowables.allowable[i][m_stress.index[k]], format,
                       kAlignRight);
}

// Does nothing for typed stresses, which it would overwrite, nor before the page has been
// initialised, when the grid and fields are not yet filled.
void CSubstructureAllowablePage::Recompute() {
    if (!Automatic() || !m_grid || !m_bInitialized)
        return;
    // The page is collected first because the calculation reads the lengths, factor and grades
    // from m_allowables, not from the controls. The stresses collected along with them are then
    // replaced by the computed ones.
    Exchange(true);
    RecomputeSubstructureAllowables(m_check, members(), MemberCount(), m_allowables);
    showStresses();
}

QString CSubstructureAllowablePage::cellHint(int col) const {
    if (col == kGradeColumn)
        return QStringLiteral("鋼種をﾘｽﾄ（全４種類）から選択してください。(ｽﾍﾟｰｽｷｰ or [Alt]+[↓]ｷｰ)");
    // Grid columns count from the section columns and the grade, so column 8 is stress 1. The
    // section columns give a negative k and get no hint.
    const int k = col - kFirstStress;
    if (k < 0 || k >= m_stress.count)
        return {};
    const char* label = m_pile ? pileStressLook(g_CalcConditions.pileStressCheck, m_stress.index[k]).label
                               : (braceInTension(m_kind) ? "許容軸方向引張応力度" : "許容軸方向圧縮応力度");
    return QString::fromStdString(CheckFieldHint(label, ColumnKey(col)));
}

CheckFieldKey CSubstructureAllowablePage::ColumnKey(int col) const {
    const int k = col - kFirstStress;
    return k >= 0 && k < m_stress.count ? EnteredAllowableKey(m_stress.index[k]) : CheckFieldKey::None;
}

// One choice recomputes every member, not just the row it was made in, so the row and column are
// not needed.
void CSubstructureAllowablePage::rowsChoiceMade(int, int, int) {
    Recompute();
}

