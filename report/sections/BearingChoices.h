#pragma once
// What the bearing sections choose by the bearing formula kind and the soils,
// shared by the viewer document and the printed report: the conditions a
// formula or legend line needs (unit system, soil kinds present, tip shape,
// chapter), and the columns and layout of the soil-layer table.

#include <cstdint>
#include <vector>

namespace bearing_choices {

// A line is written when all of its bits hold.
enum When : uint16_t {
    kAlways = 0,
    kSi = 1 << 0,
    kConv = 1 << 1,
    kSandy = 1 << 2,         // mask bit 0x01: sandy layers, or no cohesive one
    kCohesive = 1 << 3,      // mask bit 0x10
    kBoth = 1 << 4,          // mask 0x11
    kSandyOnly = 1 << 5,     // mask 0x01
    kCohesiveOnly = 1 << 6,  // mask 0x10
    kTip0 = 1 << 7,          // square tip
    kTip1 = 1 << 8,          // circular tip: the radius term
    kPileTipN = 1 << 9,      // pile chapter with N_1 and N_2 entered
};

// The conditions that hold for the current project and g_CurrentCheck.
uint16_t CurrentConditions();

constexpr uint16_t K(int kind) { return static_cast<uint16_t>(1u << kind); }
constexpr uint16_t K(int a, int b) { return static_cast<uint16_t>(K(a) | K(b)); }

enum class SoilColumn : uint8_t { Depth, Name, UnitWeight, Cohesion, SkinFriction, NValue, GroundBearing, Compression };

struct SoilTable {
    std::vector<SoilColumn> columns;   // empty: no table (kind 11)
    int layout = 0;
};

SoilTable SoilTableOf(int kind);

} // namespace bearing_choices
