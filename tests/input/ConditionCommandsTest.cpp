/*
 * Runs the commands behind the live-load, girder-reaction, arbitrary-load and dead-load screens
 * against a scripted dialog, a recording message sink and a fake host, then looks at the global
 * design data they leave behind. Index 0 is the floor, 1 the main girder, 2 the girder support and
 * 3 the intermediate piles, in the load arrays and in g_CheckState alike. The fixture resets the
 * design data and sets nine check states to 2, so a 0 afterwards means that the command cleared
 * that check's results. A test that expects a link question queues its answer before it runs the
 * command. The link, import and preset functions are also called directly, where only the copying
 * matters.
 */
#include "input/ConditionCommands.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "tests/support/FakeCommandHost.h"
#include "tests/support/RecordingMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using Host = testsupport::FakeCommandHost;

// Stands in for a screen: the command under test calls DoModal with the data it wants edited, and
// the test decides through edit and ok what the user does there.
template <class T>
struct Dialog : RecordDialog<T> {
    // False plays Cancel. The edit still runs then, so a cancelled test also shows that the
    // command throws the changed data away.
    bool ok = true;
    std::function<void(T&)> edit;
    // A copy taken before edit runs, so it holds what the command opened the screen with, presets
    // included.
    T shown{};
    bool DoModal(T& data) override {
        shown = data;
        // Calling an empty std::function throws, so a dialog without an edit is simply an OK on
        // unchanged data.
        if (edit)
            edit(data);
        return ok;
    }
};

// Compares every byte, including padding and the bytes behind a name's terminator, so it holds for
// records copied whole rather than field by field. Given an array such as misc, T is the array
// type and the entries beyond miscCount are compared too.
template <class T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Names are stored in a fixed-size field in the program's own encoding; converting to UTF-8 lets
// them be compared with the literals in this source.
std::string nameOf(const SMiscDeadLoad& e) {
    return halvane::text::toUtf8(halvane::text::fieldText(e.name, sizeof e.name));
}

// Writes one entry but leaves miscCount alone; a test that uses entry 1 has to raise the count to
// 2 itself.
void setMisc(SCheckDeadLoad& d, int i, const char* name, double q) {
    halvane::text::setFieldUtf8(d.misc[i].name, sizeof d.misc[i].name, name);
    d.misc[i].intensity = q;
}

class ConditionCommandsTest : public ::testing::Test {
protected:
    // Some tests call this again halfway through to start from a fresh state, so it also drops the
    // messages recorded so far.
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        m_messages.clear();
        halvane::SetMessageSink(&m_messages);
        // 2 is the value a command must leave on checks it does not affect; starting from 0 would
        // hide a missing or a needless clearing.
        for (int check = 0; check < 9; ++check)
            g_CheckState[check] = 2;
    }
    void TearDown() override {
        // The sink points at a member of this fixture, so it is taken away before the fixture is
        // destroyed.
        halvane::SetMessageSink(nullptr);
        ProjectDocument::ResetDesignData();
    }
    void answer(halvane::MessageAnswer a) { m_messages.queueAnswer(a); }

    halvane::RecordingMessages m_messages;
    Host m_host;
};

// ---- live-load settings ----

TEST_F(ConditionCommandsTest, LiveLoadLinkQuestionNamesTheOtherChecks) {
    // The question lists the three checks other than the one edited: for 1 it leaves out the main
    // girder, for 0 the floor.
    const std::string q = BuildLinkQuestion(1);
    EXPECT_EQ(q, "データが変更されました。床組,桁受け,中間杭にリンクさせますか？\n\n[ はい ] …データをリンクさせます。\n"
                 "[いいえ] … データをリンクさせません。");
    EXPECT_NE(BuildLinkQuestion(0).find("主桁,桁受け,中間杭に"), std::string::npos);
}

TEST_F(ConditionCommandsTest, LiveLoadChangeAnsweredNoClearsOnlyItsCheck) {
    g_LiveLoadSettings[1].enabled[0][3] = 1;  // the case whose impact is read
    Dialog<SLiveLoadSetting> dialog;
    dialog.edit = [](SLiveLoadSetting& s) { s.impact[0][3] = 0.25; };
    answer(halvane::MessageAnswer::No);
    ASSERT_TRUE(OnLiveLoadSetting(m_host, 1, dialog));
    EXPECT_EQ(m_host.modified, 1);
    for (int check = 0; check < 9; ++check)
        EXPECT_EQ(g_CheckState[check], check == 1 ? 0 : 2) << check;
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].buttons, halvane::MessageButtons::YesNo);
    EXPECT_EQ(m_messages.shown()[0].icon, halvane::MessageIcon::Question);
    // Answering No keeps the change in check 1: the girder support still has the impact of a new
    // project, 0.3, not the 0.25 just entered.
    EXPECT_EQ(g_LiveLoadSettings[2].impact[0][3], 0.3);
}

