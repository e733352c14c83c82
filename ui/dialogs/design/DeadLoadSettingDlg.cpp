/*
 * Edits the dead loads of a design check on up to three tabs: main girder weight, girder support
 * weight and miscellaneous loads. The dialog hands its records to the pages before their windows
 * exist, and Save collects them again, validates them and brings the offending page to the front.
 * Both page types also take steel members from a picker, of which the dialog lets only one be open
 * at a time, tracked by m_pickerOpen. Picker news arrives at the dialog, which passes it to the
 * pages as queued calls. The list a picked index refers to depends on the tick box for the member
 * file. Names are held in the records as CP932 and shown as UTF-8.
 */
#include "ui/dialogs/design/DeadLoadSettingDlg.h"

#include "data/CheckState.h"
#include "data/DefaultFiles.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "engine/CommandIds.h"
#include "input/MemberCatalogEdit.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "input/LoadScreenRules.h"
#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/Text.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/MemberDialogSupport.h"
#include "ui/dialogs/common/MemberPickerDlg.h"

namespace {

// The picker's news reach a page after the event that brought them.
void postPickerClosed(CChildPageDlg* page) {
    // The page is the context object, so Qt drops the queued call if the page is destroyed first.
    // The cast result is used unchecked: each page passed in must implement PickerClient.
    QMetaObject::invokeMethod(
        page, [page] { dynamic_cast<PickerClient*>(page)->onPickerClosed(); }, Qt::QueuedConnection);
}

} // namespace
#include "ui/dialogs/design/MiscLoadListDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace common_dlg;
using namespace design_dlg;

namespace cmd = halvane::cmd;
namespace str = halvane::str;

namespace {

constexpr int kDeadLoadCountField = 1299;
constexpr int kDeadLoadSpin = 1300;
constexpr int kRegisterNames = 1308;
constexpr int kFromFileCheck = 1339;
// One heading row comes first, so load i sits in grid row i + 1.
constexpr int kMiscRows = kMaxMiscDeadLoads + 1;
// The kind names are read from this many consecutive string resources.
constexpr int kSectionKinds = 8;
// An extra entry in the name list that opens the member picker instead of naming a load.
constexpr const char* kFloorChoice = "床組";

// The stored name is a CP932 field of fixed size, so its size goes along with it.
QString miscName(const SMiscDeadLoad& e) {
    return QString::fromStdString(halvane::text::toUtf8(halvane::text::fieldText(e.name, sizeof e.name)));
}

QString sectionName(const SSelfWeightEntry& e) {
    return QString::fromStdString(halvane::text::toUtf8(sectionNameText(e)));
}

// A count alone does not prove a member was entered: the first one must also have a non-zero H.
bool hasMember(int check) {
    return g_CheckMemberCount[check] > 0 && IsNonZero(g_CheckMembers[check][0].H);
}

} // namespace

// ---- miscellaneous loads ----

CMiscLoadGridDlg::CMiscLoadGridDlg(CDeadLoadSettingDlg* holder)
    : CChildPageDlg(kTemplateId, holder), m_misc{}, m_holder(holder) {
    m_nPageId = kTemplateId;
    // Held as a function so that the modal run of the name list can be replaced.
    m_runNameList = [](CMiscLoadListDlg& d) { return d.exec() == QDialog::Accepted; };
}

CMiscLoadGridDlg::~CMiscLoadGridDlg() {
    // The count field is a child and lives on until the base destructor deletes it. A signal it
    // sent then would reach a page whose own members are already gone.
    if (m_count)
        m_count->disconnect(this);
}

