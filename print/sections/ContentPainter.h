#pragma once
// The printed page's emitter of report content: each block is drawn through
// the page writer and advances y by its height. What is the printed page's
// own is here: fonts of the headings, the heading numbers and the chapter
// ordinal, the print mark-up and fraction drawing, the tables' widths and
// rules per named layout. A page-break request is the viewer's: printed
// pages follow the page list. Nothing is decided about what an item shows.

#include "platform/draw/Device.h"

#include <string_view>

namespace content {
class ItemContent;
struct Table;
} // namespace content

class CPrintPage;
class ProjectDocument;
struct PrintItemContext;

// check: the item's (its context's); its headings are numbered by its options.
void PaintItemContent(PrintItemContext& context, const content::ItemContent& content, int check);
// One table with its left edge at x; a layout without widths here draws
// nothing (and asserts in a debug build).
void PaintContentTable(halvane::draw::Device& dc, CPrintPage& page, int x, int* y, const content::Table& table);

// The headings, numbered as the document's options for check say.
void PaintChapterTitle(halvane::draw::Device& dc, CPrintPage& page, int* y, const ProjectDocument& document, int check,
                       std::string_view title);
void PaintSectionTitle(halvane::draw::Device& dc, CPrintPage& page, int* y, const ProjectDocument& document, int check,
                       std::string_view text, int index);
