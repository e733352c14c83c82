/*
 * Drives the input commands with fake dialogs and a fake host, and compares what each command does
 * to the global records, the check states and the host's counters. A test sets the globals, gives
 * the dialog a function that edits the command's copy, runs the command, then reads which checks
 * were cleared and whether the project counts as modified. The fixture puts every check state at 2
 * beforehand, so that a cleared check stands out. The records are global, so tests with a list of
 * Case entries set them up anew and replace the host before each case.
 */
#include "input/InputCommands.h"

#include "data/CheckState.h"
#include "data/DefaultFiles.h"
#include "data/DesignCodes.h"
#include "data/Defaults.h"
#include "data/ProjectDocument.h"
#include "platform/Messages.h"
#include "tests/support/FakeCommandHost.h"
#include "tests/support/TestFiles.h"
#include "tests/support/RecordingMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Also counts the state changes that update the views themselves and
// answers catalogue look-ups.
struct FakeHost : testsupport::FakeCommandHost {
    // Kept apart from `updates` to tell the two ways of clearing: states stored one by one with a
    // single update at the end leave this at 0.
    int setCalls = 0;
    std::vector<SMemberSection*> catalogueLookups;

    // Goes through StoreCheckState so that a check cleared this way is recorded like one that is
    // merely stored. It adds an update of its own because this call stands for storing and
    // refreshing in one.
    void SetCheckState(int check, int state) override {
        StoreCheckState(check, state);
        ++setCalls;
        ++updates;
    }
    // Stands in for the catalogue: it keeps the pointer, so a test can count the look-ups, and
    // writes a fixed value instead of searching for a section.
    void FindCatalogMember(SMemberSection* member) override {
        catalogueLookups.push_back(member);
        member->secondMomentOther = 99.0;
    }
};

// A dialog that edits the copy it is given, or cancels after editing it.
template <class Record>
struct FakeDialog : RecordDialog<Record> {
    // Left empty, the copy goes back as it came, which is how a test plays OK without a change.
    std::function<void(Record&)> edit;
    // False plays Cancel. The edit has run by then, so a command that wrote the copy back
    // regardless would show in the globals.
    bool ok = true;
    int runs = 0;
    bool DoModal(Record& data) override {
        ++runs;
        if (edit)
            edit(data);
        return ok;
    }
};

struct FakeBearingDialog : BearingFormulaDialog {
    std::function<void(SBearingFormula&)> edit;
    // Stays None when the command opens no dialog, so a test can tell "not opened" from each real
    // dialog.
    BearingDialog shown = BearingDialog::None;
    // -1 is no formula kind, as the kinds count from 0.
    int kindShown = -1;
    bool DoModal(BearingDialog dialog, int kind, SBearingFormula& data) override {
        shown = dialog;
        kindShown = kind;
        if (edit)
            edit(data);
        return true;
    }
};

// Every global record an input command may touch, as bytes.
std::vector<unsigned char> snapshot() {
    std::vector<unsigned char> s;
    // The bytes are compared without any tolerance, so even a difference of 1e-11 shows. A record
    // must be added to this list before the comparison can notice a change in it.
    auto add = [&s](const auto& r) { testsupport::appendBytesOf(s, r); };
    add(g_ShapeData), add(g_CalcConditions), add(g_LiveLoadSettings), add(g_TLoads), add(g_LLoads);
    add(g_CrawlerCrane), add(g_TruckCrane), add(g_HandrailLoad), add(g_CheckMemberCount), add(g_CheckMembers);
    add(g_PileMembers), add(g_BearingFormula), add(g_SoilLayers), add(g_CheckState);
    return s;
}

