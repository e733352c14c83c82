#include "report/figures/ReactionInfluence.h"

#include "DxfTestSupport.h"
#include "report/figures/DxfFigureSink.h"

#include <vector>

TEST(InfluenceOrdinate, StraightLineThroughZeroAndUnit) {
    struct Case {
        double zero, unit, position;
        int clamp;
        double want;
    };
    const Case cases[] = {
        {6.5, 1.5, 0.5, 1, 1.0},  // beyond the unit point, held at 1
        {6.5, 1.5, 0.5, 0, 1.2},  // carried on
        {6.5, 1.5, 4.0, 1, 0.5},
        {5.0, 0.0, 6.0, 0, -0.2}, // past the zero point: negative
        {0.0, 2.0, -1.0, 1, -0.5},
        {0.0, 2.0, 3.0, 0, 1.5},
        {0.0, 2.0, 0.0, 0, 0.0},
        {1.0, 1.0, 3.0, 0, 0.0},  // no span: 0, not a division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_NEAR(InfluenceOrdinate(c.zero, c.unit, c.position, c.clamp), c.want, 1e-12);
    }
}

namespace {

// Writes the influence line a beam from x 0 carries, its line at y 500 of
// the drawing, as the viewer's figure writes it after the beam.
void writeLine(CDxfDrawing& d, bool coded, int code, const int* X, int n, const SLoadProfilePoint* profile,
               int count, const double* spans) {
    halvane::figure::FigureModel beam;
    beam.HangInfluence({coded, code, {X, X + n + 1}, {spans, spans + n}, {profile, profile + count}});
    WriteBeamInfluence(d, beam, DxfFigureStyle{1.0, 0.0, 500.0});
}

struct InfluenceCase {
    int code;
    std::vector<double> spans;
    std::vector<double> loadsAt;    // point loads, m
    std::vector<std::string> texts; // ordinate texts in order, the peak's "1.000" last when written
    std::vector<std::string> lines; // some lines that must be drawn
};

class ReactionInfluenceTest : public DxfTest {
protected:
    // Draws the influence line of code over point loads, on a beam from
    // x 0 with 100 units per m and its line at y 500 (base line at 400).
    void draw(int code, const std::vector<double>& spans, const std::vector<double>& at) {
        CDxfDrawing d;
        startDrawing(d);
        const int n = static_cast<int>(spans.size());
        int X[6] = {};
        for (int i = 1; i <= n; ++i)
            X[i] = X[i - 1] + static_cast<int>(100.0 * spans[i - 1]);
        std::vector<SBeamLoad> loads;
        for (double p : at) {
            SBeamLoad l{};
            l.start = p;
            l.startIntensity = 1.0;
            l.isPoint = 1;
            loads.push_back(l);
        }
        SLoadProfilePoint profile[kMaxProfilePoints] = {};
        const int count = BuildPointProfileAtSupports(profile, loads.data(), static_cast<int>(loads.size()), X, n,
                                                      500, 100.0, SumFigureSpans(spans.data(), n), spans.data());
        writeLine(d, true, code, X, n, profile, count, spans.data());
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DxfCall& c : callsOf("text"))
            out.push_back(c.text);
        return out;
    }
};

} // namespace

TEST_F(ReactionInfluenceTest, OrdinatesOverATableOfCodes) {
    const InfluenceCase cases[] = {
        // Held at 1 over the overhang.
        {402, {1.5, 5.0}, {0.5, 4.0}, {"1.000", "0.500", "1.000"}, {"line 0 400 0 250", "line 650 400 150 250"}},
        // Carried on: 1.3 at the free end, the deepest ordinate, drawn
        // where 1.0 would be, 150 below the base line, so that the line keeps
        // to the room under the beam.
        {404, {1.5, 5.0}, {0.5, 4.0}, {"1.200", "0.500", "1.000"}, {"line 0 400 0 250", "line 0 250 650 400"}},
        // Negative ordinates past the far support lie above the base line.
        {503, {5.0, 1.5}, {6.0}, {"-0.200", "1.000"}, {"line 600 400 600 430"}},
        // Both pairs: each side of the peak by its own.
        {305, {2.0, 4.0}, {1.0, 4.0}, {"0.500", "0.500", "1.000"}, {"line 0 400 200 250", "line 600 400 200 250"}},
        {109, {1.0, 2.0, 2.0, 1.0}, {0.0, 4.0, 6.0}, {"-0.500", "0.500", "-0.500", "1.000"}, {}},
        // A load at the far support has ordinate 0: no line, no text.
        {511, {3.0, 3.0}, {0.0, 1.5}, {"0.500", "1.000"}, {"line 0 400 300 250"}},
        // A load on the peak: skipped, the peak labelled by itself.
        {701, {4.0}, {0.0, 2.0}, {"0.500", "1.000"}, {}},
        // A load within 25 units of the peak labels it.
        {401, {1.0, 4.0}, {1.2}, {"0.950"}, {}},
    };
    for (const InfluenceCase& c : cases) {
        SCOPED_TRACE(c.code);
        draw(c.code, c.spans, c.loadsAt);
        EXPECT_EQ(texts(), c.texts);
        const auto lines = describedJoinedLines();
        for (const std::string& l : c.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), l), lines.end()) << l;
        // Every ordinate text is vertical, beside its line.
        EXPECT_EQ(countOf("angle"), 2 * countOf("text"));
    }
}

TEST_F(ReactionInfluenceTest, CodesPastTheLastSupportDrawTheBaseLineOnly) {
    struct Case {
        int code;
        int spans;
    };
    const Case cases[] = {{106, 2}, {112, 3}, {109, 3}, {208, 2}, {999, 4}, {150, 4}, {50, 2}, {310, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        draw(c.code, std::vector<double>(static_cast<std::size_t>(c.spans), 2.0), {1.0});
        EXPECT_EQ(described(), std::vector<std::string>{"line 0 400 " + std::to_string(200 * c.spans) + " 400"});
        EXPECT_FALSE(IsInfluenceCodeDrawable(c.code, c.spans));
    }
    EXPECT_TRUE(IsInfluenceCodeDrawable(106, 4));
    EXPECT_TRUE(IsInfluenceCodeDrawable(310, 3));
}

TEST_F(ReactionInfluenceTest, SimpleSpans) {
    CDxfDrawing d;
    startDrawing(d);
    const double spans[1] = {8.0};
    const int X[2] = {0, 800};
    SBeamLoad load{};
    load.start = 2.0;
    load.startIntensity = 1.0;
    load.isPoint = 1;
    SLoadProfilePoint profile[kMaxProfilePoints] = {};
    int count = BuildPointLoadProfile(profile, &load, 1, X, 1, 500, 100.0, 8.0, spans);
    writeLine(d, false, 3, X, 1, profile, count, spans);
    EXPECT_EQ(texts(), (std::vector<std::string>{"0.250", "1.000"}));
    EXPECT_EQ(describedOf("line")[1], "line 800 400 800 250");

    // Selector 0 puts the peak on the left support; a load 10 units from it
    // labels the peak.
    calls.clear();
    load.start = 0.1;
    count = BuildPointLoadProfile(profile, &load, 1, X, 1, 500, 100.0, 8.0, spans);
    writeLine(d, false, 0, X, 1, profile, count, spans);
    EXPECT_EQ(texts(), (std::vector<std::string>{"0.988"}));

    // More than two spans: the base line only.
    calls.clear();
    const double three[3] = {1.0, 1.0, 1.0};
    const int X3[4] = {0, 100, 200, 300};
    writeLine(d, false, 0, X3, 3, profile, 0, three);
    EXPECT_EQ(countOf("line"), 1);
}
