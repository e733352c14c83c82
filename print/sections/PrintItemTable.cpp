#include "print/sections/PrintItemTable.h"

bool PrintItemTable::Dispatch(PrintItemContext& context, int code, const int* words) const {
    const PrintItemFunction function = m_functions.Of(code);
    if (function == nullptr)
        return false;
    const ItemWords passed = ItemWordsOf(code, words);
    function(context, passed.data());
    return true;
}
