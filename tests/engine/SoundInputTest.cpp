// Input a screen never lets through, brought in by a project file: a member
// without a section value, a number that is not finite, a magnitude far
// outside the screen's range. Each is refused at load (damage of its record)
// or by the pre-check of the calculation (its message and screen); none gives
// a result within limits.

#include "content/items/ListedItem.h"
#include "data/ByteStream.h"
#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileDamage.h"
#include "data/ResultRecords.h"
#include "data/ScreenFieldRules.h"
#include "engine/CalcPrechecks.h"
#include "engine/CommandIds.h"
#include "platform/Files.h"
#include "report/document/ReportOutput.h"
#include "tests/support/EnvNumber.h"
#include "tests/support/MemberConditions.h"
#include "tests/support/ProjectGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace {

namespace cmd = halvane::cmd;

std::string exampleBytes(const char* name) {
    std::string bytes;
    EXPECT_TRUE(halvane::files::ReadWholeFile(std::string(HALVANE_SOURCE_DIR) + "/examples/" + name, bytes));
    return bytes;
}

std::string jettyBytes() {
    return exampleBytes("jetty-si.pzs");
}

class SoundInputTest : public ::testing::Test {
protected:
    void SetUp() override { resetStates(); }
    void TearDown() override {
        resetStates();
        ProjectDocument::ResetDesignData();
    }
    static void resetStates() {
        for (int& state : g_CheckState)
            state = 0;
    }
    // Loads the bytes into the document; the status of the load.
    LoadStatus load(const std::string& bytes) {
        ByteReader in(bytes);
        return m_doc->Serialize(in);
    }
    // The example as the project writer writes it, for patching.
    std::string writtenJetty() {
        EXPECT_EQ(load(jettyBytes()), LoadStatus::Ok);
        ByteWriter out;
        m_doc->Serialize(out);
        return out.bytes();
    }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
};

std::string memberMessage(const char* check, const char* value) {
    return std::string("[") + check + "]－[検討部材の設定] から" + value + "を入力してください。";
}

// Every check 0 to 8 that divides by a section value refuses a member whose
// value is 0, or negative, with the message that names it and the screen of
// the members; its state stays as it was.
TEST_F(SoundInputTest, MembersWithoutASectionValueAreRefusedBeforeEveryCheck) {
    using Field = double SMemberSection::*;
    using PileField = double SPileMember::*;
    struct Case {
        int check;
        Field field;          // or null with pileField
        PileField pileField;
        std::string message;
        int command;
    };
    const int girderMembers = cmd::kSuperstructureMembers[kCheckMainGirder];
    const int floorMembers = cmd::kSuperstructureMembers[kCheckFloorSystem];
    const int supportMembers = cmd::kSuperstructureMembers[kCheckGirderSupport];
    const Case cases[] = {
        {0, &SMemberSection::sectionModulus, nullptr, "床組の検討部材の断面係数(Z)に値を設定してください｡", floorMembers},
        {0, &SMemberSection::webArea, nullptr, "床組の検討部材のせん断断面積(Aw)に値を設定してください｡", floorMembers},
        {1, &SMemberSection::sectionModulus, nullptr, memberMessage("主桁の設計", "断面係数"), girderMembers},
        {1, &SMemberSection::webArea, nullptr, memberMessage("主桁の設計", "ウェブ断面積"), girderMembers},
        {1, &SMemberSection::secondMoment, nullptr, memberMessage("主桁の設計", "断面二次モーメント"), girderMembers},
        {2, &SMemberSection::sectionModulus, nullptr, "[桁受けの設計]－[検討部材の設定] から断面係数を入力してください。",
         supportMembers},
        {2, &SMemberSection::webArea, nullptr, "[桁受けの設計]－[検討部材の設定] からウェブ断面積を入力してください。",
         supportMembers},
        {2, &SMemberSection::secondMoment, nullptr,
         "[桁受けの設計]－[検討部材の設定] から断面二次モーメントを入力してください。", supportMembers},
        {4, nullptr, &SPileMember::pileWidth, memberMessage("必要根入れ長の計算", "杭幅"), cmd::kEmbedmentMembers},
        {4, nullptr, &SPileMember::tipArea, memberMessage("必要根入れ長の計算", "杭先端面積"), cmd::kEmbedmentMembers},
        {4, nullptr, &SPileMember::perimeter, memberMessage("必要根入れ長の計算", "杭周長"), cmd::kEmbedmentMembers},
        {5, &SMemberSection::secondMoment, nullptr, "杭の検討部材の断面二次モーメント(i)に値を設定してください｡",
         cmd::kPileMembers},
        {5, &SMemberSection::sectionModulus, nullptr, "杭の検討部材の断面係数(Z)に値を設定してください｡",
         cmd::kPileMembers},
        {5, &SMemberSection::area, nullptr, memberMessage("杭の設計", "断面積"), cmd::kPileMembers},
        {6, &SMemberSection::area, nullptr, memberMessage("斜材の設計", "断面積"), cmd::kBracingMembers},
        {6, &SMemberSection::radiusOfGyration, nullptr, memberMessage("斜材の設計", "断面二次半径"),
         cmd::kBracingMembers},
        {7, &SMemberSection::area, nullptr, memberMessage("水平つなぎ材の設計", "断面積"), cmd::kTieMembers},
        {7, &SMemberSection::radiusOfGyration, nullptr, memberMessage("水平つなぎ材の設計", "断面二次半径"),
         cmd::kTieMembers},
        {8, &SMemberSection::t1, nullptr, memberMessage("ﾎﾞﾙﾄの設計", "ｳｪﾌﾞ厚"), cmd::kBoltDesign},
    };
    const std::string original = jettyBytes();
    for (const Case& c : cases) {
        for (double bad : {0.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << "check " << c.check << ": " << c.message << " = " << bad);
            ASSERT_EQ(load(original), LoadStatus::Ok);
            // The bolt example bears on the web of its first member.
            if (c.check == kCheckBolt)
                g_CheckMembers[kCheckBolt][0].shapeType = 0;
            if (c.field)
                g_CheckMembers[c.check][0].*c.field = bad;
            else
                g_PileMembers[c.check - kCheckEmbedment][0].*c.pileField = bad;
            g_CheckState[c.check] = 0;
            const CalcRefusal refusal = calculateCheck(c.check);
            EXPECT_EQ(g_CheckState[c.check], 0);
            // A pile width of 0 counts as not entered: the calculate command
            // is not offered at all.
            if (bad == 0.0 && c.pileField == &SPileMember::pileWidth && !calculateCommandEnabled(c.check))
                continue;
            EXPECT_EQ(refusal.message, c.message);
            EXPECT_EQ(refusal.command, c.command);
        }
    }
    // The example itself calculates every one of them.
    ASSERT_EQ(load(original), LoadStatus::Ok);
    for (const Case& c : cases)
        EXPECT_FALSE(calculateCheck(c.check).refused()) << c.check;
}

