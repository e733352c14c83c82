// The girder-support loading figure and section-force diagram on small
// structures, checked as recorded calls; written files are read back.

#include "tests/support/FigurePageViews.h"

#include "DxfTestSupport.h"
#include "SupportShapeFixture.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

class GirderSupportFiguresTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 1;
        m_case = std::make_unique<SGirderSupportCase>();
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }

    void row(int i, double x, double P, double part) {
        m_case->forceRows[i][0] = x;
        m_case->forceRows[i][1] = P;
        m_case->forceRows[i][2] = part;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DxfCall& c : callsOf("text"))
            out.push_back(c.text);
        return out;
    }
    bool hasText(const std::string& t) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), t) != all.end();
    }
    bool hasLine(const std::string& l) const {
        const auto all = describedOf("line");
        return std::find(all.begin(), all.end(), l) != all.end();
    }
    void expectFileReadsBack(const std::string& path) {
        keepForReadBack(path);
    }
    // The viewer's page of the case whose governing segment is segment (the
    // engine counts it one on where the first pile stands under the first
    // girder), its rows from m_case, as the request of record 0 finds it.
    halvane::figure::PageFigure view(int effect, int segment, int v) {
        SGirderSupportCase& c = g_GirderSupportResults.effect[effect].cases[0][0];
        c = *m_case;
        c.governingSegment = g_ShapeData.pilePos[0] <= 0.0 && segment > 0 ? segment + 1 : segment;
        return testsupport::ProjectView(testsupport::GirderSupportCaseRequest(effect, 0, 0),
                                        halvane::figure::FigureOutput::Viewer, v);
    }
    FigureStatus diagram(int effect, int segment = 0) {
        return testsupport::WriteView(m_path, folder, "d.dxf", view(effect, segment, testsupport::kForceView));
    }
    // The loading of segment; sets code to the beam model it drew, as the
    // diagram's file name carries it.
    FigureStatus loading(int segment, int& code) {
        const std::string file = view(0, segment, testsupport::kForceView).file;
        code = std::stoi(file.substr(file.rfind('_') + 1));
        return testsupport::WriteView(m_path, folder, "l.dxf", view(0, segment, testsupport::kLoadingView));
    }

    std::unique_ptr<SGirderSupportCase> m_case;
    std::string m_path;
};

} // namespace

// A left cantilever 2.0 long with one reaction at 0.5: the moment rises in a
// straight line from the load to the fixed end at the pile.
TEST_F(GirderSupportFiguresTest, CantileverMomentFromOneReaction) {
    SetSupportShape({0.0, 2.0, 4.0}, {2.0, 6.0}, 0);
    row(0, 0.5, 10.0, 15.0);
    recordDrawings(true);
    ASSERT_EQ(diagram(0), FigureStatus::Written);
    EXPECT_EQ(m_path, folder + "d.dxf");
    EXPECT_TRUE(hasLine("line 347 270 790 420"));
    EXPECT_TRUE(hasText("Xmax ＝ 2.00"));
    EXPECT_TRUE(hasText("15.00"));
    EXPECT_TRUE(hasText("主桁直角方向"));
    expectFileReadsBack(m_path);

    // Conventional units: three decimals.
    g_UnitSystem = 0;
    recordDrawings();
    ASSERT_EQ(diagram(0), FigureStatus::Written);
    EXPECT_TRUE(hasText("15.000"));
}

