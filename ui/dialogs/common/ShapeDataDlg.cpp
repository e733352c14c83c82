#include "ui/dialogs/common/ShapeDataDlg.h"

#include "data/CheckState.h"
#include "data/Numeric.h"
#include "data/ScreenFields.h"
#include "input/CommandRules.h"
#include "input/RangeTest.h"
#include "input/ScreenOkRules.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <string>

using namespace common_dlg;

namespace str = halvane::str;

namespace {

constexpr int kFixedRows = 2;
constexpr int kGridRows = kFixedRows + 10;
constexpr int kShapeAlignCentre = 1;
constexpr int kShapeAlignRight = 2;
constexpr const char* kSpinKeys = "(↑・↓ｷｰ)";

std::string resStd(unsigned id) {
    return resString(id).toStdString();
}

CNumEdit* makeEdit(QWidget* parent, int id, int width = 70) {
    auto* edit = new CNumEdit(parent);
    setControlId(edit, id);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(width);
    return edit;
}

CSelectLabel* makeSelectLabel(const char* text, int id) {
    auto* label = new CSelectLabel(QString::fromUtf8(text));
    setControlId(label, id);
    return label;
}

// The status line of the holder dialog of a page.
void showHint(QWidget* page, const QString& text) {
    if (auto* holder = qobject_cast<CStatusBarDlg*>(page->parentWidget()))
        holder->SetStatusText(text, 255, 0);
}

int charWidth(const QWidget* w) {
    return QFontMetrics(w->font()).height() / 2 + 1;
}

} // namespace

// ---------------------------------------------------------------------------
// Girder and pile positions

CGirderShapePageDlg::CGirderShapePageDlg(QWidget* parent) : CChildPageDlg(kTemplateId, parent) {}

CShapeDataDlg* CGirderShapePageDlg::holder() const {
    return qobject_cast<CShapeDataDlg*>(parentWidget());
}

void CGirderShapePageDlg::CreateControls() {
    auto* picture = new CInputPicture(131, this);
    setControlId(picture, 1010);
    auto* zero = new CMarkupStatic(QStringLiteral("±0"));
    setControlId(zero, 1230);
    auto* plus = new CMarkupStatic(QStringLiteral("＋"));
    setControlId(plus, 1231);
    picture->placeLabel(zero, 18, 4);
    picture->placeLabel(plus, 150, 4);

    m_girderCountEdit = makeEdit(this, 1006, 40);
    m_pileCountEdit = makeEdit(this, 1009, 40);
    for (CNumEdit* edit : {m_girderCountEdit, m_pileCountEdit})
        connect(edit, &CNumEdit::fieldLeft, this, [this, edit](int, int next) { countLeft(edit, next); });
    m_girderSpin = new CNumSpinButton(this);
    setControlId(m_girderSpin, 1016);
    m_girderSpin->SetBuddy(m_girderCountEdit);
    m_pileSpin = new CNumSpinButton(this);
    setControlId(m_pileSpin, 1017);
    m_pileSpin->SetBuddy(m_pileCountEdit);

    auto* counts = new QGridLayout;
    counts->addWidget(new QLabel(QStringLiteral("主桁本数："), this), 0, 0);
    counts->addWidget(m_girderCountEdit, 0, 1);
    counts->addWidget(m_girderSpin, 0, 2);
    counts->addWidget(new QLabel(QStringLiteral("本"), this), 0, 3);
    counts->addWidget(new QLabel(QStringLiteral("杭本数："), this), 0, 4);
    counts->addWidget(m_pileCountEdit, 0, 5);
    counts->addWidget(m_pileSpin, 0, 6);
    counts->addWidget(new QLabel(QStringLiteral("本"), this), 0, 7);
    counts->setColumnStretch(8, 1);

    m_girderGrid = new CGridCtrl(this);
    m_pileGrid = new CGridCtrl(this);
    auto* grids = new QHBoxLayout;
    grids->addWidget(m_girderGrid, 0, Qt::AlignTop);
    grids->addWidget(m_pileGrid, 0, Qt::AlignTop);
    grids->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addLayout(counts);
    layout->addLayout(grids);
    layout->addStretch();

    // The rows follow the counts while the user types or steps them.
    connect(m_girderCountEdit, &QLineEdit::textChanged, this, [this] { applyCounts(); });
    connect(m_pileCountEdit, &QLineEdit::textChanged, this, [this] { applyCounts(); });
}

