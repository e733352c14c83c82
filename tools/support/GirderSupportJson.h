#pragma once
// JSON writers of the girder-support records (check 2) for halvane-results,
// in the manner of ResultsJson.h: keys are the field names, padding left out.

#include "engine/substructure/GirderSupport.h"
#include "engine/superstructure/DeadLoads.h"
#include "tools/support/ResultsJson.h"

namespace halvane::results {

void writeRecord(JsonWriter& out, const SGirderSupportCase& r);
void writeRecord(JsonWriter& out, const SGirderSupportEnvelope& r);
void writeRecord(JsonWriter& out, const SGirderSupportFreeLoadResult& r);
void writeRecord(JsonWriter& out, const SGirderSupportEffectResults& r);
void writeRecord(JsonWriter& out, const SSupportDeadLoads& r);

// The records of check 2, as members of the current object.
void writeGirderSupportRecords(JsonWriter& out);

} // namespace halvane::results
