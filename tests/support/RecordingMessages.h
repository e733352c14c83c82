#pragma once
// The message service of the tests: every message is kept, and the answers
// come from a script.

#include "platform/Messages.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// Remembers every message and answers from a script; once the script is used
// up it answers with the default button (DefaultAnswer).
class RecordingMessages : public MessageSink {
public:
    struct Shown {
        std::string text;
        std::string caption;
        MessageButtons buttons;
        MessageIcon icon;
    };

    MessageAnswer show(std::string_view text, std::string_view caption, MessageButtons buttons,
                       MessageIcon icon) override;

    void queueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    const std::vector<Shown>& shown() const { return m_shown; }
    void clear() {
        m_shown.clear();
        m_answers.clear();
    }

private:
    std::vector<Shown> m_shown;
    std::deque<MessageAnswer> m_answers;
};

} // namespace halvane
