// The figure page of each figure kind built from records alone: a small
// fixture of records, while the project's own records hold other values.
// Both outputs' pages hold the same views under the same file names, the
// viewer's captioned in the model and the print's under its frame; each
// view shows its records' values.

#include "content/blocks/Blocks.h"
#include "content/figures/FigurePage.h"
#include "content/figures/SectionForceFigure.h"
#include "content/sections/ReactionContent.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/EngineFramework.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using content::ContentFigure;
using content::DeadLoadNumbers;
using content::FreeLoadNumbers;
using content::LiveCaseNumbers;
using content::LoadViewNumbers;
using content::NoNumbers;
using content::ReactionNumbers;
using content::ShapeNumbers;
using content::SupportCaseNumbers;
using halvane::figure::FigureModel;
using halvane::figure::FigureOutput;
using halvane::figure::FigurePage;
using halvane::figure::FigureRecords;
using halvane::figure::FrameFit;
using halvane::figure::PrimitiveKind;

namespace {

std::vector<std::string> pageTexts(const FigureModel& m) {
    std::vector<std::string> out;
    for (const auto& p : m.Primitives())
        if (p.kind == PrimitiveKind::Text)
            out.push_back(p.text);
    return out;
}

// Whether want stands in texts in its order (other texts between).
bool textsInOrder(const std::vector<std::string>& texts, const std::vector<std::string>& want) {
    std::size_t i = 0;
    for (const std::string& t : texts)
        if (i < want.size() && t == want[i])
            ++i;
    return i == want.size();
}

std::string joinedTexts(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts)
        out += "[" + t + "]";
    return out;
}

// The records of the fixture: three vehicles of differing wheel loads, an
// L-load, a crawler and a three-axle truck crane with their prepared cases;
// three piles under the three girders with the dead loads on them.
struct RecordFixture {
    SShapeData shape{};
    SHandrailLoad handrail{};
    SSupportDeadLoads supportDead{};
    SSupportDeadLoads pileDead{};
    SPileDeadReaction pileDeadReaction{};
    std::unique_ptr<SGirderSupportResults> supportResults = std::make_unique<SGirderSupportResults>();
    std::unique_ptr<SPileReactionResults> pileResults = std::make_unique<SPileReactionResults>();
    STLoad tLoads[kTLoadRecordCount] = {};
    SLLoad lLoads[kLLoadRecordCount] = {};
    SCrawlerCrane crawler{};
    STruckCrane truck{};
    SCrawlerLoadCase crawlerCase{};
    STruckLoadCase truckCase{};

