/*
 * Edits the arbitrary loads of one check in a grid with one row per load, working on m_record.
 * FillRow writes a record row to the grid and Collect reads the grid back, so insert, delete and a
 * change of type collect first and redraw afterwards. The count field decides how many rows are
 * open: SyncCount compares it with m_shownCount, the number last drawn, and m_syncing silences it
 * while the code sets the field itself. OK, Previous and Next go through Save, which collects and
 * validates, and a follow-up command is posted only after the dialog has been closed.
 */
#include "ui/dialogs/design/FreeLoadDlg.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "input/ConditionCommands.h"
#include "input/LoadScreenRules.h"
#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/NumEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace common_dlg;
using namespace design_dlg;

namespace cmd = halvane::cmd;
namespace str = halvane::str;

namespace {

constexpr int kFreeLoadCountField = 1363;
constexpr int kFreeLoadSpin = 1066;
constexpr int kImpactField = 1379;
constexpr int kShareField = 1380;
constexpr int kShareLabel = 1465;
constexpr int kFreeLoadDeleteId = 1307;
constexpr int kFreeLoadInsertId = 1306;
constexpr int kFreeLoadHeader = kFreeLoadHeaderRows;
constexpr const char* kFreeLoadLinkNames[4] = {"床組データ", "主桁データ", "桁受けデータ", "中間杭データ"};

// Load indexes start at 0 below the header rows 0 to 2, so load 0 is on grid row 3 and load 4 on
// row 7.
int rowOf(int load) {
    return load + kFreeLoadHeader;
}

} // namespace

// Lays out everything except the grid. Its columns depend on m_design, which is settled only in
// OnInitDialog, so m_gridBox stays empty here and BuildGrid fills it.
CFreeLoadDlg::CFreeLoadDlg(QWidget* parent) : CStatusBarDlg(kTemplateId, parent), m_record{} {
    initDesignPictures();
    setWindowTitle(QStringLiteral("任意荷重"));

    // The four load types, pictured.
    auto* pictures = new QHBoxLayout;
    const char* captions[4] = {"集中荷重", "等分布荷重", "x方向に変化(分布荷重)", "y方向に変化(分布荷重)"};
    for (int i = 0; i < 4; ++i) {
        auto* column = new QVBoxLayout;
        auto* picture = new CMetafilePicture(this);
        setControlId(picture, 1364 + i);
        picture->setFixedSize(170, 112);
        auto* label = new CMarkupStatic(QString::fromUtf8(captions[i]), this);
        setControlId(label, 1368 + i);
        column->addWidget(picture);
        column->addWidget(label, 0, Qt::AlignHCenter);
        pictures->addLayout(column);
    }

    auto* fields = new QHBoxLayout;
    m_count = new CNumEdit(this);
    setControlId(m_count, kFreeLoadCountField);
    connect(m_count, &CNumEdit::fieldLeft, this, [this](int, int next) { OnCountLeft(next); });
    m_count->setFixedWidth(40);
    m_spin = new CNumSpinButton(this);
    setControlId(m_spin, kFreeLoadSpin);
    m_spin->SetBuddy(m_count);
    m_impact = new CNumEdit(this);
    setControlId(m_impact, kImpactField);
    m_impact->setFixedWidth(60);
    m_loadShare = new CNumEdit(this);
    setControlId(m_loadShare, kShareField);
    m_loadShare->setFixedWidth(60);
    auto* shareLabel = new QLabel(QStringLiteral("荷重分担率："), this);
    setControlId(shareLabel, kShareLabel);
    fields->addWidget(new QLabel(QStringLiteral("任意荷重数："), this));
    fields->addWidget(m_count);
    fields->addWidget(m_spin);
    fields->addSpacing(16);
    fields->addWidget(new QLabel(QStringLiteral("衝撃係数 i："), this));
    fields->addWidget(m_impact);
    fields->addSpacing(16);
    fields->addWidget(shareLabel);
    fields->addWidget(m_loadShare);
    fields->addStretch();
    fields->addWidget(makeButton(this, this, QStringLiteral("ﾃﾞｰﾀﾘﾝｸ(&L)"), kDataLinkId));

    auto* body = new QHBoxLayout;
    m_gridBox = new QVBoxLayout;
    body->addLayout(m_gridBox, 1);
    auto* buttons = new QVBoxLayout;
    m_ok = makeButton(this, this, QStringLiteral("OK"), IDOK);
    m_ok->setDefault(true);
    buttons->addWidget(m_ok);
    buttons->addWidget(makeButton(this, this, QStringLiteral("ｷｬﾝｾﾙ"), IDCANCEL));
    buttons->addWidget(makeButton(this, this, QStringLiteral("削除(&D)"), kFreeLoadDeleteId));
    buttons->addWidget(makeButton(this, this, QStringLiteral("挿入(&I)"), kFreeLoadInsertId));
    auto* steps = new QHBoxLayout;
    steps->addWidget(makeButton(this, this, QStringLiteral("前(&<)"), kPreviousId));
    steps->addWidget(makeButton(this, this, QStringLiteral("次(&>)"), kNextId));
    buttons->addLayout(steps);
    buttons->addStretch();
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictures);
    layout->addLayout(fields);
    layout->addLayout(body, 1);

    // Fires on each edit of the text, half-typed ones included; SyncCount does the filtering. The
    // range message waits for fieldLeft, so the user is not interrupted while typing.
    connect(m_count, &QLineEdit::textChanged, this, [this] { SyncCount(); });
}

