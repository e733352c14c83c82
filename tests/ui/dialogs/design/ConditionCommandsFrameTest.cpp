// The condition commands of checks 0 to 3 from the frame: each runs its
// screen through the shell's prompts; a cancelled screen changes nothing.

#include "../../../app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"

#include <cstring>
#include <string>

namespace {

TEST_F(ShellTest, ConditionCommandsRunTheirScreens) {
    ASSERT_TRUE(start());
    processEvents();
    g_ShapeData.girderCount = 2;
    g_ShapeData.girderPos[1] = 3.0;  // the arbitrary loads need a placed last girder
    g_CalcConditions.computeGirderReactions = 0;
    for (int& state : g_CheckState)
        state = 2;
    app->document()->SetModifiedFlag(false);
    const std::string live(reinterpret_cast<const char*>(g_LiveLoadSettings), sizeof g_LiveLoadSettings);
    const int commands[] = {32783, 32787, 32791, 32795, 32785, 32789, 32793, 32797,
                            32888, 32889, 32890, 32891, 32880};
    for (int id : commands) {
        SCOPED_TRACE(id);
        const auto before = prompts.dialogsRun.size();
        EXPECT_TRUE(app->mainFrame()->commands().send(id));
        processEvents();
        EXPECT_EQ(prompts.dialogsRun.size(), before + 1);
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_LiveLoadSettings), sizeof g_LiveLoadSettings), live);
    EXPECT_FALSE(app->document()->IsModified());
    for (int state : g_CheckState)
        EXPECT_EQ(state, 2);
}

} // namespace
