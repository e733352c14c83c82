#include "content/sections/SummaryContent.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/items/ListedItem.h"
#include "content/sections/PileEntryWords.h"
#include "data/DesignQueries.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileDesign.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "report/document/ReportOutput.h"
#include "tests/tools/ReportCorpus.h"
#include "tools/support/ReportRoad.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Q = SummaryQuantity;

// The result and remark columns of the summary's table.
constexpr int kResult = 4;
constexpr int kRemark = 5;

// The summary's table as the content table builds it for document.
content::Table summaryTable(const ProjectDocument& document) {
    const content::ItemContent built =
        BuildItemContent(g_CurrentCheck, ReportItemCode(ReportItem::ResultSummary), &document, nullptr,
                         UnitNotation::Report);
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

// One row of the summary, found by its block's name (column 0 of the
// block's first row) and its item or symbol.
struct SummaryRow {
    std::string result = "?";
    std::string remark = "?";
    bool out() const { return remark.find("OUT") != std::string::npos; }
    // The member the row names ("No.2"), or member 1 of a check of one.
    int member() const {
        const size_t at = remark.find("No.");
        return at == std::string::npos ? 0 : std::atoi(remark.c_str() + at + 3) - 1;
    }
};

SummaryRow summaryRow(const content::Table& t, std::string_view block, std::string_view item) {
    int first = -1;
    for (int r = 1; r < t.rows && first < 0; ++r) {
        if (cellText(t, 0, r) == block)
            first = r;
    }
    for (int r = first; first >= 0 && r < t.rows; ++r) {
        if (r > first && !cellText(t, 0, r).empty())
            break;
        if (cellText(t, 1, r) == item || cellText(t, 2, r) == item)
            return {cellText(t, kResult, r), cellText(t, kRemark, r)};
    }
    ADD_FAILURE() << "no row " << item << " in block " << block;
    return {};
}

// A quantity a chapter judges member by member, and its summary row.
struct QuantityRow {
    int check;
    Q quantity;
    const char* block;
    const char* item;
};
constexpr QuantityRow kQuantityRows[] = {
    {kCheckFloorSystem, Q::Bending, "床組", "曲げ応力度"},
    {kCheckFloorSystem, Q::Shear, "床組", "せん断応力度"},
    {kCheckFloorSystem, Q::Deflection, "床組", "たわみ"},
    {kCheckMainGirder, Q::Bending, "主桁", "曲げ応力度"},
    {kCheckMainGirder, Q::Shear, "主桁", "せん断応力度"},
    {kCheckMainGirder, Q::Deflection, "主桁", "たわみ"},
    {kCheckGirderSupport, Q::Bending, "桁受", "曲げ応力度"},
    {kCheckGirderSupport, Q::Shear, "桁受", "せん断応力度"},
    {kCheckGirderSupport, Q::Deflection, "桁受", "たわみ"},
    {kCheckEmbedment, Q::Bearing, "必要根入れ長", "支持力"},
    {kCheckPile, Q::InteractionRatio, "支持杭", "照査式１"},
    {kCheckPile, Q::LocalBuckling, "支持杭", "照査式２"},
    {kCheckPile, Q::Bearing, "支持杭", "支持力"},
    {kCheckBracing, Q::AxialStress, "斜材", "σ"},
    {kCheckBracing, Q::Slenderness, "斜材", "細長比"},
    {kCheckHorizontalTie, Q::AxialStress, "水平つなぎ材", "σ"},
    {kCheckHorizontalTie, Q::Slenderness, "水平つなぎ材", "細長比"},
    {kCheckBolt, Q::BoltBearing, "ボルト", "支圧応力度"},
    {kCheckBolt, Q::BoltShear, "ボルト", "せん断応力度"},
};

const QuantityRow& quantityRow(int check, Q quantity) {
    for (const QuantityRow& q : kQuantityRows) {
        if (q.check == check && q.quantity == quantity)
            return q;
    }
    ADD_FAILURE() << "no quantity row for check " << check;
    return kQuantityRows[0];
}

// ---------------------------------------------------------------------------
// The chapters, as their pages show them

// A member's value, its limit and the verdict as the chapter prints them.
struct ChapterValue {
    std::string value;
    std::string limit;
    std::string verdict;
};

std::string trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(" 　"));
    const size_t end = s.find_last_not_of(' ');
    s.erase(end == std::string::npos ? 0 : end + 1);
    return s;
}

// The first number of a text ("----" when it shows none but that).
std::string firstNumber(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        const bool sign = text[i] == '-' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
        if (!digit && !sign)
            continue;
        size_t j = i + 1;
        while (j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == '.'))
            ++j;
        return std::string(text.substr(i, j - i));
    }
    return text.find("----") != std::string_view::npos ? "----" : "";
}

