/*
 * Checks the rules behind the load entry screens: how live-load pages are laid out and stored, how
 * dead-load rows, sections, arbitrary loads and girder reactions are collected and validated, and
 * where the focus goes on a refusal. The rules take plain records and report through col, row,
 * message and caption, so no window is needed. Many also read the global shape, calculation
 * conditions and unit system, so the fixture sets these anew for each test and a test changes only
 * what its case turns on.
 */
#include "input/LoadScreenRules.h"

#include "data/Defaults.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class LoadScreenRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before the assignments, which it would otherwise wipe out.
        ProjectDocument::ResetDesignData();
        // Set for each test because some tests below switch to 0 and leave it there.
        g_UnitSystem = 1;
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 2.0;
        // The last girder position bounds the x range of an arbitrary load: the validation test
        // expects 0.001～4.000.
        g_ShapeData.girderPos[2] = 4.0;
        g_ShapeData.overhangLeft = 1.0;
        g_ShapeData.span = 9.0;
        // Along the line the design span ends at 1 + 9 = 10 m; what lies beyond belongs to the
        // adjacent span as long as this is not zero.
        g_ShapeData.adjacentSpan = 5.0;
        g_ShapeData.overhangRight = 1.0;
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }
};

// ---- live loads ----

TEST_F(LoadScreenRulesTest, LiveLoadLayouts) {
    struct Case {
        int design, page, steel, rows, firstKind, direction, columns;
        bool along;
        // -1 stands for a page without a load-share column.
        int share;
    };
    // In the floor rows (design 0) a non-steel deck adds one column for the load share, as the
    // last one: page 0 has 7 columns with the share at index 6, while page 1 with a steel deck has
    // 6 and no share. Page 2 holds three rows starting at kind 9, so it covers kinds 9 to 11.
    const Case cases[] = {
        {1, 0, 0, 9, 0, 0, 9, true, -1},  {3, 1, 1, 9, 0, 1, 9, true, -1}, {0, 0, 0, 9, 0, 0, 7, false, 6},
        {0, 1, 1, 9, 0, 1, 6, false, -1}, {0, 2, 0, 3, 9, 0, 4, false, 3}, {0, 2, 1, 3, 9, 0, 3, false, -1},
        {2, 2, 0, 3, 9, 0, 3, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.design << "/" << c.page << "/" << c.steel);
        const LiveLoadPageLayout l = GetLiveLoadPageLayout(c.design, c.page, c.steel);
        EXPECT_EQ(l.dataRows, c.rows);
        EXPECT_EQ(l.firstKind, c.firstKind);
        EXPECT_EQ(l.direction, c.direction);
        EXPECT_EQ(l.columns, c.columns);
        EXPECT_EQ(l.rangeAlong, c.along);
        EXPECT_EQ(l.loadShareColumn, c.share);
    }
    // Rows 3 and 4 exclude each other, so each names the other; row 5 has no counterpart and gives
    // -1.
    EXPECT_EQ(LiveLoadExclusiveRow(3), 4);
    EXPECT_EQ(LiveLoadExclusiveRow(4), 3);
    EXPECT_EQ(LiveLoadExclusiveRow(5), -1);
}

TEST_F(LoadScreenRulesTest, LiveLoadRowsKeepWhatThePageDoesNotShow) {
    SLiveLoadSetting rec{};
    InitLiveLoadSetting(&rec);
    rec.loadShare[0][2] = 0.4;        // an H-steel floor shows no load share
    rec.rangeStartAlong[0][2] = 1.0;  // nor y ranges
    rec.rangeEndAcross[0][2] = 3.0;
    // Floor design, first page, steel deck: this layout has neither a share column nor ranges
    // along, so the 0.4 and 1.0 set above can survive only if storing a row leaves hidden fields
    // alone.
    const LiveLoadPageLayout l = GetLiveLoadPageLayout(0, 0, 1);
    const SLiveLoadSetting before = rec;
    // Each row is read and written back unedited; the whole record must come out byte for byte the
    // same.
    for (int r = 0; r < l.dataRows; ++r)
        StoreLiveLoadRow(l, l.firstKind + r, LiveLoadRowOf(l, rec, l.firstKind + r), rec);
    EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);

    // "無" stores 0/0 whatever the grey cells still hold.
    LiveLoadRowInput row = LiveLoadRowOf(l, rec, 2);
    EXPECT_EQ(row.acrossOn, 1);
    // Only the flag is cleared. The row still carries the old end of 3.0, so the zeros below must
    // come from the flag and not from the cell values.
    row.acrossOn = 0;
    StoreLiveLoadRow(l, 2, row, rec);
    EXPECT_EQ(rec.rangeStartAcross[0][2], 0.0);
    EXPECT_EQ(rec.rangeEndAcross[0][2], 0.0);
}

