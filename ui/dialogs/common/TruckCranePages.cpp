/*
 * Edits one truck-crane record on two tab pages, one for the axles on the road and one for the
 * outrigger floats. The holder hands in the record and the register mode before OnInitDialog fills
 * the controls; typed values reach m_data when Collect(true) runs, after which Data() gives them
 * back. Refresh goes the other way and rewrites the controls whose value differs between m_data
 * and m_shownData, so both must be set first. On the travelling page a valid axle count drives the
 * grid rows, the figure and its labels through ApplyAxleCount. Control ids tie fields, grid rows
 * and figure labels together by fixed offsets, so renumbering one group breaks the focus and
 * highlight code.
 */
#include "ui/dialogs/common/TruckCranePages.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"
#include "input/InputRangeChecks.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/MarkupStatic.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/InputValidation.h"
#include "ui/dialogs/common/LoadDialogSupport.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cassert>
#include <span>
#include <string>

using namespace load_dlg;

namespace {

constexpr int kMinAxles = 2;

// Both the grid's column limits and the hint text take the range from here, so the range told to
// the user is the one the column is given.
FieldBounds floatShare() {
    return BoundsOf(CheckFieldOf(CheckFieldKey::TruckFloatShare));
}
constexpr int kMaxAxles = kMaxTruckAxles;
// The picture id is this base plus the axle count: 2 axles show 180 and 6 axles show 184.
constexpr int kTruckPagePictureBase = 178;
// Axle k has label id 1267 + k, which gives 1268 to 1273. OnCellEnter and OnLabelClick rely on
// this arithmetic.
constexpr int kAxleLabelFirst = 1268;     // "１" .. "６"
// Spacing i has label id 1260 + i, which gives 1261 to 1265.
constexpr int kSpacingLabelFirst = 1261;  // "Ｂ" of spacing 1 .. 5
constexpr int kAxleLabelY = 122;
constexpr int kSpacingLabelY = 168;
// Template places (six axles) in picture coordinates.
constexpr int axleLabelX(int k) { return 40 + 60 * (k - 1); }   // k from 1
// A spacing label stands midway between its two axles: axles 1 and 2 are at x 40 and 100, spacing
// 1 at 70.
constexpr int spacingLabelX(int i) { return 70 + 60 * (i - 1); } // i from 1

// An unedited cell gives back the record's value.
double keptCell(const CGridCtrl* grid, int col, int row, const char* format, double original) {
    // The cell shows a rounded value, so reading it back would lose digits. A record value of
    // 0.12345 is shown as 0.123 under "%5.3f"; while the text still matches, 0.12345 is returned.
    // The format must have the same decimals as the one the cell was filled with, or an untouched
    // cell would count as edited. Trimming removes the padding from both sides of the comparison.
    if (grid->GetCellText(col, row).trimmed() == FormatNumber(std::string(format), original).trimmed())
        return original;
    return grid->GetCellDouble(col, row);
}

// Column widths are given in units of half the font height plus one pixel, so the grid scales with
// the dialog font. With a 16 pixel font a unit is 9 pixels, and a column of 3 units is 27 wide.
void layoutGrid(CGridCtrl* grid, const QFont& font, const int* units, int cols, int heightExtra) {
    const int h = fontPixelHeight(font);
    for (int c = 0; c < cols; ++c)
        grid->SetColumnWidth(c, units[c] * (h / 2 + 1));
    for (int r = 0; r < grid->GetRowCount(); ++r)
        grid->SetRowHeight(r, h + heightExtra);
    const QSize full = grid->GetExtent(grid->GetColumnCount(), grid->GetRowCount());
    // The frame takes room on both sides, so twice its width is added to the extent of the cells.
    grid->setFixedSize(full + QSize(2 * grid->frameWidth(), 2 * grid->frameWidth()));
    fitGridSlot(grid);
}

} // namespace

// ---- shared ---------------------------------------------------------------

CTruckPageBase::CTruckPageBase(int templateId, CStatusBarDlg* holder)
    : CChildPageDlg(templateId, holder), m_shownData{}, m_data{}, m_holder(holder) {
    m_nPageId = unsigned(templateId);
}

// Without a holder there is no status bar to write to, and the hint is dropped.
void CTruckPageBase::showHint(const QString& hint) {
    if (m_holder)
        m_holder->SetStatusText(hint, 255, 0);
}

