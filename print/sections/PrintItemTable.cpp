#include "print/sections/PrintItemTable.h"

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "print/sections/ContentPainter.h"

bool PrintItemTable::Dispatch(PrintItemContext& context, int code, const int* words) const {
    const ItemWords passed = ItemWordsOf(code, words);
    // A function bound to the item prints it; no item is both bound and built
    // (the table's test holds that), so this order serves stand-ins alone.
    if (const PrintItemFunction function = m_functions.Of(code)) {
        function(context, passed.data());
        return true;
    }
    const ContentBuilder builder = ContentBuilderOf(code);
    if (builder == nullptr)
        return false;
    content::ItemContent content;
    builder(content, &context.document, passed);
    PaintItemContent(context, content);
    return true;
}

bool PrintItemTable::Prints(int code) const { return ContentBuilderOf(code) != nullptr || m_functions.Of(code) != nullptr; }
