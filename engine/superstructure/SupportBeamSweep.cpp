#include "engine/superstructure/SupportBeamSweep.h"

#include "data/Numeric.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/NumericUtils.h"
#include "engine/superstructure/SupportBeamWalk.h"

#include <algorithm>
#include <cmath>

namespace {

// Sections per run of the bound's table (40 mm): a run's largest force per
// unit load stays within a few per cent of the force at any of its sections
// on the girder-support spans, at a few products per run.
constexpr int kBoundRunSections = 8;
// Runs per block (320 mm) and blocks per group (2.56 m): a model whose bound
// reaches the limit is taken group by group, a group that reaches it block by
// block, and only a block that reaches it run by run. A 30 m span has a dozen
// groups against a hundred blocks.
constexpr int kBoundBlockRuns = 8;
constexpr int kBoundGroupBlocks = 8;
constexpr int kBlockSections = kBoundRunSections * kBoundBlockRuns;
// An evaluation of a point load's force rounds each of a few products and
// quotients, of at most 2 |P| (length + 1) (1 + length / span) where a
// formula subtracts two of them (the span of an overhanging beam under a
// load on the overhang); and the walk's sum rounds once per load. The
// factors stand some 10^4 times above the unit roundoff.
constexpr double kBoundRounding = 1e-12;
constexpr double kBoundSlack = 1.0 + 1e-12;
// Where each force is its value times its force per unit load bit for bit,
// a bound differs from the walk's sums only by the rounding of sums of
// products of n terms (n unit roundoffs of the terms' magnitudes), of the
// middles and half ranges of a run and of the bound's last addition, for
// the bound and the walk each: this factor times (n + 4) stands some ten
// times above that.
constexpr double kSumRounding = 4e-15;
// Working out a point of the straight line between a piece's ends, and its
// distance from a force, rounds a few times, each within a unit roundoff of
// the forces involved: this factor stands some ten times above that.
constexpr double kLineRounding = 1e-15;
// On a simple span a load's force is its value times its force per unit
// load but for a few roundings of each (the reactions worked out from the
// value, then the product with the section's place), within five unit
// roundoffs of the product; the walk's sum and a bound's sums of products
// add one per load each, and the bound's own last additions a few: this
// factor times (n + 4) times the largest |force per unit load| stands above
// all that per unit value, so that a bound there needs no relative slack,
// which on a moment of some 10^3 would stand far above the tolerance.
constexpr double kSpanRounding = 5e-16;

} // namespace

SupportBeamSweep::SupportBeamSweep() = default;
SupportBeamSweep::~SupportBeamSweep() = default;

namespace {

// Adds a pair of extremes per load to a table, times over, each pair empty:
// highest -inf, lowest +inf. Grown at once: a model has thousands of runs,
// and a pair pushed at a time cost more than working out their contents.
void growPairs(std::vector<double>& table, int width, int times = 1) {
    const std::size_t from = table.size();
    const std::size_t pairs = static_cast<std::size_t>(std::max(width + 1, 0) / 2) * std::max(times, 0);
    table.resize(from + 2 * pairs);
    for (std::size_t k = from; k < table.size(); k += 2) {
        table[k] = -HUGE_VAL;
        table[k + 1] = HUGE_VAL;
    }
}

// Whether a section of the plain walk's grid (count of them) stands within
// the band of place c: it then takes no section of its own there.
bool placeOnGrid(const SupportBeamSpan& span, double c, int count) {
    double x = 0.0;
    for (int step = 0; step < count; ++step, x += kMemberForceStep) {
        if (std::fabs(SupportBeamSection(span, x) - c) <= kSupportBeamPlaceBand)
            return true;
    }
    return false;
}

} // namespace

bool SupportBeamSweep::prepare(int method, int effect, int n, const double* elements, int count,
                               const double* positions)
{
    m_prepared = false;
    m_models.clear();
    m_loads.clear();
    m_loadPlace.clear();
    m_sectionPlace.clear();
    m_sectionStretch.clear();
    m_pieceFirst.clear();
    m_pieceLast.clear();
    m_pieceBend.clear();
    m_pieceFlat.clear();
    m_modelMax.clear();
    m_runMax.clear();
    m_blockMax.clear();
    m_groupMax.clear();
    m_sectionForce.clear();
    m_plans.clear();
    m_positions.clear();
    if (count <= 0 || positions == nullptr)
        return false;
    m_positions.assign(positions, positions + count);
    if (!m_scratch)
        m_scratch = std::make_unique<SupportBeamWalkScratch>();

    int stretches = 0;
    m_prepared = ForEachSupportBeamSpan(method, effect, n, elements, [&](const SupportBeamSpan& span) {
        tabulateModel(span, count, positions, stretches);
    });
    summariseModels(count);
    return m_prepared;
}

