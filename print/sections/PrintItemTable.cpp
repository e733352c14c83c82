#include "print/sections/PrintItemTable.h"

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "print/sections/ContentPainter.h"

bool PrintItemTable::Dispatch(PrintItemContext& context, int code, const int* words) const {
    const ItemWords passed = ItemWordsOf(code, words);
    if (const ContentBuilder builder = ContentBuilderOf(code)) {
        content::ItemContent content;
        builder(content, &context.document, passed);
        PaintItemContent(context, content);
        return true;
    }
    const PrintItemFunction function = m_functions.Of(code);
    if (function == nullptr)
        return false;
    function(context, passed.data());
    return true;
}

bool PrintItemTable::Prints(int code) const { return ContentBuilderOf(code) != nullptr || m_functions.Of(code) != nullptr; }