    RecordFixture() {
        shape.girderCount = 3;
        shape.girderPos[1] = 1.5;
        shape.girderPos[2] = 3.0;
        shape.overhangLeft = 1.0;
        shape.span = 5.0;
        shape.overhangRight = 1.0;
        shape.pileCount = 3;
        shape.pilePos[1] = 1.5;
        shape.pilePos[2] = 3.0;
        handrail.leftPosition = 0.3;
        handrail.rightPosition = 0.4;
        handrail.leftIntensity = 1.2;
        handrail.rightIntensity = 1.2;
        supportDead.intensity = 2.5;
        supportDead.girderSelfWeight = 1.65;
        pileDead.girderSelfWeight = 2.75;
        // The middle pile under the three girders' loads.
        pileDeadReaction.d1Pile = 1;
        pileDeadReaction.d1RowCount = 3;
        const double rows[3][2] = {{0.0, 12.0}, {1.5, 24.0}, {3.0, 12.0}};
        for (int i = 0; i < 3; ++i) {
            pileDeadReaction.d1Rows[i].x = rows[i][0];
            pileDeadReaction.d1Rows[i].P = rows[i][1];
        }
        // The girder support's first T-load case: two wheels across, one
        // along the left overhang and the span; the piles' on the middle one.
        SGirderSupportCase& live = supportResults->effect[0].cases[0][0];
        live.acrossPositions[0] = 0.5;
        live.acrossPositions[1] = 2.25;
        live.acrossValues[0] = live.acrossValues[1] = 40.0;
        live.spanPresent[0] = live.spanPresent[1] = 1;
        live.supportCase = 1;
        live.alongRows[0][0] = 2.0;
        live.alongRows[0][1] = 40.0;
        live.alongLoadCount = 1;
        SPileReactionCase& pileLive = pileResults->cases[0][0];
        pileLive.governingPile = 1;
        pileLive.pileRowCount = 2;
        pileLive.pileRows[0] = {0.0, 30.0, 0.0, 0.0};
        pileLive.pileRows[1] = {1.5, 45.0, 1.0, 45.0};
        // One point load of the arbitrary loads: across the girders, along
        // the first girder's overhang and span, and on the middle pile.
        SGirderSupportFreeLoadResult& free = supportResults->effect[0].freeLoads;
        free.pointLoadPositions[0] = 1.0;
        free.pointLoadValues[0] = 15.0;
        free.spanPresent[0] = free.spanPresent[1] = 1;
        free.supportCase = 1;
        free.entryCounts[0][0] = 1;
        free.pointEntries[0][0][0] = 2.5;
        free.pointEntries[0][0][1] = 15.0;
        SPileFreeLoadResult& pileFree = pileResults->freeLoads;
        pileFree.governingPile = 1;
        pileFree.pileRowCounts[0] = 1;
        pileFree.pileRows[0][0] = {2.0, 15.0, 0.0, 0.0};        const double old[7] = {10, 8, 5, 1.75, 1.0, 4.0, 3.0};
        std::copy(old, old + 7, tLoads[0].loadData);
        for (int t = 1; t < kTLoadRecordCount; ++t) {
            const double ab[7] = {100, 50, 0, 1.75, 1.0, 0, 0};
            std::copy(ab, ab + 7, tLoads[t].loadData);
        }
        for (SLLoad& l : lLoads)
            l.loadingLength = 10.0;
        crawler.tumblerDistance = 4.6;
        crawler.shoeWidth = 0.76;
        crawler.shoeSpacing = 3.7;
        crawlerCase[2] = 4.14;
        truck.axleCount = 3;
        truck.treadWidth = 2.0;
        truck.contactLength = 0.2;
        truck.axleSpacing[0] = 3.0;
        truck.axleSpacing[1] = 1.4;
        truck.contactWidth[0] = truck.contactWidth[1] = truck.contactWidth[2] = 0.5;
        truck.floatSpacingAlong = 5.5;
        truck.floatSpacingAcross = 4.6;
        truck.floatContactWidth = 0.6;
        truck.floatContactLength = 0.6;
        truckCase[0] = 60;
        truckCase[1] = 120;
        truckCase[2] = 90;
    }

    FigureRecords records() const {
        FigureRecords r;
        r.si = true;
        r.shape = &shape;
        r.tLoads = tLoads;
        r.lLoads = lLoads;
        r.crawler = &crawler;
        r.truck = &truck;
        r.handrail = &handrail;
        r.supportDeadLoads = &supportDead;
        r.pileDeadLoads = &pileDead;
        r.pileDeadReaction = &pileDeadReaction;
        r.supportResults = supportResults.get();
        r.pileResults = pileResults.get();
        r.sheet.oldVehicles = 3;
        r.sheet.vehicles = 2;
        r.sheet.tLoadPattern[0] = 3;
        r.sheet.tLoadPattern[1] = r.sheet.tLoadPattern[2] = 1;
        r.sheet.crawlerLines = false;
        r.sheet.crawlerCase = &crawlerCase;
        r.sheet.truckCase = &truckCase;
        return r;
    }
};

struct View {
    std::string file;
    std::string caption;              // under the printed frame, in the viewer's model
    std::vector<std::string> texts;   // in this order in the view (the caption aside)
};

struct FigurePageCase {
    const char* name;
    ContentFigure figure;
    int check;
    content::FigureNumbers numbers;
    bool chart;   // the viewer places the views in a chart
    std::vector<View> views;
};

// The numbers of a reaction figure in its first case (largest moment,
// parallel, T-load; the point loads, rows of them, on the first girder).
ReactionNumbers reactionCase(ContentFigure figure, int rows = 0) {
    ReactionFigureCase c;
    c.rows = rows;
    return content::NumbersOf<ReactionNumbers>(ReactionFigureRequest(figure, c));
}