// Moves the highlight from the previous label to the given one; 0 just clears it. An id whose
// label is missing or is not a CSelectLabel highlights nothing but is still remembered, so the
// next call has the right starting point.
void CTruckPageBase::selectLabel(int labelId) {
    if (labelId == m_selectedLabelId)
        return;
    // SetSelected only stores the state: each label is drawn again.
    if (m_selectedLabelId != 0)
        if (auto* old = qobject_cast<CSelectLabel*>(m_picture->Label(m_selectedLabelId))) {
            old->SetSelected(false);
            old->update();
        }
    m_selectedLabelId = labelId;
    m_selectedLabel = labelId == 0 ? -1 : labelId;
    if (labelId != 0)
        if (auto* now = qobject_cast<CSelectLabel*>(m_picture->Label(labelId))) {
            now->SetSelected(true);
            now->update();
        }
}

// The grid takes the focus before the cell is set because the travelling page's OnCellEnter
// ignores cells entered while the count field has the focus. In the other order the hint and
// highlight could be skipped.
void CTruckPageBase::focusCell(CGridCtrl* grid, int col, int row) {
    grid->setFocus();
    grid->SetCurrentCell(col, row);
}

// ---- travelling ------------------------------------------------------------

CTruckTravelPageDlg::CTruckTravelPageDlg(CStatusBarDlg* holder) : CTruckPageBase(kTemplateId, holder) {}

// Builds the page for the largest case, six axles; placeLabels later moves and hides labels for
// the real count. The two grids are not made here: slots with their ids hold the place until
// OnInitDialog creates them.
void CTruckTravelPageDlg::CreateControls() {
    m_picture = new CFigurePicture(kTruckPagePictureBase + kMaxAxles, this);
    setControlId(m_picture, 1257);
    // With select false the label becomes a plain CMarkupStatic, which selectLabel passes over
    // because its cast to CSelectLabel fails.
    auto addLabel = [this](int id, const QString& text, int x, int y, bool select = true) {
        QLabel* l = select ? static_cast<QLabel*>(new CSelectLabel(text, m_picture)) : new CMarkupStatic(text, m_picture);
        setControlId(l, id);
        m_picture->AddLabel(l, id, x, y);
    };
    // This id and the next are the ids of the tread and contact length fields plus 50, which
    // OnLabelClick subtracts again.
    addLabel(1258, QStringLiteral("ｌ"), 0, 66);
    addLabel(1259, QStringLiteral("ｂ"), 56, 18);
    addLabel(1260, QStringLiteral("ａ"), 30, 100, false);
    const char* digits[kMaxAxles] = {"１", "２", "３", "４", "５", "６"};
    for (int k = 1; k <= kMaxAxles; ++k)
        addLabel(kAxleLabelFirst + k - 1, QString::fromUtf8(digits[k - 1]), axleLabelX(k), kAxleLabelY);
    for (int i = 1; i < kMaxAxles; ++i)
        addLabel(kSpacingLabelFirst + i - 1, QStringLiteral("Ｂ"), spacingLabelX(i), kSpacingLabelY);

    m_count = makeEdit(this, 1205);
    connect(m_count, &CNumEdit::fieldLeft, this, [this](int, int next) { countLeft(next); });
    m_count->setFixedWidth(40);
    m_spin = new CNumSpinButton(this);
    setControlId(m_spin, 1206);
    m_spin->SetBuddy(m_count);
    m_weight = makeEdit(this, 1207);
    m_tread = makeEdit(this, 1208);
    m_contactLength = makeEdit(this, 1209);
    auto* weightUnit = new QLabel(QStringLiteral("kN"), this);
    setControlId(weightUnit, 1345);

    auto* fields = new QGridLayout;
    auto row = [&](int r, const char* caption, const char* symbol, QWidget* edit, QWidget* unit) {
        fields->addWidget(new QLabel(QString::fromUtf8(caption), this), r, 0);
        fields->addWidget(new CMarkupStatic(QString::fromUtf8(symbol), this), r, 1);
        fields->addWidget(edit, r, 2);
        fields->addWidget(unit, r, 3);
    };
    auto* countBox = new QHBoxLayout;
    countBox->addWidget(m_count);
    countBox->addWidget(m_spin);
    // A grid cell takes one widget, so the count field and its spin button share this container.
    // Its margins are set to zero to keep it in line with the fields below.
    auto* countWidget = new QWidget(this);
    countWidget->setLayout(countBox);
    countBox->setContentsMargins(0, 0, 0, 0);
    row(0, "車軸数", "ｎ", countWidget, new QLabel(QStringLiteral("軸"), this));
    row(1, "車輌重量", "Ｗ", m_weight, weightUnit);
    row(2, "ﾄﾚｯﾄﾞ幅", "ｌ", m_tread, new QLabel(QStringLiteral("m"), this));
    row(3, "車輪接地長", "ｂ", m_contactLength, new QLabel(QStringLiteral("m"), this));

    auto* grids = new QHBoxLayout;
    grids->addWidget(gridSlot(this, 1203, 200, 160), 0, Qt::AlignTop);
    grids->addWidget(gridSlot(this, 1204, 160, 140), 0, Qt::AlignTop);
    grids->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(grids);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(m_picture, 0, Qt::AlignTop);

    // An empty or out-of-range text gives -1 and leaves the rows as they are. Replacing 3 by 5
    // thus passes through the empty field without disturbing the grids, and the change comes with
    // the 5.
    connect(m_count, &QLineEdit::textChanged, this, [this] {
        // The grids and the figure follow the count as it is typed.
        if (const int n = FieldAxleCount(); n > 0 && m_bInitialized)
            ApplyAxleCount(n);
    });
}