void SupportBeamSweep::tabulateModel(const SupportBeamSpan& span, int count, const double* positions,
                                     int& stretches) {
    m_plans.emplace_back();
    PlanSupportBeamModel(span, count, positions, m_plans.back());
    Model model;
    model.plan = static_cast<int>(m_plans.size()) - 1;
    model.firstLoad = static_cast<int>(m_loads.size());
    model.firstRun = static_cast<int>(m_runMax.size());
    placeLoads(model, span, count, positions);
    if (model.loadCount == 0)
        return;  // its sums are all 0
    const double shortest = span.m2 > 0.0 ? std::min(span.m1, span.m2) : span.m1;
    const double reach = span.total + span.farArm;
    model.margin = kBoundRounding * 2.0 * (reach + 1.0) * (1.0 + reach / std::max(shortest, 0.00001));
    const int width = 2 * model.loadCount;   // per load its highest and lowest force
    growPairs(m_modelMax, width);
    tabulateSections(model, span, width);
    numberStretches(model, stretches);
    cutPieces(model);
    const double* top = &m_modelMax[2 * static_cast<std::size_t>(model.firstLoad)];
    double unitTop = 0.0;
    for (int j = 0; j < width; ++j)
        unitTop = std::max(unitTop, std::fabs(top[j]));
    model.sumMargin = kSumRounding * (model.loadCount + 4) * unitTop;
    if (span.model == SupportBeamModel::Span && std::isfinite(model.margin)) {
        model.margin = kSpanRounding * (model.loadCount + 4) * unitTop;
        model.tight = std::isfinite(model.margin);
    }
    if (!std::isfinite(model.sumMargin)) {
        model.scaledEnd = model.scaledFirst;
        model.placesScaled = false;
    }
    foldRuns(model, width);
    m_models.push_back(model);
}

void SupportBeamSweep::placeLoads(Model& model, const SupportBeamSpan& span, int count, const double* positions) {
    // A girder on a pile at a span's end adds exactly 0 to every sum, so
    // it is left out, and with it its share of the rounding margin: with
    // a pile under every girder each span's forces are all 0, which a
    // margin above the tie tolerance could never tell from a win.
    for (int k = 0; k < count; ++k) {
        if (!SupportBeamSpanHolds(span, positions[k]))
            continue;
        const double place = SupportBeamLoadPlace(span, positions[k]);
        if (SupportBeamLoadIsIdle(span, place))
            continue;
        m_loads.push_back(k);
        m_loadPlace.push_back(place);
    }
    model.loadCount = static_cast<int>(m_loads.size()) - model.firstLoad;
}

void SupportBeamSweep::tabulateSections(Model& model, const SupportBeamSpan& span, int width) {
    double* top = &m_modelMax[2 * static_cast<std::size_t>(model.firstLoad)];
    model.firstSection = m_sectionForce.size();
    model.firstPlace = m_sectionPlace.size();
    // The walk's sections: 0, 5 mm, 10 mm ... by repeated addition, counted
    // first so that each table grows once per model.
    int grid = 0;
    for (double x = 0.0; grid < kMaxSectionsPerModel && x <= span.total + kTolerance; x += kMemberForceStep)
        ++grid;
    // After the grid the places of the loads and supports that the walk
    // takes between its sections: as sections of their own they are bounded
    // as any other (a piece each), whatever their order along the model.
    double places[kFastWalkLoads + 4];
    int placeCount = 0;
    const SupportBeamModelPlan& plan = m_plans.back();
    if (plan.fast) {
        placeCount = plan.extraCount;
        std::copy(plan.extras, plan.extras + placeCount, places);
    } else {
        placeCount = SupportBeamModelPlaces(span, static_cast<int>(m_positions.size()), m_positions.data(), places);
        // The plain walk takes those on its grid there.
        int kept = 0;
        for (int k = 0; k < placeCount; ++k) {
            if (!placeOnGrid(span, places[k], grid))
                places[kept++] = places[k];
        }
        placeCount = kept;
    }
    model.gridCount = grid;
    const int sections = grid + placeCount;
    const std::size_t loads = static_cast<std::size_t>(model.loadCount);
    const std::size_t firstRun = m_runMax.size();
    const int runs = (sections + kBoundRunSections - 1) / kBoundRunSections;
    growPairs(m_runMax, width, runs);
    model.runCount += runs;
    m_sectionForce.resize(model.firstSection + static_cast<std::size_t>(sections) * loads);
    m_sectionPlace.resize(model.firstPlace + static_cast<std::size_t>(sections));
    double x = 0.0;
    for (int step = 0; step < sections; ++step, x += kMemberForceStep) {
        double* unit = &m_sectionForce[model.firstSection + static_cast<std::size_t>(step) * loads];
        ++model.sectionCount;
        double* run = &m_runMax[firstRun + static_cast<std::size_t>(step / kBoundRunSections) * width];
        const double xs = step < grid ? SupportBeamSection(span, x) : places[step - grid];
        m_sectionPlace[model.firstPlace + static_cast<std::size_t>(step)] = xs;
        if (step >= grid) {
            model.placesScaled = model.placesScaled && SupportBeamForceIsScaled(span, xs);
        } else if (SupportBeamForceIsScaled(span, xs)) {
            if (model.scaledEnd != model.sectionCount - 1)
                model.scaledFirst = model.sectionCount - 1;
            model.scaledEnd = model.sectionCount;
        }
        for (int j = 0; j < model.loadCount; ++j) {
            const double f = SupportBeamUnitForce(span, m_loadPlace[model.firstLoad + j], xs);
            if (!std::isfinite(f))
                model.margin = HUGE_VAL;
            unit[j] = f;
            run[2 * j] = std::max(run[2 * j], f);
            run[2 * j + 1] = std::min(run[2 * j + 1], f);
            top[2 * j] = std::max(top[2 * j], f);
            top[2 * j + 1] = std::min(top[2 * j + 1], f);
        }
    }
}