// Bracing and ties whose counts no screen has replaced yet would share their
// force among no members: refused with their conditions screen.
TEST_F(SoundInputTest, BracingAndTiesWithoutCountsAreRefused) {
    ASSERT_EQ(load(jettyBytes()), LoadStatus::Ok);
    g_BracingData.setCount = 0;
    EXPECT_EQ(calculateCheck(kCheckBracing).command, cmd::kBracingConditions);
    g_TieData.tierCount = 0;
    EXPECT_EQ(calculateCheck(kCheckHorizontalTie).command, cmd::kTieConditions);
    EXPECT_EQ(g_CheckState[kCheckBracing], 0);
    EXPECT_EQ(g_CheckState[kCheckHorizontalTie], 0);
}

// Version-13 offsets of one double of each record family, the record's name
// in the damage message, and the check that reads it.
struct FileValue {
    const char* record;
    std::size_t offset;
    const char* name;
    int check;
};
const FileValue kFileValues[] = {
    {"shape: span", 48 + 4 + 80 + 4 + 80 + 8, "形状ﾃﾞｰﾀ", 1},
    {"conditions: Young's modulus", 248 + 13 * 4, "計算条件", 1},
    {"live loads: first impact factor", 312 + 4, "活荷重の設定", 0},
    {"T-loads: first weight", 4536, "Ｔ荷重", 0},
    {"L-loads: first p1", 4704, "Ｌ荷重", 1},
    {"crawler crane: tumbler distance", 4812 + 24, "ｸﾛｰﾗｸﾚｰﾝ", 0},
    {"truck crane: vehicle weight", 4908 + 24, "ﾄﾗｯｸｸﾚｰﾝ", 0},
    {"dead loads: first member value", 5172 + 4, "死荷重", 0},
    {"members: first height", 6328 + 4, "検討部材", 1},
    {"allowables: flange fixing distance", 11548, "許容応力度", 1},
    {"pile members: first width", 14104, "杭の部材", 4},
    {"pile head: vertical load", 14584, "杭頭条件", 4},
    {"bearing formula: first coefficient", 14728 + 4, "支持力算定式", 4},
    {"soil: first unit weight", 14764 + 12, "土層ﾃﾞｰﾀ", 4},
    {"girder reactions: first", 17008, "主桁反力", 2},
    {"bracing: vertical dimension", 17168, "斜材", 6},
    {"ties: horizontal dimension", 17304, "水平つなぎ材", 7},
    {"bolts: allowable bearing stress", 17416, "ﾎﾞﾙﾄ", 8},
    {"free loads: first start across", 18748 + 8, "任意荷重", 0},
    {"deck reinforcement: deck modulus", 22864, "覆工板の補強", 0},
    {"handrail: left position", 23008, "高欄荷重", 0},
};

void putDouble(std::string& bytes, std::size_t offset, double value) {
    ASSERT_LE(offset + sizeof value, bytes.size());
    std::memcpy(&bytes[offset], &value, sizeof value);
}

// A number that is not finite is damage of its record: the load is refused,
// the message names the record, and the project stays a new project.
TEST_F(SoundInputTest, NonFiniteNumbersAreDamageOfTheirRecord) {
    const std::string written = writtenJetty();
    ASSERT_EQ(written.size(), kProjectFileSize);
    ProjectDocument::ResetDesignData();
    const SShapeData newShape = g_ShapeData;
    for (const FileValue& v : kFileValues) {
        for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
            SCOPED_TRACE(testing::Message() << v.record << " = " << bad);
            std::string bytes = written;
            putDouble(bytes, v.offset, bad);
            EXPECT_EQ(load(bytes), LoadStatus::NotProjectFile);
            EXPECT_EQ(std::memcmp(&g_ShapeData, &newShape, sizeof newShape), 0) << "half-loaded";
            EXPECT_EQ(ProjectFileDamageMessage(FindProjectFileDamage(bytes)),
                      std::string("ファイルが壊れています (") + v.name + " に範囲外の値があります)。");
        }
    }
    EXPECT_EQ(load(written), LoadStatus::Ok);
}

