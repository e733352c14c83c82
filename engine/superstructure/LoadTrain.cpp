#include "engine/superstructure/LoadTrain.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>

void SetLoadTrainEntry(SLoadTrainVariant* variant, int index, int type, double position, double length,
                       double q1, double q2, double otherDim) {
    if (index < 0 || index >= kLoadTrainCapacity)
        return;
    variant->type[index] = type;
    variant->position[index] = position;
    variant->length[index] = length;
    variant->q1[index] = q1;
    variant->q2[index] = q2;
    variant->otherDim[index] = otherDim;
}

void MirrorLoadTrain(const SLoadTrain& train, int variantCount, SLoadTrain& out) {
    const int variants = std::clamp(variantCount, 0, kLoadTrainVariantCount);
    for (int v = 0; v < variants; ++v) {
        const SLoadTrainVariant& from = train.variant[v];
        SLoadTrainVariant& to = out.variant[v];
        to = from;
        const int n = std::clamp<int>(from.count, 0, kLoadTrainCapacity);
        for (int j = 0; j < n; ++j) {
            const int k = n - 1 - j;
            const double length = from.length[k];
            // A point load keeps its value in q1.
            const bool point = std::fabs(length) < kTolerance;
            SetLoadTrainEntry(&to, j, from.type[k], from.totalLength - from.position[k] - length, length,
                              point ? from.q1[k] : from.q2[k], point ? from.q2[k] : from.q1[k], from.otherDim[k]);
        }
    }
}

static bool trainIsLiveLoadCheck(int calc) { return calc >= 0 && calc < kLiveLoadCheckCount; }

double LighterToHeavier(double first, double second) {
    // A share of 50 % or more puts the heavier load first: first / second
    // then reads as the lighter over the heavier one without a change.
    if (std::fabs(first) >= std::fabs(second))
        return SafeDivide(second, first);
    return SafeDivide(first, second);
}

int TruckTravelReferenceAxle(int calc) {
    if (!trainIsLiveLoadCheck(calc))
        return 0;
    // The threshold of SafeDivide: every quotient by the reference divides.
    if (std::fabs(g_TruckLoadCases[calc][0]) >= 0.00001)
        return 0;
    return HeaviestTruckAxle();
}

std::vector<int> HullCornerIndices(const std::vector<double>& first, const std::vector<double>& second) {
    const int n = static_cast<int>(std::min(first.size(), second.size()));
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        order[static_cast<std::size_t>(i)] = i;
    const auto less = [&](int a, int b) {
        return first[a] < first[b] || (first[a] == first[b] && second[a] < second[b]);
    };
    const auto same = [&](int a, int b) { return first[a] == first[b] && second[a] == second[b]; };
    std::stable_sort(order.begin(), order.end(), less);
    order.erase(std::unique(order.begin(), order.end(), same), order.end());
    if (order.size() < 3) {
        std::sort(order.begin(), order.end());
        return order;
    }
    const auto turn = [&](int o, int a, int b) {
        return (first[a] - first[o]) * (second[b] - second[o]) - (second[a] - second[o]) * (first[b] - first[o]);
    };
    // Monotone chain: the lower hull left to right, then the upper one back.
    std::vector<int> hull(2 * order.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], order[i]) <= 0.0)
            --k;
        hull[k++] = order[i];
    }
    for (std::size_t i = order.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && turn(hull[k - 2], hull[k - 1], order[i - 1]) <= 0.0)
            --k;
        hull[k++] = order[i - 1];
    }
    hull.resize(k - 1);
    // In the order of the input: ties between corners go to the one met
    // first, as in the searches they stand for.
    std::sort(hull.begin(), hull.end());
    return hull;
}

// Wheels side by side for one vehicle, two vehicles or full loading; the
// full-loading row fills the whole train. Other settings place no wheel.
static int transverseWheelCount(int vehicles) {
    switch (vehicles) {
    case 1: return 2;
    case 2: return 4;
    case 3: return kLoadTrainCapacity;
    default: return 0;
    }
}

