#pragma once
// The content table of the report: one builder per item, a function that
// reads the records once and yields the item's blocks
// (content/blocks/Blocks.h). It is the report's only binding of items: the
// page list counts an item's lines as its content's height, and the viewer
// document and the printed report both build the item here and only emit
// its blocks, so none of the three can disagree on what an item shows.
//
// Each chapter binds its items in a constexpr ContentBinding table in its
// content file, and ContentBuilders.cpp lists the chapters. A binding names
// its item by ReportItem, so a misspelt item does not compile, and an
// enumerator without a catalogue row fails at compile time where it is bound
// (the constructor is consteval). That every item has its builder is held by
// the tests of both outputs (DispatcherTest.EveryItemHasItsBuilder,
// PrintedItems.EveryItemPrintsItsContent).

#include "content/items/ReportItems.h"
#include "data/UnitFormat.h"

namespace content {
class ItemContent;
}
class ProjectDocument;

// What an item builder works with: the entry's check (the outputs hold it
// to the design checks; builders still guard what they index with it), the
// entry's words as its item reads them (ItemWordsOf) and the
// document whose output options it follows; document is null when only the
// height is asked without a document (the options of a new document then
// hold), and the notation its unit labels are written in, that of the
// output the content is built for. Builders read the records besides.
struct ItemContext {
    int check = 0;
    ItemWords words{};
    const ProjectDocument* document = nullptr;
    UnitNotation notation = UnitNotation::Screen;
};

using ContentBuilder = void (*)(content::ItemContent& out, const ItemContext& item);

namespace content_binding_detail {
// Not constexpr-evaluable: reaching it at compile time is the error.
int itemWithoutCatalogueRow();
consteval int checkedIndex(ReportItem item) {
    const int index = ReportItemIndex(ReportItemCode(item));
    return index >= 0 ? index : itemWithoutCatalogueRow();
}
} // namespace content_binding_detail

// One item's builder, by its catalogue row.
struct ContentBinding {
    consteval ContentBinding(ReportItem item, ContentBuilder builder_)
        : index(content_binding_detail::checkedIndex(item)), builder(builder_) {}
    int index;
    ContentBuilder builder;
};

// nullptr for an unknown code or an item without a builder. Alone in its
// file, so that a program may link a lookup of its own in its place.
ContentBuilder ContentBuilderOf(int code);
// The builder the chapters bind to catalogue row index (nullptr: none).
ContentBuilder BoundContentBuilder(int index);

// The content of code for an entry's words (nullptr: all 0) in check, as the
// page list asks while it lists a check; empty for an item without a
// builder. The outputs go through ListedItem instead.
content::ItemContent BuildItemContent(int check, int code, const ProjectDocument* document, const int* words,
                                      UnitNotation notation);

// The height in print lines of an item's content for the given words; the
// notation of its units changes no height.
int ItemContentLines(int check, ReportItem item, const ProjectDocument* document, const int* words = nullptr);