// Finite values far outside what a screen admits, in records a check reads:
// each loads (a file may hold odd values that calculate soundly), but the
// check never gives a result within limits: the pre-check refuses the value,
// or the result overflows and is over its limit.
TEST_F(SoundInputTest, AbsurdMagnitudesNeverGiveAResultWithinLimits) {
    // The truck crane's working impact factor of check 3, which the example
    // enables for parallel loading.
    constexpr std::size_t kTruckWorkImpact3 = 312 + ((3 * 2 + 0) * 12 + 8) * 44 + 4;
    struct Case {
        const char* record;
        std::size_t offset;
        double value;
        int check;
    };
    const Case cases[] = {
        {"span", 48 + 4 + 80 + 4 + 80 + 8, 1e308, 1},
        {"truck working impact of check 3", kTruckWorkImpact3, 1e308, 3},
        {"truck working impact of check 3", kTruckWorkImpact3, -1e308, 3},
        {"T-load (B) weight", 4536 + 2 * 56, 1e308, 0},
        {"floor dead load", 5172 + 4, 1e308, 0},
        {"Young's modulus", 248 + 13 * 4, -1e308, 1},
        {"pile head vertical load", 14584, 1e308, 4},
        {"bracing height", 17168, 1e308, 6},
        {"crawler shoe width", 4812 + 24 + 8, -1e308, 1},
        {"Young's modulus", 248 + 13 * 4, 1e308, 1},
        {"bolts' allowable bearing stress", 17416, 1e308, 8},
    };
    const std::string written = writtenJetty();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.record << " = " << c.value);
        std::string bytes = written;
        putDouble(bytes, c.offset, c.value);
        ASSERT_EQ(load(bytes), LoadStatus::Ok);
        // Every kind enabled, so that the cranes are read.
        for (int kind = 3; kind <= 8; ++kind)
            g_LiveLoadSettings[kCheckMainGirder].enabled[0][kind] |= c.check == kCheckMainGirder;
        g_CheckState[c.check] = 0;
        const CalcRefusal refusal = calculateCheck(c.check);
        if (refusal.refused()) {
            EXPECT_EQ(g_CheckState[c.check], 0);
            continue;
        }
        EXPECT_EQ(g_CheckState[c.check], 1) << "a result within limits";
    }
}

// One uniform arbitrary load of 1 kN/m2 over the main girder's deck.
void uniformFreeLoadOnTheMainGirder() {
    SFreeLoads& loads = g_FreeLoads[kCheckMainGirder];
    loads.count = 1;
    loads.type[0] = 1;
    loads.startAcross[0] = 0.0;
    loads.endAcross[0] = GetShapeExtent(0);
    loads.startAlong[0] = 0.0;
    loads.endAlong[0] = g_ShapeData.overhangLeft + g_ShapeData.span;
    loads.value1[0] = 1.0;
}

// Live-load kinds of the main girder's parallel loading, and the values the
// rows below need in place before the one they spoil.
void enableOnTheMainGirder(int kind) {
    g_LiveLoadSettings[kCheckMainGirder].enabled[kLoadingParallel][kind] = 1;
    g_LiveLoadSettings[kCheckMainGirder].impact[kLoadingParallel][kind] = 0.3;
}
void oldTLoadOnTheMainGirder() {
    enableOnTheMainGirder(LiveLoadKind::kTLoadOld);
}
void tLoadBOnTheMainGirder() {
    enableOnTheMainGirder(LiveLoadKind::kTLoadB);
}
void tLoadBByHandOnTheMainGirder() {
    tLoadBOnTheMainGirder();
    g_CalcConditions.autoTLoadBFactor = 0;
    for (auto& factors : g_TLoads[LiveLoadKind::kTLoadB].increaseFactor)
        factors[0] = factors[1] = 1.0;
}
void oldLLoadOnTheMainGirder() {
    enableOnTheMainGirder(LiveLoadKind::kLLoadOld);
}
void lLoadAOnTheMainGirder() {
    enableOnTheMainGirder(LiveLoadKind::kLLoadA);
}
void miscDeadLoadOnTheMainGirder() {
    g_CheckDeadLoads[kCheckMainGirder].miscCount = 1;
    g_CheckDeadLoads[kCheckMainGirder].misc[0].intensity = 1.0;
}

// A deck-plate floor spreads its miscellaneous dead load over the plate's
// width.
void miscDeadLoadOnADeckPlateFloor() {
    g_CalcConditions.floorDeckSteel = 0;
    g_CheckDeadLoads[kCheckFloorSystem].miscCount = 1;
    g_CheckDeadLoads[kCheckFloorSystem].misc[0].intensity = 1.0;
    g_FreeLoads[kCheckFloorSystem].loadShare = 1.0;   // and carries its arbitrary loads whole
}

