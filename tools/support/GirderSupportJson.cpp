/*
 * Writes the girder-support results and their dead loads as JSON. writeGirderSupportRecords is the
 * entry: it names each global record and passes it to the writeRecord overload for its type, which
 * opens an object, writes the fields and closes it again. Nested records go through the same
 * overloads, so a type is written alike wherever it occurs. Nothing is calculated or checked here;
 * the output is what the globals hold at the time of the call.
 */
#include "tools/support/GirderSupportJson.h"

namespace halvane::results {

// Writes a complete object, so the caller must have written a key before it or be inside an array.
// The keys spell the members' names; changing a string changes the output for whoever reads it,
// while renaming a member alone does not.
void writeRecord(JsonWriter& out, const SGirderSupportCase& r) {
    out.beginObject();
    out.field("governingGirder", r.governingGirder);
    out.field("governingGirderCopy", r.governingGirderCopy);
    out.field("alongLoadCount", r.alongLoadCount);
    out.field("alongLoadCountCopy", r.alongLoadCountCopy);
    out.field("spanPresent", r.spanPresent);
    out.field("acrossPositions", r.acrossPositions);
    out.field("acrossValues", r.acrossValues);
    out.field("girderRows", r.girderRows);
    out.field("alongRows", r.alongRows);
    out.field("liveReaction", r.liveReaction);
    out.field("liveReactionPart1", r.liveReactionPart1);
    out.field("liveReactionPart2", r.liveReactionPart2);
    out.field("girderReactions", r.girderReactions);
    out.field("forceRows", r.forceRows);
    out.field("caseMax", r.caseMax);
    out.field("governingSegment", r.governingSegment);
    out.field("supportCase", r.supportCase);
    out.endObject();
}

// Called for each entry of members in the effect results, one object per entry.
void writeRecord(JsonWriter& out, const SGirderSupportEnvelope& r) {
    out.beginObject();
    out.field("deadForce", r.deadForce);
    out.field("reactionForce", r.reactionForce);
    out.field("totalForce", r.totalForce);
    out.field("bendingStress", r.bendingStress);
    out.field("shearStress", r.shearStress);
    out.field("deflection", r.deflection);
    out.endObject();
}

// The counts are written beside the entry arrays, and the arrays go out without being cut to those
// counts. A new member of the struct appears in the output only when a line is added here.
void writeRecord(JsonWriter& out, const SGirderSupportFreeLoadResult& r) {
    out.beginObject();
    out.field("spanPresent", r.spanPresent);
    out.field("pointLoadPositions", r.pointLoadPositions);
    out.field("pointLoadValues", r.pointLoadValues);
    out.field("uniformLoadPositions", r.uniformLoadPositions);
    out.field("uniformLoadValues", r.uniformLoadValues);
    out.field("acrossVaryingPositions", r.acrossVaryingPositions);
    out.field("acrossVaryingValues", r.acrossVaryingValues);
    out.field("alongVaryingPositions", r.alongVaryingPositions);
    out.field("alongVaryingValues", r.alongVaryingValues);
    out.field("acrossShares", r.acrossShares);
    out.field("entryCounts", r.entryCounts);
    out.field("pointEntries", r.pointEntries);
    out.field("uniformEntries", r.uniformEntries);
    out.field("acrossVaryingEntries", r.acrossVaryingEntries);
    out.field("alongVaryingEntries", r.alongVaryingEntries);
    out.field("alongSums", r.alongSums);
    out.field("girderTotals", r.girderTotals);
    out.field("forceRows", r.forceRows);
    out.field("maximum", r.maximum);
    out.field("governingSegment", r.governingSegment);
    out.field("supportCase", r.supportCase);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SGirderSupportEffectResults& r) {
    out.beginObject();
    // The cases are nested two deep: this array has one element for each direction, and
    // writeRecords writes the cases of that direction inside it. Each key must be followed
    // directly by its value, so the key and the array opening belong together.
    out.key("cases");
    out.beginArray();
    // The lambda's parameter type selects the overload of writeRecord, whose bare name would be
    // ambiguous.
    for (const auto& direction : r.cases)
        writeRecords(out, direction, [](JsonWriter& o, const SGirderSupportCase& c) { writeRecord(o, c); });
    out.endArray();
    out.key("members");
    writeRecords(out, r.members, [](JsonWriter& o, const SGirderSupportEnvelope& m) { writeRecord(o, m); });
    out.key("freeLoads");
    // A single record, not a list, so it is written straight after its key and brings its own
    // braces.
    writeRecord(out, r.freeLoads);
    out.field("singleLoadFlags", r.singleLoadFlags);
    out.field("singleLoads", r.singleLoads);
    out.field("liveMoment", r.liveMoment);
    out.field("memberLiveMoment", r.memberLiveMoment);
    out.field("deflectionFromFreeLoads", r.deflectionFromFreeLoads);
    // The beam the deflection is judged on: element + 1 where it is not the
    // governing moment's beam (else 0), and whether by an arm's free end.
    out.field("deflectionElement", r.deflectionElement);
    out.field("deflectionOnArm", r.deflectionOnArm);
    out.endObject();
}

// The loads, the reactions from them and their total are written as stored. The total is not added
// up here, so a change to one part does not show in it until the dead loads are calculated again.
void writeRecord(JsonWriter& out, const SSupportDeadLoads& r) {
    out.beginObject();
    out.field("intensity", r.intensity);
    out.field("girderSelfWeight", r.girderSelfWeight);
    out.field("supportSelfWeight", r.supportSelfWeight);
    out.field("width", r.width);
    out.field("load", r.load);
    out.field("unitReaction", r.unitReaction);
    out.field("loadReaction", r.loadReaction);
    out.field("selfWeight", r.selfWeight);
    out.field("selfReaction", r.selfReaction);
    out.field("handrail1", r.handrail1);
    out.field("handrail1Reaction", r.handrail1Reaction);
    out.field("handrail2", r.handrail2);
    out.field("handrail2Reaction", r.handrail2Reaction);
    out.field("leftApplied", r.leftApplied);
    out.field("rightApplied", r.rightApplied);
    out.field("total", r.total);
    out.field("selfWeightMoment", r.selfWeightMoment);
    out.field("selfWeightShear", r.selfWeightShear);
    out.endObject();
}

// Opens no object of its own: the caller must have one open, and the three keys become members of
// it. The calculation has to run first, since the records are read straight from the globals.
void writeGirderSupportRecords(JsonWriter& out) {
    out.key("g_GirderSupportResults");
    // Only the effect part of the record is written under this key, one object for each of its
    // entries.
    writeRecords(out, g_GirderSupportResults.effect,
                 [](JsonWriter& o, const SGirderSupportEffectResults& r) { writeRecord(o, r); });
    // Written through field, as it needs no overload of its own.
    out.field("g_AllGirdersOnPiles", g_AllGirdersOnPiles);
    out.key("g_GirderSupportDeadLoads");
    writeRecord(out, g_GirderSupportDeadLoads);
}

} // namespace halvane::results
