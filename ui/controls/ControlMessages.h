#pragma once
// The message path from a control to its dialog.
//
// Controls tell their dialog about focus, cell moves, choices and clicks with
// a (message, wParam, lParam) triple, as the input screens were designed.
// The numbers below are fixed: dialogs switch on them, and the grid, list and
// table controls share them with the fields and tabs.
//
// - "Sent" is a direct call: SendAppMessage returns the target's answer
//   before the control goes on.
// - "Posted" is queued: PostAppMessage delivers the triple from the event loop
//   after the current event (Qt::QueuedConnection); the answer is lost, and a
//   target destroyed in between receives nothing.
// - The target is the nearest parent widget that implements MessageTarget,
//   searched up to and including the control's window (never beyond it), so a
//   control inside a group box or a frame still reaches its dialog.
// - A page (CChildPageDlg) passes every message it does not serve on to its
//   holder unchanged, so a holder serves the ids of its pages.
// - Commands travel the same path as WM_COMMAND: wParam = id | code << 16 (code
//   0 = click, menu or accelerator), lParam 0. The dialog base closes on IDOK
//   (1) and IDCANCEL (2). DM_GETDEFID asks for the default command: the answer
//   is DC_HASDEFID << 16 | id, or 0 when there is none; a page answers none of
//   its own and passes the question to its holder. PressDefaultCommand and
//   PressCancelCommand are what Enter and Escape do in a control that has no
//   signal for them (the numeric and text fields tell commandKey).
//
// Packed lParams put the column (or first value) in the low 16 bits and the
// row (or second value) in the high 16 bits: packLowHigh(col, row).

#include <cstdint>

class QWidget;

// ---- numbers ----
constexpr unsigned WM_COMMAND = 0x0111;
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_APP = 0x8000;
constexpr unsigned DM_GETDEFID = WM_USER + 0;
constexpr intptr_t DC_HASDEFID = 0x534B;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Fields, tabs, labels.
// Sent when a control gets the focus; wParam control id; lParam the id of the
// window that lost the focus (fields), the selected tab index (tab control),
// else 0.
constexpr unsigned WM_APP_FIELD_FOCUS = WM_APP + 0x191;
// Sent after a tab selection change, before the new page is shown; wParam tab
// control id; lParam new index | previous index << 16.
constexpr unsigned WM_APP_TAB_CHANGED = WM_APP + 0x19A;
// Posted; wParam label id; lParam 0.
constexpr unsigned WM_APP_LABEL_CLICK = WM_APP + 0x1A4;
// The leaving of a numeric field is its fieldLeft signal; the number stays
// for what the page relay is tested with.
constexpr unsigned WM_APP_FIELD_LEFT = WM_APP + 0x1AE;

// Pickers and lists.
constexpr unsigned WM_APP_MEMBER_PICKED = WM_APP + 0x1B8;   // posted; picker id | chosen index << 16; 0
constexpr unsigned WM_APP_PICKER_CLOSED = WM_APP + 0x1B9;   // posted; picker id; 0
constexpr unsigned WM_APP_MACHINE_SELECT = WM_APP + 0x1BA;  // posted; list window id; selected index (low word)
constexpr unsigned WM_APP_ITEM_DROPPED = WM_APP + 0x1BD;    // posted; list id | dragged row << 16; drop point x | y << 16

// ---- packing ----
constexpr intptr_t packLowHigh(int low, int high) {
    return static_cast<intptr_t>(static_cast<uint32_t>(low & 0xFFFF) | (static_cast<uint32_t>(high & 0xFFFF) << 16));
}
constexpr int lowWord(intptr_t value) { return static_cast<int>(static_cast<uint32_t>(value) & 0xFFFF); }
constexpr int highWord(intptr_t value) { return static_cast<int>((static_cast<uint32_t>(value) >> 16) & 0xFFFF); }
// Signed reading of a word, for screen coordinates.
constexpr int lowWordSigned(intptr_t value) { return static_cast<int16_t>(lowWord(value)); }
constexpr int highWordSigned(intptr_t value) { return static_cast<int16_t>(highWord(value)); }
constexpr uintptr_t commandWParam(int id, int code = 0) { return static_cast<uintptr_t>(packLowHigh(id, code)); }

// ---- receivers ----
// Implemented by the dialog bases (and by test dialogs that record messages).
class MessageTarget {
public:
    virtual intptr_t OnAppMessage(unsigned msg, uintptr_t wParam, intptr_t lParam) = 0;

protected:
    ~MessageTarget() = default;
};

// ---- control ids ----
// A control's id is its "controlId" property when set, else the number in an
// object name "control<id>" (the forms name controls so), else 0.
int controlId(const QWidget* widget);
void setControlId(QWidget* widget, int id);

// ---- sending ----
// The widget that receives what `from` sends: its nearest parent implementing
// MessageTarget within its window; nullptr when there is none.
QWidget* messageTargetOf(const QWidget* from);

// Direct call to the target of `from`; 0 when there is none.
intptr_t SendAppMessage(const QWidget* from, unsigned msg, uintptr_t wParam, intptr_t lParam);
// Queued delivery to the target of `from` (found now); false when there is none.
bool PostAppMessage(const QWidget* from, unsigned msg, uintptr_t wParam, intptr_t lParam);
// The same to a given receiver, which must implement MessageTarget (else 0 / false).
intptr_t SendAppMessageTo(QWidget* target, unsigned msg, uintptr_t wParam, intptr_t lParam);
bool PostAppMessageTo(QWidget* target, unsigned msg, uintptr_t wParam, intptr_t lParam);

// Enter in a field: asks the dialog for its default command and posts it;
// false (the key is dropped) when nobody up the chain answers.
bool PressDefaultCommand(const QWidget* from);
// Escape in a field: posts IDCANCEL; false when there is no dialog.
bool PressCancelCommand(const QWidget* from);
