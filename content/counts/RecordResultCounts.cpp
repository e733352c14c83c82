#include "content/counts/RecordResultCounts.h"

#include "content/counts/LineCounters.h"

#include "engine/CheckOutcome.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace {

bool inRange(int i, int count) { return i >= 0 && i < count; }

// A count read from a record, as the rows its table can hold.
int rows(int32_t count, int capacity) { return std::clamp(static_cast<int>(count), 0, capacity); }

// Both results blocks of checks 0 and 1 share this index space.
bool validCase(int effect, int direction, int kind, int member) {
    return inRange(effect, 2) && inRange(direction, kLoadingDirectionCount) && inRange(kind, kLiveLoadKindCount) &&
           inRange(member, kMaxCheckMembers);
}

bool validBlock(int effect, int member, int part) {
    return inRange(effect, 2) && inRange(member, kMaxCheckMembers) && inRange(part, kFreeLoadTypeCount);
}

// Entry i of an arbitrary-load list across the main girders; 0 outside it.
template <std::size_t N>
void listEntry(const double (&positions)[N], const double (&values)[N], int i, double* position, double* value) {
    const bool valid = inRange(i, static_cast<int>(N));
    *position = valid ? positions[i] : 0.0;
    *value = valid ? values[i] : 0.0;
}

} // namespace

// ---- floor system ----

int RecordResultCounts::floorLiveLoadCount(int effect, int direction, int kind, int member, int component) const {
    if (!validCase(effect, direction, kind, member) || !inRange(component, 2))
        return 0;
    return rows(g_FloorResults[effect].caseRecords[direction][kind][member].loadCount[component],
                kMaxFloorSpanLoads);
}

int RecordResultCounts::floorFreeLoadCount(int effect, int member, int part) const {
    if (!validBlock(effect, member, part))
        return 0;
    const SFloorFreeLoadBlock& block = g_FloorResults[effect].freeLoadBlocks[member];
    const int32_t counts[kFloorFreeLoadTypes] = {block.pointCount, block.uniformCount, block.varyingAcrossCount,
                                                 block.varyingAlongCount};
    return rows(counts[part], kMaxFreeLoads);
}

double RecordResultCounts::floorFreePartMaximum(int effect, int member, int part) const {
    if (!validBlock(effect, member, part))
        return 0.0;
    return g_FloorResults[effect].freeLoadBlocks[member].partSum[part];
}

// ---- main girder ----

int RecordResultCounts::girderReactionLoadCount(int effect, int direction, int kind, int member,
                                                int component) const {
    if (!validCase(effect, direction, kind, member) || !inRange(component, 2))
        return 0;
    return rows(g_GirderResults.effect[effect].caseRecords[direction][kind][member].acrossCount[component],
                kGirderPieceCapacity);
}

int RecordResultCounts::girderAlongLoadCount(int effect, int direction, int kind, int member, int component) const {
    if (!validCase(effect, direction, kind, member) || !inRange(component, 2))
        return 0;
    return rows(g_GirderResults.effect[effect].caseRecords[direction][kind][member].alongCount[component],
                kGirderPieceCapacity);
}

int RecordResultCounts::girderFreeReactionLoadCount(int effect, int member, int part) const {
    if (!validBlock(effect, member, part))
        return 0;
    return rows(g_GirderResults.effect[effect].freeLoads[member].count[part], kMaxFreeLoads);
}

int RecordResultCounts::girderFreeForceLoadCount(int effect, int member, int part) const {
    if (!validBlock(effect, member, part))
        return 0;
    return rows(g_GirderResults.effect[effect].freeLoads[member].count2[part], kMaxFreeLoads);
}

double RecordResultCounts::girderFreePartMaximum(int effect, int member, int part) const {
    if (!validBlock(effect, member, part))
        return 0.0;
    return g_GirderResults.effect[effect].freeLoads[member].effectSum[part];
}

// ---- girder support ----

int RecordResultCounts::girderSupportCasePositions(int effect, int direction, int kind) const {
    // Checks its own indexes and stops at the end of the force rows.
    int segment = 0;
    int count = 0;
    GetGirderSupportCaseCounts(effect, direction, kind, &segment, &count);
    return count;
}

int RecordResultCounts::girderSupportNthLoadCount(int effect, int direction, int kind, int part) const {
    if (!inRange(effect, kEffectCount) || !inRange(direction, kLoadingDirectionCount) ||
        !inRange(kind, kLiveLoadKindCount) || !inRange(part, 2))
        return 0;
    const SGirderSupportCase& c = g_GirderSupportResults.effect[effect].cases[direction][kind];
    return rows(part == 0 ? c.alongLoadCount : c.alongLoadCountCopy, kAlongRowCapacity);
}