class FigurePageTest : public testing::Test {
protected:
    // Every case starts in SI units, whatever an earlier test left.
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 1;
    }
    void TearDown() override {
        g_UnitSystem = 1;
        ProjectDocument::ResetDesignData();
    }
};

} // namespace

TEST_F(FigurePageTest, EveryKindFromRecordsAlone) {
    const FigurePageCase cases[] = {
        // The viewer's files carry the outlines' captions under their sheets.
        {"structure shape",
         ContentFigure::StructureShape,
         0,
         ShapeNumbers{true},
         true,
         {{"keijyouPara0.dxf", "主桁直角方向", {"①", "②", "③", "3.00", "1.50", "1.50"}},
          {"keijyouAng0.dxf", "主桁方向", {"1.00", "5.00", "1.00"}}}},
        // In the fixture's units, whatever the project's.
        {"bearing chart",
         ContentFigure::BearingCapacityChart,
         0,
         NoNumbers{},
         false,
         {{"shijiryokuzu.dxf", "", {"0", "5", "50", "（ｋＮ／ｍ２）", "ｑｄ／Ｎ"}}}},
        // Three old vehicles, all wheel loads different: W3 W2 W1 W2 W3.
        {"old T-load views",
         ContentFigure::TLoadViews,
         0,
         LoadViewNumbers{0},
         true,
         {{"tfrontdisp0.dxf", "正面図", {"W3", "W2", "W1", "W2", "W3", "1.75", "1.00"}},
          {"tsidedisp0.dxf", "側面図", {"Pr", "Pf", "Pr", "Pf", "Pr", "Pf", "4.00", "3.00"}}}},
        // Two B vehicles of pattern 1.
        {"B T-load views",
         ContentFigure::TLoadViews,
         1,
         LoadViewNumbers{2},
         true,
         {{"tfrontdispS_1_2.dxf", "正面図", {"P", "P", "1.75", "1.00"}}, {"tsidedispS_1_2.dxf", "側面図", {}}}},
        {"old T-load plan", ContentFigure::TLoadPlan, 0, LoadViewNumbers{0}, true, {{"tplanedisp0.dxf", "平面図", {}}}},
        // An A/B plan stands on a figure line.
        {"A T-load plan", ContentFigure::TLoadPlan, 0, LoadViewNumbers{1}, false, {{"tplanedispS_0_1.dxf", "平面図", {}}}},
        {"A L-load views",
         ContentFigure::LLoadViews,
         2,
         LoadViewNumbers{1},
         true,
         {{"lkajyusokumen_2_0.dxf", "側面図", {}},
          {"lkajyuheimen_2_0.dxf", "平面図", {}},
          {"lkajyudanmen_2_0.dxf", "断面図", {}}}},
        // Lifting in front: the contact length is the prepared case's.
        {"crawler lifting in front",
         ContentFigure::CrawlerViews,
         1,
         LoadViewNumbers{1},
         true,
         {{"ccsoukoujisokumen_1_1.dxf", "側面図", {"　q(z)"}},
          {"ccsoukoujiheimen_1_1.dxf", "平面図", {"3.70", "4.14", "0.76"}},
          {"ccsoukoujidanmen_1_1.dxf", "断面図", {}}}},
        {"truck crane running",
         ContentFigure::TruckCraneViews,
         3,
         NoNumbers{},
         true,
         {{"tcsoukoujishoumen3.dxf", "正面図", {"pi", "pi", "2.000"}},
          {"tcsoukoujisokumen3.dxf", "側面図", {"p1", "p2", "p3", "3.000", "1.400"}}}},
        {"truck crane plan",
         ContentFigure::TruckCranePlan,
         3,
         NoNumbers{},
         false,
         {{"tcsoukoujiheimen3.dxf", "平面図", {"2.000", "0.500", "0.200"}}}},
        {"truck crane working",
         ContentFigure::TruckCraneWork,
         3,
         NoNumbers{},
         false,
         {{"tcsagyouji3.dxf", "", {"p1", "p2", "p3", "p4", "5.500", "4.600", "0.600", "0.600"}}}},
        // The handrail loads across, named as loads along.
        {"handrail dead loads",
         ContentFigure::DeadLoadReactionPair,
         2,
         DeadLoadNumbers{2},
         true,
         {{"ketadeadloaddispparatesuri2.dxf", "主桁直角方向", {"①", "②", "③", "0.300", "0.400", "1.20"}},
          {"ketadeadloaddispangltesuri2.dxf", "主桁方向", {"1.000", "5.000", "1.000", "P1, P2"}}}},
        // The intermediate piles' girder self weight at every girder.
        {"girder self weight on the piles",
         ContentFigure::DeadLoadReactionPair,
         3,
         DeadLoadNumbers{1},
         true,
         {{"ketadeadloaddispparas3.dxf", "主桁直角方向", {"③", "2.75", "2.75", "2.75"}},
          {"ketadeadloaddispangls3.dxf", "主桁方向", {"2.75"}}}},
        // The first T-load case across, along the girder and on the piles.
        {"live loads across",
         ContentFigure::LiveReactionInfluence,
         2,
         reactionCase(ContentFigure::LiveReactionInfluence),
         false,
         {{"ketalifeloaddisppara_2_0_0_0.dxf", "主桁直角方向", {"①", "②", "③", "0.500", "40.00", "40.00"}}}},
        {"live loads along",
         ContentFigure::LiveReactionAlong,
         2,
         reactionCase(ContentFigure::LiveReactionAlong),
         false,
         {{"ketalifeloaddispangl1_2_0_0_0_0_0.dxf", "主桁方向", {"1.000", "5.000", "40.00"}}}},
        {"live loads on the middle pile",
         ContentFigure::PileReactionLive,
         3,
         reactionCase(ContentFigure::PileReactionLive),
         false,
         {{"cyuantidisp_3_0_0.dxf", "主桁直角方向", {"Ⅰ", "Ⅱ", "Ⅲ", "30.00", "45.00"}}}},
        // One point load of the arbitrary loads.
        {"arbitrary loads across",
         ContentFigure::FreeReactionInfluence,
         2,
         reactionCase(ContentFigure::FreeReactionInfluence, 1),
         false,
         {{"ketafreeloaddisppara_2_0_1.dxf", "主桁直角方向", {"1.50", "1.50", "①", "②", "③", "P1"}}}},
        {"arbitrary loads along",
         ContentFigure::FreeReactionAlong,
         2,
         reactionCase(ContentFigure::FreeReactionAlong),
         false,
         {{"ketafreeloaddispangl_2_0_0_0.dxf", "主桁方向", {"1.00", "5.00", "P1"}}}},
        {"arbitrary loads on the middle pile",
         ContentFigure::PileReactionFree,
         3,
         reactionCase(ContentFigure::PileReactionFree),
         false,
         {{"cyuantifreedisp_3_0.dxf", "主桁直角方向", {"Ⅰ", "Ⅱ", "Ⅲ", "1.500", "0.500", "15.00"}}}},
        {"girder loads on the middle pile",
         ContentFigure::PileDeadReactionInfluence,
         3,
         DeadLoadNumbers{0},
         false,
         {{"cyuantidispf_3.dxf", "主桁直角方向", {"Ⅰ", "Ⅱ", "Ⅲ", "12.00", "24.00", "12.00"}}}},
    };
    const RecordFixture fixture;
    // The project's own records say otherwise: one vehicle, no crane, other
    // wheel and crawler load modes, the other unit system.
    g_CalcConditions.oldTLoadVehicles = 1;
    g_CalcConditions.tLoadVehicles = 1;
    g_CalcConditions.tLoadWheelMode = 1;
    g_CalcConditions.crawlerLoadMode = 1;
    g_UnitSystem = 0;
    for (const FigurePageCase& c : cases) {
        SCOPED_TRACE(c.name);
        FigurePage viewer;
        FigurePage print;
        ASSERT_TRUE(halvane::figure::BuildFigurePage(viewer, {c.figure, c.numbers, c.check}, 8, FigureOutput::Viewer,
                                                     fixture.records()));
        ASSERT_TRUE(halvane::figure::BuildFigurePage(print, {c.figure, c.numbers, c.check}, 8, FigureOutput::Print,
                                                     fixture.records()));
        EXPECT_EQ(viewer.chart, c.chart);
        ASSERT_EQ(viewer.figures.size(), c.views.size());
        ASSERT_EQ(print.figures.size(), c.views.size());
        for (std::size_t i = 0; i < c.views.size(); ++i) {
            const View& want = c.views[i];
            SCOPED_TRACE(want.file);
            const auto& v = viewer.figures[i];
            const auto& p = print.figures[i];
            EXPECT_EQ(v.file, want.file);
            EXPECT_EQ(p.file, want.file);
            EXPECT_GT(v.sheet.width, 0);
            EXPECT_GT(v.sheet.height, 0);
            EXPECT_EQ(p.frame.caption, want.caption);
            EXPECT_TRUE(v.frame.caption.empty());
            EXPECT_GT(p.frame.width, 0);
            EXPECT_GT(p.frame.height, 0);
            if (!c.chart) {
                EXPECT_GT(v.place.lineWidth, 0);
            }
            // The same view, the viewer's with its caption last, in the
            // model or under the file's sheet.
            EXPECT_EQ(v.drawn, p.drawn);
            std::vector<std::string> printed = pageTexts(p.model);
            EXPECT_TRUE(textsInOrder(printed, want.texts)) << joinedTexts(printed);
            if (!want.caption.empty())
                printed.push_back(want.caption);
            std::vector<std::string> viewed = pageTexts(v.model);
            if (!v.sheetCaption.empty())
                viewed.push_back(v.sheetCaption);
            EXPECT_EQ(viewed, printed);
        }
    }
}