// Finite values above what their screens admit, which used to calculate to a
// result within limits (a Young's modulus of 1e308 makes every deflection 0,
// an allowable stress of 1e308 passes any bolt): each is refused by the
// pre-check with the range of its screen and the screen that corrects it.
TEST_F(SoundInputTest, ValuesOutsideTheirScreensRangesAreRefusedByThePrecheck) {
    struct Case {
        const char* name;
        double* value;
        double bad;
        int check;
        const char* field;
        int command;
        void (*prepare)() = nullptr;
    };
    const int freeLoads = cmd::kFreeLoads[kCheckMainGirder];
    const Case cases[] = {
        {"arbitrary load", &g_FreeLoads[kCheckMainGirder].value1[0], 1e308, kCheckMainGirder,
         "開始位置の荷重強度（Ｘ）", freeLoads, uniformFreeLoadOnTheMainGirder},
        {"arbitrary load, negative", &g_FreeLoads[kCheckMainGirder].value1[0], -5.0, kCheckMainGirder,
         "開始位置の荷重強度（Ｘ）", freeLoads, uniformFreeLoadOnTheMainGirder},
        {"old T-load, no first weight", &g_TLoads[LiveLoadKind::kTLoadOld].loadData[0], 0.0, kCheckMainGirder,
         "１台当たりの総荷重 Ｗ１", cmd::kOldTLoad, oldTLoadOnTheMainGirder},
        {"T-load (B) weight", &g_TLoads[LiveLoadKind::kTLoadB].loadData[0], 1e308, kCheckMainGirder,
         "１組当たりの荷重 Ｐ１", cmd::kTLoadB, tLoadBOnTheMainGirder},
        {"T-load (B) increase factor by hand", &g_TLoads[LiveLoadKind::kTLoadB].increaseFactor[kCheckMainGirder][0],
         0.0, kCheckMainGirder, "割増係数（平行）", cmd::kTLoadB, tLoadBByHandOnTheMainGirder},
        {"old L-load, uniform load", &g_LLoads[0].p1Shear, 1e308, kCheckMainGirder, "等分布荷重", cmd::kOldLLoad,
         oldLLoadOnTheMainGirder},
        {"L-load (A), no loading length", &g_LLoads[1].loadingLength, 0.0, kCheckMainGirder, "載荷長", cmd::kLLoadA,
         lLoadAOnTheMainGirder},
        {"miscellaneous dead load, negative", &g_CheckDeadLoads[kCheckMainGirder].misc[0].intensity, -5.0,
         kCheckMainGirder, "雑荷重", cmd::kDeadLoads[kCheckMainGirder], miscDeadLoadOnTheMainGirder},
        {"girders' self-weight on the piles", &g_CheckDeadLoads[kCheckIntermediatePile].girderSelfWeight.intensity,
         1e308, kCheckIntermediatePile, "荷重強度（主桁）", cmd::kDeadLoads[kCheckIntermediatePile]},
        {"support's self-weight, none", &g_CheckDeadLoads[kCheckIntermediatePile].supportSelfWeight.intensity, 0.0,
         kCheckIntermediatePile, "荷重強度（桁受け）", cmd::kDeadLoads[kCheckIntermediatePile]},
        {"pile's section modulus", &g_CheckMembers[kCheckPile][0].sectionModulus, 1e300, kCheckPile, "断面係数",
         cmd::kPileMembers},
        {"floor beam's section modulus", &g_CheckMembers[kCheckFloorSystem][0].sectionModulus, 1e300,
         kCheckFloorSystem, "断面係数", cmd::kSuperstructureMembers[kCheckFloorSystem]},
        {"deck's reinforcing H-section's section modulus", &g_DeckReinforcement.sectionModulus, 1e300,
         kCheckFloorSystem, "断面係数", cmd::kSuperstructureMembers[kCheckFloorSystem], testsupport::reinforceDeckPlateFloor},
        {"main girder's web area", &g_CheckMembers[kCheckMainGirder][0].webArea, 1e300, kCheckMainGirder,
         "ｳｪﾌﾞ断面積", cmd::kSuperstructureMembers[kCheckMainGirder]},
        {"main girder's section modulus, just above the grid's 99999 x10^3 mm3",
         &g_CheckMembers[kCheckMainGirder][0].sectionModulus, 1.0001e8, kCheckMainGirder, "断面係数",
         cmd::kSuperstructureMembers[kCheckMainGirder]},
        {"girder support's second moment", &g_CheckMembers[kCheckGirderSupport][0].secondMoment, 1e300,
         kCheckGirderSupport, "断面二次ﾓｰﾒﾝﾄ", cmd::kSuperstructureMembers[kCheckGirderSupport]},
        {"brace's area", &g_CheckMembers[kCheckBracing][0].area, 1e300, kCheckBracing, "断面積",
         cmd::kBracingMembers},
        // Member values a check takes beside its divisors: a negative flange
        // width made the floor's dead load pull upwards, a share of 1e308
        // girders shared the support's forces to nothing, a flange thickness
        // of 1e308 computed an allowable stress from a plate of no slenderness.
        {"floor beam's flange width, negative", &g_CheckMembers[kCheckFloorSystem][0].B, -200.0, kCheckFloorSystem,
         "幅（B）", cmd::kSuperstructureMembers[kCheckFloorSystem]},
        {"deck plate's width under a miscellaneous dead load, none", &g_CheckMembers[kCheckFloorSystem][0].B, 0.0,
         kCheckFloorSystem, "幅（B）", cmd::kSuperstructureMembers[kCheckFloorSystem], miscDeadLoadOnADeckPlateFloor},
        {"girder support's share, absurd", &g_CheckMembers[kCheckGirderSupport][0].shareOrCount, 1e308,
         kCheckGirderSupport, "分担本数", cmd::kSuperstructureMembers[kCheckGirderSupport],
         testsupport::shareGirderSupportByCount},
        {"main girder's flange thickness, computed allowables", &g_CheckMembers[kCheckMainGirder][0].t2, 1e308,
         kCheckMainGirder, "ﾌﾗﾝｼﾞ厚（t2）", cmd::kSuperstructureMembers[kCheckMainGirder], testsupport::computeAllowables},
        {"pile's flange width, computed allowables", &g_CheckMembers[kCheckPile][0].B, 0.0, kCheckPile, "幅（B）",
         cmd::kPileMembers, testsupport::computeAllowables},
        {"tie's flange thickness, computed allowables", &g_CheckMembers[kCheckHorizontalTie][0].t2, -9.0,
         kCheckHorizontalTie, "ﾌﾗﾝｼﾞ厚（t2）", cmd::kTieMembers, testsupport::computeAllowables},
        {"tie's radius of gyration", &g_CheckMembers[kCheckHorizontalTie][0].radiusOfGyration, 1e300,
         kCheckHorizontalTie, "断面二次半径", cmd::kTieMembers},
        {"Young's modulus, floor system", &g_CalcConditions.youngModulus, 1e308, kCheckFloorSystem, "ﾔﾝｸﾞ係数",
         cmd::kCalcConditions},
        {"Young's modulus, main girder", &g_CalcConditions.youngModulus, 1e308, kCheckMainGirder, "ﾔﾝｸﾞ係数",
         cmd::kCalcConditions},
        {"Young's modulus, girder support", &g_CalcConditions.youngModulus, 1e308, kCheckGirderSupport, "ﾔﾝｸﾞ係数",
         cmd::kCalcConditions},
        {"Young's modulus, main girder, a sliver", &g_CalcConditions.youngModulus, 1.0, kCheckMainGirder, "ﾔﾝｸﾞ係数",
         cmd::kCalcConditions},
        {"pile's Young's modulus", &g_PileConditions.youngModulus, 1e308, kCheckPile, "ﾔﾝｸﾞ係数",
         cmd::kPileConditions},
        {"bolts' allowable bearing stress", &g_BoltData.allowableBearingStress, 1e308, kCheckBolt, "許容支圧応力度",
         cmd::kBoltDesign},
        {"bolts' allowable shear stress", &g_BoltData.allowableShearStress, 1e308, kCheckBolt, "許容せん断応力度",
         cmd::kBoltDesign},
        {"bolts' allowable shear stress, negative", &g_BoltData.allowableShearStress, -1.0, kCheckBolt,
         "許容せん断応力度", cmd::kBoltDesign},
    };
    const std::string original = jettyBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(load(original), LoadStatus::Ok);
        if (c.prepare)
            c.prepare();
        ASSERT_FALSE(calculateCheck(c.check).refused());
        g_CheckState[c.check] = 0;
        *c.value = c.bad;
        const CalcRefusal refusal = calculateCheck(c.check);
        EXPECT_EQ(g_CheckState[c.check], 0);
        EXPECT_EQ(refusal.command, c.command);
        EXPECT_NE(refusal.message.find(c.field), std::string::npos) << refusal.message;
    }
}

