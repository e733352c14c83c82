/*
 * Edits the live loads of one check, 0 to 3, on tab pages that each show a grid with one row per
 * load kind. The dialog owns the accepted record, while every page works on its own full copy and
 * shows just the rows and columns its layout names. Save collects the pages that have a window,
 * merges each page's part into a copy, and accepts that copy only when three checks in turn find
 * nothing. Data link and reset go the other way: they give pages a new record and refill the
 * grids. Next and Previous save, close and then post the command for the neighbouring screen.
 */
#include "ui/dialogs/design/LiveLoadSettingDlg.h"

#include "data/CheckState.h"
#include "data/Defaults.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ScreenFields.h"
#include "engine/CommandIds.h"
#include "input/ConditionCommands.h"
#include "input/InputRangeChecks.h"
#include "input/LoadScreenRules.h"
#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/TabControls.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace common_dlg;
using namespace design_dlg;

namespace cmd = halvane::cmd;
namespace str = halvane::str;

namespace {

constexpr int kResetId = 1228;
// Heading rows above the data. Record checks report data rows, and this is added to turn them into
// grid rows.
constexpr int kLiveLoadHeader = kLiveLoadHeaderRows;
// Indexed by check number, in step with cmd::kDataLink. The popup pairs name s with command s.
constexpr const char* kLiveLoadLinkNames[4] = {"床組データ", "主桁データ", "桁受けデータ", "中間杭データ"};
constexpr const char* kPageCaptions[kLiveLoadPageCount] = {"主桁平行載荷", "主桁直角載荷", "Ｌ荷重"};

} // namespace

// ---- page ----

CLiveLoadPageDlg::CLiveLoadPageDlg(CLiveLoadSettingDlg* holder)
    : CChildPageDlg(kTemplateId, holder), m_record{}, m_holder(holder) {}

// Must run before CreateControls, which reads the check and page index stored here to choose its
// columns and rows.
void CLiveLoadPageDlg::Setup(const SLiveLoadSetting& setting, int index, int check,
                             const LiveLoadPageLayout& pageLayout) {
    m_record = setting;
    m_pageIndex = index;
    m_design = check;
    m_layout = pageLayout;
}

