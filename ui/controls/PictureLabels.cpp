/*
 * Lights the label whose index matches the focused field; a label click only moves the focus, and
 * the highlight follows once OnFieldFocus is told.
 */
#include "ui/controls/PictureLabels.h"

#include "ui/controls/DialogBases.h"
#include "ui/controls/FocusControls.h"

void PictureLabels::OnFieldFocus(int control) {
    const int index = control - m_firstField;
    // With m_firstField 100 and m_count 3, control 102 selects index 2, while 99 or 103 gives -1
    // and clears the highlight.
    select(index >= 0 && index < m_count ? index : -1);
}

void PictureLabels::OnLabelClick(int label) {
    if (QWidget* field = m_dialog.GetDlgItem(label - m_firstLabel + m_firstField))
        field->setFocus();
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
