#include "content/sections/SummaryContent.h"

#include "content/blocks/Blocks.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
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
        BuildItemContent(ReportItemCode(ReportItem::ResultSummary), &document, nullptr);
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

struct VerdictRow {
    const char* name;
    int check;
    int row;
    Rule rule;
    std::function<double&()> value;
    std::function<double()> limit;       // as the chapter states it
    std::function<bool()> chapterOk;     // the chapter's verdict of the same value
};

std::vector<VerdictRow> verdictRows() {
    using std::function;
    const auto stressOk = [](const double& v, const double& l) { return IsStressWithinLimit(v, l) != 0; };
    const auto beam = [&](const char* name, int check, int first, function<double&()> bending,
                          function<double&()> shear, function<double&()> deflection) {
        double* a = g_CheckAllowables[check].allowable[0];
        std::vector<VerdictRow> rows = {
            {name, check, first + 3, Rule::Stress, bending, [a] { return a[0]; },
             [=] { return stressOk(bending(), a[0]); }},
            {name, check, first + 4, Rule::Stress, shear, [a] { return a[1]; },
             [=] { return stressOk(shear(), a[1]); }},
        };
        if (deflection)
            rows.push_back({name, check, first + 5, Rule::Deflection, deflection,
                            [check] { return chapterDeflectionLimit(check); },
                            [=] { return chapterDeflectionOk(check, deflection()); }});
        return rows;
    };
    std::vector<VerdictRow> rows;
    const auto add = [&](std::vector<VerdictRow> more) { rows.insert(rows.end(), more.begin(), more.end()); };
    add(beam("floor system", kCheckFloorSystem, 1,
             []() -> double& { return g_FloorResults[0].memberEnvelope[0].bendingStress; },
             []() -> double& { return g_FloorResults[1].memberEnvelope[0].shearStress; }, nullptr));
    add(beam("main girder", kCheckMainGirder, 6,
             []() -> double& { return g_GirderResults.effect[0].envelope[0].bendingStress; },
             []() -> double& { return g_GirderResults.effect[1].envelope[0].shearStress; },
             []() -> double& { return g_GirderResults.effect[0].envelope[0].deflection; }));
    add(beam("girder support", kCheckGirderSupport, 12,
             []() -> double& { return g_GirderSupportResults.effect[0].members[0].bendingStress; },
             []() -> double& { return g_GirderSupportResults.effect[1].members[0].shearStress; },
             []() -> double& { return g_GirderSupportResults.effect[0].members[0].deflection; }));
    add({
        {"pile ratio", kCheckPile, 25, Rule::Ratio,
         []() -> double& { return g_PileDesignResults[0].axis[1].stressRatio; }, [] { return 1.0; },
         [] { return ok(PileRatioVerdictText(0)); }},
        {"pile stress", kCheckPile, 26, Rule::Stress,
         []() -> double& { return g_PileDesignResults[0].axis[1].combinedStress; },
         [] { return g_CheckAllowables[kCheckPile].allowable[0][3]; },
         [] { return ok(PileLocalBucklingVerdictText(0)); }},
        {"pile bearing", kCheckPile, 27, Rule::Force, []() -> double& { return g_PileConditions.verticalLoad; },
         [] { return g_PileBearingResults[1][0].allowableCapacity; },
         [] { return ok(BearingVerdictText(kCheckPile, 0)); }},
        {"bracing", kCheckBracing, 30, Rule::Stress, []() -> double& { return g_BracingData.memberStress[0]; },
         [] { return g_CheckAllowables[kCheckBracing].allowable[0][0]; },
         [] { return ok(BraceStressVerdictText(kCheckBracing, 0)); }},
        {"ties", kCheckHorizontalTie, 33, Rule::Stress, []() -> double& { return g_TieData.memberStress[0]; },
         [] { return g_CheckAllowables[kCheckHorizontalTie].allowable[0][0]; },
         [] { return ok(BraceStressVerdictText(kCheckHorizontalTie, 0)); }},
        {"bolt bearing", kCheckBolt, 36, Rule::Stress, []() -> double& { return g_BoltData.bearingStress[0]; },
         [] { return g_BoltData.allowableBearingStress; }, [] { return ok(BoltBearingVerdictText(0)); }},
        {"bolt shear", kCheckBolt, 37, Rule::Stress, []() -> double& { return g_BoltData.shearStress[0]; },
         [] { return g_BoltData.allowableShearStress; }, [] { return ok(BoltShearVerdictText(0)); }},
    });
    return rows;
}

// The step the rule rounds to; a deflection is judged unrounded.
double roundingStep(Rule rule) {
    switch (rule) {
    case Rule::Stress: return si() ? 0.1 : 1.0;
    case Rule::Force: return si() ? 0.01 : 0.001;
    case Rule::Ratio: return 0.001;
    case Rule::Deflection: return 0.0;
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

// Checks one row as the summary writes it now: its verdict is the chapter's,
// its limit the chapter's (to the digits it shows), and an OUT never reads
// as two equal numbers.
void expectRowAgreesWithChapter(const VerdictRow& r, const std::pair<std::string, std::string>& cells) {
    const bool chapterOk = r.chapterOk();
    EXPECT_EQ(cells.second == "OUT", !chapterOk) << cells.first;
    std::string value, limit;
    ASSERT_TRUE(splitVerdict(cells.first, value, limit)) << cells.first;
    EXPECT_EQ(cells.first.find(" ≦ ") != std::string::npos, chapterOk) << cells.first;
    const double shown = std::strtod(limit.c_str(), nullptr);
    const double tolerance = std::max(0.5 * roundingStep(r.rule), 0.5 * std::pow(0.1, decimalsOf(limit))) + 1e-9;
    EXPECT_NEAR(shown, r.limit(), tolerance) << cells.first;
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
        expectRowAgreesWithChapter(r, row(r.row));
    }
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
        const double limit = step > 0.0 ? RoundToDecimals(r.limit(), static_cast<int>(std::lround(-std::log10(step))))
                                        : r.limit();
        const double within = r.rule == Rule::Deflection ? limit : limit + 0.4 * step;
        const double over = r.rule == Rule::Deflection ? limit + (si() ? 0.004 : 0.0004) : limit + 0.6 * step;
        double& value = r.value();
        const double saved = value;
        for (const auto& [v, expectOk] : {std::pair{within, true}, std::pair{over, false}}) {
            SCOPED_TRACE(std::string(r.name) + ", row " + std::to_string(r.row) +
                         (expectOk ? ", just within " : ", just over ") + std::to_string(v) + " of " +
                         std::to_string(limit));
            value = v;
            ASSERT_EQ(r.chapterOk(), expectOk) << "the fixture misses the edge";
            expectRowAgreesWithChapter(r, row(r.row));
        }
        value = saved;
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