// The link carries the change to the floor system, the girder support and
// the intermediate piles, which read it; the substructure checks read no
// live-load settings and keep their results.
TEST_F(ConditionCommandsTest, LiveLoadChangeAnsweredYesLinksAndClearsTheChecksThatReadIt) {
    Dialog<SLiveLoadSetting> dialog;
    // Each edited field follows a different rule of the link: enabled and impact go to all the
    // other checks, while the along range and the load share must not reach the floor.
    dialog.edit = [](SLiveLoadSetting& s) {
        s.enabled[0][3] = 1;
        s.impact[0][3] = 0.25;
        s.rangeStartAlong[1][4] = 2.0;
        s.rangeEndAlong[1][4] = 5.0;
        s.loadShare[0][0] = 0.7;
    };
    answer(halvane::MessageAnswer::Yes);
    ASSERT_TRUE(OnLiveLoadSetting(m_host, 1, dialog));
    for (int check = 0; check < 9; ++check)
        EXPECT_EQ(g_CheckState[check], check <= 3 ? 0 : 2) << check;
    // From the main girder: whole record, the floor system without y ranges.
    EXPECT_TRUE(sameBytes(g_LiveLoadSettings[2], g_LiveLoadSettings[1]));
    EXPECT_TRUE(sameBytes(g_LiveLoadSettings[3], g_LiveLoadSettings[1]));
    EXPECT_EQ(g_LiveLoadSettings[0].impact[0][3], 0.25);
    // The floor keeps its own load shares; elsewhere they mean nothing.
    EXPECT_EQ(g_LiveLoadSettings[0].loadShare[0][0], 0.4);  // a new project's share
    EXPECT_EQ(g_LiveLoadSettings[0].loadShare[1][4], 0.4);
    EXPECT_EQ(g_LiveLoadSettings[0].rangeStartAlong[1][4], 0.0);
    EXPECT_EQ(g_LiveLoadSettings[0].rangeEndAlong[1][4], 0.0);
}

TEST_F(ConditionCommandsTest, LiveLoadLinkFromTheFloorKeepsAlongRangesAndShares) {
    // Check 2 gets an along range and a share of its own, different from the floor's, so that an
    // overwrite would show. The floor's 9.0 below must reach none of the others: check 2 keeps 4.0
    // and check 1 stays at 0.0.
    g_LiveLoadSettings[2].rangeEndAlong[0][1] = 4.0;
    g_LiveLoadSettings[2].loadShare[0][1] = 0.5;
    g_LiveLoadSettings[0].enabled[0][1] = 1;
    g_LiveLoadSettings[0].rangeEndAcross[0][1] = 3.0;
    g_LiveLoadSettings[0].rangeEndAlong[0][1] = 9.0;
    LinkLiveLoadsToOtherDesigns(0);
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(g_LiveLoadSettings[k].enabled[0][1], 1);
        EXPECT_EQ(g_LiveLoadSettings[k].rangeEndAcross[0][1], 3.0);
    }
    EXPECT_EQ(g_LiveLoadSettings[2].rangeEndAlong[0][1], 4.0);
    EXPECT_EQ(g_LiveLoadSettings[2].loadShare[0][1], 0.5);
    EXPECT_EQ(g_LiveLoadSettings[1].rangeEndAlong[0][1], 0.0);
}

