/*
 * Answers text lookups by numeric id from a table compiled in from the included entries. The first
 * lookup copies the raw array and sorts it by id once; later lookups share that sorted copy and
 * search it by halving. The views handed out point at string literals, so they stay valid for the
 * whole run.
 */
#include "platform/StringTable.h"

#include <algorithm>
#include <array>

namespace halvane {
namespace {

struct StringTableEntry {
    unsigned id;
    std::string_view text;
};

// Each res/strings/*.inc holds lines of the form  STR(id, "text")
#define STR(id, text) StringTableEntry{id, text},
constexpr StringTableEntry kRawEntries[] = {
#include "StringTableAll.inc"
    StringTableEntry{0, ""}, // keeps the array non-empty
};
#undef STR

constexpr std::size_t kCount = sizeof kRawEntries / sizeof kRawEntries[0];

const std::array<StringTableEntry, kCount>& sortedEntries() {
    static const std::array<StringTableEntry, kCount> sorted = [] {
        std::array<StringTableEntry, kCount> a{};
        std::copy(std::begin(kRawEntries), std::end(kRawEntries), a.begin());
        // Being stable, the sort keeps entries that share an id in include order, and the search
        // then finds the first of them.
        std::stable_sort(a.begin(), a.end(),
                         [](const StringTableEntry& l, const StringTableEntry& r) { return l.id < r.id; });
        return a;
    }();
    return sorted;
}

} // namespace

std::string_view LoadResourceString(unsigned id) {
    if (id == 0)
        return {};
    const auto& entries = sortedEntries();
    const auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                     [](const StringTableEntry& e, unsigned v) { return e.id < v; });
    // The search stops at the first id not below the one asked for: with entries 10 and 20, asking
    // for 15 lands on 20, which this comparison turns down.
    if (it == entries.end() || it->id != id)
        return {};
    return it->text;
}

} // namespace halvane

std::string LoadStringRing(unsigned id) {
    return std::string(halvane::LoadResourceString(id));
}
