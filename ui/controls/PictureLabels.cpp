#include "ui/controls/PictureLabels.h"

#include "ui/controls/ControlMessages.h"
#include "ui/controls/DialogBases.h"
#include "ui/controls/FocusControls.h"

bool PictureLabels::OnAppMessage(unsigned msg, uintptr_t wParam) {
    const int id = int(wParam);
    switch (msg) {
    case WM_APP_FIELD_FOCUS: {
        const int index = id - m_firstField;
        select(index >= 0 && index < m_count ? index : -1);
        return true;
    }
    case WM_APP_LABEL_CLICK:
        if (QWidget* field = m_dialog.GetDlgItem(id - m_firstLabel + m_firstField))
            field->setFocus();
        return true;
    default:
        return false;
    }
}

void PictureLabels::select(int index) {
    if (index == m_selected)
        return;
    if (m_selected >= 0) {
        auto* old = qobject_cast<CSelectLabel*>(m_dialog.GetDlgItem(m_firstLabel + m_selected));
        if (!old)
            return;  // no such label: the selection stays
        old->SetSelected(false);
        old->update();
    }
    m_selected = index;
    if (index < 0)
        return;
    if (auto* now = qobject_cast<CSelectLabel*>(m_dialog.GetDlgItem(m_firstLabel + index))) {
        now->SetSelected(true);
        now->update();
    }
}
