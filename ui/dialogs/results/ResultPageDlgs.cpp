/*
 * Ties each result page to the function that builds its table, passing on the check, member index
 * or axis the dialog set beforehand. Two grid pages add a control of their own, a label above or
 * formulas below, and fill it in ApplyLabel before the grid is created. The two field pages take
 * units from the prepared fields but replace the values with the numbers handed in.
 */
#include "ui/dialogs/results/ResultPageDlgs.h"

#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/UnitSystem.h"
#include "input/ResultPages.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/FormulaStatic.h"

#include <QLabel>

#include <cstdio>

namespace {

// Edits count up from 1348 and units from 1355, which leaves room for seven fields before the ids
// collide.
constexpr int kFirstEdit = 1348;
constexpr int kFirstUnit = 1355;
constexpr int kPileStressSelector = 7;

std::string fieldText(double value) {
    char text[64];
    // 12.3456 becomes 12.35 in unit system 1 and 12.346 in any other.
    std::snprintf(text, sizeof text, g_UnitSystem == 1 ? "%.2lf" : "%.3lf", value);
    return text;
}

} // namespace

CStressCheckPageDlg::CStressCheckPageDlg(QWidget* parent) : CResultGridPage(kTemplateId, parent) {}

ResultGrid CStressCheckPageDlg::BuildGrid() const {
    return StressCheckGrid(m_check);
}

CLoadCaseResultPageDlg::CLoadCaseResultPageDlg(QWidget* parent) : CResultGridPage(kTemplateId, parent) {}

ResultGrid CLoadCaseResultPageDlg::BuildGrid() const {
    return LoadCaseGrid(m_check, m_memberIndex);
}

void CLoadCaseResultPageDlg::CreateExtraControls() {
    auto* label = new QLabel(this);
    setControlId(label, kLabelId);
    const QPoint at = toPixels(3, 3);
    const QPoint size = toPixels(332, 8);
    // At a line height of 12 pixels the label runs from 4 to 20, clear of the grid, which starts
    // at 27.
    label->setGeometry(at.x(), at.y(), size.x(), size.y() + 4);
}

void CLoadCaseResultPageDlg::ApplyLabel(const ResultGrid& table) {
    SetItemText(kLabelId, QString::fromUtf8(table.label.data(), qsizetype(table.label.size())));
}

CEmbedmentResultPageDlg::CEmbedmentResultPageDlg(QWidget* parent) : CResultGridPage(kTemplateId, parent) {}

ResultGrid CEmbedmentResultPageDlg::BuildGrid() const {
    return EmbedmentGrid(m_check);
}

CPileDisplacementPageDlg::CPileDisplacementPageDlg(QWidget* parent) : CResultGridPage(kTemplateId, parent) {}

ResultGrid CPileDisplacementPageDlg::BuildGrid() const {
    return DisplacementGrid(m_axis);
}

CPileStressCheckPageDlg::CPileStressCheckPageDlg(QWidget* parent) : CResultGridPage(kTemplateId, parent) {
    // The grid ends at unit 116 and the formulas take 118 to 158.
    m_templateSize = {338, 162};  // the formulas below the grid
}

ResultGrid CPileStressCheckPageDlg::BuildGrid() const {
    return PileStressGrid();
}

void CPileStressCheckPageDlg::CreateExtraControls() {
    m_formula = new CFormulaStatic(this);
    setControlId(m_formula, kFormulaId);
    const QPoint at = toPixels(3, 118);
    const QPoint size = toPixels(332, 40);
    m_formula->setGeometry(at.x(), at.y(), size.x(), size.y());
}

void CPileStressCheckPageDlg::ApplyLabel(const ResultGrid&) {
    // The label draws the design formulas of the page's mode.
    m_formula->m_nFormula = GetDesignSelector(kPileStressSelector);
    // The control only ever grows here, so the formulas of a larger mode are not cut off.
    m_formula->resize(m_formula->size().expandedTo(m_formula->sizeHint()));
    m_formula->update();
}

QSize CPileStressCheckPageDlg::sizeHint() const {
    QSize size = CResultGridPage::sizeHint();
    // isVisibleTo asks whether the formulas would show once the page does, so they count even
    // while the page is still hidden.
    if (m_formula && m_formula->isVisibleTo(this))
        size = size.expandedTo(QSize(m_formula->geometry().right() + 4, m_formula->geometry().bottom() + 4));
    return size;
}

CDeadLoadResultPageDlg::CDeadLoadResultPageDlg(QWidget* parent) : CResultGridPage(kTemplateId, parent) {}

ResultGrid CDeadLoadResultPageDlg::BuildGrid() const {
    return DeadLoadGrid(m_check);
}

CPileTipForcePageDlg::CPileTipForcePageDlg(QWidget* parent)
    : CResultFieldPage(kTemplateId, parent, {"鉛直力　　　　　Ｖ：", "水平力　　　　　Ｈ：", "曲げモーメント　Ｍ："},
                       kFirstEdit, kFirstUnit) {}

std::vector<ResultField> CPileTipForcePageDlg::Fields() const {
    std::vector<ResultField> fields = PileTipForceFields();
    // The values the result dialog set, with the units of the unit system.
    const double values[3] = {m_verticalForce, m_horizontalForce, m_moment};
    // The order V, H, M must match the captions given in the constructor.
    for (int i = 0; i < 3 && i < int(fields.size()); ++i)
        fields[size_t(i)].value = fieldText(values[i]);
    return fields;
}

CDeadLoadTotalPageDlg::CDeadLoadTotalPageDlg(QWidget* parent)
    : CResultFieldPage(kTemplateId, parent, {"雑荷重及び主桁自重による最大反力：", "桁受け自重による最大反力："},
                       kFirstEdit, kFirstUnit) {}

std::vector<ResultField> CDeadLoadTotalPageDlg::Fields() const {
    std::vector<ResultField> fields = DeadLoadTotalFields();
    const double values[2] = {m_reactionRd1, m_reactionRd2};
    for (int i = 0; i < 2 && i < int(fields.size()); ++i)
        fields[size_t(i)].value = fieldText(values[i]);
    return fields;
}
