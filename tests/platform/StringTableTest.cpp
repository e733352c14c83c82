/*
 * Checks the string table from both sides: by number and by named id through the lookup, and by
 * reading the table's source files line by line. Lookups answer an unknown id with an empty
 * string, which is why an empty result counts as a missing text in the later tests. The source
 * files are read at run time from HALVANE_SOURCE_DIR, so the source tree must be present where the
 * tests run. The ring loader is checked last, for results that are copied and kept across further
 * calls.
 */
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

using halvane::LoadResourceString;

TEST(StringTable, LooksUpAndMissesQuietly) {
    EXPECT_EQ(LoadResourceString(64062), "床組の設計");
    EXPECT_EQ(LoadResourceString(64070), "ﾎﾞﾙﾄの設計");
    // Undefined ids, zero included, give an empty text instead of an error.
    EXPECT_EQ(LoadResourceString(1), "");
    EXPECT_EQ(LoadResourceString(0), "");
}

TEST(StringTable, IdsAreUnique) {
    // The table is gathered from several files; an id defined twice would make
    // one of its texts unreachable. Read from the files the build gathers.
    std::map<unsigned, std::string> seen;
    // Counted so that a folder without matching entries cannot pass by checking nothing.
    int entries = 0;
    for (const auto& part : std::filesystem::directory_iterator(std::string(HALVANE_SOURCE_DIR) + "/res/strings")) {
        if (part.path().extension() != ".inc")
            continue;
        std::ifstream in(part.path());
        std::string line;
        for (int lineNo = 1; std::getline(in, line); ++lineNo) {
            // An entry is recognised only when STR( stands at the very start of its line; an
            // indented one is not counted or checked.
            if (line.rfind("STR(", 0) != 0)
                continue;
            ++entries;
            // Skips the four characters of "STR(" and stops at the first non-digit, so "STR(64062,
            // ..." gives 64062. The id must be decimal: "0x10" would read as 0. With no number at
            // all stoul throws, which fails the test.
            const unsigned id = static_cast<unsigned>(std::stoul(line.substr(4)));
            const std::string where = part.path().filename().string() + ":" + std::to_string(lineNo);
            // emplace leaves an existing entry alone, so on a duplicate `it` still holds the place
            // seen first and the message names both. Folder order is unspecified, so which of two
            // files counts as first may vary.
            const auto [it, added] = seen.emplace(id, where);
            EXPECT_TRUE(added) << "string id " << id << " defined at " << it->second << " and " << where;
            // Ties the files to the built table: an entry that was not built in, or whose text is
            // empty, fails here with its file and line.
            EXPECT_NE(LoadResourceString(id), "") << where;
        }
    }
    EXPECT_GT(entries, 0);
}

