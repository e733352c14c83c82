#pragma once
// The result records of checks 4 to 8 (required embedment, pile, bracing,
// horizontal ties, bolts) for halvane-results, in the form of
// tools/support/ResultsJson.h; the checks are calculated through the calculate
// command's own path (calculateCheck).

#include "data/DesignRecords.h"
#include "engine/substructure/Bolt.h"
#include "engine/substructure/Bracing.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileDesign.h"
#include "engine/superstructure/AllowableStress.h"
#include "tools/support/ResultsJson.h"

#include <string>

namespace halvane::results {

void writeRecord(JsonWriter& out, const SPileBearingLayer& r);
void writeRecord(JsonWriter& out, const SPileBearingResult& r);
void writeRecord(JsonWriter& out, const SPileAxisResult& r);
void writeRecord(JsonWriter& out, const SPileDesignResult& r);
void writePileBearingRecords(JsonWriter& out, int k);
void writeEmbedmentRecords(JsonWriter& out);
void writePileRecords(JsonWriter& out);
void writeBracingRecords(JsonWriter& out);
void writeTieRecords(JsonWriter& out);
void writeBoltRecords(JsonWriter& out);

} // namespace halvane::results
