/*
 * Edits the member catalogue in one grid per section type and saves the result to the document and
 * the member file. OnInitDialog splits the catalogue by type into m_sortedMembers and gives each
 * page a copy of its group. A row command first collects the grid's text into the page's array,
 * then changes the array and refills the rows from it; skipping the first step would lose what was
 * just typed. OnOK gathers the pages, validates them, joins the groups again and commits the
 * catalogue. A failed validation leaves the dialog open and the document as it was.
 */
#include "ui/dialogs/common/MemberRegistrationDlg.h"

#include "data/Catalog.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "input/RangeTest.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

using namespace member_dlg;

namespace str = halvane::str;

namespace {

constexpr int kRegistrationColumns = 10;
constexpr int kRegistrationFirstRow = 2;
// Widths in character units, multiplied by half the font height plus 1: with a 12-pixel font a
// unit is 7 pixels, so the "No" column is 21 wide.
constexpr int kRegistrationUnits[kRegistrationColumns] = {3, 6, 6, 6, 6, 10, 10, 14, 12, 12};
constexpr int kUp = 1313;
constexpr int kDown = 1314;
constexpr int kAscending = 1326;
constexpr int kDescending = 1327;
constexpr int kNew = 1306;
constexpr int kRegistrationDelete = 1307;
constexpr int kRegistrationVisibleRows = 16;

void message(const char* text) {
    halvane::ShowMessage(text);
}

// Field 0 to 8 in grid order; field f sits in column f + 1. The formats, limits, symbols and hints
// follow the same order and have to change together. The index is not checked.
double SMemberSection::*registrationFieldOf(int field) {
    static double SMemberSection::*const fields[9] = {
        &SMemberSection::H,    &SMemberSection::B,          &SMemberSection::t1,
        &SMemberSection::t2,   &SMemberSection::area,       &SMemberSection::unitWeight,
        &SMemberSection::secondMoment, &SMemberSection::radiusOfGyration, &SMemberSection::sectionModulus};
    return fields[field];
}

// Area, unit weight and radius of gyration differ between the unit systems, by decimals alone.
// Rounding here does not reach the record as long as the cell is untouched, since m_kept gives
// back the stored value.
QString formatOf(int field, bool si) {
    static const char* const siFormats[9] = {"+4.0f", "+4.0f", "+4.1f", "+4.1f", "+9.1f",
                                             "+9.1f", "+11.2f", "+9.1f", "+9.2f"};
    static const char* const convFormats[9] = {"+4.0f", "+4.0f", "+4.1f", "+4.1f", "+9.3f",
                                               "+9.2f", "+11.2f", "+9.2f", "+9.2f"};
    return QString::fromLatin1(si ? siFormats[field] : convFormats[field]);
}

// "Ｈ形鋼 175×175×7.5×11": the section a member stands for.
QString memberLabel(const SMemberSection& m) {
    // Trimmed because type names may carry padding that would widen the gap before the sizes.
    QString label = sectionTypeName(m.shapeType).trimmed() + QLatin1Char(' ');
    const double sizes[] = {m.H, m.B, m.t1, m.t2};
    for (size_t i = 0; i < std::size(sizes); ++i) {
        if (i > 0)
            label += QStringLiteral("×");
        // General format with 10 digits drops trailing zeros, so 175 reads "175" and 7.5 reads
        // "7.5".
        label += QString::number(sizes[i], 'g', 10);
    }
    return label;
}

QString range(unsigned format, const char* name, double lower, double upper) {
    return QString::fromStdString(FormatRangeMessage(format, name, lower, upper));
}

} // namespace

// ---- page -------------------------------------------------------------------------------

CMemberRegistrationGridDlg::CMemberRegistrationGridDlg(QWidget* holder) : CChildPageDlg(kTemplateId, holder) {
    m_nPageId = kTemplateId;
    setWindowTitle(QStringLiteral("登録"));
}

