#include "platform/Text.h"

#include <gtest/gtest.h>

// A namespace, not a using-directive, which would reach the next files of a unity batch.
namespace halvane::text {

TEST(Text, MicrosoftCharactersSurviveRoundTrip) {
    // These map only under the CP932 table, not under plain Shift_JIS.
    for (const char* s : {"～", "－", "①", "≦", "ﾌｧｲﾙ", "床組", "tf･m", "（kgf/cm^2`）"}) {
        SCOPED_TRACE(s);
        std::string cp;
        ASSERT_TRUE(utf8ToCp932(s, cp));
        EXPECT_EQ(toUtf8(cp), s);
    }
}

TEST(Text, WidthsCountHalfWidthCells) {
    struct Case { const char* text; int width; };
    const Case cases[] = {{"ﾌｧｲﾙ", 4}, {"床組", 4}, {"abc", 3}, {"", 0}, {"H-300×300", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(displayWidth(c.text), c.width);
    }
}

TEST(Text, UnmappableCharacterIsAnErrorNotALoss) {
    std::string cp = "stale";
    EXPECT_FALSE(utf8ToCp932("a\xF0\x9F\x98\x80z", cp)); // an emoji has no CP932 code
    EXPECT_TRUE(cp.empty());
    EXPECT_EQ(toCp932("a\xF0\x9F\x98\x80z"), "a?z");
    EXPECT_EQ(toUtf8("a\x81"), "a?"); // a lead byte without its trail byte shows, never vanishes
}

// A word met again converts as it did the first time, within any text, an
// unmappable one too; a broken sequence still stands for as many bytes as
// its lead byte announces.
TEST(Text, WordsConvertAlikeWhereverTheyStand) {
    const std::string floor = "\x8F\xB0\x91\x67"; // 床組
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(toCp932("W=床組 12.5, 床組①"), "W=" + floor + " 12.5, " + floor + "\x87\x40");
        EXPECT_EQ(toCp932("床組\xF0\x9F\x98\x80x床組"), floor + "?x" + floor);
        std::string cp = "stale";
        EXPECT_FALSE(utf8ToCp932("ok 床組\xF0\x9F\x98\x80", cp));
        EXPECT_TRUE(cp.empty());
        EXPECT_TRUE(utf8ToCp932("ok 床組", cp));
        EXPECT_EQ(cp, "ok " + floor);
        EXPECT_EQ(toCp932("床組\xE5" "ab c"), floor + "? c");
    }
}

TEST(Text, CutNeverSplitsADoubleByteCharacter) {
    // 19 single-byte characters then a double-byte one: a 20-byte cut must stop
    // before it rather than keep its lead byte.
    const std::string cp = toCp932("1234567890123456789床");
    ASSERT_EQ(cp.size(), 21u);
    EXPECT_EQ(cutCp932(cp, 20).size(), 19u);
    EXPECT_EQ(cutCp932(cp, 21).size(), 21u);
    const std::string kana = toCp932("ﾌｧｲﾙﾌｧｲﾙﾌｧｲﾙﾌｧｲﾙﾌｧｲﾙﾌｧｲﾙ"); // single-byte katakana
    EXPECT_EQ(cutCp932(kana, 20).size(), 20u);
    EXPECT_EQ(cutUtf8ToWidth("床組床組床組床組床組床組", 21), "床組床組床組床組床組");
}

TEST(Text, FixedFieldsAreCutAndTerminated) {
    char field[8];
    setFieldUtf8(field, sizeof field, "主桁主桁主桁"); // 12 bytes into 7 usable
    EXPECT_EQ(fieldText(field, sizeof field).size(), 6u);
    EXPECT_EQ(field[7], '\0');
    const char full[4] = {'a', 'b', 'c', 'd'}; // no NUL inside the field
    EXPECT_EQ(fieldText(full, sizeof full), "abcd");
}

} // namespace halvane::text
