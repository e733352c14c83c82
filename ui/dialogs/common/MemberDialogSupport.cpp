/*
 * Fills and reads the grid in which steel members are edited, one member per row. SetupMemberGrid
 * comes first: it writes the headings and column limits and stores the shape list in the layout.
 * PrepareMemberRow makes a row editable, FillMemberRow writes a member into it and
 * CollectMemberRow reads it back. Between the last two, KeptCells remembers the shown text and the
 * exact value of each cell, so a cell the user leaves alone returns its value without rounding.
 * The column numbers are fixed and shared by widths, formats, fields, limits and hints, so a new
 * column has to be entered in all of them.
 */
#include "ui/dialogs/common/MemberDialogSupport.h"

#include "data/Numeric.h"
#include "input/RangeTest.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/GridCtrl.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace member_dlg {

namespace str = halvane::str;

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

namespace {

constexpr int kMemberUnits[15] = {3, 8, 12, 6, 6, 6, 6, 10, 10, 10, 14, 12, 12, 12, 12};
// The count format with plain %d: the range formatter passes integers
// only to formats that say "%d".

QString memberUtf8(const char* text) { return QString::fromUtf8(text); }

// The member field a value column shows; column 9 (adopted weight) and 14
// (share) are handled apart.
double SMemberSection::*fieldOf(int col) {
    // Column 14 uses one member for both ratio and count. Column 9 gives null because the adopted
    // weight is not part of the section record, so callers must branch on 9 before they
    // dereference the result.
    switch (col) {
    case 3: return &SMemberSection::H;
    case 4: return &SMemberSection::B;
    case 5: return &SMemberSection::t1;
    case 6: return &SMemberSection::t2;
    case 7: return &SMemberSection::area;
    case 8: return &SMemberSection::unitWeight;
    case 10: return &SMemberSection::secondMoment;
    case 11: return &SMemberSection::radiusOfGyration;
    case 12: return &SMemberSection::sectionModulus;
    case 13: return &SMemberSection::webArea;
    case 14: return &SMemberSection::shareOrCount;
    default: return nullptr;
    }
}

QString formatOf(const MemberGridLayout& l, int col) {
    switch (col) {
    case 3:
    case 4:
        return QStringLiteral("+4.0f");
    case 5:
    case 6:
        return QStringLiteral("+4.1f");
    case 7:
    case 13:
        // An area in mm^2 is 100 times the figure in cm^2, so 63.534 cm^2 shows as 6353.4 mm^2 and
        // needs fewer decimals.
        return l.si ? QStringLiteral("+7.1f") : QStringLiteral("+7.3f");
    case 8:
    case 9:
        return l.si ? QStringLiteral("+6.1f") : QStringLiteral("+6.2f");
    case 10:
        // No SI case is needed: 10^4 mm^4 is 1 cm^4, so the figure is the same in both units. The
        // same holds for column 12, where 10^3 mm^3 is 1 cm^3.
        return QStringLiteral("+9.2f");
    case 11:
        return l.si ? QStringLiteral("+5.1f") : QStringLiteral("+5.2f");
    case 12:
        return QStringLiteral("+8.2f");
    case 14:
        return l.shareRatio ? QStringLiteral("+7.3f") : QStringLiteral("+d");
    default:
        return QString();
    }
}

// The entries must match the order in which SetupMemberGrid builds the list: the kinds from 0 up,
// then the blank one. A deck list has just two entries, so each kind but the blank one maps to
// entry 0. Otherwise a kind outside the list gives -1, meaning no selection.
int listEntryOfKind(const MemberGridLayout& l, int kind) {
    if (l.deckList)
        return kind == kBlankKind ? 1 : 0;
    if (kind == kBlankKind)
        return kBlankListEntry;
    return kind >= 0 && kind < kBlankListEntry ? kind : -1;
}

// Not a full inverse of listEntryOfKind: in a deck list entry 0 gives kind 0 even if the member
// had kind 3. CollectMemberRow therefore converts only an entry that has changed.
int kindOfListEntry(const MemberGridLayout& l, int entry) {
    if (l.deckList)
        return entry == 1 ? kBlankKind : 0;
    return entry == kBlankListEntry ? kBlankKind : entry;
}

} // namespace