void CMemberRegistrationGridDlg::CreateControls() {
    m_grid = new CGridCtrl(this);
    m_grid->EnableColumnLimits(true);
    // The rectangle is a starting size; the layout below takes over the grid's geometry.
    m_grid->Create(QRect(0, 0, 100, 100), this, kGridId, kRegistrationColumns, kRows, 1, kRegistrationFirstRow);
    connect(m_grid, &CGridCtrl::cellEntered, this, [this](int col, int) { OnCellEnter(col); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_grid);
}

// Sets up the headings, limits and rows. SetMembers has to come first, because fillRows reads the
// page's array and count.
bool CMemberRegistrationGridDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    const bool si = g_UnitSystem == 1;
    // Scales the upper limit of the unit weight, 9999 in SI and 999.9 in conventional units. The
    // other limits are the same numbers in both systems.
    m_unitFactor = si ? 1.0 : 0.1;
    CGridCtrl& g = *m_grid;
    const int h = fontPixelHeight(font());
    for (int c = 0; c < kRegistrationColumns; ++c)
        g.SetColumnWidth(c, kRegistrationUnits[c] * (h / 2 + 1));
    // Heading rows are twice as high to hold a name and its unit on two lines: with a 12-pixel
    // font they are 32 pixels, a data row 16.
    for (int r = 0; r < kRows; ++r)
        g.SetRowHeight(r, r < kRegistrationFirstRow ? 2 * (h + 4) : h + 4);
    auto head = [&](int col, int row, const char* text) {
        g.SetCellTextAligned(col, row, QString::fromUtf8(text), kAlignCentre);
    };
    g.MergeCells(0, 0, 0, 1, false);
    head(0, 0, "No");
    g.MergeCells(1, 0, 4, 0, false);
    head(1, 0, "標準断面寸法\n(mm)");
    head(5, 0, si ? "断面積\n(mm^2)" : "断面積\n(cm^2)");
    head(6, 0, si ? "単位重量\n(N/m)" : "単位重量\n(kgf/m)");
    head(7, 0, si ? "断面二次ﾓｰﾒﾝﾄ\n(×10^4 mm^4)" : "断面二次ﾓｰﾒﾝﾄ\n(cm^4)");
    head(8, 0, si ? "断面二次半径\n(mm)" : "断面二次半径\n(cm)");
    head(9, 0, si ? "断面係数\n(×10^3 mm^3)" : "断面係数\n(cm^3)");
    const char* const symbols[9] = {"\nH", "\nB", "\nt1", "\nt2", "\nA", "\nW", "\nI", "\nR", "\nZ"};
    for (int f = 0; f < 9; ++f)
        head(f + 1, 1, symbols[f]);
    // In shown units, indexed by field. OnCellEnter states the same ranges in its hints, so a
    // change here has to be made there too.
    const double limits[9][2] = {{1, 9999}, {1, 9999}, {1, 99}, {1, 99}, {1, 99999},
                                 {1, 9999 * m_unitFactor}, {1, 9999999}, {1, 999}, {1, 99999}};
    for (int f = 0; f < 9; ++f)
        g.SetColumnLimits(f + 1, limits[f][0], limits[f][1]);
    fillRows();
    // The grid shows the columns whole and some rows; the page stretches it.
    const QSize full = g.GetExtent(kRegistrationColumns, kRegistrationFirstRow + kRegistrationVisibleRows);
    g.setMinimumSize(full.width() + 2 * g.frameWidth() + g.ScrollBarExtent(), full.height() + 2 * g.frameWidth());
    // Starts in the first value column, as column 0 holds the row number.
    g.SetCurrentCell(1, kRegistrationFirstRow);
    return true;
}