// Builds the grid for this page's layout and fills it from m_record. The layout is worked out
// again here, replacing the one Setup stored.
void CLiveLoadPageDlg::CreateControls() {
    // The shape's two extents become the upper limits of the start and end cells, and the status
    // hints quote the same numbers.
    m_maxAcross = GetShapeExtent(0);
    m_maxAlong = GetShapeExtent(1);
    m_layout = GetLiveLoadPageLayout(m_design, m_pageIndex, g_CalcConditions.floorDeckSteel);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    m_grid = makeGrid(this, box, m_layout.columns, m_layout.dataRows + kLiveLoadHeader, 0, kLiveLoadHeader);
    m_grid->EnableChoiceNotify(true);
    connect(m_grid, &CGridCtrl::cellEntered, this,
            [this](int col, int row) { m_holder->SetStatusText(CellHint(col, row), 255, 0); });
    connect(m_grid, &CGridCtrl::choiceStepping, this, &CLiveLoadPageDlg::OnChoiceStepping);
    CGridCtrl& g = *m_grid;
    const int rowHeight = kFontHeight + 2;
    for (int r = 0; r < m_layout.dataRows + kLiveLoadHeader; ++r)
        g.SetRowHeight(r, rowHeight);
    // The order of the entries matters: index 0 is off and index 1 is on, matching the 0 and 1
    // flags that Fill selects and Collect stores.
    m_choiceList = g.AddChoiceList(QStringLiteral("×\n○"), 2 * rowHeight);
    m_rangeList = g.AddChoiceList(QStringLiteral("無\n有"), 2 * rowHeight);
    // Writes a heading that starts in row 0 and spans to column c2 and row r2. For example,
    // header(3, 5, 0) covers three columns in one row, and header(1, 1, 1) covers one column over
    // two rows. A single cell is not merged.
    auto header = [&g](int c1, int c2, int r2, const char* text) {
        if (c2 != c1 || r2 != 0)
            g.MergeCells(c1, 0, c2, r2, false);
        g.SetCellTextAligned(c1, 0, QString::fromUtf8(text), kAlignCentre);
    };
    auto sub = [&g](int c, const char* text) { g.SetCellTextAligned(c, 1, QString::fromUtf8(text), kAlignCentre); };
    // Nine widths, so a layout may have at most nine columns. Columns 3 to 5 and 6 to 8 each hold
    // a flag, a start and an end.
    const int widths[9] = {6, 26, 10, 4, 7, 7, 4, 7, 7};
    for (int c = 0; c < m_layout.columns; ++c)
        g.SetColumnWidth(c, widths[c] * charWidth());
    header(0, 0, 1, "検討");
    header(1, 1, 1, "活荷重名称");
    header(2, 2, 1, "衝撃係数");
    // The impact factor and the share have the same range in either
    // direction.
    const FieldBounds impact = BoundsOf(CheckFieldOf(CheckFieldKey::ImpactParallel));
    g.SetColumnLimits(2, impact.lower, impact.upper);
    if (m_layout.rangeAcross) {
        header(3, 5, 0, "載荷範囲（ｘ）");
        sub(4, "開始");
        sub(5, "終了");
        g.SetColumnLimits(4, 0.0, m_maxAcross);
        g.SetColumnLimits(5, 0.0, m_maxAcross);
    }
    if (m_layout.rangeAlong) {
        header(6, 8, 0, "載荷範囲（ｙ）");
        sub(7, "開始");
        sub(8, "終了");
        g.SetColumnLimits(7, 0.0, m_maxAlong);
        g.SetColumnLimits(8, 0.0, m_maxAlong);
    }
    if (m_layout.loadShareColumn >= 0) {
        const int c = m_layout.loadShareColumn;
        // Replaces the width from the table. Where the share takes column 3 or 6, that would be
        // the 4-character width meant for a range flag.
        g.SetColumnWidth(c, 10 * charWidth());
        header(c, c, 1, "荷重分担率");
        const FieldBounds share = BoundsOf(LiveLoadShareField(m_layout.direction));
        g.SetColumnLimits(c, share.lower, share.upper);
    }
    Fill();
    g.FitToContent();
}

// firstCol is the flag column, and the start and end cells are the two to its right: 3 controls 4
// and 5, 6 controls 7 and 8.
void CLiveLoadPageDlg::SetRangeCells(int firstCol, int row, bool on) {
    for (int c = firstCol + 1; c <= firstCol + 2; ++c) {
        if (on)
            m_grid->SetCellEditable(c, row, CellType::kEdit);
        else
            m_grid->SetCellReadOnly(c, row);
    }
}

