#include "content/sections/BraceEntryWords.h"
#include "content/sections/PileEntryWords.h"

#include <gtest/gtest.h>

namespace {

// Each layout carries its own fields through a round trip, an unopened
// heading (-1) included, in the halves the report's entries have always
// held them in.
TEST(PileEntryWords, EachLayoutKeepsItsFields) {
    struct Case {
        ReportItem item;
        PileEntryWords entry;
        int word0;
        int word1;
    };
    const Case cases[] = {
        {ReportItem::EmbedmentConditions, {.section = 1, .subsection = -1, .blank = 1}, static_cast<int>(0xFFFF0001u), 0x1},
        {ReportItem::PileHeadMoment, {.section = 6, .subsection = 0, .axis = 1, .blank = 1}, 0x6, 0x10001},
        {ReportItem::UltimateBearingCalc, {.section = 4, .subsection = 1, .member = 2, .blank = 0}, 0x20001, 0x40000},
        {ReportItem::PileSubgradeReaction, {.section = 5, .member = 1, .axis = 1, .blank = 1}, 0x10005, 0x10001},
        {ReportItem::PileStressCheck, {.section = -1, .member = 3, .blank = 1}, 0x3FFFF, 0x1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ReportItemCode(c.item));
        const ItemWords words = PackPileEntry(c.item, c.entry);
        EXPECT_EQ(words[0], c.word0);
        EXPECT_EQ(words[1], c.word1);
        EXPECT_EQ(words[2] | words[3] | words[4], 0);
        const PileEntryWords back = UnpackPileEntry(c.item, words);
        EXPECT_EQ(back.section, c.entry.section);
        EXPECT_EQ(back.subsection, c.entry.subsection);
        EXPECT_EQ(back.member, c.entry.member);
        EXPECT_EQ(back.axis, c.entry.axis);
        EXPECT_EQ(back.blank, c.entry.blank);
    }
}

TEST(BraceEntryWords, KeepsSectionPlaceAndBlank) {
    const BraceEntryWords entry{.section = -1, .entry = 2, .blank = 1};
    const ItemWords words = PackBraceEntry(entry);
    EXPECT_EQ(words, (ItemWords{0x2FFFF, 1, 0, 0, 0}));
    const BraceEntryWords back = UnpackBraceEntry(words);
    EXPECT_EQ(back.section, -1);
    EXPECT_EQ(back.entry, 2);
    EXPECT_EQ(back.blank, 1);
}

} // namespace
