/*
 * Lets the user edit the soil layers of a design in a grid whose columns depend on the bearing
 * formula kind, next to a layer count and a pile-tip group. The dialog works on its own record,
 * m_data: ShowLayerRow paints layers from it, and StoreGrid reads the cells back before an insert,
 * a delete or a close. Typing or spinning the count runs SyncLayerCount, which shows or clears
 * rows to match. The count field, m_nLayerCount and the painted rows have to agree, and m_syncing
 * keeps the dialog's own writes to the field from being taken for user input. SaveAndClose stores,
 * validates and closes, and Previous and Next then post the command of the neighbouring screen.
 */
#include "ui/dialogs/common/SoilLayerDlg.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "data/Numeric.h"
#include "input/RangeTest.h"
#include "input/CommandRules.h"
#include "input/SoilLayerTable.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/NumEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

using namespace common_dlg;

namespace codes = halvane::codes;
namespace str = halvane::str;

namespace {

// Control ids. Commands, hints, ShowItem and GetDlgItem find the widgets by these numbers, so a
// changed id has to stay the same in all of those places.
constexpr int kPlaceholder = 1073;
constexpr int kSoilCountField = 1065;
constexpr int kNextId = 1068;
constexpr int kPreviousId = 1069;
constexpr int kSoilInsertId = 1070;
constexpr int kSoilDeleteId = 1071;
constexpr int kTipCheck = 1369;
constexpr int kLowNCheck = 1468;
constexpr int kN1Field = 1373;
constexpr int kN2Field = 1374;
constexpr int kMaxLayers = kMaxSoilLayers;
constexpr int kSoilFirstRow = kSoilFirstLayerRow;
constexpr int kSoilRows = kSoilGridRows;
constexpr int kSoilAlignLeft = 0;
constexpr int kSoilAlignCentre = 1;
constexpr int kSoilAlignRight = 2;
constexpr int kSoilGuidedTemporaryJetty = 3;
constexpr int kFontHeight = 13;
constexpr int kSoilVisibleRows = 16;  // heading and layer rows the screen opens with  // the dialog font's pixel height

// A depth of 3.5 becomes " 3.50～": two decimals, padded to five characters so that the figures
// line up down the column.
QString upperDepthText(double depth) {
    char text[64];
    std::snprintf(text, sizeof text, "%5.2lf", depth);
    return QString::fromLatin1(text) + QStringLiteral("～");
}

// String table ids of a formula's name and its two text lines. A second id of 0 means there is no
// second line, and ShowFormula then hides that widget.
struct FormulaLines {
    unsigned name, first, second;
};
// Some kinds have separate texts for SI and the older units, so the ids are picked on each call
// and not kept in a constant table. An unknown kind gives three zeros.
FormulaLines formulaLines(int kind) {
    const bool si = isSi();
    switch (kind) {
    case codes::kBearingTerzaghi: return {62490, 62497, 62504};
    case codes::kBearingMeyerhof: return {62491, si ? 62508u : 62498u, 0};
    case codes::kBearingOldRoadEarthwork: return {62492, si ? 62509u : 62499u, 0};
    case codes::kBearingExpressway: return {62493, 62500, 62505};
    case codes::kBearingSewerage: return {62494, si ? 62510u : 62501u, si ? 62511u : 62506u};
    case codes::kBearingHighwayEndBearing: return {62495, si ? 62512u : 62502u, 0};
    case codes::kBearingHighwayFriction: return {62496, 62503, 0};
    case codes::kBearingRoadEarthwork: return {62507, 62513, 62524};
    case codes::kBearingHighway1998: return {62534, si ? 62537u : 62536u, 0};
    case codes::kBearingColumnWall: return {62535, 62538, 0};
    case codes::kBearingExpressway2003: return {62541, 62513, 62524};
    default: return {0, 0, 0};
    }
}

CFocusButton* makeButton(QWidget* parent, const QString& text, int id) {
    auto* button = new CFocusButton(text, parent);
    setControlId(button, id);
    return button;
}

} // namespace