// Releasing the focus can make the count field report that it was left. The connections are cut
// and m_initialised is cleared first, so that no handler shows a message or touches the grid
// during destruction.
CFreeLoadDlg::~CFreeLoadDlg() {
    m_count->disconnect(this);
    m_initialised = false;
    releaseFocus(this);
}

// Tells whether the load share applies: only for the floor system, and only while floorDeckSteel
// is 0. The field's setup, its hint and its reading in Save all depend on this one test.
bool CFreeLoadDlg::deckFloor() const {
    return m_design == kCheckFloorSystem && g_CalcConditions.floorDeckSteel == 0;
}

// The order matters: m_design is clamped first because it indexes tables of four, and the count
// field is set before BuildGrid because FillRows takes the number of open rows from that field,
// not from the record.
bool CFreeLoadDlg::OnInitDialog() {
    m_design = std::clamp(m_design, 0, 3);
    m_record.count = std::clamp(m_record.count, 0, kMaxFreeLoads);
    m_syncing = true;
    const FieldBounds count = BoundsOf(CheckFieldOf(CheckFieldKey::FreeLoadCount));
    m_count->SetIntFormat(m_record.count, "%2d", int(count.lower), int(count.upper));
    m_spin->SetRange(0, kMaxFreeLoads);
    m_spin->SetPos(m_record.count);
    m_syncing = false;
    const FieldBounds impact = BoundsOf(CheckFieldOf(CheckFieldKey::FreeLoadImpact));
    const FieldBounds share = BoundsOf(CheckFieldOf(CheckFieldKey::FreeLoadShare));
    m_impact->SetRealFormat(m_record.impact, "%5.3lf", impact.lower, impact.upper);
    if (deckFloor()) {
        m_loadShare->SetRealFormat(m_record.loadShare, "%5.3lf", share.lower, share.upper);
    } else {
        // Outside that case the share field gets no value or format, and Save leaves the record's
        // share as it was.
        EnableItem(kShareLabel, false);
        EnableItem(kShareField, false);
    }
    setWindowTitle(QStringLiteral("任意荷重") + designSuffix(m_design));
    const int floorIds[4] = {186, 187, 189, 188};
    const int otherIds[4] = {193, 191, 192, 190};
    for (int i = 0; i < 4; ++i)
        if (auto* picture = qobject_cast<CMetafilePicture*>(GetDlgItem(1364 + i)))
            picture->LoadPicture("METAFILE", m_design == kCheckFloorSystem ? floorIds[i] : otherIds[i]);
    // Next leads to the girder reactions screen, so it is open only for the girder support, and
    // there only while the reactions are not computed by the program.
    EnableItem(kNextId, m_design == kCheckGirderSupport && g_CalcConditions.computeGirderReactions == 0);
    // In guided mode OK also starts the calculation, see OnOK, and the button is labelled
    // accordingly.
    if (g_GuidedDesignMode != 0)
        m_ok->setText(QStringLiteral("計算"));
    BuildGrid();
    // m_shownCount must match the drawn rows before m_initialised lets SyncCount and OnChoice act;
    // otherwise the first edit of the count would clear or fill the wrong rows.
    m_shownCount = m_record.count;
    m_initialised = true;
    CStatusBarDlg::OnInitDialog();
    // Opened on a share the screen refuses (a calculation's refusal opens
    // it): the focus starts on the share, once the screen shows.
    if (deckFloor() && m_record.count > 0 && !WithinBounds(m_record.loadShare, share))
        QTimer::singleShot(0, m_loadShare, [field = m_loadShare] { field->setFocus(Qt::OtherFocusReason); });
    return true;
}

