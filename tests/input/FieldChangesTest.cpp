#include "input/FieldChanges.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ScreenFields.h"
#include "input/BoltDesign.h"
#include "input/ConditionCommands.h"
#include "input/InputCommands.h"
#include "input/MemberCommands.h"
#include "input/PileDesignRules.h"
#include "input/SubstructureMemberPages.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "tests/input/KeptCalculations.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/support/FakeCommandHost.h"
#include "tests/support/RecordingMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// Generated from the field table: every value a check reads, changed through
// its screen's input command alone and together with a change of names,
// clears exactly the checks that read it; a change of names only keeps every
// result; Cancel leaves every record and check state as it was.

namespace {

using Edit = std::function<void()>;  // changes the global records in place

// How the dialogs end: OK, or Cancel after their edit.
bool dialogOk = true;

// A dialog that applies `edit` to the command's copy: the copy is put where
// the table's accessors look, edited there and taken back, and the global is
// restored before the command writes the copy back.
template <class Record>
struct CopyDialog : RecordDialog<Record> {
    Record& global;
    Edit edit;
    CopyDialog(Record& g, Edit e) : global(g), edit(std::move(e)) {}
    bool DoModal(Record& data) override {
        const Record saved = global;
        global = data;
        edit();
        data = global;
        global = saved;
        return dialogOk;
    }
};

struct DeadLoadCopyDialog : RecordDialog<DeadLoadData> {
    int design;
    Edit edit;
    DeadLoadCopyDialog(int d, Edit e) : design(d), edit(std::move(e)) {}
    bool DoModal(DeadLoadData& data) override {
        SCheckDeadLoad& global = g_CheckDeadLoads[design];
        const SCheckDeadLoad saved = global;
        global.miscCount = data.miscCount;
        std::memcpy(global.misc, data.misc, sizeof data.misc);
        global.girderSelfWeight = data.girderSelfWeight;
        global.supportSelfWeight = data.supportSelfWeight;
        edit();
        data.miscCount = global.miscCount;
        std::memcpy(data.misc, global.misc, sizeof data.misc);
        data.girderSelfWeight = global.girderSelfWeight;
        data.supportSelfWeight = global.supportSelfWeight;
        global = saved;
        return dialogOk;
    }
};

struct BearingCopyDialog : BearingFormulaDialog {
    Edit edit;
    explicit BearingCopyDialog(Edit e) : edit(std::move(e)) {}
    bool DoModal(BearingDialog, int, SBearingFormula& data) override {
        const SBearingFormula saved = g_BearingFormula;
        g_BearingFormula = data;
        edit();
        data = g_BearingFormula;
        g_BearingFormula = saved;
        return dialogOk;
    }
};

// A working copy of several records: `store` writes it into the globals as
// its command writes it back, `load` reads it from them; the edit is made
// there and the globals put back before the command writes the copy.
template <class Working>
struct WorkingDialog : RecordDialog<Working> {
    std::function<void(const Working&)> store;
    std::function<void(Working&)> load;
    Edit edit;
    bool DoModal(Working& data) override {
        const std::string saved = keptcalc::captureRecords();
        store(data);
        edit();
        load(data);
        keptcalc::restoreRecords(saved);
        return dialogOk;
    }
};

using ChangeHost = testsupport::FakeCommandHost;

// Runs the input command of a screen on the check's record with `edit`.
using Runner = std::function<void(ChangeHost&, int check, Edit)>;

template <class Record>
void runOn(Record& global, Edit edit, bool (*command)(InputCommandHost&, RecordDialog<Record>&), ChangeHost& host) {
    CopyDialog<Record> dialog(global, std::move(edit));
    EXPECT_EQ(command(host, dialog), dialogOk);
}

void setName(char* field, size_t size, const char* utf8) {
    halvane::text::setFieldUtf8(field, size, utf8);
}

// The screens whose commands take a record dialog, with the names they
// edit (none for a screen without names).
struct ScreenCase {
    Runner run;
    std::function<void(int check)> rename;
};

// A command on one record of an array: of the kind `index`, or (-1) of the
// check being changed.
template <class Record, bool (*Command)(InputCommandHost&, int, RecordDialog<Record>&), size_t N>
ScreenCase loadScreen(Record (&records)[N], int index) {
    return {[&records, index](ChangeHost& h, int c, Edit e) {
                const int which = index >= 0 ? index : c;
                CopyDialog<Record> dialog(records[which], std::move(e));
                EXPECT_EQ(Command(h, which, dialog), dialogOk);
            },
            nullptr};
}

// The members screen of a check: those of checks 0 to 2, of the
// substructure checks 4 to 7 and the bolt screen.
void runMembersScreen(ChangeHost& h, int c, Edit e) {
    if (c <= kCheckGirderSupport) {
        WorkingDialog<MemberSettingData> dialog;
        dialog.store = [](const MemberSettingData& d) {
            g_CheckMemberCount[d.check] = d.memberCount;
            std::memcpy(g_CheckMembers[d.check], d.members, sizeof d.members);
            std::memcpy(g_CheckDeadLoads[d.check].memberValue, d.memberValue, sizeof d.memberValue);
            g_CheckAllowables[d.check] = d.allowables;
            if (d.check == kCheckFloorSystem) {
                g_DeckReinforcement = d.reinforcement;
                g_CalcConditions.reinforceWithHSection = d.reinforceWithHSection;
            }
        };
        dialog.load = [](MemberSettingData& d) { PrepareMemberSetting(d.check, d); };
        dialog.edit = std::move(e);
        EXPECT_EQ(OnMemberSetting(h, c, dialog), dialogOk);
    } else if (c >= kCheckEmbedment && c <= kCheckHorizontalTie) {
        WorkingDialog<SubstructureMemberData> dialog;
        dialog.store = [c](const SubstructureMemberData& d) {
            g_CheckMemberCount[c] = d.memberCount;
            std::memcpy(g_CheckMembers[c], d.members, sizeof d.members);
            if (d.kind <= 1)
                std::memcpy(g_PileMembers[d.kind], d.pileMembers, sizeof d.pileMembers);
            g_CheckAllowables[c] = d.allowables;
        };
        dialog.load = [](SubstructureMemberData& d) { PrepareSubstructureMemberSetting(d.kind, d); };
        dialog.edit = std::move(e);
        EXPECT_EQ(OnSubstructureMemberSetting(h, c - kCheckEmbedment, dialog), dialogOk);
    } else if (c == kCheckBolt) {
        WorkingDialog<BoltDesignData> dialog;
        dialog.store = [](const BoltDesignData& d) {
            g_CheckMemberCount[kCheckBolt] = d.memberCount;
            std::memcpy(g_CheckMembers[kCheckBolt], d.members, sizeof d.members);
            g_BoltData = d.bolt;
        };
        dialog.load = [](BoltDesignData& d) {
            d.memberCount = g_CheckMemberCount[kCheckBolt];
            std::memcpy(d.members, g_CheckMembers[kCheckBolt], sizeof d.members);
            d.bolt = g_BoltData;
        };
        dialog.edit = std::move(e);
        EXPECT_EQ(OnBoltDesign(h, dialog), dialogOk);
    }
}

// The conditions screen of a substructure check (4 to 7).
void runConditionsScreen(ChangeHost& h, int c, Edit e) {
    if (c == kCheckEmbedment) {
        CopyDialog<SPileHeadConditions> dialog(g_EmbedmentConditions, std::move(e));
        EXPECT_EQ(OnEmbedmentConditions(h, dialog), dialogOk);
    } else if (c == kCheckPile) {
        WorkingDialog<PileConditionsData> dialog;
        dialog.store = [](const PileConditionsData& d) {
            g_PileConditions = d.record;
            g_CalcConditions = d.conditions;
        };
        dialog.load = [](PileConditionsData& d) { d = {g_PileConditions, g_CalcConditions}; };
        dialog.edit = std::move(e);
        EXPECT_EQ(OnPileConditions(h, dialog), dialogOk);
    } else if (c == kCheckBracing || c == kCheckHorizontalTie) {
        const bool tie = c == kCheckHorizontalTie;
        WorkingDialog<BracingWorking> dialog;
        dialog.store = [tie](const BracingWorking& w) {
            if (tie)
                StoreTieWorking(w, g_TieData);
            else
                StoreBracingWorking(w, g_BracingData);
        };
        dialog.load = [tie](BracingWorking& w) { w = tie ? TieWorkingOf(g_TieData) : BracingWorkingOf(g_BracingData); };
        dialog.edit = std::move(e);
        EXPECT_EQ(tie ? OnTieConditions(h, dialog) : OnBracingConditions(h, dialog), dialogOk);
    }
}

const std::map<FieldScreen, ScreenCase>& screens() {
    static const std::map<FieldScreen, ScreenCase> table = {
        {FieldScreen::Shape, {[](ChangeHost& h, int, Edit e) { runOn(g_ShapeData, e, OnShapeData, h); }, nullptr}},
        {FieldScreen::DeadLoads,
         {[](ChangeHost& h, int c, Edit e) {
              DeadLoadCopyDialog dialog(c, std::move(e));
              EXPECT_EQ(OnDeadLoadSetting(h, c, dialog), dialogOk);
          },
          [](int c) {
              SCheckDeadLoad& d = g_CheckDeadLoads[c];
              setName(d.misc[0].name, sizeof d.misc[0].name, "覆工板および受桁");
              setSectionName(d.girderSelfWeight, halvane::text::toCp932("溝形鋼"));
              setSectionName(d.supportSelfWeight, halvane::text::toCp932("Ｉ形鋼"));
          }}},
        {FieldScreen::OldTLoad, loadScreen<STLoad, OnTLoad>(g_TLoads, 0)},
        {FieldScreen::TLoadA, loadScreen<STLoad, OnTLoad>(g_TLoads, 1)},
        {FieldScreen::TLoadB, loadScreen<STLoad, OnTLoad>(g_TLoads, 2)},
        {FieldScreen::OldLLoad, loadScreen<SLLoad, OnLLoad>(g_LLoads, 0)},
        {FieldScreen::LLoadA, loadScreen<SLLoad, OnLLoad>(g_LLoads, 1)},
        {FieldScreen::LLoadB, loadScreen<SLLoad, OnLLoad>(g_LLoads, 2)},
        {FieldScreen::CrawlerCrane,
         {[](ChangeHost& h, int, Edit e) { runOn(g_CrawlerCrane, e, OnCrawlerCrane, h); },
          [](int) { setName(g_CrawlerCrane.name, sizeof g_CrawlerCrane.name, "クローラ１２０ｔ"); }}},
        {FieldScreen::TruckCrane,
         {[](ChangeHost& h, int, Edit e) { runOn(g_TruckCrane, e, OnTruckCrane, h); },
          [](int) { setName(g_TruckCrane.name, sizeof g_TruckCrane.name, "ラフタ２５ｔ"); }}},
        {FieldScreen::HandrailLoad,
         {[](ChangeHost& h, int, Edit e) { runOn(g_HandrailLoad, e, OnHandrailLoad, h); }, nullptr}},
        {FieldScreen::LiveLoads, loadScreen<SLiveLoadSetting, OnLiveLoadSetting>(g_LiveLoadSettings, -1)},
        {FieldScreen::FreeLoads, loadScreen<SFreeLoads, OnFreeLoads>(g_FreeLoads, -1)},
        {FieldScreen::BearingFormula,
         {[](ChangeHost& h, int, Edit e) {
              BearingCopyDialog dialog(std::move(e));
              EXPECT_EQ(OnBearingFormula(h, dialog), dialogOk);
          },
          nullptr}},
        {FieldScreen::CalcConditions,
         {[](ChangeHost& h, int, Edit e) { runOn(g_CalcConditions, e, OnCalcConditions, h); }, nullptr}},
        {FieldScreen::Members, {runMembersScreen, nullptr}},
        {FieldScreen::Conditions, {runConditionsScreen, nullptr}},
        {FieldScreen::Soil, {[](ChangeHost& h, int, Edit e) { runOn(g_SoilLayers, e, OnSoilData, h); }, nullptr}},
        {FieldScreen::GirderReactions,
         {[](ChangeHost& h, int, Edit e) { runOn(g_GirderReactions, e, OnGirderReactions, h); }, nullptr}},
    };
    return table;
}

// Every row of the table that a change's readings walk.
std::vector<const CheckField*> tableRows() {
    std::vector<const CheckField*> rows;
    for (const CheckField& f : CheckFields())
        rows.push_back(&f);
    for (const CheckField& f : ReadingOnlyFields())
        rows.push_back(&f);
    return rows;
}

// The rows of `field` that `check` reads now and their values; none when it
// reads none.
std::vector<double> readValues(const CheckField& field, int check) {
    std::vector<double> values;
    if (!ReadByCheck(field, check))
        return values;
    for (int row = 0; row < RowsOf(field, check); ++row)
        if (ReadsRow(field, check, row))
            values.insert(values.end(), {double(row), field.shown(check, row)});
    return values;
}

std::vector<std::vector<double>> readValues(const CheckField& field) {
    std::vector<std::vector<double>> values;
    for (int check = 0; check < kDesignCheckCount; ++check)
        values.push_back(readValues(field, check));
    return values;
}

class FieldChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        halvane::SetMessageSink(&m_messages);
        ASSERT_EQ(m_example.load(m_document), LoadStatus::Ok);
        // Every load in use, so that the table's readers read as many values
        // as they can.
        for (int design = 0; design < kLiveLoadCheckCount; ++design)
            for (auto& direction : g_LiveLoadSettings[design].enabled)
                for (int32_t& kind : direction)
                    kind = 1;
        g_CalcConditions.oldTLoadVehicles = 3;
        g_CalcConditions.tLoadVehicles = 3;
        g_CalcConditions.computeGirderReactions = 1;
        g_CalcConditions.autoTLoadBFactor = 0;  // its own refresh clears apart from the edit
        g_HandrailLoad.leftIntensity = g_HandrailLoad.rightIntensity = 1.0;
        for (int design = 0; design < kLiveLoadCheckCount; ++design) {
            SFreeLoads& f = g_FreeLoads[design];
            f.count = 1;
            f.type[0] = 1;
        }
        for (int design = 0; design < kLiveLoadCheckCount; ++design)
            if (g_CheckDeadLoads[design].miscCount < 1)
                g_CheckDeadLoads[design].miscCount = 1;
        for (int& state : g_CheckState)
            state = 2;
    }
    void TearDown() override {
        halvane::SetMessageSink(nullptr);
        ProjectDocument::ResetDesignData();
    }

    // A value inside the field's bounds that differs from `now`.
    static double otherValue(const CheckField& field, double now) {
        const FieldBounds b = BoundsOf(field);
        return std::fabs(b.upper - now) > 1e-6 ? b.upper : b.lower;
    }

    ProjectDocument m_document;
    halvane::RecordingMessages m_messages;
    // Read once; every later set-up loads it from memory.
    KeptProjectLoad m_example{std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"};
};