// The formula kind is read once, here, and then decides the grid's columns, the formula text and
// whether the pile-tip group shows. Widgets are only created and laid out at this stage; values go
// in during OnInitDialog, after SetData.
CSoilLayerDlg::CSoilLayerDlg(QWidget* parent)
    : CStatusBarDlg(kTemplateId, parent), m_data{}, m_nFormulaKind(GetDesignSelector(10)),
      m_shown(size_t(kSoilMaxColumns) * kSoilRows) {
    setWindowTitle(QStringLiteral("土層ﾃﾞｰﾀ"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowIcon(QIcon(QStringLiteral(":/icons/182.svg")));
    QFont f = font();
    f.setFamily(QStringLiteral("IPAGothic"));
    f.setPixelSize(kFontHeight);
    setFont(f);

    // Formula area.
    auto* formula = new QGridLayout;
    formula->addWidget(new QLabel(QStringLiteral("極限支持力算出式："), this), 0, 0);
    auto* name = new QLabel(this);
    setControlId(name, 1072);
    formula->addWidget(name, 0, 1);
    const int lineIds[4] = {1064, 1067, 1357, 1358};
    for (int i = 0; i < 4; ++i) {
        m_lines[i] = new CMarkupStatic(this);
        setControlId(m_lines[i], lineIds[i]);
        formula->addWidget(m_lines[i], 1 + i, 1);
    }
    formula->setColumnStretch(1, 1);

    // Layer count.
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("土層数："), this));
    m_count = new CNumEdit(this);
    setControlId(m_count, kSoilCountField);
    connect(m_count, &CNumEdit::fieldLeft, this, [this](int, int next) { OnCountLeft(next); });
    m_count->setAlignment(Qt::AlignRight);
    m_count->setMaximumWidth(40);
    m_spin = new CNumSpinButton(this);
    setControlId(m_spin, 1066);
    m_spin->SetBuddy(m_count);
    countRow->addWidget(m_count);
    countRow->addWidget(m_spin);
    countRow->addWidget(new QLabel(QStringLiteral("層"), this));
    countRow->addStretch();

    // Holds the grid's place in the layout until BuildGrid knows how many columns the formula kind
    // needs.
    auto* placeholder = new QFrame(this);
    setControlId(placeholder, kPlaceholder);
    placeholder->setFrameShape(QFrame::StyledPanel);
    placeholder->setFrameShadow(QFrame::Sunken);
    placeholder->setMinimumSize(200, 200);
    placeholder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* left = new QVBoxLayout;
    left->addLayout(countRow);
    left->addWidget(placeholder, 1);
    // Kept because BuildGrid has to put the grid into this same layout at the placeholder's index.
    m_gridColumn = left;

    // Pile-tip group.
    auto* tipNote = new QLabel(QStringLiteral("\"杭の設計\"に\n有効です"), this);
    setControlId(tipNote, 1375);
    auto* tip = new QGroupBox(QStringLiteral("先端支持力度"), this);
    setControlId(tip, 1471);
    auto* tipGrid = new QGridLayout(tip);
    m_tipInput = new CFocusCheck(QStringLiteral("N1,N2を入力"), tip);
    setControlId(m_tipInput, kTipCheck);
    m_n1 = new CNumEdit(tip);
    setControlId(m_n1, kN1Field);
    m_n2 = new CNumEdit(tip);
    setControlId(m_n2, kN2Field);
    auto* n1Label = new QLabel(QStringLiteral("N1"), tip);
    setControlId(n1Label, 1371);
    auto* n2Label = new QLabel(QStringLiteral("N2"), tip);
    setControlId(n2Label, 1372);
    m_lowN = new CFocusCheck(QStringLiteral("N≦2で周面\n摩擦を考慮"), tip);
    setControlId(m_lowN, kLowNCheck);
    m_lowN->setMinimumHeight(2 * m_lowN->fontMetrics().height() + 4);  // two lines of text
    tipGrid->addWidget(m_tipInput, 0, 0, 1, 2);
    tipGrid->addWidget(n1Label, 1, 0);
    tipGrid->addWidget(m_n1, 1, 1);
    tipGrid->addWidget(n2Label, 2, 0);
    tipGrid->addWidget(m_n2, 2, 1);
    tipGrid->addWidget(m_lowN, 3, 0, 1, 2);
    connect(m_tipInput, &QCheckBox::toggled, this, [this](bool on) {
        m_n1->setEnabled(on);
        m_n2->setEnabled(on);
    });

    auto* right = new QVBoxLayout;
    right->addWidget(tipNote);
    right->addWidget(tip);
    right->addStretch();
    m_ok = makeButton(this, QStringLiteral("OK"), IDOK);
    m_ok->setDefault(true);
    auto* cancel = makeButton(this, QStringLiteral("ｷｬﾝｾﾙ"), IDCANCEL);
    m_delete = makeButton(this, QStringLiteral("削除(&D)"), kSoilDeleteId);
    m_insert = makeButton(this, QStringLiteral("挿入(&I)"), kSoilInsertId);
    auto* previous = makeButton(this, QStringLiteral("前(&<)"), kPreviousId);
    auto* next = makeButton(this, QStringLiteral("次(&>)"), kNextId);
    // Every button goes through OnCommand with code 0, so clicks share one switch. The id is
    // captured by value because the loop variable is gone by the time of a click. Previous and
    // Next are left out of the column here and placed side by side below.
    for (CFocusButton* b : {m_ok, cancel, m_delete, m_insert, previous, next}) {
        const int id = controlId(b);
        connect(b, &QPushButton::clicked, this, [this, id] { OnCommand(id, 0); });
        if (b != previous && b != next)
            right->addWidget(b);
    }
    auto* steps = new QHBoxLayout;
    steps->addWidget(previous);
    steps->addWidget(next);
    right->addLayout(steps);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formula);
    layout->addLayout(body, 1);

    // The grid follows a valid count while the user types or spins.
    connect(m_count, &QLineEdit::textChanged, this, [this] { SyncLayerCount(); });
}

