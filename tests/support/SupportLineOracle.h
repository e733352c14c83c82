#pragma once
// The girder support worked out a second time by statics, from the input
// records alone: the support line's beams as the overhang method across makes
// them, each loaded by the girders standing on it, and per segment of the
// line (the left arm 0, the pile spacings 1 .. n - 1, the right arm n) the
// largest bending moment and shear force any section of it carries. The
// design force of a member is the largest of (its share × a segment's force +
// its own self weight over that segment: w L² / 2 or w L on an arm, w L² / 8
// or w L / 2 on a span). Nothing here calls the engine.
//
// Beams (girders at 0 .. last girder, piles p0 .. p(n-1), line coordinates):
//   片持ち梁＋単純梁  a cantilever 0 .. p0 fixed at p0 (when p0 > 0), a simple
//                    beam over every pile spacing, a cantilever p(n-1) .. last
//                    girder fixed at p(n-1);
//   張り出し梁        the left arm with the first spacing as one overhanging
//                    beam, the last spacing with the right arm as another,
//                    the spacings between as simple beams; one pile spacing
//                    with both arms is one beam with two arms.
// A point load's moment is piecewise linear, its shear piecewise constant:
// the largest moment of a segment stands at a load or at one of the
// segment's ends, the largest shear on one of the stretches between them.
// An overhanging beam's moment at its inner pile is the arm's root and the
// span's end alike.
//
// Under computed reactions the oracle walks a vehicle's wheels across the
// deck itself (walkWheels): at every place the girders' loads by the deck's
// simple spans between them, each segment keeping its largest force of any
// place.

#include <algorithm>
#include <cmath>
#include <vector>

namespace support_oracle {

struct Line {
    std::vector<double> girders;   // positions, ascending, the first at 0
    std::vector<double> piles;     // positions, ascending
    bool overhangBeams = false;    // 張り出し梁 across
};

// The segment lengths: [0] the left arm, [1 .. n-1] the spacings, [n] the right arm.
inline std::vector<double> segmentLengths(const Line& line) {
    const std::size_t n = line.piles.size();
    std::vector<double> s(n + 1, 0.0);
    if (n == 0)
        return s;
    s[0] = std::max(line.piles[0], 0.0);
    for (std::size_t i = 1; i < n; ++i)
        s[i] = line.piles[i] - line.piles[i - 1];
    s[n] = std::max(line.girders.back() - line.piles[n - 1], 0.0);
    return s;
}

// One beam: its ends, its one (fixed, a cantilever) or two supports, and
// the segments it is made of with their stretches of the line.
struct Beam {
    double from = 0.0, to = 0.0;
    std::vector<double> supports;
    bool fixedAtTo = false;   // a cantilever: fixed at `to` (else at `from`)
    struct Part {
        int segment;
        double from, to;
    };
    std::vector<Part> parts;
};

inline std::vector<Beam> beamsOf(const Line& line) {
    std::vector<Beam> beams;
    const int n = static_cast<int>(line.piles.size());
    if (n < 2 || line.girders.empty())
        return beams;
    const std::vector<double>& p = line.piles;
    const double last = line.girders.back();
    const bool left = p[0] > 0.0;
    const bool right = last > p[n - 1];
    std::vector<Beam::Part> spans;
    for (int i = 1; i < n; ++i)
        spans.push_back({i, p[i - 1], p[i]});
    if (!line.overhangBeams) {
        if (left)
            beams.push_back({0.0, p[0], {p[0]}, true, {{0, 0.0, p[0]}}});
        for (const Beam::Part& s : spans)
            beams.push_back({s.from, s.to, {s.from, s.to}, false, {s}});
        if (right)
            beams.push_back({p[n - 1], last, {p[n - 1]}, false, {{n, p[n - 1], last}}});
        return beams;
    }
    std::size_t first = 0, end = spans.size();
    if (left && right && n == 2) {
        beams.push_back({0.0, last, {p[0], p[1]}, false, {{0, 0.0, p[0]}, spans[0], {n, p[1], last}}});
        return beams;
    }
    if (left) {
        beams.push_back({0.0, p[1], {p[0], p[1]}, false, {{0, 0.0, p[0]}, spans[0]}});
        first = 1;
    }
    std::vector<Beam> tail;
    if (right) {
        tail.push_back({p[n - 2], last, {p[n - 2], p[n - 1]}, false, {spans[end - 1], {n, p[n - 1], last}}});
        --end;
    }
    for (std::size_t i = first; i < end; ++i)
        beams.push_back({spans[i].from, spans[i].to, {spans[i].from, spans[i].to}, false, {spans[i]}});
    beams.insert(beams.end(), tail.begin(), tail.end());
    return beams;
}

struct PointLoad {
    double at;
    double P;
};

// Moment (sagging positive) and shear (left reactions less left loads) at x
// of a beam under its loads; for a cantilever from its free end.
struct BeamStatics {
    const Beam& beam;
    std::vector<PointLoad> loads;
    std::vector<double> reactions;   // per support (two-support beams)

