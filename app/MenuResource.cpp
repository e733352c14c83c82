/*
 * Keeps a menu and its shortcuts as constant tables and hands each out as a pointer with a count.
 * The menu is a flat list in display order: a line belongs to the nearest popup line above it
 * whose level is one lower. MenuPathOf relies on that order, since it rebuilds a command's parents
 * from the popup lines it has passed, so moving a line also changes its path.
 */
#include "app/MenuResource.h"

#include <iterator>
#include <string_view>

namespace halvane::menu {
namespace {

// Menu 128. The recent files replace the item 57616 at run time; the manual
// item is inserted before 57664 when the manual exists.
constexpr MenuLine kMenu128[] = {
    {0, kPopup, "ﾌｧｲﾙ(&F)"},
    {1, 57600, "新規作成(&N)\tCtrl+N"},
    {1, 57601, "開く(&O)...\tCtrl+O"},
    {1, 57603, "上書き保存(&S)\tCtrl+S"},
    {1, 57604, "名前を付けて保存(&A)..."},
    {1, 32900, "設計補助(&W)"},
    {1, kSeparator, nullptr},
    {1, 108, "一括出力(&P)..."},
    {1, kSeparator, nullptr},
    {1, 57616, "最新のﾌｧｲﾙ"},
    {1, kSeparator, nullptr},
    {1, 57665, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"},
    {0, kPopup, "共通(&C)"},
    {1, 32881, "単位系選択(&U)..."},
    {1, kSeparator, nullptr},
    {1, 32771, "形状ﾃﾞｰﾀ(&K)..."},
    {1, 32772, "計算条件(&C)..."},
    {1, 32773, "土層ﾃﾞｰﾀ(&S)..."},
    {1, 32781, "極限支持力算出式(&F)..."},
    {1, kSeparator, nullptr},
    {1, kPopup, "活荷重ﾃﾞｰﾀ(&L)"},
    {2, 32775, "Ｔ荷重－旧活荷重(&T)..."},
    {2, 32830, "Ｔ荷重－Ａ活荷重(&A)..."},
    {2, 32831, "Ｔ荷重－Ｂ活荷重(&B)..."},
    {2, 32777, "Ｌ荷重－旧活荷重(&L)..."},
    {2, 32832, "Ｌ荷重－Ａ活荷重(&M)..."},
    {2, 32833, "Ｌ荷重－Ｂ活荷重(&N)..."},
    {2, 32779, "ｸﾛｰﾗｸﾚｰﾝ(&R)..."},
    {2, 32780, "ﾄﾗｯｸｸﾚｰﾝ(&C)..."},
    {0, kPopup, "条件(&N)"},
    {1, kPopup, "床組の設計(&Y)"},
    {2, 32783, "活荷重の設定(&L)..."},
    {2, 32784, "検討部材の設定(&B)..."},
    {2, 32785, "死荷重の設定(&D)..."},
    {2, 32888, "任意荷重の設定(&F)..."},
    {1, kPopup, "主桁の設計(&S)"},
    {2, 32787, "活荷重の設定(&L)..."},
    {2, 32788, "検討部材の設定(&B)..."},
    {2, 32789, "死荷重の設定(&D)..."},
    {2, 32889, "任意荷重の設定(&F)..."},
    {1, kPopup, "桁受けの設計(&K)"},
    {2, 32791, "活荷重の設定(&L)..."},
    {2, 32792, "検討部材の設定(&B)..."},
    {2, 32793, "死荷重の設定(&D)..."},
    {2, 32890, "任意荷重の設定(&F)..."},
    {2, 32880, "主桁反力の設定(&S)..."},
    {1, kPopup, "中間杭の最大反力(&C)"},
    {2, 32795, "活荷重の設定(&L)..."},
    {2, 32797, "死荷重の設定(&D)..."},
    {2, 32891, "任意荷重の設定(&F)..."},
    {1, kPopup, "必要根入れ長の計算(&N)"},
    {2, 32872, "計算条件の設定(&J)..."},
    {2, 32873, "検討部材の設定(&B)..."},
    {1, kPopup, "杭の設計(&U)"},
    {2, 32874, "計算条件の設定(&J)..."},
    {2, 32875, "検討部材の設定(&B)..."},
    {1, kPopup, "斜材の設計(&Z)"},
    {2, 32876, "計算条件の設定(&J)..."},
    {2, 32877, "検討部材の設定(&B)..."},
    {1, kPopup, "水平つなぎ材の設計(&H)"},
    {2, 32879, "計算条件の設定(&J)..."},
    {2, 32878, "検討部材の設定(&B)..."},
    {1, 32803, "ﾎﾞﾙﾄの設計(&B)..."},
    {0, kPopup, "計算(&L)"},
    {1, 32807, "床組の設計"},
    {1, 32808, "主桁の設計"},
    {1, 32809, "桁受けの設計"},
    {1, 32810, "中間杭の最大反力"},
    {1, 32811, "必要根入れ長の計算"},
    {1, 32812, "杭の設計"},
    {1, 32813, "斜材の設計"},
    {1, 32814, "水平つなぎ材の設計"},
    {1, 32815, "ﾎﾞﾙﾄの設計"},
    {0, kPopup, "結果(&R)"},
    {1, 32816, "床組の設計..."},
    {1, 32817, "主桁の設計..."},
    {1, 32818, "桁受けの設計..."},
    {1, 32819, "中間杭の最大反力..."},
    {1, 32820, "必要根入れ長の計算..."},
    {1, 32821, "杭の設計..."},
    {1, 32822, "斜材の設計..."},
    {1, 32823, "水平つなぎ材の設計..."},
    {1, 32824, "ﾎﾞﾙﾄの設計..."},
    {0, kPopup, "登録(&E)"},
    {1, 32825, "部材(&B)..."},
    {1, 32827, "ｸﾛｰﾗｸﾚｰﾝ(&C)..."},
    {1, 32828, "ﾄﾗｯｸｸﾚｰﾝ(&T)..."},
    {0, kPopup, "表示(&V)"},
    {1, 59392, "ﾂｰﾙ ﾊﾞｰ(&T)"},
    {1, 59393, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"},
    {1, kSeparator, nullptr},
    {1, 32834, "ｵﾌﾟｼｮﾝ(&O)..."},
    {0, kPopup, "ﾍﾙﾌﾟ(&H)"},
    {1, 57664, "ﾊﾞｰｼﾞｮﾝ情報(&A)..."},
};

// The same keys stand after the tab in the texts of kMenu128. Nothing ties the two tables
// together, so a changed shortcut has to be edited in both.
constexpr Accelerator kAccelerators128[] = {
    {"Ctrl+N", 57600},
    {"Ctrl+O", 57601},
    {"Ctrl+S", 57603},
};

} // namespace

// `count` is written without a null test. The table has static storage, so the pointer stays valid
// for the whole run and is not the caller's to free.
const MenuLine* Menu128(int* count) {
    *count = int(std::size(kMenu128));
    return kMenu128;
}

// One pass that remembers the latest popup text of each level and stops at the first line with the
// id. For 32775, popups[0] is "共通" and popups[1] "活荷重ﾃﾞｰﾀ", which gives "共通 > 活荷重ﾃﾞｰﾀ > Ｔ荷重－旧活荷重".
std::string MenuPathOf(int command) {
    constexpr int kMaxDepth = 4;
    std::string_view popups[kMaxDepth];
    const auto plain = [](std::string_view text) {
        text = text.substr(0, text.find('\t'));
        if (const std::size_t key = text.find("(&"); key != std::string_view::npos)
            text = text.substr(0, key);
        // The cut at "(&" already drops dots behind an access key; this loop serves texts without
        // one, such as "床組の設計...".
        while (!text.empty() && text.back() == '.')
            text.remove_suffix(1);
        return text;
    };
    for (const MenuLine& line : kMenu128) {
        // Separators have a null text, which must not reach a string_view. The level test keeps
        // the index inside popups; a command at level 4 or deeper would not be found.
        if (line.level < 0 || line.level >= kMaxDepth || !line.text)
            continue;
        if (line.id == kPopup) {
            // Deeper entries may stay stale: at 32803 popups[1] still holds "水平つなぎ材の設計", but a
            // level 1 command reads only popups[0].
            popups[line.level] = plain(line.text);
            continue;
        }
        if (line.id != command)
            continue;
        std::string path;
        for (int level = 0; level < line.level; ++level)
            path.append(popups[level]).append(" > ");
        return path.append(plain(line.text));
    }
    return {};
}

const Accelerator* Accelerators128(int* count) {
    *count = int(std::size(kAccelerators128));
    return kAccelerators128;
}

} // namespace halvane::menu