// The count field may be reformatted as it loses the focus during destruction.
CSoilLayerDlg::~CSoilLayerDlg() {
    // Child widgets are deleted by the base class destructor, when this class's members are
    // already gone. A signal sent then would run a lambda that uses them.
    m_count->disconnect(this);
    m_tipInput->disconnect(this);
}

// The text each cell had when the grid and the record last agreed, stored column by column: cell
// (2, 5) is at 2 * kSoilRows + 5. There is no bounds check, so col must be below kSoilMaxColumns
// and row below kSoilRows.
QString& CSoilLayerDlg::shown(int col, int row) {
    return m_shown[size_t(col) * kSoilRows + size_t(row)];
}

int CSoilLayerDlg::countFieldValue() const {
    return m_count->GetInt();
}

// An emptied field is no count yet: following it would clear row 3, which
// the count coming back would not refill.
bool CSoilLayerDlg::countFieldInRange() const {
    if (m_count->text().trimmed().isEmpty())
        return false;
    const int a = countFieldValue();
    return a >= 0 && a <= kMaxLayers;
}

// The order matters: the count field is filled before BuildGrid, because InitLayerRows reads the
// number of rows from the field and not from the record. The window is sized last, when the grid
// has its columns and the unused controls are hidden.
bool CSoilLayerDlg::OnInitDialog() {
    for (CMarkupStatic* line : m_lines)
        line->SetOpaque();
    // A count from a file is bounded before it sizes anything.
    m_data.layerCount = std::clamp(m_data.layerCount, 0, kMaxLayers);
    // Writing the field sends textChanged, which would otherwise reach SyncLayerCount while the
    // dialog is still being set up.
    m_syncing = true;
    const FieldBounds count = BoundsOf(CheckFieldOf(CheckFieldKey::SoilLayerCount));
    m_count->SetIntFormat(m_data.layerCount, "%2d", int(count.lower), int(count.upper));
    m_spin->SetRange(0, kMaxLayers);
    m_spin->SetPos(m_data.layerCount);
    m_syncing = false;
    ShowFormula();
    // Next would post a command that is disabled for these kinds.
    if (!codes::hasBearingFormulaScreen(m_nFormulaKind) && g_GuidedDesignMode != kSoilGuidedTemporaryJetty)
        EnableItem(kNextId, false);

    BuildGrid();
    // The base from which SyncLayerCount works out which rows to add or clear at the next change.
    m_nLayerCount = m_data.layerCount;

    if (codes::usesRoadEarthworkFormula(m_nFormulaKind)) {
        m_tipInput->setChecked(TipNEntered(m_data));
        const FieldBounds n1 = BoundsOf(CheckFieldOf(CheckFieldKey::SoilTipN1));
        const FieldBounds n2 = BoundsOf(CheckFieldOf(CheckFieldKey::SoilTipN2));
        m_n1->SetRealFormat(m_data.tipN1, "%2.0lf", n1.lower, n1.upper);
        m_n2->SetRealFormat(m_data.tipN2, "%2.0lf", n2.lower, n2.upper);
        // Set explicitly because setChecked sends toggled only when the state changes. A new check
        // box is unchecked, so for a record without entered N values the lambda would not run and
        // both fields would stay enabled.
        m_n1->setEnabled(m_tipInput->isChecked());
        m_n2->setEnabled(m_tipInput->isChecked());
        m_lowN->setChecked(SmallNFrictionConsidered(m_data));
    } else {
        for (int id : {1375, 1471, 1371, 1372, kTipCheck, kN1Field, kN2Field, kLowNCheck})
            ShowItem(id, false);
    }

    // Narrowed to whole columns: the grid opens as wide as its columns and
    // never wider; the window opens at the size that needs and not smaller.
    if (m_grid != nullptr && m_grid->GetColumnCount() > 0) {
        const QSize open = m_grid->GetExtent(m_grid->GetColumnCount(), kSoilVisibleRows);
        m_grid->setMinimumSize(open);
        m_grid->setMaximumWidth(open.width());
    }
    // The layout is recalculated first so that sizeHint takes in the grid's new minimum size. The
    // resulting size is then kept as the smallest the window may have.
    layout()->activate();
    resize(sizeHint());
    m_sizeMinTrack = size();
    CStatusBarDlg::OnInitDialog();
    return true;
}

// The first line is shown for every kind. Road earthwork kinds in SI units replace the second line
// with two alternative lines, 62525 and 62528; otherwise the second line appears if the kind has
// one.
void CSoilLayerDlg::ShowFormula() {
    const FormulaLines lines = formulaLines(m_nFormulaKind);
    SetItemText(1072, resString(lines.name));
    m_lines[0]->setText(resString(lines.first));
    const bool alternatives = codes::usesRoadEarthworkFormula(m_nFormulaKind) && isSi();
    m_lines[1]->setText(resString(lines.second));
    m_lines[1]->setVisible(!alternatives && lines.second != 0);
    m_lines[2]->setText(alternatives ? resString(62525) : QString());
    m_lines[3]->setText(alternatives ? resString(62528) : QString());
    m_lines[2]->setVisible(alternatives);
    m_lines[3]->setVisible(alternatives);
}