void CFreeLoadDlg::BuildGrid() {
    const bool floor = m_design == kCheckFloorSystem;
    // The floor system has one depth column in place of the y range.
    const int columns = floor ? 9 : 10;
    m_grid = makeGrid(this, m_gridBox, columns, kFreeLoadHeader + kMaxFreeLoads, 1, kFreeLoadHeader);
    connect(m_grid, &CGridCtrl::cellEntered, this, &CFreeLoadDlg::OnCellEnter);
    // Queued, because OnChoice rewrites the cells of the row whose drop list has just sent the
    // signal; the grid finishes its own handling first.
    connect(m_grid, &CGridCtrl::choiceMade, this, &CFreeLoadDlg::OnChoice, Qt::QueuedConnection);
    CGridCtrl& g = *m_grid;
    const int rowHeight = kFontHeight + 2;
    for (int r = 0; r < kFreeLoadHeader + kMaxFreeLoads; ++r)
        g.SetRowHeight(r, rowHeight);
    // The second header row holds two lines in the intensity columns, a word and the unit below
    // it, hence the double height.
    g.SetRowHeight(1, 2 * rowHeight);
    m_typeList = g.AddChoiceList(QStringLiteral("集中\n等分布\nｘ方向に変化\nｙ方向に変化"), 4 * rowHeight);
    const double X = GetShapeExtent(0);
    const double Y = GetShapeExtent(1);
    // The upper bound of this one field limits all four intensity columns, and CellHint quotes the
    // same value.
    const double qmax = BoundsOf(CheckFieldOf(CheckFieldKey::FreeLoadStartX)).upper;
    const FieldBounds depth = BoundsOf(CheckFieldOf(CheckFieldKey::FreeLoadDepth));
    struct Column {
        int width;
        double min, max;
    };
    // Widths are in characters. A pair of equal limits means that the column gets none, which is
    // how the number and type columns opt out. The test below has the same effect on a position
    // column when the shape's extent is 0.
    const Column tenColumns[10] = {{3, 0, 0},     {14, 0, 0},     {7, 0, X},      {7, 0.001, X},  {7, 0, Y},
                                   {7, 0.001, Y}, {9, 0, qmax},   {9, 0, qmax},   {9, 0, qmax},   {9, 0, qmax}};
    const Column nineColumns[9] = {{3, 0, 0},   {14, 0, 0},   {7, 0, X},    {7, 0.001, X}, {14, depth.lower, depth.upper},
                                   {9, 0, qmax}, {9, 0, qmax}, {9, 0, qmax}, {9, 0, qmax}};
    for (int c = 0; c < columns; ++c) {
        const Column col = floor ? nineColumns[c] : tenColumns[c];
        g.SetColumnWidth(c, col.width * charWidth());
        if (col.max > col.min)
            g.SetColumnLimits(c, col.min, col.max);
    }
    // Merges only when the range covers more than one cell, then writes the text to its top left
    // cell.
    auto header = [&g](int c1, int r1, int c2, int r2, const char* text) {
        if (c2 != c1 || r2 != r1)
            g.MergeCells(c1, r1, c2, r2, false);
        g.SetCellTextAligned(c1, r1, QString::fromUtf8(text), kAlignCentre);
    };
    header(0, 0, 0, 2, "No");
    header(1, 0, 1, 2, "荷重種類");
    header(2, 0, 3, 0, "載荷位置(Ｘ)");
    header(2, 1, 2, 2, "開始\nm");
    header(3, 1, 3, 2, "終了\nm");
    int q = 4;
    if (floor) {
        header(4, 0, 4, 0, "奥行き幅(Ｙ)");
        header(4, 1, 4, 2, " \nm");
        q = 5;
    } else {
        header(4, 0, 5, 0, "載荷位置(Ｙ)");
        header(4, 1, 4, 2, "開始\nm");
        header(5, 1, 5, 2, "終了\nm");
        q = 6;
    }
    header(q, 0, q + 1, 0, "荷重強度(Ｘ)");
    header(q + 2, 0, q + 3, 0, "荷重強度(Ｙ)");
    // The intensity columns are merged without text here, since their second header line depends
    // on the load type and is written by SetIntensityHeaders.
    for (int c = q; c < q + 4; ++c)
        g.MergeCells(c, 1, c, 2, false);
    SetIntensityHeaders(0);
    FillRows();
    g.FitToContent();
}