// Redraws one grid row from the array, either as a member or as a read-only blank. It overwrites
// the cells' text, so edits must have been collected beforehand.
void CMemberRegistrationGridDlg::fillRow(int row) {
    CGridCtrl& g = *m_grid;
    const int member = row - kRegistrationFirstRow;
    // An empty table keeps its first row open: with a count of 0, member 0 is editable so that a
    // first member can be typed in, and the rows below are blank.
    const bool data = member < m_count || (m_count == 0 && member == 0);
    if (!data) {
        for (int c = 0; c < kRegistrationColumns; ++c) {
            if (c > 0)
                g.SetCellReadOnly(c, row);
            g.SetCellText(c, row, QStringLiteral(" "));
            // Without this, the value kept for a row that has gone could still be associated with
            // the cell.
            m_kept.forget(c, row);
        }
        return;
    }
    const bool si = g_UnitSystem == 1;
    g.SetCellFormatValue(0, row, member + 1, QStringLiteral("+d"), kAlignCentre);
    const SMemberSection& m = m_members[member];
    for (int f = 0; f < 9; ++f) {
        // Needed on each fill, because the row may have been blank and read-only before, for
        // instance after an insertion made the table longer.
        g.SetCellEditable(f + 1, row, CellType::kEdit);
        const double stored = m.*registrationFieldOf(f);
        // Shows the converted value but keeps the stored one beside it, so that reading an
        // untouched cell returns the exact stored number instead of converting a rounded text
        // back.
        m_kept.setKeeping(m_grid, f + 1, row, RegistrationShownValue(f, stored, !si), stored, formatOf(f, si),
                          kAlignRight);
    }
}

void CMemberRegistrationGridDlg::fillRows() {
    for (int r = kRegistrationFirstRow; r < kRows; ++r)
        fillRow(r);
}

// Moves data between grid and array: store true reads the grid, false redraws it from the array.
// Does nothing while the grid has not been created.
void CMemberRegistrationGridDlg::Collect(bool store) {
    if (!m_grid)
        return;
    if (!store) {
        fillRows();
        return;
    }
    const bool si = g_UnitSystem == 1;
    // Reads at least one row, the open first row of an empty table.
    const int rows = std::max(m_count, 1);
    for (int i = 0; i < rows; ++i) {
        SMemberSection m{};
        m.shapeType = m_sectionType;
        // Fields the grid does not show (weak axis, web area) stay as they were.
        if (i < m_count)
            m = m_members[i];
        // Set again because the copy above replaced the whole member; the page's type wins over
        // whatever the copied record held.
        m.shapeType = m_sectionType;
        for (int f = 0; f < 9; ++f) {
            double value = 0.0;
            // An untouched cell puts its kept value into value and returns true. Otherwise the
            // cell's number is taken and converted from shown to stored units.
            if (!m_kept.untouched(m_grid, f + 1, kRegistrationFirstRow + i, value))
                value = RegistrationStoredValue(f, m_grid->GetCellDouble(f + 1, kRegistrationFirstRow + i), !si);
            m.*registrationFieldOf(f) = value;
        }
        m_members[i] = m;
    }
    // Comes after the loop, because the new count is decided from the old one and the first member
    // as just read.
    m_count = CollectedCount(m_count, m_members[0]);
}

// Changes the count and redraws, leaving the array alone. Text typed since the last Collect(true)
// is overwritten.
void CMemberRegistrationGridDlg::SetRowCount(int count) {
    m_count = std::clamp(count, 0, kCatalogCapacity);
    fillRows();
}

// Takes a copy, so edits on the page do not reach the caller's array until it copies Members()
// back. The grid is not redrawn here; that happens in OnInitDialog or by Collect(false).
void CMemberRegistrationGridDlg::SetMembers(int sectionType, int count,
                                            const SMemberSection (&members)[kCatalogCapacity]) {
    m_sectionType = sectionType;
    m_count = count;
    std::memcpy(m_members, members, sizeof m_members);
}

// 0-based, derived from the grid row: row 5 is member 3. Negative when the current cell is in the
// two heading rows, so callers must allow for that.
int CMemberRegistrationGridDlg::CurrentMember() const {
    int col = 0;
    int row = 0;
    m_grid->GetCurrentCell(col, row);
    return row - kRegistrationFirstRow;
}

// Keeps the user's column when the row changes, but moves from the number column to the first
// value column.
void CMemberRegistrationGridDlg::setCurrentRow(int row) {
    int col = 0;
    int current = 0;
    m_grid->GetCurrentCell(col, current);
    m_grid->SetCurrentCell(std::max(col, 1), row);
}

// Works on the array and then redraws all rows, since those below the insertion shift. A current
// cell in the headings counts as the first member. Returns true when the array changed, which
// tells the dialog to copy it back.
bool CMemberRegistrationGridDlg::InsertRow() {
    const int member = CurrentMember();
    switch (InsertMemberRow(m_members, m_count, std::max(member, 0))) {
    case RowEdit::Full:
        message("ﾃﾞｰﾀ数が300個を上回る登録は出来ません。");
        return false;
    case RowEdit::NoRow:
        return false;
    default:
        break;
    }
    fillRows();
    return true;
}

