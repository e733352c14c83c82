#pragma once
// Listing kinds 1 to 16 number the live-load entries of a chapter: 1 to 9
// the T loads and cranes (LiveLoadKind 0 to 8), 10/11, 12/13 and 14/15 the
// two components of the old, A and B L loads, 16 the arbitrary loads. The
// one reading of that numbering, for the viewer document and the print.

#include "data/CommonRecords.h"
#include "data/DesignCodes.h"
#include "data/Numeric.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <string>

namespace listing_kind {

inline constexpr int kArbitraryLoads = 16;

// The live-load record (LiveLoadKind) of a listing kind 1 to 15; -1 otherwise.
constexpr int recordOf(int kind) {
    if (kind >= 1 && kind <= LiveLoadKind::kLLoadOld)
        return kind - 1;
    if (kind > LiveLoadKind::kLLoadOld && kind < kArbitraryLoads)
        return LiveLoadKind::kLLoadOld + (kind - LiveLoadKind::kLLoadOld - 1) / 2;
    return -1;
}

// The listing kind of a live-load record (LiveLoadKind), an L load's first
// component.
constexpr int ofRecord(int record) {
    using namespace LiveLoadKind;
    return record <= kLLoadOld ? record + 1 : kLLoadOld + 1 + 2 * (record - kLLoadOld);
}

// The first listing kind of each L load; its second component is the next.
inline constexpr int kLLoadOld = ofRecord(LiveLoadKind::kLLoadOld);
inline constexpr int kLLoadA = ofRecord(LiveLoadKind::kLLoadA);
inline constexpr int kLLoadB = ofRecord(LiveLoadKind::kLLoadB);

// 1 for the second component of an L load, 0 for every other kind.
constexpr int componentOf(int kind) {
    return halvane::codes::isLLoad(recordOf(kind)) && (kind - LiveLoadKind::kLLoadOld - 1) % 2 == 1 ? 1 : 0;
}

// The floor system's case tables: one per listing kind up to the old L
// load's two parts (1 to 11), then one each for the A and B L loads, whose
// two components share it.
inline constexpr int kFloorTableLLoadA = kLLoadA;
inline constexpr int kFloorTableLLoadB = kLLoadA + 1;

// The floor system's case table of a listing kind.
constexpr int floorTableKind(int kind) {
    return kind < kLLoadA ? kind : kind < kLLoadB ? kFloorTableLLoadA : kFloorTableLLoadB;
}

// The live-load record (LiveLoadKind) of a floor case table 1 to 13.
constexpr int floorTableRecord(int table) {
    if (table < kFloorTableLLoadA)
        return recordOf(table);
    return table == kFloorTableLLoadA ? LiveLoadKind::kLLoadA : LiveLoadKind::kLLoadB;
}

// How a kind's case caption reads: loaded across or along the girders, the
// same in a working state, an L load (no direction), the arbitrary loads;
// None for the L loads' second components and kinds out of range.
enum class CaptionForm { None, Loaded, LoadedInState, LLoad, Arbitrary };

constexpr CaptionForm captionForm(int kind) {
    if (kind == kArbitraryLoads)
        return CaptionForm::Arbitrary;
    const int record = recordOf(kind);
    if (record < 0)
        return CaptionForm::None;
    if (halvane::codes::isLLoad(record))
        return componentOf(kind) == 0 ? CaptionForm::LLoad : CaptionForm::None;
    return record <= LiveLoadKind::kTLoadB ? CaptionForm::Loaded : CaptionForm::LoadedInState;
}

// The name and the state of a listing kind 1 to 15, as the string table
// lists them.
inline std::string name(int kind) {
    return LoadStringRing(halvane::str::kLiveLoadNameFirst - 1 + static_cast<unsigned>(kind));
}
inline std::string state(int kind) {
    return LoadStringRing(halvane::str::kLiveLoadStateFirst - 1 + static_cast<unsigned>(kind));
}

} // namespace listing_kind