// Type 0, the point load, is a force in kN or tf; the other types are intensities per square
// metre. One header serves all rows, so it follows the row last filled or entered. The first
// intensity column is 5 for the floor system, which has one column less, and 6 for the others.
void CFreeLoadDlg::SetIntensityHeaders(int type) {
    const int q = m_design == kCheckFloorSystem ? 5 : 6;
    const QString unit = type == 0 ? (isSi() ? QStringLiteral("kN") : QStringLiteral("tf"))
                                   : (isSi() ? QStringLiteral("kN/m^2") : QStringLiteral("tf/m^2"));
    for (int i = 0; i < 4; ++i)
        m_grid->SetCellTextAligned(q + i, 1, (i % 2 == 0 ? QStringLiteral("開始\n") : QStringLiteral("終了\n")) + unit,
                                   kAlignCentre);
}

void CFreeLoadDlg::FillRows() {
    // At least one row stays open even with a count of 0, so a load can be typed before the count
    // is given; Collect then raises the count. A count above the maximum is cut to the maximum.
    const int active = std::clamp(m_count->GetInt(), 1, kMaxFreeLoads);
    for (int i = 0; i < kMaxFreeLoads; ++i) {
        if (i < active)
            FillRow(i);
        else
            ClearRow(i);
    }
}

// Draws one load from m_record and sets which of its cells can be edited, according to its type.
// Anything typed in the row and not yet collected is overwritten, so callers that must keep it run
// Collect first.
void CFreeLoadDlg::FillRow(int load) {
    if (load < 0 || load >= kMaxFreeLoads)
        return;
    CGridCtrl& g = *m_grid;
    const int row = rowOf(load);
    const int type = std::clamp(m_record.type[load], 0, 3);
    g.SetCellFormatValue(0, row, load + 1, QStringLiteral("+2d"), kAlignCentre);
    g.SetCellEditable(1, row, CellType::kDropList);
    g.SetCellType(1, row, CellType::kDropList, m_typeList);
    g.SetCellAlignment(1, row, kAlignCentre);
    g.SelectChoice(1, row, type, false);
    for (int v = 0; v < kFreeValueCount; ++v) {
        const FreeValue value = FreeValue(v);
        const int col = FreeLoadColumn(m_design, value);
        // A negative column means that this check's table has no place for the value.
        if (col < 0)
            continue;
        const char* marker = FreeLoadMarker(type, value);
        // A non-empty marker stands in for a value that cannot be entered for this type. The cell
        // is locked, and its remembered text is dropped because it no longer shows a number from
        // the record.
        if (marker[0] != '\0') {
            g.SetCellReadOnly(col, row);
            g.SetCellTextColor(col, row, Qt::black);
            g.SetCellTextAligned(col, row, QString::fromUtf8(marker), kAlignRight);
            m_shown.forget(col, row);
            continue;
        }
        g.SetCellEditable(col, row, CellType::kEdit);
        g.SetCellFormatValue(col, row, FreeLoadValue(m_record, value, load), QStringLiteral("+8.3f"), kAlignRight);
        // Remembered only after formatting, so the text compared later is the one displayed. With
        // three decimals 12.34567 appears as 12.346, and Collect still gets 12.34567 if the cell
        // is left alone.
        m_shown.remember(g, col, row);
    }
    SetIntensityHeaders(type);
}

