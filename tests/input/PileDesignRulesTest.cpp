/*
 * Drives the input rules of the pile, embedment, bracing and tie screens through a scripted dialog
 * instead of a window. The first tests call the checking and scaling functions directly and
 * compare the code they report, where 0 means accepted. The later ones run the screen handlers,
 * which load a working copy from the global records, show it through the dialog, and store it back
 * if it was accepted and changed. Records, unit system and check states are all globals, so a test
 * sets those it depends on before calling.
 */
#include "input/PileDesignRules.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "tests/support/FakeCommandHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using Host = testsupport::FakeCommandHost;

// Takes the place of a modal screen: edit plays the user's typing on the working copy, then ok is
// returned as the button pressed. Because edit runs even when ok is false, a test can change the
// data and still cancel. With no edit set, the screen is accepted untouched.
template <class T>
struct Dialog : RecordDialog<T> {
    bool ok = true;
    std::function<void(T&)> edit;
    bool DoModal(T& data) override {
        if (edit)
            edit(data);
        return ok;
    }
};

// Every check state starts at 2, so a handler that clears one to 0 shows up, and so does one that
// clears a neighbour by mistake. The design data is reset on both sides of a test because it is
// global and would otherwise carry over.
class PileDesignRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        for (int check = 0; check < 9; ++check)
            g_CheckState[check] = 2;
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    // Value-initialised first, so fields not listed here are zero. Tests spoil one field at a
    // time, which ties the reported code to that field.
    static SPileHeadConditions validPile() {
        SPileHeadConditions c{};
        c.verticalLoad = 100;
        c.horizontalLoad = 10;
        c.moment = 5;
        c.projection = 2;
        c.kH = 0.5;
        c.youngModulus = 2.0e5;
        c.safetyFactor = 3;
        return c;
    }
    Host m_host;
};

TEST_F(PileDesignRulesTest, AutomaticKHExemptsOnlyKH) {
    g_UnitSystem = 1;
    std::string message, title;
    SPileHeadConditions c = validPile();
    c.kH = 0;  // computed by the calculation in automatic mode
    EXPECT_EQ(CheckPileScreenInput(c, 1, message, title), 0);
    // The same zero k_H is refused once the mode says it is entered by hand, so the exemption
    // comes from the mode argument and not from the value.
    EXPECT_EQ(CheckPileScreenInput(c, 0, message, title), 1267);
    EXPECT_EQ(title, "地盤反力係数");

    c.safetyFactor = 9.5;  // still reported after the exempted k_H
    EXPECT_EQ(CheckPileScreenInput(c, 1, message, title), 1269);
    EXPECT_EQ(title, "安全率");
}

TEST_F(PileDesignRulesTest, ExpresswayFormula2003ForcesDirectKH) {
    SCalcConditions c{};
    c.kHMode = 1;
    EXPECT_EQ(EffectiveKHMode(c), 1);
    c.bearingFormulaKind = halvane::codes::kBearingExpressway2003;
    EXPECT_EQ(EffectiveKHMode(c), 0);
}

