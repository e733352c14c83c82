/*
 * Shows one grid row per main girder with two editable reactions, and moves them between the grid
 * and the working record. The caller sets the record, girder count and poster before the run,
 * because OnInitDialog sizes and fills the grid from them. OK and Previous both go through Save,
 * which collects the cells, validates them and keeps the old record on a refusal. Only after a
 * successful Save does the screen close and hand a follow-up command to the poster.
 */
#include "ui/dialogs/design/GirderReactionDlg.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "input/LoadScreenRules.h"
#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace common_dlg;
using namespace design_dlg;

namespace cmd = halvane::cmd;
namespace str = halvane::str;

namespace {

// Girder i sits in grid row i + 2, so the first girder is in row 2. Filling and collecting must
// use the same offset.
constexpr int kHeaderRows = 2;

} // namespace

// The girder count is not known yet, so the grid starts with a single data row. OnInitDialog gives
// it its real size.
CGirderReactionDlg::CGirderReactionDlg(QWidget* parent) : CStatusBarDlg(kTemplateId, parent), m_record{} {
    setWindowTitle(QStringLiteral("主桁反力の設定"));
    auto* body = new QHBoxLayout;
    m_grid = makeGrid(this, nullptr, 3, kHeaderRows + 1, 1, kHeaderRows);
    // Both reaction columns share one range, so the same hint serves whichever cell is entered.
    // Unit system and limit are read at each entry.
    connect(m_grid, &CGridCtrl::cellEntered, this, [this] {
        SetStatusText(fromStd(FormatRangeMessage(isSi() ? 64055 : 64056, "主桁反力", 0.0, GirderReactionLimit())),
                      255, 0);
    });
    body->addWidget(m_grid, 1);
    auto* buttons = new QVBoxLayout;
    m_ok = makeButton(this, this, QStringLiteral("OK"), IDOK);
    m_ok->setDefault(true);
    buttons->addWidget(m_ok);
    buttons->addWidget(makeButton(this, this, QStringLiteral("ｷｬﾝｾﾙ"), IDCANCEL));
    auto* steps = new QHBoxLayout;
    steps->addWidget(makeButton(this, this, QStringLiteral("前(&<)"), kPreviousId));
    steps->addWidget(makeButton(this, this, QStringLiteral("次(&>)"), kNextId));
    buttons->addLayout(steps);
    buttons->addStretch();
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
}

CGirderReactionDlg::~CGirderReactionDlg() {
    releaseFocus(this);
}

bool CGirderReactionDlg::OnInitDialog() {
    // The bounded count replaces the one the caller set, since it sizes the grid here and indexes
    // the record's arrays here and in Collect.
    m_girderCount = BoundedGirderCount(m_girderCount);
    const bool si = isSi();
    const double limit = GirderReactionLimit();
    CGridCtrl& g = *m_grid;
    // Four girders give 6 rows: two of headings and rows 2 to 5 for the girders.
    g.SetRowCount(m_girderCount + kHeaderRows);
    const int rowHeight = kFontHeight + 2;
    g.SetRowHeight(0, rowHeight);
    // The second heading row is twice as high because its texts have two lines, the name and the
    // unit.
    g.SetRowHeight(1, 2 * rowHeight);
    const int widths[3] = {6, 12, 12};
    for (int c = 0; c < 3; ++c)
        g.SetColumnWidth(c, widths[c] * charWidth());
    // The limit is the same one the status hint quotes, so hint and cell limits agree.
    g.SetColumnLimits(1, 0.0, limit);
    g.SetColumnLimits(2, 0.0, limit);
    g.MergeCells(0, 0, 0, 1, false);
    g.SetCellTextAligned(0, 0, QStringLiteral("主桁No"), kAlignCentre);
    g.MergeCells(1, 0, 2, 0, false);
    g.SetCellTextAligned(1, 0, QStringLiteral("主桁反力"), kAlignCentre);
    const QString unit = si ? QStringLiteral("(kN)") : QStringLiteral("(tf)");
    g.SetCellTextAligned(1, 1, QStringLiteral("M_m_a_x算出用\n") + unit, kAlignCentre);
    g.SetCellTextAligned(2, 1, QStringLiteral("S_m_a_x算出用\n") + unit, kAlignCentre);
    const QString format = si ? QStringLiteral("7.2f") : QStringLiteral("7.3f");
    // Each cell is remembered right after it is written, so that Collect can later ask m_shown for
    // its value against what was displayed.
    for (int i = 0; i < m_girderCount; ++i) {
        const int row = i + kHeaderRows;
        g.SetRowHeight(row, rowHeight);
        g.SetCellFormatValue(0, row, i + 1, QStringLiteral("+d"), kAlignCentre);
        g.SetCellEditable(1, row, CellType::kEdit);
        g.SetCellEditable(2, row, CellType::kEdit);
        g.SetCellFormatValue(1, row, m_record.reactionForMoment[i], format, kAlignRight);
        g.SetCellFormatValue(2, row, m_record.reactionForShear[i], format, kAlignRight);
        m_shown.remember(g, 1, row);
        m_shown.remember(g, 2, row);
    }
    g.FitToContent();
    if (g_GuidedDesignMode != 0)
        m_ok->setText(QStringLiteral("計算"));
    // OnCommand also swallows Next, so the command has no effect even if it arrives without the
    // button.
    EnableItem(kNextId, false);
    CStatusBarDlg::OnInitDialog();
    return true;
}

