/*
 * Edits the section values of the members in a grid whose columns depend on the check kind and the
 * pile stress setting. CreateControls fixes the last column (11, 12 or 14), and the later column
 * lookups start from it. columnOf ties a grid column to a member field and its field-table key, so
 * limits, hints and both directions of exchangeRows agree on what a column holds. Columns 0 to 2
 * (number, picker button, shape) stand outside that mapping and are handled one by one.
 */
#include "ui/dialogs/design/SubstructureMemberGridDlg.h"

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "input/SubstructureMemberPages.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/design/SubstructureGridSupport.h"
#include "ui/dialogs/design/SubstructureMemberSettingDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace member_dlg;
using sub_dlg::kFirstRow;
using sub_dlg::kRows;

namespace {

// A value column: the member's field and its row of the field table.
struct ValueColumn {
    // A pointer to member lets the same table serve both reading and writing of the value.
    double SMemberSection::*field;
    CheckFieldKey key;
};

using K = CheckFieldKey;
// Columns 3 to 8; 9 on by the layout.
constexpr ValueColumn kFixed[] = {{&SMemberSection::H, K::SectionHeight},      {&SMemberSection::B, K::SectionWidth},
                                  {&SMemberSection::t1, K::WebThickness},      {&SMemberSection::t2, K::FlangeThickness},
                                  {&SMemberSection::area, K::SectionArea},     {&SMemberSection::unitWeight, K::SectionUnitWeight}};
// The order I, R, Z here and in kWeak must match the index v used with
// SubstructureMemberValueColumn and the result of propertyOf.
constexpr ValueColumn kStrong[] = {{&SMemberSection::secondMoment, K::SecondMoment},
                                   {&SMemberSection::radiusOfGyration, K::RadiusOfGyration},
                                   {&SMemberSection::sectionModulus, K::SectionModulus}};
constexpr ValueColumn kWeak[] = {{&SMemberSection::secondMomentOther, K::SecondMomentOther},
                                 {&SMemberSection::radiusOfGyrationOther, K::RadiusOfGyrationOther},
                                 {&SMemberSection::sectionModulusOther, K::SectionModulusOther}};
// Stands for a column without a value; its null field must not be applied to a member.
constexpr ValueColumn kNoValue{nullptr, K::None};

// Finds the entry by asking the layout where each property sits, so column positions from 9 on are
// not repeated here.
const ValueColumn& columnOf(int lastColumn, int col) {
    if (col >= 3 && col <= 8)
        return kFixed[col - 3];
    for (int v = 0; v < 3; ++v) {
        if (SubstructureMemberValueColumn(lastColumn, v, 0) == col)
            return kStrong[v];
        if (SubstructureMemberValueColumn(lastColumn, v, 1) == col)
            return kWeak[v];
    }
    return kNoValue;
}

// Null for a column without a value, so callers keep to columns 3 up to the last one.
double SMemberSection::*substructureFieldOf(int lastColumn, int col) {
    return columnOf(lastColumn, col).field;
}

// 0 I, 1 R, 2 Z for the columns from 9.
int propertyOf(int lastColumn, int col) {
    // With last column 14 the columns come in pairs: 9 and 10 give I, 11 and 12 R, 13 and 14 Z.
    // With 12 only R has two columns, 10 and 11. With 11 each property has one.
    if (lastColumn == 14)
        return (col - 9) / 2;
    if (lastColumn == 12)
        return col <= 9 ? 0 : col >= 12 ? 2 : 1;
    return col - 9;
}

// Each property is asked in turn because a layout may give a weak-axis column to just some of
// them.
bool otherAxisColumn(int lastColumn, int col) {
    for (int v = 0; v < 3; ++v)
        if (SubstructureMemberValueColumn(lastColumn, v, 1) == col)
            return true;
    return false;
}

} // namespace

CSubstructureMemberGridDlg::CSubstructureMemberGridDlg(CSubstructureMemberSettingDlg* holder, SMemberSection* members)
    : CMemberRowsPage(kTemplateId, holder, *holder, members, kFirstRow, kRows) {
    setWindowTitle(QStringLiteral("検討部材"));
}

