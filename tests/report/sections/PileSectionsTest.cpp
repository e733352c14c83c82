// The pile chapter on small fixtures: the whole chapter of a two-member pile
// designed about both axes (golden), the semi-infinite forms by head
// condition and projection and the finite pile with a fixed tip (golden),
// the three stress-check variants (golden), the verdict at the rounding edge
// in agreement with the check state, the supporting pile's tip forces, and
// the engine's results where they matter: a head moment without horizontal
// force, a head moment against the horizontal force, the fixed-tip moment and
// a pile without solution.
//
// Regenerate after a deliberate change (SectionDocumentTest.h says how) and
// read the diff against the fixture's values.

#include "SectionDocumentTest.h"
#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "content/sections/PileContent.h"
#include "report/document/ContentWriter.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/PileDesign.h"
#include "content/ReportFormats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

class PileSectionsTest : public SectionDocumentTest {
protected:
    // An item as the viewer document writes it from its content.
    void write(ReportItem item, int word1, int word2) {
        const int words[5] = {word1, word2, 0, 0, 0};
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), words, UnitNotation::Report));
    }

    // n H-section piles (SI) under V 500, H 40 / 15, M 20 / 5, projection 2 m.
    static void piles(int n) {
        g_CurrentCheck = kCheckPile;
        g_CheckMemberCount[kCheckPile] = n;
        for (int m = 0; m < n; ++m) {
            SMemberSection& s = g_CheckMembers[kCheckPile][m];
            s.shapeType = 0;
            s.H = 300 + 50 * m, s.B = 300 + 50 * m, s.t1 = 10, s.t2 = 15;
            s.area = 11980 + 1000 * m;
            s.radiusOfGyration = 131.0;
            s.secondMoment = 2.04e8;
            s.sectionModulus = 1.36e6;
            s.radiusOfGyrationOther = 75.1;
            s.secondMomentOther = 6.75e7;
            s.sectionModulusOther = 4.5e5;
            SPileMember& p = g_PileMembers[1][m];
            p.pileWidth = 300, p.pileWidthOther = 300, p.tipArea = 90000, p.perimeter = 1200;
            p.embedmentLength = 12.0;
            double* a = g_CheckAllowables[kCheckPile].allowable[m];
            a[0] = 140.0, a[1] = 210.0, a[2] = 900.0, a[3] = 210.0, a[4] = 2500.0, a[5] = 200.0;
        }
        g_CheckAllowables[kCheckPile].bucklingLength = 6000.0;
        SPileHeadConditions& c = g_PileConditions;
        c.verticalLoad = 500.0, c.horizontalLoad = 40.0, c.moment = 20.0, c.projection = 2.0;
        c.kH = 0.02, c.youngModulus = 200000.0, c.safetyFactor = 2.0;
        c.horizontalLoadOther = 15.0, c.momentOther = 5.0;
    }
    static void lateral(int m, int axis, double beta, double depth, double m1, double m2) {
        SPileAxisResult& r = g_PileDesignResults[m].axis[axis];
        r.beta = beta, r.maxMomentDepth = depth, r.moment1 = m1, r.moment2 = m2;
        r.headDisplacement = 12.345, r.groundDisplacement = 4.5678, r.headSlope = 0.01234;
        r.c1 = 1.5, r.c2 = -2.25, r.c3 = 35000.4, r.c4 = -21000.6, r.denominator = 0.99876;
        r.kHWidth = 0.3, r.kHYoungModulus = 2.0e8, r.kHInertia = 2.04e-4, r.influenceDepth = 2.5;
        r.kHBeta = 0.4, r.loadingWidth = 0.866, r.averageE0 = 22400.0, r.kH = 29950.0;
    }
    static void stress(int m, double sc, double sb, double sbz, double ratio, double local) {
        SPileAxisResult& r = g_PileDesignResults[m].axis[1];
        r.axialStress = sc, r.bendingStress = sb, r.bendingStressWeak = sbz;
        r.stressRatio = ratio, r.combinedStress = local;
    }
    // Member i of the engine's pile (SI, k_H entered, semi-infinite basic head).
    static void enginePile(double H, double M, double h) {
        piles(1);
        g_CalcConditions.kHMode = 0;
        g_CalcConditions.pileModel = 0;
        g_CalcConditions.pileBoundary = 0;
        g_CalcConditions.pileStressCheck = 0;
        g_PileConditions.horizontalLoad = H;
        g_PileConditions.moment = M;
        g_PileConditions.projection = h;
    }
};

} // namespace

