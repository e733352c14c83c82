// Every section-force diagram of the report corpus stands under the beam it
// belongs to, in both outputs: the beam's ends, measured on the beam as
// drawn (its horizontal lines), and the diagram's ends, measured on the
// diagram as drawn (its axis starts at the beam's left end, its curve ends
// at the right end), lie on one vertical each, a line's width apart at most.
// Printed: each figure block's pair drawn on a recording device as the
// printed page fits it; viewer: the pair of DXF files the entry writes, read
// and fitted as the viewer shows them on their figure lines of one width,
// within the printout's tolerance.

#include "content/figures/FigurePage.h"
#include "content/items/ContentBuilders.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/FrameStyle.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportOutput.h"
#include "report/figures/DxfComponent.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/support/RecordingDxf.h"
#include "tests/support/TestFiles.h"
#include "tests/tools/ReportCorpus.h"
#include "tools/support/ReportRoad.h"
#include "viewer/model/DxfFigure.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Seg {
    double ax, ay, bx, by;
    bool curve = false;   // a stretch of a polyline
    bool level() const { return std::fabs(ay - by) < 0.5 && std::fabs(ax - bx) >= 0.5; }
    bool upright() const { return std::fabs(ax - bx) < 0.5 && std::fabs(ay - by) >= 0.5; }
    double length() const { return std::hypot(bx - ax, by - ay); }
};

struct Ends {
    double left = 0.0;
    double right = 0.0;
    bool found = false;
};

// A beam's ends: the reach of its upright lines (the span chain's
// extension lines and the loads stand on the beam; the supports' marks,
// which reach past its ends, are slanted).
Ends beamEnds(const std::vector<Seg>& segments) {
    Ends e{1e300, -1e300, false};
    for (const Seg& s : segments)
        if (s.upright()) {
            e.left = std::min({e.left, s.ax, s.bx});
            e.right = std::max({e.right, s.ax, s.bx});
            e.found = true;
        }
    return e;
}

// A diagram's ends: where its axis (its longest level line) starts, and
// where its curve (its polylines) ends, on the axis or off it; a diagram
// drawn in lines alone ends at the furthest point it draws but the axis and
// its arrow head.
Ends diagramEnds(const std::vector<Seg>& segments) {
    const Seg* axis = nullptr;
    for (const Seg& s : segments)
        if (!s.curve && s.level() && (axis == nullptr || s.length() > axis->length()))
            axis = &s;
    if (axis == nullptr)
        return {};
    Ends e{std::min(axis->ax, axis->bx), -1e300, false};
    for (const Seg& s : segments)
        if (s.curve)
            e.right = std::max({e.right, s.ax, s.bx});
    if (e.right == -1e300) {
        const double tipX = std::max(axis->ax, axis->bx);
        const auto atTip = [&](double x, double y) {
            return std::fabs(x - tipX) < 0.5 && std::fabs(y - axis->ay) < 0.5;
        };
        for (const Seg& s : segments)
            if (&s != axis && !atTip(s.ax, s.ay) && !atTip(s.bx, s.by))
                e.right = std::max({e.right, s.ax, s.bx});
    }
    e.found = e.right > e.left;
    return e;
}

std::vector<Seg> deviceSegments(const halvane::draw::RecordingDevice& dc) {
    std::vector<Seg> out;
    for (const auto& c : dc.Calls()) {
        if (c.kind != halvane::draw::CallKind::Line && c.kind != halvane::draw::CallKind::Polyline)
            continue;
        for (std::size_t i = 0; i + 1 < c.points.size(); ++i)
            out.push_back({double(c.points[i].x), -double(c.points[i].y), double(c.points[i + 1].x),
                           -double(c.points[i + 1].y), c.kind == halvane::draw::CallKind::Polyline});
    }
    return out;
}

// The corpus projects, and the bench decks, whose long girders carry dozens
// of loads to a diagram.
std::vector<report_corpus::CorpusProject> Projects() {
    const std::span<const report_corpus::CorpusProject> corpus = report_corpus::Projects();
    std::vector<report_corpus::CorpusProject> projects(corpus.begin(), corpus.end());
    projects.push_back({"long_deck", "../bench/long-deck.pzs", nullptr});
    projects.push_back({"limits_deck", "../bench/limits-deck.pzs", nullptr});
    return projects;
}

