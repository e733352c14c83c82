/*
 * Turns the loads on a beam of one or more spans into a row of points from the beam's start to its
 * end, each with a drawing x, a kind, an intensity and the length to the next point as text. The
 * Prepare functions first clean a load list in place; the Build functions expect such a list in
 * ascending order and return the number of points, 0 meaning no profile. The AtSupports variants
 * run the plain builder, then read the length texts back to split them at the inner supports.
 */
#include "content/figures/BeamLoadProfile.h"

#include "content/ReportFormats.h"
#include "data/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Places positions along the beam in ascending order. A position on the
// running support position snaps to that support's x (which differs from the
// scaled position by the truncation of the support x); one past it moves the
// running support on by one span.
class SupportWalk {
public:
    SupportWalk(const int* supportX, int n, double sx, const double* spans)
        : m_x(supportX), m_n(n), m_sx(sx), m_spans(spans) {}

    // With spans 4 and 6, place(0) gives supportX[0] and moves the running support to 4, place(2)
    // is scaled, and place(4) gives supportX[1].
    int place(double p) {
        const int c = CompareTol(p, m_s);
        const int scaled = m_x[0] + static_cast<int>(m_sx * p);
        const int x = c == 0 ? m_x[m_j] : scaled;
        // The x is taken before this step, as m_j must still name the support just compared.
        // Stopping at m_n keeps the read of m_spans inside its n entries, while the beam end can
        // still snap to supportX[n].
        if (c >= 0 && m_j < m_n) {
            m_s += m_spans[m_j];
            ++m_j;
        }
        return x;
    }

private:
    const int* m_x;
    int m_n;
    double m_sx;
    const double* m_spans;
    // Distance from the beam start to the running support: the sum of the first m_j spans.
    double m_s = 0.0;
    int m_j = 0;
};

// Clearing the whole point also empties its length text, so the length has to be written after
// this call.
void setPoint(SLoadProfilePoint& p, int x, int y, int kind, double intensity, double ordinate) {
    std::memset(&p, 0, sizeof p);
    p.x = x;
    p.y = y;
    p.kind = kind;
    p.intensity = intensity;
    p.ordinate = ordinate;
}

// A load ending before the beam start collapses to zero length, which cleanDistributed then drops:
// -5 to -2 becomes 0 to 0. One that crosses the start is cut there: -2 to 3 becomes 0 to 3.
void clampPositions(SBeamLoad* loads, int count) {
    for (int i = 0; i < count; ++i) {
        if (loads[i].start < 0.0)
            loads[i].start = 0.0;
        if (RoundToDecimals(loads[i].end, 3) < 0.0)
            loads[i].end = 0.0;
    }
}

// The loads behind i keep their order; source and target overlap, hence memmove. The caller must
// go on with the returned count.
int removeAt(SBeamLoad* loads, int count, int i) {
    std::memmove(loads + i, loads + i + 1, sizeof(SBeamLoad) * static_cast<std::size_t>(count - i - 1));
    return count - 1;
}

int cleanDistributed(SBeamLoad* loads, int count) {
    for (int i = 0; i < count;) {
        const double s = RoundToDecimals(loads[i].start, 3);
        const double e = RoundToDecimals(loads[i].end, 3);
        // Rounding matches the 3 decimals of the length texts: 2.0001 to 2.0004 counts as 2.000 to
        // 2.000 and goes. The index stays, because the next load has moved into this place.
        if (CompareTol(s, e) == 0) {
            count = removeAt(loads, count, i);
            continue;
        }
        // The profile writes end minus start as a length, so 7 to 4 becomes 4 to 7.
        if (s > e) {
            const double t = loads[i].start;
            loads[i].start = loads[i].end;
            loads[i].end = t;
        }
        ++i;
    }
    return count;
}

// After the last load: the rest of the beam as a gap, the last point moved
// onto the beam end, or no profile when the load runs past it.
int closeProfile(SLoadProfilePoint* profile, int count, double lastPosition, const int* supportX, int n,
                 int beamY, double T) {
    const int c = CompareTol(T, lastPosition);
    if (c < 0)
        return 0;
    if (c == 0) {
        profile[count - 1].x = supportX[n];
        return count;
    }
    // The last point was set without a length and gets the rest here: with T 10 and the last load
    // ending at 8 it reads 2.000. The builders keep one place free for the closing point.
    FormatProfileLength(profile[count - 1].length, T - lastPosition);
    setPoint(profile[count], supportX[n], beamY, kProfileGap, 0.0, 0.0);
    return count + 1;
}

