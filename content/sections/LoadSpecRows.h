#pragma once
// Which vehicles the rows of the T-load data sheet list, for the viewer's and
// the printed load data sheets alike.

// The vehicle patterns k listed for T-load t (0 old, 1 A, 2 B) by the
// vehicle selectors and the load's pattern: one row when every vehicle
// carries the same, else the first vehicle and each that differs. Returns
// the row count (1 to 3); t outside 0..2 is taken as the nearest.
int TLoadSpecVehicles(int t, int* vehicles);
