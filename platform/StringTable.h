#pragma once
// The program's string table: resource id to UTF-8 text, compiled in from
// res/strings/*.inc.

#include <string_view>

namespace halvane {

// The text of a string-table entry; "" for an id without an entry.
std::string_view LoadResourceString(unsigned id);

// Every id of the table in ascending order, with the number of entries;
// duplicates stay in the list so that a test can find them.
struct StringTableEntry {
    unsigned id;
    std::string_view text;
};
const StringTableEntry* StringTableBegin();
const StringTableEntry* StringTableEnd();

} // namespace halvane