void CGirderShapePageDlg::Load(const SShapeData& shape) {
    m_girderCount = shape.girderCount;
    m_pileCount = shape.pileCount;
    std::memcpy(m_girderPos, shape.girderPos, sizeof m_girderPos);
    std::memcpy(m_pilePos, shape.pilePos, sizeof m_pilePos);
}

void CGirderShapePageDlg::Store(SShapeData& shape) const {
    const int previousGirders = shape.girderCount;
    const int previousPiles = shape.pileCount;
    shape.girderCount = m_girderCount;
    shape.pileCount = m_pileCount;
    std::memcpy(shape.girderPos, m_girderPos, sizeof shape.girderPos);
    std::memcpy(shape.pilePos, m_pilePos, sizeof shape.pilePos);
    ClearShapeRowsDropped(shape, previousGirders, previousPiles);
}

bool CGirderShapePageDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    FillControls();

    const int fontHeight = QFontMetrics(font()).height();
    const int cw = charWidth(this);
    struct GridSpec {
        CGridCtrl* grid;
        int id;
        const char* header;
        const char* format;
    };
    const GridSpec specs[] = {{m_girderGrid, 1007, "主桁位置\n(m)", "+5.2f"}, {m_pileGrid, 1008, "杭位置\n(m)", "6.3f"}};
    for (const GridSpec& s : specs) {
        s.grid->Create(QRect(0, 0, 10, 10), this, s.id, 2, kGridRows, 1, kFixedRows);
        setControlId(s.grid, s.id);
        connect(s.grid, &CGridCtrl::cellEntered, this, [this, id = s.id] { OnSpacingCellEnter(id); });
        s.grid->MergeCells(0, 0, 0, 1, false);
        s.grid->MergeCells(1, 0, 1, 1, false);
        s.grid->SetCellTextAligned(0, 0, QStringLiteral("No"), kShapeAlignCentre);
        s.grid->SetCellTextAligned(1, 0, QString::fromUtf8(s.header), kShapeAlignCentre);
        for (int row = 0; row < kGridRows; ++row)
            s.grid->SetRowHeight(row, fontHeight + 2);
        s.grid->SetColumnWidth(0, 4 * cw);
        s.grid->SetColumnWidth(1, 10 * cw);
        for (int row = kFixedRows; row < kGridRows; ++row) {
            s.grid->SetCellAlignment(0, row, kShapeAlignCentre);
            s.grid->SetCellAlignment(1, row, kShapeAlignRight);
            s.grid->SetCellFormat(1, row, QString::fromUtf8(s.format));
        }
    }
    m_girderGrid->SetCellBkColor(1, kFixedRows, palette().color(QPalette::Button));
    ApplyGirderCount(m_girderCountEdit->GetInt());
    ApplyPileCount(m_pileCountEdit->GetInt());
    for (CGridCtrl* grid : {m_girderGrid, m_pileGrid})
        grid->FitToContent();
    m_initialised = true;
    return true;
}

void CGirderShapePageDlg::FillControls() {
    const FieldBounds girders = BoundsOf(CheckFieldOf(CheckFieldKey::ShapeGirderCount));
    const FieldBounds piles = BoundsOf(CheckFieldOf(CheckFieldKey::ShapePileCount));
    m_girderCountEdit->SetIntFormat(m_girderCount, "%2d", int(girders.lower), int(girders.upper));
    m_pileCountEdit->SetIntFormat(m_pileCount, "%2d", int(piles.lower), int(piles.upper));
    m_girderSpin->SetRange(2, kMaxGirders);
    m_girderSpin->SetPos(m_girderCount);
    m_pileSpin->SetRange(0, kMaxPiles);
    m_pileSpin->SetPos(m_pileCount);
}

bool CGirderShapePageDlg::countInRange(const CNumEdit* edit) const {
    if (edit->text().trimmed().isEmpty())
        return false;
    const int v = edit->GetInt();
    return edit->m_nMin <= v && v <= edit->m_nMax;
}

