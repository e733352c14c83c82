/*
 * Builds a report entry's content for printed output and, where the content layer shows it, paints
 * it under the entry's own check.
 */
#include "print/sections/PrintItemTable.h"

#include "content/items/ListedItem.h"
#include "data/ProjectDocument.h"
#include "print/sections/ContentPainter.h"

bool PrintItemTable::Dispatch(PrintItemContext& context, const SReportItem& entry) const {
    const ListedItem listed(context.document, entry, ReportOutputKind::Printed);
    if (!listed.shown())
        return false;
    PaintItemContent(context, listed.content(), listed.context().check);
    return true;
}