// A reaction figure hangs the influence line of its reaction under the beam
// in both outputs: on the pile line around the middle pile, 1.0 on it. The
// viewer sets its caption above the beam before the model; the print fits
// the beam with room for the line, or as a plain beam where it has none.
TEST_F(FigurePageTest, ReactionFiguresCarryTheirInfluenceLine) {
    const RecordFixture fixture;
    for (const FigureOutput output : {FigureOutput::Viewer, FigureOutput::Print}) {
        FigurePage pile;
        ASSERT_TRUE(halvane::figure::BuildFigurePage(
            pile, {ContentFigure::PileDeadReactionInfluence, DeadLoadNumbers{0}, 3}, 14, output, fixture.records()));
        ASSERT_EQ(pile.figures.size(), 1u);
        const halvane::figure::PageFigure& f = pile.figures[0];
        const halvane::figure::ReactionInfluence* line = f.model.Influence();
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(line->coded);
        EXPECT_EQ(line->spans, (std::vector<double>{1.5, 1.5}));
        EXPECT_EQ(line->profile.size(), 3u);
        if (output == FigureOutput::Viewer) {
            EXPECT_EQ(f.place.lineWidth, 12);
            EXPECT_LT(f.sheetCaptionAt.left, f.sheetCaptionAt.right);
        } else {
            EXPECT_EQ(f.frame.fit, halvane::figure::FrameFit::ReactionLine);
            EXPECT_EQ(f.frame.height, 13);
        }

        // A live case's pile figure stands a line under its heading and
        // gives up the bottom its caption needs.
        FigurePage live;
        const ContentFigure pileLive = ContentFigure::PileReactionLive;
        ASSERT_TRUE(halvane::figure::BuildFigurePage(live, {pileLive, reactionCase(pileLive), 3}, 16, output,
                                                     fixture.records()));
        ASSERT_EQ(live.figures.size(), 1u);
        if (output == FigureOutput::Print) {
            EXPECT_EQ(live.figures[0].frame.line, 1);
            EXPECT_TRUE(live.figures[0].frame.yieldsToCaption);
            EXPECT_EQ(live.figures[0].frame.fit, halvane::figure::FrameFit::ReactionLine);
        }

        // The arbitrary loads' list stands beside their figure across,
        // listing the records' one point load while the project's results
        // hold two others.
        for (int i = 0; i < 2; ++i) {
            g_GirderSupportResults.effect[0].freeLoads.pointLoadPositions[i] = 4.0 + i;
            g_GirderSupportResults.effect[0].freeLoads.pointLoadValues[i] = 99.0;
        }
        FigurePage free;
        const ContentFigure freeAcross = ContentFigure::FreeReactionInfluence;
        ASSERT_TRUE(halvane::figure::BuildFigurePage(free, {freeAcross, reactionCase(freeAcross, 1), 2}, 9, output,
                                                     fixture.records()));
        EXPECT_TRUE(free.hasTable);
        EXPECT_EQ(free.tableColumn, 58);
        ASSERT_EQ(free.table.rows, 3);
        EXPECT_EQ(free.table.at(1, 2).text, "  1.000");
        EXPECT_EQ(free.table.at(2, 2).text, "  15.00");

        FigurePage dead;
        ASSERT_TRUE(halvane::figure::BuildFigurePage(dead, {ContentFigure::DeadLoadReactionPair, DeadLoadNumbers{0}, 2},
                                                     9, output, fixture.records()));
        for (const auto& view : dead.figures) {
            EXPECT_EQ(view.model.Influence(), nullptr);
            EXPECT_EQ(view.frame.fit, halvane::figure::FrameFit::Beam);
            // The printed miscellaneous loads stand uncaptioned.
            EXPECT_TRUE(view.frame.caption.empty());
        }
    }
}