TEST_F(FieldChangesTest, EveryValueACheckReadsClearsItAloneOrWithANameChange) {
    // The example as set up, then the choices under which the remaining
    // values are read: deck plates, each kind of arbitrary load, each
    // bearing formula of the detailed pile design.
    std::vector<std::function<void()>> variants = {[] {}};
    for (int type = 0; type < 5; ++type)
        variants.push_back([type] {
            g_CalcConditions.floorDeckSteel = 0;
            for (SFreeLoads& f : g_FreeLoads)
                f.type[0] = type;
        });
    variants.push_back([] { g_CalcConditions.computeGirderReactions = 0; });  // the entered reactions
    // The members' values some choices read: the share ratio, an entered
    // k_H, the deck plates' reinforcement, the entered allowable stresses of
    // a pile checked about both axes.
    variants.push_back([] {
        g_CalcConditions.girderSupportInputMode = 1;
        g_CalcConditions.pileCalcType = 0;
        g_CalcConditions.kHMode = 0;
        g_CalcConditions.floorDeckSteel = 0;
        g_CalcConditions.reinforceWithHSection = 1;
    });
    variants.push_back([] {
        g_CalcConditions.autoAllowableStress = 0;
        g_CalcConditions.pileCalcType = 0;
        g_CalcConditions.pileStressCheck = 2;
    });
    for (int kind = 0; kind < halvane::codes::kBearingFormulaKindCount; ++kind)
        variants.push_back([kind] {
            g_CalcConditions.pileCalcType = 0;
            g_CalcConditions.bearingFormulaKind = kind;
        });
    std::set<int> exercised;  // fields changed for at least one check
    std::set<int> wanted;
    const std::vector<const CheckField*> fields = tableRows();
    for (const auto& variant : variants) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const CheckField& field = *fields[i];
            const auto screen = screens().find(field.screen);
            if (screen == screens().end() || field.checks == 0 || exercised.count(int(i)))
                continue;
            wanted.insert(int(i));
            for (int check = 0; check < kDesignCheckCount; ++check) {
                for (const bool withRename : {false, true}) {
                    if (withRename && !screen->second.rename)
                        continue;
                    SetUp();
                    variant();
                    if (!ReadByCheck(field, check) || RowsOf(field, check) == 0)
                        continue;
                    int row = 0;
                    while (row < RowsOf(field, check) && !ReadsRow(field, check, row))
                        ++row;
                    if (row == RowsOf(field, check))
                        continue;
                    SCOPED_TRACE(std::string(NameOf(field)) + " (row " + std::to_string(i) + ") check " +
                                 std::to_string(check) + " row " + std::to_string(row) +
                                 (withRename ? " with a rename" : ""));
                    const double value = otherValue(field, field.shown(check, row));
                    const auto rename = screen->second.rename;
                    const auto readBefore = readValues(field);
                    // A change alone: no link carries it to other checks.
                    for (int n = 0; n < 3; ++n)
                        m_messages.queueAnswer(halvane::MessageAnswer::No);
                    ChangeHost host;
                    screen->second.run(host, check, [&] {
                        field.store(check, row, value);
                        if (withRename)
                            rename(check);
                    });
                    // The checks whose reading of this field differs now (a
                    // link may carry the change to other checks' records).
                    const auto readAfter = readValues(field);
                    std::set<int> readers;
                    for (int k = 0; k < kDesignCheckCount; ++k)
                        if (readBefore[size_t(k)] != readAfter[size_t(k)])
                            readers.insert(k);
                    EXPECT_TRUE(readers.count(check));
                    // The bolt screen calculates the bolts itself: the check
                    // takes its new outcome instead of losing its results.
                    const bool boltScreen = field.screen == FieldScreen::Members && check == kCheckBolt;
                    if (boltScreen)
                        readers.erase(kCheckBolt);
                    EXPECT_EQ(host.cleared, readers);
                    for (int k = 0; k < kDesignCheckCount; ++k)
                        if (!(boltScreen && k == kCheckBolt)) {
                            EXPECT_EQ(g_CheckState[k], readers.count(k) ? 0 : 2) << k;
                        }
                    EXPECT_EQ(host.modified, 1);
                    exercised.insert(int(i));
                }
            }
        }
    }
    for (const int i : wanted)
        EXPECT_TRUE(exercised.count(i)) << NameOf(*fields[size_t(i)]) << " (row " << i << ") never read by a check here";
}

