/*
 * Routes each message through one process-wide sink pointer, looked up at every call, so a newly
 * installed sink answers from the next message on. While the pointer is null, a stateless fallback
 * shows nothing and answers through DefaultAnswer.
 */
#include "platform/Messages.h"

namespace halvane {
namespace {

class SilentMessages : public MessageSink {
public:
    MessageAnswer show(std::string_view, std::string_view, MessageButtons buttons, MessageIcon) override {
        return DefaultAnswer(buttons);
    }
};

SilentMessages silentSink; // stateless; the only fallback sink
MessageSink* installedSink = nullptr;

} // namespace

MessageAnswer DefaultAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    case MessageButtons::YesNoDefaultNo:
        return MessageAnswer::No;
    // The OK boxes leave the switch for the shared return.
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        break;
    }
    return MessageAnswer::Ok;
}

MessageSink& Messages() {
    return installedSink ? *installedSink : silentSink;
}

// Only the pointer is kept, so the sink must stay alive until another one or nullptr replaces it.
void SetMessageSink(MessageSink* sink) {
    installedSink = sink;
}

MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                          MessageIcon icon) {
    return Messages().show(text, caption, buttons, icon);
}

} // namespace halvane