void CSubstructureMemberGridDlg::CreateControls() {
    QHBoxLayout* top = makeCountRow(m_count, m_spin);
    top->addStretch();

    // Must be settled before the grid is created, since it sets the column count, and m_kind must
    // be known by then. The open page keeps this layout even if the calculation setting changes.
    m_lastColumn = SubstructureMemberLastColumn(m_kind, g_CalcConditions.pileStressCheck);
    m_grid = new CGridCtrl(this);
    m_grid->EnableColumnLimits(true);
    m_grid->Create(QRect(0, 0, 100, 100), this, sub_dlg::kGridId, m_lastColumn + 1, kRows, 1, kFirstRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    setRowsGrid(m_grid);
    enablePicker();
}

bool CSubstructureMemberGridDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    // An empty list opens with one row, and the count is held to kMaxCheckMembers before anything
    // is shown.
    PresetMemberCount(std::clamp(MemberCount(), 1, kMaxCheckMembers));
    showCount(MemberCount());
    // Creates the shape list that shapeRow attaches to the rows, so it precedes showRows. Sizing
    // comes last because it measures the finished grid.
    setupGrid();
    showRows(MemberCount());
    sub_dlg::sizeToOpening(m_grid);
    return true;
}

void CSubstructureMemberGridDlg::setupGrid() {
    const bool si = g_UnitSystem == 1;
    const int h = fontPixelHeight(font());
    // Each table needs one width per column, that is m_lastColumn + 1 entries: 12, 13 and 15. A
    // new layout needs its own table, or the loop below would read past the end.
    constexpr int kUnits11[] = {3, 6, 12, 6, 6, 6, 6, 10, 10, 14, 12, 12};
    constexpr int kUnits12[] = {3, 6, 12, 6, 6, 6, 6, 10, 10, 14, 12, 12, 12};
    constexpr int kUnits14[] = {3, 6, 12, 6, 6, 6, 6, 10, 10, 14, 14, 12, 12, 12, 12};
    const bool wide = m_lastColumn == 14;
    const int* units = wide ? kUnits14 : m_lastColumn == 12 ? kUnits12 : kUnits11;
    for (int c = 0; c <= m_lastColumn; ++c)
        m_grid->SetColumnWidth(c, units[c] * (h / 2 + 1));
    member_dlg::SetupSectionHeadings(m_grid, h, true);
    auto head = [this](int col, int row, const char* text) {
        m_grid->SetCellTextAligned(col, row, QString::fromUtf8(text), kAlignCentre);
    };
    head(7, 0, si ? "断面積\n(mm^2)" : "断面積\n(cm^2)");
    head(7, 1, "\nA");
    head(8, 0, si ? "単位重量\n(N/m)" : "単位重量\n(kgf/m)");
    head(8, 1, "\nW");
    const char* const props[3] = {si ? "断面二次ﾓｰﾒﾝﾄ\n(×10^4 mm^4)" : "断面二次ﾓｰﾒﾝﾄ\n(cm^4)",
                                  si ? "断面二次半径\n(mm)" : "断面二次半径\n(cm)",
                                  si ? "断面係数\n(×10^3 mm^3)" : "断面係数\n(cm^3)"};
    const char* const symbol[3] = {"I", "R", "Z"};
    // With one axis designed the own axis is the section's as picked (a
    // weak-axis line's own is its weak axis): only the other is named.
    const char* const own = wide ? "強軸\n" : "\n";
    for (int v = 0; v < 3; ++v) {
        const int strong = SubstructureMemberValueColumn(m_lastColumn, v, 0);
        // A weak-axis column directly after the strong one shares a merged heading with it. With
        // last column 12 this happens only for R, in columns 10 and 11; a property without a
        // neighbour gets a plain single heading.
        if (SubstructureMemberValueColumn(m_lastColumn, v, 1) == strong + 1) {
            m_grid->MergeCells(strong, 0, strong + 1, 0, false);
            head(strong, 0, props[v]);
            // The temporary string lives until the call ends, and head copies the text into a
            // QString, so passing c_str() is enough.
            head(strong, 1, (std::string(own) + symbol[v]).c_str());
            head(strong + 1, 1, (std::string("弱軸\n") + symbol[v]).c_str());
        } else {
            head(strong, 0, props[v]);
            head(strong, 1, (std::string("\n") + symbol[v]).c_str());
        }
    }
    QString shapes;
    // List index and shape type are equal below kBlankListEntry. The blank entry is appended last
    // and so lands at index kBlankListEntry, which exchangeRows translates to kBlankKind.
    for (int type = 0; type < kBlankListEntry; ++type)
        shapes += sectionTypeName(type) + QLatin1Char('\n');
    shapes += QStringLiteral("空白");
    m_shapeList = m_grid->AddChoiceList(shapes, 9 * h);

    // Columns 0 to 2 hold no typed numbers and get no limits.
    for (int c = 3; c <= m_lastColumn; ++c) {
        const FieldBounds b = BoundsOf(CheckFieldOf(ColumnKey(c)));
        m_grid->SetColumnLimits(c, b.lower, b.upper);
    }
}

