#pragma once
// What no screen may show, looked for on a window as it is drawn. Each fault
// is one line of text naming the widget.

#include <QSize>
#include <QStringList>

class CStatusBarDlg;
class QWidget;

// The smallest screen the program is used on; a dialog with its title bar
// must fit on it.
constexpr QSize kSmallestScreen(1366, 768);
constexpr int kTitleBarHeight = 32;

// The visible widgets of window as they are now:
// - a plain label showing screen mark-up ("N/mm^2") or a literal "&" before a
//   letter (a mnemonic without a buddy), and "^" on any caption;
// - a label or button cut by its own width, a widget reaching outside the
//   window;
// - a grid whose window is larger than its rows and columns with no scroll
//   bar (an empty band), a heading wider or taller than its cell, an editable
//   cell holding a name (no number) drawn red.
QStringList LookFaults(const QWidget& window);

// The hint of every control that takes the focus, as the status bar shows it
// when the control gets the focus: a hint wider than the bar is cut. Moves
// the focus through the dialog's controls.
QStringList HintFaults(CStatusBarDlg& dialog);
