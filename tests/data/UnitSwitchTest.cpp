/*
 * Checks what a project keeps, loses or gets anew when its unit system is switched, and how its
 * title changes. The design records are globals, so the main test takes three snapshots, before
 * the switch, after it and of a new project in the new system, and builds each expected record
 * from the first and the last. Where a switch must not happen, the serialised project has to stay
 * identical byte for byte. startIn has to come before the sample data are filled in, because it
 * resets the design data.
 */
#include "data/UnitSwitch.h"

#include "data/ByteStream.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "tests/support/ProjectFileSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Compares raw memory, so padding bytes count, and 0.0 differs from -0.0. An array argument keeps
// its array type, which makes sizeof cover all its elements.
template <class T>
bool sameUnitBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The shape type selects the axis, 0 strong and 1 weak; together with the four dimensions it
// describes the section to be found in the catalogue.
SMemberSection section(int shapeType, double h, double b, double t1, double t2) {
    // Zeroes the fields not set below, so that the later byte comparisons see defined values.
    SMemberSection m{};
    m.shapeType = shapeType;
    m.H = h;
    m.B = b;
    m.t1 = t1;
    m.t2 = t2;
    // Made-up numbers that do not fit the dimensions: had the switch refilled them from the
    // catalogue, the byte comparison would show it.
    m.area = 1.5;
    m.unitWeight = 333.0;   // of the old unit system; never carried over
    m.secondMoment = 2.5;
    m.sectionModulusOther = 3.5;
    m.shareOrCount = 40.0;
    return m;
}

// Lets a single string comparison cover everything Serialize writes; check states and catalogue
// are compared separately.
std::string projectBytes(const ProjectDocument& doc) {
    ByteWriter out;
    doc.Serialize(out);
    return out.bytes();
}

class UnitSwitchTest : public ::testing::Test {
protected:
    // The folders and both unit globals outlive the document, so they are set to fixed values here
    // whatever the test did.
    void TearDown() override {
        halvane::files::SetProgramFolder("");
        halvane::files::SetUserDataFolder("");
        g_DataUnitSystem = 1;
        g_UnitSystem = 1;
    }
    // A new project in the given units with that system's catalogue (the
    // small catalogues of the project-file tests: H 300x300 about both axes
    // and H 400x400).
    void startIn(int unitSystem, bool conventionalCatalog = true, bool siCatalog = true) {
        // Has to come first, since LoadMemberCatalog below needs the catalogues in place.
        testsupport::usePrivateProgramFolder(conventionalCatalog, siCatalog);
        g_DataUnitSystem = unitSystem;
        m_doc = std::make_unique<ProjectDocument>();
        // Set again because by now the new document's constructor has run, and on a repeated call
        // the old document's destructor after it; the reset below must work in the requested
        // system.
        g_DataUnitSystem = unitSystem;
        ProjectDocument::ResetDesignData();
        // ASSERT_TRUE compiles only in a function returning void, which is why the document is
        // handed over through m_doc.
        ASSERT_TRUE(m_doc->LoadMemberCatalog());
    }
    std::unique_ptr<ProjectDocument> m_doc;
};

// The unit weights of the fixture catalogues, conventional (kgf/m) and SI (N/m).
constexpr double kWeightH300[2] = {94.0, 921.2};
// Indexed by unit system like the line above. The SI weight is the conventional one times 9.8:
// 94.0 gives 921.2 and 172.0 gives 1685.6.
constexpr double kWeightH400[2] = {172.0, 1685.6};

