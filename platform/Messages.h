#pragma once
// Message boxes as a service: text, caption, buttons and icon in, the user's
// answer out. The window layer installs its implementation at start-up; tests
// install a recording one (tests/support/RecordingMessages.h) and script
// the answers.

#include <string>
#include <string_view>

namespace halvane {

// YesNoDefaultNo: Yes and No with No the default, for a question whose Yes
// would change what the user entered: Enter alone never says Yes to it.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class MessageIcon { None, Information, Question, Warning, Error };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // text and caption are UTF-8; an empty caption means the program's name.
    virtual MessageAnswer show(std::string_view text, std::string_view caption, MessageButtons buttons,
                               MessageIcon icon) = 0;
};

// The sink in use; without one installed, messages go nowhere and the answer
// is the default button (OK, Yes, or No of YesNoDefaultNo), as if the user
// had pressed Enter.
MessageSink& Messages();
// Installs a sink (not owned); nullptr restores the silent default.
void SetMessageSink(MessageSink* sink);

MessageAnswer ShowMessage(std::string_view text, std::string_view caption = {},
                          MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

// The answer a box gives when the user just confirms it.
MessageAnswer DefaultAnswer(MessageButtons buttons);

} // namespace halvane
