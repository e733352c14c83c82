#pragma once
// The girder-support beam under loads that keep their places while their
// values change from call to call, as in a sweep across the deck: the
// member-force walk (CalcSupportBeamMaxForce) with the work that depends on
// the places alone done once, and a bound of what the walk can reach. Each
// section's sum is a sum of values times forces per unit load, so a table of
// the largest |force per unit load| of every load over each short run of
// sections bounds the walk at the cost of a few products per run; between
// two of the walk's branch places, where every force is a straight line in
// the section's place, the sums at the two ends bound all sections between.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

struct SupportBeamModelPlan;
struct SupportBeamSpan;
struct SupportBeamWalkScratch;

class SupportBeamSweep {
public:
    SupportBeamSweep();
    ~SupportBeamSweep();
    SupportBeamSweep(const SupportBeamSweep&) = delete;
    SupportBeamSweep& operator=(const SupportBeamSweep&) = delete;

    // Prepares the loads at positions (girder coordinates, count of them) on
    // the line the walk is given. false for a line the walk refuses, an
    // effect other than 0 or 1, or no loads: reach then gives +infinity and
    // walk 0, as the walk does.
    bool prepare(int method, int effect, int n, const double* elements, int count, const double* positions);

    // Whether every walk of the prepared line gives 0 with no element and no
    // loads, as on a line the walk refuses: every girder on the line stands
    // on a pile at a span's end.
    bool walksAllZero() const { return m_prepared && m_models.empty(); }

    // CalcSupportBeamMaxForce with these values (count of them, in the
    // order prepared) at the prepared places, bit for bit, outputs included.
    double walk(const double* values, int& element, int& loadCount, double* outPositions, double* outValues,
                double* outForces, double& section);