TEST_F(LoadScreenRulesTest, PageSubsetLeavesTheOtherDirection) {
    SLiveLoadSetting page{};
    SLiveLoadSetting dialog{};
    dialog.impact[1][3] = 0.5;
    dialog.impact[1][10] = 0.6;
    page.impact[0][10] = 0.1;
    // Kind 10 lies on this page, so the page's 0.1 is copied over. The 0.6 of the same kind in the
    // other direction must stay, although the page record holds 0 there.
    CopyLiveLoadPageSubset(GetLiveLoadPageLayout(1, 2, 0), page, dialog);
    EXPECT_EQ(dialog.impact[0][10], 0.1);
    EXPECT_EQ(dialog.impact[1][10], 0.6);
    EXPECT_EQ(dialog.impact[1][3], 0.5);
}

// ---- dead loads ----

TEST_F(LoadScreenRulesTest, MiscRowsAndCountZero) {
    std::string names[5] = {"覆工板", "", "", "", ""};
    double q[5] = {0, 0, 0, 0, 0};
    SMiscDeadLoad misc[5];
    // A starting value no collection can give, so the count of 1 must have been written by the
    // call.
    int count = -1;
    CollectMiscRows(0, names, q, count, misc);
    // A name alone makes a row count, even with an intensity of 0.
    EXPECT_EQ(count, 1);
    names[0].clear();
    CollectMiscRows(0, names, q, count, misc);
    EXPECT_EQ(count, 0);
    // The first call left a name in this entry, so the second has to blank it and not merely lower
    // the count.
    EXPECT_EQ(misc[0].name[0], '\0');
    // One row stays open for entry when nothing is counted, and a count above the five entries is
    // held to 5.
    EXPECT_EQ(MiscActiveRows(0), 1);
    EXPECT_EQ(MiscActiveRows(7), 5);
}

TEST_F(LoadScreenRulesTest, NamesAreCutOnACharacterBoundary) {
    // 9 double-byte characters and one half-width: 19 bytes. One more
    // double-byte character would straddle the NUL.
    const std::string fits = "あいうえおかきくけA";
    EXPECT_EQ(FitMiscName(fits), fits);
    // Ten double-byte characters take 20 bytes, which leaves no room for the NUL in the 20-byte
    // field, so the tenth is dropped whole and 18 bytes remain.
    EXPECT_EQ(FitMiscName("あいうえおかきくけこ"), "あいうえおかきくけ");
    std::string names[5] = {"Aあいうえおかきくけこ", "", "", "", ""};
    double q[5] = {1, 0, 0, 0, 0};
    SMiscDeadLoad misc[5];
    int count = 0;
    CollectMiscRows(1, names, q, count, misc);
    // The half-width A shifts the characters to odd offsets: 1 + 10 × 2 = 21 bytes is cut to 1 + 9
    // × 2 = 19, never through the middle of a character.
    EXPECT_EQ(halvane::text::toUtf8(halvane::text::fieldText(misc[0].name, sizeof misc[0].name)),
              "Aあいうえおかきくけ");
    EXPECT_EQ(misc[0].name[19], '\0');
}

TEST_F(LoadScreenRulesTest, MiscIntensityLimitFollowsTheUnits) {
    SMiscDeadLoad misc[5]{};
    halvane::text::setFieldUtf8(misc[1].name, 20, "雪荷重");
    // The value lies between the limits of the two unit systems: accepted under 1, but ten times
    // the 90.00 allowed under 0.
    misc[1].intensity = 900.0;
    int col = 0, row = 0;
    std::string message, caption;
    EXPECT_TRUE(ValidateMiscIntensities(2, misc, &col, &row, message, caption));
    g_UnitSystem = 0;
    EXPECT_FALSE(ValidateMiscIntensities(2, misc, &col, &row, message, caption));
    EXPECT_EQ(message, "雑荷重(雪荷重)が上限値(90.00)を超えた値で入力されています。");
    EXPECT_EQ(caption, "雑荷重");
    EXPECT_EQ(col, 2);
    // The refused entry has index 1, and the cell reported for it is row 2.
    EXPECT_EQ(row, 2);
    // With a count of 1 only the first entry is examined, so the excessive second one does not
    // matter.
    EXPECT_TRUE(ValidateMiscIntensities(1, misc, &col, &row, message, caption));  // not counted
}