void CGirderShapePageDlg::applyRows(CGridCtrl* grid, int n, int applied, const double* values, bool pile) {
    const int f = kFixedRows;
    QString* shown = pile ? m_shownPile : m_shownGirder;
    auto makeEditable = [&](int row) {
        const int index = row - f;
        grid->SetCellText(0, row, QString::number(row - 1));
        if (!pile && row == f) {
            // Girder No.1 is the reference of every position: never edited.
            grid->SetCellReadOnly(1, row);
            grid->SetCurrentCell(1, f + 1);
        } else {
            grid->SetCellEditable(1, row, CellType::kEdit);
        }
        grid->SetCellValue(1, row, values[index]);
        shown[index] = grid->GetCellText(1, row);
    };
    auto makeReadOnly = [&](int row) {
        grid->SetCellReadOnly(1, row);
        grid->SetCellText(0, row, QString());
        grid->SetCellText(1, row, QString());
    };
    const bool fresh = applied == -1 || applied == 0 || applied > 10 || (!pile && applied == 1);
    if (fresh) {
        for (int row = f; row < f + n; ++row)
            makeEditable(row);
        for (int row = f + n; row < kGridRows; ++row)
            makeReadOnly(row);
    } else if (n < applied) {
        for (int row = f + n; row < f + applied; ++row)
            makeReadOnly(row);
        int col = 0;
        int row = 0;
        grid->GetCurrentCell(col, row);
        if (row >= f + n && n > 0)
            grid->SetCurrentCell(col, f + n - 1);
    } else if (n > applied) {
        for (int row = f + applied; row < f + n; ++row)
            makeEditable(row);
    }
}

void CGirderShapePageDlg::ApplyGirderCount(int n) {
    if (n < 2 || n > kMaxGirders || !countInRange(m_girderCountEdit) || n == m_appliedGirderCount)
        return;
    applyRows(m_girderGrid, n, m_appliedGirderCount, m_girderPos, false);
    if (!m_girderGrid->isEnabled()) {
        m_girderGrid->setEnabled(true);
        m_girderGrid->SetCurrentCell(1, kFixedRows + 1);
    }
    m_appliedGirderCount = n;
}

void CGirderShapePageDlg::ApplyPileCount(int n) {
    if (n > kMaxPiles)
        return;
    if (n != 0 && countInRange(m_pileCountEdit)) {
        if (n == m_appliedPileCount)
            return;
        applyRows(m_pileGrid, n, m_appliedPileCount, m_pilePos, true);
        if (!m_pileGrid->isEnabled()) {
            m_pileGrid->setEnabled(true);
            m_pileGrid->SetCurrentCell(1, kFixedRows);
        }
    } else {
        if (m_appliedPileCount != -1 && n != 0)
            return;
        applyRows(m_pileGrid, 0, m_appliedPileCount, m_pilePos, true);
        m_pileGrid->setEnabled(false);
    }
    m_appliedPileCount = n;
}

void CGirderShapePageDlg::applyCounts() {
    if (!m_initialised)
        return;
    ApplyGirderCount(m_girderCountEdit->GetInt());
    ApplyPileCount(m_pileCountEdit->GetInt());
}

void CGirderShapePageDlg::readPositions(CGridCtrl* grid, int count, double* values, QString* shown) {
    for (int i = 0; i < std::min(count, 10); ++i) {
        const QString text = grid->GetCellText(1, kFixedRows + i);
        if (text == shown[i])
            continue;  // untouched: the record's value stays
        values[i] = TextToDouble(text);
        // The cell and the stored value agree again: after a refused OK, a
        // cell typed back to its first text is an edit like any other.
        shown[i] = text;
    }
}

void CGirderShapePageDlg::CollectInput() {
    const int girders = m_girderCountEdit->GetInt();
    const int piles = m_pileCountEdit->GetInt();
    if (girders < 2 || girders > kMaxGirders || piles > kMaxPiles || piles < 0)
        return;
    m_girderCount = m_appliedGirderCount = girders;
    m_pileCount = m_appliedPileCount = piles;
    readPositions(m_girderGrid, girders, m_girderPos, m_shownGirder);
    readPositions(m_pileGrid, piles, m_pilePos, m_shownPile);
}