void CMiscLoadGridDlg::CreateControls() {
    std::vector<std::string> stored;
    // Two copies are kept: m_namesOnFile holds the CP932 names as last known on file, the baseline
    // for merging when writing, and m_names holds the same list for display.
    m_namesOnFile.clear();
    if (ReadMiscLoadNames(&stored) > 0)
        m_namesOnFile = stored;
    m_names.clear();
    for (const std::string& n : stored)
        m_names << QString::fromStdString(halvane::text::toUtf8(n));

    auto* top = new QHBoxLayout;
    m_count = new CNumEdit(this);
    setControlId(m_count, kDeadLoadCountField);
    connect(m_count, &CNumEdit::fieldLeft, this, [this](int, int next) { OnCountLeft(next); });
    m_count->setFixedWidth(30);
    m_spin = new CNumSpinButton(this);
    setControlId(m_spin, kDeadLoadSpin);
    m_spin->SetBuddy(m_count);
    auto* countCaption = new QLabel(QStringLiteral("雑荷重数(&N)："), this);
    countCaption->setBuddy(m_count);
    top->addWidget(countCaption);
    top->addWidget(m_count);
    top->addWidget(m_spin);
    top->addStretch();
    top->addWidget(makeButton(this, this, QStringLiteral("雑荷重登録(&D)"), kRegisterNames));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    box->addLayout(top);

    // The count came from outside and decides how many rows are opened, so it is brought into
    // range before anything uses it.
    m_loadCount = std::clamp(m_loadCount, 0, kMaxMiscDeadLoads);
    m_syncing = true;
    const FieldBounds count = BoundsOf(CheckFieldOf(CheckFieldKey::MiscDeadLoadCount));
    m_count->SetIntFormat(m_loadCount, "%1d", int(count.lower), int(count.upper));
    m_spin->SetRange(0, kMaxMiscDeadLoads);
    m_spin->SetPos(m_loadCount);
    m_syncing = false;

    m_grid = makeGrid(this, box, 3, kMiscRows, 1, 1);
    connect(m_grid, &CGridCtrl::cellEntered, this, [this](int col, int) { OnCellEnter(col); });
    // Index 0 is the floor entry only for checks 1 and up; for check 0 it is an ordinary
    // registered name. The queued connection lets the grid finish its own event before a picker
    // opens.
    connect(m_grid, &CGridCtrl::choiceMade, this, [this](int index, int col, int row) {
        if (m_design >= 1 && index == 0 && col == 1)
            OnFloorChoice(row);
    }, Qt::QueuedConnection);
    CGridCtrl& g = *m_grid;
    const int rowHeight = kFontHeight + 4;
    g.SetRowHeight(0, 2 * rowHeight);
    for (int r = 1; r < kMiscRows; ++r)
        g.SetRowHeight(r, rowHeight);
    const int widths[3] = {3, 24, 12};
    for (int c = 0; c < 3; ++c)
        g.SetColumnWidth(c, widths[c] * charWidth());
    const FieldBounds misc = BoundsOf(CheckFieldOf(CheckFieldKey::MiscDeadLoad));
    g.SetColumnLimits(2, misc.lower, misc.upper);
    g.SetCellTextAligned(0, 0, QStringLiteral("No"), kAlignCentre);
    g.SetCellTextAligned(1, 0, QStringLiteral("雑荷重名称"), kAlignCentre);
    g.SetCellTextAligned(2, 0, isSi() ? QStringLiteral("荷重強度\n(kN/m^2)") : QStringLiteral("荷重強度\n(tf/m^2)"),
                         kAlignCentre);
    // The list has to exist before Exchange, because ShowRow attaches it to each open row.
    BuildChoiceList();
    Exchange(false);
    g.FitToContent();
    box->addStretch();
    // Connected last, so that setting the first count above does not open or close rows on a
    // half-built grid.
    connect(m_count, &QLineEdit::textChanged, this, [this] { SyncCount(); });
}

// Stores the values without showing them. The call must come before the page is created, as
// CreateControls fills the grid from here.
void CMiscLoadGridDlg::SetLoads(int check, int loadCount, const SMiscDeadLoad (&loads)[kMaxMiscDeadLoads]) {
    m_design = check;
    m_loadCount = loadCount;
    std::memcpy(m_misc, loads, sizeof m_misc);
}

void CMiscLoadGridDlg::BuildChoiceList() {
    QStringList choices = m_names;
    if (m_design >= 1)
        choices.prepend(QString::fromUtf8(kFloorChoice));
    // Height for all entries plus one spare line: four names in check 2 give 4 + 1 + 1 = 6 lines.
    const int drop = (int(m_names.size()) + 1 + (m_design >= 1 ? 1 : 0)) * kFontHeight;
    m_nameList = m_grid->AddChoiceList(choices.join(QLatin1Char('\n')), drop);
}

void CMiscLoadGridDlg::ShowRow(int i) {
    CGridCtrl& g = *m_grid;
    const int r = i + 1;
    g.SetCellFormatValue(0, r, r, QStringLiteral("+d"), kAlignCentre);
    g.SetCellEditable(1, r, CellType::kEditDrop);
    g.SetCellType(1, r, CellType::kEditDrop, m_nameList);
    g.SetCellAlignment(1, r, kAlignLeft);
    // A text format: with column limits on, a cell without one fails
    // validation and would show a valid name red. Its width is what the
    // record stores: the bytes before the terminating NUL.
    g.SetCellFormat(1, r, QStringLiteral("%1s").arg(kMiscNameSize - 1));
    g.SetCellText(1, r, miscName(m_misc[i]));
    // Read back from the grid rather than taken from the record, so that Exchange later compares
    // cell text with cell text.
    m_shownNames[i] = g.GetCellText(1, r);
    g.SetCellEditable(2, r, CellType::kEdit);
    g.SetCellFormatValue(2, r, m_misc[i].intensity, isSi() ? QStringLiteral("+6.2f") : QStringLiteral("+6.3f"),
                         kAlignRight);
    // Notes what the cell shows, so that Exchange can tell the stored intensity from an edited
    // one.
    m_shown.remember(g, 2, r);
}

void CMiscLoadGridDlg::HideRow(int i) {
    CGridCtrl& g = *m_grid;
    const int r = i + 1;
    if (i == 0) {
        // The first row stays open: it is emptied instead.
        g.SetCellText(1, r, QString());
        g.SetCellValue(2, r, 0.0);
        // A null name marks a row that shows nothing from the record; Exchange tests for it.
        m_shownNames[0] = QString();
        m_shown.forget(2, r);
        return;
    }
    // The number column is only emptied, as ShowRow does not make it editable in the first place.
    for (int c = 0; c < 3; ++c) {
        if (c > 0)
            g.SetCellReadOnly(c, r);
        g.SetCellText(c, r, QString());
    }
    m_shownNames[i] = QString();
    m_shown.forget(2, r);
}