// Rewrites every data row from m_record, so anything typed but not collected is replaced. Without
// a grid it does nothing, and CreateControls fills the page later.
void CLiveLoadPageDlg::Fill() {
    if (m_grid == nullptr)
        return;
    CGridCtrl& g = *m_grid;
    m_shown.clear();
    // The cell is remembered after the formatted value is in it, so m_shown holds what is
    // displayed, not the unrounded number.
    auto number = [&](int c, int r, double v, const char* format) {
        g.SetCellEditable(c, r, CellType::kEdit);
        g.SetCellFormatValue(c, r, v, QString::fromUtf8(format), kAlignRight);
        m_shown.remember(g, c, r);
    };
    auto choice = [&](int c, int r, int list, int index) {
        g.SetCellEditable(c, r, CellType::kStepChoice);
        g.SetCellType(c, r, CellType::kStepChoice, list);
        g.SetCellAlignment(c, r, kAlignCentre);
        g.SelectChoice(c, r, index, false);
    };
    for (int i = 0; i < m_layout.dataRows; ++i) {
        const int r = i + kLiveLoadHeader;
        // Load kinds are consecutive from the layout's first kind. The same number selects the
        // record row and the name string.
        const int kind = m_layout.firstKind + i;
        const LiveLoadRowInput row = LiveLoadRowOf(m_layout, m_record, kind);
        choice(0, r, m_choiceList, row.enabled);
        g.SetCellReadOnly(1, r);
        g.SetCellTextAligned(1, r, resString(str::kLiveLoadKindFirst + unsigned(kind)), kAlignLeft);
        number(2, r, row.impact, "5.3f");
        if (m_layout.rangeAcross) {
            choice(3, r, m_rangeList, row.acrossOn);
            number(4, r, row.startAcross, "5.2f");
            number(5, r, row.endAcross, "5.2f");
            // Has to follow the two number calls, because they make the start and end cells
            // editable even when the range is off.
            SetRangeCells(3, r, row.acrossOn != 0);
        }
        if (m_layout.rangeAlong) {
            choice(6, r, m_rangeList, row.alongOn);
            number(7, r, row.startAlong, "5.2f");
            number(8, r, row.endAlong, "5.2f");
            SetRangeCells(6, r, row.alongOn != 0);
        }
        if (m_layout.loadShareColumn >= 0)
            number(m_layout.loadShareColumn, r, row.loadShare, "5.3f");
    }
}

// Reads the grid back into the page's own record. The dialog's record is not touched until Save
// has merged and checked all pages.
void CLiveLoadPageDlg::Collect() {
    if (m_grid == nullptr)
        return;
    const CGridCtrl& g = *m_grid;
    for (int i = 0; i < m_layout.dataRows; ++i) {
        const int r = i + kLiveLoadHeader;
        const int kind = m_layout.firstKind + i;
        const LiveLoadRowInput was = LiveLoadRowOf(m_layout, m_record, kind);
        // Starts from the old row, so fields whose columns this layout does not show keep their
        // values.
        LiveLoadRowInput row = was;
        row.enabled = g.GetChoiceIndex(0, r) == 1 ? 1 : 0;
        row.impact = m_shown.value(g, 2, r, was.impact);
        if (m_layout.rangeAcross) {
            // Anything but index 1 counts as off. The start and end positions are read in either
            // case, so switching a range off does not clear them.
            row.acrossOn = g.GetChoiceIndex(3, r) == 1 ? 1 : 0;
            row.startAcross = m_shown.value(g, 4, r, was.startAcross);
            row.endAcross = m_shown.value(g, 5, r, was.endAcross);
        }
        if (m_layout.rangeAlong) {
            row.alongOn = g.GetChoiceIndex(6, r) == 1 ? 1 : 0;
            row.startAlong = m_shown.value(g, 7, r, was.startAlong);
            row.endAlong = m_shown.value(g, 8, r, was.endAlong);
        }
        if (m_layout.loadShareColumn >= 0)
            row.loadShare = m_shown.value(g, m_layout.loadShareColumn, r, was.loadShare);
        StoreLiveLoadRow(m_layout, kind, row, m_record);
    }
    // The grid and the record agree again.
    for (int i = 0; i < m_layout.dataRows; ++i)
        for (int c = 2; c < m_layout.columns; ++c)
            m_shown.remember(g, c, i + kLiveLoadHeader);
}

// Expects a grid row, headings included. A page whose controls do not exist yet ignores the call,
// so callers activate the page first.
void CLiveLoadPageDlg::SelectCell(int col, int row) {
    if (m_grid == nullptr)
        return;
    m_grid->setFocus();
    m_grid->SetCurrentCell(col, row);
}

