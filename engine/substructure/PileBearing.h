#pragma once
// Vertical bearing capacity of a pile from the soil layers: design check 4
// finds the required embedment length, design check 5 the capacity at a given
// embedment. One walk from the ground surface down adds the skin friction of
// each layer to the tip resistance by one of twelve formula kinds
// (SCalcConditions.bearingFormulaKind).
//
// Depths in m, forces in tf or kN, stresses in tf/m2 or kN/m2 by
// g_DataUnitSystem; pile dimensions in the member record are in mm.

#include "data/ResultRecords.h"
#include "data/CheckRecords.h"
#include "data/DesignCodes.h"

#include <cstdint>
#include <type_traits>

// Tip resistance of the direct input: the check uses the entered allowable
// capacity.
inline constexpr double kDirectInputTipResistance = 99999.0;
// Step of the embedment search inside a layer, m.
inline constexpr double kEmbedmentSearchStep = 0.01;

// Check 4 for every pile member of the check.
void CalcEmbedmentLength();

// mode 4 searches the depth at which Ru exceeds requiredCapacity and writes it
// into pile->requiredEmbedment; mode 5 evaluates the capacity with the tip at
// tipDepth (m).
void CalcPileBearing(SPileMember* pile, SPileBearingResult* result, double requiredCapacity, double tipDepth,
                     int mode);

// Qp of the layer that holds the tip at depth z (D in m, Ap in m2).
double CalcTipResistance(double c, double gamma, double gammaMean, double D, double z, double Ap, int N,
                         double qd, double designN, int soilType, double qu);
// The skin-friction force of one layer; writes the friction value that the
// layer row shows.
double CalcLayerSkinFriction(double c, double U, double thickness, double f, int N, double qu,
                             double clayThickness, double sandThickness, int soilType, double* frictionValue,
                             int frictionFromN);
// The design N value at the tip of the kinds that take it from N1 and N2 (0
// for the others).
double CalcTipDesignN(double z, int mode);
// First layer whose bottom is at or below z; -1 when none.
int FindLayerAtDepth(double z);
// The same, plus 1 when that bottom equals z exactly; -1 when none.
int FindLayerBelowDepth(double z);

// Writes row `layer` by the formula kind; the row's top is bottom - thickness.
// (The running sand and clay thicknesses and the mean N value, which no kind
// shows, are not passed.)
void StoreBearingLayerRecord(SPileBearingResult* result, int layer, double bottom, double thickness, int soilType,
                             double f, double frictionValue, double c, int N, double qu, double U, double gamma,
                             double gammaMean, double qd, double designN);