// Items 600 to 603 and 608 to 610 of a two-member pile designed about both
// axes, k_H from the soil, semi-infinite with the basic head.
TEST_F(PileSectionsTest, ChapterWithBothAxes) {
    piles(2);
    g_CalcConditions.pileStressCheck = 2;
    g_CalcConditions.kHMode = 1;
    for (int m = 0; m < 2; ++m) {
        lateral(m, 0, 0.38906, 0.421, -30.149, 0.0);
        lateral(m, 1, 0.52274, 0.244, -13.234, 0.0);
        stress(m, 41.7, 92.3, 118.1, 0.9994, 201.2);
    }
    write(ReportItem::PileTitle, 0, 0);
    write(ReportItem::PileConditions, 0, 1);
    write(ReportItem::PileMembers, 0, 1);
    write(ReportItem::PileAllowableStress, 0, 1);
    for (int axis = 0; axis < 2; ++axis) {
        for (int m = 0; m < 2; ++m)
            write(ReportItem::PileSubgradeReaction, PackHalves(0, m), PackHalves(0, axis));
    }
    write(ReportItem::PileHeadMoment, 0, PackHalves(1, 0));
    write(ReportItem::PileHeadMoment, 0, PackHalves(1, 1));
    write(ReportItem::PileStressCheck, PackHalves(0, 0), 1);
    write(ReportItem::PileStressCheck, PackHalves(0, 1), 1);
    const std::string t = finish("pile-fixture.out");

    EXPECT_EQ(occurrences(t, "（１）強軸周り"), 2);   // items 608 and 609
    EXPECT_EQ(occurrences(t, "（２）弱軸周り"), 2);
    EXPECT_EQ(occurrences(t, "Ｈ形鋼    350× 350×10.0×15.0"), 3);   // two 608 captions, one 610 heading
    EXPECT_EQ(occurrences(t, "（＝    15000 N）"), 1);             // the weak axis's H
    EXPECT_EQ(occurrences(t, " ＝ 0.999 ≦ 1.0　　OK"), 2);
}

// The semi-infinite forms: every head condition with and without
// projection, then the finite pile with a fixed tip.
TEST_F(PileSectionsTest, LateralForms) {
    piles(1);
    lateral(0, 0, 0.4, 1.2, -30.0, 12.0);
    for (int b = 0; b < 3; ++b) {
        for (double h : {2.0, 0.0}) {
            g_CalcConditions.pileBoundary = b;
            g_PileConditions.projection = h;
            write(ReportItem::PileHeadMoment, 0, PackHalves(1, 0));
        }
    }
    g_CalcConditions.pileModel = 1;
    g_CalcConditions.pileBoundary = 2;
    write(ReportItem::PileHeadMoment, 0, PackHalves(1, 0));
    const std::string t = finish("pile-lateral-forms.out");

    // Without projection: no f column, no h line, f equals δ.
    EXPECT_EQ(occurrences(t, "f_{    }　＝ δ"), 3);
    EXPECT_EQ(occurrences(t, "：杭突出長"), 4);   // three with projection, one finite
    EXPECT_EQ(occurrences(t, "L_{m   }　＝ @frac{π}{2･β}"), 1);
    EXPECT_EQ(occurrences(t, "L_{m   }　＝ @frac{π}{4･β}"), 1);
    EXPECT_EQ(occurrences(t, "1+(β･h)^{2}"), 1);   // fixed head with projection
    EXPECT_EQ(occurrences(t, "地上部　マイナス"), 1);
}