// Empties and locks the cells but leaves m_record alone. If the count goes from 3 to 2 and
// straight back to 3, FillRow shows the third load again with its stored values. Column 0 is a
// fixed column and needs no lock.
void CFreeLoadDlg::ClearRow(int load) {
    CGridCtrl& g = *m_grid;
    const int row = rowOf(load);
    for (int c = 0; c < g.GetColumnCount(); ++c) {
        if (c > 0)
            g.SetCellReadOnly(c, row);
        g.SetCellText(c, row, QString());
        m_shown.forget(c, row);
    }
}

// Reads the open rows into m_record. It changes the record even if validation later refuses it,
// and it can change the count as well, so callers must use m_record.count afterwards rather than a
// number read earlier.
void CFreeLoadDlg::Collect() {
    const int count = std::clamp(m_count->GetInt(), 0, kMaxFreeLoads);
    const int previous = m_record.count;
    m_record.count = count;
    // The first row is read even when the count is 0, matching the row that FillRows keeps open.
    const int rows = std::max(count, 1);
    for (int i = 0; i < rows; ++i) {
        const int row = rowOf(i);
        const int type = std::clamp(m_grid->GetChoiceIndex(1, row), 0, 3);
        // Values without a column in this check's table are handed on as 0.
        double values[kFreeValueCount] = {};
        for (int v = 0; v < kFreeValueCount; ++v) {
            const int col = FreeLoadColumn(m_design, FreeValue(v));
            // The record's present value is passed as the original, so this read must come before
            // StoreFreeLoadRow overwrites the row.
            if (col >= 0)
                values[v] = m_shown.value(*m_grid, col, row, FreeLoadValue(m_record, FreeValue(v), i));
        }
        StoreFreeLoadRow(m_design, i, type, values, m_record);
    }
    // A count of 0 with something typed in the first row is taken as one load: if 12.5 is entered
    // there, the record and the field both become 1. If all its values are zero, the count stays
    // 0.
    if (count == 0) {
        bool any = false;
        for (int v = 0; v < kFreeValueCount; ++v)
            any = any || IsNonZero(FreeLoadValue(m_record, FreeValue(v), 0));
        if (any) {
            m_record.count = 1;
            // The row is already on screen, so SyncCount is held off and m_shownCount is set by
            // hand; otherwise the row would be drawn again.
            m_syncing = true;
            m_count->SetInt(1, true);
            m_syncing = false;
            m_shownCount = 1;
        }
    }
    // Runs last because it compares the earlier count with the final one, which the step above may
    // have raised from 0 to 1.
    ClearFreeLoadsDropped(m_record, previous);
}

