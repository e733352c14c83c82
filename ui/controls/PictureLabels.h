#pragma once
// The dimension labels on an input picture, one per field: the label of the
// field with the focus is highlighted, and a click on a label moves the focus
// to its field. The dialog passes its OnFieldFocus and OnLabelClick on.

class CResizableDlg;

class PictureLabels {
public:
    // Labels firstLabel + i name fields firstField + i, count of them.
    PictureLabels(const CResizableDlg& dialog, int firstLabel, int firstField, int count)
        : m_dialog(dialog), m_firstLabel(firstLabel), m_firstField(firstField), m_count(count) {}

    // Highlights the label of the control that got the focus (if it has
    // one) and no other.
    void OnFieldFocus(int control);
    // Moves the focus to the label's field.
    void OnLabelClick(int label);
    // Index of the highlighted label, -1 for none.

private:
    void select(int index);

    const CResizableDlg& m_dialog;
    int m_firstLabel;
    int m_firstField;
    int m_count;
    int m_selected = -1;
};