// The three variants of the stress check, in SI and conventional units.
TEST_F(PileSectionsTest, StressCheckVariants) {
    for (int units : {1, 0}) {
        setUnits(units);
        piles(1);
        lateral(0, 0, 0.4, 1.2, -30.0, 12.0);
        lateral(0, 1, 0.5, 0.8, -10.0, 0.0);
        stress(0, 41.7, 92.3, 118.1, 1.0006, 210.04);
        for (int selector = 0; selector < 3; ++selector) {
            g_CalcConditions.pileStressCheck = selector;
            write(ReportItem::PileStressCheck, PackHalves(0, 0), 1);
        }
    }
    const std::string t = finish("pile-stress-check.out");
    EXPECT_EQ(occurrences(t, "σ_{eay} ＝ @frac{1200000}{ @(@frac{ L }{ r }@)^{2} }"), 1);   // the strong axis alone
    EXPECT_EQ(occurrences(t, "σ_{eaz} ＝ @frac{12000000}{@(@frac{L}{r_{z}}@)^{2}}"), 1);
    EXPECT_EQ(occurrences(t, " ＝ 1.001 ＞ 1.0　　OUT"), 6);
    // 210.04 against 210.0 is judged as printed: 210.0 at the one decimal of
    // SI is within, 210.04 at the two decimals of conventional units is over.
    EXPECT_EQ(occurrences(t, " ≦ σ_{cal}　　OK"), 2);
}