// No length and no extreme value are drawn without dividing by them.
TEST_F(GirderSupportFiguresTest, ZeroLengthAndZeroExtreme) {
    row(0, 0.5, 10.0, 15.0);
    // A span the piles do not have, and the right overhang of a single pile
    // (no beam of its own): no length.
    struct Case {
        std::vector<double> piles;
        int overhangBeam;
        int segment;
    };
    const Case cases[] = {{{0.0, 4.0}, 0, 7}, {{1.0}, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        SetSupportShape({0.0, 2.0, 4.0}, c.piles, c.overhangBeam);
        recordDrawings();
        ASSERT_EQ(diagram(1, c.segment), FigureStatus::Written);
        EXPECT_EQ(texts(), (std::vector<std::string>{"＋", "＋", "主桁直角方向"}));
    }

    // C = 0: the curve stays on the base line and the value reads 0.
    SetSupportShape({0.0, 2.0, 4.0}, {2.0, 6.0}, 0);
    row(0, 0.5, 10.0, 0.0);
    for (int effect : {0, 1}) {
        SCOPED_TRACE(effect);
        recordDrawings();
        ASSERT_EQ(diagram(effect), FigureStatus::Written);
        EXPECT_TRUE(hasText("0.00"));
        EXPECT_TRUE(effect == 0 ? hasLine("line 347 270 790 270") : hasLine("line 200 450 347 450"));
    }
}

// Every model draws its curve between the frame's ends; the overhang models
// mark their extreme 100 units off the base line.
TEST_F(GirderSupportFiguresTest, ModelsAndEffects) {
    row(0, 0.0, 10.0, -4.0);
    row(1, 2.0, 20.0, 8.0);
    row(2, 4.0, 10.0, 2.0);
    struct Case {
        int overhangBeam;
        int segment;
        int code;
        const char* mark;  // a line the diagram must hold
    };
    const Case cases[] = {
        {0, 3, 303, "line 790 270 790 420"},  // right cantilever
        {1, 0, 304, "line 840 350 200 350"},  // overhang to the left: base line 350
        {1, 3, 305, "line 840 350 200 350"},
        {1, 1, 200, "line 840 450 200 450"},  // a span: moment base line 450
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetSupportShape({0.0, 2.0, 4.0, 6.0, 8.0}, {1.0, 5.0, 7.0}, c.overhangBeam);
        recordDrawings();
        int code = -1;
        ASSERT_EQ(loading(c.segment, code), FigureStatus::Written);
        EXPECT_EQ(code, c.code);
        recordDrawings();
        ASSERT_EQ(diagram(0, c.segment), FigureStatus::Written);
        EXPECT_TRUE(hasLine(c.mark));
        recordDrawings();
        ASSERT_EQ(diagram(1, c.segment), FigureStatus::Written);
        EXPECT_TRUE(hasText("主桁直角方向"));
        EXPECT_GT(countOf("line"), 8);
    }
}

// Piles at 1, 5 and 9 m under girders from 0 to 10 m: the first span is the
// overhang, drawn with the next span (overhang beam) or alone (cantilever).
TEST_F(GirderSupportFiguresTest, LoadingFigureChoosesTheModel) {
    struct Case {
        int overhangBeam;
        int span;
        int code;
        std::vector<std::string> spans;
    };
    const Case cases[] = {
        {1, 0, 304, {"1.000", "4.000"}},
        {0, 0, 300, {"1.000"}},
        {1, 1, 200, {"4.000"}},
        {1, 3, 305, {"4.000", "1.000"}},
        {0, 3, 303, {"1.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetSupportShape({0.0, 2.5, 5.0, 7.5, 10.0}, {1.0, 5.0, 9.0}, c.overhangBeam);
        row(0, 0.5, 10.0, 1.0);
        recordDrawings(true);
        int code = -1;
        ASSERT_EQ(loading(c.span, code), FigureStatus::Written);
        EXPECT_EQ(code, c.code);
        for (const std::string& s : c.spans)
            EXPECT_TRUE(hasText(s)) << s;
        expectFileReadsBack(m_path);
    }
}

// A segment past the last: the girder support over all piles, without
// loads; its diagram has no length.
TEST_F(GirderSupportFiguresTest, SpanPastTheLastDrawsTheBeamWithoutLoads) {
    SetSupportShape({0.0, 2.5, 5.0, 7.5, 10.0}, {1.0, 5.0, 9.0}, 1);
    row(0, 0.5, 10.0, 1.0);
    recordDrawings();
    int code = -1;
    ASSERT_EQ(loading(7, code), FigureStatus::Written);
    EXPECT_EQ(code, 200);
    EXPECT_EQ(texts(), (std::vector<std::string>{"4.000", "4.000", "Ⅰ", "Ⅱ", "Ⅲ", "A", "B"}));
    recordDrawings();
    ASSERT_EQ(diagram(0, 7), FigureStatus::Written);
    EXPECT_EQ(texts(), (std::vector<std::string>{"＋", "＋", "主桁直角方向"}));
}