TEST_F(ConditionCommandsTest, LiveLoadDataLinkDropsAlongRangesAcrossTheFloor) {
    g_LiveLoadSettings[3].rangeEndAlong[0][2] = 7.0;
    SLiveLoadSetting working{};
    working.loadShare[0][2] = 0.55;
    g_LiveLoadSettings[3].impact[0][2] = 0.125;
    // The arguments are source check, target check and the record being edited. Only that working
    // record is filled, so the same source can be imported twice with different targets: into the
    // floor (0) the along end 7.0 becomes 0.0, into the main girder (1) it arrives as 7.0.
    ImportLiveLoadSetting(3, 0, working);
    EXPECT_EQ(working.rangeEndAlong[0][2], 0.0);
    EXPECT_EQ(working.impact[0][2], 0.125);
    EXPECT_EQ(working.loadShare[0][2], 0.55);  // the floor screen's own
    ImportLiveLoadSetting(3, 1, working);
    EXPECT_EQ(working.rangeEndAlong[0][2], 7.0);
    // Turns a command id into the check to import from; an id that is no data link gives -1, which
    // must not be used as an index.
    EXPECT_EQ(DataLinkSource(32897), 3);
    EXPECT_EQ(DataLinkSource(32898), 0);
    EXPECT_EQ(DataLinkSource(1), -1);
}

TEST_F(ConditionCommandsTest, UnchangedOkAndCancelAskNothing) {
    Dialog<SLiveLoadSetting> live;
    ASSERT_TRUE(OnLiveLoadSetting(m_host, 0, live));
    Dialog<SFreeLoads> free;
    // The edit sets count to 3 and the dialog is then cancelled, so the count of 0 checked below
    // proves that the project's record was not edited in place.
    free.ok = false;
    free.edit = [](SFreeLoads& f) { f.count = 3; };
    EXPECT_FALSE(OnFreeLoads(m_host, 2, free));
    Dialog<SGirderReactions> reactions;
    ASSERT_TRUE(OnGirderReactions(m_host, reactions));
    EXPECT_EQ(m_host.modified, 0);
    EXPECT_TRUE(m_messages.shown().empty());
    EXPECT_EQ(g_FreeLoads[2].count, 0);
    for (int check = 0; check < 9; ++check)
        EXPECT_EQ(g_CheckState[check], 2);
}

// The entered reactions are read while the girder support does not compute
// them, as many as there are girders.
TEST_F(ConditionCommandsTest, GirderReactionChangeClearsTheGirderSupport) {
    // With three girders the entries 0 to 2 are read, so the edit of entry 1 counts as a change to
    // the results.
    g_ShapeData.girderCount = 3;
    g_CalcConditions.computeGirderReactions = 0;
    Dialog<SGirderReactions> dialog;
    dialog.edit = [](SGirderReactions& r) { r.reactionForShear[1] = 3.0; };
    ASSERT_TRUE(OnGirderReactions(m_host, dialog));
    EXPECT_EQ(g_GirderReactions.reactionForShear[1], 3.0);
    EXPECT_EQ(g_CheckState[2], 0);
    EXPECT_EQ(g_CheckState[1], 2);

    g_CheckState[2] = 2;
    // Now the reactions are computed, so the entered 4.0 is not read and the girder support keeps
    // its state of 2.
    g_CalcConditions.computeGirderReactions = 1;
    dialog.edit = [](SGirderReactions& r) { r.reactionForShear[1] = 4.0; };
    ASSERT_TRUE(OnGirderReactions(m_host, dialog));
    EXPECT_EQ(g_CheckState[2], 2);
}

// ---- arbitrary loads ----

TEST_F(ConditionCommandsTest, FreeLoadLinkFromTheFloorTurnsDepthIntoYRange) {
    SFreeLoads& floor = g_FreeLoads[0];
    floor.count = 2;
    floor.type[1] = 3;
    floor.startAcross[1] = 1.0;
    floor.endAcross[1] = 2.0;
    // On the floor value5 holds the depth of the load. The other checks have no depth but a range
    // along the girder, so 1.5 becomes the range 0.0 to 1.5 and their own value5 is zeroed.
    floor.value5[1] = 1.5;
    floor.value3[1] = 4.0;
    floor.impact = 0.2;
    floor.loadShare = 0.6;
    g_FreeLoads[2].loadShare = 0.1;
    // A leftover depth in the target: the link has to replace it with 0.0, not just leave value5
    // out of the copy.
    g_FreeLoads[2].value5[1] = 8.0;
    LinkFreeLoadsToOtherDesigns(0);
    for (int k = 1; k < 4; ++k) {
        SCOPED_TRACE(k);
        const SFreeLoads& f = g_FreeLoads[k];
        EXPECT_EQ(f.count, 2);
        EXPECT_EQ(f.type[1], 3);
        EXPECT_EQ(f.endAcross[1], 2.0);
        EXPECT_EQ(f.startAlong[1], 0.0);
        EXPECT_EQ(f.endAlong[1], 1.5);
        EXPECT_EQ(f.value5[1], 0.0);
        EXPECT_EQ(f.value3[1], 4.0);
        EXPECT_EQ(f.impact, 0.2);
    }
    EXPECT_EQ(g_FreeLoads[2].loadShare, 0.1);
}