    BeamStatics(const Beam& b, const std::vector<PointLoad>& all) : beam(b) {
        constexpr double kOn = 1e-9;
        for (const PointLoad& l : all)
            if (l.at >= b.from - kOn && l.at <= b.to + kOn)
                loads.push_back(l);
        if (b.supports.size() == 2) {
            const double s1 = b.supports[0], s2 = b.supports[1];
            double r2 = 0.0, sum = 0.0;
            for (const PointLoad& l : loads) {
                r2 += l.P * (l.at - s1) / (s2 - s1);
                sum += l.P;
            }
            reactions = {sum - r2, r2};
        }
    }
    double moment(double x) const {
        double m = 0.0;
        if (beam.supports.size() == 1) {
            for (const PointLoad& l : loads) {
                if (beam.fixedAtTo && l.at < x)
                    m -= l.P * (x - l.at);
                if (!beam.fixedAtTo && l.at > x)
                    m -= l.P * (l.at - x);
            }
            return m;
        }
        for (std::size_t i = 0; i < 2; ++i)
            if (beam.supports[i] < x)
                m += reactions[i] * (x - beam.supports[i]);
        for (const PointLoad& l : loads)
            if (l.at < x)
                m -= l.P * (x - l.at);
        return m;
    }
    double shear(double x) const {
        double v = 0.0;
        if (beam.supports.size() == 1) {
            for (const PointLoad& l : loads) {
                if (beam.fixedAtTo && l.at < x)
                    v -= l.P;
                if (!beam.fixedAtTo && l.at > x)
                    v += l.P;
            }
            return v;
        }
        for (std::size_t i = 0; i < 2; ++i)
            if (beam.supports[i] < x)
                v += reactions[i];
        for (const PointLoad& l : loads)
            if (l.at < x)
                v -= l.P;
        return v;
    }
};

// Per segment (0 .. n) the largest |moment| (effect 0) or |shear| (effect 1)
// of the line under girder loads (one per girder).
inline std::vector<double> segmentPeaks(const Line& line, int effect, const std::vector<double>& girderLoads) {
    std::vector<double> peaks(line.piles.size() + 1, 0.0);
    std::vector<PointLoad> loads;
    for (std::size_t g = 0; g < line.girders.size() && g < girderLoads.size(); ++g)
        loads.push_back({line.girders[g], girderLoads[g]});
    for (const Beam& beam : beamsOf(line)) {
        const BeamStatics statics(beam, loads);
        for (const Beam::Part& part : beam.parts) {
            std::vector<double> places = {part.from, part.to};
            for (const PointLoad& l : statics.loads)
                if (l.at > part.from && l.at < part.to)
                    places.push_back(l.at);
            std::sort(places.begin(), places.end());
            double& peak = peaks[static_cast<std::size_t>(part.segment)];
            if (effect == 0) {
                for (double x : places)
                    peak = std::max(peak, std::fabs(statics.moment(x)));
            } else {
                for (std::size_t i = 1; i < places.size(); ++i)
                    if (places[i] > places[i - 1])
                        peak = std::max(peak, std::fabs(statics.shear(0.5 * (places[i - 1] + places[i]))));
            }
        }
    }
    return peaks;
}

// A segment's own self weight w: moment (effect 0) or shear.
inline double selfWeightForce(int effect, bool arm, double w, double L) {
    if (effect == 0)
        return arm ? w * L * L / 2.0 : w * L * L / 8.0;
    return arm ? w * L : w * L / 2.0;
}

struct Design {
    int segment = -1;
    double live = 0.0;   // share × the segment's force
    double dead = 0.0;
    double total() const { return live + dead; }
};

// The governing total of a member of share s and self weight w over the
// segments' peaks: the largest total, of equal ones (within `tie`) the
// heavier self weight.
inline Design designOf(const Line& line, int effect, const std::vector<double>& peaks, double share, double w,
                       double tie = 1e-9) {
    const std::vector<double> lengths = segmentLengths(line);
    const std::size_t n = line.piles.size();
    Design best;
    for (std::size_t j = 0; j < lengths.size(); ++j) {
        if (!(lengths[j] > 0.0))
            continue;
        const Design d{static_cast<int>(j), share * peaks[j], selfWeightForce(effect, j == 0 || j == n, w, lengths[j])};
        const double scale = std::max(1.0, std::fabs(d.total()));
        if (best.segment < 0 || d.total() > best.total() + tie * scale ||
            (std::fabs(d.total() - best.total()) <= tie * scale && d.dead > best.dead))
            best = d;
    }
    return best;
}

// ---------------------------------------------------------------------------
// Computed reactions: a vehicle's wheels walked across the deck.
//
// The deck across is a simple beam between each two girders: a wheel at y
// loads the two girders beside it in proportion to its distances from them,
// a wheel on a girder that girder alone, a wheel beyond the first or the
// last girder none.
inline double deckShare(const std::vector<double>& girders, std::size_t g, double y) {
    const std::size_t n = girders.size();
    if (std::fabs(y - girders[g]) < 1e-12)
        return 1.0;
    if (g > 0 && y > girders[g - 1] && y < girders[g])
        return (y - girders[g - 1]) / (girders[g] - girders[g - 1]);
    if (g + 1 < n && y > girders[g] && y < girders[g + 1])
        return (girders[g + 1] - y) / (girders[g + 1] - girders[g]);
    return 0.0;
}

// A row of wheels: each one's distance behind the leading wheel and its
// load. The leading wheel walks from `from` in steps of `step` (each place
// from the first) until the last wheel has passed `to`; a wheel acts only
// up to `to`. At every place each girder's load is its wheels' shares times
// `perShare` (the load a whole wheel on a girder brings to the support line:
// its reaction along, with impact), plus its dead load.
struct WheelRow {
    std::vector<double> behind;
    std::vector<double> load;
};

// Per effect the largest force of every segment over every place, and the
// largest of them all.
struct WalkedPeaks {
    std::vector<double> peaks[2];
    double largest[2] = {0.0, 0.0};
};

// Every place of the walk: per girder the sum of its wheels' shares times
// their loads.
template <class Visit>
void forEachWheelPlace(const Line& line, const WheelRow& row, double from, double to, double step, Visit visit) {
    const double length = row.behind.empty() ? 0.0 : *std::max_element(row.behind.begin(), row.behind.end());
    std::vector<double> shares(line.girders.size());
    // The last place is the end itself where no whole number of steps reaches it.
    const double end = to + length;
    std::vector<double> fronts;
    for (int k = 0; k < 1000000 && from + k * step <= end + 1e-9 * step; ++k)
        fronts.push_back(from + k * step);
    if (!fronts.empty() && fronts.back() < end - 1e-9 * step)
        fronts.push_back(end);
    for (const double front : fronts) {
        for (std::size_t g = 0; g < line.girders.size(); ++g) {
            double share = 0.0;
            for (std::size_t i = 0; i < row.behind.size(); ++i) {
                const double y = front - row.behind[i];
                if (y <= to + 1e-10)
                    share += row.load[i] * deckShare(line.girders, g, y);
            }
            shares[g] = share;
        }
        visit(shares);
    }
}

inline WalkedPeaks walkWheels(const Line& line, const WheelRow& row, double from, double to, double step,
                              double perShare, const std::vector<double>& dead) {
    WalkedPeaks out;
    for (std::vector<double>& p : out.peaks)
        p.assign(line.piles.size() + 1, 0.0);
    std::vector<double> loads(line.girders.size());
    forEachWheelPlace(line, row, from, to, step, [&](const std::vector<double>& shares) {
        for (std::size_t g = 0; g < loads.size(); ++g)
            loads[g] = shares[g] * perShare + dead[g];
        for (int e = 0; e < 2; ++e) {
            const std::vector<double> here = segmentPeaks(line, e, loads);
            for (std::size_t j = 0; j < here.size(); ++j) {
                out.peaks[e][j] = std::max(out.peaks[e][j], here[j]);
                out.largest[e] = std::max(out.largest[e], here[j]);
            }
        }
    });
    return out;
}

// ---------------------------------------------------------------------------
// The live-load deflection: every part of every beam judged by itself, an
// arm by the deflection of its free end, a span by M L^2 / 9.6 EI of its
// largest sagging moment M (a simple beam's midspan deflection under that
// moment spread as a uniform load would give 5 M L^2 / 48 EI; an arm's root
// moment, which lifts the span, is left out).
//
// An arm of length a loaded by P at b from its support bends its free end by
// P b^2 (3 a - b) / 6 EI; the arm of an overhanging beam turns besides with
// its support, by the root moment M = sum P b over the span L behind it
// (M L / 3 EI), which lifts its free end M L a / 3 EI further. Loads in the
// span behind turn it back; they are left out (the arm alone, the larger).

struct DeflectedPart {
    bool arm = false;
    double length = 0.0;
    double ei = 0.0;       // EI times the deflection (lengths in m)
    double moment = 0.0;   // the live moment that gives it
};

inline std::vector<DeflectedPart> deflectedParts(const Line& line, const std::vector<double>& live) {
    std::vector<DeflectedPart> out;
    std::vector<PointLoad> loads;
    for (std::size_t g = 0; g < line.girders.size() && g < live.size(); ++g)
        loads.push_back({line.girders[g], live[g]});
    const std::size_t n = line.piles.size();
    for (const Beam& beam : beamsOf(line)) {
        const BeamStatics statics(beam, loads);
        for (const Beam::Part& part : beam.parts) {
            DeflectedPart d;
            d.length = part.to - part.from;
            const bool arm = part.segment == 0 || part.segment == static_cast<int>(n);
            if (arm) {
                d.arm = true;
                const double root = part.segment == 0 ? part.to : part.from;
                const double back = beam.supports.size() == 2 ? beam.supports[1] - beam.supports[0] : 0.0;
                double m = 0.0, tip = 0.0;
                for (const PointLoad& l : statics.loads) {
                    if (l.at < part.from - 1e-9 || l.at > part.to + 1e-9)
                        continue;
                    const double b = std::fabs(l.at - root);
                    m += l.P * b;
                    tip += l.P * b * b * (3.0 * d.length - b) / 6.0;
                }
                d.ei = std::fabs(tip + m * back * d.length / 3.0);
                d.moment = std::fabs(m);
            } else {
                std::vector<double> places = {part.from, part.to};
                for (const PointLoad& l : statics.loads)
                    if (l.at > part.from && l.at < part.to)
                        places.push_back(l.at);
                for (double x : places)
                    d.moment = std::max(d.moment, statics.moment(x));
                d.ei = d.moment * d.length * d.length / 9.6;
            }
            out.push_back(d);
        }
    }
    return out;
}

// The share of its allowable deflection (the smaller of L / divisor and
// limit mm, either left out at 0) EI times a deflection reaches, for EI 1.
inline double allowableShare(double ei, double length, double divisor, double limitMm) {
    double allowed = divisor > 0.0 ? length * 1000.0 / divisor : 0.0;
    if (limitMm > 0.0 && (!(allowed > 0.0) || limitMm < allowed))
        allowed = limitMm;
    return allowed > 0.0 ? ei / allowed : ei;
}

} // namespace support_oracle