bool CGirderShapePageDlg::failAt(CGridCtrl* grid, int row, const std::string& text, const std::string& title) {
    halvane::ShowMessage(text, title, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
    grid->setFocus();
    grid->SetCurrentCell(1, row);
    return false;
}

bool CGirderShapePageDlg::ValidateInput() {
    if (!countInRange(m_girderCountEdit) || !countInRange(m_pileCountEdit))
        return false;
    const auto r = CheckShapePositions(m_girderCount, m_girderPos, m_pileCount, m_pilePos);
    if (r.ok())
        return true;
    return failAt(r.status == ShapeRule::GirderPosition ? m_girderGrid : m_pileGrid, kFixedRows + r.field, r.message,
                  r.title);
}

void CGirderShapePageDlg::OnSpacingCellEnter(int grid) {
    // The page itself moves current cells while it applies a count.
    QWidget* focus = QApplication::focusWidget();
    if (focus == m_girderCountEdit || focus == m_pileCountEdit)
        return;
    const std::string text =
        grid == 1007 ? FormatText(resStd(str::kGirderCellHint).c_str(), kGirderSpacingMin, kGirderSpacingMax)
                     : FormatText(resStd(str::kPileCellHint).c_str(), kPileSpacingMin, kPileSpacingMax);
    showHint(this, QString::fromStdString(text));
}

void CGirderShapePageDlg::OnFieldFocus(int id, int other) {
    if (id != 1006 && id != 1009) {
        CChildPageDlg::OnFieldFocus(id, other);
        return;
    }
    const bool girders = id == 1006;
    const std::string format = resStd(girders ? str::kGirderCountHint : str::kPileCountHint);
    showHint(this, QString::fromStdString(FormatText(format.c_str(), girders ? 2 : 0, 10)) +
                       QString::fromUtf8(kSpinKeys));
}

void CGirderShapePageDlg::countLeft(CNumEdit* edit, int next) {
    if (next == IDCANCEL || countInRange(edit))
        return;
    const char* name = edit == m_girderCountEdit ? "主桁本数" : "杭本数";
    const std::string text = FormatText((std::string(name) + "を %d～%2d の範囲で入力してください。").c_str(),
                                        edit->m_nMin, edit->m_nMax);
    halvane::ShowMessage(text, "範囲外", halvane::MessageButtons::Ok, halvane::MessageIcon::Information);
    if (CShapeDataDlg* h = holder(); h && h->Tab()->GetActiveIndex() == 1)
        h->Tab()->SetActivePage(0);
    edit->setFocus();
}

// ---------------------------------------------------------------------------
// Spans

namespace {

struct LengthField {
    int edit;
    int label;
    const char* caption;
    const char* symbol;
    CheckFieldKey key;   // the bounds and the title
    unsigned hint;
    int record;  // index in Ll, L, Ln, Lr
};
FieldBounds boundsOf(const LengthField& f) {
    return BoundsOf(CheckFieldOf(f.key));
}
// In the order of validation.
constexpr LengthField kSpanFields[] = {
    {1004, 1236, "支間長：", "Ｌ", CheckFieldKey::ShapeSpan, 61606, 1},
    {1005, 1237, "隣接支間長：", "Ｌn", CheckFieldKey::ShapeAdjacentSpan, 61607, 2},
    {1006, 1238, "左側張り出し長：", "Ｌl", CheckFieldKey::ShapeOverhangLeft, 61608, 0},
    {1007, 1239, "右側張り出し長：", "Ｌr", CheckFieldKey::ShapeOverhangRight, 61609, 3},
};
constexpr const char* kSpanOrderNote = "（支間長 ＞ 隣接支間長）";

} // namespace

CSpanShapePageDlg::CSpanShapePageDlg(QWidget* parent) : CChildPageDlg(kTemplateId, parent) {}

void CSpanShapePageDlg::CreateControls() {
    auto* picture = new CInputPicture(132, this);
    setControlId(picture, 1015);
    // Label positions are designed with the picture.
    const QPoint at[] = {{150, 118}, {278, 118}, {40, 118}, {352, 118}};
    auto* fields = new QGridLayout;
    int line = 0;
    for (const LengthField& f : kSpanFields) {
        CSelectLabel* label = makeSelectLabel(f.symbol, f.label);
        picture->placeLabel(label, at[line].x(), at[line].y());
        m_labels.add(f.edit, label);
        CNumEdit* edit = makeEdit(this, f.edit);
        m_edits[f.record] = edit;
        auto* symbol = new CMarkupStatic(QString::fromUtf8(f.symbol), this);
        if (f.edit != 1004)
            setControlId(symbol, f.edit + 6);  // 1011 to 1013
        fields->addWidget(new QLabel(QString::fromUtf8(f.caption), this), line, 0);
        fields->addWidget(symbol, line, 1);
        fields->addWidget(edit, line, 2);
        fields->addWidget(new QLabel(QStringLiteral("m"), this), line, 3);
        ++line;
    }
    fields->setColumnStretch(4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addLayout(fields);
    layout->addStretch();
}

void CSpanShapePageDlg::Load(const SShapeData& shape) {
    const double spans[4] = {shape.overhangLeft, shape.span, shape.adjacentSpan, shape.overhangRight};
    std::memcpy(m_values, spans, sizeof m_values);
}

void CSpanShapePageDlg::Store(SShapeData& shape) const {
    shape.overhangLeft = m_values[0];
    shape.span = m_values[1];
    shape.adjacentSpan = m_values[2];
    shape.overhangRight = m_values[3];
}

double CSpanShapePageDlg::ShownSpan() const {
    return HasWindow() ? m_edits[1]->GetDouble() : m_values[1];
}

bool CSpanShapePageDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    FillControls();
    return true;
}

void CSpanShapePageDlg::FillControls() {
    for (const LengthField& f : kSpanFields)
        m_edits[f.record]->SetRealFormat(m_values[f.record], "%5.2lf", boundsOf(f).lower, boundsOf(f).upper);
}

void CSpanShapePageDlg::CollectInput() {
    for (int i = 0; i < 4; ++i)
        m_values[i] = keptDouble(m_edits[i], m_values[i]);
}

bool CSpanShapePageDlg::ValidateInput() {
    if (!HasWindow())
        return true;
    for (const LengthField& f : kSpanFields) {
        if (!m_edits[f.record]->Validate(CheckFieldOf(f.key).name)) {
            m_edits[f.record]->setFocus();
            return false;
        }
    }
    if (const auto r = CheckShapeSpans(m_values[1], m_values[2]); !r.ok()) {
        halvane::ShowMessage(r.message, r.title);
        m_edits[r.field]->setFocus();
        return false;
    }
    return true;
}

void CSpanShapePageDlg::OnFieldFocus(int id, int) {
    for (const LengthField& f : kSpanFields) {
        if (f.edit != id)
            continue;
        QString text = QString::fromStdString(FormatText(resStd(f.hint).c_str(), boundsOf(f).lower, boundsOf(f).upper));
        if (f.record == 1 || f.record == 2)
            text += QString::fromUtf8(kSpanOrderNote);
        showHint(this, text);
    }
    m_labels.focus(id);
}

void CSpanShapePageDlg::OnLabelClick(int label) {
    if (QWidget* field = GetDlgItem(label - 232))
        field->setFocus();
}

// ---------------------------------------------------------------------------
// Tie heights

namespace {

struct HeightField {
    int edit;
    int label;
    const char* caption;
    const char* symbol;
    const char* labelText;
    CheckFieldKey key;   // the bounds and the title
};
constexpr HeightField kHeightFields[] = {
    {1425, 1441, "寸法：", "ｈ1", "h1", CheckFieldKey::BracingHeight1},
    {1426, 1442, "", "ｈ2", "h2", CheckFieldKey::BracingHeight2},
    {1427, 1443, "", "ｈ3", "h3", CheckFieldKey::BracingHeight3},
    {1428, 1444, "突出長：", "ｈ4", "h4", CheckFieldKey::BracingProjection},
};
FieldBounds boundsOf(const HeightField& f) {
    return BoundsOf(CheckFieldOf(f.key));
}

} // namespace

CBracingShapePageDlg::CBracingShapePageDlg(QWidget* parent) : CChildPageDlg(kTemplateId, parent) {}

void CBracingShapePageDlg::CreateControls() {
    auto* picture = new CInputPicture(199, this);
    setControlId(picture, 1432);
    // Beside their links of the dimension chain, h1 at the top: the heights
    // stack down from the girder support, h4 ends at the ground.
    const QPoint at[] = {{250, 31}, {250, 63}, {250, 95}, {250, 127}};
    auto* fields = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        const HeightField& f = kHeightFields[i];
        CSelectLabel* label = makeSelectLabel(f.labelText, f.label);
        picture->placeLabel(label, at[i].x(), at[i].y());
        m_labels.add(f.edit, label);
        m_edits[i] = makeEdit(this, f.edit);
        fields->addWidget(new QLabel(QString::fromUtf8(f.caption), this), i, 0);
        fields->addWidget(new QLabel(QString::fromUtf8(f.symbol), this), i, 1);
        fields->addWidget(m_edits[i], i, 2);
        fields->addWidget(new QLabel(QStringLiteral("m"), this), i, 3);
    }
    fields->setColumnStretch(4, 1);
    fields->setRowStretch(4, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(fields);
}

void CBracingShapePageDlg::Load(const SShapeData& shape) {
    std::memcpy(m_values, shape.bracingHeight, sizeof m_values);
}

void CBracingShapePageDlg::Store(SShapeData& shape) const {
    std::memcpy(shape.bracingHeight, m_values, sizeof shape.bracingHeight);
}

bool CBracingShapePageDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    FillControls();
    return true;
}