void SupportBeamSweep::numberStretches(const Model& model, int& stretches) {
    // The stretches as the fast walk takes them: the sections between
    // the bands around its branch places.
    m_sectionStretch.resize(m_sectionPlace.size(), -1);
    const SupportBeamModelPlan& plan = m_plans.back();
    if (!plan.fast || plan.sectionCount != model.gridCount)
        return;
    int* stretch = &m_sectionStretch[model.firstPlace];
    const auto number = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            stretch[i] = stretches;
        ++stretches;
    };
    int next = 0;
    for (int b = 0; b < plan.bandCount; ++b) {
        if (plan.bandStart[b] > next)
            number(next, plan.bandStart[b] - 1);
        next = std::max(next, plan.bandEnd[b]);
    }
    if (next < model.gridCount)
        number(next, model.gridCount - 1);
}

void SupportBeamSweep::cutPieces(Model& model) {
    // Between the bands around the walk's branch places (a load, a support,
    // a model end) every point load's force is one formula's branch, linear
    // in the section's place; a section in a band is a piece of its own.
    model.firstPiece = static_cast<int>(m_pieceFirst.size());
    model.firstBend = m_pieceBend.size();
    const SupportBeamModelPlan& plan = m_plans.back();
    if (!plan.fast || plan.sectionCount != model.gridCount)
        return;
    int next = 0;
    for (int b = 0; b < plan.bandCount; ++b) {
        if (plan.bandStart[b] > next)
            addPiece(model, next, plan.bandStart[b] - 1);
        for (int i = std::max(next, plan.bandStart[b]); i < plan.bandEnd[b]; ++i)
            addPiece(model, i, i);
        next = std::max(next, plan.bandEnd[b]);
    }
    if (next < model.gridCount)
        addPiece(model, next, model.gridCount - 1);
    for (int i = model.gridCount; i < model.sectionCount; ++i)
        addPiece(model, i, i);
    model.pieceCount = static_cast<int>(m_pieceFirst.size()) - model.firstPiece;
}

