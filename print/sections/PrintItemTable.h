#pragma once
// The printed report's routing: an entry's item is built from the content
// table (content/items/ContentBuilders.h) and its blocks are painted. A code
// no item has, an item without a builder and the results summary, which the
// printed report has no page for, print nothing.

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

class PrintItemTable {
public:
    // Whether code prints anything.
    bool Prints(int code) const;
    // Paints the code's content for the entry's words (those past the
    // code's word count read as 0); false when the code prints nothing.
    bool Dispatch(PrintItemContext& context, int code, const int* words) const;
};