// Conventional units keep the reinforcing H-section's web area in mm² like
// the deck plate's: a real one calculates, added to the deck plate's, and only
// one beyond the grid's 999.99 cm² is refused.
TEST_F(SoundInputTest, ConventionalReinforcingWebAreaIsHeldInMm2) {
    std::string bytes;
    ASSERT_TRUE(halvane::files::ReadWholeFile(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm",
                                              bytes));
    ASSERT_EQ(load(bytes), LoadStatus::Ok);
    ASSERT_EQ(g_UnitSystem, 0);
    testsupport::reinforceDeckPlateFloor();   // 2000 mm², 20 cm²
    ASSERT_FALSE(calculateCheck(kCheckFloorSystem).refused());
    const SFloorMemberEnvelope& shear = g_FloorResults[1].memberEnvelope[0];
    // tf to kgf/cm² over mm²: x 1e3 kgf, x 100 mm² per cm².
    EXPECT_DOUBLE_EQ(shear.shearStress,
                     shear.total * 1e5 / (g_CheckMembers[kCheckFloorSystem][0].webArea + 2000.0));

    g_CheckState[kCheckFloorSystem] = 0;
    g_DeckReinforcement.webArea = 100000.0;   // 1000 cm²
    const CalcRefusal refusal = calculateCheck(kCheckFloorSystem);
    EXPECT_EQ(refusal.command, cmd::kSuperstructureMembers[kCheckFloorSystem]);
    EXPECT_EQ(refusal.message.rfind("ｳｪﾌﾞ断面積", 0), 0u) << refusal.message;
}

// The reproduction: the truck crane's impact factor 1e308 made the
// intermediate pile's reaction infinite and the check read within limits. It
// is refused with the live-load screen of the check.
TEST_F(SoundInputTest, AnImpactFactorOutsideItsRangeIsRefused) {
    ASSERT_EQ(load(jettyBytes()), LoadStatus::Ok);
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        SCOPED_TRACE(check);
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            g_LiveLoadSettings[check].impact[d][8] = 1e308;
        const bool enabled = g_LiveLoadSettings[check].enabled[0][8] != 0 || g_LiveLoadSettings[check].enabled[1][8] != 0;
        const CalcRefusal refusal = calculateCheck(check);
        if (!enabled)
            continue;
        EXPECT_EQ(refusal.command, cmd::kLiveLoadSetting[check]);
        EXPECT_NE(refusal.message.find("衝撃係数"), std::string::npos) << refusal.message;
    }
}

// Cranes as their screens admit them (SI units).
void soundCranes() {
    SCrawlerCrane& c = g_CrawlerCrane;
    c.tumblerDistance = 4.0;
    c.shoeWidth = 0.6;
    c.shoeSpacing = 2.5;
    c.selfWeight = 300.0;
    c.liftedLoad = 50.0;
    c.frontCentreRatio = 0.3;
    c.sideShare = 70.0;
    c.obliqueShare = 70.0;
    c.obliqueCentreRatio = 0.3;
    STruckCrane& t = g_TruckCrane;
    t.axleCount = 2;
    t.vehicleWeight = 200.0;
    t.contactLength = 0.2;
    t.treadWidth = 2.0;
    for (int i = 0; i < 2; ++i) {
        t.contactWidth[i] = 0.5;
        t.axleLoadRatio[i] = 0.5;
    }
    t.axleSpacing[0] = 4.0;
    t.workingWeight = 250.0;
    t.workingLiftedLoad = 50.0;
    t.floatSpacingAlong = 5.0;
    t.floatSpacingAcross = 5.0;
    t.floatContactWidth = 0.5;
    t.floatContactLength = 0.5;
    for (double& share : t.floatLoadRatio)
        share = 0.25;
}

// The handrail's loads, from a file, as their screen admits them before the
// main girder reads them: a negative load would lighten the girder, one of
// 1e308 overflow it. A position whose load is 0 is not read and an older
// file may hold anything there.
TEST_F(SoundInputTest, HandrailLoadsOutsideTheirScreensRangeAreRefused) {
    constexpr std::size_t kLeftPosition = 23008;
    constexpr std::size_t kLeftIntensity = kLeftPosition + 16;
    struct Case {
        const char* name;
        double position;
        double intensity;
        const char* message;   // "" calculates
    };
    const Case cases[] = {
        {"negative load", 0.25, -500.0, "荷重強度 P1を 0.00 ～ 100.00 の範囲で入力してください。"},
        {"absurd load", 0.25, 1e308, "荷重強度 P1を 0.00 ～ 100.00 の範囲で入力してください。"},
        {"position past its screen", 7.0, 1.0, "載荷位置 S1を 0.00 ～ 5.00 の範囲で入力してください。"},
        {"position of no load", 7.0, 0.0, ""},
        {"a sound load", 0.25, 1.0, ""},
    };
    const std::string written = writtenJetty();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = written;
        putDouble(bytes, kLeftPosition, c.position);
        putDouble(bytes, kLeftIntensity, c.intensity);
        ASSERT_EQ(load(bytes), LoadStatus::Ok);
        ASSERT_EQ(g_HandrailLoad.leftIntensity, c.intensity);
        const CalcRefusal refusal = calculateCheck(kCheckMainGirder);
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.command, *c.message ? cmd::kHandrailLoad : 0);
    }
}

