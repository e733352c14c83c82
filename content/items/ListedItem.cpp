/*
 * Turns one page-list entry into content for one output: its check and words become a context,
 * ItemShowsIn decides whether the item appears there, and only then does the builder run.
 */
#include "content/items/ListedItem.h"

#include "data/CommonRecords.h"
#include "data/ProjectDocument.h"

#include <algorithm>

ItemContext MakeItemContext(const ProjectDocument* document, const SReportItem& entry, ReportOutputKind output) {
    ItemContext context;
    context.check = std::clamp(entry.check, 0, kDesignCheckCount - 1);
    context.words = ItemWordsOf(entry.itemCode, entry.words);
    context.document = document;
    // The viewer takes the notation named Report, and the printed page the one named Screen.
    context.notation = output == ReportOutputKind::Viewer ? UnitNotation::Report : UnitNotation::Screen;
    return context;
}

bool ItemShowsIn(int code, ReportOutputKind output) {
    if (ContentBuilderOf(code) == nullptr)
        return false;
    return output != ReportOutputKind::Printed || code != ReportItemCode(ReportItem::ResultSummary);
}

ListedItem::ListedItem(const ProjectDocument& document, const SReportItem& entry, ReportOutputKind output)
    : m_context(MakeItemContext(&document, entry, output)) {
    m_shown = ItemShowsIn(entry.itemCode, output);
    // ItemShowsIn has already ruled out a null builder, so the result is called directly.
    if (m_shown)
        ContentBuilderOf(entry.itemCode)(m_content, m_context);
}