void CBracingShapePageDlg::FillControls() {
    for (int i = 0; i < 4; ++i)
        m_edits[i]->SetRealFormat(m_values[i], "%5.2lf", boundsOf(kHeightFields[i]).lower,
                                  boundsOf(kHeightFields[i]).upper);
}

void CBracingShapePageDlg::CollectInput() {
    for (int i = 0; i < 4; ++i)
        m_values[i] = keptDouble(m_edits[i], m_values[i]);
}

bool CBracingShapePageDlg::ValidateInput() {
    if (HasWindow()) {
        for (int i = 0; i < 4; ++i) {
            if (!m_edits[i]->Validate(CheckFieldOf(kHeightFields[i].key).name)) {
                m_edits[i]->setFocus();
                return false;
            }
        }
    }
    const auto r = CheckBracingHeights(m_values);
    if (r.ok())
        return true;
    halvane::ShowMessage(r.message, r.title);
    if (HasWindow())
        m_edits[r.field]->setFocus();
    return false;
}

void CBracingShapePageDlg::OnFieldFocus(int id, int) {
    for (const HeightField& f : kHeightFields) {
        if (f.edit != id)
            continue;
        const std::string format = std::string(CheckFieldOf(f.key).name) + "を %5.2lf ～ %5.2lf の範囲で入力してください";
        showHint(this, QString::fromStdString(FormatText(format.c_str(), boundsOf(f).lower, boundsOf(f).upper)));
    }
    m_labels.focus(id);
}