// The crane screens' ranges hold for the cranes a check moves: a contact
// length of 0 would make a wheel's pressure vanish, a weight of 1e300
// overflow the trains.
TEST_F(SoundInputTest, CranesOutsideTheirScreensRangesAreRefused) {
    struct Case {
        const char* name;
        double* value;
        double bad;
        const char* field;
        int command;
    };
    const Case cases[] = {
        {"crawler weight", &g_CrawlerCrane.selfWeight, 1e300, "自重", cmd::kCrawlerCrane},
        {"crawler shoe width", &g_CrawlerCrane.shoeWidth, 0.0, "ｸﾛｰﾗｼｭｰ幅", cmd::kCrawlerCrane},
        {"truck contact length", &g_TruckCrane.contactLength, 0.0, "車輪接地長", cmd::kTruckCrane},
        {"truck axle width", &g_TruckCrane.contactWidth[0], -0.2, "車輪接地幅", cmd::kTruckCrane},
        {"float contact width", &g_TruckCrane.floatContactWidth, 0.0, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ接地幅", cmd::kTruckCrane},
        {"lifted load", &g_TruckCrane.workingLiftedLoad, 1e300, "吊り荷重", cmd::kTruckCrane},
    };
    const std::string original = jettyBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(load(original), LoadStatus::Ok);
        soundCranes();
        for (int kind = 3; kind <= 8; ++kind)
            g_LiveLoadSettings[kCheckMainGirder].enabled[0][kind] = 1;
        ASSERT_FALSE(CheckLoadDataBeforeCalc(kCheckMainGirder).refused());
        *c.value = c.bad;
        const CalcRefusal refusal = CheckLoadDataBeforeCalc(kCheckMainGirder);
        EXPECT_EQ(refusal.command, c.command);
        // An axle's value names its axle first.
        EXPECT_NE(refusal.message.find(std::string(c.field) + "を "), std::string::npos) << refusal.message;
    }
}

// The values of the substructure that turned a check over its limit into one
// within it, or calculated to a meaningless result, from a project file: each
// is refused before the calculation with the range of its screen, in the row
// it stands in, and the check's state stays as it was.
TEST_F(SoundInputTest, SubstructureValuesOutsideTheirScreensAreRefusedInEveryRow) {
    struct Case {
        const char* name;
        int check;
        void (*spoil)();
        const char* field;
    };
    const Case cases[] = {
        {"bolt shear force -600 kN", kCheckBolt, [] { g_BoltData.shearForce[0] = -600.0; }, "せん断力（Smax）"},
        {"bolt diameter 1e308", kCheckBolt, [] { g_BoltData.boltDiameter[0] = 1e308; }, "ﾎﾞﾙﾄ径（D）"},
        {"bolt count 2^31 - 1", kCheckBolt, [] { g_BoltData.boltCount[0] = 2147483647; }, "ﾎﾞﾙﾄ本数（n）"},
        {"plate thickness 1e308", kCheckBolt, [] { g_CheckMembers[kCheckBolt][0].t1 = g_CheckMembers[kCheckBolt][0].t2 = 1e308; },
         "厚（t"},
        {"pile-head vertical force -620 kN", kCheckPile, [] { g_PileConditions.verticalLoad = -620.0; }, "杭頭鉛直力"},
        {"k_H 15000 entered", kCheckPile,
         [] {
             g_CalcConditions.kHMode = 0;
             g_PileConditions.kH = 15000.0;
         },
         "地盤反力係数"},
        {"tip area 1e308", kCheckPile, [] { g_PileMembers[1][0].tipArea = 1e308; }, "杭先端面積 (Ap)"},
        {"second pile member without a width", kCheckPile,
         [] {
             g_CheckMemberCount[kCheckPile] = 2;
             g_CheckMembers[kCheckPile][1] = g_CheckMembers[kCheckPile][0];
             g_CheckAllowables[kCheckPile].steelGrade[1] = g_CheckAllowables[kCheckPile].steelGrade[0];
             g_PileMembers[1][1] = g_PileMembers[1][0];
             g_PileMembers[1][1].pileWidth = 0.0;
         },
         "No 2 の値が不正です。"},
        {"embedment load -100 kN", kCheckEmbedment, [] { g_EmbedmentConditions.verticalLoad = -100.0; }, "杭頭鉛直力"},
        {"soil N 2^31 - 1 with the revised road-earthwork guide", kCheckEmbedment,
         [] {
             g_CalcConditions.bearingFormulaKind = halvane::codes::kBearingRoadEarthwork;
             g_SoilLayers.nValue[0] = 2147483647;
         },
         "Ｎ値"},
        {"bracing frame length -20000 mm", kCheckBracing,
         [] {
             g_CalcConditions.autoAllowableStress = 1;
             g_CheckAllowables[kCheckBracing].flangeFixingDistance = -20000.0;
         },
         "骨組長"},
        {"bracing height 0", kCheckBracing, [] { g_BracingData.verticalDimension = 0.0; }, "高さ"},
        {"bracing height -3 m", kCheckBracing, [] { g_BracingData.verticalDimension = -3.0; }, "高さ"},
        {"bracing force -100 kN", kCheckBracing, [] { g_BracingData.horizontalForce = -100.0; }, "水平力"},
        {"tie force -100 kN", kCheckHorizontalTie, [] { g_TieData.horizontalForce = -100.0; }, "水平力"},
        {"girder self-weight -50000 N/m", kCheckMainGirder,
         [] { g_CheckDeadLoads[kCheckMainGirder].memberValue[0] = -50000.0; }, "単位重量（W'）"},
    };
    const std::string original = jettyBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(load(original), LoadStatus::Ok);
        c.spoil();
        g_CheckState[c.check] = 0;
        const CalcRefusal refusal = calculateCheck(c.check);
        EXPECT_EQ(g_CheckState[c.check], 0);
        EXPECT_NE(refusal.message.find(c.field), std::string::npos) << refusal.message;
    }
}

