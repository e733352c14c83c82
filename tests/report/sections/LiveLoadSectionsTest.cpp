// The case caption, the heading of a run of live-load cases (item 20) and
// the results list of the live loads (item 99), built as content, written
// into a document and read back.

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "content/sections/LiveLoadContent.h"
#include "report/document/ContentWriter.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(LoadCaseCaption, EdgeCases) {
    g_CurrentCheck = 0;
    // The number is zero-based and printed plus one in full-width digits, so 34 reads ３５ and only
    // -1 leaves it out. Direction 0 reads 平行 and 1 reads 直交; the L-load and arbitrary-load rows
    // carry neither word.
    const struct {
        int kind, number, direction;
        const char* text;
    } cases[] = {
        {4, 2, 1, "　３）クローラクレーンが走行時において主桁に対し直交に載荷する場合"},
        {11, 2, 0, "　３）"},                                     // second L-load component: number only
        {1, -1, 0, "　　　Ｔ荷重が主桁に対して平行に載荷する場合"}, // no number: two blanks
        {16, 0, 0, "　１）任意荷重が載荷する場合"},
        {16, 0, 1, "　１）任意荷重が載荷する場合"},                  // no direction
        {12, 1, 1, "　２）Ｌ荷重( Ａ活荷重 )が載荷する場合"},
        {14, 1, 0, "　２）Ｌ荷重( Ｂ活荷重 )が載荷する場合"},
        {9, 0, 0, "　１）トラッククレーンが作業時において主桁に対し平行に載荷する場合"},
        {3, 34, 0, "　３５）Ｔ荷重( Ｂ活荷重 )が主桁に対して平行に載荷する場合"},
        {0, 0, 0, "　１）"},  // kinds of other sections: no text
        {17, 0, 0, "　１）"},
        {13, 0, 0, "　１）"},
    };
    // Effect 0, no request for the effect and heading option 0 keep the suffix off, so the text
    // depends on kind, number and direction alone.
    for (const auto& c : cases)
        EXPECT_EQ(LoadCaseCaptionText(0, c.kind, c.number, c.direction, 0, false, 0), c.text)
            << c.kind << " " << c.number;
}

// With the heading option 0 a caption that asks for it names the quantity
// its case governs; the intermediate piles' checks name their reaction.
TEST(LoadCaseCaption, NamesTheGovernedQuantityUnderHeadingOptionZero) {
    // The suffix needs both withEffect and heading option 0, and the last two rows each break one
    // of these. Effect 0 names the bending moment for check 0 but the pile reaction for check 3.
    const struct {
        int check, effect;
        bool withEffect;
        int headingOption;
        const char* suffix;
    } cases[] = {
        {0, 0, true, 0, "(最大曲げモーメント)"},
        {1, 1, true, 0, "(最大せん断力)"},
        {3, 0, true, 0, "(中間杭の最大反力)"},
        {0, 0, true, 1, ""},
        {0, 1, false, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadCaseCaptionText(c.check, 16, 0, 0, c.effect, c.withEffect, c.headingOption),
                  std::string("　１）任意荷重が載荷する場合") + c.suffix)
            << c.check << " " << c.effect;
    }
}

CReportFont font(const char* face) {
    CReportFont f;
    f.faceName = face;
    f.size = 10.0;
    f.scale = 1.0;
    f.externalLeading = 5;
    return f;
}

