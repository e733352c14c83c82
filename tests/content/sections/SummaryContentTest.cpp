#include "content/sections/SummaryContent.h"

#include "content/blocks/Blocks.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileDesign.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "engine/superstructure/NumericUtils.h"
#include "content/sections/BoltContent.h"
#include "content/sections/BracingContent.h"
#include "content/sections/BearingVerdict.h"
#include "content/sections/PileContent.h"
#include "tools/ReportRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The result and remark columns of the summary's table.
constexpr int kResult = 4;
constexpr int kRemark = 5;

// The summary's table as the content table builds it for document.
content::Table summaryTable(const ProjectDocument& document) {
    const content::ItemContent built =
        BuildItemContent(g_CurrentCheck, ReportItemCode(ReportItem::ResultSummary), &document, nullptr);
    for (const content::Block& b : built.blocks()) {
        if (b.kind == content::BlockKind::Table)
            return b.table;
    }
    ADD_FAILURE() << "the summary has no table";
    return {};
}

// The text of a cell; "?" outside the table.
std::string cellText(const content::Table& t, int column, int row) {
    if (column < 0 || column >= t.columns || row < 0 || row >= t.rows)
        return "?";
    return t.at(column, row).text;
}

class SummaryContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 1;
        g_ReportMarkupMode = 1;
        g_CheckState[kCheckFloorSystem] = 2;
        m_doc->m_outputInclude[kCheckFloorSystem] = 1;
        g_CheckMemberCount[kCheckFloorSystem] = 1;
        g_CalcConditions.floorDeckSteel = 0;
    }
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        g_ReportMarkupMode = 0;
        ProjectDocument::ResetDesignData();
    }
    std::string text(int column, int row) const { return cellText(m_table, column, row); }
    void write() { m_table = summaryTable(*m_doc); }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
    content::Table m_table;
};

// The widest spacing is a difference of stored decimals: 2.3 - 2.0 lies just
// below 0.3, and 1000 times it must still print 300.
TEST_F(SummaryContentTest, DeckPlateNameRoundsTheWidestGirderSpacing) {
    struct Case {
        std::vector<double> girders;
        const char* name;
    };
    const Case cases[] = {
        {{0.0, 2.0, 2.3}, "覆工板(1000×2000)"},
        {{0.0, 0.3, 2.0, 2.3}, "覆工板(1000×1700)"},
        {{2.0, 2.3}, "覆工板(1000×300)"},
        {{0.0, 0.6, 1.5}, "覆工板(1000×900)"},
        {{1.5}, "覆工板(1000×0)"},
    };
    for (const Case& c : cases) {
        g_ShapeData.girderCount = static_cast<int>(c.girders.size());
        for (size_t i = 0; i < c.girders.size(); ++i)
            g_ShapeData.girderPos[i] = c.girders[i];
        write();
        EXPECT_EQ(text(4, 1), c.name);
    }
}