void CBracingShapePageDlg::OnLabelClick(int label) {
    if (QWidget* field = GetDlgItem(label - 16))
        field->setFocus();
}

// ---------------------------------------------------------------------------
// Holder

CShapeDataDlg::CShapeDataDlg(int initialPage, QWidget* parent)
    : CStatusBarDlg(kTemplateId, parent), m_data{}, m_initialPage(initialPage) {
    setWindowTitle(QStringLiteral("形状データ"));
    m_tab = new CPageTabCtrl(this);
    setControlId(m_tab, 1000);
    // The largest pages, measured with the program's fonts: the tie page's
    // width (which also holds the span hints) and the girder page's height.
    m_tab->ReservePageSize(QSize(493, 434));
    m_girderPage = new CGirderShapePageDlg(this);
    m_spanPage = new CSpanShapePageDlg(this);
    m_bracingPage = new CBracingShapePageDlg(this);

    auto* previous = new CFocusButton(QStringLiteral("前(&<)"), this);
    setControlId(previous, 1001);
    previous->setEnabled(false);  // the first screen of the sequence
    m_next = new CFocusButton(QStringLiteral("次(&>)"), this);
    setControlId(m_next, 1002);
    m_ok = new CFocusButton(QStringLiteral("OK"), this);
    setControlId(m_ok, IDOK);
    m_ok->setDefault(true);
    m_cancel = new CFocusButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    setControlId(m_cancel, IDCANCEL);
    for (CFocusButton* b : {m_next, m_ok, m_cancel})
        connect(b, &QPushButton::clicked, this, [this, b] { OnCommand(controlId(b), 0); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous);
    buttons->addWidget(m_next);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tab, 1);
    layout->addLayout(buttons);
}