TEST_F(ConditionCommandsTest, FreeLoadLinkFromTheMainGirderTurnsYRangeIntoDepth) {
    SFreeLoads& girder = g_FreeLoads[1];
    girder.count = 2;
    girder.type[0] = 1;
    // The way back to the floor keeps only the length of the range: 5.5 - 2.0 = 3.5 goes to
    // value5, and the start of 2.0 is lost.
    girder.startAlong[0] = 2.0;
    girder.endAlong[0] = 5.5;
    // Plain subtraction would give 0.0 - 3.0 = -3.0 here; the floor must get a depth of 0.0
    // instead.
    girder.startAlong[1] = 3.0;  // a point load: no y end, no depth
    girder.loadShare = 0.9;
    g_FreeLoads[0].loadShare = 0.4;
    LinkFreeLoadsToOtherDesigns(1);
    EXPECT_TRUE(sameBytes(g_FreeLoads[2], girder));
    EXPECT_TRUE(sameBytes(g_FreeLoads[3], girder));
    const SFreeLoads& floor = g_FreeLoads[0];
    EXPECT_EQ(floor.value5[0], 3.5);
    EXPECT_EQ(floor.value5[1], 0.0);
    EXPECT_EQ(floor.startAlong[0], 0.0);
    EXPECT_EQ(floor.endAlong[0], 0.0);
    EXPECT_EQ(floor.loadShare, 0.4);

    SFreeLoads working{};
    working.loadShare = 0.3;
    ImportFreeLoads(1, 0, working);
    EXPECT_EQ(working.value5[0], 3.5);
    EXPECT_EQ(working.loadShare, 0.3);
    // Reads the floor record that the link above filled, so the depth of 3.5 comes back as a range
    // from 0.0 to 3.5, not as the girder's original 2.0 to 5.5.
    ImportFreeLoads(0, 3, working);
    EXPECT_EQ(working.endAlong[0], 3.5);
    EXPECT_EQ(working.value5[0], 0.0);
}

TEST_F(ConditionCommandsTest, FreeLoadChangeAnsweredYesClearsTheChecksThatReadIt) {
    Dialog<SFreeLoads> dialog;
    dialog.edit = [](SFreeLoads& f) { f.count = 12; };  // a count out of range is bounded
    answer(halvane::MessageAnswer::Yes);
    ASSERT_TRUE(OnFreeLoads(m_host, 3, dialog));
    // The count is bounded from 12 to 10 before it is linked, so the floor receives 10 as well.
    EXPECT_EQ(g_FreeLoads[3].count, 10);
    EXPECT_EQ(g_FreeLoads[0].count, 10);
    for (int check = 0; check < 9; ++check)
        EXPECT_EQ(g_CheckState[check], check <= 3 ? 0 : 2) << check;
}

// ---- dead loads ----

struct DeadLoadCase : ConditionCommandsTest {
    // The base version runs first because it resets the design data; the four dead-load records
    // are then emptied down to one zero entry each, the state in which the presets may still fill
    // them.
    void SetUp() override {
        ConditionCommandsTest::SetUp();
        g_UnitSystem = 1;
        for (int k = 0; k < 4; ++k) {
            g_CheckDeadLoads[k] = SCheckDeadLoad{};
            g_CheckDeadLoads[k].miscCount = 1;
        }
    }
    // Fills only the first member of a check, the one the presets in these tests take their
    // dimensions and unit weight from.
    static void setMember(int check, double H, double B, double unitWeight) {
        SMemberSection& m = g_CheckMembers[check][0];
        m.shapeType = 0;
        m.H = H;
        m.B = B;
        m.t1 = 9;
        m.t2 = 14;
        m.unitWeight = unitWeight;
    }
};