void CMiscLoadGridDlg::SyncCount() {
    // An empty field is a count being retyped, so the rows stay as they are until a digit arrives.
    if (m_syncing || m_grid == nullptr || m_count->text().trimmed().isEmpty())
        return;
    const int n = m_count->GetInt();
    // Out-of-range counts are ignored here while typing goes on; OnCountLeft reports them when the
    // field is left.
    if (n < 0 || n > kMaxMiscDeadLoads || n == m_loadCount)
        return;
    // Going from 4 to 2 closes the rows of loads 2 and 3, counted from zero. Closing clears only
    // the cells, so going back to 4 shows the entries the record still holds.
    if (n < m_loadCount) {
        for (int i = n; i < m_loadCount; ++i)
            HideRow(i);
    } else {
        for (int i = std::max(m_loadCount, 0); i < n; ++i)
            ShowRow(i);
    }
    m_loadCount = n;
}

// Before the page has its controls there is no count to object to. Negative counts pass, as
// Exchange clamps them to zero.
bool CMiscLoadGridDlg::countFieldTooLarge() const {
    return m_count != nullptr && m_count->GetInt() > kMaxMiscDeadLoads;
}

// Moves the loads between record and grid: false fills every row from the record, true reads the
// open rows back. Without a grid it does nothing, so a page never created keeps the loads it was
// given.
void CMiscLoadGridDlg::Exchange(bool collect) {
    if (m_grid == nullptr)
        return;
    if (!collect) {
        const int rows = MiscActiveRows(m_loadCount);
        for (int i = 0; i < kMaxMiscDeadLoads; ++i) {
            if (i < rows)
                ShowRow(i);
            else
                HideRow(i);
        }
        return;
    }
    // A count above the maximum leaves the record as it was; the callers make the same test before
    // they rely on the result.
    if (countFieldTooLarge())
        return;
    // The record is overwritten below, so the old entries are kept for unchanged names and for
    // rows that are not open.
    const SMiscDeadLoad was[kMaxMiscDeadLoads] = {m_misc[0], m_misc[1], m_misc[2], m_misc[3], m_misc[4]};
    std::string texts[kMaxMiscDeadLoads];
    double intensities[kMaxMiscDeadLoads] = {};
    const int field = std::clamp(m_count->GetInt(), 0, kMaxMiscDeadLoads);
    const int rows = MiscActiveRows(field);
    for (int i = 0; i < rows; ++i) {
        texts[i] = m_grid->GetCellText(1, i + 1).toStdString();
        // The old intensity goes in as the value to keep when the cell still shows what ShowRow
        // put there.
        intensities[i] = m_shown.value(*m_grid, 2, i + 1, was[i].intensity);
    }
    CollectMiscRows(field, texts, intensities, m_loadCount, m_misc);
    // The null test matters for the emptied first row. Qt treats a null string as equal to an
    // empty one, so without the test a blank cell would count as unchanged and bring the old name
    // back.
    for (int i = 0; i < kMaxMiscDeadLoads; ++i) {
        // A name left alone keeps its bytes; rows off the screen keep their entries.
        if (i >= rows || (m_grid->GetCellText(1, i + 1) == m_shownNames[i] && !m_shownNames[i].isNull()))
            std::memcpy(m_misc[i].name, was[i].name, sizeof m_misc[i].name);
        if (i >= rows)
            m_misc[i] = was[i];
    }
    // The names and the record agree again, so that a name typed back to its
    // first text after a refused OK is taken too.
    for (int i = 0; i < rows; ++i)
        m_shownNames[i] = m_grid->GetCellText(1, i + 1);
}

void CMiscLoadGridDlg::SelectCell(int col, int row) {
    if (m_grid == nullptr)
        return;
    m_grid->setFocus();
    m_grid->SetCurrentCell(col, row);
}

void CMiscLoadGridDlg::OnCountLeft(int next) {
    const int n = m_count->GetInt();
    // Leaving the field for the Cancel button is let through, since the user must be able to get
    // out with a bad count.
    if ((n >= 0 && n <= kMaxMiscDeadLoads) || next == IDCANCEL)
        return;
    halvane::ShowMessage(FormatText("雑荷重数を %d～%d の範囲で入力してください。", 0, kMaxMiscDeadLoads), "範囲外",
                         halvane::MessageButtons::Ok, halvane::MessageIcon::Information);
    // The miscellaneous tab comes last, at m_design - 1, for example index 1 in check 2. It has to
    // be in front before the count can take the focus.
    if (m_design >= 1)
        m_holder->ShowPage(m_design - 1);
    m_count->setFocus();
}

void CMiscLoadGridDlg::OnFloorChoice(int row) {
    // One picker at a time over the whole dialog; it lists the floor
    // system's members to check or the member file.
    if (m_picker.isNull()) {
        // OpenPicker returns null while another page has the picker; the choice then has no
        // effect.
        if (CMemberPickerDlg* picker = m_holder->OpenPicker(this, 1)) {
            m_picker = picker;
            picker->show();
        }
    }
    // "床組" itself is not kept: a row with a stored name shows it again.
    const int i = row - 1;
    if (i >= 0 && i < kMaxMiscDeadLoads && m_misc[i].name[0] != '\0')
        m_grid->SetCellText(1, row, miscName(m_misc[i]));
}

void CMiscLoadGridDlg::applyMember(int row, int index) {
    SMemberSection member{};
    if (!m_holder->PickedMember(1, index, member))
        return;
    // Typed but uncollected edits are taken into the record first. Otherwise the refill below
    // would wipe them from the other rows.
    Exchange(true);
    MakeFloorMemberDeadLoad(&member, &m_misc[row - 1]);
    Exchange(false);
}

