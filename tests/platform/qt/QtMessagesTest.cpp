/*
 * Checks that messages go to the installed sink, which records them and answers from a queue, and
 * that one shown without a sink is answered too.
 */
#include "platform/Messages.h"
#include "tests/support/RecordingMessages.h"

#include <gtest/gtest.h>

using namespace halvane;

TEST(RecordingMessages, RecordsAndAnswersFromItsScript) {
    RecordingMessages recording;
    SetMessageSink(&recording);
    recording.queueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(ShowMessage("first", "caption", MessageButtons::YesNoCancel), MessageAnswer::Cancel);
    // Script used up: the first button, as if Enter was pressed.
    EXPECT_EQ(ShowMessage("second", {}, MessageButtons::YesNo), MessageAnswer::Yes);
    // Passed by address, so it is taken out while the recording still lives.
    SetMessageSink(nullptr);
    EXPECT_EQ(ShowMessage("nobody listens", {}, MessageButtons::OkCancel), MessageAnswer::Ok);

    ASSERT_EQ(recording.shown().size(), 2u);
    EXPECT_EQ(recording.shown()[0].text, "first");
    EXPECT_EQ(recording.shown()[0].caption, "caption");
    EXPECT_EQ(recording.shown()[1].buttons, MessageButtons::YesNo);
}
