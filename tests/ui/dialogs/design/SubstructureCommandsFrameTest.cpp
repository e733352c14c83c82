// The condition commands of checks 4 to 7 and the bolt command from the
// frame: each runs its screen through the shell's prompts (the pile command
// the screen of the pile calculation type); a cancelled screen changes nothing.

#include "../../../app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"

#include <string>
#include <vector>

namespace {

TEST_F(ShellTest, SubstructureConditionCommandsRunTheirScreens) {
    ASSERT_TRUE(start());
    processEvents();
    for (int& state : g_CheckState)
        state = 2;
    app->document()->SetModifiedFlag(false);
    const std::string bolts(reinterpret_cast<const char*>(&g_BoltData), sizeof g_BoltData);
    for (int pileCalcType : {0, 1}) {
        g_CalcConditions.pileCalcType = pileCalcType;
        // The embedment check does not exist for supporting piles.
        const std::vector<int> commands = pileCalcType == 0 ? std::vector<int>{32872, 32874, 32876, 32879, 32803}
                                                            : std::vector<int>{32874, 32876, 32879, 32803};
        for (int id : commands) {
            SCOPED_TRACE(id);
            const auto before = prompts.dialogsRun.size();
            EXPECT_TRUE(app->mainFrame()->SendCommand(id));
            processEvents();
            EXPECT_EQ(prompts.dialogsRun.size(), before + 1);
        }
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&g_BoltData), sizeof g_BoltData), bolts);
    EXPECT_FALSE(app->document()->IsModified());
    for (int state : g_CheckState)
        EXPECT_EQ(state, 2);
}

} // namespace
