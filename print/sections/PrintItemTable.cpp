#include "print/sections/PrintItemTable.h"

#include "content/items/ListedItem.h"
#include "data/ProjectDocument.h"
#include "print/sections/ContentPainter.h"

bool PrintItemTable::Prints(int code) const { return ItemShowsIn(code, ReportOutputKind::Printed); }

bool PrintItemTable::Dispatch(PrintItemContext& context, const SReportItem& entry) const {
    const ListedItem listed(context.document, entry, ReportOutputKind::Printed);
    if (!listed.shown())
        return false;
    PaintItemContent(context, listed.content(), listed.context().check);
    return true;
}

bool PrintItemTable::Dispatch(PrintItemContext& context, int code, const int* words, int check) const {
    SReportItem entry{};
    entry.itemCode = code;
    entry.check = check;
    const ItemWords passed = ItemWordsOf(code, words);   // reads no word the item does not
    for (int w = 0; w < kItemWordCount; ++w)
        entry.words[w] = passed[static_cast<size_t>(w)];
    return Dispatch(context, entry);
}