// Runs both directions, each with entered and with computed allowables, as that setting decides
// whether the allowables are cleared.
TEST_F(UnitSwitchTest, CarriesOverTheUnitFreeInputBothWays) {
    struct Case {
        int from;
        int to;
        int autoAllowable;
    };
    const Case cases[] = {{0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << ", automatic allowables " << c.autoAllowable);
        startIn(c.from);
        testsupport::fillSampleProject(*m_doc);
        g_CalcConditions.autoAllowableStress = c.autoAllowable;
        // Found about its strong and its weak axis, absent, and found but past
        // the member count.
        g_CheckMemberCount[0] = 3;
        g_CheckMembers[0][0] = section(0, 300, 300, 10, 15);
        g_CheckMembers[0][1] = section(1, 300, 300, 10, 15);
        // Not in the small catalogues, so its unit weight must end as 0.
        g_CheckMembers[0][2] = section(0, 250, 250, 9, 14);
        // The catalogue does hold this section. With a member count of 3, index 3 is unused, so
        // its unchanged weight proves that the count limits the search.
        g_CheckMembers[0][3] = section(0, 400, 400, 13, 21);
        // A check without dead loads of its own.
        g_CheckMemberCount[5] = 1;
        g_CheckMembers[5][0] = section(0, 400, 400, 13, 21);
        g_PileMembers[1][0].directAllowableBearing = 60.0;   // Qa, tf or kN
        // Nonzero beforehand, so that the check for 0 after the switch means something.
        g_CheckState[kCheckMainGirder] = 2;
        const auto old = testsupport::captureAll(*m_doc);

        int newProjects = 0;
        ASSERT_EQ(SwitchProjectUnitSystem(*m_doc, c.to,
                                          [&] {
                                              // The callback plays the application's new-project
                                              // action; the counter shows that the switch calls it
                                              // exactly once.
                                              ++newProjects;
                                              ProjectDocument::ResetDesignData();
                                              m_doc->ResetOutputSelection();
                                          }),
                  UnitSwitchStatus::Switched);
        EXPECT_EQ(newProjects, 1);
        EXPECT_EQ(g_UnitSystem, c.to);
        EXPECT_EQ(g_DataUnitSystem, c.to);
        // Shows that the catalogue itself was replaced: entry 0 weighs 921.2 after a switch to
        // system 1.
        EXPECT_DOUBLE_EQ(m_doc->m_memberCatalog[0].unitWeight, kWeightH300[c.to]);
        for (int k = 0; k < kDesignCheckCount; ++k)
            EXPECT_EQ(g_CheckState[k], 0) << k;
        // Must be taken before the reset below, which overwrites the same globals.
        const auto after = testsupport::captureAll(*m_doc);

        // What a new project of the new unit system holds.
        ProjectDocument::ResetDesignData();
        m_doc->ResetOutputSelection();
        const auto fresh = testsupport::captureAll(*m_doc);
        // Guards the next comparison: if the modulus were equal in both systems, replacing it in
        // the expected record would prove nothing.
        ASSERT_NE(fresh->conditions.youngModulus, old->conditions.youngModulus);

        EXPECT_TRUE(sameUnitBytes(after->shape, old->shape));
        EXPECT_TRUE(sameUnitBytes(after->bearingFormula, old->bearingFormula));
        EXPECT_TRUE(sameUnitBytes(after->liveLoads, old->liveLoads));
        EXPECT_TRUE(sameUnitBytes(after->checkMemberCount, old->checkMemberCount));

        SCalcConditions conditions = old->conditions;
        // The one calculation condition that takes the new system's value; the rest must equal the
        // old input.
        conditions.youngModulus = fresh->conditions.youngModulus;
        EXPECT_TRUE(sameUnitBytes(after->conditions, conditions));

        // Entered allowables are numbers of the old units; computed ones are
        // recomputed anyway and may stay.
        auto allowables = std::make_unique<SCheckAllowables[]>(kDesignCheckCount);
        std::memcpy(allowables.get(), old->allowables, sizeof old->allowables);
        // Only the allowable stresses are cleared; the other fields of each record, such as the
        // buckling length, are still expected to be the old ones.
        if (c.autoAllowable == 0) {
            for (int k = 0; k < kDesignCheckCount; ++k)
                std::memset(allowables[k].allowable, 0, sizeof allowables[k].allowable);
        }
        EXPECT_EQ(std::memcmp(after->allowables, allowables.get(), sizeof after->allowables), 0);

        const auto& members = after->checkMembers;
        EXPECT_DOUBLE_EQ(members[0][0].unitWeight, kWeightH300[c.to]);
        EXPECT_DOUBLE_EQ(members[0][1].unitWeight, kWeightH300[c.to]);
        // A section that is not found loses its old weight of 333.0, a number in the wrong units
        // by now.
        EXPECT_EQ(members[0][2].unitWeight, 0.0);
        EXPECT_EQ(members[0][3].unitWeight, 333.0);
        EXPECT_DOUBLE_EQ(members[5][0].unitWeight, kWeightH400[c.to]);
        for (int j = 0; j < 4; ++j) {
            // Everything but the unit weight as it was, the absent section included.
            SMemberSection kept = old->checkMembers[0][j];
            // The weight was judged above, so it is taken over here to let the byte comparison
            // cover the remaining fields.
            kept.unitWeight = members[0][j].unitWeight;
            EXPECT_TRUE(sameUnitBytes(members[0][j], kept)) << j;
        }
        // The members' dead loads follow the found sections only.
        SCheckDeadLoad deadLoads[kLiveLoadCheckCount];
        // Starts from the new project's values; member 2, whose section was not found, therefore
        // keeps the new project's entry.
        std::memcpy(deadLoads, fresh->deadLoads, sizeof deadLoads);
        deadLoads[0].memberValue[0] = kWeightH300[c.to];
        deadLoads[0].memberValue[1] = kWeightH300[c.to];
        EXPECT_TRUE(sameUnitBytes(after->deadLoads, deadLoads));

        // Pile data carry over, except the bearing capacity Qa entered in tf or kN.
        EXPECT_EQ(after->pileMembers[1][0].directAllowableBearing, 0.0);
        SPileMember pileMembers[kPileCheckCount][kMaxCheckMembers];
        std::memcpy(pileMembers, old->pileMembers, sizeof pileMembers);
        // Clears the capacity for every pile check and member, not just the one set above.
        for (auto& check : pileMembers)
            for (SPileMember& p : check)
                p.directAllowableBearing = 0.0;
        EXPECT_TRUE(sameUnitBytes(after->pileMembers, pileMembers));

        // Of the pile-head, bracing and tie input only the dimensions.
        SPileHeadConditions pileConditions = fresh->pileConditions;
        pileConditions.projection = old->pileConditions.projection;
        EXPECT_TRUE(sameUnitBytes(after->pileConditions, pileConditions));
        SBracingData bracing = fresh->bracing;
        bracing.verticalDimension = old->bracing.verticalDimension;
        bracing.horizontalDimension = old->bracing.horizontalDimension;
        EXPECT_TRUE(sameUnitBytes(after->bracing, bracing));
        STieData ties = fresh->ties;
        ties.horizontalDimension = old->ties.horizontalDimension;
        EXPECT_TRUE(sameUnitBytes(after->ties, ties));

        // Everything else is the new unit system's new project.
        EXPECT_TRUE(sameUnitBytes(after->tLoads, fresh->tLoads));
        EXPECT_TRUE(sameUnitBytes(after->lLoads, fresh->lLoads));
        EXPECT_TRUE(sameUnitBytes(after->crawlerCrane, fresh->crawlerCrane));
        EXPECT_TRUE(sameUnitBytes(after->truckCrane, fresh->truckCrane));
        EXPECT_TRUE(sameUnitBytes(after->girderReactions, fresh->girderReactions));
        EXPECT_TRUE(sameUnitBytes(after->handrail, fresh->handrail));
        EXPECT_TRUE(sameUnitBytes(after->deckReinforcement, fresh->deckReinforcement));
        EXPECT_TRUE(sameUnitBytes(after->freeLoads, fresh->freeLoads));
        EXPECT_TRUE(sameUnitBytes(after->embedmentConditions, fresh->embedmentConditions));
        EXPECT_TRUE(sameUnitBytes(after->soil, fresh->soil));
        EXPECT_TRUE(sameUnitBytes(after->bolts, fresh->bolts));
        EXPECT_TRUE(sameUnitBytes(after->itemSelection, fresh->itemSelection));
    }
}

