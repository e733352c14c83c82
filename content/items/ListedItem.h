#pragma once
// The one way an output reaches a listed entry's content. The viewer
// document and the printed report both take an entry of the page list here:
// its check and its words are decoded once into the item's context, the
// item's builder runs on it, and whether the entry shows anything in that
// output is decided here, never by the output.
//
// Builders get the check in their context and read no other. While a
// ListedItem lives, the entry's check is also the current check
// (g_CurrentCheck), for the emitters that still take it from there: the
// figures of both outputs and the printed section titles' numbering. The
// check that was current before comes back when it goes, so writing or
// printing a report leaves the current check as it found it.

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"

class ProjectDocument;
struct SReportItem;

// The context of an entry: its check clamped to the design checks, so that
// a damaged entry never indexes a check's records out of range.
ItemContext MakeItemContext(const ProjectDocument* document, const SReportItem& entry);

enum class ReportOutputKind { Viewer, Printed };

class ListedItem {
public:
    ListedItem(const ProjectDocument& document, const SReportItem& entry, ReportOutputKind output);
    ~ListedItem();
    ListedItem(const ListedItem&) = delete;
    ListedItem& operator=(const ListedItem&) = delete;

    // False for a code no item has, an item without a builder and an item
    // the output has no page for; its content is then empty.
    bool shown() const { return m_shown; }
    const ItemContext& context() const { return m_context; }
    const content::ItemContent& content() const { return m_content; }

private:
    ItemContext m_context;
    content::ItemContent m_content;
    int m_previousCheck;
    bool m_shown = false;
};

// Whether an item shows in an output at all: the printed report has no page
// for the results summary.
bool ItemShowsIn(int code, ReportOutputKind output);