void SupportBeamSweep::addPiece(const Model& model, int first, int last) {
    // How far each load's forces stray from the straight line between the
    // piece's ends, the rounding of that line included. Any share t in
    // [0, 1] of the way between the ends serves, the same for every load:
    // a section's sum is then (1 - t) times the first end's sum plus t times
    // the last's, plus each value times its load's distance from the line.
    m_pieceFirst.push_back(first);
    m_pieceLast.push_back(last);
    // Forces the same at every section, bit for bit, where each is its
    // value times them (a cantilever's shear between two loads) or in one
    // shear stretch of the walk: the walk's sum is the same at each of them.
    const std::size_t firstPlace = model.firstPlace + static_cast<std::size_t>(first);
    const std::size_t lastPlace = model.firstPlace + static_cast<std::size_t>(last);
    const bool oneStretch = m_plans.back().span.effect == 1 && m_sectionStretch[firstPlace] >= 0 &&
                            m_sectionStretch[firstPlace] == m_sectionStretch[lastPlace];
    bool flat = model.scaled(first, last + 1) || oneStretch;
    const int n = model.loadCount;
    m_pieceBend.resize(m_pieceBend.size() + static_cast<std::size_t>(n), 0.0);
    double* bend = &m_pieceBend[m_pieceBend.size() - static_cast<std::size_t>(n)];
    const double* place = &m_sectionPlace[model.firstPlace];
    const double* unit = &m_sectionForce[model.firstSection];
    const double* start = unit + static_cast<std::size_t>(first) * n;
    const double* end = unit + static_cast<std::size_t>(last) * n;
    const double length = place[last] - place[first];
    for (int i = first + 1; i < last; ++i) {
        // Measured from the far end the places fall along the walk, and so
        // does length: the share keeps its sign.
        const double t = std::clamp((place[i] - place[first]) / length, 0.0, 1.0);
        const double* at = unit + static_cast<std::size_t>(i) * n;
        for (int j = 0; j < n; ++j) {
            flat = flat && at[j] == start[j];
            const double line = start[j] + t * (end[j] - start[j]);
            const double stray = std::fabs(at[j] - line) +
                                 kLineRounding * (std::fabs(start[j]) + std::fabs(end[j]) + std::fabs(at[j]));
            // Written so that a NaN is kept: the piece then bounds nothing.
            if (!(stray <= bend[j]))
                bend[j] = stray;
        }
    }
    for (int j = 0; j < n; ++j)
        flat = flat && end[j] == start[j];
    m_pieceFlat.push_back(flat ? 1 : 0);
}

void SupportBeamSweep::foldRuns(Model& model, int width) {
    // The runs' extremes folded into blocks, and the blocks' into groups.
    model.firstBlock = static_cast<int>(m_blockMax.size());
    for (int r = 0; r < model.runCount; r += kBoundBlockRuns) {
        growPairs(m_blockMax, width);
        double* block = &m_blockMax[m_blockMax.size() - width];
        const int end = std::min(model.runCount, r + kBoundBlockRuns);
        for (int k = r; k < end; ++k) {
            const double* run = &m_runMax[model.firstRun + static_cast<std::size_t>(k) * width];
            for (int j = 0; j < model.loadCount; ++j) {
                block[2 * j] = std::max(block[2 * j], run[2 * j]);
                block[2 * j + 1] = std::min(block[2 * j + 1], run[2 * j + 1]);
            }
        }
    }
    const int blockCount = (model.runCount + kBoundBlockRuns - 1) / kBoundBlockRuns;
    model.firstGroup = static_cast<int>(m_groupMax.size());
    for (int b = 0; b < blockCount; b += kBoundGroupBlocks) {
        growPairs(m_groupMax, width);
        double* group = &m_groupMax[m_groupMax.size() - width];
        const int end = std::min(blockCount, b + kBoundGroupBlocks);
        for (int k = b; k < end; ++k) {
            const double* block = &m_blockMax[model.firstBlock + static_cast<std::size_t>(k) * width];
            for (int j = 0; j < model.loadCount; ++j) {
                group[2 * j] = std::max(group[2 * j], block[2 * j]);
                group[2 * j + 1] = std::min(group[2 * j + 1], block[2 * j + 1]);
            }
        }
    }
}

void SupportBeamSweep::summariseModels(int count) {
    // Each load's largest |force per unit load| on any model, and the largest
    // margin per unit value, for the bound from the values of a bound before.
    m_unitMax.assign(static_cast<std::size_t>(count), 0.0);
    m_marginMax = 0.0;
    for (const Model& model : m_models) {
        const double* top = &m_modelMax[2 * static_cast<std::size_t>(model.firstLoad)];
        for (int j = 0; j < model.loadCount; ++j) {
            double& unit = m_unitMax[m_loads[model.firstLoad + j]];
            unit = std::max({unit, std::fabs(top[2 * j]), std::fabs(top[2 * j + 1])});
        }
        m_marginMax = std::max(m_marginMax, model.margin);
        const int groups = (model.runCount + kBoundBlockRuns * kBoundGroupBlocks - 1) /
                           (kBoundBlockRuns * kBoundGroupBlocks);
        if (static_cast<int>(m_openPieces.size()) < model.pieceCount)
            m_openPieces.resize(static_cast<std::size_t>(model.pieceCount));
        if (static_cast<int>(m_pendingGroups.size()) < groups) {
            m_pendingGroups.resize(static_cast<std::size_t>(groups));
            m_pendingBounds.resize(static_cast<std::size_t>(groups));
        }
    }
    m_lastValues.assign(static_cast<std::size_t>(count), 0.0);
    m_lastBound = HUGE_VAL;
    m_modelValues.assign(m_loads.size(), 0.0);
    m_modelBound.assign(m_models.size(), HUGE_VAL);
    m_lastAbove.assign(m_models.size(), -1);
    m_planBounds.assign(m_plans.size(), HUGE_VAL);
}