// Returns true only when the record is valid and the dialog may close. A refusal puts the focus on
// the offending cell or field, and m_record then already holds the collected input, which the next
// attempt starts from.
bool CFreeLoadDlg::Save() {
    if (m_count->GetInt() > kMaxFreeLoads)
        return false;
    // Copied before Collect so that the two single fields are compared with the values held when
    // Save began.
    const SFreeLoads kept = m_record;
    Collect();
    m_record.impact = keptDouble(m_impact, kept.impact);
    if (deckFloor())
        m_record.loadShare = keptDouble(m_loadShare, kept.loadShare);
    int col = 0;
    int row = 0;
    std::string message;
    switch (ValidateFreeLoads(m_design, m_record, &col, &row, message)) {
    case FreeLoadFocus::None:
        return true;
    case FreeLoadFocus::Cell:
        halvane::ShowMessage(message);
        m_grid->setFocus();
        m_grid->SetCurrentCell(col, row);
        return false;
    case FreeLoadFocus::LoadShare:
        halvane::ShowMessage(message);
        m_loadShare->setFocus();
        return false;
    case FreeLoadFocus::Impact:
        halvane::ShowMessage(message);
        m_impact->setFocus();
        return false;
    }
    return false;
}

void CFreeLoadDlg::OnOK() {
    if (!Save())
        return;
    CStatusBarDlg::OnOK();
    // The calculation commands of the four checks are consecutive: for check 2, the girder
    // support, kCalculateFirst + 2 is posted.
    if (g_GuidedDesignMode != 0 && m_poster)
        m_poster(cmd::kCalculateFirst + m_design);
}

bool CFreeLoadDlg::OnCommand(int id, int code) {
    if (code != 0)
        return CStatusBarDlg::OnCommand(id, code);
    // A disabled button's command does nothing, from any path.
    if (QWidget* button = GetDlgItem(id); button && !button->isEnabled())
        return true;
    switch (id) {
    case kNextId:
    case kPreviousId:
        // Leaving for the neighbouring screen accepts the data just as OK does. After a refusal
        // the command still counts as handled and the dialog stays open. Previous goes to the
        // dead-load screen of the same check.
        if (!Save())
            return true;
        CStatusBarDlg::OnOK();
        if (m_poster)
            m_poster(id == kNextId ? cmd::kGirderReactions : cmd::kDeadLoads[m_design]);
        return true;
    case kFreeLoadInsertId:
        OnInsert();
        return true;
    case kFreeLoadDeleteId:
        OnDelete();
        return true;
    case kDataLinkId: {
        QMenu menu(this);
        for (int s = 0; s < 4; ++s) {
            // A check cannot be linked to itself, so the menu offers the three others.
            if (s == m_design)
                continue;
            const int command = cmd::kDataLink[s];
            menu.addAction(QString::fromUtf8(kFreeLoadLinkNames[s]), this, [this, command] { OnDataLink(command); });
        }
        QWidget* button = GetDlgItem(kDataLinkId);
        menu.exec(button->mapToGlobal(QPoint(button->width(), 0)));
        return true;
    }
    default:
        return CStatusBarDlg::OnCommand(id, code);
    }
}

// Replaces loads in the working record with those of another check and redraws from it without
// collecting first, so what stood in the grid is not merged in. The source's count is clamped
// before it reaches the field and the row loops.
void CFreeLoadDlg::OnDataLink(int command) {
    ImportFreeLoads(DataLinkSource(command), m_design, m_record);
    m_record.count = std::clamp(m_record.count, 0, kMaxFreeLoads);
    m_syncing = true;
    m_count->SetInt(m_record.count, true);
    m_syncing = false;
    m_shownCount = m_record.count;
    m_impact->SetDouble(m_record.impact, true);
    FillRows();
}

