#include "tests/support/FigurePageViews.h"

#include "DxfTestSupport.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

SBeamLoad loadDistributed(double start, double end, double q) {
    SBeamLoad l{};
    l.start = start;
    l.end = end;
    l.startIntensity = l.endIntensity = q;
    return l;
}

SBeamLoad loadPoint(double at, double p) {
    SBeamLoad l{};
    l.start = at;
    l.startIntensity = p;
    l.isPoint = 1;
    return l;
}

enum class DiagramEntry { Arbitrary, Load, Pile };

class BeamLoadDiagramTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        savedShape = g_ShapeData;
        savedUnits = g_UnitSystem;
    }
    void TearDown() override {
        g_ShapeData = savedShape;
        g_UnitSystem = savedUnits;
        DxfTest::TearDown();
    }

    // The beam as the viewer's figure page writes it across area; nothing
    // where it has no beam to draw.
    void draw(DiagramEntry entry, int code, std::vector<double> spans, std::vector<SBeamLoad> loads, int marks = 0,
              int influence = 0, int openRight = 1, int influenceCode = 0,
              halvane::figure::BeamArea area = {200, 0, 790, 400}) {
        using halvane::figure::BeamLoadNaming;
        const BeamLoadNaming naming = entry == DiagramEntry::Arbitrary ? BeamLoadNaming::Arbitrary
                                      : entry == DiagramEntry::Load    ? BeamLoadNaming::Valued
                                                                       : BeamLoadNaming::PileReaction;
        const int isPoint = !loads.empty() && loads[0].isPoint;
        recordDrawings(m_writeFiles);
        std::string path;
        (void)testsupport::WriteView(
            path, folder, "beam.dxf",
            testsupport::LoadedBeamView(testsupport::BeamInput(code, static_cast<int>(spans.size()), isPoint,
                                                               static_cast<int>(loads.size()), spans.data(),
                                                               loads.data(), marks, influence, openRight,
                                                               influenceCode),
                                        naming, halvane::figure::FigureOutput::Viewer, area));
    }

    bool m_writeFiles = false;   // draw writes its file as well as recording it

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DxfCall& c : callsOf("text"))
            out.push_back(c.text);
        return out;
    }
    // Texts without digits: letters, circled and Roman numbers.
    std::vector<std::string> symbols() const {
        std::vector<std::string> out;
        for (const std::string& t : texts())
            if (std::none_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
                out.push_back(t);
        return out;
    }
    bool hasLine(const std::string& line) const {
        const auto lines = describedOf("line");
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    SShapeData savedShape{};
    int savedUnits = 0;
};

} // namespace

TEST_F(BeamLoadDiagramTest, SupportsSpanChainAndValueLabels) {
    g_UnitSystem = 0;
    draw(DiagramEntry::Load, 101, {4.0, 6.0}, {loadDistributed(0.0, 10.0, 12.5)});
    // The right support is the area's edge, not the summed position.
    for (int x : {200, 436, 790}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(hasLine("line " + std::to_string(x) + " 50 " + std::to_string(x - 10) + " 30"));
    }
    const auto t = texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "4.000"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "12.500"), t.end());

    g_UnitSystem = 1;
    draw(DiagramEntry::Load, 101, {4.0, 6.0}, {loadDistributed(0.0, 10.0, 12.5)});
    const auto si = texts();
    EXPECT_NE(std::find(si.begin(), si.end(), "12.50"), si.end());

    struct Named {
        double q;
        const char* label;
    };
    for (const Named& n : {Named{20000.0, "Qd1"}, Named{40000.0, "P1, P2"}}) {
        SCOPED_TRACE(n.label);
        draw(DiagramEntry::Load, 101, {4.0, 6.0}, {loadDistributed(1.0, 3.0, n.q)});
        const auto named = texts();
        EXPECT_NE(std::find(named.begin(), named.end(), n.label), named.end());
        // The load chain through the profile points.
        EXPECT_NE(std::find(named.begin(), named.end(), "2.000"), named.end());
    }
}

