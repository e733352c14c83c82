/*
 * Writes the floor system results from g_FloorResults and g_FloorDeadLoads as JSON, and holds the
 * dead-load writer that other result files can share. writeFloorSystemRecords sets the two top
 * keys; below them the effect writer goes through cases, maxima, member envelopes and free-load
 * blocks. The text is built up in the JsonWriter passed along, so beginObject and endObject must
 * stay paired in each writer, or the records after it end up at the wrong depth.
 */
#include "tools/support/ResultsJson.h"

namespace halvane::results {

void writeRecord(JsonWriter& out, const SFloorCaseRecord& r) {
    out.beginObject();
    out.field("spacingIndex", r.spacingIndex);
    out.field("loadCount", r.loadCount);
    out.field("sectionX", r.sectionX);
    out.field("rows", r.rows);
    out.field("effect", r.effect);
    out.field("effectPart", r.effectPart);
    out.field("evalX", r.evalX);
    out.field("diagram", r.diagram);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SFloorCaseMax& r) {
    out.beginObject();
    out.field("live", r.live);
    out.field("impactPart", r.impactPart);
    out.field("design", r.design);
    out.field("rawEffect", r.rawEffect);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SFloorMemberEnvelope& r) {
    out.beginObject();
    out.field("dead", r.dead);
    out.field("live", r.live);
    out.field("impactPart", r.impactPart);
    out.field("total", r.total);
    out.field("bendingStress", r.bendingStress);
    out.field("shearStress", r.shearStress);
    out.field("deflection", r.deflection);
    out.endObject();
}

// The four counts do not shorten the row arrays further down: those are written at their full
// declared size, unused rows included.
void writeRecord(JsonWriter& out, const SFloorFreeLoadBlock& r) {
    out.beginObject();
    out.field("spacingIndex", r.spacingIndex);
    out.field("pointCount", r.pointCount);
    out.field("uniformCount", r.uniformCount);
    out.field("varyingAcrossCount", r.varyingAcrossCount);
    out.field("varyingAlongCount", r.varyingAlongCount);
    out.field("sectionX", r.sectionX);
    out.field("pointRows", r.pointRows);
    out.field("uniformRows", r.uniformRows);
    out.field("varyingAcrossRows", r.varyingAcrossRows);
    out.field("varyingAlongRows", r.varyingAlongRows);
    out.field("partSum", r.partSum);
    out.field("governingEffect", r.governingEffect);
    out.field("evalX", r.evalX);
    out.field("diagram", r.diagram);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SFloorEffectResults& r) {
    out.beginObject();
    out.key("caseRecords");
    // The three array indices become three nested JSON arrays in the same order, so
    // caseRecords[a][b][c] is found under the same indices in the output.
    writeRecordCube(out, r.caseRecords);
    out.key("caseMaxima");
    writeRecordCube(out, r.caseMaxima);
    out.key("memberEnvelope");
    // The lambda is needed because writeRecord is overloaded: its bare name would not tell the
    // compiler which function to take for the template parameter Fn.
    writeRecords(out, r.memberEnvelope, [](JsonWriter& o, const SFloorMemberEnvelope& e) { writeRecord(o, e); });
    out.key("freeLoadBlocks");
    writeRecords(out, r.freeLoadBlocks, [](JsonWriter& o, const SFloorFreeLoadBlock& b) { writeRecord(o, b); });
    out.field("singleWheelFlag", r.singleWheelFlag);
    out.field("singleWheelLoad", r.singleWheelLoad);
    out.field("deflectionMoment", r.deflectionMoment);
    out.field("deflectionFromFreeLoads", r.deflectionFromFreeLoads);
    out.endObject();
}

// Doubles in this record are printed with 17 significant digits, so 0.1 appears as
// 0.10000000000000001 and reads back as the same double.
void writeRecord(JsonWriter& out, const SDeadLoadEffects& r) {
    out.beginObject();
    out.field("intensity", r.intensity);
    out.field("selfWeight", r.selfWeight);
    out.field("handrail", r.handrail);
    out.field("lineLoad", r.lineLoad);
    out.field("width", r.width);
    out.field("moment", r.moment);
    out.field("shear", r.shear);
    out.endObject();
}

void writeFloorSystemRecords(JsonWriter& out) {
    out.key("g_FloorResults");
    // g_FloorResults is itself an array, so its key holds a list of effect records and not one
    // object.
    writeRecords(out, g_FloorResults, [](JsonWriter& o, const SFloorEffectResults& r) { writeRecord(o, r); });
    out.key("g_FloorDeadLoads");
    writeRecord(out, g_FloorDeadLoads);
}

} // namespace halvane::results