// Replaces the placeholder with a grid built for the formula kind. With no columns, or when
// creation fails, it returns early with m_grid already set, which is why OnInitDialog tests the
// column count as well as the pointer.
void CSoilLayerDlg::BuildGrid() {
    const int columns = SoilColumnCount(m_nFormulaKind);
    m_grid = new CGridCtrl(this);
    m_grid->EnableColumnLimits(true);
    // The grid takes the placeholder's place in the layout here: the layout
    // item a replacement hands back would otherwise be lost.
    QWidget* placeholder = GetDlgItem(kPlaceholder);
    // The index has to be taken before removeWidget, as the placeholder is no longer found in the
    // layout afterwards.
    const int at = m_gridColumn->indexOf(placeholder);
    m_gridColumn->removeWidget(placeholder);
    if (columns == 0 || !m_grid->CreateFromControl(this, kPlaceholder, columns, kSoilRows, 1, kSoilFirstRow))
        return;
    m_gridColumn->insertWidget(at, m_grid, 1);
    connect(m_grid, &CGridCtrl::cellEntered, this, &CSoilLayerDlg::OnCellEnter);
    connect(m_grid, &CGridCtrl::cellLeft, this, &CSoilLayerDlg::OnCellLeave);
    // Queued, so OnChoiceChanged changes another cell from the event loop, after the grid has
    // finished handling the selection itself.
    connect(m_grid, &CGridCtrl::choiceMade, this, &CSoilLayerDlg::OnChoiceChanged, Qt::QueuedConnection);
    CGridCtrl& g = *m_grid;
    // With a 13 pixel font a row is 15 pixels high and a character counts as 13 / 2 + 1 = 7
    // pixels, so a column of width 8 gets 56 pixels.
    const int rowHeight = kFontHeight + 2;
    const int charWidth = kFontHeight / 2 + 1;
    // The order of the entries is their index, and both lists have to keep it: OnChoiceChanged
    // copies the index of the soil type (sandy 0, cohesive 1) straight to the friction method (N
    // 0, C 1).
    m_soilList = g.AddChoiceList(QStringLiteral("砂質土\n粘性土"), 2 * rowHeight);
    m_frictionList = g.AddChoiceList(QStringLiteral("Nを使用\nCを使用"), 2 * rowHeight);
    for (int r = 0; r < kSoilRows; ++r)
        g.SetRowHeight(r, rowHeight);
    for (int c = 0; c < columns; ++c) {
        const SoilColumn col = SoilColumnOf(m_nFormulaKind, c);
        g.SetColumnWidth(c, col.width * charWidth);
        if (col.max > col.min)
            g.SetColumnLimits(c, col.min, col.max);
        if (c == 2)
            continue;  // shares the depth heading with column 1
        // Column 1 holds the upper depth and column 2 the lower one, so the heading of column 1 is
        // merged across both. Other headings are merged only downwards, over the heading rows.
        const int last = c == 1 ? 2 : c;
        g.MergeCells(c, 0, last, kSoilFirstRow - 1, false);
        g.SetCellTextAligned(c, 0, QString::fromUtf8(col.heading), kSoilAlignCentre);
    }
    g.FitColumnsToHeadings();
    InitLayerRows();
    g.show();
}

// Five layers fill rows 3 to 7 and clear the rest from row 8. With no layers row 3 is still
// painted, as the place to type the first one, and its number is taken off last because
// ShowLayerRow has just written a 1 there.
void CSoilLayerDlg::InitLayerRows() {
    const int count = countFieldValue();
    if (count > kMaxLayers || count < 0)
        return;
    const int end = count == 0 ? kSoilFirstRow + 1 : count + kSoilFirstRow;
    ShowLayerRows(kSoilFirstRow, end);
    ClearLayerRows(end, kSoilRows);
    if (count == 0)
        numberFirstRow(false);
}

// Without layers the first row is where the first one is typed: it has no
// layer number until it holds a layer, so that it never reads as one beside
// a count of 0.
void CSoilLayerDlg::numberFirstRow(bool numbered) {
    if (m_grid == nullptr)
        return;
    if (numbered)
        m_grid->SetCellFormatValue(0, kSoilFirstRow, 1, QStringLiteral("+2d"), kSoilAlignRight);
    else
        m_grid->SetCellText(0, kSoilFirstRow, QString());
}

void CSoilLayerDlg::ShowLayerRows(int first, int end) {
    for (int r = first; r < end; ++r)
        ShowLayerRow(r);
}