TEST(StringTable, NamedIdsLeadToTheirTexts) {
    // A mistyped id would show another message, or none, where the code asks
    // for one by name.
    namespace str = halvane::str;
    // Each part is a piece of the expected text, compared literally: "%.2lf" is matched as
    // characters and nothing is formatted. A new named id needs a row here to be covered, with a
    // part that sets its text apart from its neighbours' where possible.
    const struct {
        unsigned id;
        const char* part;
    } named[] = {
        {str::kRange2Decimals, "%.2lf ～ %.2lf の範囲"},
        {str::kRange3Decimals, "%.3lf ～ %.3lf の範囲"},
        {str::kRangeIntegers, "%d ～ %d の範囲"},
        {str::kNamedRange1Decimal, "%sを %.1lf"},
        {str::kNamedRange2Decimals, "%sを %.2lf"},
        {str::kNamedRange3Decimals, "%sを %.3lf"},
        {str::kNamedRangeIntegers, "%sを %d"},
        {str::kNamedRange0Decimals, "%sを %.0lf"},
        {str::kNamedRatio3Decimals, "%sを %.3lf"},
        {str::kNamedRange4Decimals, "%sを %.4lf"},
        {str::kBracingRange3Decimals, "%.3lf ～ %.3lf の範囲"},
        {str::kConditionRange3Decimals, "%.3lf ～ %.3lf の範囲"},
        {str::kConditionRange1Decimal, "%.1lf ～ %.1lf の範囲"},
        {str::kRangeWholeNumbers, "%.0lf ～ %.0lf の範囲"},
        {str::kLoadRangeOrder, "開始位置 ＜ 終了位置"},
        {str::kTrialIntervalRange, "荷重の移動間隔"},
        {str::kCheckTitleFirst, "床組の設計"},
        {str::kLiveLoadNameFirst, "Ｔ荷重"},
        {str::kLiveLoadKindFirst, "Ｔ荷重(旧活荷重)"},
        {str::kSectionNameFirst, "Ｈ形鋼"},
        {str::kSoilNameFirst, "砂質土"},
        {str::kOkHint, "保存して、ｳｨﾝﾄﾞｳを閉じ"},
        {str::kCancelHint, "破棄し"},
        {str::kResetHint, "初期状態に戻します"},
        {str::kNextHint, "次画面へ"},
        {str::kPreviousHint, "前画面へ"},
        {str::kConditionRangeIntegers, "%d ～ %d の範囲"},
        {str::kChooseCheckHint, "\"○\"を選択"},
        {str::kChooseCheckHintOther, "\"○\"を選択"},
        {str::kLoadingRangeHint, "載荷範囲を考慮する"},
        {str::kCraneListHint, "重機ﾌｧｲﾙ一覧"},
        {str::kDeleteRowHint, "選択行のﾃﾞｰﾀを削除"},
        {str::kCopyInsertRowHint, "複写挿入"},
        {str::kWeightOrder, "Ｗ%d ＞ Ｗ%d"},
        {str::kPositionPairFault, "間に不正な入力"},
        {str::kGirderOrder, "主桁位置を変更"},
        {str::kPileOrder, "杭位置を変更"},
        {str::kGirderCountHint, "主桁本数"},
        {str::kGirderPositionTitle, "主桁位置"},
        {str::kPilePositionTitle, "杭位置"},
        {str::kGirderCellHint, "設置間隔"},
        {str::kPileCellHint, "杭間隔"},
        {str::kPileCountHint, "杭本数"},
        {str::kAskToSave, "変更を保存しますか"},
        {str::kSaveFailed, "保存できませんでした"},
        {str::kNoCatalogue, "重機ﾌｧｲﾙが見つかりません"},
        {str::kSoilLayerCountRange, "土層数"},
        {str::kDeleteRowsQuestion, "削除してよろしいですか"},
        {str::kDeleteRowsTitle, "削除確認"},
        {str::kCannotInsertRows, "挿入することができません"},
        {str::kInsertRowsTitle, "挿入"},
        {str::kInsertDropsLayers, "最大土層数を超える"},
        {str::kFloatExceedsSpacing, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ%s"},
        {str::kSharesDoNotSumToOne, "Σ(α[n]) = 1"},
        {str::kSaveAsDefaultsQuestion, "初期値として保存"},
        {str::kTipShapeQuestion, "杭先端の形状が変更"},
        {str::kManualFileName, ".pdf"},
    };
    // An id without a text gives "", in which no part is found, so a missing text fails the same
    // way as a wrong one.
    for (const auto& n : named)
        EXPECT_NE(LoadResourceString(n.id).find(n.part), std::string_view::npos) << "string id " << n.id;
    // The floor system's refusals follow their first id.
    EXPECT_NE(LoadResourceString(str::kFloorMessageFirst + 1).find("主桁の設置間隔"), std::string_view::npos);
}

// `first` is taken as a std::string before twelve further loads of another id and compared after
// them, so it must still hold the text of 64062. An unknown id gives an empty text here too.
TEST(StringLoaders, CopiesOutlastLaterCalls) {
    const std::string first = LoadStringRing(64062);
    std::string later;
    for (int k = 0; k < 12; ++k)
        later = LoadStringRing(64063);
    EXPECT_EQ(first, "床組の設計");
    EXPECT_EQ(later, "主桁の設計");
    EXPECT_EQ(LoadStringRing(1), "");
}
