#pragma once
// Bracing (design check 6) and horizontal ties (design check 7): the axial
// stress of each member to check and its slenderness ratio with the upper
// limit. Input and results share one record per check.
//
// Forces in tf or kN, dimensions of the panel in m, sections in mm; stresses
// come out in kgf/cm2 (conventional units) or N/mm2 (SI).

struct SBracingData;
struct STieData;

// Slenderness limits before the increase factor.
inline constexpr double kCompressionSlendernessLimit = 150.0;
inline constexpr double kTensionSlendernessLimit = 240.0;

// Returns the number of members processed.
int CalcBracing(SBracingData* record);
int CalcHorizontalTie(STieData* record);
