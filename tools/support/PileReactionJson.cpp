/*
 * Writes the pile reaction results, the dead-load reactions and the dead loads behind them from
 * three globals into the caller's JsonWriter. writePileReactionRecords starts with the keys of the
 * globals, and the record writers below it call one another down to the single pile row. Pile rows
 * are the one record here written as a bare array, so a reader knows their values by position and
 * not by key. Fixed arrays go out at full length, with the counts written beside them as separate
 * members.
 */
#include "tools/support/PileReactionJson.h"

namespace halvane::results {

// The order x, P, y, R is the format itself, as no key names the values: a row of 1, 20, 3 and 40
// is written as [1,20,3,40]. Swapping two lines would silently change the meaning for a reader.
void writeRecord(JsonWriter& out, const SPileRow& r) {
    out.beginArray();
    out.value(r.x);
    out.value(r.P);
    out.value(r.y);
    out.value(r.R);
    out.endArray();
}

// Puts out kPileRowCapacity rows on every call, since no count is passed in; a reader has to take
// the row count from the record around it. The reference to a fixed array rejects arrays of
// another size at compile time.
void writePileRows(JsonWriter& out, const SPileRow (&rows)[kPileRowCapacity]) {
    writeRecords(out, rows, [](JsonWriter& o, const SPileRow& r) { writeRecord(o, r); });
}

void writeRecord(JsonWriter& out, const SPileReactionCase& r) {
    out.beginObject();
    out.field("governingGirder", r.governingGirder);
    out.field("governingGirderCopy", r.governingGirderCopy);
    out.field("alongLoadCount", r.alongLoadCount);
    out.field("alongLoadCountCopy", r.alongLoadCountCopy);
    out.field("governingPile", r.governingPile);
    out.field("pileRowCount", r.pileRowCount);
    out.field("girderRows", r.girderRows);
    out.field("alongRows", r.alongRows);
    out.field("girderReactions", r.girderReactions);
    out.key("pileRows");
    writePileRows(out, r.pileRows);
    out.field("liveReaction", r.liveReaction);
    out.field("spanPresent", r.spanPresent);
    out.field("acrossPositions", r.acrossPositions);
    out.field("acrossValues", r.acrossValues);
    out.field("supportCase", r.supportCase);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SPileFreeLoadResult& r) {
    out.beginObject();
    out.key("acrossLists");
    // The list record has no writeRecord overload of its own, so its object is opened and closed
    // inside the lambda.
    writeRecords(out, r.acrossLists, [](JsonWriter& o, const SPileFreeAcrossList& l) {
        o.beginObject();
        o.field("positions", l.positions);
        o.field("values", l.values);
        o.endObject();
    });
    out.field("acrossSums", r.acrossSums);
    out.field("rowCounts", r.rowCounts);
    out.field("pointRows", r.pointRows);
    out.field("uniformRows", r.uniformRows);
    out.field("acrossVaryingRows", r.acrossVaryingRows);
    out.field("alongVaryingRows", r.alongVaryingRows);
    out.field("spanPresent", r.spanPresent);
    out.field("alongSums", r.alongSums);
    out.key("pileRows");
    // One more level than in SPileReactionCase: an array of row lists, each row again an array of
    // four values. The commas between the lists come from the writer, so the loop adds none.
    out.beginArray();
    for (const auto& rows : r.pileRows) writePileRows(out, rows);
    out.endArray();
    out.field("typeReactions", r.typeReactions);
    out.field("total", r.total);
    out.field("pileRowCounts", r.pileRowCounts);
    out.field("governingPile", r.governingPile);
    out.field("supportCase", r.supportCase);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SPileReactionResults& r) {
    out.beginObject();
    out.key("cases");
    out.beginArray();
    // The outer index becomes the outer JSON array, so a case is found as cases[direction][case].
    for (const auto& direction : r.cases)
        writeRecords(out, direction, [](JsonWriter& o, const SPileReactionCase& c) { writeRecord(o, c); });
    out.endArray();
    out.field("caseImpact", r.caseImpact);
    out.field("caseTotal", r.caseTotal);
    out.field("deadReaction", r.deadReaction);
    out.field("liveReaction", r.liveReaction);
    out.field("impactReaction", r.impactReaction);
    out.field("maxReaction", r.maxReaction);
    out.key("freeLoads");
    writeRecord(out, r.freeLoads);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SPileDeadReaction& r) {
    out.beginObject();
    out.field("d1RowCount", r.d1RowCount);
    out.field("d2RowCount", r.d2RowCount);
    out.field("d1Pile", r.d1Pile);
    out.field("d2Pile", r.d2Pile);
    out.key("d1Rows");
    writePileRows(out, r.d1Rows);
    // d2Rows goes through field, which handles plain numbers, text and arrays of them, whereas
    // d1Rows holds SPileRow records and needs writePileRows.
    out.field("d2Rows", r.d2Rows);
    out.endObject();
}

void writePileReactionRecords(JsonWriter& out) {
    out.key("g_PileReactionResults");
    writeRecord(out, g_PileReactionResults);
    out.key("g_PileDeadReaction");
    writeRecord(out, g_PileDeadReaction);
    out.key("g_PileReactionDeadLoads");
    writeRecord(out, g_PileReactionDeadLoads);
}

} // namespace halvane::results