static double trainTotalGirderLength() {
    return g_ShapeData.overhangLeft + g_ShapeData.span + g_ShapeData.adjacentSpan + g_ShapeData.overhangRight;
}

static double deckWidth() {
    const int n = ShapeGirderCount();
    return n > 0 ? g_ShapeData.girderPos[n - 1] : 0.0;
}

// Wheel i of a row of vehicles: wheels a apart within a vehicle, vehicles
// spaced b from the last wheel of one to the first of the next.
static double rowPosition(int i, double a, double b) { return (i / 2) * b + (i / 2 + i % 2) * a; }

int BuildTLoadOldTrain(SLoadTrain* train, int pattern, int calc) {
    const double* load = g_TLoads[0].loadData;
    const double w1 = load[0], w2 = load[1], w3 = load[2];
    const double a = load[3], b = load[4], c = load[5], d = load[6];
    const int vehicles = g_CalcConditions.oldTLoadVehicles;
    const bool spread = calc == 0;
    const int type = spread ? kTrainSpreadWheel : kTrainPointWheel;

    if (pattern == 0) {
        SLoadTrainVariant& v = train->variant[0];
        const double contact = spread ? 0.5 : 0.0;
        const int n = transverseWheelCount(vehicles);
        // Under full loading the middle vehicle carries W1, its neighbours
        // W2 and every further vehicle W3, relative to W1.
        const double ratio2 = SafeDivide(w2, w1);
        const double ratio3 = SafeDivide(w3, w1);
        for (int i = 0; i < n; ++i) {
            double q = 1.0;
            if (vehicles == 3) {
                if (i == 30 || i == 31)
                    q = 1.0;
                else if (i == 28 || i == 29 || i == 32 || i == 33)
                    q = ratio2;
                else
                    q = ratio3;
            }
            SetLoadTrainEntry(&v, i, type, rowPosition(i, a, b), contact, q, q, 0.2);
        }
        v.count = n;
        if (n > 0)
            v.totalLength = v.position[n - 1] + contact;
        return 1;
    }

    const double contact = spread ? 0.2 : 0.0;
    int n = 0;
    if (vehicles == 1 || vehicles == 2) {
        n = 2;
    } else if (vehicles == 3) {
        // Vehicles follow one another while each starts within the girder
        // line. When even the 31st does, the train is filled to its capacity
        // rather than left without any wheel.
        const double lt = trainTotalGirderLength();
        n = kLoadTrainCapacity;
        for (int i = 0; i <= 60; i += 2) {
            if ((i / 2) * (c + d) + contact > lt) {
                n = i;
                break;
            }
        }
    }
    for (int variant = 0; variant < 2; ++variant) {
        SLoadTrainVariant& v = train->variant[variant];
        for (int i = 0; i < n; ++i) {
            // Variant 0 leads with the heavy axle, variant 1 with the light one.
            const bool heavy = (i % 2 == 0) == (variant == 0);
            const double q = heavy ? 1.0 : 0.25;
            const double position = rowPosition(i, c, d);
            if (spread)
                SetLoadTrainEntry(&v, i, type, position, contact, q, q, heavy ? 0.5 : 0.125);
            else
                SetLoadTrainEntry(&v, i, type, position, 0.0, q, 0.0, 0.0);
        }
        v.count = n;
        if (n > 0)
            v.totalLength = v.position[n - 1] + contact;
    }
    return 2;
}