// Asks nothing itself; the dialog has confirmed the deletion by then. A current cell in the
// headings gets a message, other refusals just return false.
bool CMemberRegistrationGridDlg::DeleteRow() {
    const int member = CurrentMember();
    if (member < 0) {
        message("削除する行のﾃﾞｰﾀが見つかりません。\n削除する行のﾃﾞｰﾀ選択を行なってください。");
        return false;
    }
    if (DeleteMemberRow(m_members, m_count, member) != RowEdit::Done)
        return false;
    fillRows();
    return true;
}

// The array is changed first, then the two rows that swapped are redrawn, which also renews their
// kept values. Moving member 3 redraws grid rows 4 and 5 and puts the cursor on row 4, so that
// repeated presses carry the same member on up.
bool CMemberRegistrationGridDlg::MoveRowUp() {
    const int member = CurrentMember();
    switch (MoveMemberRowUp(m_members, m_count, member)) {
    case RowEdit::AtTop:
        message("ﾃﾞｰﾀ行をこれ以上、上に移動することは出来ません。");
        return false;
    case RowEdit::Done:
        fillRow(kRegistrationFirstRow + member - 1);
        fillRow(kRegistrationFirstRow + member);
        setCurrentRow(kRegistrationFirstRow + member - 1);
        return true;
    default:
        return false;
    }
}

// Mirror of MoveRowUp: moving member 3 redraws grid rows 5 and 6, and the cursor follows the
// member to row 6.
bool CMemberRegistrationGridDlg::MoveRowDown() {
    const int member = CurrentMember();
    switch (MoveMemberRowDown(m_members, m_count, member)) {
    case RowEdit::AtBottom:
        message("ﾃﾞｰﾀ行をこれ以上、下に移動することは出来ません。");
        return false;
    case RowEdit::Done:
        fillRow(kRegistrationFirstRow + member);
        fillRow(kRegistrationFirstRow + member + 1);
        setCurrentRow(kRegistrationFirstRow + member + 1);
        return true;
    default:
        return false;
    }
}

// The whole grid is redrawn and the cursor returns to the first member, as its old row may now
// hold a different one.
void CMemberRegistrationGridDlg::SortAscending() {
    SortMembersAscending(m_members, m_count);
    fillRows();
    m_grid->SetCurrentCell(1, kRegistrationFirstRow);
}

void CMemberRegistrationGridDlg::SortDescending() {
    SortMembersDescending(m_members, m_count);
    fillRows();
    m_grid->SetCurrentCell(1, kRegistrationFirstRow);
}

// Takes a 0-based field and member, as the validation reports them, and adds the number column and
// the heading rows.
void CMemberRegistrationGridDlg::FocusCell(int field, int member) {
    if (!m_grid)
        return;
    m_grid->setFocus();
    m_grid->SetCurrentCell(field + 1, member + kRegistrationFirstRow);
}

void CMemberRegistrationGridDlg::OnCellEnter(int col) {
    const double u = m_unitFactor;
    QString hint;
    switch (col) {
    case 1: hint = range(64058, "H", 1, 9999); break;
    case 2: hint = range(64058, "B", 1, 9999); break;
    case 3: hint = range(64054, "t1", 1, 99); break;
    case 4: hint = range(64054, "t2", 1, 99); break;
    case 5: hint = range(64054, "断面積", 1, 99999); break;
    // The upper bound follows the unit system, 9999 or 999.9, and the message format changes with
    // it.
    case 6: hint = range(u == 1.0 ? 64054 : 64055, "単位重量", 1, 9999 * u); break;
    case 7: hint = range(64055, "断面二次ﾓｰﾒﾝﾄ", 1, 9999999); break;
    case 8: hint = range(64054, "断面二次半径", 1, 999); break;
    case 9: hint = range(64055, "断面係数", 1, 99999); break;
    default: break;
    }
    // A column without a range, such as the number column, sends an empty hint and so clears the
    // old one. A parent that is not a status-bar dialog is left alone.
    if (auto* holder = qobject_cast<CStatusBarDlg*>(parentWidget()))
        holder->SetStatusText(hint, 255, 0);
}

