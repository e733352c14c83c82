/*
 * Chooses beam codes, spans and load offsets by case distinction on the shape's pile and girder
 * positions and on the present-span flags. For a pile, the count is bounded first, then the beam
 * is picked by the pile's place in the row and by whether the girders reach beyond the end piles.
 * The N-th girder functions work in sequence: the flags give an influence code, and that code
 * gives the loads' starting offset.
 */
#include "content/figures/FigureBeams.h"

#include "data/Numeric.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kFirstSpanCode = 200;
constexpr int kLeftOverhang = 304;
constexpr int kRightOverhang = 305;
constexpr int kOverhangAndTwoSpans = 401;

// Searches all girders, so their positions need not be sorted; without girders the result is 0.
double largestGirder(const SShapeData& shape) {
    const int g = std::clamp(shape.girderCount, 0, kMaxGirders);
    if (g == 0)
        return 0.0;
    return *std::max_element(shape.girderPos, shape.girderPos + g);
}

} // namespace

PileLineBeam PileBeamAround(const SShapeData& shape, bool overhangBeam, int d) {
    PileLineBeam b;
    const auto pile = [&shape](int i) { return shape.pilePos[i]; };
    const int n = std::clamp(shape.pileCount, 0, kMaxPiles);
    const double G = largestGirder(shape);
    const bool firstPileInside = n > 0 && CompareTol(pile(0), 0.0) > 0;
    // Spans are appended at b.n, so this may run only once per beam.
    const auto set = [&b](int code, int influence, std::initializer_list<double> spans) {
        b.code = code;
        b.influenceCode = influence;
        for (double s : spans)
            b.spans[b.n++] = s;
        b.unitSupport = code == kFirstSpanCode && b.n == 1 ? 0 : 1;
    };
    if (n < 2 || d < 0 || d >= n) {
        // A pile the structure does not have: the girder support over all
        // piles, without loads.
        b.loaded = false;
        for (int i = 0; i + 1 < n; ++i)
            b.spans[b.n++] = pile(i + 1) - pile(i);
        return b;
    }
    // Tested before the last-pile case, which a beam of two piles would also meet. Piles at 1 and
    // 5 with d = 0 give code 304 with spans 1 and 4.
    if (n == 2 || d == 0) {
        if (d == 0 && firstPileInside)
            set(kLeftOverhang, overhangBeam ? 404 : 402, {pile(0), pile(1) - pile(0)});
        else {
            // Two piles have one span, Ⅰ–Ⅱ, whichever of them is asked for;
            // the unit ordinate stands on that pile.
            set(kFirstSpanCode, 0, {pile(1) - pile(0)});
            b.unitSupport = d;
        }
    } else if (d == n - 1) {
        // Piles at 0, 4 and 8 with the last girder at 9 give code 305 with spans 4 and 1; with
        // that girder at 8 nothing overhangs, and code 201 has the single span 4.
        if (pile(n - 1) >= G)
            set(kFirstSpanCode + d - 1, 0, {pile(n - 1) - pile(n - 2)});
        else
            set(kRightOverhang, overhangBeam ? 506 : 512, {pile(n - 1) - pile(n - 2), G - pile(n - 1)});
    } else if (overhangBeam && d == 1 && firstPileInside) {
        set(kOverhangAndTwoSpans, 208, {pile(0), pile(1) - pile(0), pile(2) - pile(1)});
    } else {
        set(kFirstSpanCode + d - 1, 0, {pile(d) - pile(d - 1), pile(d + 1) - pile(d)});
    }
    return b;
}

int NthGirderInfluenceCode(const int* flags, int reactionUnit) {
    if (flags == nullptr)
        return 0;
    const bool Ll = flags[0] != 0, L = flags[1] != 0, Ln = flags[2] != 0, Lr = flags[3] != 0;
    // The fullest arrangement is tested first, as its flags also satisfy the later tests. Ll and L
    // alone with reaction unit 3 give 403.
    int group = 0;
    if (Ll && L && Ln && Lr)
        group = 100;
    else if (Ll && L && Ln)
        group = 200;
    else if (Lr && L && Ln)
        group = 300;
    else if (Ll && L)
        group = 400;
    else if (Lr && (L || Ln))
        group = 500;
    else if (L && Ln)
        group = 600;
    else if (L)
        group = 700;
    return group == 0 ? 0 : group + reactionUnit;
}

double NthGirderLoadOffset(const SShapeData& s, int code) {
    switch (code) {
    case 101:
    case 105:
    case 109:
    case 201:
    case 205:
    case 208:
    case 401:
    case 406:
    case 407:
    case 411:
    case 412: return s.overhangLeft;
    case 306:
    case 311:
    case 312:
    case 611: return s.span;
    case 106:
    case 111:
    case 112:
    case 211: return s.overhangLeft + s.span;
    default: return 0.0;
    }
}