QString sectionTypeName(int type) {
    // The blank kind has no text in the string table; other types are an offset from the first
    // section name id.
    if (type == kBlankKind)
        return memberUtf8("空白");
    const std::string_view text = halvane::LoadResourceString(unsigned(str::kSectionNameFirst + type));
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QFont dialogFont(QFont base) {
    base.setFamily(QStringLiteral("IPAPGothic"));
    base.setPointSize(9);
    return base;
}

void KeptCells::set(CGridCtrl* grid, int col, int row, double value, const QString& format, int align) {
    grid->SetCellFormatValue(col, row, value, format, align);
    // The text is read back from the grid, not formatted again, so that later comparisons are
    // against exactly what the cell holds.
    m_cells[{col, row}] = {grid->GetCellText(col, row), value};
}

// For a cell whose display differs from its stored value: while the text stays the same, get()
// returns keep and not the number on screen.
void KeptCells::setKeeping(CGridCtrl* grid, int col, int row, double shown, double keep, const QString& format,
                           int align) {
    grid->SetCellFormatValue(col, row, shown, format, align);
    m_cells[{col, row}] = {grid->GetCellText(col, row), keep};
}

// Leaves keep alone when it returns false. A cell that was never set counts as touched.
bool KeptCells::untouched(const CGridCtrl* grid, int col, int row, double& keep) const {
    const auto it = m_cells.find({col, row});
    if (it == m_cells.end() || it->second.first != grid->GetCellText(col, row))
        return false;
    keep = it->second.second;
    return true;
}

double KeptCells::get(const CGridCtrl* grid, int col, int row) const {
    const auto it = m_cells.find({col, row});
    const QString text = grid->GetCellText(col, row);
    // An area of 6353.46 shown as 6353.5 comes back as 6353.46 while the text is unchanged. Typing
    // the same text again counts as unchanged too; any other text is read as a number from the
    // cell.
    if (it != m_cells.end() && it->second.first == text)
        return it->second.second;
    return grid->GetCellDouble(col, row);
}

// Returns the first free column: 7 with the data column, 6 without it, since the later headings
// then move one to the left. Heights are set only for rows the grid already has, so the row count
// must be set before.
int SetupSectionHeadings(CGridCtrl* grid, int h, bool dataColumn) {
    // The two heading rows are twice as high as the others: with h = 12 they get 32 pixels and a
    // member row 16.
    for (int r = 0; r < grid->GetRowCount(); ++r)
        grid->SetRowHeight(r, r < 2 ? 2 * (h + 4) : h + 4);
    const auto head = [grid](int col, int row, const char* text) {
        grid->SetCellTextAligned(col, row, memberUtf8(text), kAlignCentre);
    };
    const char* const leading[] = {"No", "鋼材\nﾃﾞｰﾀ\n選択", "形鋼名"};
    int c = 0;
    for (int k = 0; k < 3; ++k) {
        if (k == 1 && !dataColumn)
            continue;
        grid->MergeCells(c, 0, c, 1, false);
        head(c++, 0, leading[k]);
    }
    grid->MergeCells(c, 0, c + 3, 0, false);
    head(c, 0, "標準断面寸法\n(mm)");
    for (const char* dimension : {"\nH", "\nB", "\nt1", "\nt2"})
        head(c++, 1, dimension);
    return c;
}

void SetupMemberGrid(CGridCtrl* grid, MemberGridLayout& l) {
    const int h = l.fontHeight;
    const int cols = l.columnCount();
    // With a font height of 12 a unit is 12 / 2 + 1 = 7 pixels, so the first column, 3 units, is
    // 21 wide.
    for (int c = 0; c < cols; ++c)
        grid->SetColumnWidth(c, kMemberUnits[c] * (h / 2 + 1));
    SetupSectionHeadings(grid, h, true);

    auto head = [&](int col, int row, const char* text) { grid->SetCellTextAligned(col, row, memberUtf8(text), kAlignCentre); };
    head(7, 0, l.si ? "断面積\n(mm^2)" : "断面積\n(cm^2)");
    head(7, 1, "\nA");
    grid->MergeCells(8, 0, 9, 0, false);
    head(8, 0, l.si ? "単位重量\n(N/m)" : "単位重量\n(kgf/m)");
    head(8, 1, "標準値\nW");
    head(9, 1, "採用値\nW");
    head(10, 0, l.si ? "断面二次ﾓｰﾒﾝﾄ\n(×10^4 mm^4)" : "断面二次ﾓｰﾒﾝﾄ\n(cm^4)");
    head(10, 1, "\nI");
    head(11, 0, l.si ? "断面二次半径\n(mm)" : "断面二次半径\n(cm)");
    head(11, 1, "\nR");
    head(12, 0, l.si ? "断面係数\n(×10^3 mm^3)" : "断面係数\n(cm^3)");
    head(12, 1, "\nZ");
    head(13, 0, l.si ? "ｳｪﾌﾞ断面積\n(mm^2)" : "ｳｪﾌﾞ断面積\n(cm^2)");
    head(13, 1, "\nAw");
    if (l.check == 2) {
        head(14, 0, l.shareRatio ? "断面力の\n分担率" : "断面力の\n分担本数");
        head(14, 1, l.shareRatio ? "\n％" : "\n本");
    }

    QString shapes;
    // The blank entry is added after the loop, so its index equals kinds: 1 for a deck list,
    // otherwise kBlankListEntry, as listEntryOfKind expects.
    const int kinds = l.deckList ? 1 : kBlankListEntry;
    for (int kind = 0; kind < kinds; ++kind)
        shapes += sectionTypeName(kind) + QLatin1Char('\n');
    shapes += memberUtf8("空白");
    // Stored in the layout for PrepareMemberRow, which is why the layout is not const here.
    l.shapeList = grid->AddChoiceList(shapes, (kinds + 1) * h);

    // Limits come from the same check fields as the hints, so the range a hint names and the range
    // of the column agree.
    for (int c = 3; c < cols; ++c) {
        const FieldBounds b = BoundsOf(CheckFieldOf(MemberColumnKey(l, c)));
        grid->SetColumnLimits(c, b.lower, b.upper);
    }
}

void PrepareMemberRow(CGridCtrl* grid, const MemberGridLayout& l, int row) {
    grid->SetCellEditable(1, row, CellType::kButton);
    grid->SetCellTextAligned(1, row, memberUtf8("参照"), kAlignCentre);
    grid->SetCellEditable(2, row, CellType::kDropList);
    // Needs the list id that SetupMemberGrid stored, so the grid has to be set up before any row
    // is prepared.
    grid->SetCellType(2, row, CellType::kDropList, l.shapeList);
    grid->SetCellAlignment(2, row, kAlignLeft);
    for (int c = 3; c < l.columnCount(); ++c)
        grid->SetCellEditable(c, row, CellType::kEdit);
}

void ClearMemberRow(CGridCtrl* grid, const MemberGridLayout& l, KeptCells& kept, int row) {
    for (int c = 0; c < l.columnCount(); ++c) {
        if (c > 0)
            grid->SetCellReadOnly(c, row);
        grid->SetCellText(c, row, QStringLiteral(" "));
        // Without this, a remembered value could answer for the emptied cell if the row later
        // showed the same text again.
        kept.forget(c, row);
    }
}

void FillMemberRow(CGridCtrl* grid, const MemberGridLayout& l, KeptCells& kept, int row, int number,
                   SMemberSection& m, double adopted) {
    grid->SetCellFormatValue(0, row, number, QStringLiteral("+d"), kAlignCentre);
    grid->SetCellTextAligned(1, row, memberUtf8("参照"), kAlignCentre);
    // Cleared first, so that a member whose kind has no list entry does not keep the name of the
    // row's former member.
    grid->SetCellText(2, row, QString());
    if (const int entry = listEntryOfKind(l, m.shapeType); entry >= 0)
        grid->SelectChoice(2, row, entry, false);
    // This writes to the caller's member while the row is being filled, not when it is collected:
    // a zero becomes 100 percent or a count of 1.
    if (l.check == 2 && !IsNonZero(m.shareOrCount))
        m.shareOrCount = l.shareRatio ? 100.0 : 1.0;   // a proposal OK adopts
    for (int c = 3; c < l.columnCount(); ++c) {
        double value = 0.0;
        if (c == 9)
            value = IsNonZero(adopted) ? adopted : m.unitWeight;
        else
            value = m.*fieldOf(c);
        kept.set(grid, c, row, value, formatOf(l, c), kAlignRight);
    }
}

void CollectMemberRow(const CGridCtrl* grid, const MemberGridLayout& l, const KeptCells& kept, int row,
                      SMemberSection& m, double& adopted) {
    const int entry = grid->GetChoiceIndex(2, row);
    // An entry that is the member's own keeps the kind (a sheet pile has none).
    if (entry != listEntryOfKind(l, m.shapeType) && entry >= 0)
        m.shapeType = kindOfListEntry(l, entry);
    // Reads the columns that FillMemberRow wrote, through the same KeptCells; with another one
    // each value would be read from its rounded text.
    for (int c = 3; c < l.columnCount(); ++c) {
        const double value = kept.get(grid, c, row);
        if (c == 9)
            adopted = value;
        else
            m.*fieldOf(c) = value;
    }
}

CheckFieldKey MemberColumnKey(const MemberGridLayout& l, int col) {
    using K = CheckFieldKey;
    static constexpr K kColumns[] = {K::SectionHeight, K::SectionWidth,     K::WebThickness,     K::FlangeThickness,
                                     K::SectionArea,   K::SectionUnitWeight, K::AdoptedUnitWeight, K::SecondMoment,
                                     K::RadiusOfGyration, K::SectionModulus, K::WebArea};
    // The table covers columns 3 to 13; column 9, for example, is index 6, the adopted weight.
    // Column 14 has a key only when check is 2.
    if (col >= 3 && col < 3 + int(std::size(kColumns)))
        return kColumns[col - 3];
    if (col == 14 && l.check == 2)
        return l.shareRatio ? K::GirderShareRatio : K::GirderShareCount;
    return K::None;
}

QString MemberColumnHint(const MemberGridLayout& l, int col) {
    static const char* const kCaptions[] = {"H",      "B",        "t1",       "t2",
                                            "断面積", "単位重量（標準値）", "単位重量（採用値）", "断面二次ﾓｰﾒﾝﾄ",
                                            "断面二次半径", "断面係数", "ｳｪﾌﾞ断面積"};
    switch (col) {
    case 1:
        return memberUtf8("鋼材ﾃﾞｰﾀから選択します。(ｽﾍﾟｰｽｷｰ)");
    case 2:
        return memberUtf8("形鋼名をﾘｽﾄ（全８種類）から選択します。(ｽﾍﾟｰｽｷｰ or [Alt]+[↓]ｷｰ)");
    default:
        break;
    }
    const CheckFieldKey key = MemberColumnKey(l, col);
    // This return also guards the caption lookup below: column 0 would give index -3.
    if (key == CheckFieldKey::None)
        return QString();
    const char* caption = col == 14 ? (l.shareRatio ? "分担率" : "分担本数") : kCaptions[col - 3];
    return QString::fromStdString(CheckFieldHint(caption, key));
}

bool DroppedCell(const CGridCtrl* grid, QPoint screen, int& col, int& row) {
    if (!grid)
        return false;
    // The drop point is in screen coordinates, while the hit test works in those of the viewport.
    // A point outside it ends the test before HitTest can write col and row, so they count only
    // when the result is true.
    const QPoint at = grid->viewport()->mapFromGlobal(screen);
    return grid->viewport()->rect().contains(at) && grid->HitTest(at.x(), at.y(), &col, &row);
}

int HiddenGridWidth(const CGridCtrl* grid) {
    if (!grid)
        return 0;
    const int full = grid->GetExtent(grid->GetColumnCount(), grid->GetRowCount()).width();
    // Columns 900 pixels wide in a grid of 700 leave 200 hidden; a grid wider than its columns
    // gives 0, not a negative width.
    return std::max(full - grid->width(), 0);
}

} // namespace member_dlg