void CSubstructureMemberGridDlg::shapeRow(int, int row, bool used) {
    if (!used) {
        sub_dlg::clearRow(m_grid, m_kept, row);
        return;
    }
    // A row coming back into use was locked by clearRow, so each input column is opened again
    // here, not only the changed ones.
    m_grid->SetCellEditable(1, row, CellType::kButton);
    m_grid->SetCellTextAligned(1, row, QStringLiteral("参照"), kAlignCentre);
    m_grid->SetCellEditable(2, row, CellType::kDropList);
    m_grid->SetCellType(2, row, CellType::kDropList, m_shapeList);
    m_grid->SetCellAlignment(2, row, kAlignLeft);
    for (int c = 3; c <= m_lastColumn; ++c)
        m_grid->SetCellEditable(c, row, CellType::kEdit);
}

void CSubstructureMemberGridDlg::exchangeRows(int, int first, int end, bool collect) {
    if (collect) {
        // Only what the grid shows is read: the web area, the share and the
        // weak-axis values without a column stay as they were, and an
        // untouched cell gives back the value it was filled with.
        for (int r = first; r < end; ++r) {
            SMemberSection& m = members()[r - kFirstRow];
            // The blank entry has its own code in the record, hence the translation. A negative
            // index means nothing is chosen and leaves the stored shape alone.
            const int entry = m_grid->GetChoiceIndex(2, r);
            if (entry == kBlankListEntry)
                m.shapeType = kBlankKind;
            else if (entry >= 0)
                m.shapeType = entry;
            // Every column from 3 to the last must have a field in columnOf, because a null member
            // pointer is applied here unchecked.
            for (int c = 3; c <= m_lastColumn; ++c)
                m.*substructureFieldOf(m_lastColumn, c) = m_kept.get(m_grid, c, r);
        }
        return;
    }
    const bool si = g_UnitSystem == 1;
    for (int r = first; r < end; ++r) {
        const SMemberSection& m = members()[r - kFirstRow];
        m_grid->SetCellFormatValue(0, r, r - 1, QStringLiteral("+d"), kAlignCentre);
        m_grid->SetCellTextAligned(1, r, QStringLiteral("参照"), kAlignCentre);
        m_grid->SetCellText(2, r, QString());
        // The reverse of the translation in the collect branch. A type outside the list leaves the
        // cell empty, as its text was cleared just above, instead of showing a wrong name.
        const int entry = m.shapeType == kBlankKind ? kBlankListEntry : m.shapeType;
        if (entry >= 0 && entry <= kBlankListEntry)
            m_grid->SelectChoice(2, r, entry, false);
        for (int c = 3; c <= m_lastColumn; ++c) {
            QString format;
            // Maps the layouts onto one set of cases: 3 to 8 are the columns themselves, 9 is I,
            // 10 is R and the default is Z. With last column 14, column 12 has property 1 and so
            // uses case 10.
            switch (c <= 8 ? c : 9 + propertyOf(m_lastColumn, c)) {
            case 3: case 4: format = QStringLiteral("+4.0f"); break;
            case 5: case 6: format = QStringLiteral("+4.1f"); break;
            case 7: format = si ? QStringLiteral("+7.1f") : QStringLiteral("+7.3f"); break;
            case 8: format = si ? QStringLiteral("+6.1f") : QStringLiteral("+6.2f"); break;
            case 9: format = QStringLiteral("+9.2f"); break;
            case 10: format = si ? QStringLiteral("+5.1f") : QStringLiteral("+5.2f"); break;
            default: format = QStringLiteral("+8.2f"); break;
            }
            m_kept.set(m_grid, c, r, m.*substructureFieldOf(m_lastColumn, c), format, kAlignRight);
        }
    }
}