int BuildTLoadTrain(SLoadTrain* train, int pattern, int calc, int kind) {
    if (kind != 1 && kind != 2)
        return 0;
    const double* load = g_TLoads[kind].loadData;
    const double p1 = load[0], p2 = load[1], a = load[3], b = load[4];
    const bool spread = calc == 0 && g_CalcConditions.tLoadWheelMode == 1;
    const int type = spread ? kTrainSpreadWheel : kTrainPointWheel;
    SLoadTrainVariant& v = train->variant[0];

    if (pattern == 0) {
        const int vehicles = g_CalcConditions.tLoadVehicles;
        const int n = transverseWheelCount(vehicles);
        const double length = spread ? 0.5 : 0.0;
        const double ratio = SafeDivide(p2, p1);
        for (int i = 0; i < n; ++i) {
            // Full loading: the two middle vehicles carry P1, all others P2.
            const double q = vehicles == 3 && (i < 28 || i > 31) ? ratio : 1.0;
            if (spread)
                SetLoadTrainEntry(&v, i, type, rowPosition(i, a, b), length, q, q, 0.2);
            else
                SetLoadTrainEntry(&v, i, type, rowPosition(i, a, b), 0.0, q, 0.0, 0.0);
        }
        v.count = n;
        if (n > 0)
            v.totalLength = v.position[n - 1] + length;
        // With P1 other than P2 the full row is lopsided: 14 vehicles before
        // the two of P1 and 15 after them. It also runs the other way round,
        // so that a structure and its mirror image meet the same loadings.
        if (vehicles == 3 && n > 0 && ratio != 1.0) {
            SLoadTrain reversed;
            MirrorLoadTrain(*train, 1, reversed);
            train->variant[1] = reversed.variant[0];
            return 2;
        }
        return 1;
    }

    v.count = 1;
    if (spread) {
        SetLoadTrainEntry(&v, 0, type, 0.0, 0.2, 1.0, 1.0, 0.5);
        v.totalLength = 0.2;
    } else {
        SetLoadTrainEntry(&v, 0, type, 0.0, 0.0, 1.0, 0.0, 0.0);
        v.totalLength = 0.0;
    }
    return 1;
}

int BuildCrawlerCraneTrain(SLoadTrain* train, int pattern, int calc, int kind) {
    if (kind < 3 || kind > 6 || !trainIsLiveLoadCheck(calc))
        return 0;
    const SCrawlerCrane& crane = g_CrawlerCrane;
    const SCrawlerLoadCase& loadCase = g_CrawlerLoadCases[calc];
    const double l = crane.tumblerDistance;
    const double h = crane.shoeSpacing;
    // In line mode the track has no width: its load is a line load.
    const double w = g_CalcConditions.crawlerLoadMode == 1 ? 0.0 : crane.shoeWidth;
    // Ratio of the lighter track to the heavier one, whichever track the
    // share puts the lift over; a crawler whose case stayed zero has no
    // ratio (0 / 0) and so carries nothing.
    double rho = 0.0;
    if (kind == 5)
        rho = LighterToHeavier(loadCase[6], loadCase[7]);
    else if (kind == 6)
        rho = LighterToHeavier(loadCase[12], loadCase[13]);
    const int variants = kind == 3 ? 1 : 2;

    if (pattern == 0) {
        for (int variant = 0; variant < variants; ++variant) {
            double first = 1.0, second = 1.0;
            if (kind == 4 && variant == 1)
                first = second = 0.0;
            if (kind == 5 || kind == 6) {
                first = variant == 0 ? 1.0 : rho;
                second = variant == 0 ? rho : 1.0;
            }
            SLoadTrainVariant& v = train->variant[variant];
            const bool wide = w > kTolerance;
            SetLoadTrainEntry(&v, 0, kTrainCraneTrack, 0.0, w, first, wide ? first : 0.0, 0.0);
            SetLoadTrainEntry(&v, 1, kTrainCraneTrack, h, w, second, wide ? second : 0.0, 0.0);
            v.count = 2;
            v.totalLength = h + w;
        }
        return variants;
    }

    for (int variant = 0; variant < variants; ++variant) {
        SLoadTrainVariant& v = train->variant[variant];
        double length = l, q1 = 1.0, q2 = 1.0;
        if (kind == 4 || kind == 6) {
            // Triangular contact pressure, peak at the leading end in variant 0.
            length = kind == 4 ? loadCase[2] : loadCase[9];
            q1 = variant == 0 ? 1.0 : 0.0;
            q2 = variant == 0 ? 0.0 : 1.0;
        } else if (kind == 5 && variant == 1) {
            q1 = q2 = rho;
        }
        SetLoadTrainEntry(&v, 0, kTrainCraneTrack, 0.0, length, q1, q2, 0.0);
        v.count = 1;
        v.totalLength = length;
    }
    return variants;
}