TEST_F(BeamLoadDiagramTest, CloseLabelsOfArbitraryLoadsAreJoined) {
    draw(DiagramEntry::Arbitrary, 101, {10.0}, {loadPoint(1.0, 5.0), loadPoint(1.1, 5.0), loadPoint(6.0, 5.0)}, 0, 0, 1, 0,
         {0, 0, 600, 400});
    EXPECT_EQ(symbols(), std::vector<std::string>{});
    const auto t = texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "P1`,P2"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "P3"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), "P2"), t.end());

    draw(DiagramEntry::Arbitrary, 101, {10.0}, {loadDistributed(1.0, 2.0, 5.0), loadDistributed(1.2, 2.2, 5.0)}, 0, 0, 1, 0,
         {0, 0, 600, 400});
    const auto q = texts();
    EXPECT_NE(std::find(q.begin(), q.end(), "Q1`,Q2"), q.end());
}

TEST_F(BeamLoadDiagramTest, CantileverWithFixedEnd) {
    draw(DiagramEntry::Load, 103, {2.0}, {loadDistributed(0.0, 2.0, 1.0)}, 1, 0, 0, 0, {0, 0, 600, 400});
    EXPECT_FALSE(hasLine("line 0 50 -10 30"));   // both supports left out
    EXPECT_FALSE(hasLine("line 600 50 590 30"));
    EXPECT_TRUE(hasLine("line 600 0 600 400"));  // the wall
    const auto texts = describedOf("text");
    // The letter ends 5 units left of its support, measured as drawn.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "text 584 20 22 A"), texts.end());
}

TEST_F(BeamLoadDiagramTest, EverySupportMarkKind) {
    g_ShapeData.pileCount = 4;
    struct Case {
        DiagramEntry entry;
        int code;
        int spans;
        std::vector<std::string> symbols;
        std::vector<std::string> numberMarks;
    };
    const Case cases[] = {
        {DiagramEntry::Load, 2, 1, {"③", "④", "A", "B"}, {}},           // girders 3 and 4 of the floor system
        {DiagramEntry::Arbitrary, 201, 2, {"A", "B"}, {"number 200 50 1", "number 495 50 2", "number 790 50 3"}},
        {DiagramEntry::Load, 201, 2, {"Ⅱ", "Ⅲ", "Ⅳ", "A", "B"}, {}},
        {DiagramEntry::Load, 300, 1, {"Ⅰ", "A"}, {}},
        {DiagramEntry::Load, 303, 1, {"Ⅳ", "A"}, {}},
        {DiagramEntry::Load, 304, 2, {"Ⅰ", "Ⅱ", "A", "B"}, {}},
        {DiagramEntry::Load, 305, 2, {"Ⅲ", "Ⅳ", "A", "B"}, {}},
        {DiagramEntry::Pile, 305, 2, {"Ⅲ", "Ⅳ"}, {}},                   // no overhang letters on the pile figures
        {DiagramEntry::Pile, 104, 2, {"A", "B"}, {}},
        {DiagramEntry::Pile, 401, 3, {"Ⅰ", "Ⅱ", "Ⅲ"}, {}},
        {DiagramEntry::Load, 503, 3, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        draw(c.entry, c.code, std::vector<double>(static_cast<std::size_t>(c.spans), 5.0),
             {loadDistributed(0.5, 1.0, 1.0)}, 1);
        EXPECT_EQ(symbols(), c.symbols);
        EXPECT_EQ(describedOf("number"), c.numberMarks);
    }
    // Left-out supports: 305 drops the third, 503 both ends.
    draw(DiagramEntry::Load, 305, {5.0, 5.0}, {loadDistributed(0.5, 1.0, 1.0)}, 1);
    EXPECT_FALSE(hasLine("line 790 50 780 30"));
    EXPECT_TRUE(hasLine("line 495 50 485 30"));
    // A pile number past the Roman numerals is not drawn.
    g_ShapeData.pileCount = 12;
    draw(DiagramEntry::Load, 303, {5.0}, {loadDistributed(0.5, 1.0, 1.0)}, 1);
    EXPECT_EQ(symbols(), std::vector<std::string>{"A"});
}

TEST_F(BeamLoadDiagramTest, DegenerateInputDrawsNoDivisionByZero) {
    draw(DiagramEntry::Load, 101, {0.0, 0.0}, {loadDistributed(0.0, 1.0, 1.0)});
    EXPECT_TRUE(calls.empty());
    draw(DiagramEntry::Load, 101, {}, {});
    EXPECT_TRUE(calls.empty());
    draw(DiagramEntry::Load, 101, std::vector<double>(halvane::figure::kMaxBeamDiagramSpans + 1, 1.0), {});
    EXPECT_TRUE(calls.empty());

    // No positive intensity: frame, chains and influence line, no loads.
    draw(DiagramEntry::Load, 500, {4.0, 6.0}, {loadDistributed(1.0, 3.0, 0.0)}, 0, 1, 1, 605);
    const auto t = texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "2.000"), t.end());
    EXPECT_EQ(countOf("text"), 2 + 4 + 3); // spans, four load links, ordinates at 1 and 3 m and the peak
    // No loads at all: frame only.
    draw(DiagramEntry::Arbitrary, 101, {4.0}, {});
    EXPECT_EQ(countOf("text"), 1);
}