// Fills the controls from m_data, so the record and the register mode must be set before.
// Registration mode drops the limits of the weight, tread and contact length fields and of the
// grid columns, but the axle count keeps its range because rows and figure depend on it.
bool CTruckTravelPageDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    m_shownData = m_data;
    const auto bounds = [](CheckFieldKey key) { return BoundsOf(CheckFieldOf(key)); };
    // A record with no axles yet, count 0, opens with 2. The record keeps its own count until
    // Collect stores the field's.
    const int n = std::clamp(int(m_data.axleCount), kMinAxles, kMaxAxles);
    const FieldBounds axles = bounds(CheckFieldKey::TruckAxleCount);
    m_count->SetIntFormat(n, "%2d", int(axles.lower), int(axles.upper));
    m_spin->SetRange(kMinAxles, kMaxAxles);
    m_spin->SetPos(n);
    const FieldBounds weight = bounds(CheckFieldKey::TruckVehicleWeight);
    const FieldBounds tread = bounds(CheckFieldKey::TruckTreadWidth);
    const FieldBounds contact = bounds(CheckFieldKey::TruckContactLength);
    m_weight->SetRealFormat(m_data.vehicleWeight, "%7.2lf", weight.lower, weight.upper);
    m_tread->SetRealFormat(m_data.treadWidth, "%6.3lf", tread.lower, tread.upper);
    m_contactLength->SetRealFormat(m_data.contactLength, "%6.3lf", contact.lower, contact.upper);
    if (m_registerMode == 1)
        for (CNumEdit* e : {m_weight, m_tread, m_contactLength})
            e->EnableValidation(false);
    // The caption was created as kN; unit systems other than 1 show tf instead.
    if (g_UnitSystem != 1)
        if (auto* unit = qobject_cast<QLabel*>(GetDlgItem(1345)))
            unit->setText(QStringLiteral("tf"));

    m_axleGrid = new CGridCtrl(this);
    m_axleGrid->EnableColumnLimits(m_registerMode == 0);
    // Eight rows are two heading rows plus six axles, so axle r sits in row r + 1.
    m_axleGrid->CreateFromControl(this, 1203, 3, 8, 1, 2);
    connect(m_axleGrid, &CGridCtrl::cellEntered, this, [this](int col, int row) { OnCellEnter(1203, col, row); });
    m_spacingGrid = new CGridCtrl(this);
    m_spacingGrid->EnableColumnLimits(m_registerMode == 0);
    // Seven rows are two heading rows plus the five spacings that six axles have; spacing r also
    // sits in row r + 1.
    m_spacingGrid->CreateFromControl(this, 1204, 2, 7, 1, 2);
    connect(m_spacingGrid, &CGridCtrl::cellEntered, this, [this](int col, int row) { OnCellEnter(1204, col, row); });
    const char* axleHeads[3] = {"No", "接地幅\nａ(m)", "分担比\nα"};
    for (int c = 0; c < 3; ++c) {
        // Each heading spans both heading rows, since its caption can take two lines.
        m_axleGrid->MergeCells(c, 0, c, 1, false);
        m_axleGrid->SetCellTextAligned(c, 0, QString::fromUtf8(axleHeads[c]), 1);
    }
    const char* spacingHeads[2] = {"No", "車軸間隔\nＢ(m)"};
    for (int c = 0; c < 2; ++c) {
        m_spacingGrid->MergeCells(c, 0, c, 1, false);
        m_spacingGrid->SetCellTextAligned(c, 0, QString::fromUtf8(spacingHeads[c]), 1);
    }
    if (m_registerMode == 0) {
        const FieldBounds width = bounds(CheckFieldKey::TruckAxleContactWidth);
        const FieldBounds share = bounds(CheckFieldKey::TruckAxleShare);
        const FieldBounds spacing = bounds(CheckFieldKey::TruckAxleSpacing);
        m_axleGrid->SetColumnLimits(1, width.lower, width.upper);
        m_axleGrid->SetColumnLimits(2, share.lower, share.upper);
        m_spacingGrid->SetColumnLimits(1, spacing.lower, spacing.upper);
    }
    const int axleUnits[3] = {3, 8, 8};
    const int spacingUnits[2] = {5, 9};
    layoutGrid(m_axleGrid, GetDialogFont(), axleUnits, 3, 2);
    layoutGrid(m_spacingGrid, GetDialogFont(), spacingUnits, 2, 2);
    // With -1 ApplyAxleCount can't return early for an unchanged count, and it fills all rows in
    // use from the record.
    m_appliedAxleCount = -1;
    ApplyAxleCount(n);
    m_axleGrid->show();
    m_spacingGrid->show();
    return true;
}