TEST_F(LoadScreenRulesTest, ValidateSection) {
    SSelfWeightEntry e{};
    int col = 0, row = 0;
    std::string message, caption;
    // An empty entry is refused for its missing name first, before its zero dimensions.
    EXPECT_FALSE(ValidateSection(1, e, &col, &row, message, caption));
    EXPECT_EQ(message, "形鋼名を入力してください。");
    EXPECT_EQ(caption, "桁受け");
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
    // The entry holds its name in CP932, while the literals here are UTF-8.
    setSectionName(e, halvane::text::toCp932("Ｈ形鋼"));
    e.H = 400;
    e.B = 200;
    e.t1 = 8;
    // Just above the upper limit of 99.0, with the other dimensions acceptable, so the refusal
    // must point at t2 in column 6.
    e.t2 = 100;
    e.intensity = 0.66;
    EXPECT_FALSE(ValidateSection(0, e, &col, &row, message, caption));
    EXPECT_EQ(col, 6);
    EXPECT_EQ(message, "t2を 1.0 ～ 99.0 の範囲で入力してください。");
    e.t2 = 13;
    EXPECT_TRUE(ValidateSection(0, e, &col, &row, message, caption));
    e.intensity = 0.0;  // a member without width gave 0
    EXPECT_FALSE(ValidateSection(0, e, &col, &row, message, caption));
    EXPECT_EQ(col, 7);
}

// ---- arbitrary loads ----

TEST_F(LoadScreenRulesTest, FreeLoadCellsPerType) {
    // The marker depends on load type and cell: an empty string leaves the cell open for entry,
    // while "----" and "←" mark cells the type does not take a value of its own in.
    EXPECT_STREQ(FreeLoadMarker(0, FreeValue::XEnd), "----");
    EXPECT_STREQ(FreeLoadMarker(0, FreeValue::QxEnd), "←");
    EXPECT_STREQ(FreeLoadMarker(1, FreeValue::QyStart), "←");
    EXPECT_STREQ(FreeLoadMarker(2, FreeValue::QxEnd), "");
    EXPECT_STREQ(FreeLoadMarker(2, FreeValue::QyEnd), "----");
    EXPECT_STREQ(FreeLoadMarker(3, FreeValue::QxStart), "----");
    EXPECT_STREQ(FreeLoadMarker(3, FreeValue::QyStart), "");
    // The floor system has one depth column where the other designs have y start and y end.
    // Everything to its right therefore moves one column left, QyEnd from 9 to 8, and YStart has
    // no column at all.
    EXPECT_EQ(FreeLoadColumn(0, FreeValue::Depth), 4);
    EXPECT_EQ(FreeLoadColumn(0, FreeValue::YStart), -1);
    EXPECT_EQ(FreeLoadColumn(1, FreeValue::QyEnd), 9);
    EXPECT_EQ(FreeLoadColumn(0, FreeValue::QyEnd), 8);

    // A point load keeps its x end and, on the floor system, the y range.
    SFreeLoads f{};
    f.endAcross[0] = 2.5;
    f.endAlong[0] = 1.25;
    // The 9s sit in cells a point load does not use; only the 1 (x start) and the 3 (first
    // intensity) may reach the record. Unused positions keep their earlier values, while unused
    // intensities become 0.
    double values[kFreeValueCount] = {1, 9, 9, 9, 3, 9, 9, 9, 9};
    StoreFreeLoadRow(0, 0, 0, values, f);
    EXPECT_EQ(f.startAcross[0], 1.0);
    EXPECT_EQ(f.endAcross[0], 2.5);
    EXPECT_EQ(f.endAlong[0], 1.25);
    EXPECT_EQ(f.value1[0], 3.0);
    EXPECT_EQ(f.value2[0], 0.0);
    EXPECT_EQ(f.value5[0], 0.0);
}

