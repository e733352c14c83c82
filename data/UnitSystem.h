#pragma once
// The process-wide unit flag that every unit label and value formatter reads.

// 0 conventional units (kgf, tf, cm), 1 SI units (N, kN, mm).
extern int g_UnitSystem;