// Before the field exists the record's count is used, clamped to 2 to 6. After that the text
// decides: empty text, letters or a 7 give -1, and callers then leave the rows alone.
int CTruckTravelPageDlg::FieldAxleCount() const {
    if (!m_count)
        return std::clamp(int(m_data.axleCount), kMinAxles, kMaxAxles);
    bool ok = false;
    const int n = m_count->text().trimmed().toInt(&ok);
    return ok && n >= kMinAxles && n <= kMaxAxles ? n : -1;
}

// r counts axles from 1. Axle 3 is read from index 2 of the arrays and goes to row 4.
void CTruckTravelPageDlg::fillAxleRow(int r) {
    m_axleGrid->SetCellFormatValue(1, r + 1, m_data.contactWidth[r - 1], QStringLiteral("+5.3f"), 2);
    m_axleGrid->SetCellFormatValue(2, r + 1, m_data.axleLoadRatio[r - 1], QStringLiteral("+4.2f"), 2);
}

void CTruckTravelPageDlg::fillSpacingRow(int r) {
    m_spacingGrid->SetCellFormatValue(1, r + 1, m_data.axleSpacing[r - 1], QStringLiteral("+6.3f"), 2);
}

// Makes both grids and the figure follow n. Rows already in use keep what the user typed; only
// rows that come into use are filled from m_data. Going from 3 to 5 fills axles 4 and 5. The
// record is not changed here, so going from 5 to 3 and back shows the record's values again in
// rows 4 and 5, not edits that were never collected. The call does nothing before the grids exist.
void CTruckTravelPageDlg::ApplyAxleCount(int n) {
    if (n < kMinAxles || n > kMaxAxles || n == m_appliedAxleCount || !m_axleGrid)
        return;
    const int before = m_appliedAxleCount;
    for (int r = 1; r <= kMaxAxles; ++r) {
        const int row = r + 1;
        if (r <= n) {
            m_axleGrid->SetCellTextAligned(0, row, QString::number(r), 1);
            m_axleGrid->SetCellEditable(1, row, 0);
            m_axleGrid->SetCellEditable(2, row, 0);
            if (before < 0 || r > before)
                fillAxleRow(r);  // opens with the record's values
        } else {
            // Rows past the count are blanked and locked, so nothing can be typed for an axle that
            // isn't there.
            for (int c = 0; c < 3; ++c) {
                m_axleGrid->SetCellText(c, row, QString());
                if (c > 0)
                    m_axleGrid->SetCellReadOnly(c, row);
            }
        }
    }
    // n axles have n - 1 spacings: 4 axles use the rows for 1 to 2, 2 to 3 and 3 to 4.
    for (int r = 1; r < kMaxAxles; ++r) {
        const int row = r + 1;
        if (r <= n - 1) {
            m_spacingGrid->SetCellTextAligned(0, row, QStringLiteral("%1～%2").arg(r).arg(r + 1), 1);
            m_spacingGrid->SetCellEditable(1, row, 0);
            // before axles had before - 1 spacings, so going from 3 to 5 fills spacings 3 and 4.
            if (before < 0 || r > before - 1)
                fillSpacingRow(r);
        } else {
            m_spacingGrid->SetCellText(0, row, QString());
            m_spacingGrid->SetCellText(1, row, QString());
            m_spacingGrid->SetCellReadOnly(1, row);
        }
    }
    // A shrinking count can leave the current cell in a locked row, so it moves up to the last row
    // in use. With 3 axles that is row 4 of the axle grid and row 3 of the spacing grid.
    int col = 0;
    int row = 0;
    m_axleGrid->GetCurrentCell(col, row);
    if (row > n + 1)
        m_axleGrid->SetCurrentCell(col, n + 1);
    m_spacingGrid->GetCurrentCell(col, row);
    if (row > n)
        m_spacingGrid->SetCurrentCell(col, n);
    m_axleGrid->update();
    m_spacingGrid->update();
    placeLabels(n);
    m_appliedAxleCount = n;
}