void CFreeLoadDlg::OnInsert() {
    const int field = m_count->GetInt();
    if (field == 0) {
        halvane::ShowMessage("任意荷重数が入力されていません。");
        return;
    }
    if (field > kMaxFreeLoads) {
        halvane::ShowMessage("任意荷重数が最大値を超えた値で入力されています。");
        return;
    }
    if (halvane::ShowMessage("選択行を１行下げて新規データを挿入します。\n\nよろしいですか？", "挿入確認",
                             halvane::MessageButtons::YesNo,
                             halvane::MessageIcon::Warning) != halvane::MessageAnswer::Yes) {
        m_grid->setFocus();
        return;
    }
    // The shift happens in the record, not in the grid, so cells typed so far must be collected
    // first or they would not move with their rows.
    Collect();
    int col = 0;
    int row = 0;
    // Read before the rows are redrawn, so that the cursor can be put back on the same cell
    // afterwards, whatever the outcome.
    m_grid->GetCurrentCell(col, row);
    const FreeRowOp done = InsertFreeLoad(m_record, row - kFreeLoadHeader);
    if (done == FreeRowOp::Full) {
        halvane::ShowMessage(kFreeLoadFullMessage);
    } else if (done == FreeRowOp::Done) {
        m_syncing = true;
        m_count->SetInt(m_record.count, true);
        m_syncing = false;
        m_shownCount = m_record.count;
        // Rows above the insertion point are unchanged and need no redraw. Inserting at load 1
        // with 4 loads afterwards refills loads 1 to 3.
        for (int i = row - kFreeLoadHeader; i < m_record.count; ++i)
            FillRow(i);
    }
    m_grid->setFocus();
    m_grid->SetCurrentCell(col, row);
}

void CFreeLoadDlg::OnDelete() {
    const int field = m_count->GetInt();
    if (field == 0) {
        halvane::ShowMessage("任意荷重数が入力されていません。");
        return;
    }
    if (field > kMaxFreeLoads) {
        halvane::ShowMessage("任意荷重数が最大値を超えた値で入力されています。");
        return;
    }
    if (halvane::ShowMessage(resString(str::kDeleteRowsQuestion).toStdString(), "削除確認", halvane::MessageButtons::YesNo,
                             halvane::MessageIcon::Question) != halvane::MessageAnswer::Yes) {
        m_grid->setFocus();
        return;
    }
    // As in OnInsert, pending input goes into the record before its rows are moved.
    Collect();
    int col = 0;
    int row = 0;
    m_grid->GetCurrentCell(col, row);
    if (DeleteFreeLoad(m_record, row - kFreeLoadHeader) == FreeRowOp::Done)
        for (int i = row - kFreeLoadHeader; i < m_record.count; ++i)
            FillRow(i);
    m_grid->setFocus();
    m_grid->SetCurrentCell(col, row);
}

// An empty field is refused separately because 0 is a valid count and the two must not be
// confused.
bool CFreeLoadDlg::countFieldValid() const {
    if (m_count->text().trimmed().isEmpty())
        return false;
    const int n = m_count->GetInt();
    return n >= 0 && n <= kMaxFreeLoads;
}

// Brings the rows in line with the count field. An empty or out-of-range text, such as a
// half-typed number, leaves the grid as it is until the text is valid again.
void CFreeLoadDlg::SyncCount() {
    if (!m_initialised || m_syncing || !countFieldValid())
        return;
    const int n = m_count->GetInt();
    if (n == m_shownCount)
        return;
    if (n < m_shownCount) {
        // Going from 4 to 2 clears loads 2 and 3; going from 4 to 0 clears loads 1 to 3, and the
        // first row stays open for input.
        for (int i = std::max(n, 1); i < m_shownCount; ++i)
            ClearRow(i);
        if (n == 0) {
            // Down to none: the stored loads go and row 3 starts again as a point load.
            const double impact = m_record.impact;
            const double share = m_record.loadShare;
            m_record = SFreeLoads{};
            m_record.impact = impact;
            m_record.loadShare = share;
            m_grid->SelectChoice(1, rowOf(0), 0, false);
        }
    } else {
        // Only the added rows are drawn, so uncollected input in the rows already open is kept.
        for (int i = m_shownCount; i < n; ++i)
            FillRow(i);
    }
    m_shownCount = n;
}

