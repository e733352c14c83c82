/*
 * Small helpers the common-data dialogs call while they fill, check and close their fields. Text
 * helpers turn string-table and std::string texts into QString, and keptDouble guards a value
 * against rounding. The picture class draws a resource and carries labels as its children;
 * LabelHighlight then selects those of the focused field.
 */
#include "ui/dialogs/common/CommonDialogSupport.h"

#include "data/UnitSystem.h"
#include "platform/Messages.h"
#include "platform/StringTable.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/NumEdit.h"

#include <QApplication>


// The shape and handrail pictures have their own resource file, which a
// static link drops unless it is referenced.
static void initCommonPictures() {
    // Q_INIT_RESOURCE must stand outside any namespace, hence a global function.
    Q_INIT_RESOURCE(common_pictures);
}

namespace common_dlg {

bool isSi() {
    return g_UnitSystem == 1;
}

QString resString(unsigned id) {
    const std::string_view text = halvane::LoadResourceString(id);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

void showWarning(const std::string& text, const std::string& title) {
    halvane::ShowMessage(text, title, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
}

// With a two-decimal format 1.2345 shows as 1.23; left alone it returns 1.2345, not 1.23.
double keptDouble(const CNumEdit* edit, double original) {
    if (edit->m_strText.trimmed() == FormatNumber(edit->m_strFormat, original).trimmed())
        return original;
    return edit->GetDouble();
}

void releaseFocus(QWidget* dialog) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && dialog->isAncestorOf(focus))
        focus->clearFocus();
}

CInputPicture::CInputPicture(int resourceId, QWidget* parent) : CMetafilePicture(parent) {
    // Runs once, and before LoadPicture, which needs the resources registered.
    static const bool initialised = (initCommonPictures(), true);
    (void)initialised;
    LoadPicture("METAFILE", resourceId);
    // One pixel more than the drawing: the picture area leaves it out.
    setFixedSize(sizeHint() + QSize(1, 1));
}

void CInputPicture::placeLabel(QWidget* label, int x, int y) {
    label->setParent(this);
    label->adjustSize();
    label->move(MapFromPicture(QPointF(x, y)).toPoint());
}

void LabelHighlight::add(int fieldId, CSelectLabel* label) {
    m_entries.push_back({fieldId, label});
}

void LabelHighlight::focus(int fieldId) {
    bool known = false;
    for (const Entry& e : m_entries)
        known = known || e.field == fieldId;
    // An id without labels becomes -1, so leaving the known fields clears the highlight once and
    // further unknown ids return early.
    const int next = known ? fieldId : -1;
    if (next == m_selected)
        return;
    for (const Entry& e : m_entries) {
        const bool on = e.field == next;
        if (e.label->IsSelected() != on) {
            e.label->SetSelected(on);
            e.label->update();
        }
    }
    m_selected = next;
}

} // namespace common_dlg