// ---- dialog -----------------------------------------------------------------------------

CMemberRegistrationDlg::CMemberRegistrationDlg(ProjectDocument& document, QWidget* parent)
    : CStatusBarDlg(kTemplateId, parent),
      m_sortedMembers(std::make_unique<SMemberSection[][kCatalogCapacity]>(kSectionTypeCount)),
      m_writeMemberFile(WriteMemberFile),
      m_document(document) {
    setWindowTitle(QStringLiteral("部材の登録・設定"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setFont(dialogFont(font()));

    m_tab = new CPageTabCtrl(this);
    setControlId(m_tab, kTabId);
    for (auto& page : m_pages)
        page = new CMemberRegistrationGridDlg(this);

    // Creates a button, gives it the control id by which OnFieldFocus picks its hint, and connects
    // it to a member function. OK and Cancel are made separately, as they go through OnCommand.
    auto button = [this](int id, const char* text, void (CMemberRegistrationDlg::*handler)()) {
        auto* b = new CFocusButton(QString::fromUtf8(text), this);
        setControlId(b, id);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    auto* up = button(kUp, "↑(&U)", &CMemberRegistrationDlg::OnUp);
    auto* ascending = button(kAscending, "昇順(&R)", &CMemberRegistrationDlg::OnAscending);
    auto* descending = button(kDescending, "降順(&F)", &CMemberRegistrationDlg::OnDescending);
    auto* down = button(kDown, "↓(&L)", &CMemberRegistrationDlg::OnDown);
    auto* ok = new CFocusButton(QStringLiteral("OK"), this);
    setControlId(ok, IDOK);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnCommand(IDOK, 0); });
    auto* cancel = new CFocusButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    setControlId(cancel, IDCANCEL);
    connect(cancel, &QPushButton::clicked, this, [this] { OnCommand(IDCANCEL, 0); });
    auto* newButton = button(kNew, "新規登録(&N)", &CMemberRegistrationDlg::OnNew);
    auto* deleteButton = button(kRegistrationDelete, "削除(&D)", &CMemberRegistrationDlg::OnDelete);

    // The row on screen has its own order, with down next to up, independent of the order in which
    // the buttons were created.
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(up), static_cast<QWidget*>(down), static_cast<QWidget*>(ascending),
                       static_cast<QWidget*>(descending), static_cast<QWidget*>(newButton),
                       static_cast<QWidget*>(deleteButton)})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tab, 1);
    layout->addLayout(buttons);
}

CMemberRegistrationDlg::~CMemberRegistrationDlg() = default;

bool CMemberRegistrationDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    const int count = std::clamp(m_document.m_memberCatalogCount, 0, kCatalogCapacity);
    // Types without a tab are grouped as well. Their entries stay untouched in m_sortedMembers and
    // m_typeCounts, count towards the total and are joined in again by OnOK.
    GroupCatalogByType(m_document.m_memberCatalog, count, m_sortedMembers.get(), m_typeCounts);
    for (int t = 0; t < kRegisteredTabCount; ++t) {
        CMemberRegistrationGridDlg* page = m_pages[t];
        // Before AddPage, so that the page has its members when its grid is first filled.
        page->SetMembers(t, m_typeCounts[t], m_sortedMembers[t]);
        m_tab->AddPage(page, sectionTypeName(t));
    }
    return true;
}

CMemberRegistrationGridDlg* CMemberRegistrationDlg::activePage() const {
    return static_cast<CMemberRegistrationGridDlg*>(m_tab->GetActivePage());
}

// Adds a row at the current member of the active tab. The grid is collected first, both to keep
// typed text and because collecting can change the count that the total is built from.
void CMemberRegistrationDlg::OnNew() {
    const int t = m_tab->GetActiveIndex();
    CMemberRegistrationGridDlg* page = activePage();
    if (!page || t < 0 || t >= kRegisteredTabCount)
        return;
    page->Collect(true);
    m_typeCounts[t] = page->Count();
    // Sheet piles count too: the catalogue holds 300 members in all.
    if (RegisteredMemberTotal(m_typeCounts) >= kCatalogCapacity) {
        // Tested before the insertion: a total of 299 still allows one more member, 300 does not.
        // InsertRow has a limit of its own for the single page.
        message("ﾃﾞｰﾀ数が300個を上回る登録は出来ません。");
        return;
    }
    if (!page->InsertRow())
        return;
    m_typeCounts[t] = page->Count();
    // Copied back at once, together with the count, so the dialog's group matches the page for the
    // next total.
    std::memcpy(m_sortedMembers[t], page->Members(), sizeof m_sortedMembers[t]);
}

