// The live-load case sections of the floor system (item 21) and of the main
// girder (items 22 and 23, through their content builders), written into a
// document that is compared byte for byte (CP932, CRLF) with a golden file.
//
// Regenerate with
//   HALVANE_UPDATE_GOLDEN=1 build-test/bin/halvane_core_tests --gtest_filter='LiveLoadCaseSections*'
// and read the diff (iconv -f CP932 -t UTF-8) against the fixtures below:
// each case is headed by a line naming its kind, member type and direction.


#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "content/sections/LiveLoadContent.h"
#include "report/document/ContentWriter.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/EngineFramework.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "content/items/ContentBuilders.h"
#include "report/document/ContentWriter.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "tests/support/Golden.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

using content::ItemContent;

CReportFont reportFont(const char* face) {
    CReportFont f;
    f.faceName = face;
    f.size = 10.0;
    f.scale = 1.0;
    f.externalLeading = 5;
    return f;
}

constexpr double kShare = 0.4;
constexpr double kFactor = 1.25;

class LiveLoadCaseSectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        std::memset(&g_FloorResults, 0, sizeof g_FloorResults);
        std::memset(&g_GirderResults, 0, sizeof g_GirderResults);
        std::memset(&g_CrawlerLoadCases, 0, sizeof g_CrawlerLoadCases);
        std::memset(&g_TruckLoadCases, 0, sizeof g_TruckLoadCases);
        m_doc = std::make_unique<ProjectDocument>();
        for (SOutputItemSelection& s : m_doc->m_itemSelection)
            s.subsectionNumbers = 1;
        m_folder = testsupport::makeTempFolder();
        ASSERT_FALSE(m_folder.empty());
        open();
        g_UnitSystem = 0;
        g_DataUnitSystem = 0;
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 2.0;
        g_ShapeData.girderPos[2] = 4.0;
        g_ShapeData.span = 6.0;
        for (int check = 0; check < 2; ++check) {
            g_CheckMemberCount[check] = 1;
            SMemberSection& m = g_CheckMembers[check][0];
            m.H = 300, m.B = 300, m.t1 = 10, m.t2 = 15;
        }
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int k = 0; k < kLiveLoadKindCount; ++k)
                g_LiveLoadSettings[0].loadShare[d][k] = kShare;
            g_TLoads[2].increaseFactor[0][d] = kFactor;
            g_TLoads[2].increaseFactor[1][d] = kFactor;
        }
    }
    void TearDown() override {
        g_UnitSystem = 1;
        g_DataUnitSystem = 1;
        ProjectDocument::ResetDesignData();
        fs::remove_all(m_folder);
    }

    void open() {
        m_file.SetOutputFolder(m_folder);
        m_file.SetReportFonts(reportFont("ＭＳ ゴシック"), reportFont("ＭＳ 明朝"), reportFont("ＭＳ 明朝"), reportFont("ＭＳ 明朝"));
        ASSERT_FALSE(m_file.OpenReportFile("fixture.out").empty());
    }

    // Closes the document and returns its text in UTF-8; with a golden name,
    // after comparing its bytes with that file.
    std::string finish(const std::string& golden = {}) {
        m_file.CloseReportFile();
        std::string bytes;
        EXPECT_TRUE(halvane::files::ReadWholeFile(m_folder + "fixture.out", bytes));
        if (!golden.empty()) {
            const std::string path = std::string(HALVANE_SOURCE_DIR) + "/tests/report/sections/golden/" + golden;
            EXPECT_TRUE(testsupport::MatchesGolden(path, bytes));
        }
        return halvane::text::toUtf8(bytes);
    }

    static int occurrences(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
            ++n;
        return n;
    }

    // Rows of distinct values, every second row negative (positions print
    // as magnitudes, contributions keep their sign).
    static void fillRows(double* rows, int width, int count) {
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < width; ++j)
                rows[i * width + j] = (i % 2 == 1 ? -1.0 : 1.0) * ((j + 1) + 0.1 * (i + 1));
    }

    SFloorCaseRecord& floorCase(int effect, int d, int kind, int count = 2) {
        SFloorCaseRecord& r = g_FloorResults[effect].caseRecords[d][kind][0];
        r.loadCount[0] = r.loadCount[1] = count;
        fillRows(&r.rows[0][0], kFloorRowWidth, std::min(count, kMaxFloorSpanLoads));
        r.effect = 11.1;
        r.effectPart[0] = 4.4;
        r.effectPart[1] = 6.7;
        g_FloorResults[effect].caseMaxima[d][kind][0].live = 2.22;
        return r;
    }

    SGirderCaseRecord& girderCase(int effect, int d, int kind, int count = 2) {
        SGirderCaseRecord& r = g_GirderResults.effect[effect].caseRecords[d][kind][0];
        r.girder[0] = 1;
        for (int s = 0; s < 2; ++s)
            r.acrossCount[s] = r.alongCount[s] = count;
        fillRows(&r.across[0][0], kGirderEntryValues, count);
        fillRows(&r.along[0][0], kGirderEntryValues, count);
        r.girderLoad = 30.0;
        r.girderLoad2 = 12.0;
        r.effect = 21.0;
        r.effectPart1 = 9.0;
        r.effectPart2 = 12.0;
        r.segmentModel = 1;
        return r;
    }

    void label(const std::string& text) { m_file.WriteReportText(0, "---- " + text); }

    // Writes the blocks add gives.
    template <class Add>
    void write(const Add& add) {
        ItemContent content;
        add(content);
        WriteItemContent(m_file, content);
    }


    std::unique_ptr<ProjectDocument> m_doc;
    CMirelFile m_file;
    std::string m_folder;
    int m_work = 0;
};