class DiagramUnderBeamTest : public report_corpus::CorpusRoadTest {
protected:
    void load() {
        const report_corpus::CorpusProject& p = GetParam();
        ASSERT_EQ(report_corpus::LoadAndCalculate(*m_doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + p.example,
                                                  p.change),
                  LoadStatus::Ok);
    }
    void TearDown() override {
        SetDxfComponentMakerForTesting({});
        ProjectDocument::ResetDesignData();
        report_corpus::CorpusRoadTest::TearDown();
    }
    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
};

// The painted segments of model in the frame r as the printed page fits f.
std::vector<Seg> printed(const halvane::figure::PageFigure& f, halvane::draw::Rect r, int lineHeight) {
    halvane::draw::RecordingDevice dc(halvane::draw::PageMetrics{600, 600});
    CPrintFontSet fonts;
    if (fonts.SetupFonts(dc, 96, kMinchoFace, 72, 120, 1.4) != 1)
        return {};
    const FigureSetup setup(dc);
    DeviceFigureStyle style;
    if (!FrameFigureStyle(dc, const_cast<FigureSetup&>(setup).page(), f, r, style, lineHeight))
        return {};
    PaintFigureOnDevice(dc, f.model, style);
    return deviceSegments(dc);
}

} // namespace

TEST_P(DiagramUnderBeamTest, PrintedDiagramsStandUnderTheirBeams) {
    load();
    auto report = std::make_unique<ReportOutput>(*m_doc);
    m_doc->m_viewerOutput = 1;
    for (int check = 0; check < kDesignCheckCount; ++check)
        m_doc->m_outputInclude[check] = g_CheckState[check] != 0 ? 1 : 0;
    ASSERT_GT(report->BuildPageList(), 0);

    halvane::draw::RecordingDevice dc(halvane::draw::PageMetrics{600, 600});
    CPrintFontSet fonts;
    ASSERT_EQ(fonts.SetupFonts(dc, 96, kMinchoFace, 72, 120, 1.4), 1);
    CPrintPage page(&fonts);
    dc.SelectFont(fonts.GetBaseFont());
    const int line = page.LineHeight();
    // A line's width on the printed sheet, and a unit of rounding.
    const double tolerance = double(page.MmToDeviceXReal(0.2)) + 1.0;
    int pairs = 0;
    const int savedCheck = g_CurrentCheck;
    const int count = std::clamp(report->reportItemCount(), 0, kMaxReportItems);
    for (int i = 0; i < count; ++i) {
        const SReportItem& item = m_doc->m_reportItems[i];
        g_CurrentCheck = std::clamp(item.check, 0, kDesignCheckCount - 1);
        const content::ItemContent content = BuildItemContent(item.check, item.itemCode, m_doc.get(), item.words, UnitNotation::Screen);
        for (const content::Block& b : content.blocks()) {
            if (b.kind != content::BlockKind::Figure)
                continue;
            halvane::figure::FigurePage fp;
            if (!halvane::figure::ProjectFigurePage(fp, b.figure, b.count, halvane::figure::FigureOutput::Print))
                continue;
            for (const halvane::figure::PageFigure& f : fp.figures) {
                if (f.frame.fit != halvane::figure::FrameFit::UnderBeam || !f.drawn)
                    continue;
                int top = 0;
                const halvane::draw::Rect beamFrame =
                    page.TakeTextRect(page.GetColumnX(f.frame.column), &top, f.frame.width, f.beamAbove.lines);
                top = 0;
                const halvane::draw::Rect frame =
                    page.TakeTextRect(page.GetColumnX(f.frame.column), &top, f.frame.width, f.frame.height);
                halvane::figure::PageFigure beam;
                beam.model = *f.beamAbove.beam;
                beam.frame.fit = halvane::figure::FrameFit::Beam;
                beam.frame.heldRun = f.beamAbove.heldRun;
                const Ends b = beamEnds(printed(beam, beamFrame, line));
                const Ends d = diagramEnds(printed(f, frame, line));
                SCOPED_TRACE("entry " + std::to_string(i) + " item " + std::to_string(item.itemCode));
                ASSERT_TRUE(b.found && d.found);
                EXPECT_NEAR(d.left, b.left, tolerance);
                EXPECT_NEAR(d.right, b.right, tolerance);
                ++pairs;
            }
        }
    }
    g_CurrentCheck = savedCheck;
    RecordProperty("pairs", pairs);
}

