#pragma once
// The ordinate of a straight influence line, shared by the influence lines
// of the viewer's figures and of the printed ones.

// The ordinate of a straight influence line that is 0 at zero and 1 at unit.
// A position on the far side of zero gives a negative ordinate; one beyond
// unit gives 1 with clamp 1, the line carried on with clamp 0. A zero span
// gives 0.
double InfluenceOrdinate(double zero, double unit, double position, int clamp);
