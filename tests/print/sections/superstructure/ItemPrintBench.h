#pragma once
// A bench for printed items drawn alone: the design data reset to
// conventional units and one member per check, an entry drawn from a fixed
// top with its words, and the texts it drew, by line.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/UnitSystem.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ReportOutput.h"
#include "tools/support/ReportRoad.h"

#include "../../render/RenderTestSupport.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/LoadProject.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ItemPrintBench : public ::testing::Test {
protected:
    static constexpr int kTop = 1000;
    static constexpr int kLines = 120;

    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 0;
        g_DataUnitSystem = 0;
        for (int c = 0; c < kDesignCheckCount; ++c)
            g_CheckMemberCount[c] = 1;
        // H-steel floor beams; a test of deck plates says so.
        g_CalcConditions.floorDeckSteel = 1;
        g_CurrentCheck = 0;
    }
    void TearDown() override {
        g_UnitSystem = 0;
        g_DataUnitSystem = 0;
        g_CurrentCheck = 0;
        ProjectDocument::ResetDesignData();
    }

    // Draws one entry from the top and gives the lines it advanced.
    int draw(void (*item)(PrintItemContext&, const int*), const std::vector<int>& w) {
        bench.dc.Clear();
        m_texts.reset();
        y = kTop;
        int words[5] = {};
        std::copy_n(w.begin(), std::min<size_t>(w.size(), 5), words);
        PrintItemContext c{bench.dc, bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                           bench.page.GetColumnX(16), &y, *doc};
        item(c, words);
        return (y - kTop) / bench.page.LineHeight();
    }
    bool hasText(const std::string& t) const {
        const auto& all = texts();
        return std::find(all.begin(), all.end(), t) != all.end();
    }
    int countText(const std::string& t) const {
        const auto& all = texts();
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    // The drawn texts, taken from the device once per drawing.
    const std::vector<std::string>& texts() const {
        if (!m_texts)
            m_texts = TextsOf(bench.dc);
        return *m_texts;
    }
    // Every drawn text by line, each line's runs joined left to right
    // (subscripts sit on their own line).
    std::vector<std::string> lines() const {
        const int lh = bench.page.LineHeight();
        std::vector<std::vector<std::pair<int, std::string>>> runs(kLines);
        for (const auto& call : bench.dc.Calls()) {
            if (call.kind != halvane::draw::CallKind::Text)
                continue;
            const int line = (call.points[0].y - kTop + lh / 3) / lh;
            if (line >= 0 && line < kLines)
                runs[line].emplace_back(call.points[0].x, call.text);
        }
        std::vector<std::string> out;
        for (auto& r : runs) {
            std::sort(r.begin(), r.end());
            std::string text;
            for (const auto& run : r)
                text += run.second;
            out.push_back(std::move(text));
        }
        return out;
    }
    // The first line holding the text (or equal to it), or -1.
    int lineOf(const std::string& t, bool exactly = false) const {
        const auto all = lines();
        for (int line = 0; line < kLines; ++line)
            if (exactly ? all[line] == t : all[line].find(t) != std::string::npos)
                return line;
        return -1;
    }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    RenderBench bench;
    int y = kTop;

private:
    mutable std::optional<std::vector<std::string>> m_texts;
};

// Loads an example project, changes it, calculates every check and draws
// each floor-system and main-girder entry that registerPrint routes alone:
// the harness's findings, every one checked to be no fault; the codes seen.
inline std::vector<int> CheckHeightsOnExample(const char* example, const std::function<void()>& change,
                                              void (*registerPrint)(PrintItemTable&)) {
    auto doc = std::make_unique<ProjectDocument>();
    if (testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + example) != LoadStatus::Ok) {
        ADD_FAILURE() << "cannot load " << example;
        return {};
    }
    change();
    halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
    doc->m_viewerOutput = 1;
    for (int check = 0; check < kDesignCheckCount; ++check)
        doc->m_outputInclude[check] = check <= 1 ? 1 : 0;
    doc->m_outputInputData = 0;
    doc->m_outputSummary = 0;

    ReportOutput report(*doc);
    EXPECT_GT(report.BuildPageList(), 0);
    PrintItemTable table;
    registerPrint(table);
    std::vector<int> codes;
    for (const PrintHeightFinding& f : CheckPrintedHeights(report, table)) {
        codes.push_back(f.code);
        EXPECT_FALSE(f.fault()) << "item " << f.code << " entry " << f.entry << ": counted " << f.countedLines << " + "
                                << f.countedBlank << ", advanced " << f.advancedLines
                                << (f.drawsBelow ? ", draws below" : "");
    }
    for (int& state : g_CheckState)
        state = 0;
    g_CurrentCheck = 0;
    ProjectDocument::ResetDesignData();
    return codes;
}