// The rows show the member that governs: a failing member before any within,
// then the largest stress against its allowable; in both unit systems, which
// judge stresses at the 1 and 2 decimals their chapters print.
TEST_F(SummaryContentTest, RowsShowTheGoverningMember) {
    struct Case {
        int unitSystem;
        double bending[3];
        double shear[3];
        const char* name;        // the member row
        const char* shearCell;
        const char* remark;      // of the shear row
    };
    const Case cases[] = {
        // Member 2 fails in shear although member 1 is worked harder in bending.
        {1, {139.0, 100.0, 10.0}, {70.0, 80.06, 10.0}, "H- 200×", "80.1 ＞ 80.0", "OUT"},
        {0, {1390.0, 1000.0, 10.0}, {700.0, 800.6, 10.0}, "H- 200×", "800.6 ＞ 800.0", "OUT"},
        // All within: the largest ratio of either row governs.
        {1, {70.0, 100.0, 130.0}, {60.0, 40.0, 40.0}, "H- 300×", "40.0 ≦ 80.0", ""},
        {1, {70.0, 100.0, 110.0}, {79.0, 40.0, 40.0}, "H- 100×", "79.0 ≦ 80.0", ""},
        // Two failing members: the one further over its limit.
        {0, {1500.0, 1410.0, 10.0}, {10.0, 10.0, 900.0}, "H- 300×", "900.0 ＞ 800.0", "OUT"},
        // Equal loads: the first member.
        {1, {70.0, 70.0, 70.0}, {40.0, 40.0, 40.0}, "H- 100×", "40.0 ≦ 80.0", ""},
    };
    const int dataUnits = g_DataUnitSystem;
    g_CalcConditions.floorDeckSteel = 1;
    g_CheckMemberCount[kCheckFloorSystem] = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_UnitSystem = g_DataUnitSystem = c.unitSystem;
        const double scale = c.unitSystem == 1 ? 1.0 : 10.0;
        for (int m = 0; m < 3; ++m) {
            SMemberSection& section = g_CheckMembers[kCheckFloorSystem][m];
            section.shapeType = 0;
            section.H = section.B = 100.0 * (m + 1);
            g_FloorResults[0].memberEnvelope[m].bendingStress = c.bending[m];
            g_FloorResults[1].memberEnvelope[m].shearStress = c.shear[m];
            g_CheckAllowables[kCheckFloorSystem].allowable[m][0] = 140.0 * scale;
            g_CheckAllowables[kCheckFloorSystem].allowable[m][1] = 80.0 * scale;
        }
        write();
        EXPECT_EQ(text(4, 1).substr(0, std::string(c.name).size()), c.name);
        EXPECT_EQ(text(4, 5), c.shearCell);
        EXPECT_EQ(text(5, 5), c.remark);
    }
    g_DataUnitSystem = dataUnits;
}

TEST_F(SummaryContentTest, OnlyCalculatedAndIncludedChecksShowResults) {
    g_FloorResults[0].memberEnvelope[0].bendingStress = 140.04;  // rounds to the limit: within
    g_FloorResults[1].memberEnvelope[0].shearStress = 80.06;     // 80.1 over 80.0: OUT
    g_CheckAllowables[kCheckFloorSystem].allowable[0][0] = 140.0;
    g_CheckAllowables[kCheckFloorSystem].allowable[0][1] = 80.0;
    g_CheckState[kCheckMainGirder] = 2;   // calculated but not included
    write();
    EXPECT_EQ(text(4, 4), "140.0 ≦ 140.0");
    EXPECT_EQ(text(5, 4), "");
    EXPECT_EQ(text(4, 5), "80.1 ＞ 80.0");
    EXPECT_EQ(text(5, 5), "OUT");
    for (int row = 6; row < 38; ++row)
        EXPECT_EQ(text(4, row), "") << row;
    // Labels and units stay for every block.
    EXPECT_EQ(text(0, 6), "主桁");
    EXPECT_EQ(text(3, 11), "mm");
    EXPECT_EQ(text(1, 29), "圧縮力");
    EXPECT_EQ(text(3, 26), "N/mm@^{2}");
}

// ---- The summary against the chapters

// Both examples calculated; each verdict row of the summary is then set just
// within and just over its limit and must give the verdict the chapter
// checking the same value gives, against the limit that chapter states.
class SummaryAgainstChaptersTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const std::string project = std::string(HALVANE_SOURCE_DIR) + "/examples/" + GetParam();
        ASSERT_EQ(m_doc->LoadProjectFile(project), LoadStatus::Ok);
        halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
        for (int check = 0; check < kDesignCheckCount; ++check)
            m_doc->m_outputInclude[check] = g_CheckState[check] != 0 ? 1 : 0;
        g_ReportMarkupMode = 1;
    }
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        g_ReportMarkupMode = 0;
        ProjectDocument::ResetDesignData();
    }

    // The result and remark cells of a row, from a freshly written table.
    std::pair<std::string, std::string> row(int r) {
        const content::Table t = summaryTable(*m_doc);
        return {cellText(t, kResult, r), cellText(t, kRemark, r)};
    }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
};

bool si() { return g_UnitSystem == 1; }
double toMm() { return si() ? 1.0 : 10.0; }

