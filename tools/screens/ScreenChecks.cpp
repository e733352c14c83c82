/*
 * Inspects a live Qt window and returns what looks wrong on it as lines of text. LookFaults walks
 * the shown child widgets, sends each label, button, group box or grid to the check for its kind,
 * and then tests the widget's place in the window. HintFaults instead moves the focus through a
 * dialog and measures the status bar text after each move, so it needs a window that can become
 * active and leaves focus and current cells changed. The helpers append to the list they are given
 * and keep no state between windows.
 */
#include "tools/screens/ScreenChecks.h"

#include "ui/controls/DialogBases.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/MarkupStatic.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSizeGrip>
#include <QStatusBar>

#include <algorithm>

namespace {

// The status bar draws its message 6 pixels in from the left and ends it 12
// pixels before the right edge, or at the size grip.
constexpr int kBarTextLeft = 6;
constexpr int kBarTextRightGap = 12;
// Room a button's caption needs beside its text: the frame and padding of a
// push button on each side, the indicator and gap of a check box.
constexpr int kButtonTextMargin = 3;
constexpr int kIndicatorWidth = 18;
// A grid up to this much larger than its rows and columns shows no band: the
// difference is a sunken edge drawn inside the frame.
constexpr int kEdgeTolerance = 2;

// Falls back on the class name for a widget without an object name.
QString describe(const QWidget& widget, const QString& text) {
    const QString name = widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                                        : widget.objectName();
    // The two-argument arg fills both places in one pass, so a "%2" inside the name is not taken
    // for a marker.
    return QStringLiteral("%1 \"%2\"").arg(name, text);
}

// findChildren also returns widgets on hidden pages and the contents of child dialogs. The first
// test drops the hidden ones without needing the window itself to be on screen; the second drops
// those that belong to another top-level window.
bool isShown(const QWidget& widget, const QWidget& window) {
    return widget.isVisibleTo(&window) && widget.window() == &window;
}

// A "&" before a letter, which only a label with a buddy turns into an
// underline.
bool showsAmpersand(const QString& text) {
    // "&Save" matches, "Save & close" does not, as a blank follows its "&". The pattern is static
    // so that it is compiled once.
    static const QRegularExpression mnemonic(QStringLiteral("&[^&\\s]"));
    return text.contains(mnemonic);
}

void labelFaults(const QLabel& label, QStringList& faults) {
    const QString text = label.text();
    if (text.isEmpty() || !label.pixmap().isNull())
        return;
    // A mark-up control is excused from the "^" and "&" tests, but its width is still checked
    // below.
    const bool markup = qobject_cast<const CMarkupStatic*>(&label) != nullptr;
    if (!markup && text.contains(u'^'))
        faults << QStringLiteral("raw mark-up on %1").arg(describe(label, text));
    if (!markup && !label.buddy() && label.textFormat() != Qt::RichText && showsAmpersand(text))
        faults << QStringLiteral("literal & on %1").arg(describe(label, text));
    // A label that wraps can be narrower than its text, so only labels without word wrap are
    // measured.
    if (!label.wordWrap() && label.width() < label.minimumSizeHint().width())
        faults << QStringLiteral("cut %1: %2 of %3 pixels")
                      .arg(describe(label, text))
                      .arg(label.width())
                      .arg(label.minimumSizeHint().width());
}

void buttonFaults(const QAbstractButton& button, QStringList& faults) {
    const QString text = button.text();
    if (text.trimmed().isEmpty())
        return;
    if (text.contains(u'^'))
        faults << QStringLiteral("raw mark-up on %1").arg(describe(button, text));
    // A push button's caption is centred with a little room either side; a
    // check or radio button's follows its indicator.
    int need = button.fontMetrics().horizontalAdvance(QString(text).remove(u'&'));
    // A caption 40 pixels wide needs 46 on a push button and 58 on a check or radio button. Other
    // kinds of button have no known margin here and leave without a width test.
    if (qobject_cast<const QPushButton*>(&button))
        need += 2 * kButtonTextMargin;
    else if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button))
        need += kIndicatorWidth;
    else
        return;
    // The width was measured as if on one line, so it says nothing about a caption with line
    // breaks.
    if (!text.contains(u'\n') && button.width() < need)
        faults << QStringLiteral("cut %1: %2 of %3 pixels").arg(describe(button, text)).arg(button.width()).arg(need);
}

// Judges by the first character after trimming: "-3.5" and ".5" pass, "H-300" does not. Empty text
// passes too, so a blank cell is not taken for a name.
bool startsLikeNumber(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() || t[0].isDigit() || t[0] == u'-' || t[0] == u'+' || t[0] == u'.';
}

