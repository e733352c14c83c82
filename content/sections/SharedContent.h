#pragma once
// The content many report items share.

#include <string>

// The title of a design check as the string table holds it ("床組の設計" ...
// "ﾎﾞﾙﾄの設計"); "" outside 0..8.
std::string CheckTitleText(int check);