TEST_F(DeadLoadCase, DeckPlatePresetsTakeTheCheckBefore) {
    g_CalcConditions.floorDeckSteel = 0;
    g_CheckDeadLoads[0].miscCount = 2;
    setMisc(g_CheckDeadLoads[0], 0, "覆工板", 2.0);
    setMisc(g_CheckDeadLoads[0], 1, "雪荷重", 1.5);

    // The floor's entries are not copied one by one: their sum, 2.0 + 1.5 = 3.5, arrives as the
    // single second entry. Checks 2 and 3 then copy the list of the check before them, so the
    // presets have to be applied in the order 1, 2, 3.
    ApplyDeadLoadPresets(1);
    EXPECT_EQ(g_CheckDeadLoads[1].miscCount, 2);
    EXPECT_EQ(nameOf(g_CheckDeadLoads[1].misc[1]), "雑荷重");
    EXPECT_EQ(g_CheckDeadLoads[1].misc[1].intensity, 3.5);

    ApplyDeadLoadPresets(2);
    EXPECT_TRUE(sameBytes(g_CheckDeadLoads[2].misc, g_CheckDeadLoads[1].misc));
    ApplyDeadLoadPresets(3);
    EXPECT_TRUE(sameBytes(g_CheckDeadLoads[3].misc, g_CheckDeadLoads[2].misc));

    // A list that is no longer the default is left alone.
    setMisc(g_CheckDeadLoads[0], 0, "覆工板", 9.0);
    // Applying the preset afresh would give 9.0 + 1.5 = 10.5; the 3.5 shows that a filled list is
    // not recalculated when the floor changes later.
    ApplyDeadLoadPresets(1);
    EXPECT_EQ(g_CheckDeadLoads[1].misc[1].intensity, 3.5);
}

TEST_F(DeadLoadCase, HSteelPresetsTakeTheMembers) {
    g_CalcConditions.floorDeckSteel = 1;
    // The floor member's weight is spread over its width B, while a self-weight is the unit weight
    // divided by 1000: 660.0 becomes 0.66 for the girder and 1510.0 becomes 1.51 for the support.
    setMember(0, 200, 200, 499.0);    // 499 / 200 = 2.495 -> 2.50 (SI, 2 decimals)
    setMember(1, 400, 200, 660.0);
    setMember(2, 588, 300, 1510.0);
    g_CheckDeadLoads[0].miscCount = 1;
    setMisc(g_CheckDeadLoads[0], 0, "覆工板", 2.0);

    ApplyDeadLoadPresets(1);
    const SCheckDeadLoad& d1 = g_CheckDeadLoads[1];
    EXPECT_EQ(nameOf(d1.misc[0]), "Ｈ形鋼   (床組)");
    EXPECT_DOUBLE_EQ(d1.misc[0].intensity, 2.5);
    // Decided: as with deck plates, the floor's own loads follow as "雑荷重".
    EXPECT_EQ(d1.miscCount, 2);
    EXPECT_EQ(d1.misc[1].intensity, 2.0);

    ApplyDeadLoadPresets(2);
    const SCheckDeadLoad& d2 = g_CheckDeadLoads[2];
    EXPECT_EQ(nameOf(d2.misc[0]), "Ｈ形鋼   (床組)");
    EXPECT_EQ(d2.miscCount, 2);
    EXPECT_EQ(d2.misc[1].intensity, 2.0);  // check 1's entries after the first
    // sectionNameText returns the stored CP932 bytes, so the expected text is converted to them
    // rather than the name to UTF-8.
    EXPECT_EQ(sectionNameText(d2.girderSelfWeight), halvane::text::toCp932("Ｈ形鋼  "));
    EXPECT_DOUBLE_EQ(d2.girderSelfWeight.intensity, 0.66);

    ApplyDeadLoadPresets(3);
    const SCheckDeadLoad& d3 = g_CheckDeadLoads[3];
    EXPECT_EQ(d3.miscCount, 2);
    EXPECT_EQ(d3.supportSelfWeight.H, 588.0);
    EXPECT_DOUBLE_EQ(d3.supportSelfWeight.intensity, 1.51);
    // Check 3 carries two self-weights: its support has the H of 588 set for member 2, its girder
    // the H of 400 set for member 1.
    EXPECT_EQ(d3.girderSelfWeight.H, 400.0);
}