TEST_F(FieldChangesTest, ANamesOnlyChangeKeepsEveryResult) {
    for (const auto& [screen, c] : screens()) {
        if (!c.rename)
            continue;
        for (int check = 0; check < kLiveLoadCheckCount; ++check) {
            SCOPED_TRACE(int(screen) * 10 + check);
            SetUp();
            ChangeHost host;
            c.run(host, check, [&, rename = c.rename] { rename(check); });
            EXPECT_EQ(host.modified, 1);
            EXPECT_TRUE(host.cleared.empty()) << *host.cleared.begin();
        }
    }
}

// Every screen edits a value and is cancelled: every record and check state
// stays as it was, the presets a screen opens on included (a main girder's
// dead loads at their default fill from the floor's members, automatic
// factors out of date are brought current for the T-load (B) screen).
TEST_F(FieldChangesTest, CancelLeavesEveryRecordAndCheckState) {
    g_CalcConditions.floorDeckSteel = 1;
    for (int design = kCheckMainGirder; design < kLiveLoadCheckCount; ++design) {
        g_CheckDeadLoads[design].miscCount = 1;
        std::memset(g_CheckDeadLoads[design].misc, 0, sizeof g_CheckDeadLoads[design].misc);
        g_CheckDeadLoads[design].girderSelfWeight = {};
        g_CheckDeadLoads[design].supportSelfWeight = {};
    }
    g_CalcConditions.autoTLoadBFactor = 1;
    for (auto& check : g_TLoads[2].increaseFactor)
        check[0] = check[1] = 1.0;
    const std::string records = keptcalc::captureRecords();
    dialogOk = false;
    for (const auto& [screen, c] : screens()) {
        const bool perCheck = screen == FieldScreen::Members || screen == FieldScreen::Conditions;
        for (int check = 0; check < (perCheck ? kDesignCheckCount : kLiveLoadCheckCount); ++check) {
            SCOPED_TRACE(int(screen) * 10 + check);
            ChangeHost host;
            c.run(host, check, [&, screen = screen, rename = c.rename] {
                for (const CheckField* f : tableRows())
                    if (f->screen == screen && f->store && RowsOf(*f, check) > 0) {
                        f->store(check, 0, otherValue(*f, f->shown(check, 0)));
                        break;
                    }
                if (rename)
                    rename(check);
            });
            EXPECT_TRUE(keptcalc::recordsAre(records));
            EXPECT_EQ(host.modified, 0);
            EXPECT_TRUE(host.cleared.empty());
        }
    }
    dialogOk = true;
}