// Runs each test on freshly reset global design data and an open report file in its own temporary
// folder. A test sets g_CurrentCheck and fills the global records, calls write() for its items,
// then calls finish() once to close the file and search its text.
class LiveLoadSectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        m_doc = std::make_unique<ProjectDocument>();
        for (SOutputItemSelection& s : m_doc->m_itemSelection)
            s.subsectionNumbers = 1;
        m_folder = testsupport::makeTempFolder();
        ASSERT_FALSE(m_folder.empty());
        m_file.SetOutputFolder(m_folder);
        m_file.SetReportFonts(font("ＭＳ ゴシック"), font("ＭＳ 明朝"), font("ＭＳ 明朝"), font("ＭＳ 明朝"));
        // The folder and fonts are set before opening, and an empty return means the open failed.
        ASSERT_FALSE(m_file.OpenReportFile("fixture.out").empty());
        g_UnitSystem = 1;
        g_DataUnitSystem = 1;
    }
    // The unit systems and design data are globals that outlive the fixture, so they are put back
    // for whichever test runs next.
    void TearDown() override {
        g_UnitSystem = 1;
        g_DataUnitSystem = 1;
        ProjectDocument::ResetDesignData();
        fs::remove_all(m_folder);
    }

    // Closing comes first so that the whole document is on disk before it is read, which means
    // nothing can be written afterwards. The path is a plain concatenation, so m_folder has to end
    // in a separator. The conversion to UTF-8 lets the text be compared with the literals here.
    std::string finish() {
        m_file.CloseReportFile();
        std::string bytes;
        EXPECT_TRUE(halvane::files::ReadWholeFile(m_folder + "fixture.out", bytes));
        return halvane::text::toUtf8(bytes);
    }

    // Counts matches that do not overlap: "------" holds "---" twice. The search advances by the
    // length of what, which therefore must not be empty.
    static int occurrences(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
            ++n;
        return n;
    }

    // Each member is 100 higher than the one before, so a caption shows which member it belongs
    // to: member 1 has H 400 and B 300 and prints as "400× 300".
    void members(int check, int count) {
        g_CheckMemberCount[check] = count;
        for (int m = 0; m < count; ++m) {
            SMemberSection& s = g_CheckMembers[check][m];
            s.shapeType = 0;
            s.H = 300 + 100 * m, s.B = 300, s.t1 = 10, s.t2 = 15;
        }
    }

    // Reads g_CurrentCheck at the time of the call, so the test must set the check first.
    void write(ReportItem item, const int* words) {
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), words, UnitNotation::Report), m_doc.get());
    }

    std::unique_ptr<ProjectDocument> m_doc;
    CMirelFile m_file;
    std::string m_folder;
};

// Two members: the heading once for the first block's first case, the member
// caption at each member's first case, a bare blank line before later cases.
TEST_F(LiveLoadSectionsTest, HeadingOverTwoMembers) {
    g_CurrentCheck = 0;
    members(0, 2);
    const auto heading = [&](int counter, int effect, int member, int block) {
        // A counter of 0 marks a member's first case, which brings the caption. The 2 in the
        // fourth word goes with the （３） expected below, as 0 goes with （１） in the one-member test.
        const int words[5] = {PackHalves(counter, effect), 0, member, PackHalves(0, 2), block};
        write(ReportItem::LiveMomentShearHeading, words);
    };
    heading(0, 1, 1, 0);  // the first block need not be member 0
    heading(1, 1, 1, 0);
    // Counter 0 again brings a second caption, but block 1 keeps the heading from repeating.
    heading(0, 1, 0, 1);
    const std::string text = finish();
    EXPECT_EQ(occurrences(text, "（３）活荷重による最大せん断力"), 1);
    EXPECT_EQ(occurrences(text, "検討部材："), 2);
    EXPECT_NE(text.find("検討部材：Ｈ形鋼    400× 300"), std::string::npos);
}

TEST_F(LiveLoadSectionsTest, HeadingOfOneMemberHasNoCaption) {
    g_CurrentCheck = 1;
    members(1, 1);
    const int words[5] = {PackHalves(0, 0), 0, 0, PackHalves(0, 0), 0};
    write(ReportItem::LiveMomentShearHeading, words);
    const std::string text = finish();
    EXPECT_NE(text.find("（１）活荷重による最大曲げモーメント"), std::string::npos);
    EXPECT_EQ(text.find("検討部材"), std::string::npos);
}