// Puts the focus back on an invalid count, unless the user is heading for Cancel: a bad number
// must not block leaving the dialog.
void CFreeLoadDlg::OnCountLeft(int next) {
    if (countFieldValid() || next == IDCANCEL)
        return;
    halvane::ShowMessage(FormatText("任意荷重数を %d～%2d の範囲で入力してください。", 0, kMaxFreeLoads), "範囲外",
                         halvane::MessageButtons::Ok, halvane::MessageIcon::Information);
    m_count->setFocus();
}

QString CFreeLoadDlg::FieldHint(int id) const {
    switch (id) {
    case kFreeLoadInsertId:
        return resString(str::kCopyInsertRowHint);
    case kFreeLoadDeleteId:
        return resString(str::kDeleteRowHint);
    case kDataLinkId:
        return QStringLiteral("他の設計で設定された任意荷重のデータをリンクします。");
    case kFreeLoadCountField:
        return fromStd(FormatRangeMessage(str::kConditionRangeIntegers, "", 0, kMaxFreeLoads)) +
               QStringLiteral("(↑・↓ｷｰ)");
    case kImpactField: {
        const FieldBounds impact = BoundsOf(CheckFieldOf(CheckFieldKey::FreeLoadImpact));
        return fromStd(FormatRangeMessage(str::kNamedRatio3Decimals, "衝撃係数", impact.lower, impact.upper));
    }
    case kShareField:
        // The refusal's own words.
        return deckFloor() ? fromStd(CheckFieldRangeMessage(CheckFieldOf(CheckFieldKey::FreeLoadShare))) : QString();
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

QString CFreeLoadDlg::CellHint(int col) const {
    // The floor system's columns from 5 on count as the next column of the table.
    const int c = m_design == kCheckFloorSystem && col >= 5 ? col + 1 : col;
    const double X = GetShapeExtent(0);
    const double Y = GetShapeExtent(1);
    const double q = BoundsOf(CheckFieldOf(CheckFieldKey::FreeLoadStartX)).upper;
    auto range = [](const char* name, double lo, double hi) {
        return fromStd(FormatText("%s を %.3lf～%.3lfの範囲で入力してください｡", name, lo, hi));
    };
    switch (c) {
    case 1:
        return QStringLiteral("リストから入力荷重タイプを選択します。");
    case 2:
        return range("載荷開始位置（Ｘ）", 0.0, X);
    case 3:
        return range("載荷終了位置（Ｘ）", 0.001, X) + QStringLiteral("（開始位置＜終了位置）");
    case 4:
        if (m_design == kCheckFloorSystem)
            return QStringLiteral("奥行き幅（Ｙ）を入力してください｡");
        return range("載荷開始位置（Ｙ）", 0.0, Y);
    case 5:
        return range("載荷終了位置（Ｙ）", 0.001, Y) + QStringLiteral("（開始位置＜終了位置）");
    case 6:
        return range("開始位置の荷重強度（Ｘ）", 0.0, q);
    case 7:
        return range("終了位置の荷重強度（Ｘ）", 0.0, q);
    case 8:
        return range("開始位置の荷重強度（Ｙ）", 0.0, q);
    case 9:
        return range("終了位置の荷重強度（Ｙ）", 0.0, q);
    default:
        return {};
    }
}

void CFreeLoadDlg::OnCellEnter(int col, int row) {
    SetStatusText(CellHint(col), 255, 0);
    // Header rows have no type to read; for a load row the units switch to those of its own type.
    if (row >= kFreeLoadHeader)
        SetIntensityHeaders(m_grid->GetChoiceIndex(1, row));
}

void CFreeLoadDlg::OnChoice(int index, int col, int row) {
    const int load = row - kFreeLoadHeader;
    if (!m_initialised || col != 1 || load < 0 || load >= kMaxFreeLoads)
        return;
    // The values typed so far stay; the new type decides which are shown.
    Collect();
    // FillRow takes the type from the record, so the new one has to be stored there before the row
    // is redrawn.
    m_record.type[load] = std::clamp(index, 0, 3);
    FillRow(load);
}

void CFreeLoadDlg::OnFieldFocus(int control, int) {
    SetStatusText(FieldHint(control), 255, 0);
}