// Moves the cursor to a member's value. Values 0 to 5 are columns 3 to 8, and 6 to 8 are I, R and
// Z of the own axis; anything else falls back to column 3. Value 7 with member 2 selects the
// own-axis R in row 4.
void CSubstructureMemberGridDlg::SelectCell(int value, int member) {
    // Before the page is initialised there is no finished grid to move in, so the request is
    // dropped.
    if (!m_grid || !m_bInitialized)
        return;
    int col = 3;
    if (value >= 0 && value <= 5)
        col = 3 + value;
    else if (value >= 6 && value <= 8)
        col = SubstructureMemberValueColumn(m_lastColumn, value - 6, 0);
    m_grid->setFocus();
    // An out-of-range member goes to the nearest row, so the heading rows are not selected.
    m_grid->SetCurrentCell(col, std::clamp(member, 0, kMaxCheckMembers - 1) + kFirstRow);
}

CheckFieldKey CSubstructureMemberGridDlg::ColumnKey(int col) const {
    return columnOf(m_lastColumn, col).key;
}

QString CSubstructureMemberGridDlg::cellHint(int col) const {
    static const char* const kCaptions[] = {"H", "B", "t1", "t2", "断面積", "単位重量"};
    switch (col) {
    case 1:
        return QStringLiteral("鋼材ﾃﾞｰﾀから選択します。(ｽﾍﾟｰｽｷｰ)");
    case 2:
        return QStringLiteral("形鋼名をﾘｽﾄ（全８種類）から選択します。(ｽﾍﾟｰｽｷｰ or [Alt]+[↓]ｷｰ)");
    default:
        break;
    }
    const CheckFieldKey key = ColumnKey(col);
    if (key == CheckFieldKey::None)
        return {};
    // The caption index col - 3 is valid just for columns 3 to 8; later columns take their name
    // from the layout.
    if (col <= 8)
        return QString::fromStdString(CheckFieldHint(kCaptions[col - 3], key));
    const int v = propertyOf(m_lastColumn, col);
    const bool weak = otherAxisColumn(m_lastColumn, col);
    const bool wide = m_lastColumn == 14;
    // Indexed by layout, property and axis. With last column 12, column 11 gives names[0][1][1],
    // the weak-axis radius. In the first block only R has a separate weak-axis name, because the
    // other two properties have one column each there.
    const char* const names[2][3][2] = {
        {{"断面二次ﾓｰﾒﾝﾄ", "断面二次ﾓｰﾒﾝﾄ"}, {"断面二次半径", "弱軸周り断面二次半径"}, {"断面係数", "断面係数"}},
        {{"強軸周り断面二次ﾓｰﾒﾝﾄ", "弱軸周り断面二次ﾓｰﾒﾝﾄ"},
         {"強軸周り断面二次半径", "弱軸周り断面二次半径"},
         {"強軸周り断面係数", "弱軸周り断面係数"}}};
    return QString::fromStdString(CheckFieldHint(names[wide ? 1 : 0][v][weak ? 1 : 0], key));
}