void gridFaults(const CGridCtrl& grid, QStringList& faults) {
    const GridModel& model = grid.Model();
    if (!model.IsCreated())
        return;
    const QString name = describe(grid, QStringLiteral("grid %1").arg(grid.GetId()));
    // A grid with either bar always on is excused from the size test.
    const bool bars = grid.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                      grid.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const int frame = 2 * grid.frameWidth();
    // With a frame width of 1 and columns totalling 200, a grid up to 204 pixels wide passes and
    // one of 205 is reported. The message gives 202, the size without the tolerance.
    if (!bars && (grid.width() > model.TotalWidth() + frame + kEdgeTolerance ||
                  grid.height() > model.TotalHeight() + frame + kEdgeTolerance))
        faults << QStringLiteral("%1 larger than its rows and columns: %2x%3 for %4x%5")
                      .arg(name)
                      .arg(grid.width())
                      .arg(grid.height())
                      .arg(model.TotalWidth() + frame)
                      .arg(model.TotalHeight() + frame);
    const int fixedCols = model.GetFixedColumnCount();
    const int fixedRows = model.GetFixedRowCount();
    for (int col = 0; col < model.GetColumnCount(); ++col) {
        for (int row = 0; row < model.GetRowCount(); ++row) {
            const QString text = QString::fromStdString(model.CellText(col, row));
            const int width = model.CellWidth(col, row);
            const int height = model.CellHeight(col, row);
            // A column or row of zero size shows nothing, so its text cannot be cut.
            if (text.isEmpty() || width == 0 || height == 0)
                continue;
            // A cell is a heading when it lies in a fixed row or in a fixed column; one of the two
            // is enough.
            if (row < fixedRows || col < fixedCols) {
                const QStringList lines = text.split(u'\n');
                int widest = 0;
                for (const QString& line : lines)
                    widest = std::max(widest, grid.TextLineWidth(line, col, row));
                // The widest line counts for the width and the number of lines for the height: two
                // lines in a font 12 pixels high need 24.
                if (widest > width || int(lines.size()) * model.FontHeight() > height)
                    faults << QStringLiteral("%1: heading \"%2\" cut (%3x%4 in %5x%6)")
                                  .arg(name, text)
                                  .arg(widest)
                                  .arg(int(lines.size()) * model.FontHeight())
                                  .arg(width)
                                  .arg(height);
                // Headings stop here, so the test for red names sees only the cells outside the
                // fixed rows and columns.
                continue;
            }
            if (!startsLikeNumber(text) && model.ShowsRed(col, row, text.toStdString()))
                faults << QStringLiteral("%1: name \"%2\" drawn red").arg(name, text);
        }
    }
}

} // namespace

QStringList LookFaults(const QWidget& window) {
    QStringList faults;
    const QRect inside = window.rect();
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        // Also keeps widgets of other top-level windows away from mapTo below, which needs window
        // to be an ancestor of the widget.
        if (!isShown(*w, window))
            continue;
        if (auto* label = qobject_cast<const QLabel*>(w))
            labelFaults(*label, faults);
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            buttonFaults(*button, faults);
        else if (auto* group = qobject_cast<const QGroupBox*>(w); group && group->title().contains(u'^'))
            faults << QStringLiteral("raw mark-up on %1").arg(describe(*group, group->title()));
        else if (auto* grid = qobject_cast<const CGridCtrl*>(w))
            gridFaults(*grid, faults);
        // Position is converted to the window's own coordinates, since a widget's own position is
        // relative to its parent. This test applies to every shown widget, whatever its kind.
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (!inside.contains(at))
            faults << QStringLiteral("%1 reaches outside the window").arg(describe(*w, QString()));
    }
    return faults;
}

// An empty list means either that the hints fit or that none could be looked at, because the bar
// is hidden or the window did not become active.
QStringList HintFaults(CStatusBarDlg& dialog) {
    QStatusBar* bar = dialog.statusBar();
    if (!bar || !bar->isVisible())
        return {};
    // Focus events reach only the active window, and activation may arrive as an event, so events
    // are processed before the result is tested.
    dialog.activateWindow();
    QApplication::processEvents();
    if (!dialog.isActiveWindow())
        return {};
    const QSizeGrip* grip = bar->findChild<QSizeGrip*>();
    // Without a visible grip a bar 400 pixels wide ends its text at 388, which leaves room for
    // 382.
    const int right = grip && grip->isVisible() ? grip->x() : bar->width() - kBarTextRightGap;
    const int room = right - kBarTextLeft;
    const QFontMetrics metrics(bar->font());
    QStringList faults;
    QSet<QString> seen;
    // Processes pending events first so that the hint belongs to the focus just set. A cut hint
    // shared by several controls or cells is reported once.
    const auto look = [&] {
        QApplication::processEvents();
        const QString hint = dialog.statusText();
        if (metrics.horizontalAdvance(hint) <= room || seen.contains(hint))
            return;
        seen.insert(hint);
        faults << QStringLiteral("hint cut: \"%1\" (%2 of %3 pixels)")
                      .arg(hint)
                      .arg(metrics.horizontalAdvance(hint))
                      .arg(room);
    };
    const QList<QWidget*> widgets = dialog.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // Only controls reachable by Tab are visited. One with a focus proxy would pass the focus
        // on to another widget.
        if (!isShown(*w, dialog) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        w->setFocus(Qt::TabFocusReason);
        look();
        // A grid hints by the cell it enters: every cell that can be current.
        auto* grid = qobject_cast<CGridCtrl*>(w);
        if (!grid)
            continue;
        // Starts behind the fixed rows and columns, and skips read-only and covered cells.
        for (int row = grid->GetFixedRowCount(); row < grid->GetRowCount(); ++row) {
            for (int col = grid->GetFixedColumnCount(); col < grid->GetColumnCount(); ++col) {
                if (grid->GetCellType(col, row) == CellType::kReadOnly || grid->Model().IsCovered(col, row))
                    continue;
                grid->SetCurrentCell(col, row);
                look();
            }
        }
    }
    return faults;
}
