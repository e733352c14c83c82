// Every figure of the report corpus, of each corpus project with its first
// pile outside the deck, and of the bench decks, in both outputs, keeps its
// labels apart: no two texts of one DXF figure (captions and legends
// included), and no two texts of one printed figure (the figures' gothic
// face, legends among them, and the captions under the frames), come closer
// than a tenth of their height (a fifth along their run), and no line runs
// through a text's glyphs, at its base line (a decimal point) as anywhere
// else. A DXF figure's caption stands under everything else the figure
// draws. No figure text shows the report's mark-up ("X_max", "m@^{2}"):
// neither back-end of a figure applies it. Texts are measured as drawn: a
// half-width cell is half the text height wide, and a text's cell is as
// high as the text, its glyphs standing on their face's base line inside it.

#include "content/figures/FigureModel.h"
#include "tests/tools/ReportCorpus.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "platform/Text.h"
#include "tests/support/RecordingDevice.h"
#include "print/render/PrintFontSet.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportOutput.h"
#include "report/figures/DxfComponent.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/support/RecordingDxf.h"
#include "tests/support/TestFiles.h"
#include "tools/support/ReportRoad.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using halvane::figure::BoxesOverlap;
using halvane::figure::InkOfText;
using halvane::figure::ModelPoint;
using halvane::figure::SegmentCrossesBox;
using halvane::figure::TextBox;

