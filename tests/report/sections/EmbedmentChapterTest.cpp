// The embedment chapter and the bearing verdict on small fixtures: the
// verdict at the rounding edge in both unit systems and in agreement with the
// check state, a result without solution, the directly entered capacity, and
// the pile dimensions of one and both axes. The chapter of a four-member
// fixture is compared byte for byte (CP932, CRLF) with a golden file.
//
// Regenerate after a deliberate change (SectionDocumentTest.h says how) and
// read the diff against the fixture's values.

#include "SectionDocumentTest.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "content/sections/BearingVerdict.h"
#include "content/sections/EmbedmentContent.h"
#include "content/sections/PileContent.h"
#include "report/document/ContentWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class EmbedmentChapterTest : public SectionDocumentTest {
protected:
    // The item as the viewer document writes it.
    void write(ReportItem item, int word1, int word2) {
        const int words[5] = {word1, word2, 0, 0, 0};
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), words, UnitNotation::Report));
    }

    // n members of check c with V = 100 and F_s = 2; member m gets Q_a.
    static void members(int check, int n) {
        g_CurrentCheck = check;
        g_CheckMemberCount[check] = n;
        SPileHeadConditions& head = check == kCheckEmbedment ? g_EmbedmentConditions : g_PileConditions;
        head.verticalLoad = 100.0;
        head.safetyFactor = 2.0;
        for (int m = 0; m < n; ++m) {
            SMemberSection& s = g_CheckMembers[check][m];
            s.shapeType = 0;
            s.H = 300, s.B = 300, s.t1 = 10, s.t2 = 15;
            SPileMember& pile = g_PileMembers[check - kCheckEmbedment][m];
            pile.pileWidth = 300, pile.pileWidthOther = 250, pile.tipArea = 90000, pile.perimeter = 1200;
            pile.requiredEmbedment = 8.5 + m;
            pile.embedmentLength = 12.0;
        }
    }
    static void bearing(int check, int m, double allowable, int status = kPileResultOk) {
        SPileBearingResult& r = g_PileBearingResults[check - kCheckEmbedment][m];
        r.layerCount = 1;
        r.status = status;
        r.allowableCapacity = allowable;
        r.ultimateCapacity = allowable * 2.0;
    }

};

} // namespace

// Q_a and V are compared as printed: 2 decimals in SI, 3 in conventional
// units; equal after rounding passes, one unit of the last decimal below
// fails. The check state says the same of the same numbers.
TEST_F(EmbedmentChapterTest, VerdictAtTheRoundingEdge) {
    struct Case {
        int units;
        double allowable;
        const char* verdict;
    };
    const Case cases[] = {
        {1, 99.995, "OK"},     // rounds to 100.00
        {1, 99.994, "OUT"},    // rounds to 99.99
        {1, 99.99, "OUT"},
        {0, 99.9995, "OK"},    // rounds to 100.000
        {0, 99.999, "OUT"},
        {0, 100.2, "OK"},
    };
    for (int check : {kCheckEmbedment, kCheckPile}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "check " << check << " units " << c.units << " Qa " << c.allowable);
            setUnits(c.units);
            members(check, 1);
            bearing(check, 0, c.allowable);
            EXPECT_STREQ(BearingVerdictText(check, 0), c.verdict);
            if (check == kCheckEmbedment) {
                EXPECT_EQ(EvaluateCheckOutcome(check), std::string(c.verdict) == "OK" ? 2 : 1);
            }
        }
    }
}

