#include "content/CheckedMemberCaption.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"

#include <gtest/gtest.h>

namespace {

class CheckedMemberCaptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_CurrentCheck = 0; // the caption follows the check it is given, not the current one
        g_CheckMemberCount[1] = 2;
        g_CheckMembers[1][0] = {};
        g_CheckMembers[1][0].shapeType = 0;
        g_CheckMembers[1][0].H = 300, g_CheckMembers[1][0].B = 300;
        g_CheckMembers[1][0].t1 = 10, g_CheckMembers[1][0].t2 = 15;
        g_CheckMembers[1][1] = g_CheckMembers[1][0];
        g_CheckMembers[1][1].shapeType = 55;
        g_CheckMembers[1][1].t1 = 10.5;
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }
};

TEST_F(CheckedMemberCaptionTest, StylesNamesAndBounds) {
    std::string text;
    FormatCheckedMemberCaption(text, 1, 0, 0);
    EXPECT_EQ(text, "　検討部材：Ｈ形鋼    300× 300×10.0×15.0") << text;

    // A section entered by its dimensions: eight blanks for the name.
    FormatCheckedMemberCaption(text, 1, 1, 1);
    EXPECT_EQ(text, "　２）          300× 300×10.5×15.0") << text;

    // Styles other than 0 and 1, and members outside the check, give "".
    text = "stale";
    FormatCheckedMemberCaption(text, 1, 0, 2);
    EXPECT_EQ(text, "");
    FormatCheckedMemberCaption(text, 1, 2, 0);
    EXPECT_EQ(text, "");
    FormatCheckedMemberCaption(text, 1, -1, 0);
    EXPECT_EQ(text, "");
    g_CheckMemberCount[1] = 99; // an unchecked count stays within the members array
    FormatCheckedMemberCaption(text, 1, 5, 0);
    EXPECT_EQ(text, "");
    for (const int check : {-1, kDesignCheckCount}) {
        text = "stale";
        FormatCheckedMemberCaption(text, check, 0, 0);
        EXPECT_EQ(text, "") << check;
    }
}

// The name column counts half-width cells of the CP932 form, so a full-width
// character takes two.
TEST(PaddedToEightCells, CountsHalfWidthCells) {
    EXPECT_EQ(PaddedToEightCells("Ｈ形鋼"), "  Ｈ形鋼");
    EXPECT_EQ(PaddedToEightCells("床組"), "    床組");
    EXPECT_EQ(PaddedToEightCells("H"), "       H");
    EXPECT_EQ(PaddedToEightCells(""), "        ");
}

} // namespace