void CMiscLoadGridDlg::onMemberPicked(int index) {
    // Forgets the finished picker, so that the next floor choice may open a new one.
    m_picker.clear();
    if (m_grid == nullptr || countFieldTooLarge())
        return;
    int col = 0;
    int row = 0;
    m_grid->GetCurrentCell(col, row);
    // A picked member always needs a target, so a cursor on the heading or on a closed row falls
    // back to the first row, which is open even at count 0.
    if (row < 1 || row > m_loadCount)
        row = 1;
    if (isVisible())
        m_grid->setFocus();
    applyMember(row, index);
}

void CMiscLoadGridDlg::onMemberDropped(int index, QPoint at) {
    int col = 0;
    int row = 0;
    if (m_grid == nullptr || countFieldTooLarge() || !member_dlg::DroppedCell(m_grid, at, col, row))
        return;
    // Unlike a pick, a drop names its own target, so one outside the open rows is ignored instead
    // of being moved to row 1.
    if (row < 1 || row > m_loadCount)
        return;
    if (isVisible()) {
        window()->activateWindow();
        m_grid->setFocus();
    }
    applyMember(row, index);
    // A drop on the number column puts the cursor on the name: column 0 becomes 1, the others
    // stay.
    if (isVisible())
        m_grid->SetCurrentCell(std::max(col, 1), row);
}

void CMiscLoadGridDlg::OnRegisterNames() {
    if (countFieldTooLarge())
        return;
    CMiscLoadListDlg dialog(this);
    dialog.SetNames(m_names);
    // Cancelling leaves both name lists and the file alone.
    if (!m_runNameList(dialog))
        return;
    m_names = dialog.Names();
    std::vector<std::string> stored;
    for (const QString& n : m_names)
        stored.push_back(halvane::text::toCp932(n.toStdString()));
    // Merged with what another program registered meanwhile; a list that
    // could not be written is kept for this run and goes in with the next.
    std::vector<std::string> written;
    // A return of 0 means nothing was written. m_namesOnFile then keeps its old contents, so the
    // next attempt still merges against what was last known to be on file.
    if (std::string failure; WriteMiscLoadNames(&stored, &failure, &m_namesOnFile, &written) == 0) {
        halvane::ShowMessage("雑荷重ﾌｧｲﾙの書き込みに失敗しました。\n" + failure);
    } else {
        // The merged list may differ from the one edited here, so the file baseline and the
        // displayed names both follow what was written.
        m_namesOnFile = written;
        m_names.clear();
        for (const std::string& n : written)
            m_names << QString::fromStdString(halvane::text::toUtf8(n));
    }
    BuildChoiceList();
    // Rows already open still point at the previous list and are switched over here. Rows opened
    // later pick up m_nameList in ShowRow.
    for (int i = 0; i < MiscActiveRows(m_loadCount); ++i)
        m_grid->SetCellType(1, i + 1, CellType::kEditDrop, m_nameList);
}

bool CMiscLoadGridDlg::OnCommand(int id, int code) {
    if (id == kRegisterNames && code == 0) {
        OnRegisterNames();
        return true;
    }
    return CChildPageDlg::OnCommand(id, code);
}

void CMiscLoadGridDlg::OnCellEnter(int col) {
    // Stays empty for the number column, which clears the status line.
    QString hint;
    if (col == 1)
        hint = QStringLiteral("雑荷重名称をﾘｽﾄから選択します。([Alt]+[↓]ｷｰ)");
    else if (col == 2)
        hint = fromStd(CheckFieldHint("荷重強度", CheckFieldKey::MiscDeadLoad));
    m_holder->SetStatusText(hint, 255, 0);
}

// ---- self-weight section ----

CGirderDeadLoadGridDlg::CGirderDeadLoadGridDlg(CDeadLoadSettingDlg* holder, int kind)
    : CChildPageDlg(kTemplateId, holder), m_sectionKind(kind), m_section{}, m_holder(holder) {}

// Builds a grid with a two-line heading and a single data row, row 2, which is why that row number
// recurs in the methods below.
void CGirderDeadLoadGridDlg::CreateControls() {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    m_grid = makeGrid(this, box, 8, 3, 1, 2);
    connect(m_grid, &CGridCtrl::cellEntered, this,
            [this](int col, int) { m_holder->SetStatusText(CellHint(col), 255, 0); });
    // Queued, so that the picker opens after the grid has finished handling the click.
    connect(m_grid, &CGridCtrl::buttonClicked, this, [this] { OpenPicker(); }, Qt::QueuedConnection);
    box->addStretch();
    CGridCtrl& g = *m_grid;
    const int rowHeight = kFontHeight + 4;
    g.SetRowHeight(0, 2 * rowHeight);
    g.SetRowHeight(1, rowHeight);
    g.SetRowHeight(2, rowHeight);
    const int widths[8] = {3, 8, 12, 6, 6, 6, 6, 10};
    for (int c = 0; c < 8; ++c)
        g.SetColumnWidth(c, widths[c] * charWidth());
    // Columns 3 to 6 take the dimension limits. The limit of column 7 depends on whether the page
    // is for the girder or its support.
    for (int c = 3; c <= 7; ++c) {
        const FieldBounds b = BoundsOf(CheckFieldOf(ColumnKey(c)));
        g.SetColumnLimits(c, b.lower, b.upper);
    }
    // Each heading starts in row 0 and is merged only if it spans more than one cell. The
    // dimensions heading covers columns 3 to 6 in row 0 alone, leaving row 1 for the single names.
    auto header = [&g](int c1, int c2, int r2, const QString& text) {
        if (c1 != c2 || r2 != 0)
            g.MergeCells(c1, 0, c2, r2, false);
        g.SetCellTextAligned(c1, 0, text, kAlignCentre);
    };
    header(0, 0, 1, QStringLiteral("No"));
    header(1, 1, 1, QStringLiteral("鋼材\nﾃﾞｰﾀ\n選択"));
    header(2, 2, 1, QStringLiteral("形鋼名"));
    header(3, 6, 0, QStringLiteral("標準断面寸法\n(mm)"));
    const char* dims[4] = {"H", "B", "t1", "t2"};
    for (int i = 0; i < 4; ++i)
        g.SetCellTextAligned(3 + i, 1, QString::fromUtf8(dims[i]), kAlignCentre);
    header(7, 7, 1, isSi() ? QStringLiteral("荷重強度\n(kN/m)") : QStringLiteral("荷重強度\n(tf/m)"));
    QStringList kinds;
    for (int i = 0; i < kSectionKinds; ++i)
        kinds << resString(str::kSectionNameFirst + unsigned(i));
    // Nine lines of height for the eight kinds, one to spare as in the list of load names.
    m_sectionList = g.AddChoiceList(kinds.join(QLatin1Char('\n')), 9 * kFontHeight);
    // Needs the section list made just above, since it attaches that list to the name cell.
    Fill();
    g.FitToContent();
}