// The row is the grid row as cellEntered reports it, with the headings counted.
QString CLiveLoadPageDlg::CellHint(int col, int row) const {
    // Columns 3 and 6 are range flags in one layout and may be the load share in another, so the
    // column number alone does not decide the hint.
    const bool share = m_layout.loadShareColumn == col;
    switch (col) {
    case 0:
        return resString(row == 3 || row == 4 ? str::kChooseCheckHint : str::kChooseCheckHintOther);
    case 2:
        return fromStd(FormatRangeMessage(str::kNamedRatio3Decimals, "衝撃係数", 0.0, 1.0));
    case 3:
    case 6:
        // The hint is the refusal's own words.
        if (share)
            return fromStd(CheckFieldRangeMessage(LiveLoadShareField(m_layout.direction)));
        return resString(str::kLoadingRangeHint);
    case 4:
    case 5:
        return fromStd(FormatRangeMessage(str::kNamedRange2Decimals,
                                          col == 4 ? "載荷位置（開始）" : "載荷位置（終了）", 0.0, m_maxAcross));
    case 7:
    case 8:
        return fromStd(FormatRangeMessage(str::kNamedRange2Decimals,
                                          col == 7 ? "載荷位置（開始）" : "載荷位置（終了）", 0.0, m_maxAlong));
    default:
        return {};
    }
}

// The index read here is treated as the one before the step. With two entries, 0 means the choice
// is about to become 1, and 1 means it is about to become 0.
void CLiveLoadPageDlg::OnChoiceStepping(int col, int row) {
    const int index = m_grid->GetChoiceIndex(col, row);
    if (col == 0) {
        const int partner = LiveLoadExclusiveRow(row);
        // Switching a row on switches its exclusive partner off, so the two are not both chosen.
        // Switching a row off leaves the partner alone, and a negative partner means the row has
        // none.
        if (partner >= 0 && index == 0)
            m_grid->SelectChoice(0, partner, 0, false);
    } else if ((col == 3 && m_layout.rangeAcross) || (col == 6 && m_layout.rangeAlong)) {
        // A flag still at 0 is about to be on, so its start and end cells open. A flag still at 1
        // is about to be off, so they become read-only.
        SetRangeCells(col, row, index != 1);
    }
}

// ---- dialog ----

CLiveLoadSettingDlg::CLiveLoadSettingDlg(int design_, QWidget* parent)
    : CStatusBarDlg(kTemplateId, parent), m_design(std::clamp(design_, 0, 3)), m_record{} {
    setWindowTitle(QStringLiteral("活荷重の設定"));
    m_tab = new CPageTabCtrl(this);
    setControlId(m_tab, kTabId);
    // The pages are created here without a record. They get it in OnInitDialog, after the caller
    // has had the chance to set the dialog's record.
    for (auto*& page : m_pages)
        page = new CLiveLoadPageDlg(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton(this, this, QStringLiteral("ﾃﾞｰﾀﾘﾝｸ(&L)"), kDataLinkId));
    buttons->addWidget(makeButton(this, this, QStringLiteral("前(&<)"), kPreviousId));
    buttons->addWidget(makeButton(this, this, QStringLiteral("初期化(&I)"), kResetId));
    buttons->addStretch();
    auto* ok = makeButton(this, this, QStringLiteral("OK"), IDOK);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(makeButton(this, this, QStringLiteral("ｷｬﾝｾﾙ"), IDCANCEL));
    buttons->addWidget(makeButton(this, this, QStringLiteral("次(&>)"), kNextId));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tab, 1);
    layout->addLayout(buttons);
}

CLiveLoadSettingDlg::~CLiveLoadSettingDlg() {
    releaseFocus(this);
}

