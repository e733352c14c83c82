#pragma once
// The result records of check 1, the main girder, for halvane-results, in the
// form of tools/support/ResultsJson.h: keys are the field names, padding is left out.

#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/MainGirder.h"
#include "tools/support/ResultsJson.h"

#include <string>

namespace halvane::results {

void writeRecord(JsonWriter& out, const SGirderCaseRecord& r);
void writeRecord(JsonWriter& out, const SGirderCaseMax& r);
void writeRecord(JsonWriter& out, const SGirderEnvelope& r);
template <std::size_t Rows, std::size_t Width>
void writeRows(JsonWriter& out, std::string_view name, const double (&rows)[Rows][Width]) {
    out.key(name);
    writeRecords(out, rows, [](JsonWriter& o, const double (&row)[Width]) { o.value(row); });
}

void writeRecord(JsonWriter& out, const SGirderFreeLoadResult& r);
void writeRecord(JsonWriter& out, const SGirderEffectBlock& r);

// The records of check 1, as members of the current object.
void writeMainGirderRecords(JsonWriter& out);

} // namespace halvane::results