// Every variant family of the loading-position table, on deck plates and on
// H-steel members, in both directions: the columns, the Σ rule (the stored
// section force or part on H-steel, the case value or the product sum on
// deck plates) and the legend lines of each.
TEST_F(LiveLoadCaseSectionsTest, FloorTableVariants) {
    g_CurrentCheck = 0;
    const struct {
        int tableKind, wheelMode, crawlerMode;
        const char* name;
    } families[] = {
        {2, 0, 0, "point wheels, A T load"},
        {3, 0, 0, "point wheels, B T load"},
        {4, 0, 1, "crawler line loads, uniform"},
        {5, 0, 1, "crawler line loads, trapezoidal"},
        {1, 0, 0, "contact patch, T load"},
        {3, 1, 0, "contact patch, B T load"},
        {9, 0, 0, "contact patch, truck crane working"},
        {7, 0, 0, "trapezoidal pressure"},
        {6, 0, 0, "uniform pressure"},
        {12, 0, 0, "A L load (always the direction-0 form)"},
        {10, 0, 0, "old L load, line load"},
        {11, 0, 0, "old L load, uniform load"},
    };
    int tables = 0;
    for (const auto& f : families) {
        g_CalcConditions.tLoadWheelMode = f.wheelMode;
        g_CalcConditions.crawlerLoadMode = f.crawlerMode;
        const int kind = f.tableKind <= 10 ? f.tableKind - 1 : f.tableKind - 2;
        for (int deck = 0; deck < 2; ++deck) {
            g_CalcConditions.floorDeckSteel = deck;
            for (int d = 0; d < 2; ++d) {
                const int effect = (tables % 5 == 4) ? 1 : 0;   // every fifth in its shear form
                floorCase(effect, d, kind);
                char head[160];
                std::snprintf(head, sizeof head, "%s; %s; direction %d; effect %d", f.name,
                              deck == 0 ? "deck plates" : "H-steel", d, effect);
                label(head);
                write([&](ItemContent& out) { AddFloorCasePositions(out, kCheckFloorSystem, 0, f.tableKind, d, effect,
                                                                    UnitNotation::Report); });
                ++tables;
            }
        }
    }
    const std::string text = finish("live-floor-tables.out");
    EXPECT_EQ(occurrences(text, "@Chart_Begin"), tables);
    // H-steel: the B T load's Σ is the sum before k; deck plates: the case value.
    EXPECT_GE(occurrences(text, "Σ@c;;;  4.400@c;"), 1);
    EXPECT_GE(occurrences(text, "  2.220@c;"), 1);
    EXPECT_NE(text.find("：アウトリガー接地幅（m）"), std::string::npos);
    EXPECT_NE(text.find("S@_{l  } ＝ S@_{l1}＋S@_{l2}"), std::string::npos);
}

// The deck-plate sum of the old L load comes from the case's own record:
// the uniform-load entry needs nothing of the line-load entry before it.
TEST_F(LiveLoadCaseSectionsTest, OldLLoadDeckSumNeedsNoEarlierEntry) {
    g_CurrentCheck = 0;
    g_CalcConditions.floorDeckSteel = 0;
    floorCase(0, 0, 9);
    // Line part: contributions 5.1 and -5.2 (field 4), uniform part 12.1 and
    // -12.2 (field 11), their magnitudes times a = 0.4: 4.12 and 9.72.
    write([](ItemContent& out) { AddFloorCasePositions(out, kCheckFloorSystem, 0, 11, 0, 0, UnitNotation::Report); });
    const std::string alone = finish();
    EXPECT_NE(alone.find(FormatRounded("＝ %.3lf＋%.3lf", 4.12, 9.72)), std::string::npos)
        << alone;
    EXPECT_NE(alone.find("13.840 tf･m"), std::string::npos);
}