// Hands the record to the pages, opens the first tab and, if a load share is already out of order,
// arranges for its cell to be selected.
bool CLiveLoadSettingDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    for (int i = 0; i < kLiveLoadPageCount; ++i) {
        // Setup comes before AddPage so that a page has its record and check number by the time
        // its controls are built.
        m_pages[i]->Setup(m_record, i, m_design, GetLiveLoadPageLayout(m_design, i, g_CalcConditions.floorDeckSteel));
        m_tab->AddPage(m_pages[i], QString::fromUtf8(kPageCaptions[i]));
    }
    m_tab->SetActivePage(0);
    // The longest of the grid's cell hints, which the bar shows whole.
    FitHints({resString(str::kChooseCheckHint), resString(str::kChooseCheckHintOther),
             resString(str::kLoadingRangeHint), fromStd(CheckFieldRangeMessage(LiveLoadShareField(0)))});
    setWindowTitle(QStringLiteral("活荷重の設定") + designSuffix(m_design));
    // Previous leads back through the guided sequence, so it is available only when a guided mode
    // is on.
    EnableItem(kPreviousId, g_GuidedDesignMode != 0);
    // Opened on a share the screen refuses (a calculation's refusal opens
    // it): the focus starts on that share's cell, once the screen shows.
    int col = 0, row = 0;
    std::string message, title;
    // The result is a page number counted from 1, with 0 for no complaint. Page 2 with data row 1
    // therefore selects m_pages[1] at grid row 1 + kLiveLoadHeader.
    if (const int page = CheckLiveLoadShares(m_design, m_record, &col, &row, message, title); page > 0) {
        // The zero timer runs once control is back in the event loop. With the dialog as its
        // context, the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this, page, col, row] {
            m_tab->SetActivePage(page - 1);
            m_pages[page - 1]->SelectCell(col, row + kLiveLoadHeader);
        });
    }
    return true;
}

