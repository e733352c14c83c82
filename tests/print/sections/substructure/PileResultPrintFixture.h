/*
 * Carries a pile test from project file to measured or recorded output. The order is load(), then
 * changes to the global records, then calculatePile(), and after that heightsOf() or draw(), which
 * can be called repeatedly. heightsOf() builds the page list itself, while draw() makes its own
 * entry from the code and words it is given and needs no list.
 */
#pragma once
// What the tests of the pile's printed result items share: a bundled
// project with its pile check calculated, the page list of that check alone,
// the heights the harness finds for an item, and one entry drawn alone on a
// recording device.

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "tests/support/RecordingDevice.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ReportOutput.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

class PileResultPrintFixture : public ::testing::Test {
protected:
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    // Resets first, so a test can load one project after another in a loop without settings from
    // the last one staying behind. A failed assertion leaves only this helper, not the test that
    // called it.
    void load(const char* file) {
        ProjectDocument::ResetDesignData();
        ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + file), LoadStatus::Ok);
    }
    void calculatePile() {
        // Runs the pile check alone. A refusal stops here with its message, before the state is
        // looked at.
        const CalcRefusal refusal = calculateCheck(kCheckPile);
        ASSERT_FALSE(refusal.refused()) << refusal.message;
        ASSERT_NE(g_CheckState[kCheckPile], 0);
    }
    // The findings of one code in the list of the pile check alone.
    std::vector<PrintHeightFinding> heightsOf(int code) {
        doc->m_viewerOutput = 1;
        doc->m_outputInputData = 0;
        doc->m_outputSummary = 0;
        for (int check = 0; check < kDesignCheckCount; ++check)
            doc->m_outputInclude[check] = check == kCheckPile ? 1 : 0;
        report.BuildPageList();
        std::vector<PrintHeightFinding> found;
        for (const PrintHeightFinding& f : CheckPrintedHeights(report, table)) {
            if (f.code == code)
                found.push_back(f);
        }
        // The entry number in a finding indexes doc->m_reportItems and holds until the page list
        // is built again.
        return found;
    }

    // One entry drawn alone from y = kTop; lines() is how far it went.
    struct Drawn {
        // The page keeps a pointer to fonts, so fonts is declared before it and a Drawn has to
        // stay at its address; draw() hands it out through a unique_ptr for that reason.
        halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
        CPrintFontSet fonts;
        std::unique_ptr<CPrintPage> page;
        int y = kTop;
        int lines() const { return (y - kTop) / page->LineHeight(); }
        bool has(const std::string& part) const {
            const std::vector<std::string> texts = TextsOf(dc);
            return std::any_of(texts.begin(), texts.end(),
                               [&](const std::string& t) { return t.find(part) != std::string::npos; });
        }
        // Needs the whole text to match, where has() accepts a part. That separates a table
        // heading from a legend line containing the same words. The pointer is valid as long as
        // this Drawn lives.
        const halvane::draw::DrawCall* text(const std::string& exact) const {
            for (const auto& call : dc.Calls()) {
                if (call.kind == halvane::draw::CallKind::Text && call.text == exact)
                    return &call;
            }
            return nullptr;
        }
    };
    static constexpr int kTop = 1000;

    std::unique_ptr<Drawn> draw(int code, int word0, int word1) {
        auto d = std::make_unique<Drawn>();
        EXPECT_EQ(d->fonts.SetupFonts(d->dc, 96, kMinchoFace, 72, 120, 1.4), 1);
        d->page = std::make_unique<CPrintPage>(&d->fonts);
        d->dc.SelectFont(d->fonts.GetBaseFont());
        // The area begins at kTop, where y starts too, and reaches to 1 << 20 = 1048576, far
        // beyond the length of a single entry.
        EXPECT_TRUE(PlaceTextArea(*d->page, {kTop, kTop, 1 << 20, 1 << 20}));
        g_CurrentCheck = kCheckPile;
        PrintItemContext context{d->dc, *d->page, d->page->GetColumnX(8), d->page->GetColumnX(12),
                                 d->page->GetColumnX(16), &d->y, *doc};
        const int words[5] = {word0, word1, 0, 0, 0};
        EXPECT_TRUE(table.Dispatch(context, ListedEntry(code, words, g_CurrentCheck)));
        return d;
    }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    // Bound to *doc, so doc must remain declared above it.
    ReportOutput report{*doc};
    PrintItemTable table;
};