int decimalsOf(const std::string& number) {
    const size_t dot = number.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
}

// The items whose pages show a quantity's verdicts.
bool showsQuantity(int code, int check, Q quantity) {
    switch (quantity) {
    case Q::Bending:
    case Q::Shear:
        return code == ReportItemCode(check == kCheckGirderSupport ? ReportItem::GirderSupportStressCheck
                                                                    : ReportItem::StressCheck);
    case Q::Deflection: return code == ReportItemCode(ReportItem::Deflection);
    case Q::Bearing:
        return code == ReportItemCode(check == kCheckPile ? ReportItem::PileRequiredEmbedment
                                                          : ReportItem::RequiredEmbedment);
    case Q::InteractionRatio:
    case Q::LocalBuckling: return code == ReportItemCode(ReportItem::PileStressCheck);
    case Q::AxialStress: return code == ReportItemCode(ReportItem::BraceAxialStress);
    case Q::Slenderness: return code == ReportItemCode(ReportItem::BraceSlenderness);
    case Q::BoltBearing: return code == ReportItemCode(ReportItem::BoltBearingStress);
    case Q::BoltShear: return code == ReportItemCode(ReportItem::BoltShearStress);
    }
    return false;
}

std::vector<const content::Table*> memberTables(const content::ItemContent& content) {
    std::vector<const content::Table*> tables;
    for (const content::Block& b : content.blocks()) {
        if (b.kind == content::BlockKind::Table && b.table.layout.family == content::TableFamily::Member)
            tables.push_back(&b.table);
    }
    return tables;
}

// The rows of a member table: value, limit and verdict from the columns
// counted from its right edge (a limit column of 0: none).
void readMemberTable(const content::Table& t, int valueFromRight, int limitFromRight,
                     std::vector<ChapterValue>& out) {
    for (int r = t.headerRows; r < t.rows; ++r) {
        const auto at = [&](int fromRight) { return trimmed(t.at(t.columns - fromRight, r).text); };
        out.push_back({at(valueFromRight), limitFromRight > 0 ? at(limitFromRight) : "", at(1)});
    }
}

// The text of the first formula block that holds marker.
std::string formulaWith(const content::ItemContent& content, std::string_view marker) {
    for (const content::Block& b : content.blocks()) {
        if (b.kind == content::BlockKind::Formula && b.text.find(marker) != std::string::npos)
            return b.text;
    }
    return "";
}

// What the pile's formulas say in place of a value and a limit where its
// axial stress reaches an Euler strength, or the flange fixing distance lies
// beyond the bending formula (the ratio only).
constexpr const char* kBuckled = "：座屈";
constexpr const char* kBeyondFormula = "の式の適用範囲外";

// The value of a pile formula "… ＝ v ≦ limit　　OK": the number between
// the last "＝" before the sign and the sign.
ChapterValue pileFormulaValue(const std::string& formula, std::string_view limit) {
    for (const char* sign : {" ≦ ", " ＞ "}) {
        const size_t at = formula.find(std::string(sign) + std::string(limit));
        if (at == std::string::npos)
            continue;
        const size_t equals = formula.rfind("＝", at);
        const std::string value = equals == std::string::npos ? "" : trimmed(formula.substr(equals + 3, at - equals - 3));
        const bool out = formula.find("OUT", at) != std::string::npos;
        return {value, "", out ? "OUT" : "OK"};
    }
    return {};
}

// The local-buckling allowable σ_cal, from its legend line "（＝ v N/mm2）".
std::string pileLocalBucklingLimit(const content::ItemContent& content) {
    for (const content::Block& b : content.blocks()) {
        if (b.kind == content::BlockKind::Legend && !b.fields.empty() && b.fields[0].text.rfind("σ@_{cal", 0) == 0)
            return firstNumber(b.fields.back().text);
    }
    return "";
}

// The allowable deflection the chapter states: span / divisor and the fixed
// limit, both given; the smaller holds.
std::string deflectionLimit(const content::ItemContent& content) {
    const std::string line = formulaWith(content, "以下で、かつ");
    const size_t split = line.find("以下で、かつ");
    if (split == std::string::npos)
        return "";
    const std::string bySpan = firstNumber(line.substr(line.find("＝")));
    const std::string fixed = firstNumber(line.substr(split));
    return std::strtod(bySpan.c_str(), nullptr) <= std::strtod(fixed.c_str(), nullptr) ? bySpan : fixed;
}

