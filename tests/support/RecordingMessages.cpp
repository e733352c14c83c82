/*
 * Keeps a message first and only then takes an answer from the front of the script, oldest first.
 */
#include "tests/support/RecordingMessages.h"

namespace halvane {

MessageAnswer RecordingMessages::show(std::string_view text, std::string_view caption, MessageButtons buttons,
                                      MessageIcon icon) {
    m_shown.push_back({std::string(text), std::string(caption), buttons, icon});
    if (m_answers.empty())
        return DefaultAnswer(buttons);
    // Copied, since pop_front destroys the element.
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

} // namespace halvane