// A record claiming 25 entries lists its 20 rows and the Σ row.
TEST_F(LiveLoadCaseSectionsTest, EntryCountBoundedByTheRecord) {
    g_CurrentCheck = 0;
    g_CalcConditions.floorDeckSteel = 1;
    floorCase(0, 1, 0, 25);
    write([](ItemContent& out) { AddFloorCasePositions(out, kCheckFloorSystem, 0, 1, 1, 0, UnitNotation::Report); });
    const std::string text = finish();
    EXPECT_NE(text.find(";20@c;"), std::string::npos);
    EXPECT_EQ(text.find(";21@c;"), std::string::npos);
    EXPECT_NE(text.find("Σ@c;"), std::string::npos);
}

// Item 21 as the dispatcher calls it: the old L load's two entries on deck
// plates (caption and component lines, figures, tables, legends and the sum),
// then a crawler case whose figures carry the six numbers of its name.
TEST_F(LiveLoadCaseSectionsTest, FloorCaseSection) {
    g_CurrentCheck = 0;
    g_CalcConditions.floorDeckSteel = 0;
    floorCase(0, 0, 9);
    floorCase(1, 0, 3);
    const auto item = [&](int counter, int effect, int member, int direction, int kind, int blank) {
        const int words[5] = {PackHalves(counter, effect), PackHalves(blank, 0), PackHalves(member, direction),
                              PackHalves(kind, 1), 0};
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(ReportItem::LiveMomentShear), m_doc.get(), words, UnitNotation::Report),
                         m_doc.get());
    };
    item(0, 0, 0, 0, 10, 1);
    item(0, 0, 0, 0, 11, 1);
    item(1, 1, 0, 0, 4, 0);
    const std::string text = finish("live-floor-case.out");
    EXPECT_EQ(occurrences(text, "Ｌ荷重が載荷する場合"), 1);
    EXPECT_NE(text.find("線荷重pによる曲げモーメント"), std::string::npos);
    EXPECT_NE(text.find("等分布荷重qによる曲げモーメント"), std::string::npos);
    for (const char* name : {"msyukaloaddisp_0_0_0_9_0_10.dxf", "msyukadanmendisp_0_0_0_9_0_11.dxf",
                             "msyukaloaddisp_0_1_0_3_0_4.dxf", "msyukadanmendisp_0_1_0_3_0_4.dxf"}) {
        EXPECT_NE(text.find(name), std::string::npos) << name;
        EXPECT_TRUE(fs::exists(m_folder + name)) << name;
    }
}