// What the chapter of check shows of a quantity, member by member, read
// from the entries of the report's page list; empty when no page shows it.
std::vector<ChapterValue> chapterValues(const ProjectDocument& document, const std::vector<SReportItem>& entries,
                                        int check, Q quantity) {
    std::vector<ChapterValue> values;
    for (const SReportItem& entry : entries) {
        if (entry.check != check || !showsQuantity(entry.itemCode, check, quantity))
            continue;
        const ListedItem item(document, entry, ReportOutputKind::Viewer);
        const std::vector<const content::Table*> tables = memberTables(item.content());
        switch (quantity) {
        case Q::Bending:
        case Q::Shear: {
            const size_t which = quantity == Q::Bending ? 0 : 1;
            if (which < tables.size())
                readMemberTable(*tables[which], 3, 2, values);
            break;
        }
        case Q::Deflection:
            if (!tables.empty()) {
                readMemberTable(*tables[0], 2, 0, values);
                for (ChapterValue& v : values)
                    v.limit = deflectionLimit(item.content());
            }
            break;
        case Q::Bearing:
            if (!tables.empty()) {
                readMemberTable(*tables[0], 2, 2, values);
                // The table shows the capacity; the vertical force stands above it.
                const std::string force = firstNumber(formulaWith(item.content(), "鉛直力"));
                for (ChapterValue& v : values)
                    v.value = force;
            }
            break;
        case Q::InteractionRatio:
        case Q::LocalBuckling: {
            const int member = UnpackPileEntry(ReportItem::PileStressCheck, item.context().words).member;
            const bool ratio = quantity == Q::InteractionRatio;
            // A pile at its Euler strength shows words in both formulas.
            std::string buckled = formulaWith(item.content(), kBuckled);
            const char* words = kBuckled;
            if (buckled.empty() && ratio) {
                buckled = formulaWith(item.content(), kBeyondFormula);
                words = kBeyondFormula;
            }
            const std::string formula =
                !buckled.empty() ? buckled : formulaWith(item.content(), ratio ? " 1.0　　O" : "σ@_{cal}");
            if (formula.empty())
                break;
            if (values.size() <= static_cast<size_t>(member))
                values.resize(static_cast<size_t>(member) + 1);
            if (!buckled.empty()) {
                const size_t at = buckled.find(words);
                const size_t end = at + std::string_view(words).size();
                const size_t start = buckled.rfind("　", at) + std::string_view("　").size();
                values[static_cast<size_t>(member)] = {buckled.substr(start, end - start), "",
                                                       buckled.find("OUT", end) != std::string::npos ? "OUT" : "OK"};
                break;
            }
            values[static_cast<size_t>(member)] = pileFormulaValue(formula, ratio ? "1.0" : "σ@_{cal}");
            values[static_cast<size_t>(member)].limit = ratio ? "1.0" : pileLocalBucklingLimit(item.content());
            break;
        }
        default:
            if (!tables.empty())
                readMemberTable(*tables[0], 3, 2, values);
            break;
        }
    }
    return values;
}

// A summary row against its chapter: "OUT" exactly when the chapter fails
// a member; the member it names is judged by the chapter as the row says,
// and its numbers are the chapter's as printed. An exceedance that vanishes
// at the chapter's digits is shown with more; "----" only for a failure.
void expectRowAgreesWithChapter(const SummaryRow& row, const std::vector<ChapterValue>& chapter) {
    bool chapterOut = false;
    for (const ChapterValue& v : chapter)
        chapterOut = chapterOut || v.verdict == "OUT";
    EXPECT_EQ(row.out(), chapterOut) << row.result << " | " << row.remark;
    const int member = row.member();
    ASSERT_TRUE(member >= 0 && static_cast<size_t>(member) < chapter.size()) << row.remark;
    const ChapterValue& c = chapter[static_cast<size_t>(member)];
    EXPECT_EQ(c.verdict == "OUT", row.out()) << "member " << member + 1 << ": " << row.result;
    if (row.result == "----") {
        EXPECT_TRUE(row.out());
        return;
    }
    if (row.result.find(kBuckled) != std::string::npos || row.result.find(kBeyondFormula) != std::string::npos) {
        EXPECT_TRUE(row.out());
        EXPECT_EQ(row.result, c.value);
        return;
    }
    const bool within = row.result.find(" ≦ ") != std::string::npos;
    const size_t sign = row.result.find(within ? " ≦ " : " ＞ ");
    ASSERT_NE(sign, std::string::npos) << row.result;
    EXPECT_EQ(within, !row.out()) << row.result;
    const std::string value = row.result.substr(0, sign);
    const std::string limit = row.result.substr(sign + std::string(" ≦ ").size());
    if (value != c.value) {
        // Only an exceedance the chapter's digits hide gets more of them.
        EXPECT_TRUE(row.out() && c.value == c.limit && decimalsOf(value) > decimalsOf(c.value))
            << row.result << " where the chapter shows " << c.value << " against " << c.limit;
        EXPECT_NEAR(std::strtod(value.c_str(), nullptr), std::strtod(c.value.c_str(), nullptr),
                    0.5 * std::pow(0.1, decimalsOf(c.value)) + 1e-9);
    }
    if (!c.limit.empty()) {
        EXPECT_NEAR(std::strtod(limit.c_str(), nullptr), std::strtod(c.limit.c_str(), nullptr), 1e-9) << row.result;
    }
}