// Deletes the current row of the active tab after a confirmation. The edits are collected before
// the question, so answering No keeps them and gives up just the deletion.
void CMemberRegistrationDlg::OnDelete() {
    const int t = m_tab->GetActiveIndex();
    CMemberRegistrationGridDlg* page = activePage();
    if (!page || t < 0 || t >= kRegisteredTabCount)
        return;
    page->Collect(true);
    m_typeCounts[t] = page->Count();
    // Decided from the fresh count and the first member, both of which depend on the Collect
    // above. On refusal the cursor goes to the first value cell.
    if (!CanDeleteMember(m_typeCounts[t], page->Members()[0])) {
        message("これ以上削除することは出来ません。");
        page->FocusCell(0, 0);
        return;
    }
    if (halvane::ShowMessage("選択行のﾃﾞｰﾀを削除します。よろしいですか？\n\n[ はい ] … 削除する\n[いいえ] … 削除を中止する",
                             "ﾃﾞｰﾀ削除", halvane::MessageButtons::YesNo,
                             halvane::MessageIcon::Question) != halvane::MessageAnswer::Yes)
        return;
    if (!page->DeleteRow())
        return;
    std::memcpy(m_sortedMembers[t], page->Members(), sizeof m_sortedMembers[t]);
    m_typeCounts[t] = page->Count();
}

// The result is not needed, as MoveRowUp shows its own message. The new order stays in the page
// until OnOK copies it to m_sortedMembers.
void CMemberRegistrationDlg::OnUp() {
    if (CMemberRegistrationGridDlg* page = activePage()) {
        page->Collect(true);
        (void)page->MoveRowUp();
    }
}

void CMemberRegistrationDlg::OnDown() {
    if (CMemberRegistrationGridDlg* page = activePage()) {
        page->Collect(true);
        (void)page->MoveRowDown();
    }
}

void CMemberRegistrationDlg::OnAscending() {
    if (CMemberRegistrationGridDlg* page = activePage()) {
        // Collected first, because sorting reorders the array and redraws the grid from it.
        page->Collect(true);
        page->SortAscending();
    }
}

void CMemberRegistrationDlg::OnDescending() {
    if (CMemberRegistrationGridDlg* page = activePage()) {
        page->Collect(true);
        page->SortDescending();
    }
}