// Shows the figure for n axles and moves the labels onto it. All labels first go back to their
// six-axle places, because the cases below name just the ones that move; without this, labels
// moved for an earlier count would stay there.
void CTruckTravelPageDlg::placeLabels(int n) {
    m_picture->ShowPicture(kTruckPagePictureBase + n);
    for (int k = 1; k <= kMaxAxles; ++k) {
        const int id = kAxleLabelFirst + k - 1;
        m_picture->MoveLabel(id, m_picture->TemplateRect(id).left(), m_picture->TemplateRect(id).top());
        ShowItem(id, k <= 2 || k <= n);
    }
    for (int i = 1; i < kMaxAxles; ++i) {
        const int id = kSpacingLabelFirst + i - 1;
        m_picture->MoveLabel(id, m_picture->TemplateRect(id).left(), m_picture->TemplateRect(id).top());
        ShowItem(id, i == 1 || i <= n - 1);
    }
    const auto corner = [this](int to) { return m_picture->TemplateRect(to).topLeft(); };
    const auto put = [this](int id, QPoint p) { m_picture->MoveLabel(id, p.x(), p.y()); };
    const int B1 = kSpacingLabelFirst, B2 = B1 + 1, B3 = B1 + 2, B4 = B1 + 3, B5 = B1 + 4;
    const int A2 = kAxleLabelFirst + 1, A3 = A2 + 1, A4 = A2 + 2, A5 = A2 + 3, A6 = A2 + 4;
    // The cases borrow the six-axle places. With 2 axles, axle 2 takes the place of axle 6 at x
    // 340 and the spacing that of spacing 3 at x 190, midway between 40 and 340. Where no template
    // place lies midway, the label is set just right of a neighbouring one, as spacing 1 is for 3
    // and 5 axles. Six axles need no moves.
    switch (n) {
    case 2:
        put(B1, corner(B3));
        put(A2, corner(A6));
        break;
    case 3:
        put(B1, QPoint(m_picture->TemplateRect(B2).right() + 1, m_picture->TemplateRect(B3).top()));
        put(B2, corner(B5));
        put(A2, corner(A5));
        put(A3, corner(A6));
        break;
    case 4:
        put(B2, corner(B3));
        put(B3, corner(B5));
        put(A3, corner(A5));
        put(A4, corner(A6));
        break;
    case 5:
        put(B1, QPoint(m_picture->TemplateRect(B1).right() + 1, m_picture->TemplateRect(B2).top()));
        put(B2, corner(B3));
        put(B3, corner(B4));
        put(B4, corner(B5));
        put(A2, corner(A3));
        put(A3, corner(A4));
        put(A4, corner(A5));
        put(A5, corner(A6));
        break;
    default:
        break;
    }
    m_picture->update();
}

// True reads the controls into m_data. False goes the other way but redraws just the grids and
// figure from the record, leaving the count and the three single fields untouched.
void CTruckTravelPageDlg::Collect(bool fromControls) {
    if (!fromControls) {
        m_appliedAxleCount = -1;
        ApplyAxleCount(std::clamp(int(m_data.axleCount), kMinAxles, kMaxAxles));
        return;
    }
    const int n = m_count->GetInt();
    // Kept because m_data takes the new count on the next line, while ClearTruckAxlesDropped needs
    // the old one as well.
    const int previous = m_data.axleCount;
    m_data.axleCount = n;
    m_data.vehicleWeight = keptDouble(m_weight, m_data.vehicleWeight);
    m_data.treadWidth = keptDouble(m_tread, m_data.treadWidth);
    m_data.contactLength = keptDouble(m_contactLength, m_data.contactLength);
    // The cap keeps the index inside the six-place arrays whatever number the field returns.
    for (int r = 1; r <= std::min(n, kMaxAxles); ++r) {
        m_data.contactWidth[r - 1] = keptCell(m_axleGrid, 1, r + 1, "%5.3f", m_data.contactWidth[r - 1]);
        m_data.axleLoadRatio[r - 1] = keptCell(m_axleGrid, 2, r + 1, "%4.2f", m_data.axleLoadRatio[r - 1]);
    }
    for (int r = 1; r <= std::min(n - 1, kMaxAxles - 1); ++r)
        m_data.axleSpacing[r - 1] = keptCell(m_spacingGrid, 1, r + 1, "%6.3f", m_data.axleSpacing[r - 1]);
    ClearTruckAxlesDropped(m_data, previous);
}

