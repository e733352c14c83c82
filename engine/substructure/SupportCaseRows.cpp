#include "engine/substructure/SupportCaseRows.h"

#include "data/DesignRecords.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <initializer_list>

using namespace LiveLoadKind;

double DivideByRule(const SSupportCaseRules& rules, double a, double b) {
    return rules.smallDivisorIsZero ? SafeDivide(a, b) : QuotientOrZero(a, b);
}

void CrawlerKindConstants(int calc, int kind, int direction, double* scale, double* ratio) {
    const SCrawlerLoadCase& c = g_CrawlerLoadCases[calc];
    switch (kind) {
    case kCrawlerTravel:
        *scale = c[0];
        break;
    case kCrawlerFront:
        *scale = c[2] * c[3];
        break;
    case kCrawlerSide:
        *scale = std::max(c[6], c[7]);
        *ratio = direction == 1 ? QuotientOrZero(100.0, g_CrawlerCrane.sideShare) - 1.0 : 1.0;
        break;
    case kCrawlerOblique:
        *scale = std::max(c[12], c[13]) * c[9];
        *ratio = direction == 1 ? QuotientOrZero(100.0, g_CrawlerCrane.obliqueShare) - 1.0 : 1.0;
        break;
    default:
        break;
    }
}

int TruckAxleFactors(double* factors) {
    const int count = std::clamp(static_cast<int>(g_TruckCrane.axleCount), 0, kMaxTruckAxles);
    for (int a = 0; a < count; ++a)
        factors[a] = SafeDivide(g_TruckCrane.axleLoadRatio[a], g_TruckCrane.axleLoadRatio[0]);
    return count;
}

double OldLLoadAlongOffset(int supportCase) {
    if (supportCase == 5 || supportCase == 11)
        return g_ShapeData.span;
    if (supportCase == 12)
        return g_ShapeData.span + g_ShapeData.overhangRight;
    return 0.0;
}

void WriteAcrossList(double* positions, double* values, int capacity, const double* listPositions,
                     const double* listRaw, int listCount, double weight) {
    std::fill_n(positions, capacity, 0.0);
    std::fill_n(values, capacity, 0.0);
    for (int i = 0; i < listCount; ++i) {
        positions[i] = listPositions[i];
        values[i] = weight * listRaw[i];
    }
}

void WriteGirderShareRow(double* row, int kind, int direction, double h, const SSupportCaseFactors& f,
                         const SSupportCaseRules& rules) {
    switch (kind) {
    case kTLoadOld:
        if (direction == 0) {
            row[0] = 0.2 * h;
            row[1] = 0.8 * h;
        } else {
            for (int j = 0; j < 3; ++j)
                row[j] = f.tRatio[j] * h;
        }
        break;
    case kTLoadA:
    case kTLoadB:
        row[0] = DivideByRule(rules, h, f.increase);
        break;
    case kCrawlerSide:
    case kCrawlerOblique:
    case kTruckWork:
        row[0] = h;
        row[1] = f.ratio * h;
        break;
    case kTruckTravel:
        if (direction == 0) {
            for (int a = 0; a < f.axleCount; ++a)
                row[a] = h * f.axleFactor[a] * f.axleWeight;
        } else {
            row[0] = h;
        }
        break;
    case kLLoadOld:
        row[0] = h;
        row[1] = QuotientOrZero(h * f.uniformLoad, f.lineLoad);
        break;
    case kLLoadA:
    case kLLoadB:
        row[0] = f.lFirst * h;
        row[1] = f.lSecond * h;
        break;
    default:   // the travelling and front-lifting crawler
        row[0] = h;
        break;
    }
}

void WriteAlongRow(double* row, int kind, int direction, bool lineMode, const SMaxSupportReaction& along, int j,
                   double v, const SSupportCaseFactors& f, const SSupportCaseRules& rules) {
    const double x = along.positions[j];
    const double l = along.lengths[j];
    const double q = along.q1[j];
    const double r = along.reactions[j];
    const double influence = QuotientOrZero(r, q);
    const auto put = [row](std::initializer_list<double> values) { std::copy(values.begin(), values.end(), row); };
    switch (kind) {
    case kTLoadOld:
        put({x, v * q, influence, v * r});
        break;
    case kTLoadA:
    case kTLoadB:
        put({x, DivideByRule(rules, v * q, f.increase), influence, DivideByRule(rules, v * r, f.increase)});
        break;
    case kCrawlerTravel:
    case kCrawlerFront:
    case kCrawlerSide:
    case kCrawlerOblique: {
        const bool lifting = kind == kCrawlerFront || kind == kCrawlerOblique;
        if (lifting && direction == 0)
            put({x, x + l, v * q, v * along.q2[j], v * r});
        else if (lineMode && direction == 1)
            put({x, v * q, influence, v * r});
        else
            put({x, x + l, v * q, influence, v * r});
        break;
    }
    case kTruckTravel:
        if (direction == 0)
            put({x, v * q, influence, v * r});
        else
            put({x, v, influence, v * influence});
        break;
    case kTruckWork:
        put({x, x + l, DivideByRule(rules, v * q, f.floatPressure), influence,
             DivideByRule(rules, v * r, f.floatPressure)});
        break;
    case kLLoadOld: {
        const double u = rules.uniformByRatio ? v * q * QuotientOrZero(f.uniformLoad, f.lineLoad)
                                              : QuotientOrZero(v * q * f.uniformLoad, f.lineLoad);
        put({f.alongOffset + x, v, 1.0, v, x, x + l, u, influence, u * influence});
        break;
    }
    default:
        break;
    }
}

void LLoadStrips(const SMaxSupportReaction& along, int alongCount, int strip, double extents[4]) {
    if (alongCount == 1) {
        extents[0] = extents[2] = along.positions[0];
        extents[1] = extents[3] = along.positions[0] + along.lengths[0];
        return;
    }
    double lengthSum = 0.0;
    for (int j = 0; j < alongCount; ++j)
        lengthSum += along.lengths[j];
    if (g_CalcConditions.overhangMethodAlong == 0) {
        extents[0] = along.positions[strip];
        extents[1] = along.positions[strip] + along.lengths[strip];
        extents[2] = along.positions[0];
        extents[3] = along.positions[0] + lengthSum;
    } else {
        extents[0] = along.positions[strip] - along.positions[0];
        extents[1] = extents[0] + along.lengths[strip];
        extents[2] = 0.0;
        extents[3] = lengthSum;
    }
}

void WriteLLoadAlongRow(double* row, const double extents[4], double v, double mainInfluence, double first,
                        double eta, double second) {
    const double a1 = v * mainInfluence;
    const double a2 = v * eta;
    const double values[10] = {extents[0], extents[1], v * first,  mainInfluence, a1 * first,
                               extents[2], extents[3], v * second, eta,           a2 * second};
    std::copy_n(values, 10, row);
}