void CGirderReactionDlg::Collect() {
    // The old record is copied before the clearing below. It supplies the previous value for each
    // visible cell and the whole value for girders that are not shown.
    const SGirderReactions was = m_record;
    m_record = SGirderReactions{};
    for (int i = 0; i < m_girderCount; ++i) {
        const int row = i + kHeaderRows;
        m_record.reactionForMoment[i] = m_shown.value(*m_grid, 1, row, was.reactionForMoment[i]);
        m_record.reactionForShear[i] = m_shown.value(*m_grid, 2, row, was.reactionForShear[i]);
    }
    // Girders beyond the count are not on the screen: they keep their values.
    for (int i = m_girderCount; i < kMaxGirders; ++i) {
        m_record.reactionForMoment[i] = was.reactionForMoment[i];
        m_record.reactionForShear[i] = was.reactionForShear[i];
    }
}

// Collect overwrites m_record, so a copy is put back when validation refuses the input. The grid
// is left as typed, and the user can correct the cell.
bool CGirderReactionDlg::Save() {
    const SGirderReactions kept = m_record;
    Collect();
    int col = 0;
    int row = 0;
    std::string message;
    if (ValidateGirderReactions(m_record, m_girderCount, &col, &row, message))
        return true;
    m_record = kept;
    halvane::ShowMessage(message, "主桁反力", halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
    m_grid->setFocus();
    // Validation reports the cell in grid coordinates, so no heading offset is added here.
    m_grid->SetCurrentCell(col, row);
    return false;
}

void CGirderReactionDlg::OnOK() {
    if (!Save())
        return;
    CStatusBarDlg::OnOK();
    // The calculation is requested only in guided modes 2 and 3, and after the base class has
    // accepted the dialog. In other modes OK just closes with the record saved.
    if ((g_GuidedDesignMode == 2 || g_GuidedDesignMode == 3) && m_poster)
        m_poster(cmd::kCalculateFirst + kCheckGirderSupport);
}

bool CGirderReactionDlg::OnCommand(int id, int code) {
    // Next stays disabled on this screen.
    if (id == kNextId && code == 0)
        return true;
    // Previous keeps the input like OK does, but calls the base class OnOK directly. Going through
    // this class's OnOK would also request the calculation in modes 2 and 3.
    if (id == kPreviousId && code == 0) {
        if (!Save())
            return true;
        CStatusBarDlg::OnOK();
        // The step back depends on the position of the last girder: with a count of 4,
        // girderPos[3] is tested. Non-zero leads to the free-load screen, zero to the dead-load
        // screen.
        const int last = BoundedGirderCount(g_ShapeData.girderCount) - 1;
        if (m_poster)
            m_poster(IsNonZero(g_ShapeData.girderPos[last]) ? cmd::kFreeLoads[kCheckGirderSupport]
                                                             : cmd::kDeadLoads[kCheckGirderSupport]);
        return true;
    }
    return CStatusBarDlg::OnCommand(id, code);
}

QString CGirderReactionDlg::FieldHint(int id) const {
    switch (id) {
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

// A control without a hint yields an empty string, which replaces the previous control's text in
// the status bar.
void CGirderReactionDlg::OnFieldFocus(int control, int) {
    SetStatusText(FieldHint(control), 255, 0);
}
