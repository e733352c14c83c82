#include "platform/RecordText.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

// A namespace, not a using-directive, which would reach the next files of a unity batch.
namespace halvane::text {

TEST(RecordText, NamesShowAsTheyReadAndNeverAsMarkupOrALineOfTheirOwn) {
    struct Case {
        const char* what;
        std::string cp932;
        const char* utf8;
    };
    const Case cases[] = {
        {"plain", toCp932("35tｸﾛｰﾗｸﾚｰﾝ"), "35tｸﾛｰﾗｸﾚｰﾝ"},
        {"semicolons and equals stay", "a;b=c", "a;b=c"},
        {"line ends", "AB\r\n@f;\nCD", "AB  ＠f; CD"},
        {"other controls", std::string("a\tb\x7F" "c\x01", 6), "a b c "},
        {"viewer scripts and groups", "x@_{1}@^{2}", "x＠＿｛1｝＠＾｛2｝"},
        {"print markers", "H_300^2~a`", "H＿300＾2～a｀"},
        // Their CP932 second bytes are '@', '^', '_', '`', '{', '}' and '~'.
        {"second bytes are no mark-up", toCp932("ァ／＼～＋±×"), "ァ／＼～＋±×"},
        {"lone lead byte", "A\x81", "A?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string got = recordText(c.cp932);
        EXPECT_EQ(got, c.utf8);
        // Every stand-in has a CP932 code: the document keeps it.
        std::string back;
        EXPECT_TRUE(utf8ToCp932(got, back));
    }
}

TEST(RecordText, OneLineKeepsDoubleByteCharactersWhole) {
    const std::string cp = toCp932("床\n組") + "\x1F";
    EXPECT_EQ(oneLineText(cp), toCp932("床 組") + " ");
    EXPECT_EQ(oneLineText(""), "");
}

} // namespace halvane::text
