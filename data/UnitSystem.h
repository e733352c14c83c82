#pragma once
// Process-wide flags that every unit label and value formatter reads.

// 0 conventional units (kgf, tf, cm), 1 SI units (N, kN, mm).
extern int g_UnitSystem;
// 1 while a report document is written: unit texts use the report mark-up.
extern int g_ReportMarkupMode;