// Inserts the inner supports that fall between two profile points.
int insertSupports(SLoadProfilePoint* profile, int count, const int* supportX, int n, const double* spans) {
    // The points hold only drawing x and lengths, so their distances along the beam are summed
    // again from the length texts.
    double position[kMaxProfilePoints] = {};
    double sum = 0.0;
    for (int k = 0; k < count; ++k) {
        position[k] = sum;
        sum += ReadProfileLength(profile[k].length);
    }
    double support = 0.0;
    for (int j = 1; j < n; ++j) {
        support += spans[j - 1];
        int m = -1;
        for (int k = 0; k < count; ++k) {
            // Looks for the first point beyond the support. A point already on the support ends
            // the search with m at -1, so nothing is inserted twice.
            const int c = CompareTol(position[k], support);
            if (c == 0)
                break;
            if (c > 0) {
                m = k;
                break;
            }
        }
        if (m < 1)
            continue;
        const double displacedPosition = position[m];
        const double displacedIntensity = profile[m].intensity;
        // The points from m on move up one place; a full list drops its last.
        const int moved = count < kMaxProfilePoints ? count - m : count - m - 1;
        std::memmove(profile + m + 1, profile + m, sizeof(SLoadProfilePoint) * static_cast<std::size_t>(moved));
        std::memmove(position + m + 1, position + m, sizeof(double) * static_cast<std::size_t>(moved));
        if (count < kMaxProfilePoints)
            ++count;

        SLoadProfilePoint& before = profile[m - 1];
        // The length before the support is split in two. With a load from 8 to 13 and a support at
        // 10, rest is 3: the load start keeps 2.000 and the new point gets 3.000.
        const double rest = displacedPosition - support;
        // A support point inserted earlier under the same load also counts as loaded, so a load
        // across several supports stays marked throughout.
        const int kind =
            (before.kind == kProfileLoadStart || before.kind == kProfileSupportUnderLoad) ? kProfileSupportUnderLoad
                                                                                         : kProfileGap;
        setPoint(profile[m], supportX[j], before.y, kind, displacedIntensity, 0.0);
        FormatProfileLength(profile[m].length, rest);
        FormatProfileLength(before.length, ReadProfileLength(before.length) - rest);
        // The new point must be known here, since the next support searches the same positions.
        position[m] = support;
    }
    return count;
}

} // namespace

int BoundBeamLoadCount(int count) {
    return count < 0 ? 0 : count > kMaxBeamLoads ? kMaxBeamLoads : count;
}

int PrepareBeamLoads(SBeamLoad* loads, int count, int isPoint) {
    count = BoundBeamLoadCount(count);
    clampPositions(loads, count);
    return isPoint ? count : cleanDistributed(loads, count);
}

// Mode 0 is distributed loads and mode 1 point loads; with another mode the list is only clamped
// and sorted.
int PrepareDiagramLoads(SBeamLoad* loads, int count, int mode) {
    count = BoundBeamLoadCount(count);
    clampPositions(loads, count);
    // The position chain measures each load from the one before it: a list
    // out of order would give negative lengths. Records keep their own order.
    std::stable_sort(loads, loads + count,
                     [](const SBeamLoad& a, const SBeamLoad& b) { return a.start < b.start; });
    if (mode == 0)
        return cleanDistributed(loads, count);
    if (mode != 1)
        return count;
    // Of point loads at the same rounded position the first stays, which after the stable sort is
    // the earlier one in the input.
    for (int i = 1; i < count;) {
        if (CompareTol(RoundToDecimals(loads[i].start, 3), RoundToDecimals(loads[i - 1].start, 3)) == 0) {
            count = removeAt(loads, count, i);
            continue;
        }
        ++i;
    }
    return count;
}

double SumFigureSpans(const double* lengths, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += lengths[i];
    return sum;
}

// Returns the scale unchanged, or 0 for the whole list as soon as one end of one load would be
// drawn higher than the limit.
double DrawableLoadScale(const SBeamLoad* loads, int count, double scale, double height) {
    if (!std::isfinite(scale))
        return 0.0;
    const double limit = kMaxLoadHeights * std::fabs(height);
    for (int i = 0; i < BoundBeamLoadCount(count); ++i) {
        // Written so that a height that is not a number fails as well.
        if (!(std::fabs(scale * loads[i].startIntensity) <= limit && std::fabs(scale * loads[i].endIntensity) <= limit))
            return 0.0;
    }
    return scale;
}