TEST_F(PileDesignRulesTest, YoungModulusComesBackExactWhenUnedited) {
    struct Case {
        int units;
        double stored;
        double typed;  // 0: the field still shows the stored value
        double want;
    };
    const Case cases[] = {
        {1, 2.05678e5, 0.0, 2.05678e5},  // unedited: kept exactly, not 2.06e5
        {1, 2.05678e5, 2.06, 2.06e5},     // edited: the shown precision
        {0, 2.1e6, 0.0, 2.1e6},
        {0, 2.1e6, 2.5, 2.5e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        g_UnitSystem = c.units;
        // For an unedited row the shown number is derived from the stored one, as the field would
        // hold it. For an edited row the typed number is used as it stands: 2.06 in units 1 must
        // come back as 2.06e5, and 2.5 in units 0 as 2.5e6.
        const double shown = c.typed == 0.0 ? c.stored / YoungModulusScale() : c.typed;
        EXPECT_DOUBLE_EQ(YoungModulusFromShown(shown, c.stored), c.want);
    }
}

TEST_F(PileDesignRulesTest, BracingCountsAreRangeTested) {
    g_UnitSystem = 1;
    struct Case {
        int tieMode, m, n, want;
    };
    const Case cases[] = {
        {1, 1, 3, 1420},  // ties: at most two
        {1, 1, 2, 0},
        {0, 4, 2, 1419},
        {0, 0, 2, 1419},
        {0, 3, 9, 0},
        {0, 3, 10, 1420},
    };
    for (const Case& c : cases) {
        // Packs the row into one number for the failure message: mode 1 with counts 1 and 3 prints
        // 113.
        SCOPED_TRACE(c.tieMode * 100 + c.m * 10 + c.n);
        BracingWorking w{};
        w.tieMode = c.tieMode;
        w.values[0] = 2.0;
        // Ties keep this value at zero while braces need a dimension here. All other inputs stay
        // valid, so the two counts alone decide the result.
        w.values[1] = c.tieMode == 1 ? 0.0 : 2.0;
        w.values[2] = 10.0;
        w.values[3] = 1.0;
        w.levelCount = c.m;
        w.setCount = c.n;
        std::string message, title;
        EXPECT_EQ(CheckBracingScreenInput(w, message, title), c.want);
    }
}

TEST_F(PileDesignRulesTest, UneditedScreensLeaveRecordsAndStatesAlone) {
    g_BracingData.horizontalDimension = 2.5;
    g_BracingData.verticalDimension = 1.5;
    g_BracingData.memberForceKind = 0;
    g_BracingData.memberStress[2] = 7.0;  // results are not on the screen
    g_BracingData.tierCount = 2;
    g_BracingData.setCount = 3;
    g_TieData.horizontalDimension = 3.0;
    g_TieData.slendernessLimit = 120.0;
    g_TieData.tierCount = 1;
    g_TieData.tieCount = 2;
    g_PileConditions = validPile();
    g_EmbedmentConditions = validPile();
    g_ShapeData.pileCount = 0;  // no presets

    // Copies taken before any handler runs; the comparisons below cover whole records, so a
    // rewritten result field such as memberStress would be caught too.
    const SBracingData bracing = g_BracingData;
    const STieData ties = g_TieData;
    const SPileHeadConditions pile = g_PileConditions;
    const SCalcConditions conditions = g_CalcConditions;
    Dialog<BracingWorking> b;
    Dialog<PileConditionsData> p;
    Dialog<SPileHeadConditions> e;
    EXPECT_TRUE(OnBracingConditions(m_host, b));
    // One dialog object serves both screens, since braces and ties share the BracingWorking type.
    EXPECT_TRUE(OnTieConditions(m_host, b));
    EXPECT_TRUE(OnPileConditions(m_host, p));
    EXPECT_TRUE(OnEmbedmentConditions(m_host, e));
    EXPECT_EQ(std::memcmp(&bracing, &g_BracingData, sizeof bracing), 0);
    EXPECT_EQ(std::memcmp(&ties, &g_TieData, sizeof ties), 0);
    EXPECT_EQ(std::memcmp(&pile, &g_PileConditions, sizeof pile), 0);
    EXPECT_EQ(std::memcmp(&conditions, &g_CalcConditions, sizeof conditions), 0);
    EXPECT_EQ(m_host.modified, 0);
    // These four are the states the handlers can clear: 4 embedment, 5 pile, 6 bracing, 7 ties.
    for (int check = 4; check <= 7; ++check)
        EXPECT_EQ(g_CheckState[check], 2) << check;
}

TEST_F(PileDesignRulesTest, ChangesClearTheirCheck) {
    Dialog<BracingWorking> ties;
    ties.edit = [](BracingWorking& w) {
        EXPECT_EQ(w.tieMode, 1);
        w.values[1] = 5.0;  // ties have no b: never stored
        w.setCount = 1;
    };
    EXPECT_TRUE(OnTieConditions(m_host, ties));
    EXPECT_EQ(g_TieData.tieCount, 1);
    EXPECT_EQ(g_CheckState[7], 0);
    // The bracing state must survive a change to the ties, although both go through the same
    // working type.
    EXPECT_EQ(g_CheckState[6], 2);

    Dialog<BracingWorking> bracing;
    bracing.edit = [](BracingWorking& w) { w.isCompression = 0; };
    // Set to 1 before the screen opens, so that the edit to 0 is a real change and has to clear
    // the check.
    g_BracingData.memberForceKind = 1;
    EXPECT_TRUE(OnBracingConditions(m_host, bracing));
    EXPECT_EQ(g_BracingData.memberForceKind, 0);
    EXPECT_EQ(g_CheckState[6], 0);

    Dialog<PileConditionsData> pile;
    // The mode is edited inside the dialog's own data but has to land in g_CalcConditions, not in
    // the pile record.
    pile.edit = [](PileConditionsData& d) { d.conditions.kHMode = 1; };
    EXPECT_TRUE(OnPileConditions(m_host, pile));
    EXPECT_EQ(g_CalcConditions.kHMode, 1);
    EXPECT_EQ(g_CheckState[5], 0);

    Dialog<SPileHeadConditions> cancelled;
    cancelled.ok = false;
    // The edit does reach the working copy before the cancel, so the record staying at 0.0 shows
    // that the handler drops that copy.
    cancelled.edit = [](SPileHeadConditions& c) { c.verticalLoad = 5; };
    EXPECT_FALSE(OnEmbedmentConditions(m_host, cancelled));
    EXPECT_EQ(g_EmbedmentConditions.verticalLoad, 0.0);
    EXPECT_EQ(g_CheckState[4], 2);
}

} // namespace