// A request no page answers leaves the page empty.
TEST_F(FigurePageTest, OtherRequestsAreNotAnswered) {
    const RecordFixture fixture;
    FigurePage page;
    page.chart = true;
    EXPECT_FALSE(halvane::figure::BuildFigurePage(page, {ContentFigure::None, NoNumbers{}, 0}, 8, FigureOutput::Viewer,
                                                  fixture.records()));
    EXPECT_TRUE(page.figures.empty());
    EXPECT_FALSE(page.chart);
}

namespace {

// The results the beam kinds read: a floor span of 1.5 m between the first
// two girders, the main girder's span of 5 m, a girder support on two
// piles, and one case of each with a curve of 60 samples whose extreme the
// figures name.
struct BeamRecordFixture : RecordFixture {
    std::unique_ptr<SFloorEffectResults[]> floor{new SFloorEffectResults[kFloorEffectCount]()};
    std::unique_ptr<SGirderResults> girder = std::make_unique<SGirderResults>();
    std::unique_ptr<SGirderSupportResults> support = std::make_unique<SGirderSupportResults>();

    BeamRecordFixture() {
        SFloorCaseRecord& floorCase = floor[0].caseRecords[0][0][0];
        floorCase.spacingIndex[0] = 0;
        floorCase.effect = 12.5;
        floorCase.sectionX[0] = 0.75;
        curve(floorCase.evalX[0], floorCase.diagram[0], 1.5, 12.5);
        SFloorFreeLoadBlock& floorFree = floor[1].freeLoadBlocks[0];
        floorFree.pointCount = 1;
        floorFree.pointRows[0][0] = 0.5;
        floorFree.pointRows[0][1] = 8.0;
        curve(floorFree.evalX[0], floorFree.diagram[0], 1.5, -6.25);

        SGirderCaseRecord& girderCase = girder->effect[0].caseRecords[0][0][0];
        girderCase.segmentModel = 1;
        girderCase.alongCount[0] = 1;
        girderCase.along[0][0] = 2.0;
        girderCase.along[0][1] = 30.0;
        girderCase.effect = 45.0;
        girderCase.section[0] = 2.5;
        curve(girderCase.coords, girderCase.diagram, 5.0, 45.0);
        // Across the girders, the middle girder governs.
        girderCase.girder[0] = 1;
        girderCase.acrossCount[0] = 1;
        girderCase.across[0][0] = 0.5;
        girderCase.across[0][1] = 50.0;
        SGirderFreeLoadResult& girderFree = girder->effect[0].freeLoads[0];
        girderFree.segmentModel = 1;
        girderFree.count2[0] = 1;
        girderFree.pointAlong[0][0] = 2.0;
        girderFree.pointAlong[0][1] = 20.0;
        girderFree.effectSum[0] = 24.0;
        girderFree.section = 2.0;
        curve(girderFree.coords[0], girderFree.diagram[0], 5.0, 24.0);
        girderFree.girder = 1;
        girderFree.count[0] = 1;
        girderFree.pointAcross[0][0] = 0.5;
        girderFree.pointAcross[0][1] = 20.0;

        // Two piles inside the outer girders: the first segment is a cantilever.
        shape.pileCount = 2;
        shape.pilePos[0] = 0.5;
        shape.pilePos[1] = 2.5;
        SGirderSupportCase& supportCase = support->effect[0].cases[0][0];
        supportCase.forceRows[0][0] = 0.25;
        supportCase.forceRows[0][1] = 40.0;
        supportCase.forceRows[0][2] = 7.0;
    }

