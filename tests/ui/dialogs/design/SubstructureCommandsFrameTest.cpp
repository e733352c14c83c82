// The condition commands of checks 4 to 7 and the bolt command from the
// frame: each runs its screen through the shell's prompts (the pile command
// the screen of the pile calculation type); a cancelled screen changes nothing.

#include "../../../app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "engine/CommandIds.h"
#include "tests/support/TestFiles.h"

#include <string>
#include <vector>

namespace cmd = halvane::cmd;

namespace {

TEST_F(ShellTest, SubstructureConditionCommandsRunTheirScreens) {
    ASSERT_TRUE(start());
    processEvents();
    for (int& state : g_CheckState)
        state = 2;
    app->document()->SetModifiedFlag(false);
    const auto bolts = testsupport::bytesOf(g_BoltData);
    for (int pileCalcType : {0, 1}) {
        g_CalcConditions.pileCalcType = pileCalcType;
        // The embedment check does not exist for supporting piles.
        std::vector<int> commands = {cmd::kPileConditions, cmd::kBracingConditions, cmd::kTieConditions,
                                     cmd::kBoltDesign};
        if (pileCalcType == 0)
            commands.insert(commands.begin(), cmd::kEmbedmentConditions);
        for (int id : commands) {
            SCOPED_TRACE(id);
            const auto before = prompts.dialogsRun.size();
            EXPECT_TRUE(app->mainFrame()->commands().send(id));
            processEvents();
            EXPECT_EQ(prompts.dialogsRun.size(), before + 1);
        }
    }
    EXPECT_EQ(testsupport::bytesOf(g_BoltData), bolts);
    EXPECT_FALSE(app->document()->IsModified());
    for (int state : g_CheckState)
        EXPECT_EQ(state, 2);
}

} // namespace
