#include "platform/StringTable.h"

#include <gtest/gtest.h>

using halvane::LoadResourceString;

TEST(StringTable, LooksUpAndMissesQuietly) {
    EXPECT_EQ(LoadResourceString(64062), "床組の設計");
    EXPECT_EQ(LoadResourceString(64070), "ﾎﾞﾙﾄの設計");
    EXPECT_EQ(LoadResourceString(1), "");
    EXPECT_EQ(LoadResourceString(0), "");
}

TEST(StringTable, IdsAreUnique) {
    // The table is gathered from several files; an id defined twice would make
    // one of its texts unreachable.
    for (auto* e = halvane::StringTableBegin(); e + 1 < halvane::StringTableEnd(); ++e)
        EXPECT_NE(e->id, (e + 1)->id) << "string id " << e->id << " defined twice";
}
