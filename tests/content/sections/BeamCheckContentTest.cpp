// The deflection chapter of the beam checks as both outputs show it: where
// the arbitrary loads set a member's deflection, the viewer document and the
// printed report say so under the table, and the line counter counts the
// note, in the floor system and the girder support as in the main girder.

#include "content/counts/LineCounters.h"
#include "content/items/ContentBuilders.h"
#include "content/ReportFormats.h"
#include "content/items/ReportItems.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/superstructure/FloorSystem.h"
#include "print/sections/ContentPainter.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ContentWriter.h"
#include "tests/print/render/RenderTestSupport.h"
#include "tests/report/sections/SectionDocumentTest.h"
#include "tests/support/PrintHarness.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BeamCheckContentTest : public SectionDocumentTest {
protected:
    // The deflection item as the viewer document writes it.
    std::string viewerDeflection() {
        const int words[kItemWordCount] = {PackHalves(6, 3), 1};
        WriteItemContent(m_file,
                         BuildItemContent(g_CurrentCheck, ReportItemCode(ReportItem::Deflection), m_doc.get(), words,
                                          UnitNotation::Report),
                         m_doc.get());
        const std::string out = text();
        reopen();
        return out;
    }

    // The same item drawn on a printed page: its texts joined, and the lines
    // it took.
    std::string printedDeflection(int& lines) {
        RenderBench bench;
        constexpr int kTop = 1000;
        int y = kTop;
        PrintItemContext c{bench.dc, bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                           bench.page.GetColumnX(16), &y, *m_doc};
        const int words[kItemWordCount] = {0, 0};
        PaintItemContent(c,
                         BuildItemContent(g_CurrentCheck, ReportItemCode(ReportItem::Deflection), m_doc.get(), words,
                                          UnitNotation::Screen),
                         g_CurrentCheck);
        lines = (y - kTop) / bench.page.LineHeight();
        std::string out;
        for (const std::string& t : TextsOf(bench.dc))
            out += t + "|";
        return out;
    }

    // One H-steel member, one arbitrary point load of 100 with impact 0.3,
    // no live load: the check's deflection is the arbitrary load's.
    static void arbitraryLoadOnly(int check, double pileRight = 4.0, double loadAt = -1.0) {
        g_CurrentCheck = check;
        g_CalcConditions.floorDeckSteel = 1;
        g_CalcConditions.youngModulus = 2.0e5;
        g_CalcConditions.trialInterval = 0.1;
        g_CalcConditions.computeGirderReactions = 1;
        for (SLiveLoadSetting& s : g_LiveLoadSettings)
            s = {};
        g_ShapeData.span = 10.0;
        g_ShapeData.girderCount = 3;
        const double girders[] = {0.0, 2.0, 4.0};
        for (int g = 0; g < 3; ++g)
            g_ShapeData.girderPos[g] = girders[g];
        g_ShapeData.pileCount = 2;
        g_ShapeData.pilePos[0] = 0.0;
        g_ShapeData.pilePos[1] = pileRight;
        g_CheckMemberCount[check] = 1;
        SMemberSection& m = g_CheckMembers[check][0];
        m = {};
        m.H = m.B = 300.0;
        m.t1 = 10.0;
        m.t2 = 15.0;
        m.secondMoment = 2.04e8;
        m.sectionModulus = 1.36e6;
        m.webArea = 2700.0;
        m.shareOrCount = 1.0;
        SFreeLoads& f = g_FreeLoads[check];
        f = {};
        f.count = 1;
        f.type[0] = 0;
        f.startAcross[0] = loadAt >= 0.0 ? loadAt : check == kCheckFloorSystem ? 1.0 : 2.0;
        f.value1[0] = 100.0;
        f.impact = 0.3;
        if (check == kCheckFloorSystem)
            CalcFloorSystem();
        else
            CalcGirderSupport();
    }
};

TEST_F(BeamCheckContentTest, ArbitraryLoadDeflectionNoteInBothOutputs) {
    const std::string note = "※ たわみは任意荷重によるもの";
    for (const int check : {kCheckFloorSystem, kCheckGirderSupport}) {
        for (const int units : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "check " << check << ", units " << units);
            setUnits(units);
            arbitraryLoadOnly(check);
            const LineCounters counts(check, m_doc.get(), nullptr);
            int lines = 0;
            EXPECT_TRUE(contains(viewerDeflection(), note));
            EXPECT_NE(printedDeflection(lines).find(note), std::string::npos);
            EXPECT_EQ(lines, counts.CountDeflectionLines());

            // A live load's deflection has no note, and a line less.
            if (check == kCheckFloorSystem)
                g_FloorResults[0].deflectionFromFreeLoads[0] = 0;
            else
                g_GirderSupportResults.effect[0].deflectionFromFreeLoads[0] = 0;
            int without = 0;
            EXPECT_FALSE(contains(viewerDeflection(), "任意荷重"));
            EXPECT_EQ(printedDeflection(without).find("任意荷重"), std::string::npos);
            EXPECT_EQ(without, lines - 1);
            EXPECT_EQ(without, LineCounters(check, m_doc.get(), nullptr).CountDeflectionLines());
        }
    }
}

// A girder support governed on an arm shows the arm's formulas (the
// overhang's tip load with its support's turn) and its length, in the lines
// the span's formulas take.
TEST_F(BeamCheckContentTest, AnArmShowsItsOwnDeflectionFormulas) {
    setUnits(1);
    struct Case {
        double pileRight, loadAt;
        bool arm;
    };
    // Piles at 0 and 2 m under girders at 0, 2 and 4 m: a 2 m overhang.
    const Case cases[] = {{4.0, 2.0, false}, {2.0, 4.0, true}};
    int spanLines = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arm ? "arm" : "span");
        arbitraryLoadOnly(kCheckGirderSupport, c.pileRight, c.loadAt);
        const std::string viewer = viewerDeflection();
        int lines = 0;
        const std::string printed = printedDeflection(lines);
        for (const std::string& shown : {viewer, printed}) {
            EXPECT_EQ(shown.find("3･E･I") != std::string::npos, c.arm);
            EXPECT_EQ(shown.find("張り出し長") != std::string::npos, c.arm);
            EXPECT_EQ(shown.find("（集中荷重が一個載荷される場合）") != std::string::npos, !c.arm);
        }
        EXPECT_EQ(lines, LineCounters(kCheckGirderSupport, m_doc.get(), nullptr).CountDeflectionLines());
        if (!c.arm)
            spanLines = lines;
        else
            EXPECT_EQ(lines, spanLines);
    }
}

} // namespace