TEST_F(UnitSwitchTest, WithoutTheNewCatalogueNothingChanges) {
    struct Case {
        int from;
        bool conventionalCatalog;
        bool siCatalog;
    };
    // Each case has its own system's catalogue, so startIn succeeds, but lacks the one it switches
    // to.
    const Case cases[] = {{0, true, false}, {1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        startIn(c.from, c.conventionalCatalog, c.siCatalog);
        testsupport::fillSampleProject(*m_doc);
        g_CheckState[kCheckPile] = 1;
        const std::string before = projectBytes(*m_doc);
        const int catalogCount = m_doc->m_memberCatalogCount;
        const double firstWeight = m_doc->m_memberCatalog[0].unitWeight;

        bool newProject = false;
        EXPECT_EQ(SwitchProjectUnitSystem(*m_doc, 1 - c.from, [&] { newProject = true; }),
                  UnitSwitchStatus::MemberCatalogMissing);
        // The catalogue has to be tried before the new-project callback runs, as that callback
        // would already have wiped the input.
        EXPECT_FALSE(newProject);
        EXPECT_EQ(g_UnitSystem, c.from);
        EXPECT_EQ(g_DataUnitSystem, c.from);
        // The old catalogue stays: a document without one is unusable.
        EXPECT_EQ(m_doc->m_memberCatalogCount, catalogCount);
        EXPECT_EQ(m_doc->m_memberCatalog[0].unitWeight, firstWeight);
        EXPECT_EQ(projectBytes(*m_doc), before);
        EXPECT_EQ(g_CheckState[kCheckPile], 1);
    }
}

TEST_F(UnitSwitchTest, TheSameUnitSystemChangesNothing) {
    startIn(0);
    testsupport::fillSampleProject(*m_doc);
    const std::string before = projectBytes(*m_doc);
    bool newProject = false;
    // Both catalogues are present here, so the equal unit system alone must stop the switch.
    EXPECT_EQ(SwitchProjectUnitSystem(*m_doc, 0, [&] { newProject = true; }), UnitSwitchStatus::SameUnitSystem);
    EXPECT_FALSE(newProject);
    EXPECT_EQ(projectBytes(*m_doc), before);
}

// A plain TEST, since the function gets all it needs as arguments and no fixture state is
// involved.
TEST(UnitSwitchedTitle, ReplacesOnlyAThreeCharacterExtension) {
    struct Case {
        const char* title;
        int unitSystem;
        const char* want;
    };
    // System 1 gives ".pzs" and system 0 ".pzm". In "deck.v2.data" four characters follow the last
    // dot, so the new extension is appended, not substituted.
    const Case cases[] = {
        {"bridge.pzm", 1, "bridge.pzs"},
        {"bridge.pzs", 0, "bridge.pzm"},
        {"新規", 1, "新規"},                   // a new project keeps its name
        {"bridge", 1, "bridge.pzs"},           // cutting four characters would leave "br"
        {"桟橋", 0, "桟橋.pzm"},
        {"橋.ｐｚｍ", 1, "橋.pzs"},            // three characters, nine bytes
        {"deck.v2.data", 1, "deck.v2.data.pzs"},
        {"a.b", 1, "a.b.pzs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The third argument is the title of a new project; a title equal to it comes back
        // unchanged.
        EXPECT_EQ(UnitSwitchedTitle(c.title, c.unitSystem, "新規"), c.want);
    }
}

} // namespace