int SpreadAxlesAcross(int calc, int axles[kLoadTrainVariantCount]) {
    const STruckCrane& crane = g_TruckCrane;
    const STruckLoadCase& loadCase = g_TruckLoadCases[trainIsLiveLoadCheck(calc) ? calc : 0];
    const int n = std::clamp<int>(crane.axleCount, 0, kMaxTruckAxles);
    // An axle covers another when its wheels press at least as hard over at
    // least as wide a contact: on a floor span, whose influence lines keep
    // one sign, it then gives at least the same effect wherever the other
    // stands.
    auto covers = [&](int a, int b) {
        return CompareTol(loadCase[6 + a], loadCase[6 + b]) >= 0
               && CompareTol(crane.contactWidth[a], crane.contactWidth[b]) >= 0;
    };
    // Heaviest first; equal loads by pressure, then by entry (they are then
    // the same axle twice, and either stands for both).
    auto before = [&](int a, int b) {
        if (CompareTol(loadCase[a], loadCase[b]) != 0)
            return loadCase[a] > loadCase[b];
        if (CompareTol(loadCase[6 + a], loadCase[6 + b]) != 0)
            return loadCase[6 + a] > loadCase[6 + b];
        return a < b;
    };
    int order[kMaxTruckAxles] = {};
    for (int i = 0; i < n; ++i)
        order[i] = i;
    std::sort(order, order + n, before);
    int count = 0;
    for (int i = 0; i < n && count < kLoadTrainVariantCount; ++i) {
        const int a = order[i];
        bool covered = false;
        for (int j = 0; j < n && !covered; ++j) {
            const int b = order[j];
            // Of two axles that cover each other the one sorted first stays.
            covered = b != a && covers(b, a) && (!covers(a, b) || j < i);
        }
        if (!covered)
            axles[count++] = a;
    }
    if (count == 0)
        axles[count++] = 0;
    return count;
}

int BuildTruckCraneTravelTrain(SLoadTrain* train, int pattern, int calc) {
    if (!trainIsLiveLoadCheck(calc))
        return 0;
    const STruckCrane& crane = g_TruckCrane;
    const STruckLoadCase& loadCase = g_TruckLoadCases[calc];
    const bool spread = calc == 0;
    const int type = spread ? kTrainSpreadWheel : kTrainPointWheel;
    // The floor system spreads each wheel pressure; the others take wheel loads.
    auto value = [&](int axle) { return spread ? loadCase[6 + axle] : loadCase[axle]; };

    const int n = std::clamp<int>(crane.axleCount, 0, kMaxTruckAxles);
    if (pattern == 0) {
        int axles[kLoadTrainVariantCount] = {};
        const int count = spread ? SpreadAxlesAcross(calc, axles) : 1;
        if (!spread)
            axles[0] = HeaviestTruckAxle();
        for (int j = 0; j < count; ++j) {
            const int k = axles[j];
            const double length = spread ? crane.contactWidth[k] : 0.0;
            const double other = spread ? crane.contactLength : 0.0;
            SLoadTrainVariant& v = train->variant[j];
            SetLoadTrainEntry(&v, 0, type, 0.0, length, value(k), value(k), other);
            SetLoadTrainEntry(&v, 1, type, crane.treadWidth, length, value(k), value(k), other);
            v.count = 2;
            v.totalLength = crane.treadWidth + length;
        }
        return count;
    }

    double x[kMaxTruckAxles] = {};
    for (int i = 1; i < n; ++i)
        x[i] = x[i - 1] + crane.axleSpacing[i - 1];
    const double length = spread ? crane.contactLength : 0.0;
    const double last = n > 0 ? x[n - 1] : 0.0;
    for (int variant = 0; variant < 2; ++variant) {
        SLoadTrainVariant& v = train->variant[variant];
        for (int i = 0; i < n; ++i) {
            // Variant 1 is the vehicle reversed: its last axle leads.
            const double position = variant == 0 ? x[i] : last - x[i];
            const double other = spread ? crane.contactWidth[i] : 0.0;
            SetLoadTrainEntry(&v, i, type, position, length, value(i), value(i), other);
        }
        v.count = n;
        v.totalLength = last + length;
    }
    return 2;
}

