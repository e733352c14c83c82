#pragma once
// What the member-force walk of the girder-support beam
// (CalcSupportBeamMaxForce) can reach when the loads stand at fixed places
// and only their values change, as in a sweep across the deck: each
// section's sum is a sum of values times forces per unit load, so a table
// of the largest |force per unit load| of every load over each short run of
// sections bounds the walk at the cost of a few products per run.

#include <vector>

class SupportBeamBound {
public:
    // Tabulates the loads at positions (girder coordinates) on the line the
    // walk is given. false, and no table, for a line the walk refuses, an
    // effect other than 0 or 1, or no loads; reach then gives +infinity.
    bool prepare(int method, int effect, int n, const double* elements, int count,
                               const double* positions);

    // An upper bound of |CalcSupportBeamMaxForce| for these values (count
    // of them, in the order prepared), the rounding of the walk included;
    // or, as soon as a run's bound exceeds limit, a value above limit. Not
    // finite when a value is not, and +infinity without a table.
    double reach(const double* values, double limit) const;

private:
    struct Model {
        int firstLoad = 0;     // into m_loads and m_modelMax
        int loadCount = 0;
        int firstRun = 0;      // into m_runMax, loadCount values per run
        int runCount = 0;
        double margin = 0.0;   // times the sum of |value| of its loads
    };
    bool m_prepared = false;
    std::vector<Model> m_models;
    std::vector<int> m_loads;         // load index per model entry
    std::vector<double> m_modelMax;   // |force per unit load| over the model
    std::vector<double> m_runMax;     // the same over each run of sections
};