// Works on a copy, so a refusal leaves m_record as it was. The pages keep what they collected, and
// the user goes on from there.
bool CLiveLoadSettingDlg::Save() {
    SLiveLoadSetting collected = m_record;
    for (CLiveLoadPageDlg* page : m_pages) {
        // A page without a window has no grid to read. Its part of the copy stays as it is in
        // m_record.
        if (!page->HasWindow())
            continue;
        page->Collect();
        // Each page holds a complete record, but only the part in its layout is taken. Copying it
        // whole would overwrite the other pages' input with this page's stale values.
        CopyLiveLoadPageSubset(page->Layout(), page->Record(), collected);
    }
    int col = 0;
    int row = 0;
    std::string message;
    std::string title;
    int failed = CheckLiveLoadInput(&collected, &col, &row, message, title);
    // Each later check runs only if the one before returned 0, so the message, title and cell all
    // belong to the first failure.
    if (failed == 0)
        failed = CheckLiveLoadShares(m_design, collected, &col, &row, message, title);
    if (failed == 0)
        failed = CheckLiveLoadCranesFit(m_design, collected, &col, &row, message, title);
    if (failed == 0) {
        m_record = collected;
        return true;
    }
    halvane::ShowMessage(message, title, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
    // The failed page counts from 1: a result of 3 opens tab index 2. The clamp keeps the index
    // inside m_pages for any other result.
    const int page = std::clamp(failed - 1, 0, kLiveLoadPageCount - 1);
    m_tab->SetActivePage(page);
    m_pages[page]->SelectCell(col, row + kLiveLoadHeader);
    return false;
}

void CLiveLoadSettingDlg::OnOK() {
    if (Save())
        CStatusBarDlg::OnOK();
}

bool CLiveLoadSettingDlg::OnCommand(int id, int code) {
    if (code != 0)
        return CStatusBarDlg::OnCommand(id, code);
    // A disabled button's command does nothing, from any path.
    if (QWidget* button = GetDlgItem(id); button && !button->isEnabled())
        return true;
    switch (id) {
    case kNextId: {
        if (!Save())
            return true;
        // Save has already run, so the base class is called directly. This class's OnOK would
        // collect and check everything a second time.
        CStatusBarDlg::OnOK();
        // The pile-reaction check has no member screen: on to its dead loads.
        if (m_poster)
            m_poster(m_design < 3 ? cmd::kSuperstructureMembers[m_design] : cmd::kDeadLoads[m_design]);
        return true;
    }
    case kPreviousId: {
        if (!Save())
            return true;
        CStatusBarDlg::OnOK();
        // The previous screen depends on the check and the guided mode. For check 1, mode 2 goes
        // to the calculation conditions, mode 3 to the soil data, and other modes to the dead
        // loads of check 0.
        const int mode = g_GuidedDesignMode;
        int command = 0;
        switch (m_design) {
        case 0:
            // Outside mode 1 check 0 has no screen before this one. The command stays 0, and the
            // dialog closes without posting anything.
            command = mode == 1 ? cmd::kCalcConditions : 0;
            break;
        case 1:
            command = mode == 2 ? cmd::kCalcConditions : mode == 3 ? cmd::kSoilData : cmd::kDeadLoads[0];
            break;
        case 2:
            command = mode == 2 || mode == 3 ? cmd::kCalcConditions : cmd::kDeadLoads[1];
            break;
        default:
            // When the girder reactions are computed, the step before is check 2's dead loads.
            // Otherwise it is the screen where the reactions are entered.
            command = g_CalcConditions.computeGirderReactions != 0 ? cmd::kDeadLoads[2] : cmd::kGirderReactions;
            break;
        }
        if (command != 0 && m_poster)
            m_poster(command);
        return true;
    }
    case kResetId:
        OnReset();
        return true;
    case kDataLinkId: {
        QMenu menu(this);
        for (int s = 0; s < 4; ++s) {
            // A check cannot link to itself, so the popup offers the other three.
            if (s == m_design)
                continue;
            const int command = cmd::kDataLink[s];
            menu.addAction(QString::fromUtf8(kLiveLoadLinkNames[s]), this, [this, command] { OnDataLink(command); });
        }
        QWidget* button = GetDlgItem(kDataLinkId);
        // exec returns only when the popup has closed, so the menu can live on the stack. It opens
        // at the button's upper right corner.
        menu.exec(button->mapToGlobal(QPoint(button->width(), 0)));
        return true;
    }
    default:
        return CStatusBarDlg::OnCommand(id, code);
    }
}

// The import goes straight into m_record, without collecting the grids first. Every page then gets
// the result, including those without a window, which show it when their controls are built.
void CLiveLoadSettingDlg::OnDataLink(int command) {
    ImportLiveLoadSetting(DataLinkSource(command), m_design, m_record);
    for (CLiveLoadPageDlg* page : m_pages) {
        page->SetRecord(m_record);
        if (page->HasWindow())
            page->Fill();
    }
}

// Resets the active page alone. The page receives a full default record, but Save later takes just
// the part its layout covers, so other tabs keep their input. The dialog's own record does not
// change until then.
void CLiveLoadSettingDlg::OnReset() {
    CLiveLoadPageDlg* page = m_pages[std::clamp(m_tab->GetActiveIndex(), 0, kLiveLoadPageCount - 1)];
    SLiveLoadSetting reset{};
    InitLiveLoadSetting(&reset);
    page->SetRecord(reset);
    page->Fill();
}

// For the tab control, other is the tab index, and its caption becomes the start of the hint. For
// the remaining controls it is not used.
QString CLiveLoadSettingDlg::FieldHint(int id, int other) const {
    switch (id) {
    case kTabId: {
        QString caption;
        m_tab->GetTabText(other, caption);
        return caption + QStringLiteral("の入力を行います。");
    }
    case kDataLinkId:
        return QStringLiteral("他の設計で設定された活荷重の設定データをリンクします。");
    case kResetId:
        return resString(str::kResetHint);
    case IDOK:
        return resString(str::kOkHint);
    case IDCANCEL:
        return resString(str::kCancelHint);
    case kNextId:
        return resString(str::kNextHint);
    default:
        return {};
    }
}

void CLiveLoadSettingDlg::OnFieldFocus(int control, int other) {
    SetStatusText(FieldHint(control, other), 255, 0);
}