// A flange fixing distance the pile screen admits, beyond the bending
// formula's l / b: nothing entered is missing, so the pile is not refused; the
// computed allowable bending stress has no value, which the result says, and
// the pile is over its limit.
TEST_F(SoundInputTest, APileBeyondTheBendingFormulaIsOverItsLimitNotRefused) {
    ASSERT_EQ(load(jettyBytes()), LoadStatus::Ok);
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        g_CalcConditions.pileCalcType = 0;
        g_CalcConditions.pileStressCheck = mode;
        g_CalcConditions.autoAllowableStress = 1;
        for (SPileMember& p : g_PileMembers[1])
            p.pileWidthOther = p.pileWidth;
        SMemberSection& m = g_CheckMembers[kCheckPile][0];
        m.secondMomentOther = m.secondMoment;
        m.radiusOfGyrationOther = m.radiusOfGyration;
        m.sectionModulusOther = m.sectionModulus;
        g_PileConditions.horizontalLoadOther = g_PileConditions.horizontalLoad;
        g_PileConditions.momentOther = g_PileConditions.moment;
        // The lightest load, so that only the bending formula can put the
        // pile over its limit.
        g_PileConditions.verticalLoad = 1.0;
        g_PileConditions.horizontalLoad = g_PileConditions.horizontalLoadOther = 1.0;
        g_PileConditions.moment = g_PileConditions.momentOther = 0.0;
        m.B = 400.0;
        g_CheckAllowables[kCheckPile].flangeFixingDistance = 12001.0;
        g_CheckState[kCheckPile] = 0;
        const CalcRefusal refusal = calculateCheck(kCheckPile);
        ASSERT_FALSE(refusal.refused()) << refusal.message;
        EXPECT_EQ(g_PileDesignResults[0].bendingBeyondFormula, 1);
        EXPECT_EQ(g_CheckState[kCheckPile], 1);
        // Within the formula the same light pile is within its limits.
        g_CheckAllowables[kCheckPile].flangeFixingDistance = 3000.0;
        ASSERT_FALSE(calculateCheck(kCheckPile).refused());
        EXPECT_EQ(g_PileDesignResults[0].bendingBeyondFormula, 0);
        EXPECT_EQ(g_CheckState[kCheckPile], 2);
    }
}

// Ranges in messages are printed with the decimals of their screens, so that
// the printed range never holds the refused value: a self-weight of 0 in
// conventional units (from 0.001 tf/m), an arbitrary load of 0 (from 0.001).
TEST_F(SoundInputTest, RefusedRangesArePrintedWithTheirScreensDecimals) {
    std::string bytes;
    ASSERT_TRUE(halvane::files::ReadWholeFile(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm",
                                              bytes));
    ASSERT_EQ(load(bytes), LoadStatus::Ok);
    ASSERT_EQ(g_UnitSystem, 0);
    g_CheckDeadLoads[kCheckIntermediatePile].girderSelfWeight.intensity = 0.0;
    EXPECT_EQ(calculateCheck(kCheckIntermediatePile).message,
              "荷重強度（主桁）を 0.001 ～ 90.000 の範囲で入力してください。");
    ASSERT_EQ(load(jettyBytes()), LoadStatus::Ok);
    uniformFreeLoadOnTheMainGirder();
    g_FreeLoads[kCheckMainGirder].value1[0] = 0.0;
    EXPECT_EQ(calculateCheck(kCheckMainGirder).message,
              "No 1 の値が不正です。\n\n開始位置の荷重強度（Ｘ）を 0.001 ～ 9999.900 の範囲で入力してください。");
}

// Every choice of the calculation conditions is one of its screen's list. One
// below it or one past it is damage of the conditions, the message names the
// choice, and the project stays a new project (an allowables flag of 2 used
// to skip the allowables' ranges while the engine computed them, a pile
// calculation type of 2 ran one engine and judged as the other); either end
// of the list loads.
TEST_F(SoundInputTest, ChoicesOutsideTheirListsAreRefusedWhenTheFileLoads) {
    ASSERT_FALSE(ConditionChoiceFields().empty());
    for (const ChoiceField& choice : ConditionChoiceFields()) {
        const int last = choice.first + choice.count - 1;
        for (const int value : {choice.first - 1, last + 1, choice.first, last}) {
            SCOPED_TRACE(testing::Message() << choice.name << " = " << value);
            ASSERT_EQ(load(jettyBytes()), LoadStatus::Ok);
            g_CalcConditions.*choice.value = value;
            ByteWriter out;
            m_doc->Serialize(out);
            ProjectDocument::ResetDesignData();
            const SCalcConditions fresh = g_CalcConditions;
            if (value == choice.first || value == last) {
                EXPECT_EQ(load(out.bytes()), LoadStatus::Ok);
                continue;
            }
            EXPECT_EQ(load(out.bytes()), LoadStatus::NotProjectFile);
            EXPECT_EQ(std::memcmp(&g_CalcConditions, &fresh, sizeof fresh), 0) << "half-loaded";
            EXPECT_EQ(ProjectFileDamageMessage(FindProjectFileDamage(out.bytes())),
                      std::string("ファイルが壊れています (計算条件（") + choice.name + "） に範囲外の値があります)。");
        }
    }
}

