#include "print/sections/PrintItemTable.h"

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "print/sections/ContentPainter.h"

namespace {

constexpr int kResultSummary = ReportItemCode(ReportItem::ResultSummary);

} // namespace

bool PrintItemTable::Prints(int code) const {
    return code != kResultSummary && ContentBuilderOf(code) != nullptr;
}

bool PrintItemTable::Dispatch(PrintItemContext& context, int code, const int* words) const {
    if (!Prints(code))
        return false;
    const content::ItemContent content = BuildItemContent(code, &context.document, words);
    PaintItemContent(context, content);
    return true;
}