// ---------------------------------------------------------------------------
// Records set by hand

class SummaryContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 1;
        g_CheckState[kCheckFloorSystem] = 2;
        m_doc->m_outputInclude[kCheckFloorSystem] = 1;
        g_CheckMemberCount[kCheckFloorSystem] = 1;
        g_CalcConditions.floorDeckSteel = 0;
    }
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        ProjectDocument::ResetDesignData();
    }
    SummaryRow row(std::string_view item) const { return summaryRow(m_table, "床組", item); }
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
        EXPECT_EQ(row("使用部材").result, c.name);
    }
}

// Each row shows the member that governs it: a failing member before any
// within, then the largest stress against its allowable, the first of
// equals; it names that member, and the member row names the member
// governing the block. The numbers have the chapter's decimals: one in SI
// units, two in conventional units.
TEST_F(SummaryContentTest, EachRowShowsTheMemberThatGovernsIt) {
    struct Case {
        int unitSystem;
        double bending[3];
        double shear[3];
        SummaryRow bendingRow;
        SummaryRow shearRow;
        const char* memberRemark;   // of the member row
    };
    const Case cases[] = {
        // Member 1 fails in bending, member 2 in shear: each row its own.
        {1, {150.0, 100.0, 10.0}, {70.0, 80.26, 10.0}, {"150.0 ＞ 140.0", "No.1  OUT"}, {"80.3 ＞ 80.0", "No.2  OUT"},
         "No.1"},
        {0, {1500.0, 1000.0, 10.0}, {700.0, 802.6, 10.0}, {"1500.00 ＞ 1400.00", "No.1  OUT"},
         {"802.60 ＞ 800.00", "No.2  OUT"}, "No.1"},
        // Member 2 fails in shear although member 1 is worked harder in bending.
        {1, {139.0, 100.0, 10.0}, {70.0, 80.26, 10.0}, {"139.0 ≦ 140.0", "No.1"}, {"80.3 ＞ 80.0", "No.2  OUT"},
         "No.2"},
        // All within: the largest ratio of each row.
        {1, {70.0, 100.0, 130.0}, {60.0, 40.0, 40.0}, {"130.0 ≦ 140.0", "No.3"}, {"60.0 ≦ 80.0", "No.1"}, "No.3"},
        // Two failing members: the one further over its limit.
        {0, {1500.0, 1410.0, 10.0}, {10.0, 10.0, 900.0}, {"1500.00 ＞ 1400.00", "No.1  OUT"},
         {"900.00 ＞ 800.00", "No.3  OUT"}, "No.3"},
        // Equal loads: the first member.
        {1, {70.0, 70.0, 70.0}, {40.0, 40.0, 40.0}, {"70.0 ≦ 140.0", "No.1"}, {"40.0 ≦ 80.0", "No.1"}, "No.1"},
    };
    const int dataUnits = g_DataUnitSystem;
    g_CalcConditions.floorDeckSteel = 1;
    g_CheckMemberCount[kCheckFloorSystem] = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bendingRow.result + " / " + c.shearRow.result);
        g_UnitSystem = g_DataUnitSystem = c.unitSystem;
        const double scale = c.unitSystem == 1 ? 1.0 : 10.0;
        for (int m = 0; m < 3; ++m) {
            SMemberSection& section = g_CheckMembers[kCheckFloorSystem][m];
            section.shapeType = 0;
            section.H = section.B = 100.0 * (m + 1);
            g_FloorResults[0].memberEnvelope[m].bendingStress = c.bending[m];
            g_FloorResults[0].memberEnvelope[m].total = 10.0 * (m + 1);
            g_FloorResults[1].memberEnvelope[m].shearStress = c.shear[m];
            g_FloorResults[1].memberEnvelope[m].total = 20.0 * (m + 1);
            g_CheckAllowables[kCheckFloorSystem].allowable[m][0] = 140.0 * scale;
            g_CheckAllowables[kCheckFloorSystem].allowable[m][1] = 80.0 * scale;
        }
        write();
        for (const auto& [item, want] : {std::pair{"曲げ応力度", c.bendingRow}, std::pair{"せん断応力度", c.shearRow}}) {
            EXPECT_EQ(row(item).result, want.result) << item;
            EXPECT_EQ(row(item).remark, want.remark) << item;
        }
        // M and S are those of the members whose stresses the rows show.
        const SummaryRow moment = row("曲げモーメント");
        const SummaryRow force = row("せん断力");
        EXPECT_EQ(moment.remark, c.bendingRow.remark.substr(0, 4));
        EXPECT_EQ(force.remark, c.shearRow.remark.substr(0, 4));
        const double m = 10.0 * (row("曲げ応力度").member() + 1);
        const double s = 20.0 * (row("せん断応力度").member() + 1);
        EXPECT_EQ(moment.result, c.unitSystem == 1 ? FormatPlain("%.2lf", m) : FormatPlain("%.3lf", m));
        EXPECT_EQ(force.result, c.unitSystem == 1 ? FormatPlain("%.2lf", s) : FormatPlain("%.3lf", s));
        const SummaryRow member = row("使用部材");
        EXPECT_EQ(member.remark, c.memberRemark);
        const std::string size = std::to_string(100 * (member.member() + 1));
        EXPECT_NE(member.result.find(size + "×"), std::string::npos) << member.result;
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
    EXPECT_EQ(row("曲げ応力度").result, "140.0 ≦ 140.0");
    EXPECT_EQ(row("曲げ応力度").remark, "");
    EXPECT_EQ(row("せん断応力度").result, "80.1 ＞ 80.0");
    EXPECT_EQ(row("せん断応力度").remark, "OUT");
    // Deck plates are not checked for deflection.
    EXPECT_EQ(row("たわみ").result, "－");
    int floorRows = 0;
    for (int r = 1; r < m_table.rows; ++r) {
        if (!cellText(m_table, kResult, r).empty())
            ++floorRows;
        EXPECT_EQ(cellText(m_table, kRemark, r).empty(), cellText(m_table, kResult, r) != "80.1 ＞ 80.0") << r;
    }
    EXPECT_EQ(floorRows, 6);
    // Labels and units stay for every block.
    for (const QuantityRow& q : kQuantityRows)
        EXPECT_EQ(summaryRow(m_table, q.block, q.item).result, q.check == kCheckFloorSystem ? row(q.item).result : "");
    EXPECT_EQ(cellText(m_table, 3, 1), "－");
    EXPECT_EQ(summaryRow(m_table, "斜材", "圧縮力").result, "");
}

