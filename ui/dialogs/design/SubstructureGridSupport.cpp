/*
 * Stateless helpers for grids with two heading rows, with the grid, the font height and any kept
 * cells passed in by the caller. Column set-up and the grade list belong to the building of a
 * page, filling and clearing to its single rows. sizeToOpening measures the grid, so it has to
 * follow the set-up.
 */
#include "ui/dialogs/design/SubstructureGridSupport.h"

#include "input/RangeTest.h"
#include "ui/controls/GridCtrl.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

#include <algorithm>

namespace sub_dlg {

using member_dlg::kAlignCentre;
using member_dlg::kAlignLeft;
using member_dlg::kAlignRight;

void setupSectionColumns(CGridCtrl* grid, int h) {
    constexpr int kUnits[kSectionColumns] = {3, 10, 5, 5, 5, 5};
    for (int c = 0; c < kSectionColumns; ++c)
        grid->SetColumnWidth(c, kUnits[c] * (h / 2 + 1));
    member_dlg::SetupSectionHeadings(grid, h, false);
}

void fillSectionColumns(CGridCtrl* g, int row, const SMemberSection& m) {
    g->SetCellFormatValue(0, row, row - 1, QStringLiteral("+d"), kAlignCentre);
    g->SetCellTextAligned(1, row, member_dlg::sectionTypeName(m.shapeType), kAlignLeft);
    g->SetCellFormatValue(2, row, m.H, QStringLiteral("+4.0f"), kAlignRight);
    g->SetCellFormatValue(3, row, m.B, QStringLiteral("+4.0f"), kAlignRight);
    g->SetCellFormatValue(4, row, m.t1, QStringLiteral("+4.1f"), kAlignRight);
    g->SetCellFormatValue(5, row, m.t2, QStringLiteral("+4.1f"), kAlignRight);
}

void clearRow(CGridCtrl* grid, member_dlg::KeptCells& kept, int row) {
    for (int c = 0; c < grid->GetColumnCount(); ++c) {
        // Column 0 holds just the row number, so it is blanked without being locked again.
        if (c > 0)
            grid->SetCellReadOnly(c, row);
        grid->SetCellText(c, row, QStringLiteral(" "));
        kept.forget(c, row);
    }
}

void sizeToOpening(CGridCtrl* grid) {
    const QSize full = grid->FullSize();
    const int opening = kOpeningWidth + 2 * grid->frameWidth();
    // With a frame of 1 pixel the opening is 1286 + 2 = 1288. A grid 1400 wide then gets a minimum
    // width of 1288 and extra height for the scroll bar, so the bar does not cover the last row.
    const int bar = full.width() > opening ? grid->ScrollBarExtent() : 0;
    grid->setMaximumSize(full + QSize(0, bar));
    grid->setMinimumSize(QSize(std::min(full.width(), opening), full.height() + bar));
}

int addGradeList(CGridCtrl* grid, int h) {
    QString grades;
    for (unsigned id = 64701; id <= 64704; ++id)
        grades += (id > 64701 ? QStringLiteral("\n") : QString()) + common_dlg::resString(id);
    return grid->AddChoiceList(grades, 5 * h);
}

} // namespace sub_dlg