TEST_F(DeadLoadCase, HSteelWithoutFloorMemberCopiesTheListBefore) {
    g_CalcConditions.floorDeckSteel = 1;
    g_CheckDeadLoads[1].miscCount = 2;
    setMisc(g_CheckDeadLoads[1], 0, "覆工板", 2.0);
    setMisc(g_CheckDeadLoads[1], 1, "雪荷重", 1.0);
    // No floor member is set, so there is no H-steel weight to put first; check 2 takes over the
    // list of check 1 with names and intensities unchanged.
    ApplyDeadLoadPresets(2);
    EXPECT_EQ(g_CheckDeadLoads[2].miscCount, 2);
    EXPECT_TRUE(sameBytes(g_CheckDeadLoads[2].misc, g_CheckDeadLoads[1].misc));
}

// Each case makes one edit through the dialog and looks at whether the results of that check
// survive. Values that the calculation reads clear them; names and the section dimensions shown
// beside a self-weight do not.
TEST_F(DeadLoadCase, ChangeStatesDecideWhatIsCleared) {
    struct Case {
        const char* what;
        int design;
        std::function<void(DeadLoadData&)> edit;
        int state;          // after the edit
        // True where the edited check's state must drop to 0, false where it must stay at 2.
        bool cleared;
    };
    const Case cases[] = {
        {"count", 1, [](DeadLoadData& d) { d.miscCount = 2; }, 2, true},
        {"intensity", 1, [](DeadLoadData& d) { d.misc[0].intensity = 1.0; }, 2, true},
        {"rename", 1, [](DeadLoadData& d) { halvane::text::setFieldUtf8(d.misc[0].name, 20, "雪荷重"); }, 2, false},
        // The section beside a self-weight is shown, its intensity read.
        {"girder H", 2, [](DeadLoadData& d) { d.girderSelfWeight.H = 300; }, 2, false},
        {"girder intensity", 2, [](DeadLoadData& d) { d.girderSelfWeight.intensity = 3.0; }, 2, true},
        {"girder name", 2, [](DeadLoadData& d) { setSectionName(d.girderSelfWeight, "I"); }, 2, false},
        {"support B", 3, [](DeadLoadData& d) { d.supportSelfWeight.B = 10; }, 2, false},
        {"support intensity", 3, [](DeadLoadData& d) { d.supportSelfWeight.intensity = 2.0; }, 2, true},
        {"support on 2 ignored", 2, [](DeadLoadData& d) { d.supportSelfWeight.B = 10; }, 2, false},
        // A rename that comes with a value change hides nothing.
        {"rename and intensity", 2,
         [](DeadLoadData& d) {
             halvane::text::setFieldUtf8(d.misc[0].name, 20, "添架物");
             d.girderSelfWeight.intensity = 9.0;
         },
         2, true},
        {"rename and count", 1,
         [](DeadLoadData& d) {
             halvane::text::setFieldUtf8(d.misc[0].name, 20, "添架物");
             d.miscCount = 2;
         },
         2, true},
        {"girder name and support intensity", 3,
         [](DeadLoadData& d) {
             setSectionName(d.girderSelfWeight, "I");
             d.supportSelfWeight.intensity = 5.0;
         },
         2, true},
        {"both names", 3,
         [](DeadLoadData& d) {
             halvane::text::setFieldUtf8(d.misc[0].name, 20, "添架物");
             setSectionName(d.supportSelfWeight, "I");
         },
         2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The edits go into global records, so without a fresh start each case would open on the
        // changes of the one before it.
        SetUp();
        Dialog<DeadLoadData> dialog;
        dialog.edit = c.edit;
        ASSERT_TRUE(OnDeadLoadSetting(m_host, c.design, dialog));
        EXPECT_EQ(g_CheckState[c.design], c.cleared ? 0 : 2);
        // Both other checks at their default: no question.
        EXPECT_TRUE(m_messages.shown().empty());
        // SetUp does not touch the host, so its counter is put back here.
        m_host.modified = 0;
    }
}

TEST_F(DeadLoadCase, RenamingMarksModifiedAndKeepsResults) {
    Dialog<DeadLoadData> dialog;
    dialog.edit = [](DeadLoadData& d) { halvane::text::setFieldUtf8(d.misc[0].name, 20, "群集荷重"); };
    ASSERT_TRUE(OnDeadLoadSetting(m_host, 1, dialog));
    // A name belongs to the project's data and has to be saved, so the project counts as modified
    // although no result depends on the name.
    EXPECT_EQ(m_host.modified, 1);
    EXPECT_EQ(g_CheckState[1], 2);
}

TEST_F(DeadLoadCase, LinkQuestionCopiesTheListAndClearsTheChecksItChanges) {
    // This is what brings up the question: while both other checks are at their default, a change
    // is taken without asking.
    setMisc(g_CheckDeadLoads[3], 0, "覆工板", 4.0);  // check 3 no longer default
    Dialog<DeadLoadData> dialog;
    dialog.edit = [](DeadLoadData& d) {
        d.miscCount = 2;
        halvane::text::setFieldUtf8(d.misc[1].name, 20, "雪荷重");
        d.misc[1].intensity = 1.25;
    };
    answer(halvane::MessageAnswer::Yes);
    ASSERT_TRUE(OnDeadLoadSetting(m_host, 2, dialog));
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, "桁受けの死荷重が変更されています。主桁と中間杭の死荷重も連動しますか？");
    // Check 1 was still at its default and receives the list as well; one changed check is enough
    // to raise the question, and Yes then links both.
    for (int k : {1, 3}) {
        EXPECT_EQ(g_CheckDeadLoads[k].miscCount, 2);
        EXPECT_TRUE(sameBytes(g_CheckDeadLoads[k].misc, g_CheckDeadLoads[2].misc));
        // Results calculated with the old list would sit beside the new one.
        EXPECT_EQ(g_CheckState[k], 0) << k;
    }
    EXPECT_EQ(g_CheckState[2], 0);
    // The floor takes no part in this link, so its results stand.
    EXPECT_EQ(g_CheckState[0], 2);

    // A link that only renames leaves every result standing.
    SetUp();
    // All three lists hold the intensity 4.0 and differ only in the name, so copying the list
    // changes no value that is read. A different intensity in one of them would have its check
    // cleared.
    setMisc(g_CheckDeadLoads[3], 0, "覆工板", 4.0);
    setMisc(g_CheckDeadLoads[1], 0, "群集", 4.0);
    setMisc(g_CheckDeadLoads[2], 0, "群集", 4.0);
    dialog.edit = [](DeadLoadData& d) { halvane::text::setFieldUtf8(d.misc[0].name, 20, "雪荷重"); };
    answer(halvane::MessageAnswer::Yes);
    ASSERT_TRUE(OnDeadLoadSetting(m_host, 2, dialog));
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(nameOf(g_CheckDeadLoads[3].misc[0]), "雪荷重");
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(g_CheckState[k], 2) << k;
}

