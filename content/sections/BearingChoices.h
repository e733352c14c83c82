#pragma once
// What the bearing sections choose by the bearing formula kind and the soils,
// shared by the viewer document and the printed report: the conditions a
// formula or legend line needs (unit system, soil kinds present, tip shape,
// chapter), the columns and layout of the soil-layer table, and the columns
// of the per-member skin-friction table with what each cell shows.

#include "data/UnitFormat.h"

#include <cstdint>
#include <string>
#include <vector>

struct SPileBearingLayer;
struct SPileBearingResult;
struct SPileMember;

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

// The conditions that hold for the current project and check.
uint16_t CurrentConditions(int check);

// A formula kind's bit in a set of kinds.
constexpr uint16_t K(int kind) { return static_cast<uint16_t>(1u << kind); }

enum class SoilColumn : uint8_t {
    Depth, Name, UnitWeight, Cohesion, SkinFriction, NValue, GroundBearing, Compression, DeformationModulus
};

struct SoilTable {
    std::vector<SoilColumn> columns;   // empty: no table (the direct input)
    int layout = 0;
};

// The soil-layer table of the formula kind alone, as the input listing lists
// it.
SoilTable SoilTableOfKind(int kind);
// The same in the bearing sections: with k_H computed from the soil the table
// ends with the layers' moduli of deformation.
SoilTable SoilTableOf(int kind);

// Which mark-up the symbols are written in: the printed report's ("_"
// subscript up to "`", "^" superscript) or the viewer document's
// ("@_{…}", "@^{…}"). Unit labels take the notation of the output apart.
enum class Markup : uint8_t { Print, Viewer };

struct ColumnHeader {
    std::string name, symbol, unit;
};

ColumnHeader SoilHeader(SoilColumn column, Markup markup, UnitNotation units);
// The cell of soil layer i (0 to 39) of g_SoilLayers.
std::string SoilCell(SoilColumn column, int i);

// The layers' moduli of deformation a computed k_H comes from, as the pile
// input lists them: depth, soil and α･E_o of every layer. Headers row by row
// (name, symbol, unit), then the cells.
struct LayerTable {
    std::vector<std::string> headers;
    std::vector<std::string> cells;
    int rows = 0;
    int columns = 0;
};
LayerTable DeformationModulusTable(Markup markup, UnitNotation units);

// ---- the skin-friction table of one member (item 555) ----

// Where a cell's number comes from: value[i] of the layer row, the row's
// soil field (value[0]), α･C･U･L over α, or a soil term by the row's soil.
enum class FrictionSource : uint8_t {
    Depth, Thickness, SoilName, V1, V2, V3, V4, Soil, V1ByCoef, CohesiveTerm, SandyTerm
};
enum class FrictionForm : uint8_t { Text, Int2, Fixed63, Cohesion, AreaLoad, SkinFriction, Compression, Force };
enum class FrictionSum : uint8_t { None, A, B };

struct FrictionColumn {
    std::string name, symbol, symbol2, unit;
    FrictionSource source;
    FrictionForm form;
    FrictionSum sum = FrictionSum::None;
};

struct FrictionTable {
    std::vector<FrictionColumn> columns;   // empty for the direct input
    int layout = 0;
    int headerRows = 3;   // 4 where the SI road-earthwork formula stacks two symbols
};

// The columns of the kind; with one soil kind present (mask 0x01 or 0x10)
// the other kind's term column is left out.
FrictionTable FrictionTableOf(int kind, int mask, Markup markup, UnitNotation units);

// The layer row's soil-type code: 0 sandy, 1 cohesive, -1 anything else.
int FrictionSoilCode(const SPileBearingLayer& row);
// The number behind a numeric cell, as it is summed.
double FrictionNumber(FrictionSource source, const SPileBearingLayer& row);

std::string FrictionCell(const FrictionColumn& column, const SPileBearingLayer& row);
// The bearing formula of the current kind with the member's numbers and
// the tip row's, "＝ …"; "" for the friction pile and the direct input and
// for a result without layer rows, which has no tip.
std::string BearingFormulaNumbers(const SPileBearingResult& result, const SPileMember& pile, double sumA,
                                  double sumB);

// The soil name of a code: "砂質土", "粘性土", or "" for any other code.
std::string SoilNameOf(int code);

} // namespace bearing_choices