// Writes changed record values to the controls, comparing m_data with m_shownData, so fields whose
// value is unchanged keep their text. While the count field holds no valid count, nothing is
// refreshed.
void CTruckTravelPageDlg::Refresh() {
    if (FieldAxleCount() < 0)
        return;
    const bool countChanged = m_data.axleCount != m_shownData.axleCount;
    if (countChanged)
        m_count->SetInt(m_data.axleCount, true);
    if (CompareTol(m_data.vehicleWeight, m_shownData.vehicleWeight) != 0)
        m_weight->SetDouble(m_data.vehicleWeight, true);
    if (CompareTol(m_data.contactLength, m_shownData.contactLength) != 0)
        m_contactLength->SetDouble(m_data.contactLength, true);
    if (CompareTol(m_data.treadWidth, m_shownData.treadWidth) != 0)
        m_tread->SetDouble(m_data.treadWidth, true);
    const bool arrays = DoubleArraysDiffer(m_data.contactWidth, m_shownData.contactWidth, kMaxAxles) ||
                        DoubleArraysDiffer(m_data.axleLoadRatio, m_shownData.axleLoadRatio, kMaxAxles) ||
                        DoubleArraysDiffer(m_data.axleSpacing, m_shownData.axleSpacing, kMaxAxles - 1);
    // Setting the count may already have run ApplyAxleCount through textChanged, which fills just
    // the added rows. The reset to -1 makes the rows in use all take the new values.
    if (countChanged || arrays) {
        m_appliedAxleCount = -1;
        ApplyAxleCount(std::clamp(int(m_data.axleCount), kMinAxles, kMaxAxles));
    }
}

// Puts the focus on the input a failed check points to. Row counts from 0, so row 0 is the first
// axle or spacing, in grid row 2. Codes not listed are a control id plus 100: 1307 focuses field
// 1207, and a code without a matching control changes nothing.
void CTruckTravelPageDlg::FocusFailure(int code, int row) {
    switch (code) {
    case 1:
    case 2:
        focusCell(m_axleGrid, 1, row + 2);
        break;
    case 5:
    case 6:
        focusCell(m_axleGrid, 2, row + 2);
        break;
    case 10:
    case 11:
        focusCell(m_spacingGrid, 1, row + 2);
        break;
    default:
        if (QWidget* field = GetDlgItem(code - 100))
            field->setFocus();
        break;
    }
}

// Registration mode asks for a value without naming a range, except for the axle count, whose
// limits hold in both modes. The column matters just for the axle grid. An unknown id gives a null
// string, which OnFieldFocus uses to leave the current hint standing.
QString CTruckTravelPageDlg::hintOf(int id, int col) const {
    const bool reg = m_registerMode == 1;
    const auto hint = [](unsigned text, CheckFieldKey key) {
        const FieldBounds b = BoundsOf(CheckFieldOf(key));
        return rangeHint(text, b.lower, b.upper);
    };
    switch (id) {
    case 1205: {
        const FieldBounds b = BoundsOf(CheckFieldOf(CheckFieldKey::TruckAxleCount));
        return intHint(61602, int(b.lower), int(b.upper)) + QStringLiteral("(↑・↓ｷｰ)");
    }
    case 1207:
        return reg ? QStringLiteral("車両重量を入力してください。") : hint(61594, CheckFieldKey::TruckVehicleWeight);
    case 1208:
        return reg ? QStringLiteral("ﾄﾚｯﾄﾞ幅を入力してください。") : hint(61595, CheckFieldKey::TruckTreadWidth);
    case 1209:
        return reg ? QStringLiteral("車輪接地長を入力してください。") : hint(61596, CheckFieldKey::TruckContactLength);
    case 1203:
        if (col == 2)
            return reg ? QStringLiteral("分担比を入力してください。") : hint(61591, CheckFieldKey::TruckAxleShare);
        return reg ? QStringLiteral("車輪接地幅を入力してください。") : hint(61590, CheckFieldKey::TruckAxleContactWidth);
    case 1204:
        return reg ? QStringLiteral("車軸間隔を入力してください。") : hint(61592, CheckFieldKey::TruckAxleSpacing);
    default:
        return QString();
    }
}

void CTruckTravelPageDlg::OnCellEnter(int grid, int col, int row) {
    // ApplyAxleCount may move the current cell while the user is still typing the count; without
    // this return the grid's hint would replace the count's.
    if (m_count && m_count->hasFocus())
        return;
    showHint(hintOf(grid, col));
    const int r = row - 1;  // data row from 1
    // Heading rows give r below 1 and have no label. Row 3 gives r 2: label 1269 for axle 2, or
    // 1262 for spacing 2.
    if (r >= 1)
        selectLabel(grid == 1203 ? 1267 + r : 1260 + r);
}

void CTruckTravelPageDlg::countLeft(int next) {
    if (next != IDCANCEL && FieldAxleCount() < 0) {
        showInfo(FormatText("車軸数を %d～%2d の範囲で入力してください。", kMinAxles, kMaxAxles), "範囲外");
        // The user may have left by switching to the other tab. This page has to be in front again
        // before its count field can take the focus.
        if (m_hOwnerTab)
            m_hOwnerTab->SetActiveTab(0);
        m_count->setFocus();
    }
}

