/*
 * Lays out and fills the pages of the result dialog from tables prepared elsewhere. A grid page
 * first places a frame that reserves the space; OnInitDialog then builds the table once, creates
 * the grid over that frame, fills it and fits it. Later resizes only fit the grid again, and
 * sizeHint reports the room the whole grid would need. A field page makes its rows of caption,
 * value and unit from the captions and writes the texts in OnInitDialog, finding the controls by
 * consecutive ids.
 */
#include "ui/dialogs/results/ResultGridPage.h"

#include "input/ResultPages.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/GridCtrl.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kResultAlignLeft = 0;
constexpr int kResultAlignCentre = 1;
constexpr int kResultAlignRight = 2;
const QSize kLargestPage(1100, 640);  // pixels: a page asks for no more

int gridAlign(ResultAlign a) {
    switch (a) {
    case ResultAlign::Left: return kResultAlignLeft;
    case ResultAlign::Centre: return kResultAlignCentre;
    default: return kResultAlignRight;
    }
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// ---- shared

CResultPageDlg::CResultPageDlg(int templateId, QWidget* parent) : CChildPageDlg(templateId, parent) {
    m_nPageId = unsigned(templateId);
}

// Taking the array by reference fixes its length at compile time, so the copy size matches the
// source. The count is stored as given; the caller keeps it between 0 and kMaxCheckMembers.
void CResultPageDlg::SetMembers(const SMemberSection (&members)[kMaxCheckMembers], int count) {
    std::memcpy(m_members, members, sizeof m_members);
    m_memberCount = count;
}

QPoint CResultPageDlg::toPixels(int x, int y) const {
    // A dialog unit is a quarter of the average character width across and
    // an eighth of the line height down.
    const QFontMetrics fm(font());
    return {x * fm.averageCharWidth() / 4, y * fm.height() / 8};
}

// With an average character width of 6 and a line height of 12 pixels, the default 338 by 152
// units become 507 by 228 pixels.
QSize CResultPageDlg::sizeHint() const {
    const QPoint p = toPixels(m_templateSize.width(), m_templateSize.height());
    return {p.x(), p.y()};
}

// ---- grid pages

CResultGridPage::CResultGridPage(int templateId, QWidget* parent) : CResultPageDlg(templateId, parent) {}

// Has to run after construction, since PlaceholderUnits and CreateExtraControls are virtual and a
// base constructor would not reach the derived versions, and before OnInitDialog, which looks the
// frame up by its id.
void CResultGridPage::CreateControls() {
    const QRect units = PlaceholderUnits();
    const QPoint topLeft = toPixels(units.x(), units.y());
    const QPoint size = toPixels(units.width(), units.height());
    auto* placeholder = new QFrame(this);
    setControlId(placeholder, kPlaceholderId);
    placeholder->setFrameShape(QFrame::StyledPanel);
    placeholder->setFrameShadow(QFrame::Sunken);
    m_rcPlaceholder = QRect(topLeft, QSize(size.x(), size.y()));
    placeholder->setGeometry(m_rcPlaceholder);
    CreateExtraControls();
}

bool CResultGridPage::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    const ResultGrid table = BuildGrid();
    ApplyLabel(table);
    m_grid = new CGridCtrl(this);
    if (!m_grid->CreateFromControl(this, kPlaceholderId, table.columnCount(), table.rowCount(), table.fixedColumns,
                                   table.headingRows))
        return true;
    m_grid->SetAllReadOnly();
    // Only to read: the grid leaves the Tab order.
    m_grid->setFocusPolicy(Qt::NoFocus);
    FillGrid(table);
    m_grid->show();
    FitGrid();
    return true;
}