// Also serves to refresh the row after a picked member has changed the record; before the grid
// exists it does nothing.
void CGirderDeadLoadGridDlg::Fill() {
    if (m_grid == nullptr)
        return;
    CGridCtrl& g = *m_grid;
    g.SetCellFormatValue(0, 2, 1, QStringLiteral("+d"), kAlignCentre);
    g.SetCellEditable(1, 2, CellType::kButton);
    g.SetCellTextAligned(1, 2, QStringLiteral("参照"), kAlignCentre);
    g.SetCellEditable(2, 2, CellType::kEditDrop);
    g.SetCellType(2, 2, CellType::kEditDrop, m_sectionList);
    g.SetCellFormat(2, 2, QStringLiteral("+%1s").arg(kSectionNameSize));  // stored without a NUL
    g.SetCellTextAligned(2, 2, sectionName(m_section), kAlignLeft);
    // The text as the cell gives it back, which Collect compares to find out whether the name was
    // edited.
    m_shownName = g.GetCellText(2, 2);
    // The order must match columns 3 to 7, as the loop uses the index for both value and column.
    const double values[5] = {m_section.H, m_section.B, m_section.t1, m_section.t2, m_section.intensity};
    const char* formats[5] = {"+4.0f", "+4.0f", "+4.1f", "+4.1f", isSi() ? "+5.2f" : "+6.3f"};
    for (int i = 0; i < 5; ++i) {
        g.SetCellEditable(3 + i, 2, CellType::kEdit);
        g.SetCellFormatValue(3 + i, 2, values[i], QString::fromUtf8(formats[i]), kAlignRight);
        m_shown.remember(g, 3 + i, 2);
    }
}

void CGirderDeadLoadGridDlg::Collect() {
    if (m_grid == nullptr)
        return;
    const SSelfWeightEntry was = m_section;
    // Starts from an empty entry, so anything that has no cell on this page is reset.
    m_section = SSelfWeightEntry{};
    const QString name = m_grid->GetCellText(2, 2);
    // An untouched name keeps its stored bytes instead of passing through the conversion to UTF-8
    // and back.
    if (name == m_shownName)
        std::memcpy(m_section.sectionName, was.sectionName, sizeof m_section.sectionName);
    else
        setSectionName(m_section, halvane::text::toCp932(name.toStdString()));
    m_section.H = m_shown.value(*m_grid, 3, 2, was.H);
    m_section.B = m_shown.value(*m_grid, 4, 2, was.B);
    m_section.t1 = m_shown.value(*m_grid, 5, 2, was.t1);
    m_section.t2 = m_shown.value(*m_grid, 6, 2, was.t2);
    m_section.intensity = m_shown.value(*m_grid, 7, 2, was.intensity);
    // The shown name now matches the record again, so a later Collect compares with the latest
    // state.
    m_shownName = name;
}

bool CGirderDeadLoadGridDlg::ValidateSection(int* col, int* row, QString& message, QString& caption) const {
    std::string text;
    std::string title;
    // The leading colons select the free function; without them the call would resolve to this
    // member. Message and caption are set only when the check fails.
    if (::ValidateSection(m_sectionKind, m_section, col, row, text, title))
        return true;
    message = QString::fromStdString(text);
    caption = QString::fromStdString(title);
    return false;
}

void CGirderDeadLoadGridDlg::SelectCell(int col, int row) {
    if (m_grid == nullptr)
        return;
    m_grid->setFocus();
    m_grid->SetCurrentCell(col, row);
}

CheckFieldKey CGirderDeadLoadGridDlg::ColumnKey(int col) const {
    using K = CheckFieldKey;
    switch (col) {
    case 3: return K::SelfWeightSectionH;
    case 4: return K::SelfWeightSectionB;
    case 5: return K::SelfWeightSectionT1;
    case 6: return K::SelfWeightSectionT2;
    // Kind 0 is the main girder; the other kind is the girder support.
    case 7: return m_sectionKind == 0 ? K::GirderSelfWeight : K::SupportSelfWeight;
    default: return K::None;
    }
}

