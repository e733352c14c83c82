#pragma once
// The soil-layer screen without windows: which grid columns each bearing
// formula kind has (content, format, limits, heading, width), a layer's values
// into its row and the rows back into the record, Insert and Delete, the
// deformation modulus from N, and the layer checks with the depth order.
//
// Grid column 0 is the layer number, 1 the upper depth, 2 the depth; the
// kind's columns follow. Units follow g_UnitSystem at the call.

#include "data/CheckRecords.h"

#include <string>

enum class SoilField {
    Number, UpperDepth, Depth, SoilType, UnitWeight, Cohesion, SkinFriction, NValue, Bearing, Unconfined,
    FrictionMethod, Modulus
};

inline constexpr int kSoilMaxColumns = 9;      // column-row wall: number, upper depth, depth and six
inline constexpr int kSoilFirstLayerRow = 3;   // grid row of layer 0
inline constexpr int kSoilGridRows = kSoilFirstLayerRow + kMaxSoilLayers;

struct SoilColumn {
    SoilField field;
    const char* format;   // grid cell format; "" for choice and text cells
    double min, max;      // column limits (0, 0 when none)
    bool choice;
    const char* heading;  // UTF-8, lines split by "\n"
    int width;            // in characters of the dialog font
};

// Grid columns including the number column: 8 for Terzaghi's formula and
// the road-earthwork and 2003 expressway ones, 7 for the sewerage one, 5 for
// the friction pile, 9 for the column-row wall, 6 for the others; 0 for the
// direct input and a kind out of range.
int SoilColumnCount(int kind);
SoilColumn SoilColumnOf(int kind, int column);
// The grid column of a field in the kind, 0 when it has none.
int SoilColumnOfField(int kind, SoilField field);

// 28 N kgf/cm² or 2800 N kN/m².
double ComputeDeformationModulus(int n);
// Kinds whose N column sets the modulus when left.
bool SoilNSetsModulus(int kind);
double SoilDefaultUnitWeight();

// One grid row as values: numbers, or the choice index for choice columns
// (soil type: the index, -1 for a text outside the list; method: 0 "N", 1 "C").
struct SoilRow {
    double value[kSoilMaxColumns];
    bool taken[kSoilMaxColumns];  // StoreSoilGrid: false keeps the record's value
};

// What a layer row shows; the unit weight 0 shows the default.
SoilRow SoilLayerRow(const SSoilLayers& data, int kind, int layer);
// What row 3 shows when the count drops to 0.
SoilRow SoilDefaultRow(int kind);

// The grid into the record: the counted layers start from the record and
// take the columns the row marks taken (so values the kind has no column for
// stay), every layer from rowCount on gets the defaults. With shownCount 0 and
// a non-zero first depth the count becomes 1 (shownCount and layerCount).
void StoreSoilGrid(SSoilLayers& data, int kind, const SoilRow* rows, int rowCount, int& shownCount);

// The default values of one layer.
void ResetSoilLayer(SSoilLayers& data, int layer);
// Every per-layer array moves one place down from layer to count - 2, the
// former layer count - 1 is dropped and layer gets the defaults. False (and
// nothing moved) when layer is not before the last counted layer.
bool InsertSoilLayer(SSoilLayers& data, int layer, int count);
// Every per-layer array moves one place up from layer + 1 to count - 1, the
// last counted layer gets the defaults. False when layer is not counted.
bool DeleteSoilLayer(SSoilLayers& data, int layer, int count);

// The pile-tip group into the record; where the kind takes no N1 and N2 the
// group is hidden and the record keeps its values.
void StoreSoilTipGroup(SSoilLayers& data, int kind, bool tipChecked, double n1, double n2, bool lowNChecked);

// The checks of one layer in the kind's order, the modulus last: the column
// of the first failing value with message and title, 0 when it passes.
int ValidateSoilLayer(const SSoilLayers& data, int kind, int layer, std::string& message, std::string& title);

struct SoilCheckFailure {
    int tipField = 0;  // 1373 or 1374: a tip N out of range (application message box)
    int column = 0;    // else the cell to select
    int layer = 0;
    std::string message, title;
};
// The tip N values (where the kind takes N1 and N2), every counted layer, then
// the depth order. True when all pass.
[[nodiscard]] bool ValidateSoilLayers(const SSoilLayers& data, int kind, SoilCheckFailure& failure);