// Item 22 over its blocks: the old T load in both directions, full loading
// with every pattern of W_1 to W_3 and a zero W_1, fewer vehicles; the A and
// B T loads; crawler and truck-crane blocks; the L-load components.
TEST_F(LiveLoadCaseSectionsTest, GirderReactionBlocks) {
    g_CurrentCheck = 1;
    g_CrawlerLoadCases[1][6] = 8.0;
    g_CrawlerLoadCases[1][7] = 2.0;
    g_CrawlerLoadCases[1][12] = 9.0;
    g_CrawlerLoadCases[1][13] = 3.0;
    for (int i = 0; i < 3; ++i)
        g_TruckLoadCases[1][i] = 4.0 + i;
    g_TLoads[1].loadData[0] = g_TLoads[1].loadData[1] = 10.0;
    g_TLoads[2].loadData[0] = 10.0;
    g_TLoads[2].loadData[1] = 5.0;
    const auto item = [&](const std::string& name, int effect, int direction, int kind) {
        label(name);
        girderCase(effect, direction, kind <= 9 ? kind - 1 : 9 + (kind - 10) / 2);
        const int words[5] = {PackHalves(0, effect), PackHalves(0, kind == 3 || kind >= 14 ? 1 : 0),
                              PackHalves(0, direction), PackHalves(kind, 2), 1};
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(ReportItem::MainGirderLiveReaction), m_doc.get(), words, UnitNotation::Report),
                         m_doc.get());
    };
    item("old T load, parallel", 0, 0, 1);
    g_CalcConditions.oldTLoadVehicles = 3;
    const double patterns[][3] = {{20, 20, 20}, {20, 20, 10}, {20, 10, 10}, {20, 15, 10}, {0, 15, 10}};
    for (const auto& w : patterns) {
        std::copy(w, w + 3, g_TLoads[0].loadData);
        item("old T load, full loading, W = " + std::to_string(int(w[0])) + " " + std::to_string(int(w[1])) + " " +
                 std::to_string(int(w[2])),
             0, 1, 1);
    }
    g_CalcConditions.oldTLoadVehicles = 1;
    item("old T load, one vehicle", 1, 1, 1);
    g_CalcConditions.tLoadVehicles = 3;
    item("A T load, full loading, p1 = p2", 0, 1, 2);
    item("B T load, full loading, p1 != p2", 0, 1, 3);
    for (int mode = 0; mode < 2; ++mode) {
        g_CalcConditions.crawlerLoadMode = mode;
        for (int kind = 4; kind <= 7; ++kind)
            for (int d = 0; d < 2; ++d)
                item("crawler kind " + std::to_string(kind) + ", mode " + std::to_string(mode) + ", direction " +
                         std::to_string(d),
                     0, d, kind);
    }
    g_TruckCrane.axleCount = 1;
    item("truck crane, one axle", 0, 0, 8);
    g_TruckCrane.axleCount = 3;
    item("truck crane, three axles", 0, 0, 8);
    item("truck crane, orthogonal", 0, 1, 8);
    item("truck crane working", 0, 1, 9);
    for (int kind = 10; kind <= 15; ++kind)
        item("L-load component " + std::to_string(kind), 0, 0, kind);
    const std::string text = finish("live-girder-reaction.out");
    // The girder sentence counts from "１": record girder 1 is the second.
    EXPECT_NE(text.find("　　２本目の主桁に対して"), std::string::npos);
    EXPECT_EQ(occurrences(text, "ａ）最大主桁反力"), 35);
    EXPECT_EQ(occurrences(text, "本目の主桁に対して"), 32);   // not for kinds 11, 13, 15
    EXPECT_NE(text.find("＝ 4.0×12.000"), std::string::npos);
    EXPECT_NE(text.find("P_{2} ＝ P_{3} ＝ P_{1}"), std::string::npos);
    EXPECT_NE(text.find("P@_{2} ＝ P@_{1}"), std::string::npos);
    EXPECT_EQ(occurrences(text, "ΣP_{1i}"), 2);                 // three axles: two pairs
}

// Item 23: the B T load's factor lines, the sums of kinds 11 and 15 and none
// under kind 13, shear forms in case 1.
TEST_F(LiveLoadCaseSectionsTest, GirderForceBlocks) {
    g_CurrentCheck = 1;
    const auto item = [&](const std::string& name, int effect, int direction, int kind) {
        label(name);
        girderCase(effect, direction, kind <= 9 ? kind - 1 : 9 + (kind - 10) / 2);
        const int words[4] = {PackHalves(0, effect), PackHalves(1, 0), PackHalves(0, direction), PackHalves(kind, 2)};
        WriteItemContent(m_file,
                         BuildItemContent(g_CurrentCheck, ReportItemCode(ReportItem::MainGirderLiveMomentShear), m_doc.get(), words, UnitNotation::Report),
                         m_doc.get());
    };
    for (int kind = 1; kind <= 15; ++kind)
        item("kind " + std::to_string(kind), 0, 0, kind);
    g_CalcConditions.crawlerLoadMode = 1;
    item("crawler running, line loads, orthogonal", 0, 1, 4);
    item("crawler forwards, line loads, orthogonal", 0, 1, 5);
    item("B T load, shear", 1, 0, 3);
    const std::string text = finish("live-girder-forces.out");
    EXPECT_EQ(occurrences(text, "＝ M@_{l1}＋M@_{l2}"), 2);      // kinds 11 and 15, not 13
    EXPECT_EQ(occurrences(text, "＝ ΣM@_{li}･k"), 1);
    EXPECT_EQ(occurrences(text, "＝ ΣS@_{li}･k"), 1);
    EXPECT_NE(text.find("＝ 9.000×1.250"), std::string::npos);
    EXPECT_NE(text.find("ｂ）最大せん断力"), std::string::npos);
    EXPECT_TRUE(fs::exists(m_folder + "mssyuloaddisp_1_0_0_11_0_15.dxf"));
    EXPECT_TRUE(fs::exists(m_folder + "mssyudanmendisp_1_1_0_2_0_3.dxf"));
}

} // namespace
