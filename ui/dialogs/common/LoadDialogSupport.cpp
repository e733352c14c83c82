/*
 * Builds the common parts of the load and crane dialogs: hint texts, message boxes, numeric
 * fields, the button row, grid slots and input pictures with labels. Controls get their ids here,
 * and the dialogs later find them by id, as closeOnly does with the OK and Cancel that buttonRow
 * made. A picture takes the size of its drawing, so label positions are plain pixel offsets in it,
 * and it remembers each label's first rectangle apart from where the label is moved later.
 */
#include "ui/dialogs/common/LoadDialogSupport.h"

#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/DialogBases.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/NumEdit.h"

#include <QFrame>
#include <QHBoxLayout>

#include <QWidget>

namespace str = halvane::str;

// Stays outside the namespace because Q_INIT_RESOURCE does not work inside one.
static void initLoadPictures() {
    Q_INIT_RESOURCE(load_pictures);
}

namespace load_dlg {

QString rangeHint(unsigned id, double lower, double upper) {
    // The copy gives FormatText a null-terminated string, which a string view does not promise.
    const std::string format(halvane::LoadResourceString(id));
    return fromStd(FormatText(format.c_str(), lower, upper));
}

QString intHint(unsigned id, int a, int b) {
    const std::string format(halvane::LoadResourceString(id));
    return fromStd(FormatText(format.c_str(), a, b));
}

// Any answer but Yes counts as no.
bool askYesNo(std::string_view text, std::string_view title, bool warningIcon) {
    return halvane::ShowMessage(text, title, halvane::MessageButtons::YesNo,
                                warningIcon ? halvane::MessageIcon::Warning : halvane::MessageIcon::Question) ==
           halvane::MessageAnswer::Yes;
}

void showInfo(std::string_view text, std::string_view title) {
    halvane::ShowMessage(text, title, halvane::MessageButtons::Ok, halvane::MessageIcon::Information);
}

QString buttonHint(int id, int resetId, int saveId) {
    if (id == resetId)
        return resString(str::kResetHint);
    if (id == saveId)
        return resString(62470);
    if (id == IDOK)
        return resString(str::kOkHint);
    if (id == IDCANCEL)
        return resString(str::kCancelHint);
    return QString();
}

CNumEdit* makeEdit(QWidget* parent, int id) {
    auto* edit = new CNumEdit(parent);
    setControlId(edit, id);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(72);
    return edit;
}

CFocusButton* makeButton(QWidget* parent, int id, const QString& text) {
    auto* button = new CFocusButton(text, parent);
    setControlId(button, id);
    return button;
}

QHBoxLayout* buttonRow(CResizableDlg* dialog, QWidget* save, QWidget* reset) {
    auto* ok = makeButton(dialog, IDOK, QStringLiteral("OK"));
    auto* cancel = makeButton(dialog, IDCANCEL, QStringLiteral("ｷｬﾝｾﾙ"));
    ok->setDefault(true);
    // The clicks go through OnCommand so that a dialog overriding it sees OK and Cancel like its
    // other commands.
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] { dialog->OnCommand(IDOK, 0); });
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->OnCommand(IDCANCEL, 0); });
    auto* buttons = new QHBoxLayout;
    if (save)
        buttons->addWidget(save);
    if (reset)
        buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

// Needs the buttons of buttonRow in place. The remaining button keeps the id IDCANCEL, so closing
// this way still reports a cancel, not an OK.
void closeOnly(CResizableDlg* dialog) {
    dialog->ShowItem(IDOK, false);
    dialog->SetItemText(IDCANCEL, QStringLiteral("閉じる(&C)"));
    if (auto* cancel = qobject_cast<QPushButton*>(dialog->GetDlgItem(IDCANCEL)))
        cancel->setDefault(true);
    dialog->SetDefID(IDCANCEL);
}

QWidget* gridSlot(QWidget* parent, int placeholderId, int width, int height) {
    auto* slot = new QWidget(parent);
    slot->setFixedSize(width, height);
    auto* frame = new QFrame(slot);
    setControlId(frame, placeholderId);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(0, 0, width, height);
    return slot;
}

void fitGridSlot(QWidget* grid) {
    // QRect's bottom right is the last pixel inside: a grid at 0 and 100 wide ends at 99, so 1 is
    // added to get the width 100.
    if (QWidget* slot = grid->parentWidget())
        slot->setFixedSize(grid->geometry().bottomRight().x() + 1, grid->geometry().bottomRight().y() + 1);
}

CFigurePicture::CFigurePicture(int resourceId, QWidget* parent) : CMetafilePicture(parent) {
    // The static makes the resource registration run once, before the first picture is loaded.
    static const bool initialised = (initLoadPictures(), true);
    (void)initialised;
    ShowPicture(resourceId);
}

bool CFigurePicture::ShowPicture(int resourceId) {
    // On failure the old size stays and no repaint is asked for.
    if (!LoadPicture("METAFILE", resourceId))
        return false;
    // One pixel more than the drawing: the picture area leaves it out.
    setFixedSize(sizeHint() + QSize(1, 1));
    update();
    return true;
}

void CFigurePicture::AddLabel(QWidget* label, int id, int x, int y) {
    // Setting the parent hides a widget, hence the show() below. The size is adjusted before the
    // rectangle is recorded, so the template rectangle has the label's final size.
    label->setParent(this);
    label->adjustSize();
    label->move(x, y);
    label->show();
    m_labels[id] = {label, QRect(QPoint(x, y), label->size())};
}

QWidget* CFigurePicture::Label(int id) const {
    const auto it = m_labels.find(id);
    return it == m_labels.end() ? nullptr : it->second.label;
}

// An unknown id gives a null rectangle. MoveLabel does not change this one, so repeated moves can
// start from the same place.
QRect CFigurePicture::TemplateRect(int id) const {
    const auto it = m_labels.find(id);
    return it == m_labels.end() ? QRect() : it->second.rect;
}

void CFigurePicture::MoveLabel(int id, int x, int y) {
    if (QWidget* label = Label(id))
        label->move(x, y);
}

} // namespace load_dlg