// Every flag set (the L-loads' perpendicular ones are no case) and arbitrary
// loads: 21 + 1 rows, none lost.
TEST_F(LiveLoadSectionsTest, SummaryListsEveryEnabledCaseAndTheArbitraryLoads) {
    g_CurrentCheck = 0;
    g_UnitSystem = 0;
    members(0, 2);
    SLiveLoadSetting& setting = g_LiveLoadSettings[0];
    for (int d = 0; d < kLoadingDirectionCount; ++d) {
        for (int k = 0; k < kLiveLoadKindCount; ++k) {
            setting.enabled[d][k] = 1;
            setting.impact[d][k] = 0.25;
            // The third value is the sum of the first two, and the step of 20 keeps the directions
            // apart: for k = 11 the totals are 12.5 in parallel and 32.5 in the perpendicular.
            g_FloorResults[1].caseMaxima[d][k][1] = {1.0 + k + 20 * d, 0.5, 1.5 + k + 20 * d, 0.0};
        }
    }
    g_FreeLoads[0].count = 1;
    g_FreeLoads[0].impact = 0.3;
    // This value already includes the impact part; the summary divides it by 1 + 0.3 to get the
    // static part.
    g_FloorResults[1].freeLoadBlocks[1].governingEffect = 1.234;
    const int words[5] = {PackHalves(4, 1), PackHalves(1, 1)};
    write(ReportItem::LiveSummary, words);
    const std::string text = finish();
    EXPECT_EQ(text.find("計算結果一覧"), std::string::npos);  // member 1: no heading
    EXPECT_EQ(occurrences(text, "検討部材："), 1);
    // Nine parallel, nine perpendicular and three L-load rows make the 21 cases.
    EXPECT_EQ(occurrences(text, "平行"), 9);
    EXPECT_EQ(occurrences(text, "直交"), 9);
    EXPECT_EQ(occurrences(text, "---"), 3);                   // three L loads, in parallel only
    EXPECT_EQ(occurrences(text, "任意荷重"), 1);
    // Pins the column order of the whole row, and its number 22 shows that the count runs on from
    // the 21 cases.
    EXPECT_NE(text.find("22@c;任意荷重@c;;;  0.949@c;0.30@c;  0.285@c;  1.234@c;"), std::string::npos);
    EXPECT_EQ(occurrences(text, "0.250"), 21);
    EXPECT_NE(text.find("12.500"), std::string::npos);        // last case: 1.5 + 11
    EXPECT_EQ(text.find("32.500"), std::string::npos);        // B in the perpendicular: no case
    EXPECT_NE(text.find("0.949"), std::string::npos);         // 1.234 / 1.3
    EXPECT_NE(text.find("0.285"), std::string::npos);         // 1.234 - 0.949
    EXPECT_NE(text.find("0.30"), std::string::npos);
    EXPECT_NE(text.find("1.234"), std::string::npos);
    EXPECT_NE(text.find("S@_{l}＋S@_{i}"), std::string::npos);
    EXPECT_NE(text.find("：衝撃係数"), std::string::npos);
}

// No case is enabled here, so the test relies on the reset in SetUp to clear what an earlier test
// switched on.
TEST_F(LiveLoadSectionsTest, EmptySummaryHasHeaderRowsOnly) {
    g_CurrentCheck = 1;
    members(1, 1);
    const int words[5] = {PackHalves(2, 0), PackHalves(0, 0)};
    write(ReportItem::LiveSummary, words);
    const std::string text = finish();
    // The 2 in the first word is zero-based and prints as （３）.
    EXPECT_NE(text.find("（３）計算結果一覧"), std::string::npos);
    EXPECT_EQ(text.find("検討部材"), std::string::npos);
    EXPECT_EQ(text.find("任意荷重"), std::string::npos);
    EXPECT_NE(text.find("M@_{l}＋M@_{i}"), std::string::npos);
}

} // namespace
