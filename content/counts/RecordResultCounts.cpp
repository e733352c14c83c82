/*
 * Reads arbitrary-load counts, load shares and list entries straight from the global result
 * records and keeps no state of its own. A method tests the indexes that pick a record before it
 * reads that record, and answers 0 when one fails. Stored counts then go through rows, and list
 * entries through listEntry, which checks the entry number itself.
 */
#include "content/counts/RecordResultCounts.h"

#include "content/counts/LineCounters.h"

#include "engine/CheckOutcome.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Half-open test: with a count of 2 it accepts 0 and 1, and with a count of 0 nothing passes.
bool inRange(int i, int count) { return i >= 0 && i < count; }

// A count read from a record, as the rows its table can hold.
int rows(int32_t count, int capacity) { return std::clamp(static_cast<int>(count), 0, capacity); }

// Shared by the floor and girder counts, which both pick a block by effect, member and part.
bool validBlock(int effect, int member, int part) {
    return inRange(effect, 2) && inRange(member, kMaxCheckMembers) && inRange(part, kFreeLoadTypeCount);
}

// Entry i of an arbitrary-load list across the main girders; 0 outside it.
template <std::size_t N>
void listEntry(const double (&positions)[N], const double (&values)[N], int i, double* position, double* value) {
    // N is deduced from the arrays, so the limit follows each list's own length; position and
    // value arrays of different lengths would not compile together.
    const bool valid = inRange(i, static_cast<int>(N));
    *position = valid ? positions[i] : 0.0;
    *value = valid ? values[i] : 0.0;
}

} // namespace

// ---- floor system ----

int RecordResultCounts::floorFreeLoadCount(int effect, int member, int part) const {
    if (!validBlock(effect, member, part))
        return 0;
    const SFloorFreeLoadBlock& block = g_FloorResults[effect].freeLoadBlocks[member];
    // Gathers the separate fields in part order so that part can index them: 0 point, 1 uniform, 2
    // varying across, 3 varying along.
    const int32_t counts[kFloorFreeLoadTypes] = {block.pointCount, block.uniformCount, block.varyingAcrossCount,
                                                 block.varyingAlongCount};
    // A stored count of -3 comes back as 0, and one above kMaxFreeLoads as kMaxFreeLoads.
    return rows(counts[part], kMaxFreeLoads);
}

// ---- main girder ----

int RecordResultCounts::girderFreeReactionLoadCount(int effect, int member, int part) const {
    if (!validBlock(effect, member, part))
        return 0;
    return rows(g_GirderResults.effect[effect].freeLoads[member].count[part], kMaxFreeLoads);
}

// ---- girder support ----

double RecordResultCounts::girderSupportFreeGirderLoad(int caseIndex, int group, int girder) const {
    if (!inRange(caseIndex, kEffectCount) || !inRange(girder, kMaxGirders) || !inRange(group, kFreeLoadTypeCount))
        return 0.0;
    return g_GirderSupportResults.effect[caseIndex].freeLoads.acrossShares[group][girder];
}

void RecordResultCounts::girderSupportFreeLoad(int caseIndex, int group, int i, double* position,
                                               double* value) const {
    *position = 0.0;
    *value = 0.0;
    // Both outputs already hold 0 here, so they are set even when the case or the group is
    // refused.
    if (!inRange(caseIndex, kEffectCount))
        return;
    const SGirderSupportFreeLoadResult& r = g_GirderSupportResults.effect[caseIndex].freeLoads;
    // Each group has its own pair of arrays in the record, so a switch picks the pair.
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

int RecordResultCounts::pileFreePileLoadCount(int group) const {
    if (!inRange(group, kPileFreeLoadTypeCount))
        return 0;
    // The pile table has a row capacity of its own, apart from the kMaxFreeLoads of the floor and
    // girder counts.
    return rows(g_PileReactionResults.freeLoads.pileRowCounts[group], kPileRowCapacity);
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
    // The groups share one list type here, so an index replaces the switch; the group must be
    // checked before this reference is taken.
    const SPileFreeAcrossList& list = g_PileReactionResults.freeLoads.acrossLists[group];
    listEntry(list.positions, list.values, i, position, value);
}