namespace {

struct PlacedText {
    TextBox box;
    std::string text;
    double height = 0.0;
    bool upright = false;   // running upward
};

struct Segment {
    ModelPoint a;
    ModelPoint b;
    bool head = false;   // an edge of a printed arrow head
};

// What a line must not enter: the glyphs of a text, from under its base
// line (a decimal point sits on it) to over its digits' tops. Both outputs
// place in whole units, so a line may end up to a unit further in than the
// model put it. A head's barb is allowed the margin a glyph leaves in its
// ink box.
TextBox glyphsOf(const PlacedText& t, bool head) {
    const TextBox ink = InkOfText(t.box, t.height);
    const double m = head ? 0.05 * t.height + 1.0 : 1.0;
    return {ink.left + m, ink.bottom + m, ink.right - m, ink.top - m};
}

// "text" for each text a segment runs through.
std::vector<std::string> crossings(const std::vector<PlacedText>& texts, const std::vector<Segment>& segments) {
    std::vector<std::string> out;
    for (const PlacedText& t : texts) {
        const TextBox glyphs[2] = {glyphsOf(t, false), glyphsOf(t, true)};
        for (const Segment& s : segments) {
            if (SegmentCrossesBox(s.a, s.b, glyphs[s.head ? 1 : 0])) {
                out.push_back(t.text + " crossed by (" + std::to_string(s.a.x) + "," + std::to_string(s.a.y) +
                              ")-(" + std::to_string(s.b.x) + "," + std::to_string(s.b.y) + ")");
                break;
            }
        }
    }
    return out;
}

// A sub- or superscript mark that a figure would show as typed.
bool showsMarkup(const std::string& text) {
    return text.find('_') != std::string::npos || text.find('@') != std::string::npos ||
           text.find("^{") != std::string::npos;
}

// The captions the printed figures carry under their frames.
bool isCaption(const std::string& text) {
    static const std::set<std::string> kCaptions = {"主桁直角方向", "主桁方向", "正面図", "側面図", "平面図", "断面図"};
    return kCaptions.count(text) != 0;
}

// Two texts that end where the other starts read as one ("1.0001.000"),
// two rows that touch as a block: they must stand a tenth of their height
// apart across their run, and a fifth along it.
bool meet(const PlacedText& a, const PlacedText& b) {
    const double h = std::min(a.height, b.height);
    const double across = 0.1 * h;
    const double along = 0.2 * h;
    const TextBox grown = a.upright ? TextBox{a.box.left - across, a.box.bottom - along, a.box.right + across,
                                            a.box.top + along}
                                  : TextBox{a.box.left - along, a.box.bottom - across, a.box.right + along,
                                            a.box.top + across};
    return BoxesOverlap(grown, b.box);
}

// "caption over ..." for a caption of a DXF figure that does not stand
// under every line and every other text of it (a unit for rounding).
std::vector<std::string> captionsInside(const std::vector<PlacedText>& texts, const std::vector<Segment>& segments,
                                        double lowestMark) {
    std::vector<std::string> out;
    for (const PlacedText& c : texts) {
        if (!isCaption(c.text))
            continue;
        double lowest = lowestMark;
        for (const Segment& s : segments)
            lowest = std::min({lowest, s.a.y, s.b.y});
        for (const PlacedText& t : texts)
            if (&t != &c)
                lowest = std::min(lowest, t.box.bottom);
        if (c.box.top > lowest + 1.0)
            out.push_back(c.text + " over " + std::to_string(lowest) + " (its top " + std::to_string(c.box.top) +
                          ")");
    }
    return out;
}

// "a | b" for each overlapping or meeting pair.
std::vector<std::string> overlaps(const std::vector<PlacedText>& texts) {
    std::vector<std::string> out;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (BoxesOverlap(texts[i].box, texts[j].box) || meet(texts[i], texts[j]))
                out.push_back(texts[i].text + (BoxesOverlap(texts[i].box, texts[j].box) ? " over " : " meets ") +
                              texts[j].text);
    return out;
}

// A project of the test: a corpus project, or one with its first pile
// moved outside the first girder, left of the deck; or one of the bench
// decks, whose long girders carry dozens of loads to a figure.
struct CollisionCase {
    report_corpus::CorpusProject project;
    bool firstPileOutside = false;
    std::string folder = "examples";
};

std::vector<CollisionCase> Cases() {
    std::vector<CollisionCase> cases;
    for (const report_corpus::CorpusProject& p : report_corpus::Projects()) {
        cases.push_back({p, false});
        cases.push_back({p, true});
    }
    cases.push_back({{"long_deck", "long-deck.pzs", nullptr}, false, "bench"});
    cases.push_back({{"limits_deck", "limits-deck.pzs", nullptr}, false, "bench"});
    return cases;
}

class FigureLabelCollisionTest : public testing::TestWithParam<CollisionCase> {
protected:
    void SetUp() override {
        m_folder = testsupport::makeTempFolder();
        ASSERT_FALSE(m_folder.empty());
        const CollisionCase& c = GetParam();
        ASSERT_EQ(report_corpus::LoadAndCalculate(
                      *m_doc, std::string(HALVANE_SOURCE_DIR) + "/" + c.folder + "/" + c.project.example,
                      c.project.change, c.firstPileOutside ? moveFirstPileOutside : nullptr),
                  LoadStatus::Ok);
    }
    static void moveFirstPileOutside() { g_ShapeData.pilePos[0] = -1.0; }
    void TearDown() override {
        SetDxfComponentMakerForTesting({});
        for (int& state : g_CheckState)
            state = 0;
        g_CurrentCheck = 0;
        ProjectDocument::ResetDesignData();
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
    fs::path m_folder;
};

} // namespace

TEST_P(FigureLabelCollisionTest, ViewerFiguresKeepTheirLabelsApart) {
    std::vector<DxfCall> calls;
    SetDxfComponentMakerForTesting([&calls]() -> std::unique_ptr<DxfComponent> {
        return std::make_unique<RecordingDxf>(calls);
    });
    halvane::report_tool::ReportItems items;
    ASSERT_FALSE(halvane::report_tool::writeReport(*m_doc, items, "/work/example.pzs", m_folder.string()).empty());

    int figures = 0;
    double angle = 0.0;
    std::vector<PlacedText> texts;
    std::vector<Segment> segments;
    bool inPolyline = false;
    ModelPoint lastVertex;
    double lowestMark = 1e300;   // the foot of the lowest support number
    for (const DxfCall& c : calls) {
        if (c.op == "angle") {
            angle = c.args[0];
        } else if (c.op == "text") {
            const double x = c.args[0], y = c.args[1], h = c.args[2];
            const double w = 0.5 * h * halvane::text::displayWidth(c.text);
            const TextBox box = angle == 90.0 ? TextBox{x - h, y, x, y + w} : TextBox{x, y, x + w, y + h};
            texts.push_back({box, c.text, h, angle == 90.0});
            EXPECT_FALSE(showsMarkup(c.text)) << c.text;
        } else if (c.op == "number") {
            lowestMark =
                std::min(lowestMark, c.args[1] - DxfComponent::kNumberMarkBelow - DxfComponent::kNumberMarkCircle);
        } else if (c.op == "line") {
            segments.push_back({{c.args[0], c.args[1]}, {c.args[2], c.args[3]}});
        } else if (c.op == "solid") {
            for (int i = 0; i < 4; ++i) {
                const int j = (i + 1) % 4;
                segments.push_back({{c.args[2 * i], c.args[2 * i + 1]}, {c.args[2 * j], c.args[2 * j + 1]}});
            }
        } else if (c.op == "polyline") {
            inPolyline = false;
        } else if (c.op == "vertex") {
            const ModelPoint v{c.args[0], c.args[1]};
            if (inPolyline)
                segments.push_back({lastVertex, v});
            lastVertex = v;
            inPolyline = c.text != "last";
        } else if (c.op == "save") {
            ++figures;
            for (const std::string& o : overlaps(texts))
                ADD_FAILURE() << c.text << ": " << o;
            for (const std::string& o : crossings(texts, segments))
                ADD_FAILURE() << c.text << ": " << o;
            for (const std::string& o : captionsInside(texts, segments, lowestMark))
                ADD_FAILURE() << c.text << ": " << o;
            lowestMark = 1e300;
            texts.clear();
            segments.clear();
            angle = 0.0;
        }
    }
    EXPECT_GT(figures, 0);
}

TEST_P(FigureLabelCollisionTest, PrintedFiguresKeepTheirLabelsApart) {
    auto report = std::make_unique<ReportOutput>(*m_doc);
    m_doc->m_viewerOutput = 1;
    for (int check = 0; check < kDesignCheckCount; ++check)
        m_doc->m_outputInclude[check] = g_CheckState[check] != 0 ? 1 : 0;
    m_doc->m_outputInputData = 1;
    m_doc->m_outputSummary = 1;
    ASSERT_GT(report->BuildPageList(), 0);
    PrintItemTable table;
    int figureTexts = 0;
    (void)CheckPrintedHeights(*report, table,
                              [&](int entry, const halvane::draw::RecordingDevice& dc, const CPrintFontSet&) {
                                  std::vector<PlacedText> texts;
                                  std::vector<Segment> segments;
                                  for (const auto& c : dc.Calls()) {
                                      const auto at = [&c](size_t i) {
                                          return ModelPoint{double(c.points[i].x), double(c.points[i].y)};
                                      };
                                      const auto kind = c.kind;
                                      if (kind == halvane::draw::CallKind::Line ||
                                          kind == halvane::draw::CallKind::Polyline ||
                                          kind == halvane::draw::CallKind::Polygon) {
                                          const bool head = kind == halvane::draw::CallKind::Polygon;
                                          for (size_t i = 0; i + 1 < c.points.size(); ++i)
                                              segments.push_back({at(i), at(i + 1), head});
                                          if (head && c.points.size() > 2)
                                              segments.push_back({at(c.points.size() - 1), at(0), head});
                                          continue;
                                      }
                                      // A figure's caption is one of its labels, in whatever face
                                      // it is printed.
                                      if (kind != halvane::draw::CallKind::Text ||
                                          (c.font.face != kGothicFace && !isCaption(c.text)))
                                          continue;
                                      const double x = c.points[0].x, y = c.points[0].y;
                                      const double h = -c.font.height;
                                      const double w = halvane::draw::RecordingDevice::HalfWidthOf(c.font) *
                                                       double(halvane::text::displayWidth(c.text));
                                      const TextBox box = c.font.escapement == 900 ? TextBox{x, y - w, x + h, y}
                                                                                   : TextBox{x, y, x + w, y + h};
                                      texts.push_back({box, c.text, h, c.font.escapement == 900});
                                      EXPECT_FALSE(showsMarkup(c.text)) << "entry " << entry << ": " << c.text;
                                  }
                                  figureTexts += static_cast<int>(texts.size());
                                  for (const std::string& o : overlaps(texts))
                                      ADD_FAILURE() << "entry " << entry << ": " << o;
                                  for (const std::string& o : crossings(texts, segments))
                                      ADD_FAILURE() << "entry " << entry << ": " << o;
                              });
    EXPECT_GT(figureTexts, 0);
}

INSTANTIATE_TEST_SUITE_P(Corpus, FigureLabelCollisionTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<CollisionCase>& info) {
                             const std::string name = info.param.project.name;
                             return name + (info.param.firstPileOutside ? "_negative_first_pile" : "");
                         });
