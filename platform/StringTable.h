#pragma once
// The program's string table: resource id to UTF-8 text, compiled in from
// res/strings/*.inc.

#include <string>
#include <string_view>

namespace halvane {

// The text of a string-table entry; "" for an id without an entry.
std::string_view LoadResourceString(unsigned id);

} // namespace halvane

// A string-table text; each call returns a copy, so any number of results can
// be held at once.
std::string LoadStringRing(unsigned id);
