// The floor-system and main-girder figure requests read back into their
// records: a number outside the records gives no record (no figure in
// either output), the arbitrary-load numbers are bounded.

#include "content/figures/FigureRequests.h"

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/ResultRecords.h"

#include <gtest/gtest.h>

namespace {

content::FigureRequest requestOf(int a, int b, int c, int d) {
    content::FigureRequest r;
    r.args = {a, b, c, d};
    return r;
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
            halvane::figure::FloorLiveCaseFigureOf(requestOf(c.effect, c.direction, c.member, c.listingKind),
                                                   g_FloorResults);
        ASSERT_EQ(f.record != nullptr, c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.record, &g_FloorResults[c.effect].caseRecords[c.direction][c.kind][c.member]);
    }
}

TEST(FigureRequests, GirderLiveCaseOutsideTheRecordsHasNone) {
    EXPECT_NE(halvane::figure::GirderLiveFigureOf(requestOf(0, 1, 0, 2), &g_GirderResults).record, nullptr);
    EXPECT_EQ(halvane::figure::GirderLiveFigureOf(requestOf(0, 2, 0, 2), &g_GirderResults).record, nullptr);
    EXPECT_EQ(halvane::figure::GirderLiveFigureOf(requestOf(0, 0, 0, 99), &g_GirderResults).record, nullptr);
}

TEST(FigureRequests, ArbitraryLoadNumbersAreBounded) {
    const halvane::figure::FreeLoadFigure f = halvane::figure::FreeLoadFigureOf(requestOf(2, 5, 99, -3));
    EXPECT_EQ(f.check, 2);
    EXPECT_EQ(f.effect, 1);
    EXPECT_EQ(f.member, kMaxCheckMembers - 1);
    EXPECT_EQ(f.part, 0);
    EXPECT_EQ(f.girderBlock(&g_GirderResults), &g_GirderResults.effect[1].freeLoads[kMaxCheckMembers - 1]);
    EXPECT_EQ(f.floorBlock(g_FloorResults), &g_FloorResults[1].freeLoadBlocks[kMaxCheckMembers - 1]);
}

} // namespace
