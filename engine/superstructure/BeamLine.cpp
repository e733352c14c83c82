#include "engine/superstructure/BeamLine.h"

#include "data/Numeric.h"
#include "engine/superstructure/BeamLineParts.h"
#include "engine/superstructure/NumericUtils.h"

namespace {

// A section list ends 0.00001 short of a segment end and a load end is listed
// 0.00001 past itself: the formulas jump there.
constexpr double kSectionOffset = 0.00001;

} // namespace

int ClipLoadToSegment(double x, double length, double xEnd, double qa, double qb, double segStart,
                      double segEnd, double& xOut, double& lengthOut, double& qaOut, double& qbOut)
{
    return beam_line::clipToSegment(x, length, xEnd, qa, qb, segStart, segEnd, xOut, lengthOut, qaOut, qbOut);
}

bool BuildSectionPositions(double length, int count, const double* loadStarts, const double* loadLengths,
                           double* out)
{
    if (out == nullptr || count < 0 || count > kMaxSectionLoads)
        return false;
    if (count > 0 && (loadStarts == nullptr || loadLengths == nullptr))
        return false;

    const int divisions = 57 - 2 * count;
    int m = 0;
    out[m++] = 0.0;
    out[m++] = kTolerance;
    for (int i = 1; i < divisions; ++i)
        out[m++] = i * length / divisions;
    out[m++] = length - kSectionOffset;
    out[m++] = length;

    // A position already listed twice adds nothing.
    for (int j = 0; j < count; ++j) {
        const double start = loadStarts[j];
        if (CountValue(out, start, m) < 2)
            out[m++] = start;
        const double pastEnd = start + loadLengths[j] + kSectionOffset;
        if (CountValue(out, pastEnd, m) < 2)
            out[m++] = pastEnd;
    }
    // Positions not taken repeat the segment end, so every entry is defined.
    while (m < kSectionPositionCount)
        out[m++] = length;
    BubbleSortDoubles(out, kSectionPositionCount, 1);
    return true;
}