QString CGirderDeadLoadGridDlg::CellHint(int col) const {
    const char* dims[4] = {"H", "B", "t1", "t2"};
    switch (col) {
    case 1:
        return QStringLiteral("鋼材ﾃﾞｰﾀから選択します。(ｽﾍﾟｰｽｷｰ)");
    case 2:
        return QStringLiteral("形鋼名をﾘｽﾄ（全８種類）から選択します。([Alt]+[↓]ｷｰ)");
    case 3:
    case 4:
    case 5:
    case 6:
        // The column offset picks the name: column 3 gives H and column 6 gives t2.
        return fromStd(CheckFieldHint(dims[col - 3], ColumnKey(col)));
    case 7:
        return fromStd(CheckFieldHint("荷重強度", ColumnKey(col)));
    default:
        return {};
    }
}

void CGirderDeadLoadGridDlg::OpenPicker() {
    if (!m_picker.isNull())
        return;
    // The main girder's (mode 2) or the girder support's (mode 3) members to
    // check, or the member file.
    CMemberPickerDlg* picker = m_holder->OpenPicker(this, 2 + m_sectionKind);
    // Another page holds the picker; this page must not remember one it did not get.
    if (picker == nullptr)
        return;
    m_picker = picker;
    picker->show();
}

void CGirderDeadLoadGridDlg::applyMember(int index) {
    SMemberSection member{};
    if (m_grid == nullptr || !m_holder->PickedMember(2 + m_sectionKind, index, member))
        return;
    // Collect before and Fill after, so that typed edits reach the record before the member is
    // written into it and the result replaces the cells.
    Collect();
    MakeMemberDeadLoad(&member, &m_section);
    Fill();
}

void CGirderDeadLoadGridDlg::onMemberPicked(int index) {
    m_picker.clear();
    applyMember(index);
}

void CGirderDeadLoadGridDlg::onMemberDropped(int index, QPoint at) {
    int col = 0;
    int row = 0;
    // Only the data row takes a drop.
    if (m_grid == nullptr || !member_dlg::DroppedCell(m_grid, at, col, row) || row != 2)
        return;
    if (isVisible()) {
        window()->activateWindow();
        m_grid->setFocus();
    }
    applyMember(index);
    if (isVisible())
        m_grid->SetCurrentCell(col, row);
}

// ---- dialog ----

CDeadLoadSettingDlg::CDeadLoadSettingDlg(QWidget* parent)
    : CStatusBarDlg(kTemplateId, parent), m_girderSelfWeight{}, m_supportSelfWeight{}, m_misc{} {
    setWindowTitle(QStringLiteral("死荷重の設定"));
    m_tab = new CPageTabCtrl(this);
    setControlId(m_tab, kTabId);
    // The section pages' width and the miscellaneous page's height, with
    // the program's fonts.
    m_tab->ReservePageSize(QSize(419, 188));
    // All three pages are created whatever the check, and OnInitDialog adds the tabs that apply.
    // Pages left out never get a window, which is why callers test HasWindow first.
    m_miscPage = new CMiscLoadGridDlg(this);
    m_sectionPages[0] = new CGirderDeadLoadGridDlg(this, 0);
    m_sectionPages[1] = new CGirderDeadLoadGridDlg(this, 1);
    m_fromFile = new CFocusCheck(QStringLiteral("参照部材として部材ﾌｧｲﾙから選択する。"), this);
    setControlId(m_fromFile, kFromFileCheck);
    // A new source: the pages forget their pickers, the next one lists it.
    connect(m_fromFile, &QCheckBox::clicked, this, [this] {
        for (CChildPageDlg* page : {static_cast<CChildPageDlg*>(m_miscPage), static_cast<CChildPageDlg*>(m_sectionPages[0]),
                                    static_cast<CChildPageDlg*>(m_sectionPages[1])})
            if (page->HasWindow())
                postPickerClosed(page);
        // Lifted at once, while the notices to the pages are still queued.
        m_pickerOpen = 0;
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_fromFile);
    buttons->addStretch();
    buttons->addWidget(makeButton(this, this, QStringLiteral("前(&<)"), kPreviousId));
    buttons->addWidget(makeButton(this, this, QStringLiteral("次(&>)"), kNextId));
    buttons->addWidget(makeButton(this, this, QStringLiteral("ｷｬﾝｾﾙ"), IDCANCEL));
    m_ok = makeButton(this, this, QStringLiteral("OK"), IDOK);
    m_ok->setDefault(true);
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tab, 1);
    layout->addLayout(buttons);
}

CDeadLoadSettingDlg::~CDeadLoadSettingDlg() {
    // Done while the members that OnFieldFocus reads, such as the tab control, are still there.
    releaseFocus(this);
}

int CDeadLoadSettingDlg::miscTab() const {
    // The section tabs come first: checks 0 and 1 have none, check 2 has one and check 3 has two,
    // giving tabs 0, 0, 1 and 2. This has to agree with the order of AddPage in OnInitDialog.
    return m_design <= 1 ? 0 : m_design - 1;
}

CChildPageDlg* CDeadLoadSettingDlg::activePage() const {
    const int tab = m_tab->GetActiveIndex();
    if (tab == miscTab())
        return m_miscPage;
    // In front of the miscellaneous tab, tab number and section page index are the same.
    return m_sectionPages[std::clamp(tab, 0, 1)];
}

void CDeadLoadSettingDlg::ShowPage(int tab) {
    m_tab->SetActivePage(tab);
}

