#pragma once
// The one way an output reaches a listed entry's content. The viewer
// document and the printed report both take an entry of the page list here:
// its check and its words are decoded once into the item's context, the
// item's builder runs on it, and whether the entry shows anything in that
// output is decided here, never by the output.
//
// Builders get the check in their context and read no other, and the
// content carries it on to what the outputs emit: each figure request names
// the check of the item that asked for it, and the printed headings are
// numbered by the context's check. So nothing here or in an output reads or
// sets the current check (g_CurrentCheck): an entry comes out the same
// whichever check is current, and writing or printing a report leaves the
// current check alone.

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"

class ProjectDocument;
struct SReportItem;

enum class ReportOutputKind { Viewer, Printed };

// The context of an entry: its check clamped to the design checks, so that
// a damaged entry never indexes a check's records out of range, and the
// unit notation of the output (the viewer document's mark-up or the printed
// page's).
ItemContext MakeItemContext(const ProjectDocument* document, const SReportItem& entry, ReportOutputKind output);

class ListedItem {
public:
    ListedItem(const ProjectDocument& document, const SReportItem& entry, ReportOutputKind output);

    // False for a code no item has, an item without a builder and an item
    // the output has no page for; its content is then empty.
    bool shown() const { return m_shown; }
    const ItemContext& context() const { return m_context; }
    const content::ItemContent& content() const { return m_content; }

private:
    ItemContext m_context;
    content::ItemContent m_content;
    bool m_shown = false;
};

// Whether an item shows in an output at all: the printed report has no page
// for the results summary.
bool ItemShowsIn(int code, ReportOutputKind output);