    // An upper bound of |walk| for these values, the rounding of the walk
    // included; or, as soon as a run's bound exceeds limit, a value above
    // limit. Not finite when the value of a load with forces is not, and
    // +infinity without a table. Keeps the values of the last bound it
    // worked out over every section, whose bound serves values that differ
    // little: one sweep, one thread.
    double reach(const double* values, double limit) const;
    // The same for any values between 0 and these (and of their sign).
    double reachUpTo(const double* values, double limit) const;

private:
    struct Model {
        int firstLoad = 0;     // into m_loads, and twice it into m_modelMax
        int loadCount = 0;
        int firstRun = 0;      // into m_runMax, 2 loadCount values per run
        int runCount = 0;
        int firstBlock = 0;    // into m_blockMax, 2 loadCount values per block of runs
        int firstGroup = 0;    // into m_groupMax, 2 loadCount values per group of blocks
        std::size_t firstSection = 0;  // into m_sectionForce, loadCount values per section
        // The grid's sections first, then the places of loads and supports
        // the walk takes between them.
        int sectionCount = 0;
        int gridCount = 0;
        double margin = 0.0;   // times the sum of |value| of its loads
        // Sections [scaledFirst, scaledEnd) have forces that are each value
        // times its force per unit load bit for bit (SupportBeamForceIsScaled):
        // there a section's sum is the walk's own, and a bound over sections
        // needs only the rounding of its sums, sumMargin times the sum of |value|.
        int scaledFirst = 0;
        int scaledEnd = 0;
        bool placesScaled = true;  // and so are all sections after the grid
        double sumMargin = 0.0;
        // A span's forces are within margin (kSpanRounding) of the values
        // times the forces per unit load: its bounds take no relative slack.
        bool tight = false;
        int plan = 0;          // into m_plans
        std::size_t firstPlace = 0;    // into m_sectionPlace, one per section
        int firstPiece = 0;    // into m_pieceFirst and m_pieceLast, one per piece
        int pieceCount = 0;
        std::size_t firstBend = 0;     // into m_pieceBend, loadCount values per piece
        bool scaled(int first, int end) const
        {
            const bool grid = first >= gridCount || (scaledFirst <= first && std::min(end, gridCount) <= scaledEnd);
            return first < end && grid && (end <= gridCount || placesScaled);
        }
    };
    bool m_prepared = false;
    std::vector<double> m_positions;
    std::vector<SupportBeamModelPlan> m_plans;  // one per model of the line, in walk order
    std::unique_ptr<SupportBeamWalkScratch> m_scratch;
    std::vector<Model> m_models;      // the models with loads on them
    std::vector<int> m_loads;         // load index per model entry
    std::vector<double> m_loadPlace;  // and its place on the model
    std::vector<double> m_sectionPlace;  // each model's sections, as the walk takes them
    // Per section the stretch between two branch places of the walk that
    // holds it (numbered over the whole line), or -1: a shear's sum as the
    // walk works it out is the same at every section of a stretch.
    std::vector<int> m_sectionStretch;
    // The model's sections cut at the walk's branch places into pieces over
    // which every force per unit load is a straight line but for the
    // rounding: there a sum of values times them is a straight line too,
    // whose largest magnitude stands at one of the piece's ends. Per piece
    // its first and last section and, per load, how far its forces stray
    // from the straight line between the ends.
    std::vector<int> m_pieceFirst;
    std::vector<int> m_pieceLast;
    std::vector<double> m_pieceBend;
    // Per piece whether its sections' sums are all the first one's (see addPiece).
    std::vector<unsigned char> m_pieceFlat;
    // The walk's own shear sum of the last stretch worked out, in one reach.
    mutable int m_knownStretch = -1;
    mutable double m_knownStretchSum = 0.0;
    // Per load the highest and lowest force per unit load over the model,
    std::vector<double> m_modelMax;
    std::vector<double> m_runMax;     // the same over each run of sections
    std::vector<double> m_blockMax;   // and over each block of runs
    std::vector<double> m_groupMax;   // and over each group of blocks
    std::vector<double> m_sectionForce;  // each load's force per unit load at every section
    std::vector<double> m_unitMax;    // per load its largest |force per unit load|
    double m_marginMax = 0.0;         // the largest margin per unit value of a model
    // The values of the last bound worked out over every section, and that bound.
    mutable std::vector<double> m_lastValues;
    // Room for the groups of a model whose bounds exceed the limit.
    mutable std::vector<int> m_pendingGroups;
    mutable std::vector<double> m_pendingBounds;
    // And for the pieces of a model whose bounds exceed it.
    mutable std::vector<int> m_openPieces;
    mutable double m_lastBound = HUGE_VAL;
    // The same per model: the values of its loads at its last whole bound,
    // and that bound with the margin of those values.
    mutable std::vector<double> m_modelValues;
    mutable std::vector<double> m_modelBound;
    // Per model the last section whose bound exceeded the limit, or -1: while
    // the best value rises from position to position, the next one exceeds
    // it there again, found before the groups, blocks and runs are searched.
    mutable std::vector<int> m_lastAbove;
    // Per plan the bound of its model under the values of a walk (+infinity
    // for a model without loads' tables).
    std::vector<double> m_planBounds;
    double boundOver(const Model& model, const double* values, double margin, const double* extremes,
                     bool exact, bool scaled) const;
    double boundAt(const Model& model, const double* values, double margin, double sumMargin, int section,
                   bool exact, double limit) const;
    double reachOf(const double* values, double limit, bool exact) const;
    // The bound of one model's sections under the values of a reach: over
    // any of its tables of extremes, at one section, and whether sections
    // lie in the shear stretch whose sum this reach already knows.
    struct SectionBound {
        const SupportBeamSweep* sweep;
        const Model& model;
        const double* values;
        double margin;
        double sumMargin;
        bool exact;
        double operator()(const double* extremes, int firstSection, int endSection) const;
        double at(int section, double limit) const;
        double piece(int index) const;
        bool inKnownStretch(int first, int end) const;
    };
    // Searches a model whose bound exceeds limit, piece by piece for the
    // loads themselves, else group by group, block by block and run by run:
    // true with the bound above limit of the first section found over it,
    // else false with the model's bound in bound.
    bool searchAbove(std::size_t index, const SectionBound& over, double limit, double& bound, double& above) const;
    // Searches sections [from, to) of a model whose bound exceeds limit block
    // by block and run by run, as searchAbove, its largest bound so far
    // raised in bound.
    bool searchSections(std::size_t index, const SectionBound& over, int from, int to, double limit, double& bound,
                        double& above) const;
    // The same piece by piece, for the loads themselves.
    bool piecesAbove(std::size_t index, const SectionBound& over, double limit, double& bound, double& above) const;
    // The steps of prepare, model by model and then over the whole line.
    void tabulateModel(const SupportBeamSpan& span, int count, const double* positions, int& stretches);
    void placeLoads(Model& model, const SupportBeamSpan& span, int count, const double* positions);
    void tabulateSections(Model& model, const SupportBeamSpan& span, int width);
    void numberStretches(const Model& model, int& stretches);
    void cutPieces(Model& model);
    void addPiece(const Model& model, int first, int last);
    void foldRuns(Model& model, int width);
    void summariseModels(int count);
};
