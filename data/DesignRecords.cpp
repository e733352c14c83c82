/*
 * Holds the storage of the global design input records and supplies the small operations that
 * compare, name and trim them. The comparisons report only whether two load records differ. The
 * clearing functions share one step: the count now in a record and the caller's previous count
 * become a half-open range of rows, which is then zeroed in the arrays running in parallel. The
 * new count must therefore be stored before a clearing function is called, with the old one passed
 * in.
 */
#include "data/DesignRecords.h"

#include "data/Numeric.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>

// The document sets the data's unit system to SI before its first reset.
int g_DataUnitSystem = 1;

SShapeData g_ShapeData;
SCalcConditions g_CalcConditions;
SLiveLoadSetting g_LiveLoadSettings[kLiveLoadCheckCount];
STLoad g_TLoads[kTLoadRecordCount];
SLLoad g_LLoads[kLLoadRecordCount];
SCrawlerCrane g_CrawlerCrane;
STruckCrane g_TruckCrane;
SGirderReactions g_GirderReactions;
SHandrailLoad g_HandrailLoad;

int g_CheckMemberCount[kDesignCheckCount];
SMemberSection g_CheckMembers[kDesignCheckCount][kMaxCheckMembers];
SCheckAllowables g_CheckAllowables[kDesignCheckCount];
SCheckDeadLoad g_CheckDeadLoads[kLiveLoadCheckCount];
SDeckReinforcement g_DeckReinforcement;
SFreeLoads g_FreeLoads[kLiveLoadCheckCount];
// The first index is not the check number: row 0 belongs to kCheckEmbedment and row 1 to
// kCheckPile.
SPileMember g_PileMembers[kPileCheckCount][kMaxCheckMembers];
SPileHeadConditions g_EmbedmentConditions;
SPileHeadConditions g_PileConditions;
SBearingFormula g_BearingFormula;
SSoilLayers g_SoilLayers;
SBracingData g_BracingData;
STieData g_TieData;
SBoltData g_BoltData;

// Gives 0 for a match and 1 for a difference, never an ordering, so it cannot serve as a sort
// comparator. Values less than 1e-10 apart count as equal.
int CompareTLoad(const STLoad* a, const STLoad* b) {
    if (DoubleArraysDiffer(a->loadData, b->loadData, 7))
        return 1;
    return DoubleArraysDiffer(&a->increaseFactor[0][0], &b->increaseFactor[0][0], kLiveLoadCheckCount * 2);
}

int CompareLLoad(const SLLoad* a, const SLLoad* b) {
    if (a->kind != b->kind)
        return 1;
    // The fields are gathered into arrays in the same order on both sides, so that one tolerant
    // comparison covers them; kind is an exact match and is settled first.
    const double left[] = {a->p1Bending, a->p1Shear, a->p2, a->loadingLength};
    const double right[] = {b->p1Bending, b->p1Shear, b->p2, b->loadingLength};
    return DoubleArraysDiffer(left, right, 4);
}

std::string_view sectionNameText(const SSelfWeightEntry& entry) {
    return halvane::text::fieldText(entry.sectionName, sizeof entry.sectionName);
}

void setSectionName(SSelfWeightEntry& entry, std::string_view cp932) {
    const std::string_view cut = halvane::text::cutCp932(cp932, sizeof entry.sectionName);
    // The whole field is zeroed before the copy, so a shorter name leaves no tail of a longer one.
    // The text passed in must not lie in this same field, since it would be wiped before it is
    // copied.
    std::memset(entry.sectionName, 0, sizeof entry.sectionName);
    std::memcpy(entry.sectionName, cut.data(), cut.size());
}

namespace {

// The dropped rows [count, previous) of a list of `capacity` rows whose count
// admits `lowest` up; empty when the count is outside its range.
struct Dropped {
    int from = 0;
    int to = 0;
};
Dropped droppedRows(int count, int previous, int lowest, int capacity) {
    if (count < lowest || count > capacity)
        return {};
    // With count 3, previous 5 and capacity 10 this gives rows 3 and 4. A raised count, say from 3
    // to 5, lifts previous to 5 and gives an empty range. The test above also ensures count <=
    // capacity, which std::clamp requires of its bounds.
    return {count, std::clamp(previous, count, capacity)};
}

} // namespace