// The allowable deflection the girder chapters state, in the row's unit:
// span / divisor to two decimals of a millimetre, or the fixed limit when
// smaller.
double chapterDeflectionLimit(int check) {
    const double bySpan = RoundToDecimals(
        SafeDivide(GetDeflectionSpan(check) * toMm(), g_CalcConditions.deflectionDivisor[check]), 2);
    return std::min(bySpan, g_CalcConditions.deflectionLimitMm[check]) / toMm();
}
bool chapterDeflectionOk(int check, double deflection) {
    return IsDeflectionWithinLimit(deflection * toMm(), GetDeflectionSpan(check) * toMm(),
                                   g_CalcConditions.deflectionDivisor[check], g_CalcConditions.deflectionLimitMm[check])
           != 0;
}
bool ok(const char* verdict) { return std::string(verdict) == "OK"; }

enum class Rule { Stress, Force, Ratio, Deflection };

// A verdict row of the summary and the chapter's view of the same value,
// for a member of the check.
struct VerdictRow {
    const char* name;
    int check;
    int row;
    Rule rule;
    std::function<double&(int)> value;
    std::function<double(int)> limit;       // as the chapter states it
    std::function<bool(int)> chapterOk;     // the chapter's verdict of the same value
};

std::vector<VerdictRow> verdictRows() {
    using std::function;
    using Value = function<double&(int)>;
    const auto stressOk = [](const double& v, const double& l) { return IsStressWithinLimit(v, l) != 0; };
    const auto beam = [&](const char* name, int check, int first, Value bending, Value shear, Value deflection) {
        const auto a = [check](int m) { return g_CheckAllowables[check].allowable[m]; };
        std::vector<VerdictRow> rows = {
            {name, check, first + 3, Rule::Stress, bending, [a](int m) { return a(m)[0]; },
             [=](int m) { return stressOk(bending(m), a(m)[0]); }},
            {name, check, first + 4, Rule::Stress, shear, [a](int m) { return a(m)[1]; },
             [=](int m) { return stressOk(shear(m), a(m)[1]); }},
        };
        if (deflection)
            rows.push_back({name, check, first + 5, Rule::Deflection, deflection,
                            [check](int) { return chapterDeflectionLimit(check); },
                            [=](int m) { return chapterDeflectionOk(check, deflection(m)); }});
        return rows;
    };
    std::vector<VerdictRow> rows;
    const auto add = [&](std::vector<VerdictRow> more) { rows.insert(rows.end(), more.begin(), more.end()); };
    add(beam("floor system", kCheckFloorSystem, 1,
             [](int m) -> double& { return g_FloorResults[0].memberEnvelope[m].bendingStress; },
             [](int m) -> double& { return g_FloorResults[1].memberEnvelope[m].shearStress; }, nullptr));
    add(beam("main girder", kCheckMainGirder, 6,
             [](int m) -> double& { return g_GirderResults.effect[0].envelope[m].bendingStress; },
             [](int m) -> double& { return g_GirderResults.effect[1].envelope[m].shearStress; },
             [](int m) -> double& { return g_GirderResults.effect[0].envelope[m].deflection; }));
    add(beam("girder support", kCheckGirderSupport, 12,
             [](int m) -> double& { return g_GirderSupportResults.effect[0].members[m].bendingStress; },
             [](int m) -> double& { return g_GirderSupportResults.effect[1].members[m].shearStress; },
             [](int m) -> double& { return g_GirderSupportResults.effect[0].members[m].deflection; }));
    add({
        {"pile ratio", kCheckPile, 25, Rule::Ratio,
         [](int m) -> double& { return g_PileDesignResults[m].axis[1].stressRatio; }, [](int) { return 1.0; },
         [](int m) { return ok(PileRatioVerdictText(m)); }},
        {"pile stress", kCheckPile, 26, Rule::Stress,
         [](int m) -> double& { return g_PileDesignResults[m].axis[1].combinedStress; },
         [](int m) { return g_CheckAllowables[kCheckPile].allowable[m][3]; },
         [](int m) { return ok(PileLocalBucklingVerdictText(m)); }},
        {"pile bearing", kCheckPile, 27, Rule::Force, [](int) -> double& { return g_PileConditions.verticalLoad; },
         [](int m) { return g_PileBearingResults[1][m].allowableCapacity; },
         [](int m) { return ok(BearingVerdictText(kCheckPile, m)); }},
        {"bracing", kCheckBracing, 30, Rule::Stress, [](int m) -> double& { return g_BracingData.memberStress[m]; },
         [](int m) { return g_CheckAllowables[kCheckBracing].allowable[m][0]; },
         [](int m) { return ok(BraceStressVerdictText(kCheckBracing, m)); }},
        {"ties", kCheckHorizontalTie, 33, Rule::Stress, [](int m) -> double& { return g_TieData.memberStress[m]; },
         [](int m) { return g_CheckAllowables[kCheckHorizontalTie].allowable[m][0]; },
         [](int m) { return ok(BraceStressVerdictText(kCheckHorizontalTie, m)); }},
        {"bolt bearing", kCheckBolt, 36, Rule::Stress, [](int m) -> double& { return g_BoltData.bearingStress[m]; },
         [](int) { return g_BoltData.allowableBearingStress; }, [](int m) { return ok(BoltBearingVerdictText(m)); }},
        {"bolt shear", kCheckBolt, 37, Rule::Stress, [](int m) -> double& { return g_BoltData.shearStress[m]; },
         [](int) { return g_BoltData.allowableShearStress; }, [](int m) { return ok(BoltShearVerdictText(m)); }},
    });
    return rows;
}