// Paints one layer from the record and makes its cells editable. Rows above the first layer or
// past the last possible one are ignored, so callers may pass a cursor row without checking it.
void CSoilLayerDlg::ShowLayerRow(int row) {
    const int layer = row - kSoilFirstRow;
    if (m_grid == nullptr || layer < 0 || layer >= kMaxLayers)
        return;
    CGridCtrl& g = *m_grid;
    const SoilRow values = SoilLayerRow(m_data, m_nFormulaKind, layer);
    g.SetCellFormatValue(0, row, layer + 1, QStringLiteral("+2d"), kSoilAlignRight);
    // The upper depth is not typed: it follows the lower depth of the layer above, and OnCellLeave
    // keeps it in step.
    g.SetCellReadOnly(1, row);
    g.SetCellTextAligned(1, row, upperDepthText(values.value[1]), kSoilAlignLeft);
    for (int c = 2; c < SoilColumnCount(m_nFormulaKind); ++c) {
        const SoilColumn col = SoilColumnOf(m_nFormulaKind, c);
        if (col.choice) {
            g.SetCellEditable(c, row, CellType::kDropList);
            g.SetCellType(c, row, CellType::kDropList,
                          col.field == SoilField::SoilType ? m_soilList : m_frictionList);
            g.SetCellAlignment(c, row, kSoilAlignLeft);
            g.SetCellText(c, row, QString());
            g.SelectChoice(c, row, int(values.value[c]), false);
        } else {
            g.SetCellEditable(c, row, CellType::kEdit);
            g.SetCellFormatValue(c, row, values.value[c], QString::fromUtf8(col.format), kSoilAlignRight);
        }
        // Read back from the grid and not from the record, so that StoreGrid later compares two
        // texts that went through the same formatting. A depth of 1.234 shown as 1.23 then doesn't
        // count as edited.
        shown(c, row) = g.GetCellText(c, row);
    }
}

// Blanks the rows from first up to, but not including, end and locks them, leaving the record as
// it is. The range is limited to the layer rows, so the headings can't be erased.
void CSoilLayerDlg::ClearLayerRows(int first, int end) {
    if (m_grid == nullptr)
        return;
    CGridCtrl& g = *m_grid;
    const int columns = SoilColumnCount(m_nFormulaKind);
    for (int r = std::max(first, kSoilFirstRow); r < std::min(end, kSoilRows); ++r) {
        // A null text makes StoreGrid take whatever the cell holds, since there is no earlier text
        // to compare it with.
        for (int c = 0; c < columns; ++c)
            shown(c, r) = QString();
        if (r != kSoilFirstRow) {
            for (int c = 0; c < columns; ++c) {
                if (c > 0)
                    g.SetCellReadOnly(c, r);
                g.SetCellText(c, r, QString());
            }
            continue;
        }
        // Row 3 stays an editable layer row with the default values.
        const SoilRow defaults = SoilDefaultRow(m_nFormulaKind);
        // Only values are reset here. InitLayerRows has already made the row editable and the
        // branch above doesn't lock it; its layer number is left to numberFirstRow.
        g.SetCellTextAligned(1, r, upperDepthText(0.0), kSoilAlignLeft);
        for (int c = 2; c < columns; ++c) {
            const SoilColumn col = SoilColumnOf(m_nFormulaKind, c);
            if (col.choice)
                g.SelectChoice(c, r, 0, false);
            else
                g.SetCellFormatValue(c, r, defaults.value[c], QString::fromUtf8(col.format), kSoilAlignRight);
        }
    }
}

// Copies the rows from first up to, but not including, end into the record. Row first + i goes
// into entry i of the array, which stands for layer i because the callers start at kSoilFirstRow.
void CSoilLayerDlg::StoreGrid(int first, int end) {
    if (m_grid == nullptr)
        return;
    SoilRow rows[kMaxLayers] = {};
    const int count = std::clamp(end - first, 0, kMaxLayers);
    for (int i = 0; i < count; ++i) {
        const int r = first + i;
        for (int c = 0; c < SoilColumnCount(m_nFormulaKind); ++c) {
            const SoilColumn col = SoilColumnOf(m_nFormulaKind, c);
            rows[i].value[c] = col.choice ? m_grid->GetChoiceIndex(c, r) : m_grid->GetCellDouble(c, r);
            const QString& was = shown(c, r);
            // Marks a cell as taken when it was edited or has no remembered text. The value above
            // was parsed from the displayed text, which may be rounded, so the store needs this
            // mark to tell typed figures from repainted ones.
            rows[i].taken[c] = was.isNull() || was != m_grid->GetCellText(c, r);
        }
    }
    const int before = m_nLayerCount;
    // The count goes in as a variable the store may change; when it does, the new count is written
    // to the field under m_syncing so that no rows are repainted.
    StoreSoilGrid(m_data, m_nFormulaKind, rows, count, m_nLayerCount);
    if (m_nLayerCount != before) {
        m_syncing = true;
        m_count->SetInt(m_nLayerCount, true);
        m_syncing = false;
    }
    // The grid and the record agree again.
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < SoilColumnCount(m_nFormulaKind); ++c)
            shown(c, first + i) = m_grid->GetCellText(c, first + i);
}

