// Numbers as they are printed: the input listing keeps the decimals a screen
// takes (the trial interval to the millimetre, in the viewer document and on
// the printed page), and a verdict is judged at the decimals printed beside
// it, in either unit system.

#include "content/items/ContentBuilders.h"
#include "content/items/ReportItems.h"
#include "content/pages/PageCursor.h"
#include "content/sections/BracingContent.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ContentWriter.h"
#include "tests/print/render/RenderTestSupport.h"
#include "tests/report/sections/SectionDocumentTest.h"
#include "tests/support/PrintHarness.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class PrintedDecimalsTest : public SectionDocumentTest {
protected:
    // The conditions of the input listing as the viewer document writes them.
    std::string viewerListing() {
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(ReportItem::InputShape), m_doc.get(),
                                                  nullptr, UnitNotation::Report));
        return text();
    }
    // The same item drawn on a printed page: its texts joined.
    std::string printedListing() {
        RenderBench bench;
        int y = 0;
        PrintItemContext c{bench.dc, bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                           bench.page.GetColumnX(16), &y, *m_doc};
        const int words[5] = {};
        EXPECT_TRUE(
            PrintItemTable().Dispatch(c, ListedEntry(ReportItemCode(ReportItem::InputShape), words, g_CurrentCheck)));
        std::string out;
        for (const std::string& t : TextsOf(bench.dc))
            out += t + "|";
        return out;
    }
};

TEST_F(PrintedDecimalsTest, TrialIntervalReadsAsTheScreenTakesItInBothOutputs) {
    struct Case {
        double interval;
        const char* printed;
    };
    const Case cases[] = {{0.001, "0.001 m"}, {0.005, "0.005 m"}, {0.1, "0.100 m"}, {1.0, "1.000 m"}};
    for (int units : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << units << " " << c.interval);
            setUnits(units);
            g_CommonInputListed = 0;
            g_CurrentCheck = kCheckFloorSystem;
            g_CalcConditions.trialInterval = c.interval;
            const std::string printed = printedListing();
            EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
            const std::string viewer = viewerListing();
            EXPECT_TRUE(contains(viewer, c.printed)) << viewer;
            reopen();
        }
    }
}

// A unit twin: a slenderness ratio and a stress printed just above their
// limits read OUT in conventional units as they do in SI, and values printed
// equal to their limits read OK in both.
TEST_F(PrintedDecimalsTest, VerdictsNeverContradictThePrintedNumbers) {
    struct Case {
        int units;
        double slenderness, limit;   // printed with one decimal in both systems
        double stress, allowable;    // two decimals in conventional units, one in SI
        const char* printedStress;
        const char* printedAllowable;
        const char* verdict;
    };
    const Case cases[] = {
        {0, 150.4, 150.0, 1621.46, 1621.14, "1621.46", "1621.14", "OUT"},
        {1, 150.4, 150.0, 162.16, 162.11, "162.2", "162.1", "OUT"},
        {0, 150.06, 150.0, 1621.146, 1621.14, "1621.15", "1621.14", "OUT"},
        {0, 150.04, 150.0, 1621.144, 1621.14, "1621.14", "1621.14", "OK"},
        {1, 150.04, 150.0, 162.14, 162.11, "162.1", "162.1", "OK"},
    };
    g_CheckMemberCount[kCheckBracing] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " " << c.slenderness << " " << c.stress);
        setUnits(c.units);
        g_BracingData.slenderness[0] = c.slenderness;
        g_BracingData.slendernessLimit = c.limit;
        g_BracingData.memberStress[0] = c.stress;
        g_CheckAllowables[kCheckBracing].allowable[0][0] = c.allowable;
        // The numbers printed beside the verdicts.
        const std::string lambda = FormatFixed6p1(c.slenderness);
        const std::string limit = FormatFixed6p1(c.limit);
        EXPECT_NE(FormatStressValue(c.stress, 0).find(c.printedStress), std::string::npos);
        EXPECT_NE(FormatStressValue(c.allowable, 0).find(c.printedAllowable), std::string::npos);
        EXPECT_STREQ(BraceSlendernessVerdictText(kCheckBracing, 0), lambda == limit ? "OK" : "OUT")
            << lambda << " " << limit;
        EXPECT_STREQ(BraceStressVerdictText(kCheckBracing, 0), c.verdict);
        EXPECT_EQ(EvaluateCheckOutcome(kCheckBracing), std::string(c.verdict) == "OK" && lambda == limit ? 2 : 1);
    }
}

// A result that is not a number is never within its limit.
TEST_F(PrintedDecimalsTest, NonFiniteResultsAreNeverWithinLimits) {
    for (int units : {0, 1}) {
        setUnits(units);
        for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
            SCOPED_TRACE(testing::Message() << units << " " << bad);
            EXPECT_EQ(IsStressWithinLimit(bad, 140.0), 0);
            EXPECT_EQ(IsStressWithinLimit(100.0, bad), 0);
            EXPECT_EQ(IsSlendernessWithinLimit(bad, 150.0), 0);
            EXPECT_EQ(IsBearingWithinLimit(bad, 10.0), 0);
            EXPECT_EQ(IsInteractionRatioWithinLimit(bad), 0);
            EXPECT_EQ(IsDeflectionWithinLimit(bad, 2400.0, 400.0, 25.0), 0);
        }
    }
    g_PileReactionResults.liveReaction = HUGE_VAL;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckIntermediatePile), 1);
    g_PileReactionResults.liveReaction = 0.0;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckIntermediatePile), 2);
}

} // namespace