void FormatProfileLength(char (&out)[kProfileLengthSize], double length) {
    // The field holds 15 characters; a longer text, of no real beam, is cut.
    const std::string text = FormatPlain("%.3lf", RoundToDecimals(length, 3));
    const size_t n = std::min(text.size(), sizeof out - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

double ReadProfileLength(const char (&text)[kProfileLengthSize]) {
    // The extra zero byte ends the text even if the field is filled to its last character. An
    // empty text reads as 0.
    char copy[kProfileLengthSize + 1] = {};
    std::memcpy(copy, text, kProfileLengthSize);
    return std::strtod(copy, nullptr);
}

int BuildDistributedLoadProfile(SLoadProfilePoint* profile, const SBeamLoad* loads, int count,
                                const int* supportX, int n, int beamY, double sx, double T, const double* spans) {
    count = BoundBeamLoadCount(count);
    if (count == 0)
        return 0;
    const bool lead = IsNonZero(loads[0].start);
    // Two points per load, the leading and the trailing gap: what does not
    // fit the list is left out.
    const int fits = (kMaxProfilePoints - (lead ? 1 : 0) - 1) / 2;
    // If the list held 20 points, a leading gap would leave room for (20 - 1 - 1) / 2 = 9 loads.
    if (count > fits)
        count = fits;

    SupportWalk walk(supportX, n, sx, spans);
    int k = 0;
    if (lead) {
        setPoint(profile[k], supportX[0], beamY, kProfileGap, 0.0, 0.0);
        FormatProfileLength(profile[k].length, loads[0].start);
        ++k;
    }
    for (int i = 0; i < count; ++i) {
        const SBeamLoad& load = loads[i];
        // The gap before this load belongs to the end point of the previous one, whose length is
        // known only now.
        if (i > 0)
            FormatProfileLength(profile[k - 1].length, load.start - loads[i - 1].end);
        setPoint(profile[k], walk.place(load.start), beamY, kProfileLoadStart, load.startIntensity,
                 load.startOrdinate);
        FormatProfileLength(profile[k].length, load.end - load.start);
        ++k;
        setPoint(profile[k], walk.place(load.end), beamY, kProfileLoadEnd, load.endIntensity, load.endOrdinate);
        ++k;
    }
    return closeProfile(profile, k, loads[count - 1].end, supportX, n, beamY, T);
}

// One point per load, its length running to the next load: loads at 2 and 5 on a beam of 10 give
// lengths 2.000, 3.000 and 5.000, then the closing point.
int BuildPointLoadProfile(SLoadProfilePoint* profile, const SBeamLoad* loads, int count, const int* supportX,
                          int n, int beamY, double sx, double T, const double* spans) {
    count = BoundBeamLoadCount(count);
    if (count == 0)
        return 0;
    const bool lead = IsNonZero(loads[0].start);
    const int fits = kMaxProfilePoints - (lead ? 1 : 0) - 1;
    if (count > fits)
        count = fits;

    SupportWalk walk(supportX, n, sx, spans);
    int k = 0;
    if (lead) {
        setPoint(profile[k], supportX[0], beamY, kProfileGap, 0.0, 0.0);
        FormatProfileLength(profile[k].length, loads[0].start);
        ++k;
    }
    for (int i = 0; i < count; ++i) {
        const SBeamLoad& load = loads[i];
        if (i > 0)
            FormatProfileLength(profile[k - 1].length, load.start - loads[i - 1].start);
        setPoint(profile[k], walk.place(load.start), beamY, kProfilePointLoad, load.startIntensity,
                 load.startOrdinate);
        ++k;
    }
    return closeProfile(profile, k, loads[count - 1].start, supportX, n, beamY, T);
}

int BuildDistributedProfileAtSupports(SLoadProfilePoint* profile, const SBeamLoad* loads, int count,
                                      const int* supportX, int n, int beamY, double sx, double T,
                                      const double* spans) {
    const int k = BuildDistributedLoadProfile(profile, loads, count, supportX, n, beamY, sx, T, spans);
    // A single span has no inner support and comes back unchanged.
    return k == 0 ? 0 : insertSupports(profile, k, supportX, n, spans);
}

int BuildPointProfileAtSupports(SLoadProfilePoint* profile, const SBeamLoad* loads, int count,
                                const int* supportX, int n, int beamY, double sx, double T, const double* spans) {
    const int k = BuildPointLoadProfile(profile, loads, count, supportX, n, beamY, sx, T, spans);
    return k == 0 ? 0 : insertSupports(profile, k, supportX, n, spans);
}