CMemberPickerDlg* CDeadLoadSettingDlg::OpenPicker(QWidget* page, int membersMode) {
    // One picker for the whole dialog; the caller must cope with null. The flag is cleared when a
    // pick or a close is reported or the source changes.
    if (m_pickerOpen != 0)
        return nullptr;
    m_pickerOpen = 1;
    // The picker is returned unshown, with the page as its parent, and the page shows it.
    return new CMemberPickerDlg(SMemberSection{}, page, pickerMode(membersMode), m_catalogue, m_catalogueCount);
}

bool CDeadLoadSettingDlg::PickedMember(int membersMode, int index, SMemberSection& member) const {
    return pickedMember(pickerMode(membersMode), index, member);
}

int CDeadLoadSettingDlg::pickerMode(int membersMode) const {
    // Mode 0 stands for the member file and overrides the list the page asked for. Opening and
    // reading back both go through here, so an index is looked up in the source that the box
    // selects.
    return m_fromFile->isChecked() ? 0 : membersMode;
}

bool CDeadLoadSettingDlg::pickedMember(int mode, int index, SMemberSection& member) const {
    if (mode == 0) {
        // A negative count is treated as none, and a count beyond the capacity is cut to it, so
        // the index stays within the catalogue.
        if (m_catalogue == nullptr || index < 0 || index >= std::clamp(m_catalogueCount, 0, kCatalogCapacity))
            return false;
        member = m_catalogue[index];
        return true;
    }
    // Modes 1 to 3 stand for the member lists of checks 0 to 2.
    const int check = std::clamp(mode - 1, 0, 2);
    // The count is raised to at least 1, so index 0 is accepted even when the list is empty.
    if (index < 0 || index >= std::clamp(g_CheckMemberCount[check], 1, kMaxCheckMembers))
        return false;
    member = g_CheckMembers[check][index];
    return true;
}

bool CDeadLoadSettingDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    // Later code indexes tables with the check number, so it is limited to 0 to 3 before the pages
    // and tabs are set up.
    m_design = std::clamp(m_design, 0, 3);
    m_miscCount = std::clamp(m_miscCount, 0, kMaxMiscDeadLoads);
    // The pages take their values before AddPage, since their controls are filled from them on
    // creation.
    m_miscPage->SetLoads(m_design, m_miscCount, m_misc);
    m_sectionPages[0]->SetSection(m_girderSelfWeight);
    m_sectionPages[1]->SetSection(m_supportSelfWeight);
    // The order of these calls fixes the tab numbers that miscTab and Save count on.
    if (m_design >= 2)
        m_tab->AddPage(m_sectionPages[0], QStringLiteral("主  桁"));
    if (m_design == 3)
        m_tab->AddPage(m_sectionPages[1], QStringLiteral("桁受け"));
    m_tab->AddPage(m_miscPage, QStringLiteral("雑荷重"));
    m_tab->SetActivePage(0);
    setWindowTitle(QStringLiteral("死荷重の設定") + designSuffix(m_design));

    // Clamped so that the index is valid even with a girder count of 0, which then looks at the
    // first position.
    const int last = std::clamp(g_ShapeData.girderCount, 1, kMaxGirders) - 1;
    bool next = IsNonZero(g_ShapeData.girderPos[last]) != 0;
    // Check 2 with reactions that are not computed still has somewhere to go: the screen where
    // they are entered.
    if (!next && m_design == 2 && g_CalcConditions.computeGirderReactions == 0) {
        next = true;
        m_nextToReactions = 1;
    }
    EnableItem(kNextId, next);
    if (m_design <= 1) {
        m_fromFile->setChecked(false);
        m_fromFile->setEnabled(false);
    } else {
        // The member file is preselected when a needed list is empty. Checks 2 and 3 need the
        // members of checks 0 and 1, and check 3 also those of check 2.
        bool missing = !hasMember(0) || !hasMember(1);
        if (m_design == 3)
            missing = missing || !hasMember(2);
        m_fromFile->setChecked(missing);
    }
    // In guided mode the button starts a calculation, which OnOK posts, and its caption says so.
    if (g_GuidedDesignMode != 0)
        m_ok->setText(QStringLiteral("計算"));
    return true;
}