void ClearMemberRowsDropped(int check, int previous) {
    if (check < 0 || check >= kDesignCheckCount)
        return;
    const Dropped rows = droppedRows(g_CheckMemberCount[check], previous, 1, kMaxCheckMembers);
    // The pile rows of checks 4 and 5, chosen once by name: an index
    // computed from the check leaves the compiler unsure it stays in range.
    SPileMember* const pileRows =
        check == kCheckEmbedment ? g_PileMembers[0] : (check == kCheckPile ? g_PileMembers[1] : nullptr);
    for (int m = rows.from; m < rows.to; ++m) {
        g_CheckMembers[check][m] = SMemberSection{};
        g_CheckAllowables[check].steelGrade[m] = 0;
        std::fill(std::begin(g_CheckAllowables[check].allowable[m]), std::end(g_CheckAllowables[check].allowable[m]),
                  0.0);
        // The dead loads have entries only for the checks numbered below kLiveLoadCheckCount; a
        // higher check would index past the array.
        if (check < kLiveLoadCheckCount)
            g_CheckDeadLoads[check].memberValue[m] = 0.0;
        if (pileRows)
            pileRows[m] = SPileMember{};
        if (check == kCheckBolt) {
            SBoltData& b = g_BoltData;
            b.shearForce[m] = b.boltDiameter[m] = b.requiredCount[m] = b.bearingStress[m] = b.shearStress[m] = 0.0;
            b.boltCount[m] = 0;
        }
    }
}

void ClearTruckAxlesDropped(STruckCrane& crane, int previous) {
    const Dropped rows = droppedRows(crane.axleCount, previous, 2, kMaxTruckAxles);
    std::fill(crane.contactWidth + rows.from, crane.contactWidth + rows.to, 0.0);
    std::fill(crane.axleLoadRatio + rows.from, crane.axleLoadRatio + rows.to, 0.0);
    // Spacings lie between axles, so n axles use n - 1 of them and the range shifts down by one:
    // going from 4 axles to 2 clears widths 2 and 3 but spacings 1 and 2. The test keeps an empty
    // range starting at 0 from forming an index of -1.
    if (rows.to > rows.from)
        std::fill(crane.axleSpacing + (rows.from - 1), crane.axleSpacing + (rows.to - 1), 0.0);
}

void ClearShapeRowsDropped(SShapeData& shape, int previousGirders, int previousPiles) {
    // The two counts are judged separately, so a girder count out of range does not stop the pile
    // positions from being cleared.
    const Dropped girders = droppedRows(shape.girderCount, previousGirders, 2, kMaxGirders);
    std::fill(shape.girderPos + girders.from, shape.girderPos + girders.to, 0.0);
    const Dropped piles = droppedRows(shape.pileCount, previousPiles, 0, kMaxPiles);
    std::fill(shape.pilePos + piles.from, shape.pilePos + piles.to, 0.0);
}

void ClearMiscDeadLoadsDropped(SCheckDeadLoad& loads, int previous) {
    const Dropped rows = droppedRows(loads.miscCount, previous, 0, kMaxMiscDeadLoads);
    std::fill(loads.misc + rows.from, loads.misc + rows.to, SMiscDeadLoad{});
}

void ClearFreeLoadsDropped(SFreeLoads& loads, int previous) {
    const Dropped rows = droppedRows(loads.count, previous, 0, kMaxFreeLoads);
    for (int i = rows.from; i < rows.to; ++i) {
        loads.type[i] = 0;
        // Each pointer is one column of the record, and index i picks the same load in all of
        // them.
        for (double* values : {loads.startAcross, loads.endAcross, loads.startAlong, loads.endAlong, loads.value1,
                               loads.value2, loads.value3, loads.value4, loads.value5})
            values[i] = 0.0;
    }
}