void CTruckTravelPageDlg::OnFieldFocus(int id, int) {
    const QString hint = hintOf(id, 0);
    if (!hint.isNull())
        showHint(hint);
    // The tread and contact length fields have a label in the figure; other fields clear the
    // highlight.
    selectLabel(id == 1208 ? 1258 : id == 1209 ? 1259 : 0);
}

// A click on a label leads to its input. Label 1262 is spacing 2 and goes to row 3 if there are at
// least 3 axles; label 1270 is axle 3 and goes to row 4, in the width column. With an invalid
// count clicks are ignored, since the rows in use are then unknown.
void CTruckTravelPageDlg::OnLabelClick(int id) {
    const int n = FieldAxleCount();
    if (n < 0)
        return;
    if (id == 1258 || id == 1259) {
        if (QWidget* field = GetDlgItem(id - 50))
            field->setFocus();
    } else if (id >= 1261 && id <= 1265 && id - 1260 <= n - 1) {
        focusCell(m_spacingGrid, 1, id - 1260 + 1);
    } else if (id >= 1268 && id <= 1273 && id - 1267 <= n) {
        focusCell(m_axleGrid, 1, id - 1267 + 1);
    }
}

// ---- working ----------------------------------------------------------------

namespace {

// The six fields, their limits, formats and hints come from input/'s table
// (the order of m_edits); the register mode asks for a value without limits.
std::span<const ScreenField<STruckCrane>> workFields() {
    const auto fields = TruckCraneWorkFields();
    // m_edits, the symbols and the registration hints are indexed by position in this table, so a
    // field added or moved there must be matched here.
    assert(fields.size() == 6 && "the working page has six fields");
    return fields;
}

const char* const kWorkRegisterHints[6] = {
    "車両重量を入力してください。",           "吊り荷重を入力してください。",
    "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ前後間隔を入力してください。", "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ左右間隔を入力してください。",
    "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ接地幅を入力してください。",   "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ接地長を入力してください。",
};

} // namespace

CTruckWorkPageDlg::CTruckWorkPageDlg(CStatusBarDlg* holder) : CTruckPageBase(kTemplateId, holder) {}

// Field ids and names come from the shared table, while the symbols and units are set here by
// position. The share grid gets a slot that OnInitDialog fills.
void CTruckWorkPageDlg::CreateControls() {
    m_picture = new CFigurePicture(154, this);
    setControlId(m_picture, 1248);
    struct Label {
        int id;
        const char* text;
        int x, y;
    };
    // Labels 1249 to 1252 belong to fields 1215 to 1218 in the same order, and 1253 to 1256 to
    // rows 1 to 4 of the share grid.
    const Label labels[] = {
        {1249, "Ｂ", 192, 194}, {1250, "Ｈ", 358, 86},  {1251, "ａ", 22, 28},   {1252, "ｂ", 104, 0},
        {1253, "Ｐ_1", 62, 52}, {1254, "Ｐ_2", 302, 52}, {1255, "Ｐ_3", 62, 118}, {1256, "Ｐ_4", 302, 118},
    };
    for (const Label& l : labels) {
        auto* w = new CSelectLabel(QString::fromUtf8(l.text), m_picture);
        setControlId(w, l.id);
        m_picture->AddLabel(w, l.id, l.x, l.y);
    }
    const char* symbols[6] = {"Ｗ", "Ｔ", "Ｂ", "Ｈ", "ａ", "ｂ"};
    const auto table = workFields();
    auto* fields = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        m_edits[i] = makeEdit(this, table[size_t(i)].id);
        QLabel* unit = new QLabel(i < 2 ? QStringLiteral("kN") : QStringLiteral("m"), this);
        // The first two fields are in kN and get unit ids 1345 and 1346, by which OnInitDialog
        // finds them to show tf. The other four are lengths in metres.
        if (i < 2)
            setControlId(unit, 1345 + i);
        fields->addWidget(new QLabel(QString::fromUtf8(NameOf(table[size_t(i)])), this), i, 0);
        fields->addWidget(new CMarkupStatic(QString::fromUtf8(symbols[i]), this), i, 1);
        fields->addWidget(m_edits[i], i, 2);
        fields->addWidget(unit, i, 3);
    }
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(gridSlot(this, 1220, 180, 110), 0, Qt::AlignLeft);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(m_picture, 0, Qt::AlignTop);
}

