/*
 * Shows a message box and waits for its answer: show() turns the caller's button set and icon into
 * Qt's, runs the box modally, and turns the button Qt reports back into a MessageAnswer. The
 * helpers keep no state, and the button set is needed twice, once to build the box and once to
 * read its result.
 */
#include "platform/qt/QtMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace halvane {
namespace {

// YesNo and YesNoDefaultNo give the same buttons; show() makes the difference by setting the
// default. Ok shares the final return with a value outside the enum.
QMessageBox::StandardButtons buttonsFor(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon iconFor(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer answerFor(int button, MessageButtons buttons) {
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        break;
    }
    // Closed with the title bar's button: a box without Cancel answers with
    // its only way out.
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo ? MessageAnswer::No
           : buttons == MessageButtons::Ok  ? MessageAnswer::Ok
                                            : MessageAnswer::Cancel;
}

} // namespace

MessageAnswer QtMessages::show(std::string_view text, std::string_view caption, MessageButtons buttons,
                               MessageIcon icon) {
    // A finder is asked anew for each box, and a null from it is used as it is, giving a box
    // without a parent; the active window is taken only when no finder was set.
    QWidget* parent = m_parentFinder ? m_parentFinder() : QApplication::activeWindow();
    const QString title = caption.empty() ? QApplication::applicationName()
                                          : QString::fromUtf8(caption.data(), qsizetype(caption.size()));
    // The sizes are passed along because a string_view need not end in a null character.
    QMessageBox box(iconFor(icon), title, QString::fromUtf8(text.data(), qsizetype(text.size())),
                    buttonsFor(buttons), parent);
    if (buttons == MessageButtons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    return answerFor(box.exec(), buttons);
}

} // namespace halvane
