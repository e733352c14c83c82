/*
 * Shows a grid filled with sample soil-layer rows. The constructor only lays out a label and a
 * framed placeholder; OnInitDialog creates the grid from that placeholder, fills it, shows it and
 * then runs the base class's initialisation. Until OnInitDialog has run, grid() returns null.
 */
#include "tools/screens/GridGallery.h"

#include "ui/controls/GridCtrl.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kPlaceholderId = 1100;
constexpr int kRows = 2 + 12; // two heading rows, more data rows than fit
}  // namespace

GridGallery::GridGallery(QWidget* parent) : CStatusBarDlg(0, parent) {
    setWindowTitle(QStringLiteral("グリッド"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("土層データ"), this));
    auto* placeholder = new QFrame(this);
    // The name carries the id that OnInitDialog passes to CreateFromControl; both take it from
    // kPlaceholderId and must stay in step.
    placeholder->setObjectName(QStringLiteral("control%1").arg(kPlaceholderId));
    placeholder->setFrameShape(QFrame::StyledPanel);
    placeholder->setFrameShadow(QFrame::Sunken);
    placeholder->setFixedSize(560, 190);
    layout->addWidget(placeholder);
}

bool GridGallery::OnInitDialog() {
    m_grid = new CGridCtrl(this);
    m_grid->EnableColumnLimits(true);
    if (!m_grid->CreateFromControl(this, kPlaceholderId, 7, kRows, 1, 2))
        return false;
    CGridCtrl& g = *m_grid;
    const int widths[] = {40, 80, 80, 90, 70, 70, 60};
    for (int c = 0; c < 7; ++c)
        g.SetColumnWidth(c, widths[c]);
    g.SetRowHeight(0, 22);
    g.SetRowHeight(1, 22);

    // Headings: the layer column over both rows, one heading over two columns.
    g.MergeCells(0, 0, 0, 1, false);
    // The arguments run first column, first row, last column, last row: this joins columns 1 and 2
    // in row 0, which is why the third text of the top heading is empty.
    g.MergeCells(1, 0, 2, 0, false);
    const char* top[] = {"層", "地盤定数", "", "土質", "区分", "深さ", "部材"};
    const char* second[] = {"", "(kN/m^2)", "ｆ_s", "種類", "向き", "(m)", "参照"};
    for (int c = 0; c < 7; ++c) {
        g.SetCellTextAligned(c, 0, QString::fromUtf8(top[c]), 1);
        g.SetCellTextAligned(c, 1, QString::fromUtf8(second[c]), 1);
    }

    const int soil = g.AddChoiceList(QStringLiteral("砂質土\n粘性土\n礫質土"), 80);
    const int side = g.AddChoiceList(QStringLiteral("左\n右\n両側"), 80);
    const int fs = g.AddChoiceList(QStringLiteral("10\n20\n30\n40\n50\n60\n70\n80"), 80);
    g.SetColumnLimits(1, 0.0, 100.0);
    g.SetColumnLimits(2, 0.0, 80.0);
    g.SetColumnLimits(5, 0.0, 50.0);
    // Data starts below the two heading rows, so row 2 is layer 1 and row 13 is layer 12.
    for (int r = 2; r < kRows; ++r) {
        const int layer = r - 1;
        g.SetCellTextAligned(0, r, QString::number(layer), 1);
        g.SetCellFormatValue(1, r, 15.0 + 0.75 * layer, "+6.2f", 2);
        g.SetCellType(2, r, CellType::kEditDrop, fs);
        // The value is 10 times the layer, so from layer 9 (row 10, value 90) on it passes the
        // column's upper limit of 80.
        g.SetCellFormatValue(2, r, 10.0 * layer, "+d", 2);
        g.SetCellType(3, r, CellType::kDropList, soil);
        // layer % 2 passes 0 or 1 here, while the side column's layer % 3 runs through 0, 1 and 2.
        g.SelectChoice(3, r, layer % 2, false);
        g.SetCellType(4, r, CellType::kStepChoice, side);
        g.SelectChoice(4, r, layer % 3, false);
        g.SetCellReadOnly(5, r);
        g.SetCellFormatValue(5, r, 1.5 * layer, "5.1f", 2);
        g.SetCellType(6, r, CellType::kButton, 0);
        g.SetCellTextAligned(6, r, QStringLiteral("参照"), 1);
    }
    // A value beyond its column's limits is drawn red.
    g.SetCellValue(1, 7, 120.5);
    // The current cell with a selection of several cells around it.
    g.SetCurrentCell(1, 3);
    g.SetSelection({1, 2, 3, 5});
    m_grid->show();
    return CStatusBarDlg::OnInitDialog();
}