void TruckCraneWorkFloatLoads(int calc, double loads[2][2]) {
    const STruckLoadCase& loadCase = g_TruckLoadCases[trainIsLiveLoadCheck(calc) ? calc : 0];
    loads[0][0] = loadCase[16];
    loads[0][1] = loadCase[17];
    loads[1][0] = loadCase[18];
    loads[1][1] = loadCase[19];
}

void TruckCraneWorkLoadsByDirection(int calc, int direction, double loads[2][2]) {
    double p[2][2];
    TruckCraneWorkFloatLoads(calc, p);
    // In parallel loading pattern 0 lies across the girders, in orthogonal
    // loading pattern 1.
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            loads[a][b] = direction == 0 ? p[a][b] : p[b][a];
}

bool TruckCraneWorkIsProportional(int calc) {
    double p[2][2];
    TruckCraneWorkFloatLoads(calc, p);
    return p[0][0] != 0.0 && p[0][0] * p[1][1] == p[0][1] * p[1][0];
}

void BuildTruckCraneWorkLine(SLoadTrain* train, int pattern, double lead, double trail) {
    const STruckCrane& crane = g_TruckCrane;
    const bool first = pattern == 0;
    // Pattern 0 pairs the front and rear floats, pattern 1 the left and right.
    const double spacing = first ? crane.floatSpacingAlong : crane.floatSpacingAcross;
    const double length = first ? crane.floatContactWidth : crane.floatContactLength;
    const double other = first ? crane.floatContactLength : crane.floatContactWidth;
    for (int variant = 0; variant < 2; ++variant) {
        SLoadTrainVariant& v = train->variant[variant];
        const double a = variant == 0 ? lead : trail;
        const double b = variant == 0 ? trail : lead;
        SetLoadTrainEntry(&v, 0, kTrainSpreadWheel, 0.0, length, a, a, other);
        SetLoadTrainEntry(&v, 1, kTrainSpreadWheel, spacing, length, b, b, other);
        v.count = 2;
        v.totalLength = spacing + length;
    }
}

int BuildTruckCraneWorkTrain(SLoadTrain* train, int pattern, int calc) {
    if (!trainIsLiveLoadCheck(calc) || (pattern != 0 && pattern != 1))
        return 0;
    double p[2][2];
    TruckCraneWorkFloatLoads(calc, p);
    // Every float with its own load. The floor system takes one line of
    // floats at a time (a member is narrow beside the other line): both
    // lines, each either way round. The checks on the girders take the floats
    // standing one behind the other together, as the sums of their loads;
    // their calculators split the sums again by the floats' own loads.
    const auto place = [&p, pattern](int line, int index) { return pattern == 0 ? p[index][line] : p[line][index]; };
    // Loads in proportion (a1 a4 = a2 a3, float 1 loaded): one line is the
    // other scaled, and the checks on the girders take the first line's
    // pattern scaled by the girder's share, as for every other kind.
    if (calc != kCheckFloorSystem && TruckCraneWorkIsProportional(calc)) {
        BuildTruckCraneWorkLine(train, pattern, place(0, 0), place(0, 1));
        return 2;
    }
    if (calc == kCheckFloorSystem) {
        BuildTruckCraneWorkLine(train, pattern, place(0, 0), place(0, 1));
        SLoadTrain second{};
        BuildTruckCraneWorkLine(&second, pattern, place(1, 0), place(1, 1));
        train->variant[2] = second.variant[0];
        train->variant[3] = second.variant[1];
        return 4;
    }
    BuildTruckCraneWorkLine(train, pattern, place(0, 0) + place(1, 0), place(0, 1) + place(1, 1));
    return 2;
}

