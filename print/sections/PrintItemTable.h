#pragma once
// The printed report's routing: every item code with the name of its print
// function and the number of parameter words it takes. The print functions
// come with the printed sections of each design check and are plugged in by
// name; a code without a function, or one not listed, prints nothing.

#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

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

// A print function under the name the routes call it by.
struct PrintItemBinding {
    const char* name;
    PrintItemFunction function;
};

struct PrintItemRoute {
    int code;
    const char* function;
    int words;
};

// Every routed code, ascending; nullptr for a code printing nothing here
// (1100 and any unknown code).
const PrintItemRoute* FindPrintItemRoute(int code);
int PrintItemRouteCount();
const PrintItemRoute& PrintItemRouteAt(int index);

class PrintItemTable {
public:
    // Plugs the function into every code routed to that name; false for an
    // unknown name.
    bool SetPrintFunction(std::string_view name, PrintItemFunction function);
    // Plugs in each binding; every name must have a route.
    template <size_t N>
    void SetPrintFunctions(const PrintItemBinding (&bindings)[N]) {
        for (const PrintItemBinding& b : bindings) {
            [[maybe_unused]] const bool known = SetPrintFunction(b.name, b.function);
            assert(known && "every print function has a route");
        }
    }
    PrintItemFunction FunctionOf(int code) const;
    // Calls the code's function with its words; false when the code prints
    // nothing (unknown code or no function yet).
    bool Dispatch(PrintItemContext& context, int code, const int* words) const;

private:
    static constexpr int kCapacity = 192;
    std::array<PrintItemFunction, kCapacity> m_functions{};
};
