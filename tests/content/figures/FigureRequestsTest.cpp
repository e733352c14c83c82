// The floor-system and main-girder figure requests read back into their
// records: a number outside the records gives no record (no figure in
// either output), the arbitrary-load numbers are bounded.

#include "content/figures/FigureRequests.h"
#include "content/sections/ReactionContent.h"

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/ResultRecords.h"

#include <gtest/gtest.h>

namespace {

content::FigureRequest liveCaseOf(int effect, int direction, int member, int listingKind) {
    return {content::ContentFigure::FloorLiveCase, content::LiveCaseNumbers{effect, direction, member, listingKind},
            0};
}

TEST(FigureRequests, FloorLiveCaseFindsItsRecordOrNone) {
    struct Case {
        int effect, direction, member, listingKind;
        bool found;
        int kind;
    };
    const Case cases[] = {
        {1, 1, 2, 3, true, 2},
        {0, 0, 0, 11, true, 9},   // the second part of the old L load shares its record
        {2, 0, 0, 1, false, 0},   // past the effects
        {0, 2, 0, 1, false, 0},
        {0, 0, kMaxCheckMembers, 1, false, 0},
        {0, 0, -1, 1, false, 0},
        {0, 0, 0, 0, false, 0},   // no listing kind 0
        {0, 0, 0, 16, false, 0},  // the arbitrary loads have no case record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.effect << " " << c.direction << " " << c.member << " " << c.listingKind);
        const halvane::figure::FloorLiveCaseFigure f =
            halvane::figure::FloorLiveCaseFigureOf(liveCaseOf(c.effect, c.direction, c.member, c.listingKind),
                                                   g_FloorResults);
        ASSERT_EQ(f.record != nullptr, c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.record, &g_FloorResults[c.effect].caseRecords[c.direction][c.kind][c.member]);
    }
}

TEST(FigureRequests, GirderLiveCaseOutsideTheRecordsHasNone) {
    EXPECT_NE(halvane::figure::GirderLiveFigureOf(liveCaseOf(0, 1, 0, 2), &g_GirderResults).record, nullptr);
    EXPECT_EQ(halvane::figure::GirderLiveFigureOf(liveCaseOf(0, 2, 0, 2), &g_GirderResults).record, nullptr);
    EXPECT_EQ(halvane::figure::GirderLiveFigureOf(liveCaseOf(0, 0, 0, 99), &g_GirderResults).record, nullptr);
}

TEST(FigureRequests, ArbitraryLoadNumbersAreBounded) {
    const halvane::figure::FreeLoadFigure f = halvane::figure::FreeLoadFigureOf(
        {content::ContentFigure::FreeLoadAlong, content::FreeLoadNumbers{5, 99, -3}, 2});
    EXPECT_EQ(f.check, 2);
    EXPECT_EQ(f.effect, 1);
    EXPECT_EQ(f.member, kMaxCheckMembers - 1);
    EXPECT_EQ(f.part, 0);
    EXPECT_EQ(f.girderBlock(&g_GirderResults), &g_GirderResults.effect[1].freeLoads[kMaxCheckMembers - 1]);
    EXPECT_EQ(f.floorBlock(g_FloorResults), &g_FloorResults[1].freeLoadBlocks[kMaxCheckMembers - 1]);
}

// Numbers of another figure's kind read as none: a live case without its
// own numbers finds no record, whatever the other numbers say.
TEST(FigureRequests, OtherFiguresNumbersGiveNoRecord) {
    const content::FigureRequest freeLoad{content::ContentFigure::FloorLiveCase, content::FreeLoadNumbers{0, 0, 1}, 0};
    EXPECT_EQ(halvane::figure::FloorLiveCaseFigureOf(freeLoad, g_FloorResults).record, nullptr);
    EXPECT_EQ(halvane::figure::GirderLiveFigureOf(freeLoad, &g_GirderResults).record, nullptr);
    const content::FigureRequest live{content::ContentFigure::FreeLoadAlong, content::LiveCaseNumbers{1, 1, 2, 3}, 1};
    const halvane::figure::FreeLoadFigure f = halvane::figure::FreeLoadFigureOf(live);
    EXPECT_EQ(f.check, 1);
    EXPECT_EQ(f.effect, 0);
    EXPECT_EQ(f.member, 0);
    EXPECT_EQ(f.part, 0);
}

// A reaction figure's request keeps the numbers its figure reads, each in
// its own place, and zero the rest; the check is the request's.
TEST(FigureRequests, ReactionCasesComeBackWhole) {
    using content::ContentFigure;
    ReactionFigureCase all;
    all.check = 3;
    all.effect = 1;
    all.direction = 2;
    all.part = 5;
    all.kind = 11;
    all.group = 6;
    all.girder = 4;
    all.rows = 7;
    struct Case {
        ContentFigure figure;
        ReactionFigureCase want;   // check, effect, direction, part, kind, group, girder, rows
    };
    const Case cases[] = {
        {ContentFigure::LiveReactionInfluence, {3, 1, 2, 5, 11, 0, 0, 0}},
        {ContentFigure::LiveReactionAlong, {3, 1, 2, 5, 11, 0, 0, 0}},
        {ContentFigure::PileReactionLive, {3, 0, 2, 0, 11, 0, 0, 0}},
        {ContentFigure::FreeReactionInfluence, {3, 1, 0, 0, 0, 6, 0, 7}},
        {ContentFigure::FreeReactionAlong, {3, 1, 0, 0, 0, 6, 4, 0}},
        {ContentFigure::PileReactionFree, {3, 0, 0, 0, 0, 6, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.figure));
        const content::FigureRequest request = ReactionFigureRequest(c.figure, all);
        EXPECT_EQ(request.figure, c.figure);
        EXPECT_EQ(request.check, 3);
        const ReactionFigureCase back = ReactionFigureCaseOf(request);
        EXPECT_EQ(back.check, c.want.check);
        EXPECT_EQ(back.effect, c.want.effect);
        EXPECT_EQ(back.direction, c.want.direction);
        EXPECT_EQ(back.part, c.want.part);
        EXPECT_EQ(back.kind, c.want.kind);
        EXPECT_EQ(back.group, c.want.group);
        EXPECT_EQ(back.girder, c.want.girder);
        EXPECT_EQ(back.rows, c.want.rows);
    }
}

} // namespace