double SupportBeamSweep::walk(const double* values, int& element, int& loadCount, double* outPositions,
                              double* outValues, double* outForces, double& section)
{
    element = 0;
    loadCount = 0;
    section = 0.0;
    if (!m_prepared || values == nullptr || outPositions == nullptr || outValues == nullptr ||
        outForces == nullptr)
        return 0.0;
    // Each model's bound over all its sections, a few products per load: a
    // model far below the extreme of those walked before it (a span the
    // train does not reach) is not walked.
    for (const Model& model : m_models) {
        const int* loads = &m_loads[model.firstLoad];
        double magnitude = 0.0;
        for (int j = 0; j < model.loadCount; ++j)
            magnitude += std::fabs(values[loads[j]]);
        const SectionBound over{this, model, values, model.margin * magnitude, model.sumMargin * magnitude, true};
        m_planBounds[static_cast<std::size_t>(model.plan)] =
            over(&m_modelMax[2 * static_cast<std::size_t>(model.firstLoad)], 0, model.sectionCount);
    }
    return WalkSupportBeamPlans(m_plans.data(), static_cast<int>(m_plans.size()), static_cast<int>(m_positions.size()),
                                values, m_positions.data(), element, loadCount, outPositions, outValues, outForces,
                                section, *m_scratch, m_planBounds.data());
}

// The bound of a model's sections whose highest and lowest forces per unit
// load are extremes (a pair per load of the model). Each side of the sum
// apart: loads whose forces take opposite signs (a girder on an overhang
// against those in its span) do not add up to more than either side can
// reach, and that holds for any values between 0 and these. For the values
// themselves, also the sum of each load's force at the middle of its range
// with its sign, plus each load's half range: loads that cancel along the
// whole range count as such.
double SupportBeamSweep::boundOver(const Model& model, const double* values, double margin,
                                   const double* extremes, bool exact, bool scaled) const
{
    const int* loads = &m_loads[model.firstLoad];
    double up = 0.0;
    double down = 0.0;
    double middle = 0.0;
    double spread = 0.0;
    for (int j = 0; j < model.loadCount; ++j) {
        const double v = values[loads[j]];
        const double highest = extremes[2 * j];
        const double lowest = extremes[2 * j + 1];
        const double high = v * (highest > 0.0 ? highest : 0.0);
        const double low = v * (lowest < 0.0 ? lowest : 0.0);
        up += high > low ? high : low;
        down -= high < low ? high : low;
        middle += v * (0.5 * (highest + lowest));
        spread += std::fabs(v) * (0.5 * (highest - lowest));
    }
    // Every force the same over the range (a cantilever's shear between two
    // loads): the middle is each value times that force, and where those are
    // the walk's forces the sum is the walk's at every section of the range.
    if (exact && scaled && spread == 0.0)
        return std::fabs(middle);
    double side = std::max(up, down);
    if (exact) {
        const double together = std::fabs(middle) + spread;
        if (together < side)
            side = together;
    }
    return scaled || model.tight ? side + margin : (side + margin) * kBoundSlack;
}

