#pragma once
// The member envelopes of the three beam checks (floor system, main girder,
// girder support) read in one form, for the viewer's and the printed beam
// sections alike.

namespace beam_check {

// A member's forces and stresses for one effect (0 bending moment, 1 shear
// force): dead, live, impact, maximum, bending stress, shear stress and
// deflection, as the floor-system, main-girder and girder-support results
// hold them.
struct MemberEnvelope {
    double dead;
    double live;
    double impact;
    double maximum;
    double bendingStress;
    double shearStress;
    double deflection;
};
// Zero for a check, effect or member out of range.
MemberEnvelope envelopeOf(int check, int effect, int member);

// The live-load deflection's governing load of a member: single (one
// concentrated load P) or the moment M_l of several loads.
struct DeflectionLoad {
    bool single;
    double load;
    double moment;
};
DeflectionLoad deflectionLoadOf(int check, int member);

} // namespace beam_check