TEST_P(DiagramUnderBeamTest, ViewerDiagramsStandUnderTheirBeams) {
    load();
    halvane::report_tool::ReportItems items;
    ASSERT_FALSE(halvane::report_tool::writeReport(*m_doc, items, "/work/example.pzs", m_folder.string()).empty());

    // The diagram files, the loading each stands under and the width in
    // centimetres of the figure lines both stand on.
    struct Pair {
        const char* curve;
        const char* load;
        double lineWidth;
    };
    static const Pair kPairs[] = {
        {"msyukadanmendisp_", "msyukaloaddisp_", 8.0},
        {"mssyudanmendisp_", "mssyuloaddisp_", 8.0},
        {"msyukafreedanmen_", "msyukafreedisp_", 8.0},
        {"mssyufreedanmendisp_", "mssyufreedisp_", 8.0},
        {"msketadanmendisp_", "msketaloaddisp_", 9.0},
    };
    constexpr double kPointsPerCentimetre = 72.0 / 2.54;
    // The printout's tolerance: a line's width, 0.2 mm; and the whole
    // drawing units both files are written in.
    constexpr double kLineWidth = 0.2 * kPointsPerCentimetre / 10.0;
    int pairs = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder)) {
        const std::string name = entry.path().filename().string();
        for (const Pair& pair : kPairs) {
            if (name.rfind(pair.curve, 0) != 0)
                continue;
            std::string rest = name.substr(std::string(pair.curve).size());
            // The girder support's curve names the beam's model last.
            if (std::string(pair.curve) == "msketadanmendisp_")
                rest = rest.substr(0, rest.rfind('_')) + ".dxf";
            SCOPED_TRACE(name);
            viewer::DxfFigure beam;
            viewer::DxfFigure diagram;
            ASSERT_EQ(viewer::LoadDxfFigure((m_folder / (pair.load + rest)).string(), beam), viewer::DxfStatus::Ok);
            ASSERT_EQ(viewer::LoadDxfFigure(entry.path().string(), diagram), viewer::DxfStatus::Ok);
            // Each measured as drawn, then placed on a figure line of its
            // own as the viewer shows it, in points.
            const double width = pair.lineWidth * kPointsPerCentimetre;
            const auto onPage = [width](const viewer::DxfFigure& f, Ends ends, double& unit) {
                const viewer::DxfFit fit =
                    viewer::FitDxfFigure(f.bounds(), 0.0, 0.0, width, viewer::FigureLineHeight(&f, width));
                unit = fit.scale;
                return Ends{fit.pageX(ends.left), fit.pageX(ends.right), ends.found};
            };
            const auto segmentsOf = [](const viewer::DxfFigure& f) {
                std::vector<Seg> out;
                for (std::size_t i = 0; i + 1 < f.lines.size(); i += 2)
                    out.push_back({f.lines[i].x, f.lines[i].y, f.lines[i + 1].x, f.lines[i + 1].y});
                for (const viewer::DxfPolyline& pl : f.polylines)
                    for (std::size_t i = 0; i + 1 < pl.points.size(); ++i)
                        out.push_back({pl.points[i].x, pl.points[i].y, pl.points[i + 1].x, pl.points[i + 1].y, true});
                return out;
            };
            double beamUnit = 0.0;
            double diagramUnit = 0.0;
            const Ends b = onPage(beam, beamEnds(segmentsOf(beam)), beamUnit);
            const Ends d = onPage(diagram, diagramEnds(segmentsOf(diagram)), diagramUnit);
            if (!b.found || !d.found)
                continue;
            const double tolerance = kLineWidth + std::max(beamUnit, diagramUnit);
            EXPECT_NEAR(d.left, b.left, tolerance);
            EXPECT_NEAR(d.right, b.right, tolerance);
            ++pairs;
        }
    }
    RecordProperty("pairs", pairs);
}

INSTANTIATE_TEST_SUITE_P(Corpus, DiagramUnderBeamTest, testing::ValuesIn(Projects()),
                         [](const testing::TestParamInfo<report_corpus::CorpusProject>& info) {
                             return std::string(info.param.name);
                         });