class InputCommandsTest : public ::testing::Test {
protected:
    // Tests also call this in their loops to start again from the same shape: three girders, the
    // second and third at 2.5 and 5.0, and a span of 10. The reset has to come first, as it would
    // undo the values set after it. It does not touch m_host, which a loop replaces itself.
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 2.5;
        g_ShapeData.girderPos[2] = 5.0;
        g_ShapeData.span = 10.0;
        calculateAll();
        halvane::SetMessageSink(&m_messages);
    }
    // Takes the sink away while m_messages still exists, since the fixture's members are destroyed
    // after this and the sink would be left pointing at a dead object.
    void TearDown() override {
        halvane::SetMessageSink(nullptr);
        ProjectDocument::ResetDesignData();
    }
    // Calculates nothing: it writes state 2 straight into the globals, past the host, so no
    // counter moves. Tests call it again after a preparation that may itself have cleared checks.
    static void calculateAll() {
        for (int& state : g_CheckState)
            state = 2;
    }
    // Marks one kind of load as in use for one design and direction. A change of that load then
    // clears that design's check, while designs without the load keep their results.
    static void enable(int design, int direction, int kind) { g_LiveLoadSettings[design].enabled[direction][kind] = 1; }

    FakeHost m_host;
    halvane::RecordingMessages m_messages;
};