// Gathers, validates, rebuilds and commits, in that order. Until validation has passed, only the
// dialog's own copies change.
void CMemberRegistrationDlg::OnOK() {
    for (int t = 0; t < kRegisteredTabCount; ++t) {
        CMemberRegistrationGridDlg* page = m_pages[t];
        // A page without a window has no grid text to read; its array still holds the members
        // given by SetMembers and is copied as it stands.
        if (page->HasWindow())
            page->Collect(true);
        m_typeCounts[t] = page->Count();
        std::memcpy(m_sortedMembers[t], page->Members(), sizeof m_sortedMembers[t]);
    }
    RegistrationFailure failure;
    if (!ValidateRegistration(m_sortedMembers.get(), m_typeCounts, failure)) {
        common_dlg::showWarning(failure.message, failure.title);
        // The tab is activated before the cell is focused, so that the failing page is the one in
        // front when it takes the focus.
        m_tab->SetActivePage(failure.tab);
        m_pages[failure.tab]->FocusCell(failure.field, failure.member);
        return;
    }
    // Allocated at full capacity and value-initialised, because the copies below take the whole
    // array and not just the first count entries.
    auto rebuilt = std::make_unique<SMemberSection[]>(kCatalogCapacity);
    int count = RebuildCatalogInTypeOrder(m_sortedMembers.get(), m_typeCounts, rebuilt.get());
    std::string writeFailure;
    std::vector<SMemberSection> overridden;
    // Written: the catalogue as the file now holds it, with what another
    // program registered meanwhile; otherwise this dialog's edits hold
    // until the end of the run, and the next OK writes them again.
    const CatalogCommit commit =
        CommitCatalogChange(m_document.m_memberFileCatalog, m_document.m_memberFileCatalogCount, rebuilt.get(), count,
                            m_writeMemberFile, &writeFailure, &overridden);
    // Done whatever the outcome of the write, so the rest of the program works with the edited
    // members even if the file could not be saved.
    std::memcpy(m_document.m_memberCatalog, rebuilt.get(), sizeof(SMemberSection) * kCatalogCapacity);
    m_document.m_memberCatalogCount = count;
    if (commit == CatalogCommit::Written) {
        // The document's record of the file's contents moves on only after a successful write. It
        // is the base the next commit compares with, so advancing it after a failure would hide
        // the unsaved edits.
        std::memcpy(m_document.m_memberFileCatalog, rebuilt.get(), sizeof(SMemberSection) * kCatalogCapacity);
        m_document.m_memberFileCatalogCount = count;
    }
    if (commit != CatalogCommit::Unchanged && commit != CatalogCommit::Written) {
        // The file and why it could not be written, as every writer says it.
        if (writeFailure.empty())
            writeFailure = halvane::files::FileErrorMessage(halvane::files::UserDataFolder() + MemberFileName(),
                                                            halvane::files::FileError::Failed);
        // Picks the first line of the message by outcome: a damaged file, too many members
        // together with those of other programs, or, for the remaining failures, a failed write.
        const char* why = commit == CatalogCommit::NotWhole ? "部材ﾌｧｲﾙが壊れているため、書き換えません。\n"
                          : commit == CatalogCommit::Full   ? "他のﾌﾟﾛｸﾞﾗﾑの登録と合わせると300件を超えます。\n"
                                                            : "部材ﾌｧｲﾙの書き込みに失敗しました。\n";
        message((std::string(why) + "修正した部材ﾌｧｲﾙを保存できませんでした。\n終了時まで修正した部材ﾃﾞｰﾀは有効です。\n" +
                 writeFailure)
                    .c_str());
    }
    // Lists members that another program had changed too and for which this dialog's version was
    // kept, one label per line, so the user can check them.
    if (!overridden.empty()) {
        QString text = QStringLiteral("次の部材は他のﾌﾟﾛｸﾞﾗﾑでも変更されていたため、この画面の内容を優先して登録しました。");
        for (const SMemberSection& m : overridden)
            text += QLatin1Char('\n') + memberLabel(m);
        halvane::ShowMessage(text.toStdString());
    }
    // Reached after a failed write as well: the dialog closes, and the edits live on in the
    // document.
    CStatusBarDlg::OnOK();
}

// Shows a hint for the control that gets the focus. Controls not listed give an empty text, which
// clears the previous hint.
void CMemberRegistrationDlg::OnFieldFocus(int control, int other) {
    QString hint;
    switch (control) {
    case kUp: hint = QStringLiteral("ﾃﾞｰﾀを１行上に移動します。"); break;
    case kDown: hint = QStringLiteral("ﾃﾞｰﾀを１行下に移動します。"); break;
    case kAscending: hint = QStringLiteral("ﾃﾞｰﾀを昇順で並び替えます。"); break;
    case kDescending: hint = QStringLiteral("ﾃﾞｰﾀを降順で並び替えます。"); break;
    case kNew: hint = common_dlg::resString(str::kCopyInsertRowHint); break;
    case kRegistrationDelete: hint = common_dlg::resString(str::kDeleteRowHint); break;
    case IDOK: hint = common_dlg::resString(str::kOkHint); break;
    case IDCANCEL: hint = common_dlg::resString(str::kCancelHint); break;
    case kTabId: {
        QString caption;
        // For the tab control, other is the tab index. If no caption is found, the hint stays
        // empty.
        if (m_tab->GetTabText(other, caption))
            hint = caption + QStringLiteral("の入力を行います。");
        break;
    }
    default: break;
    }
    SetStatusText(hint, 255, 0);
}