// Without a solution the table shows "----" where a value is lacking (the
// length in check 4, the capacities in check 5) and "OUT", as the check
// state counts the member.
TEST_F(EmbedmentChapterTest, ResultWithoutSolution) {
    members(kCheckEmbedment, 2);
    bearing(kCheckEmbedment, 0, 150.0);
    bearing(kCheckEmbedment, 1, 90.0, kPileResultNoSolution);
    EXPECT_EQ(EvaluateCheckOutcome(kCheckEmbedment), 1);
    write(ReportItem::RequiredEmbedment, 0, 1);
    members(kCheckPile, 1);
    bearing(kCheckPile, 0, 0.0, kPileResultNoSolution);
    write(ReportItem::RequiredEmbedment, 0, 1);
    const std::string t = text();

    // Member 1 of check 4: its length was found; member 2: none.
    EXPECT_EQ(occurrences(t, "  8.50@c; 300.00@c;2.00@c; 150.00@c;OK@c;"), 1);
    EXPECT_EQ(occurrences(t, "----@c; 180.00@c;2.00@c;  90.00@c;OUT@c;"), 1);
    // Check 5: the given length, no capacity.
    EXPECT_EQ(occurrences(t, " 12.00@c;----@c;2.00@c;----@c;OUT@c;"), 1);
    EXPECT_EQ(occurrences(t, "必要根入れ長"), 1);
    EXPECT_EQ(occurrences(t, "支持力の検討"), 1);
}

// The entered capacity: no Q_a formula, three value columns.
TEST_F(EmbedmentChapterTest, DirectlyEnteredCapacity) {
    g_CalcConditions.bearingFormulaKind = 11;
    members(kCheckPile, 1);
    bearing(kCheckPile, 0, 120.0);
    write(ReportItem::RequiredEmbedment, 0, 0);
    const std::string t = text();
    EXPECT_EQ(occurrences(t, "@frac{ Q_{u} }"), 0);
    EXPECT_EQ(occurrences(t, "No@c;形鋼名@c;断面寸法@c;根入れ長@c;許容支持力@c;判定@c;"), 1);
    EXPECT_EQ(occurrences(t, " 12.00@c; 120.00@c;OK@c;"), 1);
}

// The whole chapter of a four-member fixture in conventional units, the pile
// designed about both axes with round tips: both diameters, centimetres.
TEST_F(EmbedmentChapterTest, ChapterWithBothAxes) {
    setUnits(0);
    g_CalcConditions.pileStressCheck = 2;
    g_BearingFormula.tipShape = 1;
    members(kCheckEmbedment, 4);
    const double allowable[] = {120.0, 99.9995, 99.999, 0.0};
    for (int m = 0; m < 4; ++m)
        bearing(kCheckEmbedment, m, allowable[m], m == 3 ? kPileResultNoSolution : kPileResultOk);
    const int word1 = PackHalves(4, 0);
    write(ReportItem::EmbedmentTitle, word1, 0);
    write(ReportItem::EmbedmentConditions, word1, 1);
    write(ReportItem::EmbedmentMembers, word1, 1);
    write(ReportItem::RequiredEmbedment, word1, 1);
    const std::string t = finish("embedment-fixture.out");

    EXPECT_EQ(occurrences(t, "強軸杭の直径@c;弱軸杭の直径@c;杭先端面積@c;杭周長@c;"), 1);
    EXPECT_EQ(occurrences(t, "cm@c;cm@c;cm@^{2}@c;cm@c;"), 1);
    EXPECT_EQ(occurrences(t, " 30.0@c; 25.0@c;    900.00@c; 120.0@c;"), 4);
    EXPECT_EQ(occurrences(t, "OK@c;"), 2);
    EXPECT_EQ(occurrences(t, "OUT@c;"), 2);
}

// One axis: three value columns named by the tip, stored millimetres in SI.
TEST_F(EmbedmentChapterTest, DimensionsOfOneAxis) {
    const auto writeDimensions = [this] {
        content::ItemContent dimensions;
        AddPileDimensionTable(dimensions, 8, kCheckPile, UnitNotation::Report);
        WriteItemContent(m_file, dimensions);
    };
    members(kCheckPile, 1);
    writeDimensions();
    g_BearingFormula.tipShape = 1;
    writeDimensions();
    const std::string t = text();
    EXPECT_EQ(occurrences(t, "No@c;形鋼名@c;断面寸法@c;杭幅@c;杭先端面積@c;杭周長@c;"), 1);
    EXPECT_EQ(occurrences(t, "No@c;形鋼名@c;断面寸法@c;杭の直径@c;杭先端面積@c;杭周長@c;"), 1);
    EXPECT_EQ(occurrences(t, " 300@c;  90000@c; 1200@c;"), 2);
}
