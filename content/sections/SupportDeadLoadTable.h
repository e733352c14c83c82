#pragma once
// The table of the main girders' reactions under dead load that a girder
// support or the intermediate piles carry (items 210 and 350), built once
// for the viewer document and the printed report: W_d1 to P_d girder by
// girder, with the handrail loads' Q_d3, P_d3, Q_d4 and P_d4 when one acts.

#include <string>
#include <vector>

struct SSupportDeadLoads;
enum class UnitNotation;

namespace support_dead_load {

struct Table {
    std::vector<std::string> headers;   // the symbols, then the units
    std::vector<std::string> cells;     // a row per girder
    int columns = 0;
    bool handrail = false;
};

// The symbols in the content mark-up.
Table ReactionTable(const SSupportDeadLoads& deadLoads, int girders, UnitNotation notation);

} // namespace support_dead_load
