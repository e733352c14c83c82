/*
 * Exercises the document apart from its file format: the output groups that apply to a check, the
 * look-up of a section's other axis, the numbering of printed checks, the reset to a new project
 * and the bounds of the report table. The document owns the output selection and the member
 * catalogue, while the design input and the check states are globals. A test therefore sets
 * globals first, calls the document and then reads back either side. Cases that share one document
 * reset what the previous case left.
 */
#include "data/ProjectDocument.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "platform/Files.h"
#include "tests/support/ProjectFileSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ProjectDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two flags choose which member catalogues the private folder holds, first the one in
        // conventional units, then the one in SI units.
        testsupport::usePrivateProgramFolder(true, true);
        m_doc = std::make_unique<ProjectDocument>();
    }
    void TearDown() override {
        halvane::files::SetProgramFolder("");
        halvane::files::SetUserDataFolder("");
    }
    // Gives the indexes of the set listA flags in ascending order, so the result can be compared
    // directly with an ordered list.
    std::vector<int> listedGroups(int check) const {
        std::vector<int> groups;
        for (int j = 0; j < kOutputGroupPairs; ++j)
            if (m_doc->m_itemSelection[check].listA[j])
                groups.push_back(j);
        return groups;
    }
    std::unique_ptr<ProjectDocument> m_doc;
};

