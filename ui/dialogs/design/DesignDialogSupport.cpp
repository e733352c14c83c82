/*
 * Supplies the button and grid builders of the design input screens, and the cell memory that
 * keeps a stored number exact while its rounded text is unedited. A screen calls remember after
 * filling a cell and value when reading it back.
 */
#include "ui/dialogs/design/DesignDialogSupport.h"

#include "ui/controls/DialogBases.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCtrl.h"

#include <QBoxLayout>

// Q_INIT_RESOURCE declares an external function, so it must be expanded outside any namespace;
// inside design_dlg it would not link.
static void initResources() {
    Q_INIT_RESOURCE(design_pictures);
}

namespace design_dlg {

QString designSuffix(int design) {
    static const char* const kSuffixes[4] = {"（床組）", "（主桁）", "（桁受け）", "（中間杭）"};
    if (design < 0 || design > 3)
        return {};
    return QString::fromUtf8(kSuffixes[design]);
}

CFocusButton* makeButton(CResizableDlg* dialog, QWidget* parent, const QString& text, int id) {
    auto* b = new CFocusButton(text, parent);
    setControlId(b, id);
    QObject::connect(b, &QPushButton::clicked, dialog, [dialog, id] { dialog->OnCommand(id, 0); });
    return b;
}

CGridCtrl* makeGrid(QWidget* parent, QBoxLayout* into, int cols, int rows, int fixedCols, int fixedRows) {
    auto* grid = new CGridCtrl(parent);
    grid->EnableColumnLimits(true);
    grid->Create(QRect(0, 0, 200, 100), parent, kPlaceholder, cols, rows, fixedCols, fixedRows);
    QFont f = grid->font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPixelSize(kFontHeight);
    grid->setFont(f);
    if (into)
        into->addWidget(grid, 1);
    return grid;
}

void ShownCells::remember(const CGridCtrl& grid, int col, int row) {
    m_texts[{col, row}] = grid.GetCellText(col, row);
}

double ShownCells::value(const CGridCtrl& grid, int col, int row, double original) {
    const auto it = m_texts.find({col, row});
    if (it == m_texts.end())
        return grid.GetCellDouble(col, row);
    const QString text = grid.GetCellText(col, row);
    // With 1.23456 stored and "1.235" shown, an untouched cell returns 1.23456; once "1.3" is
    // typed, the cell's own number is returned and "1.3" becomes the remembered text.
    if (it->second == text)
        return original;
    it->second = text;
    return grid.GetCellDouble(col, row);
}

void initDesignPictures() {
    static const bool done = [] {
        initResources();
        return true;
    }();
    (void)done;
}

} // namespace design_dlg