// The frame stores the state as the output flag: a check that failed
// (flag 1) and one that passed (flag 2) both show their results.
TEST_F(SummaryContentTest, AnyStoredOutputFlagOfACalculatedCheckShowsResults) {
    g_FloorResults[0].memberEnvelope[0].bendingStress = 100.0;
    g_CheckAllowables[kCheckFloorSystem].allowable[0][0] = 140.0;
    for (const int flag : {1, 2}) {
        m_doc->m_outputInclude[kCheckFloorSystem] = flag;
        write();
        EXPECT_EQ(row("曲げ応力度").result, "100.0 ≦ 140.0") << flag;
    }
}

// ---------------------------------------------------------------------------
// Calculated projects

// The check's chapters read from the report's page list, and the summary
// beside them.
class CalculatedProject {
protected:
    // Calculates every check of the loaded records and lists the report
    // with the summary and every calculated check.
    void calculate() {
        halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
        listCalculated();
    }
    void listCalculated() {
        m_doc->m_viewerOutput = 1;
        for (int check = 0; check < kDesignCheckCount; ++check)
            m_doc->m_outputInclude[check] = g_CheckState[check] != 0 ? 1 : 0;
        m_doc->m_outputInputData = 0;
        m_doc->m_outputSummary = 1;
        listReport();
    }
    void listReport() {
        auto list = std::make_unique<ReportOutput>(*m_doc);
        list->BuildPageList();
        m_entries.assign(m_doc->m_reportItems, m_doc->m_reportItems + m_doc->m_reportItemCount);
    }
    void reset() {
        for (int& state : g_CheckState)
            state = 0;
        g_CurrentCheck = 0;
        ProjectDocument::ResetDesignData();
    }