void CResultGridPage::FillGrid(const ResultGrid& table) {
    // QFontInfo gives the pixel size in use even for a font set in points. At 12 pixels a width
    // unit is 7, a data row 16 and a heading row 32 pixels, so a column of 10 units is 70 wide.
    const int h = std::abs(QFontInfo(GetDialogFont()).pixelSize());
    const int unit = h / 2 + 1;
    const int rowHeight = h + 4;
    for (int c = 0; c < table.columnCount(); ++c)
        m_grid->SetColumnWidth(c, unit * table.widthUnits[size_t(c)]);
    for (int r = 0; r < table.rowCount(); ++r)
        m_grid->SetRowHeight(r, r < table.headingRows ? 2 * rowHeight : rowHeight);
    for (const ResultMerge& m : table.merges)
        m_grid->MergeCells(m.col1, m.row1, m.col2, m.row2, false);
    for (int r = 0; r < table.headingRows; ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            m_grid->SetCellTextAligned(c, r, fromUtf8(table.headings[size_t(r)][size_t(c)]), kResultAlignCentre);
    for (int i = 0; i < int(table.rows.size()); ++i) {
        // Data rows follow the headings: with two heading rows, data row 0 goes to grid row 2.
        const int r = table.headingRows + i;
        for (int c = 0; c < table.columnCount(); ++c) {
            const ResultCell& cell = table.rows[size_t(i)][size_t(c)];
            m_grid->SetCellTextAligned(c, r, fromUtf8(cell.text), gridAlign(table.align[size_t(c)]));
            if (cell.mark == ResultMark::Over)
                m_grid->SetCellTextColor(c, r, QColor(255, 0, 0));
            else if (cell.mark == ResultMark::Within)
                m_grid->SetCellTextColor(c, r, QColor(0, 0, 255));
        }
    }
}

void CResultGridPage::FitGrid() {
    if (!m_grid)
        return;
    // The space stretches with the page from the placeholder's corner; the
    // grid takes what its columns and rows need of it, no more.
    const QPoint margin = toPixels(3, 3);
    const int w = width() - m_rcPlaceholder.x() - margin.x();
    // A page with controls below the grid keeps the placeholder's height, so the grid cannot grow
    // over them.
    const int h = GrowsDown() ? height() - m_rcPlaceholder.y() - margin.y() : m_rcPlaceholder.height();
    // A grid that fits whole needs no scroll bar: the fitting size would
    // count the bars the grid showed while it was small.
    const QSize full = m_grid->FullSize();
    const QSize fit = full.width() <= w && full.height() <= h
                          ? full
                          : m_grid->GetFittingSize(std::max(w, 1), std::max(h, 1));
    m_grid->setGeometry(QRect(m_rcPlaceholder.topLeft(), fit));
}

QSize CResultGridPage::sizeHint() const {
    QSize size = CResultPageDlg::sizeHint();
    if (!m_grid)
        return size;
    // Room for the whole grid where the screen allows, so that a page opens
    // without scrolling; the page never asks for less than its template.
    const QSize full = m_grid->FullSize();
    const QPoint margin = toPixels(3, 3);
    // The extra pixel leaves FitGrid a little more than the full size. With the corner at 4, a
    // margin of 4 and a grid 500 wide, the page asks for 509, and FitGrid then has 501 to place
    // the 500 in.
    QSize need(m_rcPlaceholder.x() + full.width() + margin.x() + 1, size.height());
    if (GrowsDown())
        need.setHeight(m_rcPlaceholder.y() + full.height() + margin.y() + 1);
    // The cap applies to the grid's wish and not to the template: a need of 1400 by 500 over a
    // template of 507 by 228 gives 1100 by 500.
    return size.expandedTo(need.boundedTo(kLargestPage));
}

void CResultGridPage::resizeEvent(QResizeEvent* event) {
    CChildPageDlg::resizeEvent(event);
    // Layout can resize the page before it is initialised; OnInitDialog makes the first fit
    // itself.
    if (m_bInitialized)
        FitGrid();
}

// ---- field pages

CResultFieldPage::CResultFieldPage(int templateId, QWidget* parent, std::vector<const char*> captions, int firstEdit,
                                   int firstUnit)
    : CResultPageDlg(templateId, parent), m_captions(std::move(captions)), m_firstEdit(firstEdit),
      m_firstUnit(firstUnit) {}

void CResultFieldPage::CreateControls() {
    auto* fields = new QGridLayout;
    for (int i = 0; i < int(m_captions.size()); ++i) {
        auto* edit = new QLineEdit(this);
        // Row i owns the ids m_firstEdit + i and m_firstUnit + i, which Edit and Unit rely on, so
        // the two ranges must not overlap.
        setControlId(edit, m_firstEdit + i);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(toPixels(60, 0).x());
        auto* unit = new QLabel(QStringLiteral("kN"), this);
        setControlId(unit, m_firstUnit + i);
        fields->addWidget(new QLabel(QString::fromUtf8(m_captions[size_t(i)]), this), i, 0);
        fields->addWidget(edit, i, 1);
        fields->addWidget(unit, i, 2);
    }
    // Top left and of fixed size: the page does not follow the dialog's size.
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    outer->addStretch(1);
    fields->setColumnStretch(3, 1);
}

QLineEdit* CResultFieldPage::Edit(int i) const {
    return qobject_cast<QLineEdit*>(GetDlgItem(m_firstEdit + i));
}

QLabel* CResultFieldPage::Unit(int i) const {
    return qobject_cast<QLabel*>(GetDlgItem(m_firstUnit + i));
}

bool CResultFieldPage::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    const std::vector<ResultField> fields = Fields();
    // The shorter of the two lists decides; a row without a field keeps an empty value and the
    // unit kN.
    for (int i = 0; i < int(fields.size()) && i < int(m_captions.size()); ++i) {
        if (QLineEdit* e = Edit(i))
            e->setText(fromUtf8(fields[size_t(i)].value));
        if (QLabel* u = Unit(i))
            u->setText(fromUtf8(fields[size_t(i)].unit));
    }
    return true;
}
