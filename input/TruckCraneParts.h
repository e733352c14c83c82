#pragma once
// The travelling and working parts of a truck-crane record, which the screen
// edits on two pages and checks part by part.

struct STruckCrane;

// 1 when the axle count is not 2 or any travelling value is non-zero.
int HasTruckCraneTravelData(const STruckCrane* crane);
// 1 when any working value or float share is non-zero.
int HasTruckCraneWorkData(const STruckCrane* crane);
// Copies the travelling part (axle count to the axle spacings) or the
// working part (working weight to the float shares) from one record to another.
void CopyTruckCraneTravelPart(STruckCrane* to, const STruckCrane* from);
void CopyTruckCraneWorkPart(STruckCrane* to, const STruckCrane* from);
