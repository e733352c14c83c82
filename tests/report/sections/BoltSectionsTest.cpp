// The bolt chapter on a three-member fixture (golden): a bearing stress at
// the rounding edge, a loaded member without bolts, and the verdicts in
// agreement with the check state.
//
// Regenerate after a deliberate change (SectionDocumentTest.h says how) and
// read the diff against the fixture's values.

#include "content/sections/BoltContent.h"

#include "SectionDocumentTest.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/Bolt.h"
#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "report/document/ContentWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BoltSectionsTest : public SectionDocumentTest {
protected:
    // The item as the viewer document writes it.
    void write(ReportItem item, int word2) {
        const int words[5] = {0, word2, 0, 0, 0};
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), words, UnitNotation::Report));
    }

    static void members(int n) {
        g_CurrentCheck = kCheckBolt;
        g_CheckMemberCount[kCheckBolt] = n;
        SBoltData& b = g_BoltData;
        b.allowableBearingStress = 140.0;
        b.allowableShearStress = 135.0;
        for (int m = 0; m < n; ++m) {
            SMemberSection& s = g_CheckMembers[kCheckBolt][m];
            s.shapeType = 0;
            s.H = 200, s.B = 200, s.t1 = 8, s.t2 = 12;
            b.shearForce[m] = 60.0;
            b.boltDiameter[m] = 22.0;
            b.boltCount[m] = 4;
            b.bearingStress[m] = 56.8;
            b.shearStress[m] = 39.5;
        }
    }
};

} // namespace

// Member 1 passes; member 2 bears 140.04 against 140.0 (OK in SI); member 3
// carries 60 kN without bolts: its stresses are 0, yet both cells say OUT.
TEST_F(BoltSectionsTest, ThreeMembers) {
    members(3);
    SBoltData& b = g_BoltData;
    b.bearingStress[1] = 140.04;
    b.boltCount[2] = 0;
    b.bearingStress[2] = 0.0;
    b.shearStress[2] = 0.0;
    ASSERT_EQ(IsBoltConnectionMissing(b, 2), 1);
    write(ReportItem::BoltTitle, 0);
    write(ReportItem::BoltBearingStress, 1);
    write(ReportItem::BoltShearStress, 1);
    const std::string t = finish("bolt-fixture.out");

    EXPECT_EQ(occurrences(t, " 140.0@c; 140.0@c;OK@c;"), 1);
    EXPECT_EQ(occurrences(t, "   0.0@c; 140.0@c;OUT@c;"), 1);
    EXPECT_EQ(occurrences(t, "  0@c;  60.00@c;   0.0@c; 135.0@c;OUT@c;"), 1);
    // Legend and formulas once each.
    EXPECT_EQ(occurrences(t, "σ ＝ @frac{S_{max}}{n･t･D}"), 1);
    EXPECT_EQ(occurrences(t, "A  ＝ @frac{1}{4}･π･D^{2}"), 1);
    EXPECT_EQ(EvaluateCheckOutcome(kCheckBolt), 1);
}

// The rounding edge in both unit systems, cell and check state alike.
TEST_F(BoltSectionsTest, VerdictsAgreeWithTheCheckState) {
    struct Case {
        int units;
        double bearing;
        int count;
        const char* verdict;
    };
    const Case cases[] = {
        {1, 140.04, 4, "OK"},  {1, 140.06, 4, "OUT"}, {0, 140.004, 4, "OK"},
        {0, 140.006, 4, "OUT"}, {0, 140.4, 4, "OUT"}, {1, 0.0, 0, "OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " " << c.bearing << " n " << c.count);
        setUnits(c.units);
        members(1);
        g_BoltData.bearingStress[0] = c.bearing;
        g_BoltData.boltCount[0] = c.count;
        EXPECT_STREQ(BoltBearingVerdictText(0), c.verdict);
        EXPECT_EQ(EvaluateCheckOutcome(kCheckBolt), std::string(c.verdict) == "OK" ? 2 : 1);
    }
}
