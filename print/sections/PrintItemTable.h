#pragma once
// The printed report's routing: an entry's item is built by the content
// layer (content/items/ListedItem.h) and its blocks are painted. What prints
// at all is the content layer's decision (ItemShowsIn).

#include "content/items/ReportItems.h"

class CPrintPage;
class ProjectDocument;
namespace halvane::draw {
class Device;
}

// What printing an item gets: the device, the report page writer, the x of
// text columns 8, 12 and 16, the running y it advances, and the document it
// may read.
struct PrintItemContext {
    halvane::draw::Device& dc;
    CPrintPage& page;
    int x8;
    int x12;
    int x16;
    int* y;
    const ProjectDocument& document;
};

struct SReportItem;

class PrintItemTable {
public:
    // Paints a listed entry's content, built and painted under the entry's
    // own check; false when the entry prints nothing.
    bool Dispatch(PrintItemContext& context, const SReportItem& entry) const;
};
