#pragma once
// What the common-data dialogs share: string-table texts, the warning box,
// the input pictures with their dimension labels, and field values that come
// back untouched when the user did not change them.

#include "ui/controls/MetafilePicture.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CNumEdit;
class CSelectLabel;
class CStatusBarDlg;

namespace common_dlg {

// Posts a menu command to the main frame (queued: it runs after the command
// that opened the dialog has copied the record back).
using CommandPoster = std::function<void(int)>;

QString resString(unsigned id);
// Whether the fields are in SI units (else gravitational ones).
bool isSi();
QString fromStd(const std::string& text);
// The warning box of a failed check, titled with the field's name.
void showWarning(const std::string& text, const std::string& title);

// A field shows the record's value through its format; when its text is
// still exactly that, the record's value comes back as it was, not the text
// read back (which would round it to the shown decimals).
double keptDouble(const CNumEdit* edit, double original);

// Takes the focus from the dialog's controls while they are whole: a field
// that loses the focus during its own destruction would be called back half
// destroyed.
void releaseFocus(QWidget* dialog);

// An input picture (res/pictures/<id>.svg) at its own size, so that its
// dimension labels sit at the picture's own coordinates.
class CInputPicture : public CMetafilePicture {
    Q_OBJECT
public:
    CInputPicture(int resourceId, QWidget* parent);
    // Places a label (made a child of the picture) with its top-left corner
    // at (x, y) of the picture.
    void placeLabel(QWidget* label, int x, int y);
};

// The label highlight of a figure dialog: every field maps to the labels that
// name it; the focused field's labels are selected, the others not.
class LabelHighlight {
public:
    void add(int fieldId, CSelectLabel* label);
    // Moves the highlight to the labels of the field (none for another id).
    void focus(int fieldId);

private:
    struct Entry {
        int field;
        CSelectLabel* label;
    };
    std::vector<Entry> m_entries;
    int m_selected = -1;
};

} // namespace common_dlg
