#pragma once
// The builders of report items: one function per item that reads the
// records once and yields the item's blocks (content/blocks/Blocks.h). The
// viewer document and the printed report both call the builder of an item
// that has one and only emit its blocks; the line count of such an item is
// its content's height, so the page list, the viewer and the printed page
// cannot disagree on it.
//
// An item moves onto a builder by: its builder in its chapter's content file,
// bound there in a constexpr ContentBinding table that ContentBuilders.cpp
// lists; the item's old viewer writer and print function deleted with their
// bindings; its line counter returning ItemContentLines.

#include "content/items/ReportItems.h"

#include <span>

namespace content {
class ItemContent;
}
class ProjectDocument;

// Builders read g_CurrentCheck and the records; words are the entry's words
// as its item reads them (ItemWordsOf). document gives the output options;
// it is null when only the height is asked without a document (the options
// of a new document then hold).
using ContentBuilder = void (*)(content::ItemContent& out, const ProjectDocument* document, const ItemWords& words);
using ContentBinding = ItemBinding<ContentBuilder>;

// nullptr for an unknown code or an item without a builder.
ContentBuilder ContentBuilderOf(int code);

// The content of code for an entry's words (nullptr: all 0); empty for an
// item without a builder.
content::ItemContent BuildItemContent(int code, const ProjectDocument* document, const int* words);

// The height in print lines of an item's content for the given words.
int ItemContentLines(ReportItem item, const ProjectDocument* document, const int* words = nullptr);
