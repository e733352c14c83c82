// Every figure of both example projects, in both outputs, keeps its labels
// apart: no two texts of one DXF figure, and no two texts of one printed
// figure (the figures' gothic face), cover the same place. Texts are
// measured as drawn: a half-width cell is half the text height wide.

#include "content/figures/FigureModel.h"
#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "platform/Text.h"
#include "platform/draw/RecordingDevice.h"
#include "print/render/PrintFontSet.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportOutput.h"
#include "report/figures/DxfComponent.h"
#include "report/figures/RecordingDxf.h"
#include "tests/support/TestFiles.h"
#include "tools/ReportRoad.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using halvane::figure::BoxesOverlap;
using halvane::figure::TextBox;

namespace {

struct PlacedText {
    TextBox box;
    std::string text;
};

// "a | b" for each overlapping pair.
std::vector<std::string> overlaps(const std::vector<PlacedText>& texts) {
    std::vector<std::string> out;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (BoxesOverlap(texts[i].box, texts[j].box))
                out.push_back(texts[i].text + " | " + texts[j].text);
    return out;
}

class FigureLabelCollisionTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        m_folder = testsupport::makeTempFolder();
        ASSERT_FALSE(m_folder.empty());
        ASSERT_EQ(m_doc->LoadProjectFile(std::string(HALVANE_SOURCE_DIR) + "/examples/" + GetParam()),
                  LoadStatus::Ok);
        halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
    }
    void TearDown() override {
        SetDxfComponentMakerForTesting({});
        g_ReportMarkupMode = 0;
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
    for (const DxfCall& c : calls) {
        if (c.op == "angle") {
            angle = c.args[0];
        } else if (c.op == "text") {
            const double x = c.args[0], y = c.args[1], h = c.args[2];
            const double w = 0.5 * h * halvane::text::displayWidth(c.text);
            const TextBox box = angle == 90.0 ? TextBox{x - h, y, x, y + w} : TextBox{x, y, x + w, y + h};
            texts.push_back({box, c.text});
        } else if (c.op == "save") {
            ++figures;
            for (const std::string& o : overlaps(texts))
                ADD_FAILURE() << c.text << ": " << o;
            texts.clear();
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
                                  for (const auto& c : dc.Calls()) {
                                      if (c.kind != halvane::draw::CallKind::Text || c.font.face != kGothicFace)
                                          continue;
                                      const double x = c.points[0].x, y = c.points[0].y;
                                      const double h = -c.font.height;
                                      const double w = halvane::draw::RecordingDevice::HalfWidthOf(c.font) *
                                                       double(halvane::text::displayWidth(c.text));
                                      const TextBox box = c.font.escapement == 900 ? TextBox{x, y - w, x + h, y}
                                                                                   : TextBox{x, y, x + w, y + h};
                                      texts.push_back({box, c.text});
                                  }
                                  figureTexts += static_cast<int>(texts.size());
                                  for (const std::string& o : overlaps(texts))
                                      ADD_FAILURE() << "entry " << entry << ": " << o;
                              });
    EXPECT_GT(figureTexts, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, FigureLabelCollisionTest, testing::Values("deck-conventional.pzm", "jetty-si.pzs"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 4);
                         });