// Brings the rows in line with a new count in the field. Going from 5 to 3 clears rows 6 and 7;
// going from 2 to 4 paints rows 5 and 6. The record isn't changed here, so rows that come back
// show its stored values and not cell edits made since. An empty or out-of-range field changes
// nothing, which lets the user finish typing.
void CSoilLayerDlg::SyncLayerCount() {
    if (!m_bInitialized || m_syncing || m_grid == nullptr || !countFieldInRange())
        return;
    const int a = countFieldValue();
    const int b = m_nLayerCount;
    if (a < b)
        ClearLayerRows(a + kSoilFirstRow, b + kSoilFirstRow);
    else if (a > b)
        ShowLayerRows(b == 0 ? kSoilFirstRow + 1 : b + kSoilFirstRow, a + kSoilFirstRow);
    // Row 3 gains or loses its number only when the count moves from or to zero. On a rise from
    // zero the row is not repainted, so a value just typed into it stays.
    if ((a == 0) != (b == 0))
        numberFirstRow(a != 0);
    m_nLayerCount = a;
}

void CSoilLayerDlg::focusCell(int col, int row) {
    m_grid->setFocus();
    m_grid->SetCurrentCell(col, row);
}

// Inserts at the cursor without raising the count: the layers below move down within the same c
// rows and the last one has no row left.
void CSoilLayerDlg::OnInsertLayer() {
    const int c = countFieldValue();
    if (c <= 0 || c > kMaxLayers)
        return;
    m_nLayerCount = c;
    int col = 0, row = 0;
    m_grid->GetCurrentCell(col, row);
    const int layer = row - kSoilFirstRow;
    // On the last layer or below it there is nothing to move down. With 5 layers the last is layer
    // 4 in row 7, so the insert is refused from that row on; with a single layer it is refused
    // everywhere.
    if (layer >= c - 1) {
        halvane::ShowMessage(halvane::LoadResourceString(str::kCannotInsertRows),
                             halvane::LoadResourceString(str::kInsertRowsTitle),
                             halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
        m_grid->setFocus();
        return;
    }
    // Typed cells have to reach the record before its layers are shifted, because the rows are
    // repainted from the record afterwards and the edits would be lost.
    StoreGrid(kSoilFirstRow, c + kSoilFirstRow);
    std::string message, title;
    // The last layer is the one to be dropped. The question is put only when its check returns 0;
    // otherwise the insert goes ahead without asking.
    if (layer >= 0 && ValidateSoilLayer(m_data, m_nFormulaKind, c - 1, message, title) == 0) {
        if (halvane::ShowMessage(halvane::LoadResourceString(str::kInsertDropsLayers),
                                 halvane::LoadResourceString(str::kInsertRowsTitle),
                                 halvane::MessageButtons::YesNo,
                                 halvane::MessageIcon::Question) != halvane::MessageAnswer::Yes) {
            m_grid->setFocus();
            return;
        }
    }
    if (!InsertSoilLayer(m_data, layer, c))
        return;
    // Rows above the cursor keep their layers, so painting starts at the cursor row.
    ShowLayerRows(row, c + kSoilFirstRow);
    focusCell(col, row);
}

// Removes the layer at the cursor after a question. The count field isn't lowered, so all c rows
// stay and those from the cursor down are repainted from the shifted record.
void CSoilLayerDlg::OnDeleteLayer() {
    const int c = countFieldValue();
    if (c <= 0 || c > kMaxLayers)
        return;
    m_nLayerCount = c;
    int col = 0, row = 0;
    m_grid->GetCurrentCell(col, row);
    if (halvane::ShowMessage(halvane::LoadResourceString(str::kDeleteRowsQuestion),
                             halvane::LoadResourceString(str::kDeleteRowsTitle),
                             halvane::MessageButtons::YesNo,
                             halvane::MessageIcon::Question) != halvane::MessageAnswer::Yes) {
        m_grid->setFocus();
        return;
    }
    // Stored after the question, so answering No leaves the record untouched, and before the
    // deletion, so the remaining rows keep their typed values.
    StoreGrid(kSoilFirstRow, c + kSoilFirstRow);
    if (!DeleteSoilLayer(m_data, row - kSoilFirstRow, c))
        return;
    ShowLayerRows(row, c + kSoilFirstRow);
    focusCell(col, row);
}

// Shared by OK, Previous and Next. It stores the tip group and the grid, checks the whole record
// and closes the dialog with result. False means the dialog is still open with the focus on the
// faulty entry; the callers post a command only after true.
bool CSoilLayerDlg::SaveAndClose(int result) {
    EndFieldEdit();
    const int c = countFieldValue();
    if (c < 0 || c > kMaxLayers)
        return false;
    m_nLayerCount = c;
    m_data.layerCount = c;
    StoreSoilTipGroup(m_data, m_nFormulaKind, m_tipInput->isChecked(), m_n1->GetDouble(), m_n2->GetDouble(),
                      m_lowN->isChecked());
    // With a count of 0 row 3 is still read, so the store sees what was typed in the input row.
    StoreGrid(kSoilFirstRow, (c == 0 ? 1 : c) + kSoilFirstRow);
    SoilCheckFailure failure;
    if (!ValidateSoilLayers(m_data, m_nFormulaKind, failure)) {
        // A non-zero tipField is the control id of a field outside the grid. Otherwise the failure
        // names a column and a layer counted from 0, so layer 2 puts the cursor in row 5.
        if (failure.tipField != 0) {
            halvane::ShowMessage(failure.message, QApplication::applicationName().toStdString(),
                                 halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
            if (QWidget* field = GetDlgItem(failure.tipField))
                field->setFocus();
            return false;
        }
        showWarning(failure.message, failure.title);
        focusCell(failure.column, kSoilFirstRow + failure.layer);
        return false;
    }
    done(result);
    return true;
}

void CSoilLayerDlg::OnOK() {
    // Commits a cell or the count being edited; the focus stays where the
    // count's leave check puts it.
    EndFieldEdit(IDOK);
    SaveAndClose(IDOK);
}

// Handles the screen's own buttons and passes everything else, OK and Cancel included, to the base
// class.
bool CSoilLayerDlg::OnCommand(int id, int code) {
    if (code != 0)
        return CStatusBarDlg::OnCommand(id, code);
    switch (id) {
    case kSoilInsertId:
        OnInsertLayer();
        return true;
    case kSoilDeleteId:
        OnDeleteLayer();
        return true;
    case kPreviousId:
        // Closes with IDOK and not with a code of its own, so that whoever ran the dialog takes
        // the record over just as after OK. Without a poster the screen simply closes.
        if (SaveAndClose(IDOK) && m_poster)
            m_poster(halvane::cmd::kCalcConditions);
        return true;
    case kNextId:
        // Next walks on to a calculation that needs the layers.
        EndFieldEdit();
        // Checked after the pending edit is committed, because a value typed into the input row
        // can raise the count from 0 to 1. Unlike OK, Next doesn't go on when this check reports
        // the layers as missing.
        if (const IncompleteInput missing = MissingSoilLayers(countFieldValue()); missing.missing()) {
            halvane::ShowMessage(missing.message, {}, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
            m_count->setFocus();
            return true;
        }
        // Goes to the bearing formula screen, except in the guided temporary jetty mode with a
        // kind that has no such screen, where the live load setting follows. Outside that mode
        // OnInitDialog disables Next for those kinds.
        if (SaveAndClose(IDOK) && m_poster)
            m_poster(g_GuidedDesignMode == kSoilGuidedTemporaryJetty && !codes::hasBearingFormulaScreen(m_nFormulaKind)
                         ? halvane::cmd::kLiveLoadSetting[kCheckMainGirder]
                         : halvane::cmd::kBearingFormula);
        return true;
    default:
        return CStatusBarDlg::OnCommand(id, code);
    }
}

// Updates what depends on the cell just left: the layer count, the upper depth of the next layer
// and the deformation modulus.
void CSoilLayerDlg::OnCellLeave(int col, int row) {
    // A value typed into the input row of a screen without layers makes it
    // the first layer: the count says so at once.
    if (row == kSoilFirstRow && m_nLayerCount == 0 && countFieldValue() == 0 && col >= 2 &&
        shown(col, row) != m_grid->GetCellText(col, row))
        m_count->SetInt(1, true);
    // The smaller of the two counts is used because the field may already hold a number the rows
    // haven't followed. The last layer has no row below to update: with 3 layers, rows 3 and 4
    // pass their depth on and row 5 doesn't.
    const int n = std::min(countFieldValue(), m_nLayerCount);
    if (col == 2 && row >= kSoilFirstRow && row < n + kSoilFirstRow - 1)
        m_grid->SetCellTextAligned(1, row + 1, upperDepthText(m_grid->GetCellDouble(2, row)), kSoilAlignLeft);
    if (col == SoilColumnOfField(m_nFormulaKind, SoilField::NValue) && SoilNSetsModulus(m_nFormulaKind)) {
        const double n = m_grid->GetCellDouble(col, row);
        // The modulus is worked out from the whole part of N, so 12.7 counts as 12, and goes into
        // the last column. This happens each time the N cell is left with a value in range, even
        // an unchanged one, and replaces a modulus typed by hand.
        if (IsInRange(n, 1, 50)) {
            const int last = SoilColumnCount(m_nFormulaKind) - 1;
            m_grid->SetCellFormatValue(last, row, ComputeDeformationModulus(int(n)),
                                       QString::fromUtf8(SoilColumnOf(m_nFormulaKind, last).format), -1);
        }
    }
}

// Choosing a soil type also sets the friction method of that row: sandy selects N, cohesive
// selects C. It works one way only, so the user can still pick the other method afterwards. Kinds
// without a friction column give method 0 and are skipped.
void CSoilLayerDlg::OnChoiceChanged(int index, int col, int row) {
    if (col != 3 || SoilColumnOf(m_nFormulaKind, 3).field != SoilField::SoilType)
        return;
    const int method = SoilColumnOfField(m_nFormulaKind, SoilField::FrictionMethod);
    if (method != 0 && (index == 0 || index == 1))
        m_grid->SelectChoice(method, row, index, false);
}

QString CSoilLayerDlg::CellHint(int col) const {
    const SoilColumn c = SoilColumnOf(m_nFormulaKind, col);
    // Id 64055 serves both unit systems: for strengths in SI and for the unit weight otherwise.
    // The two ids therefore have to be changed together.
    const unsigned r1 = isSi() ? 64054 : 64055;
    const unsigned r2 = isSi() ? 64055 : 64056;
    switch (c.field) {
    case SoilField::Depth:
        return fromStd(FormatRangeMessage(str::kNamedRange2Decimals, "深度", c.min, c.max));
    case SoilField::SoilType:
        return resString(62529);
    case SoilField::UnitWeight:
        return fromStd(FormatRangeMessage(r1, "土の単位重量", c.min, c.max));
    case SoilField::Cohesion:
        return fromStd(FormatRangeMessage(r2, "粘着力", c.min, c.max));
    case SoilField::SkinFriction:
        return fromStd(FormatRangeMessage(r2, "周面摩擦力", c.min, c.max));
    case SoilField::Bearing:
        return fromStd(FormatRangeMessage(r2, "地盤の支持力", c.min, c.max));
    case SoilField::Unconfined:
        return fromStd(FormatRangeMessage(r2, "一軸圧縮強さ", c.min, c.max));
    // The upper limit of 50 is fixed here and matches the range in which OnCellLeave works out the
    // modulus; the lower one comes from the column.
    case SoilField::NValue:
        return fromStd(FormatText(std::string(halvane::LoadResourceString(62521)).c_str(), int(c.min), 50));
    case SoilField::FrictionMethod:
        return QStringLiteral("周面摩擦力にＮを使うかＣを使うか選択します。");
    case SoilField::Modulus:
        return fromStd(FormatRangeMessage(str::kNamedRangeIntegers, "変形係数（水平方向地盤反力係数用）", c.min, c.max));
    default:
        return {};
    }
}

// While the count field has the focus its own hint has to stay in the status line, so moves of the
// current cell are ignored.
void CSoilLayerDlg::OnCellEnter(int col, int row) {
    if (m_count->hasFocus())
        return;
    SetStatusText(CellHint(col), 255, 0);
    // Off on the last layer, where OnInsertLayer would refuse: with 5 layers that is row 7, as 7 +
    // 1 equals 5 + 3. On rows further down the button stays on and OnInsertLayer gives the
    // warning.
    m_insert->setEnabled(row + 1 != countFieldValue() + kSoilFirstRow);
}

// Controls without a hint give an empty text, so OnFieldFocus clears the line and the previous
// field's hint doesn't linger.
QString CSoilLayerDlg::FieldHint(int id) const {
    switch (id) {
    case IDOK:
        return resString(str::kOkHint);
    case IDCANCEL:
        return resString(str::kCancelHint);
    case kSoilCountField:
        return fromStd(FormatText(std::string(halvane::LoadResourceString(str::kSoilLayerCountRange)).c_str(), 0,
                                  kMaxLayers)) +
               QStringLiteral("(↑・↓ｷｰ)");
    case kNextId:
        return resString(str::kNextHint);
    case kPreviousId:
        return resString(str::kPreviousHint);
    case kSoilInsertId:
        return resString(str::kCopyInsertRowHint);
    case kSoilDeleteId:
        return resString(str::kDeleteRowHint);
    case kTipCheck:
        return QStringLiteral("杭先端のN1, N2値を入力する場合はチェックします。");
    case kN1Field:
        return QStringLiteral("N1 の値を 1 ～ 50 の範囲で入力します。");
    case kN2Field:
        return QStringLiteral("N2 の値を 1 ～ 50 の範囲で入力します。");
    case kLowNCheck:
        return QStringLiteral("N≦2の周面摩擦を考慮する場合はチェックします。");
    default:
        return {};
    }
}

// An empty field counts as out of range here too. Leaving for Cancel is let through, so that a
// wrong count can't keep the user from giving up the edit.
void CSoilLayerDlg::OnCountLeft(int next) {
    if (countFieldInRange() || next == IDCANCEL)
        return;
    halvane::ShowMessage(FormatText("土層数を %d～%2d の範囲で入力してください。", 0, kMaxLayers), "範囲外",
                         halvane::MessageButtons::Ok, halvane::MessageIcon::Information);
    m_count->setFocus();
}

void CSoilLayerDlg::OnFieldFocus(int control, int) {
    SetStatusText(FieldHint(control), 255, 0);
}