bool CDeadLoadSettingDlg::Save() {
    // Refused without a message here, as the count field reports its own range when it is left.
    if (m_miscPage->HasWindow() && m_miscPage->countFieldTooLarge())
        return false;
    // A page without a window has nothing to collect; the dialog's record already holds its
    // values.
    if (m_miscPage->HasWindow()) {
        m_miscPage->Exchange(true);
        m_miscCount = m_miscPage->LoadCount();
        std::memcpy(m_misc, m_miscPage->Loads(), sizeof m_misc);
    }
    SSelfWeightEntry* sections[2] = {&m_girderSelfWeight, &m_supportSelfWeight};
    // Both sections are collected before either is checked, so a refusal on one page does not lose
    // the edits on another.
    for (int i = 0; i < 2; ++i) {
        if (!m_sectionPages[i]->HasWindow())
            continue;
        m_sectionPages[i]->Collect();
        *sections[i] = m_sectionPages[i]->Section();
    }
    // The number of section tabs, one in check 2 and two in check 3. Up to that number the loop
    // index is page, section kind and tab in one.
    const int pages = m_design == 2 ? 1 : m_design == 3 ? 2 : 0;
    for (int i = 0; i < pages; ++i) {
        int col = 0;
        int row = 0;
        std::string text;
        std::string caption;
        // A page never shown is checked on the values it was given.
        if (::ValidateSection(i, *sections[i], &col, &row, text, caption))
            continue;
        // The page has to be in front before the cell is selected, so that the message and the
        // cursor refer to what the user sees.
        m_tab->SetActivePage(i);
        halvane::ShowMessage(text, caption, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
        m_sectionPages[i]->SelectCell(col, row);
        return false;
    }
    int col = 0;
    int row = 0;
    std::string text;
    std::string caption;
    // Checked last, and against the count just collected.
    if (!ValidateMiscIntensities(m_miscCount, m_misc, &col, &row, text, caption)) {
        m_tab->SetActivePage(miscTab());
        halvane::ShowMessage(text, caption, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
        m_miscPage->SelectCell(col, row);
        return false;
    }
    return true;
}

void CDeadLoadSettingDlg::OnOK() {
    // The count field checks itself as its edit ends; the focus stays where
    // that check puts it.
    EndFieldEdit(IDOK);
    // The dialog stays open with the offending cell selected.
    if (!Save())
        return;
    CStatusBarDlg::OnOK();
    // The calculation commands are consecutive, one per check: check 2 posts the first id plus 2.
    if (g_GuidedDesignMode != 0 && m_poster)
        m_poster(cmd::kCalculateFirst + m_design);
}

bool CDeadLoadSettingDlg::OnCommand(int id, int code) {
    if (code != 0 || (id != kNextId && id != kPreviousId))
        return CStatusBarDlg::OnCommand(id, code);
    // A disabled button's command does nothing, from any path.
    if (QWidget* button = GetDlgItem(id); button && !button->isEnabled())
        return true;
    // Both directions save first, so going back also needs valid input.
    if (!Save())
        return true;
    // Calls the base version on purpose: this class's own OnOK would save a second time and, in
    // guided mode, also post the calculation.
    CStatusBarDlg::OnOK();
    if (!m_poster)
        return true;
    if (id == kNextId) {
        // The flag set in OnInitDialog sends Next to the girder reactions instead of the free
        // loads.
        const bool reactions = m_design == kCheckGirderSupport && m_nextToReactions;
        m_poster(reactions ? cmd::kGirderReactions : cmd::kFreeLoads[m_design]);
    } else {
        // The pile-reaction check has no member screen: back to its live loads.
        m_poster(m_design < 3 ? cmd::kSuperstructureMembers[m_design] : cmd::kLiveLoadSetting[m_design]);
    }
    return true;
}

QString CDeadLoadSettingDlg::FieldHint(int id, int other) const {
    switch (id) {
    case kTabId: {
        QString caption;
        // For the tab control, other carries the tab index, so the hint names the tab in question.
        m_tab->GetTabText(other, caption);
        return caption + QStringLiteral("の入力を行います。");
    }
    case kDeadLoadCountField:
        return fromStd(FormatRangeMessage(str::kNamedRangeIntegers, "雑荷重数", 0, kMaxMiscDeadLoads)) +
               QStringLiteral("(↑・↓ｷｰ)");
    case kRegisterNames:
        return QStringLiteral("雑荷重のﾘｽﾄ項目の変更・追加を行います。");
    case kFromFileCheck:
        return QStringLiteral("部材選択画面を設定します。(On…部材ﾌｧｲﾙ Off…検討部材)");
    case IDOK:
        return resString(str::kOkHint);
    case IDCANCEL:
        return resString(str::kCancelHint);
    case kPreviousId:
        return resString(str::kPreviousHint);
    case kNextId:
        return resString(str::kNextHint);
    default:
        return {};
    }
}

void CDeadLoadSettingDlg::onMemberPicked(int index) {
    // The pick goes to the page in front now, whichever page opened the picker. The other created
    // pages are told only that it closed, so that they drop their pointers to it.
    CChildPageDlg* active = activePage();
    if (active)
        QMetaObject::invokeMethod(
            active, [active, index] { dynamic_cast<PickerClient*>(active)->onMemberPicked(index); },
            Qt::QueuedConnection);
    for (CChildPageDlg* page : {static_cast<CChildPageDlg*>(m_miscPage), static_cast<CChildPageDlg*>(m_sectionPages[0]), static_cast<CChildPageDlg*>(m_sectionPages[1])})
        if (page != active && page->HasWindow())
            postPickerClosed(page);
    m_pickerOpen = 0;
}

void CDeadLoadSettingDlg::onPickerClosed() {
    // No page is singled out here: nothing was picked, so each created page just forgets its
    // picker.
    for (CChildPageDlg* page : {static_cast<CChildPageDlg*>(m_miscPage), static_cast<CChildPageDlg*>(m_sectionPages[0]), static_cast<CChildPageDlg*>(m_sectionPages[1])})
        if (page->HasWindow())
            postPickerClosed(page);
    m_pickerOpen = 0;
}

void CDeadLoadSettingDlg::onMemberDropped(int index, QPoint at) {
    // A drop leaves m_pickerOpen set, because the picker stays in use and further members can be
    // dragged from it.
    if (CChildPageDlg* active = activePage())
        QMetaObject::invokeMethod(
            active, [active, index, at] { dynamic_cast<PickerClient*>(active)->onMemberDropped(index, at); },
            Qt::QueuedConnection);
}

void CDeadLoadSettingDlg::OnFieldFocus(int control, int other) {
    SetStatusText(FieldHint(control, other), 255, 0);
}