TEST_F(ProjectDocumentTest, FitOutputSelectionKeepsTheGroupsThatApply) {
    struct Case {
        const char* what;
        int check;
        int formulaKind;
        int computeReactions;
        bool liveLoad;
        bool freeLoad;
        std::vector<int> want;
    };
    // In the floor, girder and support rows, groups 3 and 7 depend on live loads, 4 and 8 on free
    // loads, and 9 stays if either is present. The support check keeps 12 to 14 without any loads.
    // For the pile check, direct bearing input drops groups 2 to 4.
    const Case cases[] = {
        {"pile, direct bearing input", 5, 11, 1, false, false, {0, 1, 5, 6, 7, 8}},
        {"pile, formula 7", 5, 7, 1, false, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"support, reactions entered", 2, 7, 0, false, false, {0, 1, 2, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17}},
        {"floor, everything", 0, 7, 1, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {"floor, no loads", 0, 7, 1, false, false, {0, 1, 2, 5, 6, 10, 11, 15, 16, 17}},
        {"girder, free loads only", 1, 7, 1, false, true, {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17}},
        {"support, live loads only", 2, 7, 1, true, false, {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {"intermediate piles, no loads", 3, 7, 1, false, false, {0, 1, 4, 5, 9}},
        {"bolts", 8, 7, 1, false, false, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings are global and carry over from the previous case, so each case starts from
        // the defaults.
        ProjectDocument::ResetDesignData();
        g_CalcConditions.bearingFormulaKind = c.formulaKind;
        g_CalcConditions.computeGirderReactions = c.computeReactions;
        // The live-load and free-load arrays have rows only for the first kLiveLoadCheckCount
        // checks; the pile and bolt cases must not index them.
        if (c.check < kLiveLoadCheckCount) {
            g_LiveLoadSettings[c.check].enabled[1][4] = c.liveLoad ? 1 : 0;
            g_FreeLoads[c.check].count = c.freeLoad ? 1 : 0;
        }
        m_doc->m_itemSelection[c.check].listA[19] = 1;   // beyond the count: left alone
        // FitOutputSelectionToCheck takes no argument and works on g_CurrentCheck, so this has to
        // be set before the call.
        g_CurrentCheck = c.check;
        m_doc->FitOutputSelectionToCheck();
        std::vector<int> want = c.want;
        want.push_back(19);
        EXPECT_EQ(listedGroups(c.check), want);
        m_doc->ResetOutputSelection();
    }
}

TEST_F(ProjectDocumentTest, FindCatalogMemberFillsTheOtherAxis) {
    SMemberSection strong{};
    strong.shapeType = 0;
    strong.H = strong.B = 300.0;
    strong.t1 = 10.0;
    strong.t2 = 15.0;
    SMemberSection weak = strong;
    weak.shapeType = 1;
    weak.secondMoment = 1.5;
    weak.radiusOfGyration = 7.5;
    weak.sectionModulus = 2.0;
    // The weak-axis entry comes first and has the same dimensions as the strong-axis one, so the
    // look-up must also go by shapeType to find the right entry.
    m_doc->m_memberCatalog[0] = weak;
    SMemberSection strongEntry = strong;
    strongEntry.secondMoment = 20400.0;
    strongEntry.radiusOfGyration = 13.1;
    strongEntry.sectionModulus = 1360.0;
    m_doc->m_memberCatalog[1] = strongEntry;
    m_doc->m_memberCatalogCount = 2;

    SMemberSection member = strong;
    // With 0 the catalogue values are scaled: 1.5 times 10000 gives 15000 and 2.0 times 1000 gives
    // 2000. The radius of gyration is taken unscaled.
    m_doc->FindCatalogMember(&member, 0);
    EXPECT_DOUBLE_EQ(member.secondMomentOther, 15000.0);
    EXPECT_DOUBLE_EQ(member.radiusOfGyrationOther, 7.5);
    EXPECT_DOUBLE_EQ(member.sectionModulusOther, 2000.0);

    // A weak-axis member keeps its own values as the other axis and takes the
    // strong-axis entry's as its own.
    SMemberSection odd = weak;
    // With 1 the strong-axis values arrive unscaled, 20400 and 1360 as they stand in the
    // catalogue.
    m_doc->FindCatalogMember(&odd, 1);
    EXPECT_EQ(odd.secondMomentOther, 1.5);
    EXPECT_EQ(odd.sectionModulusOther, 2.0);
    EXPECT_EQ(odd.secondMoment, 20400.0);
    EXPECT_EQ(odd.sectionModulus, 1360.0);

    // Not found (the dimensions differ beyond the tolerance).
    SMemberSection other = strong;
    other.t2 = 15.0 + 1e-9;
    // A value set beforehand shows that a failed look-up writes zero instead of leaving the old
    // number.
    other.secondMomentOther = 9.0;
    m_doc->FindCatalogMember(&other, 0);
    EXPECT_EQ(other.secondMomentOther, 0.0);
    SMemberSection lonelyOdd = weak;
    lonelyOdd.H = 250.0;
    // Even without a match the weak-axis member's own 1.5 moves to the other axis, and its own
    // value becomes 0.
    m_doc->FindCatalogMember(&lonelyOdd, 0);
    EXPECT_EQ(lonelyOdd.secondMomentOther, 1.5);
    EXPECT_EQ(lonelyOdd.secondMoment, 0.0);
}

TEST_F(ProjectDocumentTest, CheckOrdinalCountsIncludedChecks) {
    struct Case {
        std::vector<int> included;
        int current;
        int want;
    };
    // The ordinal counts from 0. With checks 0, 2 and 5 included, check 5 has two before it and
    // gives 2; a check that is not included gives the number included less one, which is -1 when
    // there are none.
    const Case cases[] = {
        {{0, 2, 5}, 5, 2},
        {{0, 2, 5}, 0, 0},
        {{0, 2, 5}, 3, 2},   // not included: all included checks
        {{}, 4, -1},
    };
    for (const Case& c : cases) {
        for (int& flag : m_doc->m_outputInclude)
            flag = 0;
        for (int k : c.included) {
            m_doc->m_outputInclude[k] = 1;
            // A check needs both its include flag and state 2 to count. States set by earlier
            // cases may stay, because the flags are cleared for each case.
            g_CheckState[k] = 2;
        }
        EXPECT_EQ(m_doc->GetCheckOrdinal(c.current), c.want) << "check " << c.current;
    }
    // A chosen check whose input changed since it was calculated is not
    // counted: its chapter is not printed.
    for (int k : {0, 2, 5}) {
        m_doc->m_outputInclude[k] = 1;
        g_CheckState[k] = 2;
    }
    g_CheckState[2] = 0;
    // Check 2 is still chosen but has state 0, so only check 0 stands before check 5.
    EXPECT_EQ(m_doc->GetCheckOrdinal(5), 1);
    ProjectDocument::ResetDesignData();
}

TEST_F(ProjectDocumentTest, ResetsGiveANewProject) {
    // Filling the project first means that the defaults below must come from AbortLoad and not
    // from a document that was still new.
    testsupport::fillSampleProject(*m_doc);
    g_CheckState[3] = 2;
    g_CurrentCheck = 6;
    m_doc->AbortLoad();
    EXPECT_EQ(g_CheckState[3], 0);
    EXPECT_EQ(g_CurrentCheck, 0);
    EXPECT_EQ(g_ShapeData.girderCount, 2);
    EXPECT_EQ(g_CheckDeadLoads[0].miscCount, 0);
    EXPECT_EQ(g_CheckDeadLoads[1].miscCount, 1);
    EXPECT_EQ(g_BracingData.slendernessLimit, 150.0);
    EXPECT_EQ(g_BracingData.memberForceKind, 1);
    EXPECT_EQ(g_LiveLoadSettings[0].loadShare[1][11], 0.4);
    EXPECT_EQ(g_LiveLoadSettings[1].loadShare[0][0], 0.0);
    for (const SOutputItemSelection& sel : m_doc->m_itemSelection) {
        EXPECT_EQ(sel.mode, 0);
        EXPECT_EQ(sel.listB[0], 0);
        // The nine options added here each start at 1, and the four in the next sum start at 0.
        EXPECT_EQ(sel.reservedOption + sel.drawFrame + sel.sectionNumbers + sel.subsectionNumbers +
                      sel.pageNumbers + sel.firstPageNumber + sel.fromPage + sel.pageNumberFill + sel.headingOption,
                  9);
        EXPECT_EQ(sel.totalPages + sel.toPage + sel.pageNumberPosition + sel.pageNumberStyle, 0);
    }
}

TEST_F(ProjectDocumentTest, TablesIgnoreEntriesBeyondTheirSize) {
    // 2999 is the last valid index. The five trailing arguments fill words[0] to words[4], so the
    // last word is 5.
    m_doc->SetReportItem(2999, 5, 7, 500, 2, 1, 2, 3, 4, 5);
    EXPECT_EQ(m_doc->m_reportItems[2999].itemCode, 500);
    EXPECT_EQ(m_doc->m_reportItems[2999].words[4], 5);
    m_doc->SetReportItem(3000, 5, 7, 500, 2, 1, 2, 3, 4, 5);
    m_doc->SetReportItem(-1, 5, 7, 500, 2, 1, 2, 3, 4, 5);
}

} // namespace
