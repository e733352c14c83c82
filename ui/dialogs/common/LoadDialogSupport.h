#pragma once
// What the load and crane screens share: string-table texts and range hints,
// message boxes, field values that come back untouched when the user did not
// change them, and the input pictures with their figure labels placed in the
// picture's own coordinates.

#include "ui/controls/MetafilePicture.h"
#include "platform/StringIds.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

#include <QPoint>
#include <QString>

#include <map>
#include <string>
#include <string_view>

class CFocusButton;
class CNumEdit;
class CResizableDlg;
class QHBoxLayout;
class QWidget;

namespace load_dlg {

using common_dlg::fromStd;
using common_dlg::resString;
// The string-table format id filled with two bounds (or one count).
QString rangeHint(unsigned id, double lower, double upper);
QString intHint(unsigned id, int a, int b);

using common_dlg::showWarning;
bool askYesNo(std::string_view text, std::string_view title, bool warningIcon = false);
void showInfo(std::string_view text, std::string_view title);

// A grid placeholder inside a slot of its own size, kept out of the layouts:
// the grid that replaces it then keeps the slot's place in the layout.
QWidget* gridSlot(QWidget* parent, int placeholderId, int width, int height);
// Fits the slot to the grid after the grid took its final size.
void fitGridSlot(QWidget* grid);

using common_dlg::keptDouble;

// The string-table question before saving the defaults.
// The hint of the save-defaults, reset, OK and Cancel buttons; null for
// another id.
QString buttonHint(int id, int resetId, int saveId);

// A numeric field: right-aligned, 72 pixels wide.
CNumEdit* makeEdit(QWidget* parent, int id);
CFocusButton* makeButton(QWidget* parent, int id, const QString& text);
// The given buttons at the left, OK (the default) and Cancel at the right;
// OK and Cancel go through the dialog's OnCommand.
QHBoxLayout* buttonRow(CResizableDlg* dialog, QWidget* save = nullptr, QWidget* reset = nullptr);
// The register mode of a crane screen: no OK, Close in place of Cancel and
// the default.
void closeOnly(CResizableDlg* dialog);

// An input picture at the size of its drawing, so that a label's place is a
// point of the picture. Labels are children of the picture; their template
// places are kept so that screens can move them by the template rectangles.
class CFigurePicture : public CMetafilePicture {
    Q_OBJECT
public:
    CFigurePicture(int resourceId, QWidget* parent);
    bool ShowPicture(int resourceId);
    // Places the label at (x, y) of the picture and records that as its
    // template place.
    void AddLabel(QWidget* label, int id, int x, int y);
    QWidget* Label(int id) const;
    // Template rectangle of a label, in picture coordinates.
    QRect TemplateRect(int id) const;
    void MoveLabel(int id, int x, int y);

private:
    struct Placed {
        QWidget* label;
        QRect rect;
    };
    std::map<int, Placed> m_labels;
};

} // namespace load_dlg