bool CTruckWorkPageDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    m_shownData = m_data;
    const auto table = workFields();
    for (int i = 0; i < 6; ++i) {
        const ScreenField<STruckCrane>& f = table[size_t(i)];
        const FieldBounds b = BoundsOf(f);
        // f.value is a pointer to a member, so the table itself says which value of the record
        // each field edits.
        m_edits[i]->SetRealFormat(m_data.*f.value, f.displayFormat, b.lower, b.upper);
        if (m_registerMode == 1)
            m_edits[i]->EnableValidation(false);
    }
    if (g_UnitSystem != 1)
        for (int id : {1345, 1346})
            if (auto* unit = qobject_cast<QLabel*>(GetDlgItem(id)))
                unit->setText(QStringLiteral("tf"));
    m_shareGrid = new CGridCtrl(this);
    m_shareGrid->EnableColumnLimits(true);  // in both modes
    // This grid has one heading row, unlike the two on the travelling page, so float r sits in row
    // r and in index r - 1.
    m_shareGrid->CreateFromControl(this, 1220, 2, 5, 1, 1);
    connect(m_shareGrid, &CGridCtrl::cellEntered, this, [this](int, int row) {
        showHint(m_registerMode == 1 ? QStringLiteral("荷重分担比を入力してください。") : rangeHint(61591, floatShare().lower, floatShare().upper));
        if (row >= 1)
            selectLabel(1252 + row);
    });
    m_shareGrid->SetColumnLimits(1, floatShare().lower, floatShare().upper);
    m_shareGrid->SetCellTextAligned(1, 0, QStringLiteral("荷重分担比 α"), 1);
    const char* rows[4] = {"Ｐ_1", "Ｐ_2", "Ｐ_3", "Ｐ_4"};
    for (int r = 1; r <= kOutriggerFloatCount; ++r)
        m_shareGrid->SetCellTextAligned(0, r, QString::fromUtf8(rows[r - 1]), 1);
    const int units[2] = {4, 16};
    layoutGrid(m_shareGrid, GetDialogFont(), units, 2, 2);
    fillGrid();
    m_shareGrid->show();
    return true;
}

// Overwrites all four cells with the record's shares, including edits not yet collected.
void CTruckWorkPageDlg::fillGrid() {
    for (int r = 1; r <= kOutriggerFloatCount; ++r)
        m_shareGrid->SetCellFormatValue(1, r, m_data.floatLoadRatio[r - 1], QStringLiteral("+6.3f"), 2);
    m_shareGrid->update();
}

// True reads the six fields and the four shares into m_data; false refills the share grid alone.
void CTruckWorkPageDlg::Collect(bool fromControls) {
    if (!fromControls) {
        fillGrid();
        return;
    }
    const auto table = workFields();
    for (int i = 0; i < 6; ++i)
        m_data.*table[size_t(i)].value = keptDouble(m_edits[i], m_data.*table[size_t(i)].value);
    for (int r = 1; r <= kOutriggerFloatCount; ++r)
        m_data.floatLoadRatio[r - 1] = keptCell(m_shareGrid, 1, r, "%6.3f", m_data.floatLoadRatio[r - 1]);
}

// Rewrites a field just when its value moved by more than the tolerance against m_shownData. The
// shares are refilled together as soon as one differs.
void CTruckWorkPageDlg::Refresh() {
    const auto table = workFields();
    for (int i = 0; i < 6; ++i) {
        const double now = m_data.*table[size_t(i)].value;
        if (CompareTol(now, m_shownData.*table[size_t(i)].value) != 0)
            m_edits[i]->SetDouble(now, true);
    }
    if (DoubleArraysDiffer(m_data.floatLoadRatio, m_shownData.floatLoadRatio, kOutriggerFloatCount))
        fillGrid();
}

// Codes above 99 are a control id plus 100, so 1315 focuses field 1215. Lower codes leave the
// focus where it is, and the row is not used.
void CTruckWorkPageDlg::FocusFailure(int code, int) {
    if (code > 99)
        if (QWidget* field = GetDlgItem(code - 100))
            field->setFocus();
}

void CTruckWorkPageDlg::OnFieldFocus(int id, int) {
    const auto table = workFields();
    for (size_t i = 0; i < table.size(); ++i) {
        const ScreenField<STruckCrane>& f = table[i];
        if (f.id != id)
            continue;
        const FieldBounds b = BoundsOf(f);
        showHint(m_registerMode == 1 ? QString::fromUtf8(kWorkRegisterHints[i]) : rangeHint(f.hint, b.lower, b.upper));
    }
    // Fields 1215 to 1218 light up labels 1249 to 1252, so 1216 gives 1250. The other two fields
    // have no label in the figure and clear the highlight.
    selectLabel(id >= 1215 && id <= 1218 ? id - 1215 + 1249 : 0);
}

// Reverses the pairing used for the highlight: label 1250 focuses field 1216, and label 1254 goes
// to row 2 of the share grid.
void CTruckWorkPageDlg::OnLabelClick(int id) {
    if (id >= 1249 && id <= 1252) {
        if (QWidget* field = GetDlgItem(id - 1249 + 1215))
            field->setFocus();
    } else if (id >= 1253 && id <= 1256) {
        focusCell(m_shareGrid, 1, id - 1252);
    }
}
