#pragma once
// Message boxes on the screen through QMessageBox.

#include "platform/Messages.h"

class QWidget;

namespace halvane {

class QtMessages : public MessageSink {
public:
    // parentFinder gives the window the box belongs to (may be null).
    explicit QtMessages(QWidget* (*parentFinder)() = nullptr) : m_parentFinder(parentFinder) {}

    MessageAnswer show(std::string_view text, std::string_view caption, MessageButtons buttons,
                       MessageIcon icon) override;

private:
    QWidget* (*m_parentFinder)();
};

} // namespace halvane
