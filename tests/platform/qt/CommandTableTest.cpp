/*
 * Checks how commands registered by number run: sent at once, posted to the Qt event loop, or
 * triggered through a bound action. The handlers append their numbers to one list, which shows
 * what ran and in what order.
 */
#include "platform/qt/CommandTable.h"

#include <QAction>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

using halvane::CommandTable;

namespace {

struct CommandTableTest : ::testing::Test {
    CommandTable table;
    std::vector<int> ran;
    bool enabled = true;

    void SetUp() override {
        table.add(1, [this] { ran.push_back(1); }, [this] { return enabled; });
        // Registered without a rule of its own, so the flag has no say in it.
        table.add(2, [this] { ran.push_back(2); });
    }
};

} // namespace

TEST_F(CommandTableTest, SentCommandRunsAtOnceOnlyWhileEnabled) {
    EXPECT_TRUE(table.send(1));
    enabled = false;
    EXPECT_FALSE(table.send(1));
    EXPECT_FALSE(table.send(99)); // unknown ids do nothing
    EXPECT_EQ(ran, (std::vector<int>{1}));
}

TEST_F(CommandTableTest, PostedCommandRunsAfterTheCurrentOne) {
    table.add(3, [this] {
        // Posted before 3 is recorded: a post that ran its command on the spot would give 2, 3
        // instead of 3, 2.
        table.post(2);
        ran.push_back(3);
    });
    table.send(3);
    EXPECT_EQ(ran, (std::vector<int>{3}));
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<int>{3, 2}));
}

TEST_F(CommandTableTest, PostedCommandIsDroppedWhenItsRuleDisablesItByThen) {
    // The rule is asked when the command is about to run, not when posted.
    int done = 0;
    QObject::connect(&table, &CommandTable::commandDone, [&done] { ++done; });
    table.post(1);
    enabled = false;
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(done, 0);
}

TEST_F(CommandTableTest, BoundActionsFollowTheRulesAndTrigger) {
    QAction action;
    table.bindAction(1, &action);
    EXPECT_TRUE(action.isEnabled());
    enabled = false;
    table.updateActions();
    EXPECT_FALSE(action.isEnabled());
    // Enabled again first, because a disabled QAction ignores trigger().
    enabled = true;
    table.updateActions();
    action.trigger();
    EXPECT_EQ(ran, (std::vector<int>{1}));
}
