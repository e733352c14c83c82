// The main-girder reaction figures across the girders are one figure: the
// viewer's DXF file and the printed figure of the same record show the same
// girders, lengths, loads and ordinates, with the unit ordinate on the girder
// the record names, wherever that girder stands in the deck.

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/FigureSetup.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/support/FigurePageViews.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using halvane::figure::FigureOutput;

class GirderReactionFiguresTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ProjectDocument::ResetDesignData();
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }

    // Writes request's figure as the viewer does and paints it as the
    // printed page does, on the project's records with held's results.
    void drawBoth(const content::FigureRequest& request, const testsupport::HeldResults& held, const char* name,
                  halvane::draw::RecordingDevice& dc, CPrintPage& page) {
        const halvane::figure::FigureRecords records = held.Records(request.check);
        ASSERT_EQ(testsupport::WriteView(path, folder, name,
                                         testsupport::PageView(request, FigureOutput::Viewer, records, 0)),
                  FigureStatus::Written);
        (void)testsupport::PaintView(dc, page, {1000, 1000, 3362, 2500},
                                     testsupport::PageView(request, FigureOutput::Print, records, 0));
    }

    // Every text of the viewer's figure but its caption, sorted.
    std::vector<std::string> viewerTexts() const {
        std::vector<std::string> out;
        for (const DxfCall& c : callsOf("text"))
            if (c.text != "主桁直角方向")
                out.push_back(c.text);
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<std::string> sorted(std::vector<std::string> texts) {
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    std::string path;
};

void setGirders(const std::vector<double>& positions) {
    g_ShapeData.girderCount = static_cast<int32_t>(positions.size());
    std::copy(positions.begin(), positions.end(), g_ShapeData.girderPos);
}

struct Deck {
    const char* name;
    std::vector<double> girders;
    int girder;                          // the girder whose reaction is shown
    std::vector<std::string> numbers;    // the circled girders of the beam
    std::string ordinate;                // under the load 0.5 m past the beam's first girder
};

// Girders 2.5 m apart (4.0 for two): the load stands 0.5 m into the beam.
const Deck kDecks[] = {
    {"second of two", {0.0, 4.0}, 1, {"①", "②"}, "0.125"},
    {"first of four", {0.0, 2.5, 5.0, 7.5}, 0, {"①", "②"}, "0.800"},
    {"middle of four", {0.0, 2.5, 5.0, 7.5}, 1, {"①", "②", "③"}, "0.200"},
    {"last of four", {0.0, 2.5, 5.0, 7.5}, 3, {"③", "④"}, "0.200"},
};

int occurrences(const std::vector<std::string>& texts, const std::string& t) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), t));
}

void expectDeck(const Deck& deck, const std::vector<std::string>& texts) {
    for (const char* circled : {"①", "②", "③", "④"}) {
        const bool drawn = std::find(deck.numbers.begin(), deck.numbers.end(), circled) != deck.numbers.end();
        EXPECT_EQ(occurrences(texts, circled), drawn ? 1 : 0) << circled;
    }
    EXPECT_GE(occurrences(texts, deck.ordinate), 1);
}

} // namespace

TEST_F(GirderReactionFiguresTest, LiveLoadFigureIsTheSameInBothOutputs) {
    for (const Deck& deck : kDecks) {
        SCOPED_TRACE(deck.name);
        setGirders(deck.girders);
        auto record = std::make_unique<SGirderCaseRecord>();
        record->girder[0] = deck.girder;
        record->acrossCount[0] = 2;
        record->across[0][0] = 0.5;
        record->across[0][1] = 40.0;
        record->across[1][0] = 1.75;
        record->across[1][1] = 25.0;
        calls.clear();
        recordDrawings();
        testsupport::HeldResults held;
        ASSERT_TRUE(held.PutGirderCase(*record, 1, 0, 0));
        halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
        FigureSetup setup{dc};
        drawBoth(testsupport::GirderLiveRequest(content::ContentFigure::GirderLiveReaction, 1, 0, 0), held,
                 "msshuantidisp.dxf", dc, setup.page());
        const std::vector<std::string> viewer = viewerTexts();
        EXPECT_EQ(sorted(TextsOf(dc)), viewer);
        expectDeck(deck, viewer);
        EXPECT_EQ(occurrences(viewer, "40.00"), 1);
    }
}

TEST_F(GirderReactionFiguresTest, ArbitraryLoadFigureIsTheSameInBothOutputs) {
    for (const Deck& deck : kDecks) {
        SCOPED_TRACE(deck.name);
        setGirders(deck.girders);
        auto block = std::make_unique<SGirderFreeLoadResult>();
        block->girder = deck.girder;
        block->count[0] = 1;
        block->pointAcross[0][0] = 0.5;
        block->pointAcross[0][1] = 12.0;
        calls.clear();
        recordDrawings();
        testsupport::HeldResults held;
        held.PutGirderFreeBlock(*block, 0);
        halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
        FigureSetup setup{dc};
        drawBoth(testsupport::FreeLoadRequest(content::ContentFigure::FreeLoadReaction, 0, 0), held,
                 "mssyuantifreedisp.dxf", dc, setup.page());
        const std::vector<std::string> viewer = viewerTexts();
        EXPECT_EQ(sorted(TextsOf(dc)), viewer);
        expectDeck(deck, viewer);
        EXPECT_EQ(occurrences(viewer, "P1"), 1);
    }
}