// The bound of one section. For the loads themselves their sum times the
// forces per unit load, with its sign, which the walk's sum stays within the
// rounding margin of; for loads anywhere between 0 and the values, each side
// apart as over a run.
double SupportBeamSweep::boundAt(const Model& model, const double* values, double margin, double sumMargin,
                                 int section, bool exact, double limit) const
{
    const int* loads = &m_loads[model.firstLoad];
    const double* unit = &m_sectionForce[model.firstSection + static_cast<std::size_t>(section) * model.loadCount];
    const bool scaled = model.scaled(section, section + 1);
    if (exact) {
        double sum = 0.0;
        for (int j = 0; j < model.loadCount; ++j)
            sum += values[loads[j]] * unit[j];
        // Where each product is the walk's force, this is the walk's sum at
        // the section, the same terms added in the same order (a zero force
        // may differ in its sign, which no sum shows): the near ties of a
        // cantilever's shear, the sum of the loads at every position with the
        // whole train on the deck, are told apart as the walk tells them.
        if (scaled)
            return std::fabs(sum);
        const double bound = model.tight ? std::fabs(sum) + margin : (std::fabs(sum) + margin) * kBoundSlack;
        if (bound <= limit)
            return bound;
        // Elsewhere the walk's own sum, its forces added in the same order,
        // tells apart what the margin cannot: a span's force that stays the
        // same but for the rounding while the train crosses the rest of the
        // deck, some 10^5 positions at the finest interval. A shear's sum is
        // the same at every section of a stretch, so it is worked out once.
        const std::size_t at = model.firstPlace + static_cast<std::size_t>(section);
        const SupportBeamSpan& span = m_plans[static_cast<std::size_t>(model.plan)].span;
        const int stretch = span.effect == 1 ? m_sectionStretch[at] : -1;
        if (stretch >= 0 && stretch == m_knownStretch)
            return std::fabs(m_knownStretchSum);
        const double xs = m_sectionPlace[at];
        const double* places = &m_loadPlace[model.firstLoad];
        sum = 0.0;
        for (int j = 0; j < model.loadCount; ++j)
            sum += SupportBeamForce(span, values[loads[j]], places[j], xs);
        if (stretch >= 0) {
            m_knownStretch = stretch;
            m_knownStretchSum = sum;
        }
        return std::fabs(sum);
    }
    if (scaled)
        margin = sumMargin;
    double up = 0.0;
    double down = 0.0;
    for (int j = 0; j < model.loadCount; ++j) {
        const double f = values[loads[j]] * unit[j];
        up += f > 0.0 ? f : 0.0;
        down -= f < 0.0 ? f : 0.0;
    }
    return scaled || model.tight ? std::max(up, down) + margin : (std::max(up, down) + margin) * kBoundSlack;
}

double SupportBeamSweep::reach(const double* values, double limit) const { return reachOf(values, limit, true); }

double SupportBeamSweep::reachUpTo(const double* values, double limit) const
{
    return reachOf(values, limit, false);
}

double SupportBeamSweep::reachOf(const double* values, double limit, bool exact) const
{
    if (!m_prepared)
        return HUGE_VAL;
    const std::size_t count = m_positions.size();
    if (exact && m_lastBound < HUGE_VAL) {
        // Every section's sum is linear in the values: it differs from the
        // one under the values of the last whole bound by at most each
        // value's change times its largest force per unit load. Positions
        // of a sweep change the values little from one to the next.
        double change = 0.0;
        double magnitude = 0.0;
        for (std::size_t k = 0; k < count; ++k) {
            change += std::fabs(values[k] - m_lastValues[k]) * m_unitMax[k];
            magnitude += std::fabs(values[k]);
        }
        const double near = (m_lastBound + change + m_marginMax * magnitude) * kBoundSlack;
        if (near <= limit)
            return near;
    }
    m_knownStretch = -1;
    double result = 0.0;
    for (std::size_t index = 0; index < m_models.size(); ++index) {
        const Model& model = m_models[index];
        const int* loads = &m_loads[model.firstLoad];
        const double* top = &m_modelMax[2 * static_cast<std::size_t>(model.firstLoad)];
        double magnitude = 0.0;
        for (int j = 0; j < model.loadCount; ++j)
            magnitude += std::fabs(values[loads[j]]);
        double* lastValues = &m_modelValues[static_cast<std::size_t>(model.firstLoad)];
        if (exact && m_modelBound[index] < HUGE_VAL) {
            // As over the whole beam, model by model: a train crossing the
            // deck changes the loads of a few girders at a time, and the
            // models of the others keep their last bound.
            double change = 0.0;
            for (int j = 0; j < model.loadCount; ++j)
                change += std::fabs(values[loads[j]] - lastValues[j]) *
                          std::max(std::fabs(top[2 * j]), std::fabs(top[2 * j + 1]));
            const double near = (m_modelBound[index] + change + model.margin * magnitude) * kBoundSlack;
            if (near <= limit) {
                result = std::max(result, near);
                continue;
            }
        }
        // A value that is not finite makes the margin so, and every bound below.
        const double margin = model.margin * magnitude;
        const double sumMargin = model.sumMargin * magnitude;
        const SectionBound over{this, model, values, margin, sumMargin, exact};
        double bound = over(top, 0, model.sectionCount);
        // Written so that a NaN takes the groups, blocks and runs, and is
        // returned from there.
        if (!(bound <= limit)) {
            double above = 0.0;
            if (searchAbove(index, over, limit, bound, above))
                return above;
        }
        if (exact && std::isfinite(bound)) {
            // A section's sum as the walk works it out stands within the
            // margin of the values times the forces per unit load.
            for (int j = 0; j < model.loadCount; ++j)
                lastValues[j] = values[loads[j]];
            m_modelBound[index] = bound + model.margin * magnitude;
        }
        result = std::max(result, bound);
    }
    if (exact && std::isfinite(result)) {
        // A section's sum as the walk works it out stands within the margin
        // of the values times the forces per unit load, for these values as
        // for the next ones.
        double magnitude = 0.0;
        for (std::size_t k = 0; k < count; ++k)
            magnitude += std::fabs(values[k]);
        std::copy(values, values + count, m_lastValues.begin());
        m_lastBound = result + m_marginMax * magnitude;
    }
    return result;
}

