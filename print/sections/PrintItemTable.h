#pragma once
// The printed report's routing: the print function bound to each report
// item (content/items/ReportItems.h). The print functions come with the
// printed sections of each design check; a code without a function, or one
// no item has, prints nothing.

#include "content/items/ReportItems.h"

#include <span>

class CPrintPage;
class ProjectDocument;
class SharedPrintSections;
namespace halvane::draw {
class Device;
}

// What every print function gets: the device, the report page writer, the
// x of text columns 8, 12 and 16, the running y it advances, and the shared
// sections and document it may read.
struct PrintItemContext {
    halvane::draw::Device& dc;
    CPrintPage& page;
    int x8;
    int x12;
    int x16;
    int* y;
    const ProjectDocument& document;
    const SharedPrintSections& shared;
};

// words holds the entry's five words; those past the code's word count are 0.
using PrintItemFunction = void (*)(PrintItemContext& context, const int* words);

using PrintItemBinding = ItemBinding<PrintItemFunction>;

class PrintItemTable {
public:
    void SetPrintFunctions(std::span<const PrintItemBinding> bindings) { m_functions.Bind(bindings); }
    bool SetPrintFunction(ReportItem item, PrintItemFunction function) { return m_functions.Bind(item, function); }
    // For functions made at run time; false for a code without an item.
    bool SetPrintFunction(int code, PrintItemFunction function) { return m_functions.Bind(code, function); }
    PrintItemFunction FunctionOf(int code) const { return m_functions.Of(code); }
    PrintItemFunction FunctionOf(ReportItem item) const { return m_functions.Of(item); }
    // Whether code prints anything: its item has a content builder or a
    // print function.
    bool Prints(int code) const;
    // Calls the code's function with the words its item reads; false when
    // the code prints nothing (unknown code or no function yet).
    bool Dispatch(PrintItemContext& context, int code, const int* words) const;

private:
    ItemBindings<PrintItemFunction> m_functions;
};