// The step the rule rounds to; a deflection is judged unrounded.
double roundingStep(Rule rule) {
    switch (rule) {
    case Rule::Stress: return si() ? 0.1 : 0.01;
    case Rule::Force: return si() ? 0.01 : 0.001;
    case Rule::Ratio: return 0.001;
    // Hundredths of a millimetre: mm in SI, cm in conventional units.
    case Rule::Deflection: return si() ? 0.01 : 0.001;
    }
    return 0.0;
}

// "v ≦ l" or "v ＞ l" split into its numbers' texts.
bool splitVerdict(const std::string& cell, std::string& value, std::string& limit) {
    for (const char* sign : {" ≦ ", " ＞ "}) {
        const size_t at = cell.find(sign);
        if (at == std::string::npos)
            continue;
        value = cell.substr(0, at);
        limit = cell.substr(at + std::string(sign).size());
        return true;
    }
    return false;
}

int decimalsOf(const std::string& number) {
    const size_t dot = number.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
}

// Checks one row as the summary writes it now against the chapter's verdict
// of a member: its verdict is the chapter's, its limit the chapter's (to the
// digits it shows), and an OUT never reads as two equal numbers.
void expectRowAgreesWithChapter(const VerdictRow& r, int member, const std::pair<std::string, std::string>& cells) {
    const bool chapterOk = r.chapterOk(member);
    EXPECT_EQ(cells.second == "OUT", !chapterOk) << cells.first;
    std::string value, limit;
    ASSERT_TRUE(splitVerdict(cells.first, value, limit)) << cells.first;
    EXPECT_EQ(cells.first.find(" ≦ ") != std::string::npos, chapterOk) << cells.first;
    const double shown = std::strtod(limit.c_str(), nullptr);
    const double tolerance = std::max(0.5 * roundingStep(r.rule), 0.5 * std::pow(0.1, decimalsOf(limit))) + 1e-9;
    EXPECT_NEAR(shown, r.limit(member), tolerance) << cells.first;
    if (!chapterOk) {
        EXPECT_NE(value, limit);
        EXPECT_GT(std::strtod(value.c_str(), nullptr), shown) << cells.first;
    }
}

TEST_P(SummaryAgainstChaptersTest, EveryVerdictRowIsTheChaptersVerdict) {
    for (const VerdictRow& r : verdictRows()) {
        if (m_doc->m_outputInclude[r.check] != 1)
            continue;
        SCOPED_TRACE(r.name);
        expectRowAgreesWithChapter(r, SummaryGoverningMember(r.check), row(r.row));
    }
}