    // A parabola over length, peak in the middle.
    static void curve(double* x, double* y, double length, double peak) {
        for (int i = 0; i < kCurveSamples; ++i) {
            const double t = static_cast<double>(i) / (kCurveSamples - 1);
            x[i] = t * length;
            y[i] = 4.0 * peak * t * (1.0 - t);
        }
    }

    FigureRecords records() const {
        FigureRecords r = RecordFixture::records();
        r.check = 1;
        r.floor = floor.get();
        r.girder = girder.get();
        r.supportResults = support.get();
        return r;
    }
};

struct BeamView {
    std::string file;
    int lineWidth;
    FrameFit fit;
    int frameLine;
    int frameHeight;
    std::string caption;              // under the printed frame
    std::string viewerCaption;        // in the viewer's model: first on a reaction figure, else last
    std::vector<std::string> texts;   // in this order in both outputs' models
};

struct BeamCase {
    const char* name;
    ContentFigure figure;
    int check;
    content::FigureNumbers numbers;
    std::vector<BeamView> views;
};

} // namespace

// The beam kinds from records alone: each view on a figure line in the
// viewer and in a frame at column 12 in print, named by the figure records'
// check and the request, showing the records' values in both outputs; each
// printed curve laid along the beam it stands under.
TEST_F(FigurePageTest, BeamKindsFromRecordsAlone) {
    const BeamCase cases[] = {
        {"floor case", ContentFigure::FloorLiveCase, 0, LiveCaseNumbers{0, 0, 0, 1},
         {{"msyukaloaddisp_1_0_0_0_0_1.dxf", 8, FrameFit::Beam, 0, 8, "", "", {"1.500", "①", "②"}},
          {"msyukadanmendisp_1_0_0_0_0_1.dxf", 8, FrameFit::UnderBeam, 8, 8, "主桁直角方向", "主桁直角方向",
           {"Xmax ＝ 0.75", "12.50"}}}},
        // The viewer's reaction figure carries its caption first; the beam
        // around the girder is the project's (no girders here).
        // Across the records' three girders around the middle one, which
        // governs; the project has none.
        {"girder reaction", ContentFigure::GirderLiveReaction, 1, LiveCaseNumbers{0, 0, 0, 1},
         {{"msshuantidisp_1_0_0_0_0_1.dxf", 12, FrameFit::ReactionLine, 0, 10, "主桁直角方向", "主桁直角方向",
           {"①", "②", "③", "0.500", "1.000", "50.00"}}}},
        {"girder loading", ContentFigure::GirderLiveLoadAlong, 1, LiveCaseNumbers{0, 0, 0, 1},
         {{"mssyuloaddisp_1_0_0_0_0_1.dxf", 8, FrameFit::Beam, 0, 12, "", "", {"5.000", "2.000", "3.000", "30.00"}}}},
        {"girder curve", ContentFigure::GirderLiveForceAlong, 1, LiveCaseNumbers{0, 0, 0, 1},
         {{"mssyudanmendisp_1_0_0_0_0_1.dxf", 8, FrameFit::UnderBeam, 0, 11, "主桁方向", "主桁方向",
           {"Xmax ＝ 2.50", "45.00"}}}},
        {"floor arbitrary loads", ContentFigure::FreeLoadAcross, 0, FreeLoadNumbers{1, 0, 0},
         {{"msyukafreedisp_0_1_0_0.dxf", 8, FrameFit::Beam, 0, 8, "", "", {"1.50", "①", "②", "P1"}},
          {"msyukafreedanmen_0_1_0_0.dxf", 8, FrameFit::UnderBeam, 8, 8, "主桁直角方向", "主桁直角方向",
           {"Xmax ＝ 0.74", "-6.25"}}}},
        {"girder arbitrary reaction", ContentFigure::FreeLoadReaction, 1, FreeLoadNumbers{0, 0, 0},
         {{"mssyuantifreedisp_1_0_0_0.dxf", 10, FrameFit::ReactionLine, 0, 12, "主桁直角方向", "主桁直角方向",
           {"①", "②", "③", "P1"}}}},
        // The viewer's curve of the arbitrary loads along the girder has no
        // caption of its own.
        {"girder arbitrary loads", ContentFigure::FreeLoadAlong, 1, FreeLoadNumbers{0, 0, 0},
         {{"mssyufreedisp_1_0_0_0.dxf", 8, FrameFit::Beam, 0, 8, "", "", {"5.00", "P1"}},
          {"mssyufreedanmendisp_1_0_0_0.dxf", 8, FrameFit::UnderBeam, 8, 8, "主桁方向", "", {"Xmax ＝ 2.00", "24.00"}}}},
        // One force row up to the first empty position, on the cantilever
        // (model 300) to the first pile that the case governs; the curve's
        // extreme is the row's part.
        {"girder support", ContentFigure::GirderSupportCase, 2, SupportCaseNumbers{0, 0, 0},
         {{"msketaloaddisp_2_0_0_0_0_1.dxf", 9, FrameFit::Beam, 0, 8, "", "", {"0.500", "Ⅰ", "0.250", "40.00"}},
          {"msketadanmendisp_2_0_0_0_0_1_300.dxf", 9, FrameFit::UnderBeam, 8, 6, "主桁直角方向", "主桁直角方向",
           {"Xmax ＝ 0.50", "7.00"}}}},
    };
    const BeamRecordFixture fixture;
    // The project has no girders or piles and counts in conventional units.
    g_UnitSystem = 0;
    for (const BeamCase& c : cases) {
        SCOPED_TRACE(c.name);
        FigurePage viewer;
        FigurePage print;
        ASSERT_TRUE(halvane::figure::BuildFigurePage(viewer, {c.figure, c.numbers, c.check}, 12, FigureOutput::Viewer,
                                                     fixture.records()));
        ASSERT_TRUE(halvane::figure::BuildFigurePage(print, {c.figure, c.numbers, c.check}, 12, FigureOutput::Print,
                                                     fixture.records()));
        EXPECT_FALSE(viewer.chart);
        EXPECT_TRUE(print.captionsInPageFont);
        ASSERT_EQ(viewer.figures.size(), c.views.size());
        ASSERT_EQ(print.figures.size(), c.views.size());
        for (std::size_t i = 0; i < c.views.size(); ++i) {
            const BeamView& want = c.views[i];
            SCOPED_TRACE(want.file);
            const auto& v = viewer.figures[i];
            const auto& p = print.figures[i];
            EXPECT_EQ(v.file, want.file);
            EXPECT_EQ(p.file, want.file);
            EXPECT_EQ(v.place.lineWidth, want.lineWidth);
            EXPECT_EQ(p.frame.fit, want.fit);
            EXPECT_EQ(p.frame.line, want.frameLine);
            EXPECT_EQ(p.frame.column, 12);
            EXPECT_EQ(p.frame.width, 35);
            EXPECT_EQ(p.frame.height, want.frameHeight);
            EXPECT_EQ(p.frame.caption, want.caption);
            EXPECT_TRUE(v.frame.caption.empty());
            EXPECT_TRUE(v.drawn);
            std::vector<std::string> viewed = pageTexts(v.model);
            // A caption the file sets under the model comes last.
            if (!v.sheetCaption.empty())
                viewed.push_back(v.sheetCaption);
            const std::vector<std::string> printed = pageTexts(p.model);
            EXPECT_TRUE(textsInOrder(printed, want.texts)) << joinedTexts(printed);
            EXPECT_EQ(p.drawn, !printed.empty());
            // The same view in both outputs, the viewer's with its caption.
            if (!want.viewerCaption.empty()) {
                ASSERT_FALSE(viewed.empty());
                EXPECT_EQ(viewed.back(), want.viewerCaption);
                viewed.pop_back();
            }
            EXPECT_EQ(viewed, printed) << joinedTexts(viewed);
        }
    }
}

