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

} // namespace
