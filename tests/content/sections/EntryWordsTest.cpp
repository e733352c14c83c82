/*
 * Checks how the fields of a report entry are packed into the five integers of ItemWords and read
 * back. Each test compares the packed words with literal values and then unpacks them, so a swap
 * made alike in both directions still fails. The pile and reaction functions also take the report
 * item, because the item decides which half holds a field; the other families have one layout per
 * entry type and need only the words.
 */
#include "content/sections/BeamEntryWords.h"
#include "content/sections/BraceEntryWords.h"
#include "content/sections/FreeLoadEntryWords.h"
#include "content/sections/LiveCaseEntryWords.h"
#include "content/sections/PileEntryWords.h"
#include "content/sections/ReactionEntryWords.h"

#include <gtest/gtest.h>

namespace {

// Each layout carries its own fields through a round trip, an unopened
// heading (-1) included, in the halves the report's entries have always
// held them in.
TEST(PileEntryWords, EachLayoutKeepsItsFields) {
    // Only the first two words are listed, since the pile layouts must leave the other three zero.
    struct Case {
        ReportItem item;
        PileEntryWords entry;
        int word0;
        int word1;
    };
    // The same field moves between layouts: section 1 sits in the low half of word 0 for
    // EmbedmentConditions, while section 4 of UltimateBearingCalc goes to the high half of word 1,
    // giving 0x40000, and subsection 1 with member 2 fills word 0 as 0x20001.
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
        // The OR is zero only if all three words are zero.
        EXPECT_EQ(words[2] | words[3] | words[4], 0);
        const PileEntryWords back = UnpackPileEntry(c.item, words);
        // Fields the case leaves unset are compared too, so a layout that doesn't carry a field
        // must give back its default.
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
    // Section -1 must be cut to 0xFFFF before entry 2 goes above it, or its sign bits would
    // overwrite the entry. The parentheses keep the macro from splitting the braces at their
    // commas.
    EXPECT_EQ(words, (ItemWords{0x2FFFF, 1, 0, 0, 0}));
    const BraceEntryWords back = UnpackBraceEntry(words);
    EXPECT_EQ(back.section, -1);
    EXPECT_EQ(back.entry, 2);
    EXPECT_EQ(back.blank, 1);
}

// Every field of the beam, live-load and arbitrary-load families lands in
// its own half of its own word and comes back; an unopened heading (-1)
// takes the whole half and no other.
TEST(FamilyEntryWords, EachFieldKeepsItsHalf) {
    const auto check = [](const auto& entry, const ItemWords& want, auto pack, auto unpack) {
        const ItemWords words = pack(entry);
        EXPECT_EQ(words, want);
        EXPECT_TRUE(unpack(words) == entry);
    };
    // The cast is needed because 0xFFFF0002 doesn't fit an int, and braces reject a narrowing
    // conversion.
    check(BeamEntryWords{.section = 2, .subsection = -1, .blank = 1, .variant = 1},
          ItemWords{static_cast<int>(0xFFFF0002u), 0x10001, 0, 0, 0}, PackBeamEntry, UnpackBeamEntry);
    check(LoadSpecEntryWords{.craneCase = 3, .blank = 1, .variant = 1}, ItemWords{3, 0x10001, 0, 0, 0},
          PackLoadSpecEntry, UnpackLoadSpecEntry);
    // This family uses all five words: listingKind 16 is 0x10 in the low half of word 3, under
    // subsection 4, hence 0x40010.
    check(LiveCaseEntryWords{.number = 2, .effect = 1, .blank = 1, .extra = 1, .member = 3, .direction = 1,
                             .listingKind = 16, .subsection = 4, .memberBlock = 2},
          ItemWords{0x10002, 0x10001, 0x10003, 0x40010, 2}, PackLiveCaseEntry, UnpackLiveCaseEntry);
    check(LiveSummaryEntryWords{.subsection = -1, .effect = 2, .blank = 1, .member = 1},
          ItemWords{0x2FFFF, 0x10001, 0, 0, 0}, PackLiveSummaryEntry, UnpackLiveSummaryEntry);
    check(FreeLoadEntryWords{.subsection = 1, .effect = 1, .blank = 1, .member = 2, .part = 4, .number = 5,
                             .memberNumber = 3},
          ItemWords{0x10001, 0x20001, 0x50004, 3, 0}, PackFreeLoadEntry, UnpackFreeLoadEntry);
}

// Each reaction layout carries the fields of its items, and only those.
TEST(ReactionEntryWords, EachLayoutKeepsItsFields) {
    struct Case {
        ReportItem item;
        ReactionEntryWords entry;
        ItemWords words;
    };
    // Type 3 shows why the item matters: it is the high half of word 1 for FreeReactionInfluence,
    // but the low half of word 2 for FreeReactionNthGirder.
    const Case cases[] = {
        {ReportItem::MainGirderReactionSummary,
         {.subsection = 1, .number = 2, .blank = 1, .kind = 11, .direction = 1, .momentShown = 1, .shearShown = 1},
         {0x20001, 1, 0x1000B, 0x10001, 0}},
        {ReportItem::LiveReactionInfluence,
         {.subsection = 1, .number = 2, .blank = 1, .effect = 1, .kind = 9, .part = 1},
         {0x20001, 0x10001, 9, 1, 0}},
        {ReportItem::PileMaxReactionLive, {.subsection = -1, .kind = 3, .direction = 1}, {0xFFFF, 0, 0x10003, 0, 0}},
        {ReportItem::FreeReactionInfluence,
         {.subsection = 1, .number = 2, .blank = 1, .effect = 1, .type = 3, .position = 2},
         {0x20001, 0x30001, 0x20001, 0, 0}},
        {ReportItem::FreeReactionNthGirder,
         {.number = 2, .blank = 1, .effect = 1, .type = 3, .girder = 4, .groupNumber = 1},
         {0x20001, 0x40001, 0x10003, 0, 0}},
        {ReportItem::PileDeadReactionSelfWeight, {.blank = 1, .part = 1}, {1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ReportItemCode(c.item));
        EXPECT_EQ(PackReactionEntry(c.item, c.entry), c.words);
        // Unpacking starts from the literal words, not from the packed result, so each direction
        // is tested on its own.
        EXPECT_TRUE(UnpackReactionEntry(c.item, c.words) == c.entry);
    }
}

} // namespace