    SummaryRow summary(const QuantityRow& q) const { return summaryRow(summaryTable(*m_doc), q.block, q.item); }
    std::vector<ChapterValue> chapter(const QuantityRow& q) const {
        return chapterValues(*m_doc, m_entries, q.check, q.quantity);
    }
    bool listed(int check) const { return m_doc->m_outputInclude[check] == 1; }
    // The pile rows of a supporting pile stay empty: its chapter judges nothing.
    bool judged(const QuantityRow& q) const {
        return listed(q.check) && !(q.check == kCheckPile && g_CalcConditions.pileCalcType == 1);
    }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
    std::vector<SReportItem> m_entries;
};

// The jetty with failures a summary could hide: main girder member 1
// fails in bending only and member 2 in shear only (129.8 over 125.0), the
// floor fails on deflection (1.73 over 1.00 mm), and a tie's slenderness is
// 150.4 over 150. The allowables are computed once, then entered by hand.
void failingJetty() {
    halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
    g_CalcConditions.autoAllowableStress = 0;
    double* first = g_CheckAllowables[kCheckMainGirder].allowable[0];
    double* second = g_CheckAllowables[kCheckMainGirder].allowable[1];
    first[1] = 500.0;
    second[0] = 400.0;
    second[1] = 125.0;
    g_CalcConditions.deflectionDivisor[kCheckMainGirder] = 100.0;
    g_CalcConditions.deflectionLimitMm[kCheckMainGirder] = 60.0;
    // The ties' weak-axis H-200 for the floor, with the web area the floor's screen
    // adds: it deflects past a 1 mm limit.
    SMemberSection& floor = g_CheckMembers[kCheckFloorSystem][0];
    floor = g_CheckMembers[kCheckHorizontalTie][0];
    floor.webArea = ComputeWebArea(floor.H, floor.t1, floor.t2);
    g_CalcConditions.deflectionLimitMm[kCheckFloorSystem] = 1.0;
    g_CheckAllowables[kCheckHorizontalTie].flangeFixingDistance =
        150.4 * g_CheckMembers[kCheckHorizontalTie][0].radiusOfGyration;
}