bool SupportBeamSweep::searchAbove(std::size_t index, const SectionBound& over, double limit, double& bound,
                                   double& above) const
{
    const Model& model = over.model;
    const int width = 2 * model.loadCount;
    // A section above the limit lies in a group, block and run above
    // it, where the search below would find it or another one.
    const int hint = m_lastAbove[index];
    if (hint >= 0) {
        const double at = over.at(hint, limit);
        if (!(at <= limit)) {
            above = at;
            return true;
        }
    }
    if (over.exact && model.pieceCount > 0)
        return piecesAbove(index, over, limit, bound, above);
    bound = 0.0;
    const double* groups = &m_groupMax[model.firstGroup];
    const int blockCount = (model.runCount + kBoundBlockRuns - 1) / kBoundBlockRuns;
    // The groups above the limit are taken largest bound first: where
    // a section exceeds it, the search ends sooner, wherever along
    // the model the largest forces stand. Below the limit the bounds
    // are the same whatever the order.
    int* pending = m_pendingGroups.data();
    double* pendingBound = m_pendingBounds.data();
    int pendingCount = 0;
    for (int b = 0; b < blockCount; b += kBoundGroupBlocks) {
        const double groupBound = over(groups + b / kBoundGroupBlocks * width, b * kBlockSections,
                                       (b + kBoundGroupBlocks) * kBlockSections);
        if (groupBound <= limit) {
            bound = std::max(bound, groupBound);
            continue;
        }
        pending[pendingCount] = b;
        pendingBound[pendingCount] = groupBound;
        ++pendingCount;
    }
    while (pendingCount > 0) {
        int pick = 0;
        for (int i = 1; i < pendingCount; ++i) {
            if (!(pendingBound[i] <= pendingBound[pick]))  // a NaN first
                pick = i;
        }
        const int b = pending[pick];
        --pendingCount;
        pending[pick] = pending[pendingCount];
        pendingBound[pick] = pendingBound[pendingCount];
        const int blockEnd = std::min(blockCount, b + kBoundGroupBlocks);
        if (searchSections(index, over, b * kBlockSections, std::min(model.sectionCount, blockEnd * kBlockSections),
                           limit, bound, above))
            return true;
    }
    return false;
}

bool SupportBeamSweep::searchSections(std::size_t index, const SectionBound& over, int from, int to, double limit,
                                      double& bound, double& above) const
{
    const Model& model = over.model;
    const int width = 2 * model.loadCount;
    const double* blocks = &m_blockMax[model.firstBlock];
    const double* runs = &m_runMax[model.firstRun];
    for (int k = from / kBlockSections; k * kBlockSections < to; ++k) {
        const int blockFrom = std::max(from, k * kBlockSections);
        const int blockTo = std::min(to, (k + 1) * kBlockSections);
        if (over.inKnownStretch(blockFrom, blockTo)) {
            bound = std::max(bound, std::fabs(m_knownStretchSum));
            continue;
        }
        const double blockBound = over(blocks + k * width, k * kBlockSections, (k + 1) * kBlockSections);
        if (blockBound <= limit) {
            bound = std::max(bound, blockBound);
            continue;
        }
        for (int r = blockFrom / kBoundRunSections; r * kBoundRunSections < blockTo; ++r) {
            const int runFrom = std::max(blockFrom, r * kBoundRunSections);
            const int runTo = std::min(blockTo, (r + 1) * kBoundRunSections);
            if (over.inKnownStretch(runFrom, runTo)) {
                bound = std::max(bound, std::fabs(m_knownStretchSum));
                continue;
            }
            const double each = over(runs + r * width, r * kBoundRunSections, (r + 1) * kBoundRunSections);
            if (each <= limit) {
                bound = std::max(bound, each);
                continue;
            }
            // Section by section: the loads' sum with its sign, where the
            // run's sides add each load's extreme.
            for (int i = runFrom; i < runTo; ++i) {
                const double at = over.at(i, limit);
                if (!(at <= limit)) {
                    m_lastAbove[index] = i;
                    above = at;
                    return true;
                }
                bound = std::max(bound, at);
            }
        }
    }
    return false;
}