// The 5.5 m main strip of an L-load across the deck: on a narrow deck one
// strip of the full intensity; otherwise the main strip between two strips
// of half intensity as wide as half the deck, so that moving the pattern puts
// the main strip anywhere with half intensity on the rest of the width.
static constexpr double kMainStripWidth = 5.5;

static void buildLLoadAcross(SLoadTrainVariant& v, double width, double q, double other) {
    if (width <= kMainStripWidth) {
        SetLoadTrainEntry(&v, 0, kTrainLLoadStrip, 0.0, width, q, q, other);
        v.count = 1;
        v.totalLength = width;
        return;
    }
    const double half = width / 2.0;
    SetLoadTrainEntry(&v, 0, kTrainLLoadStrip, 0.0, half, q / 2.0, q / 2.0, other);
    SetLoadTrainEntry(&v, 1, kTrainLLoadStrip, half, kMainStripWidth, q, q, other);
    SetLoadTrainEntry(&v, 2, kTrainLLoadStrip, half + kMainStripWidth, half, q / 2.0, q / 2.0, other);
    v.count = 3;
    v.totalLength = width + kMainStripWidth;
}

int BuildLLoadOldTrain(SLoadTrain* train, int pattern) {
    SLoadTrainVariant& v = train->variant[0];
    if (pattern == 0) {
        buildLLoadAcross(v, deckWidth(), 1.0, 0.0);
        return 1;
    }
    const double lt = trainTotalGirderLength();
    SetLoadTrainEntry(&v, 0, kTrainLLoadStrip, 0.0, lt, 1.0, 1.0, 0.0);
    v.count = 1;
    v.totalLength = lt;
    return 1;
}

int BuildLLoadTrain(SLoadTrain* train, int kind, int pattern) {
    if (kind != LiveLoadKind::kLLoadA && kind != LiveLoadKind::kLLoadB)
        return 0;
    const SLLoad& load = g_LLoads[kind - LiveLoadKind::kLLoadOld];
    const double p1 = load.p1Bending, p2 = load.p2, dl = load.loadingLength;
    const double qm = p1 + p2;
    SLoadTrainVariant& v = train->variant[0];
    if (pattern == 0) {
        buildLLoadAcross(v, deckWidth(), qm, dl);
        return 1;
    }
    const double lt = trainTotalGirderLength();
    if (lt <= dl) {
        SetLoadTrainEntry(&v, 0, kTrainLLoadStrip, 0.0, lt, qm, qm, kMainStripWidth);
        v.count = 1;
        v.totalLength = lt;
        return 1;
    }
    // p1 over the loading length D, p2 over a whole girder line either side.
    SetLoadTrainEntry(&v, 0, kTrainLLoadStrip, 0.0, lt, p2, p2, kMainStripWidth);
    SetLoadTrainEntry(&v, 1, kTrainLLoadStrip, lt, dl, qm, qm, kMainStripWidth);
    SetLoadTrainEntry(&v, 2, kTrainLLoadStrip, lt + dl, lt, p2, p2, kMainStripWidth);
    v.count = 3;
    v.totalLength = 2.0 * lt + dl;
    return 1;
}

int BuildLoadTrain(int calc, int pattern, int kind, SLoadTrain* train) {
    if (!trainIsLiveLoadCheck(calc) || (pattern != 0 && pattern != 1))
        return 0;
    switch (kind) {
    case 0: return BuildTLoadOldTrain(train, pattern, calc);
    case 1:
    case 2: return BuildTLoadTrain(train, pattern, calc, kind);
    case 3:
    case 4:
    case 5:
    case 6: return BuildCrawlerCraneTrain(train, pattern, calc, kind);
    case 7: return BuildTruckCraneTravelTrain(train, pattern, calc);
    case 8: return BuildTruckCraneWorkTrain(train, pattern, calc);
    case 9: return BuildLLoadOldTrain(train, pattern);
    case 10:
    case 11: return BuildLLoadTrain(train, kind, pattern);
    default: return 0;
    }
}
