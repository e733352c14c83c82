/*
 * Runs the search for the extreme force of a support beam and keeps its outcome in one object.
 * walk fills the fields, settle takes them as its starting point and may change them, and
 * writeForceRows copies them out, so the calls belong in that order and with the same line, effect
 * and loads. FindSupportBeamExtreme joins the first two steps.
 */
#include "engine/substructure/SupportBeamExtreme.h"

#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "engine/superstructure/BeamLine.h"

#include <algorithm>
#include <cstring>

void SupportBeamExtreme::walk(const SupportBeamLine& line, int effect, const double* loads) {
    value = CalcSupportBeamMaxForce(line.method, effect, line.pileCount, line.segments, line.girderCount, loads,
                                    line.girderPositions, element, contributing, positions, values, forces, section);
}

void SupportBeamExtreme::settle(const SupportBeamLine& line, int effect, const double* loads, double lightest) {
    SettleSupportBeamTie(line.method, effect, line.pileCount, line.segments, line.girderCount, loads,
                         line.girderPositions, value, element, contributing, positions, values, forces, section,
                         lightest);
}

void SupportBeamExtreme::writeForceRows(double (*rows)[3]) const {
    std::memset(rows, 0, sizeof(double[kForceRowCapacity][3]));
    // One row fewer than the capacity is used, so a zero row still closes a full list.
    const int listed = std::clamp(contributing, 0, kForceRowCapacity - 1);
    for (int k = 0; k < listed; ++k) {
        rows[k][0] = positions[k];
        rows[k][1] = values[k];
        rows[k][2] = forces[k];
    }
}

bool FindSupportBeamExtreme(const SupportBeamLine& line, int effect, const double* loads, SupportBeamExtreme& out,
                            std::optional<double> toBeat) {
    out.walk(line, effect, loads);
    // out has already been overwritten by the walk at this point, so a caller comparing cases must
    // hold its best one in another object.
    if (toBeat && !(std::fabs(*toBeat + kTolerance) < std::fabs(out.value)))
        return false;
    out.settle(line, effect, loads);
    return true;
}

void RaiseSegmentPeaks(const SupportBeamLine& line, int effect, const double* loads, double* peaks) {
    SupportBeamSegmentPeaks(line.method, effect, line.pileCount, line.segments, line.girderCount, loads,
                            line.girderPositions, peaks);
}