TEST_F(LoadScreenRulesTest, InsertAtNineAndTen) {
    SFreeLoads f{};
    f.count = 9;
    // Each load is recognisable by its start, 1 to 9, so a shift shows up in the values.
    for (int i = 0; i < 9; ++i)
        f.startAcross[i] = i + 1;
    f.type[8] = 2;
    // Index 8 is the last counted load: the new blank one takes its place and the old one, type 2
    // and start 9, moves to index 9.
    ASSERT_EQ(InsertFreeLoad(f, 8), FreeRowOp::Done);
    EXPECT_EQ(f.count, 10);
    EXPECT_EQ(f.type[8], 0);
    EXPECT_EQ(f.startAcross[8], 0.0);
    EXPECT_EQ(f.type[9], 2);
    EXPECT_EQ(f.startAcross[9], 9.0);  // the last load stays

    const SFreeLoads full = f;
    // With all ten places taken an insertion would push the last load out, so it is refused and
    // the record stays untouched.
    EXPECT_EQ(InsertFreeLoad(f, 0), FreeRowOp::Full);
    EXPECT_EQ(std::memcmp(&f, &full, sizeof f), 0);
    EXPECT_STREQ(kFreeLoadFullMessage, "任意荷重数が最大値（10）のため、挿入できません。");

    ASSERT_EQ(DeleteFreeLoad(f, 0), FreeRowOp::Done);
    // Deleting moves the later loads up and blanks the last place, but the count stays as entered;
    // the user is left with an empty tenth row.
    EXPECT_EQ(f.count, 10);
    EXPECT_EQ(f.startAcross[0], 2.0);
    EXPECT_EQ(f.startAcross[9], 0.0);

    f.count = 3;
    const SFreeLoads three = f;
    // With a count of 3 only indices 0 to 2 can be worked on, so 5 and 3 are both refused without
    // a change.
    EXPECT_EQ(InsertFreeLoad(f, 5), FreeRowOp::NotCounted);
    EXPECT_EQ(DeleteFreeLoad(f, 3), FreeRowOp::NotCounted);
    EXPECT_EQ(std::memcmp(&f, &three, sizeof f), 0);
}