// HALVANE_SUMMARY_FIXTURE=file.pzs saves the project, to be looked at
// through halvane-report.
class SummaryFailingJettyTest : public ::testing::Test, protected CalculatedProject {
protected:
    void SetUp() override {
        ASSERT_EQ(testsupport::LoadProjectFile(*m_doc, std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"), LoadStatus::Ok);
        ASSERT_EQ(g_CheckMemberCount[kCheckMainGirder], 2);
        failingJetty();
        if (const char* path = std::getenv("HALVANE_SUMMARY_FIXTURE"); path != nullptr) {
            ASSERT_TRUE(m_doc->SaveProjectFile(path)) << path;
        }
        calculate();
    }
    void TearDown() override { reset(); }
};

TEST_F(SummaryFailingJettyTest, EachFailureReadsOutInItsRow) {
    struct Expected {
        int check;
        Q quantity;
        SummaryRow row;
    };
    const Expected expected[] = {
        {kCheckMainGirder, Q::Bending, {"255.3 ＞ 190.2", "No.1  OUT"}},
        {kCheckMainGirder, Q::Shear, {"129.8 ＞ 125.0", "No.2  OUT"}},
        {kCheckMainGirder, Q::Deflection, {"51.02 ≦ 60.00", "No.2"}},
        {kCheckFloorSystem, Q::Deflection, {"5.00 ＞ 1.00", "OUT"}},
        {kCheckHorizontalTie, Q::Slenderness, {"150.4 ＞ 150.0", "OUT"}},
    };
    for (const Expected& e : expected) {
        const QuantityRow& q = quantityRow(e.check, e.quantity);
        SCOPED_TRACE(std::string(q.block) + " " + q.item);
        const SummaryRow row = summary(q);
        EXPECT_EQ(row.result, e.row.result);
        EXPECT_EQ(row.remark, e.row.remark);
        expectRowAgreesWithChapter(row, chapter(q));
    }
    // M and S come from the members whose stresses stand below them, and
    // the member row names the member further over its limit.
    const content::Table t = summaryTable(*m_doc);
    EXPECT_EQ(summaryRow(t, "主桁", "曲げモーメント").remark, "No.1");
    EXPECT_EQ(summaryRow(t, "主桁", "せん断力").remark, "No.2");
    EXPECT_EQ(summaryRow(t, "主桁", "使用部材").remark, "No.1");
    EXPECT_EQ(summaryRow(t, "主桁", "使用部材").result.rfind("H- 400× 400×13.0×21.0", 0), 0u)
        << summaryRow(t, "主桁", "使用部材").result;
    EXPECT_EQ(EvaluateCheckOutcome(kCheckHorizontalTie), 1);
    EXPECT_EQ(EvaluateCheckOutcome(kCheckFloorSystem), 1);
}

// ---- The summary against the chapters, over the corpus

struct CorpusCase {
    std::string name;
    std::string path;          // under the source tree
    void (*change)() = nullptr;
};

void PrintTo(const CorpusCase& c, std::ostream* os) { *os << c.name; }

std::vector<CorpusCase> corpusCases() {
    std::vector<CorpusCase> cases;
    for (const report_corpus::CorpusProject& p : report_corpus::Projects())
        cases.push_back({p.name, std::string("examples/") + p.example, p.change});
    cases.push_back({"jetty_failing_rows", "examples/jetty-si.pzs", failingJetty});
    cases.push_back({"long_deck", "bench/long-deck.pzs"});
    cases.push_back({"limits_deck", "bench/limits-deck.pzs"});
    return cases;
}

class SummaryCorpusTest : public testing::TestWithParam<CorpusCase>, protected CalculatedProject {
protected:
    void SetUp() override {
        ASSERT_EQ(report_corpus::LoadAndCalculate(*m_doc, std::string(HALVANE_SOURCE_DIR) + "/" + GetParam().path,
                                                  GetParam().change),
                  LoadStatus::Ok);
        listCalculated();
    }
    void TearDown() override { reset(); }
};

// No row reads OK while its chapter shows OUT for any member, and none
// reads OUT where the chapter shows none; each row's numbers are its
// member's, as the chapter prints them.
TEST_P(SummaryCorpusTest, EveryRowIsItsChaptersVerdict) {
    for (const QuantityRow& q : kQuantityRows) {
        if (!judged(q))
            continue;
        SCOPED_TRACE(std::string(q.block) + " " + q.item);
        const SummaryRow row = summary(q);
        const std::vector<ChapterValue> values = chapter(q);
        if (values.empty()) {
            // Deck plates have no deflection section, a pile checked
            // without local buckling no such formula.
            EXPECT_EQ(row.result, "－");
            EXPECT_FALSE(row.out());
            continue;
        }
        expectRowAgreesWithChapter(row, values);
    }
}

// A check the outcome rule fails shows an OUT in its block, and one within
// its limits none.
TEST_P(SummaryCorpusTest, ABlockShowsOutExactlyWhenItsCheckFails) {
    const content::Table t = summaryTable(*m_doc);
    for (int check = 0; check < kDesignCheckCount; ++check) {
        bool judgedAny = false;
        bool out = false;
        for (const QuantityRow& q : kQuantityRows) {
            if (q.check != check || !judged(q))
                continue;
            judgedAny = true;
            out = out || summaryRow(t, q.block, q.item).out();
        }
        if (!judgedAny)
            continue;
        SCOPED_TRACE(check);
        EXPECT_EQ(out, EvaluateCheckOutcome(check) == 1);
    }
}

// Every verdict a listed chapter prints belongs to a quantity the summary
// has a row for.
TEST_P(SummaryCorpusTest, EveryJudgedQuantityHasARow) {
    for (const SReportItem& entry : m_entries) {
        if (entry.itemCode == ReportItemCode(ReportItem::ResultSummary))
            continue;
        const ListedItem item(*m_doc, entry, ReportOutputKind::Viewer);
        bool verdicts = false;
        for (const content::Block& b : item.content().blocks()) {
            if (b.kind == content::BlockKind::Formula)
                verdicts = verdicts || b.text.find("OK") != std::string::npos || b.text.find("OUT") != std::string::npos;
            for (const content::TableCell& cell : b.table.cells)
                verdicts = verdicts || cell.text == "OK" || cell.text == "OUT";
        }
        if (!verdicts)
            continue;
        bool summarised = false;
        for (const QuantityRow& q : kQuantityRows)
            summarised = summarised || (q.check == entry.check && showsQuantity(entry.itemCode, q.check, q.quantity));
        EXPECT_TRUE(summarised) << "item " << entry.itemCode << " of check " << entry.check;
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, SummaryCorpusTest, testing::ValuesIn(corpusCases()),
                         [](const testing::TestParamInfo<CorpusCase>& info) { return info.param.name; });

// ---- At the limits

// Both examples calculated; each verdict row is moved across its limit, one
// member alone, in tenths of the coarsest step any rule rounds to, and at
// each value the row must be its chapter's verdict with the chapter's
// numbers. The examples' allowables are not round numbers (195.342857
// N/mm2, 2365.5 kgf/cm2), so the steps sit on both sides of a rounding.
class SummaryAtTheLimitsTest : public testing::TestWithParam<const char*>, protected CalculatedProject {
protected:
    void SetUp() override {
        ASSERT_EQ(testsupport::LoadProjectFile(*m_doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + GetParam()), LoadStatus::Ok);
        calculate();
    }
    void TearDown() override { reset(); }
};

bool si() { return g_UnitSystem == 1; }

// The value a quantity's row shows for member 0, to be moved, and the
// coarsest step any rule has rounded it to.
struct Moved {
    double* value;
    double step;
};

Moved movedValue(int check, Q quantity) {
    const double stressStep = si() ? 0.1 : 1.0;
    const double forceStep = si() ? 0.01 : 0.001;
    const double deflectionStep = si() ? 0.01 : 0.001;
    switch (quantity) {
    case Q::Bending:
    case Q::Shear: {
        const int effect = quantity == Q::Bending ? 0 : 1;
        if (check == kCheckFloorSystem)
            return {effect == 0 ? &g_FloorResults[0].memberEnvelope[0].bendingStress
                                : &g_FloorResults[1].memberEnvelope[0].shearStress,
                    stressStep};
        if (check == kCheckMainGirder)
            return {effect == 0 ? &g_GirderResults.effect[0].envelope[0].bendingStress
                                : &g_GirderResults.effect[1].envelope[0].shearStress,
                    stressStep};
        return {effect == 0 ? &g_GirderSupportResults.effect[0].members[0].bendingStress
                            : &g_GirderSupportResults.effect[1].members[0].shearStress,
                stressStep};
    }
    case Q::Deflection:
        if (check == kCheckFloorSystem)
            return {&g_FloorResults[0].memberEnvelope[0].deflection, deflectionStep};
        if (check == kCheckMainGirder)
            return {&g_GirderResults.effect[0].envelope[0].deflection, deflectionStep};
        return {&g_GirderSupportResults.effect[0].members[0].deflection, deflectionStep};
    case Q::Bearing:
        return {check == kCheckPile ? &g_PileConditions.verticalLoad : &g_EmbedmentConditions.verticalLoad, forceStep};
    case Q::InteractionRatio: return {&g_PileDesignResults[0].axis[1].stressRatio, 0.001};
    case Q::LocalBuckling: return {&g_PileDesignResults[0].axis[1].combinedStress, stressStep};
    case Q::AxialStress:
        return {check == kCheckBracing ? &g_BracingData.memberStress[0] : &g_TieData.memberStress[0], stressStep};
    case Q::Slenderness:
        return {check == kCheckBracing ? &g_BracingData.slenderness[0] : &g_TieData.slenderness[0], stressStep};
    case Q::BoltBearing: return {&g_BoltData.bearingStress[0], stressStep};
    case Q::BoltShear: return {&g_BoltData.shearStress[0], stressStep};
    }
    return {nullptr, 0.0};
}

TEST_P(SummaryAtTheLimitsTest, RowsAcrossTheirLimitsAreTheChaptersVerdicts) {
    constexpr int kTenths = 15;
    for (const QuantityRow& q : kQuantityRows) {
        if (!judged(q) || chapter(q).empty())
            continue;
        if (q.check == kCheckPile && g_PileDesignResults[0].status == kPileResultNoSolution)
            continue;   // no value can pass: the chapter says OUT whatever
        SCOPED_TRACE(std::string(q.block) + " " + q.item);
        const int members = g_CheckMemberCount[q.check];
        g_CheckMemberCount[q.check] = 1;
        const Moved moved = movedValue(q.check, q.quantity);
        ASSERT_NE(moved.value, nullptr);
        const double saved = *moved.value;
        // The limit as member 0's chapter row states it.
        const double limit = std::strtod(chapter(q)[0].limit.c_str(), nullptr);
        bool seenOk = false, seenOut = false;
        for (int k = -kTenths; k <= kTenths; ++k) {
            // Off the halves of the printed digits, where the chapters
            // print without the report's rounding nudge.
            *moved.value = limit + (k + 0.123) * moved.step / 10.0;
            SCOPED_TRACE(*moved.value);
            const SummaryRow row = summary(q);
            expectRowAgreesWithChapter(row, chapter(q));
            (row.out() ? seenOut : seenOk) = true;
        }
        EXPECT_TRUE(seenOk && seenOut) << "the values missed the limit " << limit;
        *moved.value = saved;
        g_CheckMemberCount[q.check] = members;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, SummaryAtTheLimitsTest, testing::Values("jetty-si.pzs", "deck-conventional.pzm"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name(info.param);
                             name.erase(name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