// Values a screen refuses that used to calculate from a file, each beside its
// twin within the screen's range, which calculates: the deflection's divisor
// and limit (a support deflecting 245.6 mm was OK at 0.001 / 1e9), the
// entered main-girder reactions (10000, -400 and 1e308 calculated), k_H
// entered under an automatic mode of 2.
TEST_F(SoundInputTest, ValuesWithoutARowUsedToCalculate) {
    struct Case {
        const char* name;
        int check;
        void (*prepare)();
        double* value;
        double bad;
        double twin;
        const char* message;
        int command;
    };
    const auto enteredReactions = [] {
        g_CalcConditions.computeGirderReactions = 0;
        for (int i = 0; i < kMaxGirders; ++i)
            g_GirderReactions.reactionForMoment[i] = g_GirderReactions.reactionForShear[i] = 50.0;
    };
    const char* const divisor = "たわみ量の許容値を 1 ～ 999 の範囲で入力してください。";
    const char* const limit = "たわみ量の許容値を 1 ～ 99 の範囲で入力してください。";
    const char* const reaction = "No 1 の値が不正です。\n\n主桁反力を 0.00 ～ 9999.00 の範囲で入力してください。";
    double* const moment = &g_GirderReactions.reactionForMoment[0];
    double* const shear = &g_GirderReactions.reactionForShear[0];
    const Case cases[] = {
        {"floor divisor", kCheckFloorSystem, nullptr, &g_CalcConditions.deflectionDivisor[0], 0.001, 1.0, divisor,
         cmd::kCalcConditions},
        {"main girder divisor", kCheckMainGirder, nullptr, &g_CalcConditions.deflectionDivisor[1], 1000.0, 999.0,
         divisor, cmd::kCalcConditions},
        {"support limit", kCheckGirderSupport, nullptr, &g_CalcConditions.deflectionLimitMm[2], 1e9, 99.0, limit,
         cmd::kCalcConditions},
        {"support limit, none", kCheckGirderSupport, nullptr, &g_CalcConditions.deflectionLimitMm[2], 0.0, 1.0, limit,
         cmd::kCalcConditions},
        {"reaction above", kCheckGirderSupport, enteredReactions, moment, 10000.0, 9999.0, reaction,
         cmd::kGirderReactions},
        {"reaction negative", kCheckGirderSupport, enteredReactions, shear, -400.0, 0.0, reaction,
         cmd::kGirderReactions},
        {"reaction absurd", kCheckGirderSupport, enteredReactions, moment, 1e308, 9999.0, reaction,
         cmd::kGirderReactions},
    };
    const std::string original = jettyBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(load(original), LoadStatus::Ok);
        if (c.prepare)
            c.prepare();
        *c.value = c.twin;
        const CalcRefusal twin = calculateCheck(c.check);
        EXPECT_FALSE(twin.refused()) << twin.message;
        g_CheckState[c.check] = 0;
        *c.value = c.bad;
        const CalcRefusal refusal = calculateCheck(c.check);
        EXPECT_EQ(g_CheckState[c.check], 0);
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.command, c.command);
    }
}

// A word of printed text that is no number: "inf", "nan" (with any sign or
// case), as printf writes what a result should never hold.
bool printsNoNumber(const std::string& text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"inf", "nan"})
        for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
            const bool letterBefore = at > 0 && std::isalpha(static_cast<unsigned char>(lower[at - 1]));
            const bool letterAfter = at + 3 < lower.size() && std::isalpha(static_cast<unsigned char>(lower[at + 3]));
            if (!letterBefore && !letterAfter)
                return true;
        }
    return false;
}

// Drawn projects the screens take, over the ranges of every check's
// screens (soil layers from none to forty, N from its least, members at
// their count's ends, sections from the catalogue or at their columns'
// ends): every check that calculates prints a number wherever its report
// prints a value, and one that refuses names the screen that mends it.
// HALVANE_SOUND_PROJECTS sets the number of projects, HALVANE_SOUND_SEED the
// first seed.
TEST_F(SoundInputTest, DrawnProjectsPrintANumberForEveryValue) {
    const int projects = static_cast<int>(testsupport::EnvNumber("HALVANE_SOUND_PROJECTS", 24));
    const auto firstSeed = static_cast<std::uint64_t>(testsupport::EnvNumber("HALVANE_SOUND_SEED", 1));
    const std::string examples[2] = {jettyBytes(), exampleBytes("deck-conventional.pzm")};
    testsupport::GeneratorSettings settings;
    settings.longestSpan = 6.0;
    settings.finestInterval = 0.05;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + projects; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        resetStates();
        ASSERT_EQ(load(examples[seed % 2]), LoadStatus::Ok);
        testsupport::ProjectGenerator generator(seed, settings);
        ASSERT_TRUE(generator.draw()) << testsupport::ScreenRefusal();
        for (int check = 0; check < kDesignCheckCount; ++check) {
            const CalcRefusal refusal = calculateCheck(check);
            // A check the calculate command leaves disabled says so without
            // a screen; any other refusal opens the screen that mends it.
            if (refusal.refused() && calculateCommandEnabled(check)) {
                EXPECT_NE(refusal.command, 0) << "check " << check << ": " << refusal.message;
            }
            m_doc->m_outputInclude[check] = g_CheckState[check] != 0 ? 1 : 0;
        }
        m_doc->m_viewerOutput = 1;
        m_doc->m_outputInputData = 0;
        m_doc->m_outputSummary = 1;
        ReportOutput report(*m_doc);
        ASSERT_GT(report.BuildPageList(), 0);
        for (int entry = 0; entry < m_doc->m_reportItemCount; ++entry) {
            const ListedItem listed(*m_doc, m_doc->m_reportItems[entry], ReportOutputKind::Viewer);
            for (const content::Block& b : listed.content().blocks()) {
                std::string text = b.text;
                for (const content::Field& f : b.fields)
                    text += " " + f.text;
                for (const content::TableCell& cell : b.table.cells)
                    text += " " + cell.text;
                EXPECT_FALSE(printsNoNumber(text)) << "check " << listed.context().check << ", item "
                                                   << m_doc->m_reportItems[entry].itemCode << ": " << text;
            }
        }
    }
}

} // namespace