bool SupportBeamSweep::piecesAbove(std::size_t index, const SectionBound& over, double limit, double& bound,
                                   double& above) const
{
    const Model& model = over.model;
    int* open = m_openPieces.data();
    int openCount = 0;
    bound = 0.0;
    for (int p = model.firstPiece; p < model.firstPiece + model.pieceCount; ++p) {
        const std::size_t at = static_cast<std::size_t>(p);
        if (m_pieceFlat[at]) {
            // Every section's sum is the first one's, as the walk works it out.
            const double each = over.at(m_pieceFirst[at], limit);
            if (!(each <= limit)) {
                m_lastAbove[index] = m_pieceFirst[at];
                above = each;
                return true;
            }
            bound = std::max(bound, each);
            continue;
        }
        const double each = over.piece(p);
        if (each <= limit) {
            bound = std::max(bound, each);
            continue;
        }
        // Along a straight line the largest magnitude is at an end: one
        // above the limit is what a search of the sections would find.
        for (const int i : {m_pieceFirst[at], m_pieceLast[at]}) {
            const double end = over.at(i, limit);
            if (!(end <= limit)) {
                m_lastAbove[index] = i;
                above = end;
                return true;
            }
        }
        open[openCount++] = p;
    }
    // Neither end above the limit, yet the piece's bound is: the sum stays
    // within the rounding margin of the limit somewhere (a span's force that
    // the train leaves as it was), which only the sections tell apart. Over
    // the piece's sections alone: the others are bounded.
    for (int k = 0; k < openCount; ++k) {
        const std::size_t at = static_cast<std::size_t>(open[k]);
        if (searchSections(index, over, m_pieceFirst[at], m_pieceLast[at] + 1, limit, bound, above))
            return true;
    }
    return false;
}

double SupportBeamSweep::SectionBound::piece(int index) const {
    // Each end's sum is worked out as the walk's sections are bounded, within
    // the rounding of a sum of n products; the line between them adds each
    // value times its load's stray from it.
    const std::size_t p = static_cast<std::size_t>(index);
    const int n = model.loadCount;
    const int* loads = &sweep->m_loads[model.firstLoad];
    const double* unit = &sweep->m_sectionForce[model.firstSection];
    const double* start = unit + static_cast<std::size_t>(sweep->m_pieceFirst[p]) * n;
    const double* end = unit + static_cast<std::size_t>(sweep->m_pieceLast[p]) * n;
    const double* bend =
        &sweep->m_pieceBend[model.firstBend + (p - static_cast<std::size_t>(model.firstPiece)) * n];
    double first = 0.0;
    double last = 0.0;
    double stray = 0.0;
    for (int j = 0; j < n; ++j) {
        const double v = values[loads[j]];
        first += v * start[j];
        last += v * end[j];
        stray += std::fabs(v) * bend[j];
    }
    if (model.tight)
        return std::max(std::fabs(first), std::fabs(last)) + stray + margin;
    return (std::max(std::fabs(first), std::fabs(last)) + stray + margin + sumMargin) * kBoundSlack;
}

double SupportBeamSweep::SectionBound::operator()(const double* extremes, int firstSection, int endSection) const {
    endSection = std::min(endSection, model.sectionCount);
    const bool scaled = model.scaled(firstSection, endSection);
    return sweep->boundOver(model, values, scaled ? sumMargin : margin, extremes, exact, scaled);
}

double SupportBeamSweep::SectionBound::at(int section, double limit) const {
    return sweep->boundAt(model, values, margin, sumMargin, section, exact, limit);
}

bool SupportBeamSweep::SectionBound::inKnownStretch(int first, int end) const {
    // Sections first .. end - 1 all in the shear stretch whose walk's sum is
    // known in this reach: that sum is theirs.
    const bool shear = exact && sweep->m_plans[static_cast<std::size_t>(model.plan)].span.effect == 1;
    if (!shear || sweep->m_knownStretch < 0)
        return false;
    end = std::min(end, model.sectionCount);
    const int* stretch = &sweep->m_sectionStretch[model.firstPlace];
    return stretch[first] == sweep->m_knownStretch && stretch[end - 1] == sweep->m_knownStretch;
}