// The interaction ratio is judged at 3 decimals, σ_cal as the check state
// rounds stresses; the report and the check state agree on every case.
TEST_F(PileSectionsTest, VerdictsAgreeWithTheCheckState) {
    struct Case {
        int units;
        int selector;
        double ratio;
        double local;
        const char* ratioVerdict;
        const char* localVerdict;
    };
    const Case cases[] = {
        {1, 0, 1.0004, 0.0, "OK", "OK"},
        {1, 0, 1.0006, 0.0, "OUT", "OK"},
        {1, 1, 0.5, 210.04, "OK", "OK"},
        {1, 1, 0.5, 210.06, "OK", "OUT"},
        {0, 2, 0.5, 210.004, "OK", "OK"},
        {0, 2, 0.5, 210.006, "OK", "OUT"},
        {0, 2, 0.5, 210.4, "OK", "OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " " << c.selector << " " << c.ratio << " " << c.local);
        setUnits(c.units);
        piles(1);
        g_CalcConditions.pileStressCheck = c.selector;
        g_PileBearingResults[1][0].allowableCapacity = 1000.0;
        stress(0, 10.0, 10.0, 10.0, c.ratio, c.local);
        EXPECT_STREQ(PileRatioVerdictText(0), c.ratioVerdict);
        EXPECT_STREQ(PileLocalBucklingVerdictText(0), c.localVerdict);
        const bool out = std::string(c.ratioVerdict) == "OUT" || (c.selector != 0 && std::string(c.localVerdict) == "OUT");
        EXPECT_EQ(EvaluateCheckOutcome(kCheckPile), out ? 1 : 2);
    }
}

// The ratio and the local-buckling stress are printed as they are judged: a
// value on the half of its last printed digit rounds up in print as in the
// verdict, so "1.000 ＞ 1.0 OUT" never appears.
TEST_F(PileSectionsTest, PrintedRatioAgreesWithItsVerdict) {
    struct Case {
        int units;
        double ratio, local;
        const char* printedRatio;
        const char* printedLocal;
    };
    const Case cases[] = {
        {0, 1.0005, 210.005, "＝ 1.001 ＞ 1.0　　OUT", "＝ 210.01 ＞ σ_{cal}"},
        {1, 1.0025, 210.25, "＝ 1.003 ＞ 1.0　　OUT", "＝ 210.3 ＞ σ_{cal}"},
        {1, 0.9995, 209.95, "＝ 1.000 ≦ 1.0　　OK", "＝ 210.0 ≦ σ_{cal}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " " << c.ratio << " " << c.local);
        setUnits(c.units);
        piles(1);
        lateral(0, 0, 0.4, 1.2, -30.0, 12.0);
        g_CalcConditions.pileStressCheck = 1;
        stress(0, 41.7, 92.3, 118.1, c.ratio, c.local);
        write(ReportItem::PileStressCheck, PackHalves(0, 0), 1);
        const std::string t = text();
        EXPECT_EQ(occurrences(t, c.printedRatio), 1) << t;
        EXPECT_EQ(occurrences(t, c.printedLocal), 1) << t;
        reopen();
    }
}

// A supporting pile: the forces at its tip, H h + M_t with 2, 3 and 2
// decimals whatever the unit system, and the stored tip moment.
TEST_F(PileSectionsTest, SupportingPileTipForces) {
    setUnits(0);
    piles(1);
    g_CalcConditions.pileCalcType = 1;
    CalcPileDesignSimple();
    write(ReportItem::PileTitle, 0, 0);
    write(ReportItem::PileTipForces, 0, 0);
    const std::string t = finish("pile-supporting.out");
    EXPECT_EQ(occurrences(t, "@_{ }＝  40.00×2.000 ＋ 20.00"), 1);
    EXPECT_EQ(occurrences(t, "@_{ }＝  100.00 tf･m"), 1);
    EXPECT_EQ(occurrences(t, "支持杭先端の作用力"), 1);
}

// The engine keeps a governing head moment in its second result: a head
// moment without horizontal force, and one against the horizontal force
// that the ground cannot exceed. M_max shows the moment the stress check
// uses, with the engine's depth.
TEST_F(PileSectionsTest, MaximumMomentIsTheOneTheStressCheckUses) {
    struct Case {
        double H, M, h;
    };
    const Case cases[] = {{0.0, 100.0, 0.0}, {10.0, -100.0, 1.0}, {40.0, 20.0, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "H " << c.H << " M " << c.M << " h " << c.h);
        enginePile(c.H, c.M, c.h);
        CalcPileDesign();
        const SPileAxisResult& r = g_PileDesignResults[0].axis[0];
        const double governing = PickLargerMagnitude(r.moment1, r.moment2);
        ASSERT_GT(std::fabs(governing), 0.0);
        write(ReportItem::PileHeadMoment, 0, PackHalves(0, 0));
        write(ReportItem::PileStressCheck, PackHalves(0, 0), 0);
        const std::string t = text();
        reopen();
        EXPECT_EQ(occurrences(t, "@c;" + FormatMetreValue(r.maxMomentDepth, 0) + "@c;"
                                     + FormatMomentValue(governing, 0) + "@c;"),
                  1);
        // The member-value legend shows the same moment's size.
        char legend[64];
        std::snprintf(legend, sizeof legend, "（＝%9.2lf kN･m）", std::fabs(governing));
        EXPECT_EQ(occurrences(t, legend), 1);
    }
    // The head moment against H governs here: the table shows it, not the
    // smaller moment in the ground.
    enginePile(10.0, -100.0, 1.0);
    CalcPileDesign();
    EXPECT_DOUBLE_EQ(g_PileDesignResults[0].axis[0].moment2, 100.0);
}

// The finite pile with a fixed tip: the constants as the engine left them
// and M_max the larger of M_1 and M_2, the moment at the tip included.
TEST_F(PileSectionsTest, FinitePileWithFixedTip) {
    enginePile(40.0, 0.0, 0.0);
    g_CalcConditions.pileModel = 1;
    g_CalcConditions.pileBoundary = 2;
    g_PileMembers[1][0].embedmentLength = 3.0;   // short: the tip holds a moment
    CalcPileDesign();
    const SPileAxisResult& r = g_PileDesignResults[0].axis[0];
    write(ReportItem::PileHeadMoment, 0, PackHalves(0, 0));
    const std::string t = text();
    char constant[32];
    std::snprintf(constant, sizeof constant, "%14.1lf", r.c3);
    EXPECT_GT(r.c3, 0.0);
    EXPECT_EQ(occurrences(t, constant), 1);
    EXPECT_EQ(occurrences(t, FormatMomentValue(r.moment1, 0) + "@c;" + FormatMomentValue(r.moment2, 0) + "@c;"
                                 + FormatMomentValue(PickLargerMagnitude(r.moment1, r.moment2), 0) + "@c;"),
              1);
}

// Without a characteristic value (k_H 0) the loaded pile has no lateral
// answer: "----" for its lateral values, "OUT" in its stress check as the
// check state counts it, and with k_H from the soil our own line in place of
// the matching β.
TEST_F(PileSectionsTest, PileWithoutSolution) {
    enginePile(40.0, 20.0, 2.0);
    g_PileConditions.kH = 0.0;
    g_PileBearingResults[1][0].allowableCapacity = 1000.0;
    CalcPileDesign();
    ASSERT_EQ(g_PileDesignResults[0].status, kPileResultNoSolution);
    EXPECT_EQ(EvaluateCheckOutcome(kCheckPile), 1);
    EXPECT_TRUE(PileAxisLacksSolution(0, 0));
    write(ReportItem::PileHeadMoment, 0, PackHalves(0, 0));
    write(ReportItem::PileStressCheck, PackHalves(0, 0), 0);
    g_CalcConditions.kHMode = 1;
    write(ReportItem::PileSubgradeReaction, 0, 0);
    const std::string t = text();
    EXPECT_EQ(occurrences(t, "----@c;----@c;----@c;----@c;----@c;"), 1);
    EXPECT_EQ(occurrences(t, "＞ 1.0　　OUT"), 1);
    EXPECT_EQ(occurrences(t, "仮定したβに一致する解が得られない。"), 1);
    EXPECT_EQ(occurrences(t, "仮定したβに一致する。"), 0);
    EXPECT_EQ(occurrences(t, "と仮定する"), 0);
}

// A finite pile too short for its constants (a free tip 1 mm down) says so
// under the constants and shows "----" for them and for every lateral value,
// never a displacement of 0.
TEST_F(PileSectionsTest, FinitePileTooShortForItsConstants) {
    enginePile(40.0, 0.0, 0.0);
    g_CalcConditions.pileModel = 1;
    g_CalcConditions.pileBoundary = 0;
    g_PileMembers[1][0].embedmentLength = 0.001;
    CalcPileDesign();
    ASSERT_EQ(g_PileDesignResults[0].status, kPileResultNoSolution);
    EXPECT_TRUE(PileAxisTooShort(0, 0));
    EXPECT_TRUE(PileAxisLacksSolution(0, 0));
    write(ReportItem::PileHeadMoment, 0, PackHalves(0, 0));
    const std::string t = text();
    EXPECT_EQ(occurrences(t, "有限長杭の積分定数が定まらない。"), 1);
    EXPECT_EQ(occurrences(t, "----@c;----@c;----@c;----@c;----@c;"), 2);   // the constants and Δ, the values
}

// A member count or axis from a damaged record never indexes past the
// arrays: the count is bounded to 1..5, the axis to 0 or 1, and a member
// index outside the count writes nothing.
TEST_F(PileSectionsTest, BoundedCountsAndAxis) {
    piles(1);
    g_CheckMemberCount[kCheckPile] = 99;
    g_CalcConditions.kHMode = 1;
    write(ReportItem::PileHeadMoment, 0, PackHalves(0, 7));
    write(ReportItem::PileSubgradeReaction, PackHalves(0, 4), PackHalves(0, -3));
    g_CheckMemberCount[kCheckPile] = -4;
    write(ReportItem::PileStressCheck, PackHalves(0, 3), 0);
    write(ReportItem::PileStressCheck, PackHalves(0, 0), 0);
    const std::string t = text();
    EXPECT_EQ(occurrences(t, "; 5@c;"), 1);   // five rows, no more
    EXPECT_EQ(occurrences(t, "; 6@c;"), 0);
    EXPECT_EQ(occurrences(t, "Text=応力度;"), 1);   // member 0 only
}