// The readings themselves: a value a check reads, a row that comes or goes,
// and nothing else.
TEST_F(FieldChangesTest, ReadingsTellTheChecksWhoseValuesDiffer) {
    const FieldReadings before(FieldScreen::DeadLoads);
    EXPECT_EQ(before.ChangedChecks(FieldReadings(FieldScreen::DeadLoads)), 0u);

    setName(g_CheckDeadLoads[2].misc[0].name, sizeof g_CheckDeadLoads[2].misc[0].name, "別名");
    EXPECT_EQ(before.ChangedChecks(FieldReadings(FieldScreen::DeadLoads)), 0u);

    g_CheckDeadLoads[1].misc[0].intensity += 0.5;
    EXPECT_EQ(before.ChangedChecks(FieldReadings(FieldScreen::DeadLoads)), 1u << 1);

    g_CheckDeadLoads[3].miscCount += 1;  // a row more
    EXPECT_EQ(before.ChangedChecks(FieldReadings(FieldScreen::DeadLoads)), (1u << 1) | (1u << 3));
    // Limited to one check's record.
    EXPECT_EQ(FieldReadings(FieldScreen::DeadLoads, 2).ChangedChecks(FieldReadings(FieldScreen::DeadLoads)),
              (1u << 0) | (1u << 1) | (1u << 3));
}

} // namespace
