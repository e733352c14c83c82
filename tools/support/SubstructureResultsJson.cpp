/*
 * Writes the results for required embedment, pile, bracing, ties and bolts as JSON members, with a
 * separate entry function for each check. The embedment and pile checks share
 * writePileBearingRecords and differ in the index they pass; the pile check then adds its design
 * results. Bracing, ties and bolts each read one global and write its object on the spot. The
 * entry functions open no object around their keys, so the caller has to have one open.
 */
#include "tools/support/SubstructureResultsJson.h"

namespace halvane::results {

void writeRecord(JsonWriter& out, const SPileBearingLayer& r) {
    out.beginObject();
    out.field("top", r.top);
    out.field("bottom", r.bottom);
    out.field("thickness", r.thickness);
    out.field("value", r.value);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SPileBearingResult& r) {
    out.beginObject();
    out.field("layerCount", r.layerCount);
    out.field("status", r.status);
    out.field("ultimateCapacity", r.ultimateCapacity);
    out.field("allowableCapacity", r.allowableCapacity);
    out.key("layers");
    // Only the rows filled; the rest are zero.
    out.beginArray();
    // The second condition keeps the loop inside the array if layerCount exceeds kMaxSoilLayers,
    // while the layerCount member above still shows the uncut number. With 3 layers, elements 0 to
    // 2 are written; with 0 the result is an empty array.
    for (int i = 0; i < r.layerCount && i < kMaxSoilLayers; ++i) writeRecord(out, r.layers[i]);
    out.endArray();
    out.endObject();
}

void writeRecord(JsonWriter& out, const SPileAxisResult& r) {
    out.beginObject();
    out.field("beta", r.beta);
    out.field("c1", r.c1);
    out.field("c2", r.c2);
    out.field("c3", r.c3);
    out.field("c4", r.c4);
    out.field("denominator", r.denominator);
    out.field("headDisplacement", r.headDisplacement);
    out.field("groundDisplacement", r.groundDisplacement);
    out.field("headSlope", r.headSlope);
    out.field("moment1", r.moment1);
    out.field("moment2", r.moment2);
    out.field("maxMomentDepth", r.maxMomentDepth);
    out.field("axialStress", r.axialStress);
    out.field("bendingStress", r.bendingStress);
    out.field("bendingStressWeak", r.bendingStressWeak);
    out.field("stressRatio", r.stressRatio);
    out.field("combinedStress", r.combinedStress);
    out.field("kHWidth", r.kHWidth);
    out.field("kHYoungModulus", r.kHYoungModulus);
    out.field("kHInertia", r.kHInertia);
    out.field("influenceDepth", r.influenceDepth);
    out.field("kHBeta", r.kHBeta);
    out.field("loadingWidth", r.loadingWidth);
    out.field("averageE0", r.averageE0);
    out.field("kH0", r.kH0);
    out.field("kH", r.kH);
    out.field("tipVerticalLoad", r.tipVerticalLoad);
    out.field("tipHorizontalLoad", r.tipHorizontalLoad);
    out.field("tipMoment", r.tipMoment);
    out.endObject();
}

void writeRecord(JsonWriter& out, const SPileDesignResult& r) {
    out.beginObject();
    out.key("axis");
    // One object per element of axis, told apart only by its place in the array.
    writeRecords(out, r.axis, [](JsonWriter& o, const SPileAxisResult& a) { writeRecord(o, a); });
    out.field("status", r.status);
    out.field("bendingBeyondFormula", r.bendingBeyondFormula);
    out.endObject();
}

// k is the first index into both g_PileBearingResults and g_PileMembers and is not checked here,
// so it must be valid for both. The callers in this file pass 0 and 1.
void writePileBearingRecords(JsonWriter& out, int k) {
    out.key("g_PileBearingResults");
    writeRecords(out, g_PileBearingResults[k], [](JsonWriter& o, const SPileBearingResult& r) { writeRecord(o, r); });
    out.key("requiredEmbedment");
    out.beginArray();
    // The required embedment is kept in the pile members, not in the bearing results, so it is
    // gathered here into an array of its own with one entry per pile.
    for (const SPileMember& pile : g_PileMembers[k]) out.value(pile.requiredEmbedment);
    out.endArray();
}

// Uses the same two keys as writePileRecords, with index 0 in place of 1. Calling both within one
// JSON object would give duplicate keys, so each needs its own object.
void writeEmbedmentRecords(JsonWriter& out) { writePileBearingRecords(out, 0); }

void writePileRecords(JsonWriter& out) {
    writePileBearingRecords(out, 1);
    out.key("g_PileDesignResults");
    writeRecords(out, g_PileDesignResults, [](JsonWriter& o, const SPileDesignResult& r) { writeRecord(o, r); });
}

// Only the members listed here reach the output; a new field in SBracingData has to be added by
// hand. The same holds for the tie and bolt writers below.
void writeBracingRecords(JsonWriter& out) {
    const SBracingData& r = g_BracingData;
    out.key("g_BracingData");
    out.beginObject();
    out.field("memberStress", r.memberStress);
    out.field("axialForce", r.axialForce);
    out.field("angleDegrees", r.angleDegrees);
    out.field("slenderness", r.slenderness);
    out.field("slendernessLimit", r.slendernessLimit);
    out.endObject();
}

void writeTieRecords(JsonWriter& out) {
    const STieData& r = g_TieData;
    out.key("g_TieData");
    out.beginObject();
    out.field("memberStress", r.memberStress);
    out.field("slenderness", r.slenderness);
    out.field("slendernessLimit", r.slendernessLimit);
    out.endObject();
}

void writeBoltRecords(JsonWriter& out) {
    const SBoltData& r = g_BoltData;
    out.key("g_BoltData");
    out.beginObject();
    out.field("requiredCount", r.requiredCount);
    out.field("bearingStress", r.bearingStress);
    out.field("shearStress", r.shearStress);
    out.endObject();
}

} // namespace halvane::results
