/*
 * Sets the focus by control id; an unknown id changes nothing.
 */
#include "ui/dialogs/common/InputValidation.h"

#include "ui/controls/DialogBases.h"

namespace common_dlg {

void focusControl(const CResizableDlg& dialog, int id) {
    if (QWidget* field = dialog.GetDlgItem(id))
        field->setFocus();
}

} // namespace common_dlg
