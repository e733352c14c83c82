#pragma once
// The reaction on one support of a line (a girder of the deck across) of a
// unit point load, as a function of where the load stands. Off the support's
// beam model it is 0; within it the formulas of every support case are lever
// rules, linear between the places where elements meet, and continuous apart
// from holes of 1e-9 m after a support where nothing is counted. Each of
// those places gets the largest |reaction| next to it (both sides, plus the
// slope over that distance); interpolating them bounds |reaction| anywhere,
// and a distributed load's reaction by the integral of the bound times its
// largest intensity. A sweep bounds a run of load positions with it.

#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"

class ReactionEnvelope {
public:
    // For the support of model, whose beam model is [from, to] (line
    // coordinates; SupportReactionReach) on the line of n supports and
    // elements. false when it cannot be bounded so (a piece shorter than
    // 0.1 mm, a damaged line, a reaction that is not finite).
    bool prepare(const SupportReactionModel& model, double from, double to, int n, const double* elements);

    double from() const { return m_at[0]; }
    double to() const { return m_at[m_count - 1]; }

    // The largest bound over [a, b]; a point within the clip's tolerance of
    // the model's ends counts as on them.
    double peak(double a, double b) const;
    // The integral of the bound over [a, b].
    double integral(double a, double b) const;

private:
    double at(double t) const;

    int m_count = 0;
    double m_at[kSegmentListCapacity + 2] = {};
    double m_peak[kSegmentListCapacity + 2] = {};
};
