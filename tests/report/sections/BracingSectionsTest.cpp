// The bracing and tie chapters on small fixtures: a bracing designed as a
// tension member and a two-member tie check (golden), the slenderness and
// stress verdicts at the rounding edge in agreement with the check state.
//
// Regenerate after a deliberate change (SectionDocumentTest.h says how) and
// read the diff against the fixture's values.

#include "content/sections/BracingContent.h"

#include "SectionDocumentTest.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "engine/CheckOutcome.h"
#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "report/document/ContentWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BracingSectionsTest : public SectionDocumentTest {
protected:
    // The item as the viewer document writes it.
    void write(ReportItem item, int word1, int word2) {
        const int words[5] = {word1, word2, 0, 0, 0};
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), words, UnitNotation::Report));
    }

    static void members(int check, int n) {
        g_CurrentCheck = check;
        g_CheckMemberCount[check] = n;
        g_CheckAllowables[check].flangeFixingDistance = 4800.0;
        for (int m = 0; m < n; ++m) {
            SMemberSection& s = g_CheckMembers[check][m];
            s.shapeType = 0;
            s.H = 200, s.B = 200, s.t1 = 8, s.t2 = 12;
            s.area = 6208.0 + 1000.0 * m;
            s.radiusOfGyration = 86.2;
            g_CheckAllowables[check].allowable[m][0] = 140.0;
        }
    }

    void writeChapter(int check) {
        g_CurrentCheck = check;
        write(ReportItem::BraceTitle, 0, 0);
        write(ReportItem::BraceMemberSpecs, PackHalves(0, 0), 1);
        write(ReportItem::BraceAllowableStress, 0, 1);
        if (check == kCheckBracing)
            write(ReportItem::BraceForce, 0, 1);
        write(ReportItem::BraceAxialStress, 0, 1);
        write(ReportItem::BraceSlenderness, 0, 1);
    }
};

} // namespace

// A bracing designed as a tension member, then two ties: the tension texts
// in 802, 703 and 803; the same axial force in both tie rows; the ties' page
// break after the stress legend, before the trailing blank.
TEST_F(BracingSectionsTest, TensionBracingAndTies) {
    members(kCheckBracing, 1);
    SBracingData& b = g_BracingData;
    b.memberForceKind = 0;
    b.horizontalForce = 45.0, b.axialForce = 14.64, b.angleDegrees = 39.806;
    b.tierCount = 2, b.setCount = 2;
    b.memberStress[0] = 2.4, b.slenderness[0] = 55.7, b.slendernessLimit = 240.0;
    writeChapter(kCheckBracing);

    members(kCheckHorizontalTie, 2);
    STieData& t = g_TieData;
    t.horizontalForce = 30.0, t.tierCount = 2, t.tieCount = 1;
    t.memberStress[0] = 1.2, t.memberStress[1] = 150.06;
    t.slenderness[0] = 150.04, t.slenderness[1] = 150.06, t.slendernessLimit = 150.0;
    writeChapter(kCheckHorizontalTie);
    const std::string text = finish("bracing-fixture.out");

    EXPECT_EQ(occurrences(text, "としての引張力とする。"), 1);
    EXPECT_EQ(occurrences(text, "σ@_{ta}"), 4);   // 802 table and legend, 803 header and legend
    EXPECT_EQ(occurrences(text, "σ_{t} ＝ @frac{N_{t}}{A}"), 1);
    EXPECT_EQ(occurrences(text, "@frac{45.00}{cos(39.806)×2×2}"), 1);
    EXPECT_EQ(occurrences(text, "@c;  30.00@c;"), 2);
    EXPECT_NE(text.find("圧縮応力度（N/mm@^{2}）\r\n@f;\r\n@Font"), std::string::npos);
    // 150.04 against 150.0 is within in SI, 150.06 is over; the stress 150.06
    // over 140.0 as well.
    EXPECT_EQ(occurrences(text, " 150.0@c;OK@c;"), 1);
    EXPECT_EQ(occurrences(text, " 150.1@c; 150.0@c;OUT@c;"), 1);
}

// Slenderness and stress are judged as the check state judges them: one
// decimal in SI, none in conventional units.
TEST_F(BracingSectionsTest, VerdictsAgreeWithTheCheckState) {
    struct Case {
        int units;
        double slenderness;
        const char* verdict;
    };
    const Case cases[] = {
        {1, 150.04, "OK"}, {1, 150.06, "OUT"}, {0, 150.004, "OK"}, {0, 150.06, "OUT"}, {0, 150.4, "OUT"},
    };
    for (int check : {kCheckBracing, kCheckHorizontalTie}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "check " << check << " units " << c.units << " " << c.slenderness);
            setUnits(c.units);
            members(check, 1);
            double* slenderness = check == kCheckBracing ? g_BracingData.slenderness : g_TieData.slenderness;
            double* stress = check == kCheckBracing ? g_BracingData.memberStress : g_TieData.memberStress;
            (check == kCheckBracing ? g_BracingData.slendernessLimit : g_TieData.slendernessLimit) = 150.0;
            slenderness[0] = c.slenderness;
            stress[0] = 10.0;
            EXPECT_STREQ(BraceSlendernessVerdictText(check, 0), c.verdict);
            EXPECT_STREQ(BraceStressVerdictText(check, 0), "OK");
            EXPECT_EQ(EvaluateCheckOutcome(check), std::string(c.verdict) == "OK" ? 2 : 1);
            // The stress by the same rule against its allowable.
            slenderness[0] = 10.0;
            stress[0] = 140.0 + (c.slenderness - 150.0);
            EXPECT_STREQ(BraceStressVerdictText(check, 0), c.verdict);
            EXPECT_EQ(EvaluateCheckOutcome(check), std::string(c.verdict) == "OK" ? 2 : 1);
        }
    }
}