int RecordResultCounts::girderSupportFreeGirderLoadCount(int caseIndex, int girder, int group) const {
    if (!inRange(caseIndex, kEffectCount) || !inRange(girder, kMaxGirders) || !inRange(group, kFreeLoadTypeCount))
        return 0;
    return rows(g_GirderSupportResults.effect[caseIndex].freeLoads.entryCounts[girder][group], kMaxFreeLoads);
}

double RecordResultCounts::girderSupportFreeGirderLoad(int caseIndex, int group, int girder) const {
    if (!inRange(caseIndex, kEffectCount) || !inRange(girder, kMaxGirders) || !inRange(group, kFreeLoadTypeCount))
        return 0.0;
    return g_GirderSupportResults.effect[caseIndex].freeLoads.acrossShares[group][girder];
}

void RecordResultCounts::girderSupportFreeLoad(int caseIndex, int group, int i, double* position,
                                               double* value) const {
    *position = 0.0;
    *value = 0.0;
    if (!inRange(caseIndex, kEffectCount))
        return;
    const SGirderSupportFreeLoadResult& r = g_GirderSupportResults.effect[caseIndex].freeLoads;
    switch (group) {
    case 0:
        listEntry(r.pointLoadPositions, r.pointLoadValues, i, position, value);
        break;
    case 1:
        listEntry(r.uniformLoadPositions, r.uniformLoadValues, i, position, value);
        break;
    case 2:
        listEntry(r.acrossVaryingPositions, r.acrossVaryingValues, i, position, value);
        break;
    case 3:
        listEntry(r.alongVaryingPositions, r.alongVaryingValues, i, position, value);
        break;
    default:
        break;
    }
}

// ---- intermediate piles ----

int RecordResultCounts::pileNthLoadCount(int direction, int kind, int part) const {
    if (!inRange(direction, kLoadingDirectionCount) || !inRange(kind, kLiveLoadKindCount) || !inRange(part, 2))
        return 0;
    const SPileReactionCase& c = g_PileReactionResults.cases[direction][kind];
    return rows(part == 0 ? c.alongLoadCount : c.alongLoadCountCopy, kPileAlongRowCapacity);
}

int RecordResultCounts::pileRowCount(int direction, int kind) const {
    if (!inRange(direction, kLoadingDirectionCount) || !inRange(kind, kLiveLoadKindCount))
        return 0;
    return rows(g_PileReactionResults.cases[direction][kind].pileRowCount, kPileRowCapacity);
}

double RecordResultCounts::pileFreePartTotal(int group) const {
    return inRange(group, kPileFreeLoadTypeCount) ? g_PileReactionResults.freeLoads.typeReactions[group] : 0.0;
}

int RecordResultCounts::pileFreePileLoadCount(int group) const {
    if (!inRange(group, kPileFreeLoadTypeCount))
        return 0;
    return rows(g_PileReactionResults.freeLoads.pileRowCounts[group], kPileRowCapacity);
}

int RecordResultCounts::pileFreeGirderLoadCount(int girder, int group) const {
    if (!inRange(girder, kMaxGirders) || !inRange(group, kPileFreeLoadTypeCount))
        return 0;
    return rows(g_PileReactionResults.freeLoads.rowCounts[girder][group], kMaxFreeLoads);
}

double RecordResultCounts::pileFreeGirderLoad(int group, int girder) const {
    if (!inRange(girder, kMaxGirders) || !inRange(group, kPileFreeLoadTypeCount))
        return 0.0;
    return g_PileReactionResults.freeLoads.acrossSums[group][girder];
}

void RecordResultCounts::pileFreeLoad(int group, int i, double* position, double* value) const {
    *position = 0.0;
    *value = 0.0;
    if (!inRange(group, kPileFreeLoadTypeCount))
        return;
    const SPileFreeAcrossList& list = g_PileReactionResults.freeLoads.acrossLists[group];
    listEntry(list.positions, list.values, i, position, value);
}

int RecordResultCounts::supportHandrailRows(int check) const {
    if (check != kCheckGirderSupport && check != kCheckIntermediatePile)
        return 0;
    return SupportHandrailRows(check == kCheckGirderSupport ? g_GirderSupportDeadLoads : g_PileReactionDeadLoads);
}

int RecordResultCounts::pileDeadMiscRowCount() const {
    return rows(g_PileDeadReaction.d1RowCount, kPileRowCapacity);
}

int RecordResultCounts::pileDeadSelfWeightRowCount() const {
    constexpr int kSelfWeightRows = static_cast<int>(std::extent_v<decltype(SPileDeadReaction::d2Rows)>);
    return rows(g_PileDeadReaction.d2RowCount, kSelfWeightRows);
}

// ---- embedment and pile ----

int RecordResultCounts::pileBearingLayerCount(int pileCheck, int member) const {
    if (!inRange(pileCheck, kPileCheckCount) || !inRange(member, kMaxCheckMembers))
        return 0;
    return rows(g_PileBearingResults[pileCheck][member].layerCount, kMaxSoilLayers);
}