TEST_F(LoadScreenRulesTest, FreeLoadValidation) {
    struct Case {
        const char* what;
        int design;
        int type;
        // Kept in the order of FreeValue, because the loop below casts the index to that type.
        double v[kFreeValueCount];  // x0 x1 y0 y1 qx0 qx1 qy0 qy1 depth
        int considerAdjacent;
        FreeLoadFocus focus;
        int col;
        const char* message;  // prefix
    };
    // The limits follow from the fixture. An x end of 4.5 passes the last girder at 4.0. A
    // main-girder load at y = 10 stands where the 1 + 9 m of overhang and span end, so it would
    // act on the adjacent span only. A support load ending at 11 reaches past that same point and
    // is taken only when the adjacent span is considered.
    const Case cases[] = {
        {"point ok", 1, 0, {1, 0, 2, 0, 0.001, 0, 0, 0, 0}, 0, FreeLoadFocus::None, 0, ""},
        {"point below 0.001", 1, 0, {1, 0, 2, 0, 0.0009, 0, 0, 0, 0}, 0, FreeLoadFocus::Cell, 6,
         "集中荷重の開始位置の荷重強度（Ｘ）を 0.001～9999.900の範囲で入力してください｡"},
        {"x beyond the deck", 2, 1, {0, 4.5, 0, 1, 1, 0, 0, 0, 0}, 1, FreeLoadFocus::Cell, 3,
         "等分布荷重の載荷終了位置（Ｘ）を 0.001～4.000"},
        {"x order", 2, 1, {2, 2, 0, 1, 1, 0, 0, 0, 0}, 1, FreeLoadFocus::Cell, 3, "載荷開始位置（ｘ）＜"},
        {"varying x both zero", 1, 2, {0, 1, 0, 1, 0, 0, 0, 0, 0}, 0, FreeLoadFocus::Cell, 6,
         "荷重強度（Ｘ）が開始・終了位置共にゼロ"},
        {"varying x one zero", 1, 2, {0, 1, 0, 1, 0, 2, 0, 0, 0}, 0, FreeLoadFocus::None, 0, ""},
        {"varying y both zero", 3, 3, {0, 1, 0, 1, 5, 5, 0, 0, 0}, 0, FreeLoadFocus::Cell, 8,
         "荷重強度（Ｙ）が開始・終了位置共にゼロ"},
        {"main girder adjacent span only", 1, 0, {0, 0, 10, 0, 1, 0, 0, 0, 0}, 1, FreeLoadFocus::Cell, 4,
         "主桁の設計では"},
        {"support adjacent span, not considered", 2, 1, {0, 1, 2, 11, 1, 0, 0, 0, 0}, 0, FreeLoadFocus::Cell, 5,
         "載荷終了位置（Ｙ）が隣接スパン側"},
        {"support adjacent span, considered", 2, 1, {0, 1, 2, 11, 1, 0, 0, 0, 0}, 1, FreeLoadFocus::None, 0, ""},
        {"floor depth", 0, 1, {0, 1, 0, 0, 1, 0, 0, 0, 0}, 0, FreeLoadFocus::Cell, 4, "奥行き幅を入力"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_CalcConditions.considerAdjacentSpan = c.considerAdjacent;
        // Keeps the load share, left at 0 in these records, from playing a part in the floor case.
        g_CalcConditions.floorDeckSteel = 1;
        SFreeLoads f{};
        f.count = 1;
        f.type[0] = c.type;
        for (int i = 0; i < kFreeValueCount; ++i)
            FreeLoadValue(f, FreeValue(i), 0) = c.v[i];
        int col = 0, row = 0;
        std::string message;
        EXPECT_EQ(ValidateFreeLoads(c.design, f, &col, &row, message), c.focus);
        if (c.focus == FreeLoadFocus::Cell) {
            EXPECT_EQ(col, c.col);
            // The only load has index 0 and is reported as row 3.
            EXPECT_EQ(row, 3);
            // rfind with position 0 matches only at the start, so the expected text is compared as
            // a prefix.
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        }
    }
}

// Without an adjacent span the screen takes a main-girder load on the right
// overhang, as on the left one (the line is 1 + 9 + 1 m).
TEST_F(LoadScreenRulesTest, MainGirderLoadOnEitherOverhang) {
    // With the fixture's 5 m adjacent span, the point load at y = 10 is refused in the validation
    // test above; without one, the same position must be accepted.
    g_ShapeData.adjacentSpan = 0.0;
    // One point on the left overhang, one exactly at the end of the span, and one on the right
    // overhang between 10 and 11 m.
    for (const double y : {0.5, 10.0, 10.5}) {
        SCOPED_TRACE(y);
        SFreeLoads f{};
        f.count = 1;
        FreeLoadValue(f, FreeValue::YStart, 0) = y;
        FreeLoadValue(f, FreeValue::QxStart, 0) = 1.0;
        int col = 0, row = 0;
        std::string message;
        EXPECT_EQ(ValidateFreeLoads(kCheckMainGirder, f, &col, &row, message), FreeLoadFocus::None) << message;
    }
}

TEST_F(LoadScreenRulesTest, FreeLoadFieldsAfterTheLoads) {
    SFreeLoads f{};
    f.impact = 1.5;
    int col = 0, row = 0;
    std::string message;
    // No load is counted, so nothing is refused ahead of the impact factor.
    EXPECT_EQ(ValidateFreeLoads(1, f, &col, &row, message), FreeLoadFocus::Impact);
    EXPECT_EQ(message, "衝撃係数を 0.000 ～ 1.000 の範囲で入力してください。");
    g_CalcConditions.floorDeckSteel = 0;
    f.count = 1;
    f.startAcross[0] = 1.0;
    f.value1[0] = 1.0;
    f.loadShare = 2.0;
    // The impact factor is still 1.5 here, so for this floor the share is reported ahead of it.
    EXPECT_EQ(ValidateFreeLoads(0, f, &col, &row, message), FreeLoadFocus::LoadShare);
}

// A deck-plate floor's share of a load, of the arbitrary loads and of each
// live-load case: 0 would drop the load. One row of the field table holds
// each share to (0, 1]; the screen refuses a share outside it in the words
// its hint shows (the row's range message), naming the share.
TEST_F(LoadScreenRulesTest, ADeckFloorsSharesAreRefusedInTheWordsOfTheirHint) {
    g_CalcConditions.floorDeckSteel = 0;
    const CheckField& free = CheckFieldOf(CheckFieldKey::FreeLoadShare);
    EXPECT_EQ(CheckFieldRangeMessage(free), "任意荷重の荷重分担率を 0.000 より大きく 1.000 以下の値で入力してください。");
    EXPECT_EQ(CheckFieldRangeMessage(LiveLoadShareField(kLoadingOrthogonal)),
              "活荷重の荷重分担率を 0.000 より大きく 1.000 以下の値で入力してください。");
    // Compares addresses: the lookup by direction must return the very row of the field table, not
    // an equal copy.
    EXPECT_EQ(&LiveLoadShareField(kLoadingParallel), &CheckFieldOf(CheckFieldKey::LoadShareParallel));
    struct Case {
        double share;
        bool taken;
    };
    // The lower end is open and the upper closed. A share of 0.00000000001 is refused although it
    // is greater than zero, so the lower limit is not a bare comparison with 0.
    const Case cases[] = {{0.0, false}, {0.00000000001, false}, {0.001, true}, {1.0, true}, {1.001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        SFreeLoads f{};
        f.count = 1;
        f.startAcross[0] = 1.0;
        f.value1[0] = 1.0;
        f.loadShare = c.share;
        int col = 0, row = 0;
        std::string message;
        EXPECT_EQ(ValidateFreeLoads(kCheckFloorSystem, f, &col, &row, message),
                  c.taken ? FreeLoadFocus::None : FreeLoadFocus::LoadShare);
        EXPECT_EQ(message, c.taken ? "" : CheckFieldRangeMessage(free));

        SLiveLoadSetting live{};
        live.enabled[kLoadingOrthogonal][LiveLoadKind::kTLoadA] = 1;
        // The other shares are made valid so that a refusal can come only from the one varied
        // below.
        for (auto& direction : live.loadShare)
            for (double& share : direction)
                share = 1.0;
        live.loadShare[kLoadingOrthogonal][LiveLoadKind::kTLoadA] = c.share;
        std::string title;
        // Drops the text the arbitrary-load check may have left, so that the comparison below sees
        // only the live-load result.
        message.clear();
        // Returns 0 when no share is refused, otherwise the number of the page to show, here 2 for
        // the orthogonal direction.
        const int page = CheckLiveLoadShares(kCheckFloorSystem, live, &col, &row, message, title);
        EXPECT_EQ(page, c.taken ? 0 : 2);
        EXPECT_EQ(message, c.taken ? "" : CheckFieldRangeMessage(LiveLoadShareField(kLoadingOrthogonal)));
        if (!c.taken) {
            // For live loads the row reported is the load kind itself, without the offset seen for
            // arbitrary loads.
            EXPECT_EQ(row, LiveLoadKind::kTLoadA);
        }
    }
}

// ---- main-girder reactions ----

TEST_F(LoadScreenRulesTest, GirderReactionLimits) {
    struct Case {
        int units;
        double value;
        bool ok;
    };
    // Both ends of the range are allowed: 0 and 9999.0 pass under units 1, and 999.9 under units
    // 0, while 0.01 more is refused.
    const Case cases[] = {{0, 999.9, true}, {0, 999.91, false}, {1, 9999.0, true}, {1, 9999.01, false},
                          {1, 0.0, true}, {1, -50.0, false}, {0, -0.001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        g_UnitSystem = c.units;
        SGirderReactions r{};
        r.reactionForShear[1] = c.value;
        int col = 0, row = 0;
        std::string message;
        EXPECT_EQ(ValidateGirderReactions(r, 2, &col, &row, message), c.ok);
        if (!c.ok) {
            EXPECT_EQ(col, 2);
            EXPECT_EQ(row, 3);
            // A negative value gets the range message, with decimals and limit of the unit system;
            // a value above the maximum gets one fixed text for both systems.
            EXPECT_EQ(message, c.value < 0.0 ? (c.units == 1 ? "主桁反力を 0.00 ～ 9999.00 の範囲で入力してください。"
                                                            : "主桁反力を 0.000 ～ 999.900 の範囲で入力してください。")
                                             : "入力の最大値を超えています。\n\n範囲内で入力してください。");
        }
    }
    // Girder counts are held between 1 and 10.
    EXPECT_EQ(BoundedGirderCount(0), 1);
    EXPECT_EQ(BoundedGirderCount(99), 10);
}

} // namespace