// A check whose chapter fails a member shows an OUT in its block, whichever
// member fails, and a check within its limits shows none. The bracing and
// tie outcomes also judge slenderness, which the summary does not show.
TEST_P(SummaryAgainstChaptersTest, ABlockShowsOutExactlyWhenItsCheckFails) {
    struct Block {
        int check;
        int firstRow;
        int lastRow;
    };
    const Block blocks[] = {{kCheckFloorSystem, 1, 5},  {kCheckMainGirder, 6, 11}, {kCheckGirderSupport, 12, 17},
                            {kCheckPile, 18, 27},       {kCheckBolt, 34, 37}};
    for (const Block& b : blocks) {
        if (m_doc->m_outputInclude[b.check] != 1)
            continue;
        SCOPED_TRACE(b.check);
        bool out = false;
        for (int r = b.firstRow; r <= b.lastRow; ++r)
            out = out || row(r).second == "OUT";
        EXPECT_EQ(out, EvaluateCheckOutcome(b.check) == 1);
    }
}

// The jetty's main girder member 2 fails in shear (129.8 over 120.0) while
// member 1 stays within: the summary shows member 2, named, and its OUT.
TEST_P(SummaryAgainstChaptersTest, JettyShowsTheFailingSecondGirder) {
    if (std::string(GetParam()) != "jetty-si.pzs")
        GTEST_SKIP() << "the jetty's numbers";
    ASSERT_GE(g_CheckMemberCount[kCheckMainGirder], 2);
    EXPECT_EQ(SummaryGoverningMember(kCheckMainGirder), 1);
    EXPECT_EQ(row(10), (std::pair<std::string, std::string>{"129.8 ＞ 120.0", "OUT"}));
    const SMemberSection& second = g_CheckMembers[kCheckMainGirder][1];
    EXPECT_NE(row(6).first.find(FormatHSectionSize(second.H, second.B, second.t1, second.t2, 0)), std::string::npos)
        << row(6).first;
}

// Just within: at the limit, or within the rule's rounding of it. Just over:
// past the rounding, or for a deflection, which the rule does not round, by
// less than the row's digits show. The examples' allowables are not round
// numbers (195.342857 N/mm2, 2365.5 kgf/cm2), so the edges sit on both sides
// of a rounding.
TEST_P(SummaryAgainstChaptersTest, RowsAtTheRoundingEdges) {
    for (const VerdictRow& r : verdictRows()) {
        if (m_doc->m_outputInclude[r.check] != 1)
            continue;
        if (r.check == kCheckPile && g_PileDesignResults[0].status == kPileResultNoSolution)
            continue;   // no value can pass: the chapter says OUT whatever
        // The rules that round judge against the limit so rounded.
        const double step = roundingStep(r.rule);
        const double limit = step > 0.0 ? RoundToDecimals(r.limit(0), static_cast<int>(std::lround(-std::log10(step))))
                                        : r.limit(0);
        const double within = limit + 0.4 * step;
        const double over = limit + 0.6 * step;
        // One member, so the value moved is the one the row shows.
        const int members = g_CheckMemberCount[r.check];
        g_CheckMemberCount[r.check] = 1;
        double& value = r.value(0);
        const double saved = value;
        for (const auto& [v, expectOk] : {std::pair{within, true}, std::pair{over, false}}) {
            SCOPED_TRACE(std::string(r.name) + ", row " + std::to_string(r.row) +
                         (expectOk ? ", just within " : ", just over ") + std::to_string(v) + " of " +
                         std::to_string(limit));
            value = v;
            ASSERT_EQ(r.chapterOk(0), expectOk) << "the fixture misses the edge";
            expectRowAgreesWithChapter(r, 0, row(r.row));
        }
        value = saved;
        g_CheckMemberCount[r.check] = members;
    }
}

// The deck's main girder deflects 1.298 cm under an allowable of 1.250 cm:
// its chapter says OUT, and so must the summary, with both numbers distinct.
TEST_P(SummaryAgainstChaptersTest, DeckGirderDeflectionIsOut) {
    if (std::string(GetParam()) != "deck-conventional.pzm")
        GTEST_SKIP() << "the deck's numbers";
    EXPECT_EQ(row(11), (std::pair<std::string, std::string>{"1.298 ＞ 1.250", "OUT"}));
    EXPECT_EQ(row(17).first.substr(row(17).first.find(" ＞ ")), " ＞ 1.250");
}

INSTANTIATE_TEST_SUITE_P(Examples, SummaryAgainstChaptersTest,
                         testing::Values("jetty-si.pzs", "deck-conventional.pzm"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name(info.param);
                             name.erase(name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