// Loads whose heights cannot be drawn to scale (the greatest intensity a
// denormal, a downward load a trillion times the greatest, a load that is
// not a number) lie flat on the beam, as loads without a positive intensity
// do, instead of reaching beyond int.
TEST_F(BeamLoadDiagramTest, LoadsThatCannotBeDrawnToScaleLieFlat) {
    struct Case {
        const char* name;
        double first;
        double second;
    };
    const Case cases[] = {
        {"denormal", 5.7e-310, 5.7e-310},
        {"huge downward", 2.0, -2e12},
        {"not a number", 2.0, std::nan("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draw(DiagramEntry::Load, 101, {4.0, 4.0}, {loadDistributed(1.0, 3.0, c.first), loadDistributed(5.0, 7.0, c.second)});
        const int beamY = 50;
        for (const DxfCall& line : callsOf("line")) {
            // Everything stays near the beam; the span chain is the
            // furthest, 300 from it.
            for (std::size_t i = 1; i < line.args.size(); i += 2)
                EXPECT_LE(std::abs(line.args[i] - beamY), 400.0) << DescribeDxfCall(line);
        }
        EXPECT_GT(countOf("line"), 0);
    }
}

TEST_F(BeamLoadDiagramTest, DiagramFilesReadBack) {
    g_ShapeData.pileCount = 3;
    std::vector<double> spans{1.5, 5.0};
    std::vector<SBeamLoad> loads{loadDistributed(0.5, 2.0, 3.0), loadDistributed(3.0, 6.5, 4.5)};
    std::vector<SBeamLoad> points{loadPoint(1.0, 2.0), loadPoint(2.0, 2.0)};
    const std::string path = folder + "beam.dxf";
    m_writeFiles = true;
    for (const bool arbitrary : {false, true}) {
        SCOPED_TRACE(arbitrary);
        if (arbitrary)
            draw(DiagramEntry::Arbitrary, 201, spans, points, 1, 1, 1, 1, {200, 0, 790, 100});
        else
            draw(DiagramEntry::Load, 501, spans, loads, 1, 1, 1, 402, {200, 200, 790, 600});
        if (arbitrary) {
            ASSERT_GT(countOf("number"), 0);   // the members numbered in circles
        }
        keepForReadBack(path);
    }
}
