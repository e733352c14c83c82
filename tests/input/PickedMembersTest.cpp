// The members a catalogue pick stores, and the shipped examples holding
// exactly those: a weak-axis H section among the bracing, the ties or the
// bolts keeps its own (weak-axis) values, as the screens store them.

#include "input/PickedMembers.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The catalogue line a member was picked from: its shape and plate sizes.
const SMemberSection* lineOf(const ProjectDocument& doc, const SMemberSection& m) {
    for (int i = 0; i < std::clamp(doc.m_memberCatalogCount, 0, kMaxCatalogMembers); ++i) {
        const SMemberSection& e = doc.m_memberCatalog[i];
        if (e.shapeType == m.shapeType && e.H == m.H && e.B == m.B && e.t1 == m.t1 && e.t2 == m.t2)
            return &e;
    }
    return nullptr;
}

std::string differences(const SMemberSection& held, const SMemberSection& stored) {
    struct Field {
        const char* name;
        double SMemberSection::*value;
    };
    static constexpr Field kFields[] = {
        {"A", &SMemberSection::area},
        {"W", &SMemberSection::unitWeight},
        {"I", &SMemberSection::secondMoment},
        {"r", &SMemberSection::radiusOfGyration},
        {"Z", &SMemberSection::sectionModulus},
        {"Aw", &SMemberSection::webArea},
        {"r'", &SMemberSection::radiusOfGyrationOther},
        {"Z'", &SMemberSection::sectionModulusOther},
        {"I'", &SMemberSection::secondMomentOther},
        {"share", &SMemberSection::shareOrCount},
    };
    std::ostringstream out;
    out.precision(17);
    for (const Field& f : kFields)
        if (held.*f.value != stored.*f.value)
            out << f.name << " " << held.*f.value << " against " << stored.*f.value << "; ";
    return out.str();
}

TEST(PickedMembers, EveryMemberOfTheExamplesIsItsCatalogueLineAsItsScreenStoresIt) {
    for (const char* project : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(project);
        auto doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + project),
                  LoadStatus::Ok);
        int weakAxisMembers = 0;
        for (int check = 0; check < kDesignCheckCount; ++check) {
            // A deck-plate floor holds the plates' values, not a section.
            if (check == kCheckFloorSystem && g_CalcConditions.floorDeckSteel == 0)
                continue;
            for (int i = 0; i < std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); ++i) {
                SCOPED_TRACE(testing::Message() << "check " << check << " member " << i);
                const SMemberSection& held = g_CheckMembers[check][i];
                const SMemberSection* line = lineOf(*doc, held);
                ASSERT_NE(line, nullptr);
                SMemberSection stored = StoredCatalogMember(*doc, check, *line);
                // The girder support's share is a column of its own.
                if (check == kCheckGirderSupport)
                    stored.shareOrCount = held.shareOrCount;
                EXPECT_EQ(differences(held, stored), "");
                EXPECT_EQ(std::memcmp(&held, &stored, sizeof held), 0);
                weakAxisMembers += held.shapeType % 2;
            }
        }
        // Both examples brace with weak-axis sections.
        EXPECT_GE(weakAxisMembers, 3);
    }
}

// A weak-axis H line: the bracing, ties and piles checked about one axis take
// its own values, the piles checked about both axes the strong axis's with
// its own as the other; the bolts keep the line as the catalogue holds it.
// A strong-axis pile checked about one axis adds the weak radius.
TEST(PickedMembers, AWeakAxisLineOnEachScreen) {
    g_DataUnitSystem = 1;
    ProjectDocument::ResetDesignData();
    auto owned = std::make_unique<ProjectDocument>();
    ProjectDocument& doc = *owned;
    doc.m_memberCatalogCount = 2;
    SMemberSection& strong = doc.m_memberCatalog[0];
    SMemberSection& weak = doc.m_memberCatalog[1];
    strong = SMemberSection{};
    strong.H = strong.B = 200;
    strong.t1 = 8;
    strong.t2 = 12;
    strong.area = 6353;
    strong.secondMoment = 4720;
    strong.radiusOfGyration = 86.2;
    strong.sectionModulus = 472;
    weak = strong;
    weak.shapeType = 1;
    weak.secondMoment = 1600;
    weak.radiusOfGyration = 50.2;
    weak.sectionModulus = 160;
    g_UnitSystem = 1;
    for (int check : {kCheckBracing, kCheckHorizontalTie}) {
        const SMemberSection m = StoredCatalogMember(doc, check, weak);
        EXPECT_EQ(m.radiusOfGyration, 50.2) << check;
        EXPECT_EQ(m.secondMoment, 1600 * 1e4) << check;
        EXPECT_EQ(m.radiusOfGyrationOther, 0.0) << check;
    }
    // Checked about one axis, a pile keeps its line's own axis; a strong-axis
    // line adds the weak axis's radius for the column, a weak-axis line's
    // own is already the least.
    for (int stressCheck : {0, 1}) {
        g_CalcConditions.pileStressCheck = stressCheck;
        const SMemberSection one = StoredCatalogMember(doc, kCheckPile, weak);
        EXPECT_EQ(one.radiusOfGyration, 50.2);
        EXPECT_EQ(one.radiusOfGyrationOther, 0.0);
        const SMemberSection column = StoredCatalogMember(doc, kCheckPile, strong);
        EXPECT_EQ(column.radiusOfGyration, 86.2);
        EXPECT_EQ(column.sectionModulus, 472 * 1e3);
        EXPECT_EQ(column.radiusOfGyrationOther, 50.2);
        EXPECT_EQ(column.sectionModulusOther, 0.0);
    }
    g_CalcConditions.pileStressCheck = 2;
    const SMemberSection both = StoredCatalogMember(doc, kCheckPile, weak);
    EXPECT_EQ(both.radiusOfGyration, 86.2);
    EXPECT_EQ(both.radiusOfGyrationOther, 50.2);
    const SMemberSection bolt = StoredCatalogMember(doc, kCheckBolt, weak);
    EXPECT_EQ(std::memcmp(&bolt, &weak, sizeof bolt), 0);
    const SMemberSection beam = StoredCatalogMember(doc, kCheckMainGirder, strong);
    EXPECT_EQ(beam.webArea, (200 - 2 * 12) * 8.0);
    EXPECT_EQ(beam.sectionModulus, 472 * 1e3);
    ProjectDocument::ResetDesignData();
}

} // namespace
