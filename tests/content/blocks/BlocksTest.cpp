#include "content/blocks/Blocks.h"

#include <gtest/gtest.h>

namespace {

TEST(Blocks, EachKindCountsItsPrintLines) {
    content::ItemContent c;
    c.chapterTitle("ボルトの設計");          // 2
    c.sectionTitle("部材", 0);                // 1
    c.subtitle("（１）諸元");                 // 1
    c.text(8, "text");                        // 1
    c.blank(3);                               // 3
    c.blank(0);                               // nothing
    content::Table t;
    t.rows = 5;
    c.table(8, t);                            // 5
    c.legend(12, "σ@_{a}", 16, "：許容");      // 1
    c.formula(16, "σ ＝ @frac{S}{A}");        // 2: a fraction takes two lines
    c.formula(16, "N@_{c} ＝ H");             // 1
    c.pageBreak();                            // 0
    EXPECT_EQ(c.blocks().size(), 10u);
    EXPECT_EQ(c.lines(), 2 + 1 + 1 + 1 + 3 + 5 + 1 + 2 + 1);
}

TEST(Blocks, ALegendKeepsItsFieldsInColumnOrder) {
    content::ItemContent c;
    c.legend({{12, "鋼種"}, {18, "1"}, {19, "：SS400"}});
    ASSERT_EQ(c.blocks().size(), 1u);
    const content::Block& b = c.blocks()[0];
    EXPECT_EQ(b.margin, 12);
    ASSERT_EQ(b.fields.size(), 3u);
    EXPECT_EQ(b.fields[2].column, 19);
    EXPECT_EQ(b.fields[2].text, "：SS400");
}

// Where no page may turn: under a heading (over its blank lines, into the
// next item when it ends its own), between a formula's lines and under the
// text line that heads a formula or a table; not at an item's own page
// break, not between a formula and the text after it.
TEST(Blocks, KeepsWithNextHoldsHeadingsAndFormulasTogether) {
    content::ItemContent c;
    c.heading(2, "任意荷重の設定");   // 0 keeps: a table follows over the blank
    c.blank();                        // 1
    c.table(8, content::Table{});     // 2
    c.text(8, "①");                   // 3 keeps: heads the formula
    c.formula(16, "q ＝ 1");          // 4 keeps
    c.formula(16, "＝ 2");            // 5
    c.text(8, "x");                   // 6 keeps: heads the table
    c.table(8, content::Table{});     // 7
    c.sectionTitle("荷重", 0);        // 8 a break of the item's own follows
    c.pageBreak();                    // 9
    c.subtitle("（１）");             // 10 keeps: heads the next item
    c.blank();                        // 11
    const bool expected[] = {true, false, false, true, true, false, true, false, false, false, true, false};
    ASSERT_EQ(c.blocks().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(content::KeepsWithNext(c.blocks(), i), expected[i]) << i;
    EXPECT_FALSE(content::KeepsWithNext(c.blocks(), std::size(expected)));
}

// A table set beside the one before it adds only the rows it reaches below
// that one and keeps with it; without a table before it, it stands alone.
TEST(Blocks, ATableBesideAnotherAddsOnlyWhatReachesBelowIt) {
    const auto table = [](int rows) {
        content::Table t;
        t.rows = rows;
        return t;
    };
    struct Case {
        int left;
        int right;
        int lines;
    };
    for (const Case& k : {Case{28, 7, 28}, Case{28, 28, 28}, Case{28, 39, 39}}) {
        content::ItemContent c;
        c.table(8, table(k.left));
        c.tableBeside(55, table(k.right));
        c.blank();
        EXPECT_EQ(c.lines(), k.lines + 1) << k.right;
        EXPECT_TRUE(content::KeepsWithNext(c.blocks(), 0));
        EXPECT_FALSE(content::KeepsWithNext(c.blocks(), 1));
    }
    content::ItemContent alone;
    alone.text(8, "x");
    alone.tableBeside(55, table(5));
    EXPECT_FALSE(alone.blocks()[1].beside);
    EXPECT_EQ(alone.lines(), 6);
}

} // namespace
