/*
 * Writes the main girder results, held in the globals g_GirderResults and g_GirderDeadLoads, as
 * JSON text through one JsonWriter. writeMainGirderRecords starts the walk: it hands the effect
 * blocks to their writer, which passes case records, maxima, envelopes and free loads down to the
 * smaller writers. The JsonWriter keeps its comma state between calls, so a key has to be followed
 * directly by its one value. Members appear in the order of the calls, so moving a line changes
 * the text that a golden file is compared with.
 */
#include "tools/support/MainGirderResultsJson.h"

namespace halvane::results {

void writeRecord(JsonWriter& out, const SGirderCaseRecord& r) {
    out.beginObject();
    out.field("girder", r.girder);
    out.field("acrossCount", r.acrossCount);
    out.field("alongCount", r.alongCount);
    out.field("segmentModel", r.segmentModel);
    out.key("across");
    // The lambda spells out the row type, so a row whose length is not kGirderEntryValues fails to
    // compile. The whole fixed array is written, whatever acrossCount holds.
    writeRecords(out, r.across, [](JsonWriter& o, const double (&row)[kGirderEntryValues]) { o.value(row); });
    out.field("girderLoad", r.girderLoad);
    out.field("girderLoad2", r.girderLoad2);
    out.key("along");
    writeRecords(out, r.along, [](JsonWriter& o, const double (&row)[kGirderEntryValues]) { o.value(row); });
    out.field("effect", r.effect);
    out.field("effectPart1", r.effectPart1);
    out.field("effectPart2", r.effectPart2);
    out.field("section", r.section);
    out.field("coords", r.coords);
    out.field("coords2", r.coords2);
    out.field("diagram", r.diagram);
    out.field("diagram2", r.diagram2);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SGirderCaseMax& r) {
    out.beginObject();
    out.field("effect", r.effect);
    out.field("impactPart", r.impactPart);
    out.field("total", r.total);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SGirderEnvelope& r) {
    out.beginObject();
    out.field("dead", r.dead);
    out.field("live", r.live);
    out.field("impact", r.impact);
    out.field("total", r.total);
    out.field("bendingStress", r.bendingStress);
    out.field("shearStress", r.shearStress);
    out.field("deflection", r.deflection);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SGirderFreeLoadResult& r) {
    out.beginObject();
    out.field("girder", r.girder);
    out.field("count", r.count);
    out.field("count2", r.count2);
    out.field("segmentModel", r.segmentModel);
    // writeRows puts out the key itself, so no out.key call may stand before it. Rows {1, 2} and
    // {3, 4} would become "pointAcross":[[1,2],[3,4]].
    writeRows(out, "pointAcross", r.pointAcross);
    writeRows(out, "uniformAcross", r.uniformAcross);
    writeRows(out, "varyingAcrossAcross", r.varyingAcrossAcross);
    writeRows(out, "varyingAlongAcross", r.varyingAlongAcross);
    out.field("reactionSum", r.reactionSum);
    out.field("reactionTotal", r.reactionTotal);
    writeRows(out, "pointAlong", r.pointAlong);
    writeRows(out, "uniformAlong", r.uniformAlong);
    writeRows(out, "varyingAcrossAlong", r.varyingAcrossAlong);
    writeRows(out, "varyingAlongAlong", r.varyingAlongAlong);
    out.field("effectSum", r.effectSum);
    out.field("effectTotal", r.effectTotal);
    out.field("section", r.section);
    writeRows(out, "coords", r.coords);
    writeRows(out, "diagram", r.diagram);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SGirderEffectBlock& r) {
    out.beginObject();
    out.key("caseRecords");
    // The cube template in ResultsJson.h is defined before the girder overloads of writeRecord are
    // declared. It still finds them by argument-dependent lookup, because JsonWriter lives in
    // halvane::results; an overload moved to an unrelated namespace would no longer be found.
    writeRecordCube(out, r.caseRecords);
    out.key("caseMax");
    writeRecordCube(out, r.caseMax);
    out.key("envelope");
    writeRecords(out, r.envelope, [](JsonWriter& o, const SGirderEnvelope& e) { writeRecord(o, e); });
    out.key("freeLoads");
    writeRecords(out, r.freeLoads, [](JsonWriter& o, const SGirderFreeLoadResult& f) { writeRecord(o, f); });
    out.field("deflectionByPointLoad", r.deflectionByPointLoad);
    out.field("deflectionPointLoad", r.deflectionPointLoad);
    out.field("deflectionMoment", r.deflectionMoment);
    out.field("deflectionFromFreeLoads", r.deflectionFromFreeLoads);
    out.field("deflectionSpan", r.deflectionSpan);
    out.field("deflectionOnArm", r.deflectionOnArm);
    out.endObject();
}

void writeMainGirderRecords(JsonWriter& out) {
    out.key("g_GirderResults");
    // The effect blocks form an array, one element per block in index order; the dead loads below
    // are a single record.
    writeRecords(out, g_GirderResults.effect, [](JsonWriter& o, const SGirderEffectBlock& b) { writeRecord(o, b); });
    out.key("g_GirderDeadLoads");
    writeRecord(out, g_GirderDeadLoads);
}

} // namespace halvane::results
