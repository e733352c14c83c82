#pragma once
// What every input screen does with its range check: validate, warn, put the
// focus on the failed field, and leave the record as it was when a check
// fails. The check is input/'s routine of the screen; the screen only says
// where a failure's code puts the focus.

#include <string>

class CResizableDlg;

namespace common_dlg {

// The warning box of a failed check, titled with the field's name
// (CommonDialogSupport.h).
void showWarning(const std::string& text, const std::string& title);

// Runs check(message, title), which returns 0 when every field passes and
// otherwise the code of the first failing field. On a failure the message is
// shown as a warning titled with the field's name, then focus(code) puts the
// focus on the field. True when every field passed.
template <class Check, class Focus>
bool ValidateInput(Check&& check, Focus&& focus) {
    std::string message;
    std::string title;
    const int code = check(message, title);
    if (code == 0)
        return true;
    showWarning(message, title);
    focus(code);
    return false;
}

// The focus of most screens: the control whose id the check returned.
void focusControl(const CResizableDlg& dialog, int id);

// OK of a screen that edits its record in place: collect() reads the fields
// into record, validate() runs ValidateInput on it; a failure restores the
// record as the screen was given it, so nothing of a failed check is taken.
template <class Record, class Collect, class Validate>
bool TakeValidInput(Record& record, Collect&& collect, Validate&& validate) {
    const Record kept = record;
    collect();
    if (validate())
        return true;
    record = kept;
    return false;
}

} // namespace common_dlg