// A change clears the checks that read what changed, by the field table:
// the lengths and the girders' positions checks 0 to 3, the piles' the
// girder support and the intermediate piles; the bracing's heights and the
// projection only propose the substructure screens' values, which no check
// reads from the shape.
TEST_F(InputCommandsTest, ShapeClearsTheChecksThatReadWhatChanged) {
    struct Case {
        const char* what;
        std::function<void(SShapeData&)> edit;
        std::set<int> cleared;
    };
    // A case with two edits expects the union of both effects: "piles and projection" gives 2 and
    // 3 from the pile count and nothing more from the projection. Position 9 lies beyond the three
    // girders of the set-up, so no check reads it.
    const Case cases[] = {
        {"right overhang alone", [](SShapeData& s) { s.overhangRight = 0.5; }, {0, 1, 2, 3}},
        {"h2 alone", [](SShapeData& s) { s.bracingHeight[1] = 3.0; }, {}},
        {"projection alone", [](SShapeData& s) { s.bracingHeight[3] = 3.0; }, {}},
        {"pile count", [](SShapeData& s) { s.pileCount = 2; }, {2, 3}},
        {"a position beyond the count", [](SShapeData& s) { s.girderPos[9] = 1.0; }, {}},
        {"positions with spans", [](SShapeData& s) { s.girderPos[1] = 2.0, s.span = 12.0; }, {0, 1, 2, 3}},
        {"spans and heights", [](SShapeData& s) { s.adjacentSpan = 5.0, s.bracingHeight[0] = 2.0; },
         {0, 1, 2, 3}},
        {"a pile moved and the span lengthened", [](SShapeData& s) { s.pilePos[1] = 4.0, s.span = 8.0; },
         {0, 1, 2, 3}},
        {"girders and piles", [](SShapeData& s) { s.girderPos[2] = 5.5, s.pilePos[1] = 4.0; }, {0, 1, 2, 3}},
        {"piles and projection", [](SShapeData& s) { s.pileCount = 2, s.bracingHeight[3] = 1.0; }, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_CalcConditions.autoTLoadBFactor = 0;  // the factor's own effect is tested apart
        // A new host empties the cleared set and the counters, which would otherwise add up over
        // the cases.
        m_host = FakeHost{};
        FakeDialog<SShapeData> dialog;
        dialog.edit = c.edit;
        ASSERT_TRUE(OnShapeData(m_host, dialog));
        EXPECT_EQ(m_host.cleared, c.cleared);
        // Holds for the cases that clear nothing too: the record has changed and needs saving,
        // even if no check reads the changed value.
        EXPECT_EQ(m_host.modified, 1);
        EXPECT_EQ(m_host.updates, 1);
        EXPECT_EQ(m_host.setCalls, 0);  // stored, then one update
    }
}

// Covers two ways of ending a dialog without effect: Cancel after an edit, and OK without one.
// Both are held against the same snapshot, so neither may leave a changed byte.
TEST_F(InputCommandsTest, CancelAndUnchangedOkLeaveEverything) {
    g_CalcConditions.autoTLoadBFactor = 1;
    g_CalcConditions.floorDeckSteel = 1;
    RefreshTLoadBFactors(m_host);  // factors current, as a loaded project has them
    // Settling the factors may clear checks and count on the host, so the states and the host are
    // renewed before the snapshot is taken.
    calculateAll();
    m_host = FakeHost{};
    const auto before = snapshot();

    FakeDialog<SShapeData> shape;
    shape.edit = [](SShapeData& s) { s.span = 3.0; };
    shape.ok = false;
    FakeDialog<SCalcConditions> conditions;
    conditions.edit = [](SCalcConditions& c) { c.floorDeckSteel = 0; };
    conditions.ok = false;
    FakeDialog<SHandrailLoad> handrail;
    handrail.edit = [](SHandrailLoad& h) { h.leftIntensity = 1.0; };
    handrail.ok = false;
    EXPECT_FALSE(OnShapeData(m_host, shape));
    EXPECT_FALSE(OnCalcConditions(m_host, conditions));
    EXPECT_FALSE(OnHandrailLoad(m_host, handrail));
    EXPECT_EQ(snapshot(), before);

    // These dialogs have no edit and end with OK, so each command writes back what it read and has
    // to find no difference.
    FakeDialog<SShapeData> shapeOk;
    FakeDialog<SCalcConditions> conditionsOk;
    FakeDialog<SSoilLayers> soilOk;
    FakeDialog<STLoad> tLoadOk;
    FakeDialog<SCrawlerCrane> crawlerOk;
    FakeDialog<SHandrailLoad> handrailOk;
    EXPECT_TRUE(OnShapeData(m_host, shapeOk));
    EXPECT_TRUE(OnCalcConditions(m_host, conditionsOk));
    EXPECT_TRUE(OnSoilData(m_host, soilOk));
    // Index 2 is the T-load (B), whose command first settles automatic factors that are out of
    // date. It finds nothing to settle here because they were refreshed above.
    EXPECT_TRUE(OnTLoad(m_host, 2, tLoadOk));
    EXPECT_TRUE(OnCrawlerCrane(m_host, crawlerOk));
    EXPECT_TRUE(OnHandrailLoad(m_host, handrailOk));
    EXPECT_EQ(snapshot(), before);
    // The host was not replaced in between, so the zeros cover the cancelled commands as well as
    // the confirmed ones.
    EXPECT_EQ(m_host.modified, 0);
    EXPECT_EQ(m_host.updates, 0);
}

TEST_F(InputCommandsTest, ConditionConsequences) {
    struct Case {
        const char* what;
        // Prepares the globals before the dialog opens; empty where the fixture's state will do.
        std::function<void()> setup;
        std::function<void(SCalcConditions&)> edit;
        std::set<int> cleared;
    };
    // What a condition clears can depend on the loads in use: the same change of wheel mode clears
    // nothing while design 0 has neither T-load (A) nor (B), and check 0 once (A) is enabled
    // there.
    const Case cases[] = {
        // Read by every check that has allowable stresses, either way.
        {"automatic allowables switched on", [] { g_CalcConditions.autoAllowableStress = 0; },
         [](SCalcConditions& c) { c.autoAllowableStress = 1; }, {0, 1, 2, 5, 6, 7}},
        {"automatic allowables switched off", {}, [](SCalcConditions& c) { c.autoAllowableStress = 0; },
         {0, 1, 2, 5, 6, 7}},
        {"T-load vehicles with T-load (B) only orthogonal in design 2",
         [] { enable(2, kLoadingOrthogonal, LiveLoadKind::kTLoadB); },
         [](SCalcConditions& c) { c.tLoadVehicles = 1; }, {2}},
        {"wheel mode, design 0 without A or B", {}, [](SCalcConditions& c) { c.tLoadWheelMode = 1; }, {}},
        {"wheel mode, design 0 with A", [] { enable(0, kLoadingParallel, LiveLoadKind::kTLoadA); },
         [](SCalcConditions& c) { c.tLoadWheelMode = 1; }, {0}},
        {"deflection limit of check 1 within the tolerance", {},
         [](SCalcConditions& c) { c.deflectionLimitMm[1] += 1e-11; }, {}},
        {"deflection limit of check 1", {}, [](SCalcConditions& c) { c.deflectionLimitMm[1] = 30.0; }, {1}},
        {"overhang along and Young's modulus", {},
         [](SCalcConditions& c) {
             // Two values change in one case, and the expected set has to cover the readers of
             // both.
             c.overhangMethodAlong = 1;
             c.youngModulus *= 1.01;
         },
         {1, 2, 3}},
        {"n2 method", {}, [](SCalcConditions& c) { c.n2Method = 2; }, {4, 5}},
        {"pile calculation type", {}, [](SCalcConditions& c) { c.pileCalcType = 1; }, {4, 5}},
        {"increase factor flag alone", [] { g_CalcConditions.autoTLoadBFactor = 0; },
         [](SCalcConditions& c) { c.autoTLoadBFactor = 1; }, {}},
        {"guided mode 1 forcing deck plates on an H-steel project",
         [] {
             g_CalcConditions.floorDeckSteel = 1;
             g_GuidedDesignMode = 1;
         },
         [](SCalcConditions& c) { c.floorDeckSteel = 0; }, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Set before the case's own setup, so that a setup can still choose otherwise.
        g_CalcConditions.autoTLoadBFactor = 0;
        // Calling an empty std::function throws, and several cases have no setup.
        if (c.setup)
            c.setup();
        m_host = FakeHost{};
        FakeDialog<SCalcConditions> dialog;
        dialog.edit = c.edit;
        ASSERT_TRUE(OnCalcConditions(m_host, dialog));
        EXPECT_EQ(m_host.cleared, c.cleared);
        // A deflection limit moved by 1e-11 is within the tolerance for clearing, yet it still
        // counts as a modification here.
        EXPECT_EQ(m_host.modified, 1);  // every case changes a byte
        EXPECT_EQ(m_host.updates, 1);
    }
    // The last case switches the guided mode on, and the fixture's own lines do not assign it, so
    // it is put back here for the tests that follow.
    g_GuidedDesignMode = 0;
}

// Three choices in the conditions bring other records with them: the number of old T-load
// vehicles, the crawler load mode and the bearing formula kind. All three change in one OK, so the
// test also shows that one reload does not keep another from happening.
TEST_F(InputCommandsTest, ConditionsReloadDependentRecords) {
    g_CalcConditions.autoTLoadBFactor = 0;
    g_TLoads[0].loadData[6] = 7.5;  // a value the new defaults do not set
    g_CalcConditions.crawlerLoadMode = 0;
    // With a crawler load in use in design 3, the change of crawler mode has a reader, which is
    // why check 3 is among the cleared ones.
    enable(3, kLoadingParallel, LiveLoadKind::kCrawlerSide);
    FakeDialog<SCalcConditions> dialog;
    dialog.edit = [](SCalcConditions& c) {
        c.oldTLoadVehicles = 1;
        c.crawlerLoadMode = 1;
        c.bearingFormulaKind = 3;
    };
    ASSERT_TRUE(OnCalcConditions(m_host, dialog));

    // Starts from zeros and takes the defaults for index 0 and one vehicle. The 7.5 planted above
    // would break the comparison if the command wrote the defaults over the old record without
    // emptying it.
    STLoad want{};
    ReadTLoadDefaults(&want, 0, 1);
    EXPECT_EQ(std::memcmp(&g_TLoads[0], &want, sizeof want), 0);
    EXPECT_EQ(g_CrawlerCrane.reservedInt, 1);
    SBearingFormula formula{};
    InitBearingFormulaDefaults(&formula, 3);
    EXPECT_EQ(std::memcmp(&g_BearingFormula, &formula, sizeof formula), 0);
    EXPECT_EQ(m_host.cleared, (std::set<int>{3, 4, 5}));
}

// Value 2 stands for the check about both axes. With 2 as the first argument, a member of shape
// type 1 takes its "other" values as its main ones; with 2 as the second, the members are looked
// up in the catalogue.
TEST_F(InputCommandsTest, PileStressConversion) {
    g_CheckMemberCount[kCheckPile] = 2;
    g_CheckMembers[kCheckPile][0] = {};
    g_CheckMembers[kCheckPile][0].shapeType = 1;
    g_CheckMembers[kCheckPile][0].secondMomentOther = 5.0;
    g_CheckMembers[kCheckPile][0].radiusOfGyrationOther = 6.0;
    g_CheckMembers[kCheckPile][0].sectionModulusOther = 7.0;
    // The second member differs from the first in shape type alone, so a different outcome can
    // come from nothing else.
    g_CheckMembers[kCheckPile][1] = g_CheckMembers[kCheckPile][0];
    g_CheckMembers[kCheckPile][1].shapeType = 0;
    g_CheckMemberCount[kCheckPile] = 2;

    ConvertPileStressMembers(m_host, 1, 0);  // neither side is "both axes"
    // The main value is still the zero it was given, although 5.0 waits in the "other" field.
    EXPECT_EQ(g_CheckMembers[kCheckPile][0].secondMoment, 0.0);
    ConvertPileStressMembers(m_host, 2, 1);
    EXPECT_EQ(g_CheckMembers[kCheckPile][0].secondMoment, 5.0);
    EXPECT_EQ(g_CheckMembers[kCheckPile][0].radiusOfGyration, 6.0);
    EXPECT_EQ(g_CheckMembers[kCheckPile][0].sectionModulus, 7.0);
    EXPECT_EQ(g_CheckMembers[kCheckPile][1].secondMoment, 0.0);  // strong axis: unchanged
    // Neither conversion so far has asked the catalogue: the values were copied from the member
    // itself.
    EXPECT_TRUE(m_host.catalogueLookups.empty());

    g_CheckMemberCount[kCheckPile] = 1000;  // a damaged count stays within the five members
    ConvertPileStressMembers(m_host, 0, 2);
    // A count of 1000 gives as many look-ups as the array has members. Without that limit the loop
    // would hand out pointers past its end.
    EXPECT_EQ(m_host.catalogueLookups.size(), size_t(kMaxCheckMembers));
}

TEST_F(InputCommandsTest, SoilComparison) {
    struct Case {
        const char* what;
        std::function<void(SSoilLayers&)> edit;
        // 0 means no difference, 1 a difference that checks 4 and 5 read, and 2 one in the tip
        // values, which check 5 alone reads. When both kinds differ, 1 wins, as its checks include
        // the other's.
        int result;
        std::set<int> cleared;
    };
    const Case cases[] = {
        {"deformation modulus of one layer", [](SSoilLayers& s) { s.deformationModulus[0] = 1.0; }, 1, {4, 5}},
        {"tipN1 alone", [](SSoilLayers& s) { s.tipN1 = 30.0; }, 2, {5}},
        {"tipN1 below the tolerance", [](SSoilLayers& s) { s.tipN1 += 1e-11; }, 0, {}},
        {"layer count", [](SSoilLayers& s) { s.layerCount = 2; }, 1, {4, 5}},
        {"a layer beyond the count", [](SSoilLayers& s) { s.depth[5] = 3.0; }, 0, {}},
        {"small-N friction", [](SSoilLayers& s) { s.smallNFriction = 1; }, 1, {4, 5}},
        {"small-N friction with the tip values", [](SSoilLayers& s) { s.smallNFriction = 1, s.tipN1 = 30.0; }, 1,
         {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // One layer makes depth[5] lie beyond the count, and makes 2 a change of the count.
        g_SoilLayers.layerCount = 1;
        m_host = FakeHost{};
        // The comparison is tried on a separate copy before the command runs, because afterwards
        // the global would already hold the edit.
        SSoilLayers changed = g_SoilLayers;
        c.edit(changed);
        EXPECT_EQ(CompareSoilLayers(&g_SoilLayers, &changed), c.result);
        FakeDialog<SSoilLayers> dialog;
        dialog.edit = c.edit;
        ASSERT_TRUE(OnSoilData(m_host, dialog));
        EXPECT_EQ(m_host.cleared, c.cleared);
        // The soil command goes by the comparison and not by the bytes: a layer beyond the count
        // changes the record but does not make the project modified.
        EXPECT_EQ(m_host.modified, c.result != 0 ? 1 : 0);
    }
    // Equal damaged counts compare no further than the layers the record holds.
    SSoilLayers a{}, b{};
    // The counts are equal, so they are no difference in themselves. Going through 1073741824
    // layers would read far outside both records.
    a.layerCount = b.layerCount = 1 << 30;
    EXPECT_EQ(CompareSoilLayers(&a, &b), 0);
}

TEST_F(InputCommandsTest, BearingFormulaDialogByKind) {
    // Indexed by formula kind: kind 3 opens AlphaQd, and kind 1 opens nothing.
    const BearingDialog want[halvane::codes::kBearingFormulaKindCount] = {
        BearingDialog::Terzaghi,     BearingDialog::None,   BearingDialog::Coefficients,
        BearingDialog::AlphaQd,      BearingDialog::AlphaN, BearingDialog::K,
        BearingDialog::None,         BearingDialog::Coefficients,
        BearingDialog::Coefficients, BearingDialog::None,
        BearingDialog::Coefficients, BearingDialog::None};
    for (int kind = 0; kind < halvane::codes::kBearingFormulaKindCount; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(BearingDialogOf(kind), want[kind]);
        // The command rule and the tree's picture follow the same kinds.
        EXPECT_EQ(halvane::codes::hasBearingFormulaScreen(kind), want[kind] != BearingDialog::None);
        g_CalcConditions.bearingFormulaKind = kind;
        FakeBearingDialog dialog;
        // For a kind without a dialog the command returns false, and `shown` keeps its initial
        // None.
        EXPECT_EQ(OnBearingFormula(m_host, dialog), want[kind] != BearingDialog::None);
        EXPECT_EQ(dialog.shown, want[kind]);
        // Kinds 2, 7, 8 and 10 share the coefficients dialog, so there the kind passed along has
        // to be the right one.
        if (want[kind] == BearingDialog::Coefficients) {
            EXPECT_EQ(dialog.kindShown, kind);
        }
    }
}

// Changing the tip shape raises a question about converting the pile members. The same set-up runs
// once with No and once with Yes, and only the widths may come out differently.
TEST_F(InputCommandsTest, TipShapeQuestion) {
    for (const auto answer : {halvane::MessageAnswer::No, halvane::MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == halvane::MessageAnswer::Yes ? "yes" : "no");
        SetUp();
        m_host = FakeHost{};
        // Drops the messages of the previous round, so that exactly one is expected in each.
        m_messages.clear();
        g_CalcConditions.bearingFormulaKind = halvane::codes::kBearingTerzaghi;
        g_BearingFormula.tipShape = 1;  // to the rectangle, whose tip values the sections give
        g_CheckMemberCount[kCheckEmbedment] = 3;
        // One pile member is in use though every slot below gets a section, so a conversion that
        // ignored the count would show in the second slot.
        g_CheckMemberCount[kCheckPile] = 1;
        for (int check : {kCheckEmbedment, kCheckPile})
            for (SMemberSection& m : g_CheckMembers[check]) {
                m = {};
                m.H = 300, m.B = 300, m.t1 = 10, m.t2 = 15;
            }
        g_CheckMembers[kCheckEmbedment][0].H = 0;  // skipped: no section
        // Keeps the members' bytes from before the command, for comparison after No.
        const std::string piles(reinterpret_cast<const char*>(g_PileMembers), sizeof g_PileMembers);
        // Queued beforehand, because the command asks while it runs and the answer must be
        // waiting.
        m_messages.queueAnswer(answer);
        FakeBearingDialog dialog;
        dialog.edit = [](SBearingFormula& f) { f.tipShape = 1 - f.tipShape; };
        ASSERT_TRUE(OnBearingFormula(m_host, dialog));
        // An assertion that ends the test, since the next lines read the first message.
        ASSERT_EQ(m_messages.shown().size(), 1u);
        EXPECT_EQ(m_messages.shown()[0].caption, "杭先端形状変更");
        EXPECT_EQ(m_messages.shown()[0].buttons, halvane::MessageButtons::YesNo);
        // The same for both answers: the new tip shape alone is enough to clear these checks,
        // whether or not the members are converted.
        EXPECT_EQ(m_host.cleared, (std::set<int>{4, 5}));
        const bool yes = answer == halvane::MessageAnswer::Yes;
        EXPECT_EQ(g_PileMembers[0][0].pileWidth, 0.0);  // H zero: never converted
        EXPECT_EQ(g_PileMembers[0][1].pileWidth != 0.0, yes);
        EXPECT_EQ(g_PileMembers[0][2].pileWidth != 0.0, yes);
        EXPECT_EQ(g_PileMembers[1][0].pileWidth != 0.0, yes);
        EXPECT_EQ(g_PileMembers[1][1].pileWidth, 0.0);  // beyond the count
        if (!yes) {
            // Compares every byte, as No must leave the other fields alone too and not just the
            // widths.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_PileMembers), sizeof g_PileMembers), piles);
        }
    }
}

TEST_F(InputCommandsTest, LiveLoadChanges) {
    // Each design gets a different load, so the cleared check tells which load the command took
    // the change to belong to.
    enable(1, kLoadingOrthogonal, LiveLoadKind::kTLoadA);
    enable(3, kLoadingParallel, LiveLoadKind::kCrawlerFront);
    enable(2, kLoadingParallel, LiveLoadKind::kTruckWork);
    enable(0, kLoadingParallel, LiveLoadKind::kLLoadB);

    FakeDialog<STLoad> tiny;
    // Every value moves by 1e-11, which the comparison has to ignore even when all of them do.
    tiny.edit = [](STLoad& t) {
        for (double& v : t.loadData)
            v += 1e-11;
    };
    EXPECT_TRUE(OnTLoad(m_host, 1, tiny));
    EXPECT_EQ(m_host.modified, 0);  // written back, yet no change
    EXPECT_TRUE(m_host.cleared.empty());

    FakeDialog<STLoad> tLoad;
    tLoad.edit = [](STLoad& t) { t.loadData[0] += 1.0; };
    EXPECT_TRUE(OnTLoad(m_host, 1, tLoad));
    EXPECT_EQ(m_host.cleared, (std::set<int>{1}));
    // The load commands clear through SetCheckState, unlike the shape command, which stores the
    // states and updates once.
    EXPECT_EQ(m_host.setCalls, 1);

    m_host = FakeHost{};
    FakeDialog<SLLoad> lLoad;
    lLoad.edit = [](SLLoad& l) { l.p2 += 1.0; };
    // Index 2 is the L-load (B), which only design 0 has in use here.
    EXPECT_TRUE(OnLLoad(m_host, 2, lLoad));
    EXPECT_EQ(m_host.cleared, (std::set<int>{0}));

    m_host = FakeHost{};
    FakeDialog<SCrawlerCrane> rename;
    // A name has to be saved but enters no calculation, so the project is modified and every
    // result stays.
    rename.edit = [](SCrawlerCrane& c) { std::strcpy(c.name, "NEW"); };
    EXPECT_TRUE(OnCrawlerCrane(m_host, rename));
    EXPECT_EQ(m_host.modified, 1);
    EXPECT_TRUE(m_host.cleared.empty());
    FakeDialog<SCrawlerCrane> heavier;
    heavier.edit = [](SCrawlerCrane& c) { c.obliqueCentreRatio += 0.1; };
    EXPECT_TRUE(OnCrawlerCrane(m_host, heavier));
    // The host is still the one from the rename, whose cleared set was empty, so check 3 comes
    // from the ratio.
    EXPECT_EQ(m_host.cleared, (std::set<int>{3}));

    m_host = FakeHost{};
    FakeDialog<STruckCrane> truck;
    truck.edit = [](STruckCrane& t) { t.floatLoadRatio[3] += 1.0; };
    EXPECT_TRUE(OnTruckCrane(m_host, truck));
    EXPECT_EQ(m_host.cleared, (std::set<int>{2}));
}

// The handrail's loads reach the main girder, the intermediate piles and a
// girder support that computes the girders' reactions.
TEST_F(InputCommandsTest, HandrailClearsTheChecksThatReadIt) {
    // Makes the girder support compute the reactions itself. Without this, check 2 would have no
    // reason to read the handrail.
    g_CalcConditions.computeGirderReactions = 1;
    // Gives the right rail a load, so that moving its position below has something to act on.
    g_HandrailLoad.rightIntensity = 1.0;
    FakeDialog<SHandrailLoad> flags;
    // Changes a flag while the left rail is given no load here, and the command does not count
    // that as a change.
    flags.edit = [](SHandrailLoad& h) { h.leftApplied = 1; };
    EXPECT_TRUE(OnHandrailLoad(m_host, flags));
    EXPECT_EQ(m_host.modified, 0);
    EXPECT_EQ(g_HandrailLoad.leftApplied, 1);  // written back all the same

    FakeDialog<SHandrailLoad> load;
    load.edit = [](SHandrailLoad& h) { h.rightPosition = 0.5; };
    EXPECT_TRUE(OnHandrailLoad(m_host, load));
    EXPECT_EQ(m_host.cleared, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(g_CheckState[0], 2);
}

// The automatic T-load (B) factor follows the shape and the conditions; a
// recomputation that moves it must count as a change of the T-load (B).
TEST_F(InputCommandsTest, AutomaticIncreaseFactorCountsAsChange) {
    g_CalcConditions.autoTLoadBFactor = 1;
    // Design 1 is the one put on the T-load (B), so a moved factor has check 1 as its reader.
    enable(1, kLoadingParallel, LiveLoadKind::kTLoadB);
    RefreshTLoadBFactors(m_host);
    calculateAll();
    m_host = FakeHost{};

    FakeDialog<SShapeData> shape;
    shape.edit = [](SShapeData& s) { s.bracingHeight[0] = 2.0, s.span = 20.0; };  // lengths and heights
    ASSERT_TRUE(OnShapeData(m_host, shape));
    EXPECT_EQ(m_host.cleared, (std::set<int>{0, 1, 2, 3}));
    // Shows that the longer span really moved the factor. The cleared set alone would not, as the
    // lengths clear the same checks.
    EXPECT_GT(g_TLoads[2].increaseFactor[1][0], 1.0);

    // Switching the automatic factor on in the conditions recomputes it.
    calculateAll();
    g_CalcConditions.autoTLoadBFactor = 0;
    // Puts the factors at 1.0, so that switching the automatic on has to move them and the move
    // can be seen.
    for (auto& check : g_TLoads[2].increaseFactor)
        check[0] = check[1] = 1.0;
    m_host = FakeHost{};
    FakeDialog<SCalcConditions> conditions;
    conditions.edit = [](SCalcConditions& c) { c.autoTLoadBFactor = 1; };
    ASSERT_TRUE(OnCalcConditions(m_host, conditions));
    // The flag by itself clears nothing; check 1 loses its results because the recomputed factor
    // differs from the 1.0 it read before.
    EXPECT_EQ(m_host.cleared, (std::set<int>{1}));
    EXPECT_EQ(m_host.updates, 1);

    // Before the T-load (B) dialog: factors out of date are settled first;
    // with OK they are the user's (the project is modified), and as every
    // calculation takes automatic factors afresh they clear nothing.
    calculateAll();
    g_TLoads[2].increaseFactor[1][0] = 1.0;
    m_host = FakeHost{};
    FakeDialog<STLoad> tLoadB;
    STLoad shown{};
    // Changes nothing and only keeps what the dialog was given, so the test can see the values the
    // user would see.
    tLoadB.edit = [&shown](STLoad& t) { shown = t; };
    ASSERT_TRUE(OnTLoad(m_host, 2, tLoadB));
    // The stored 1.0 was replaced before the dialog opened, so the user is not shown an outdated
    // factor.
    EXPECT_GT(shown.increaseFactor[1][0], 1.0);
    EXPECT_EQ(m_host.modified, 1);
    EXPECT_TRUE(m_host.cleared.empty());
}

} // namespace