// The screen opens on its presets; they become the project's only with OK,
// which then marks it modified and clears what reads them.
TEST_F(DeadLoadCase, PresetsAreAChangeOnlyWithOk) {
    g_CalcConditions.floorDeckSteel = 0;
    setMisc(g_CheckDeadLoads[0], 0, "覆工板", 2.0);
    SCheckDeadLoad opened[kLiveLoadCheckCount];
    // A snapshot of all the dead-load records, to show that opening the screen and cancelling it
    // writes none of the presets into them.
    std::memcpy(opened, g_CheckDeadLoads, sizeof opened);
    Dialog<DeadLoadData> dialog;
    dialog.ok = false;
    EXPECT_FALSE(OnDeadLoadSetting(m_host, 1, dialog));
    // The screen did open on the preset list with two entries, though the project's record still
    // has one.
    EXPECT_EQ(dialog.shown.miscCount, 2);
    EXPECT_TRUE(sameBytes(opened, g_CheckDeadLoads));
    EXPECT_EQ(m_host.modified, 0);
    EXPECT_EQ(g_CheckState[1], 2);
    dialog.ok = true;
    // OK without any edit: the presets alone are the change. The modified count of 1 afterwards
    // also confirms that the cancelled run added nothing.
    ASSERT_TRUE(OnDeadLoadSetting(m_host, 1, dialog));
    EXPECT_EQ(g_CheckDeadLoads[1].miscCount, 2);
    EXPECT_EQ(m_host.modified, 1);
    EXPECT_EQ(g_CheckState[1], 0);
    // Check 2 is still at its default, so no link is offered and its results remain.
    EXPECT_EQ(g_CheckState[2], 2);
}

TEST_F(DeadLoadCase, IntermediatePileQuestionNamesTheOthers) {
    EXPECT_EQ(DeadLoadLinkQuestion(3), "中間杭の死荷重が変更されています。主桁と桁受けの死荷重も連動しますか？");
    // The floor has no dead-load link to offer, so its question is empty.
    EXPECT_EQ(DeadLoadLinkQuestion(0), "");
}

} // namespace
