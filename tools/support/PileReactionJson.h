#pragma once
// halvane-results: the records of check 3, the intermediate piles, written
// with the JSON writer of ResultsJson.h (same conventions: field names as in
// the code, fixed arrays as JSON arrays, reserved members left out).

#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/DeadLoads.h"
#include "tools/support/GirderSupportJson.h"   // the writer of SSupportDeadLoads
#include "tools/support/ResultsJson.h"

namespace halvane::results {

void writeRecord(JsonWriter& out, const SPileRow& r);
void writePileRows(JsonWriter& out, const SPileRow (&rows)[kPileRowCapacity]);
void writeRecord(JsonWriter& out, const SPileReactionCase& r);
void writeRecord(JsonWriter& out, const SPileFreeLoadResult& r);
void writeRecord(JsonWriter& out, const SPileReactionResults& r);
void writeRecord(JsonWriter& out, const SPileDeadReaction& r);

// The records of check 3, as members of the current object.
void writePileReactionRecords(JsonWriter& out);

} // namespace halvane::results