CShapeDataDlg::~CShapeDataDlg() {
    releaseFocus(this);
}

bool CShapeDataDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    m_girderPage->Load(m_data);
    m_spanPage->Load(m_data);
    m_bracingPage->Load(m_data);
    m_tab->AddPage(m_girderPage, QStringLiteral("主桁直角方向"));
    m_tab->AddPage(m_spanPage, QStringLiteral("主桁方向"));
    m_tab->AddPage(m_bracingPage, QStringLiteral("水平つなぎ材"));
    m_tab->SetActivePage(m_initialPage);
    return true;
}

bool CShapeDataDlg::ApplyPages(int result) {
    const int girders = m_girderPage->GirderCountEdit()->GetInt();
    const int piles = m_girderPage->PileCountEdit()->GetInt();
    if (girders < 2 || girders > kMaxGirders || piles > kMaxPiles)
        return false;  // the count field's own check has spoken
    m_girderPage->CollectInput();
    if (m_spanPage->HasWindow())
        m_spanPage->CollectInput();
    if (m_bracingPage->HasWindow())
        m_bracingPage->CollectInput();
    if (!m_girderPage->ValidateInput()) {
        m_tab->SetActivePage(0);
        return false;
    }
    if (!m_spanPage->ValidateInput()) {
        m_tab->SetActivePage(1);
        return false;
    }
    if (!m_bracingPage->ValidateInput()) {
        m_tab->SetActivePage(2);
        return false;
    }
    m_girderPage->Store(m_data);
    m_spanPage->Store(m_data);
    m_bracingPage->Store(m_data);
    done(result);
    return true;
}

void CShapeDataDlg::OnOK() {
    // A count field that still has the focus runs its leave check first;
    // the focus stays where that check puts it.
    EndFieldEdit(IDOK);
    ApplyPages(IDOK);
}

bool CShapeDataDlg::OnCommand(int id, int code) {
    if (id == 1002 && code == 0) {
        // Next leads through the pages first: a page never opened keeps its
        // values unseen, and the span left at 0 on it leaves nothing that
        // the guided checks can calculate.
        const int current = m_tab->GetActiveIndex();
        const CChildPageDlg* pages[] = {m_girderPage, m_spanPage, m_bracingPage};
        for (int page = current + 1; page < int(std::size(pages)); ++page) {
            if (!pages[page]->HasWindow()) {
                m_tab->SetActivePage(page);
                return true;
            }
        }
        if (const auto r = CheckGuidedSpan(g_GuidedDesignMode, m_spanPage->ShownSpan()); !r.ok()) {
            halvane::ShowMessage(r.message, r.title);
            m_tab->SetActivePage(1);
            if (m_spanPage->HasWindow())
                m_spanPage->Edit(r.field)->setFocus();
            return true;
        }
        if (GuidedDesignNeedsPiles(g_GuidedDesignMode)) {
            m_girderPage->CollectInput();
            SShapeData shown{};
            m_girderPage->Store(shown);
            if (const IncompleteInput missing = MissingPiles(shown.pileCount, shown.pilePos); missing.missing()) {
                halvane::ShowMessage(missing.message, {}, halvane::MessageButtons::Ok,
                                     halvane::MessageIcon::Warning);
                m_tab->SetActivePage(0);
                m_girderPage->PileCountEdit()->setFocus();
                return true;
            }
        }
        if (ApplyPages(IDOK) && m_poster)
            m_poster(kNextCommand);
        return true;
    }
    return CStatusBarDlg::OnCommand(id, code);
}

void CShapeDataDlg::OnFieldFocus(int id, int other) {
    QString text;
    if (id == 1000) {
        QString caption;
        m_tab->GetTabText(other, caption);
        text = caption + QStringLiteral("の入力を行います。");
    } else if (id == IDOK) {
        text = resString(str::kOkHint);
    } else if (id == IDCANCEL) {
        text = resString(str::kCancelHint);
    } else if (id == 1002) {
        text = resString(str::kNextHint);
    }
    SetStatusText(text, 255, 0);
    if (m_tab->GetActiveIndex() == 1)
        m_spanPage->OnFieldFocus(id, other);
}
