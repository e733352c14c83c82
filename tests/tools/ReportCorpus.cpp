#include "ReportCorpus.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "tests/support/FakeCommandHost.h"
#include "data/UnitSystem.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "engine/superstructure/EngineFramework.h"
#include "tests/input/KeptCalculations.h"
#include "tests/support/LoadProject.h"
#include "tests/support/TestFiles.h"
#include "tools/support/ReportRoad.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>

namespace report_corpus {

namespace {

// Every live-load kind in both loading directions, for every check that
// carries live loads; the deck-plate floor shares each kind's load.
void enableEveryLiveLoad() {
    for (int check = 0; check < kLiveLoadCheckCount; ++check) {
        SLiveLoadSetting& s = g_LiveLoadSettings[check];
        for (int direction = 0; direction < kLoadingDirectionCount; ++direction) {
            for (int kind = 0; kind < kLiveLoadKindCount; ++kind) {
                s.enabled[direction][kind] = 1;
                s.impact[direction][kind] = 0.2;
                s.loadShare[direction][kind] = 0.4;
            }
        }
    }
}

// A bearing formula kind with coefficients of the size its formula expects.
void useBearingKind(int kind, double a, double b, double c) {
    g_CalcConditions.bearingFormulaKind = kind;
    g_BearingFormula.coefficient[0] = a;
    g_BearingFormula.coefficient[1] = b;
    g_BearingFormula.coefficient[2] = c;
}

// Deck plates under the floor system, with their section values per metre.
void useDeckPlates() {
    g_CalcConditions.floorDeckSteel = 0;
    g_DeckReinforcement.deckSectionModulus = 420.0;
    g_DeckReinforcement.deckWebArea = 3200.0;
    for (int direction = 0; direction < kLoadingDirectionCount; ++direction)
        for (int kind = 0; kind < kLiveLoadKindCount; ++kind)
            g_LiveLoadSettings[kCheckFloorSystem].loadShare[direction][kind] = 0.4;
    g_FreeLoads[kCheckFloorSystem].loadShare = 0.4;
}

void jettyEveryLiveLoad() {
    enableEveryLiveLoad();
    g_CalcConditions.tLoadWheelMode = 0;
    g_CalcConditions.crawlerLoadMode = 0;
    g_CalcConditions.oldTLoadVehicles = 2;
    useBearingKind(0, 30.0, 20.0, 40.0);
    g_BearingFormula.tipShape = 1;
}

void deckEveryLiveLoad() {
    enableEveryLiveLoad();
    g_CalcConditions.crawlerLoadMode = 1;
    g_CalcConditions.tLoadVehicles = 1;
    useBearingKind(1, 0.3, 0.0, 0.0);
}

void jettyFixedTip() {
    g_CalcConditions.pileModel = 1;
    g_CalcConditions.pileBoundary = 2;
    g_CalcConditions.pileStressCheck = 1;
    useBearingKind(2, 0.3, 0.5, 0.2);
}

// The formula of kind 3 reads the ground's bearing capacity per layer.
void jettyFreeTip() {
    g_CalcConditions.pileModel = 1;
    g_CalcConditions.pileBoundary = 0;
    g_CalcConditions.pileStressCheck = 0;
    useBearingKind(3, 0.3, 0.0, 0.0);
    for (int i = 0; i < g_SoilLayers.layerCount && i < kMaxSoilLayers; ++i)
        g_SoilLayers.bearing[i] = 100.0 * (i + 1);
}

// The main-girder reactions of the girder support as entered, girder by girder.
void jettyEnteredReactions() {
    g_CalcConditions.computeGirderReactions = 0;
    for (int g = 0; g < g_ShapeData.girderCount && g < kMaxGirders; ++g) {
        g_GirderReactions.reactionForMoment[g] = 120.0 + 10.0 * g;
        g_GirderReactions.reactionForShear[g] = 140.0 + 5.0 * g;
    }
    useBearingKind(4, 30.0, 0.0, 0.0);
}

void jettySupportingPile() {
    g_CalcConditions.pileCalcType = 1;
    g_PileMembers[kCheckPile - kCheckEmbedment][0].directAllowableBearing = 900.0;
    useBearingKind(5, 2.0, 0.0, 0.0);
}

void jettyDeckPlates() {
    useDeckPlates();
    g_CalcConditions.tLoadWheelMode = 1;
    useBearingKind(6, 0.3, 0.5, 0.0);
}

void jettyEnteredKH() {
    g_CalcConditions.kHMode = 0;
    g_PileConditions.kH = 0.03;
    useBearingKind(9, 0.3, 0.5, 0.0);
}

// Five members in every check, the later ones copies of the first two.
void jettyFiveMembers() {
    for (int check = 0; check < kDesignCheckCount; ++check) {
        const int given = std::clamp(g_CheckMemberCount[check], 1, 2);
        for (int m = given; m < kMaxCheckMembers; ++m)
            g_CheckMembers[check][m] = g_CheckMembers[check][m % given];
        g_CheckMemberCount[check] = kMaxCheckMembers;
    }
    for (int m = 0; m < kMaxCheckMembers; ++m)
        g_CheckMembers[kCheckGirderSupport][m].shareOrCount = 1.0 + m % 3;
    for (int m = 0; m < kMaxCheckMembers; ++m) {
        g_PileMembers[0][m] = g_PileMembers[0][0];
        g_PileMembers[1][m] = g_PileMembers[1][0];
        g_BoltData.shearForce[m] = 20.0 + 10.0 * m;
        g_BoltData.boltDiameter[m] = 22.0;
        g_BoltData.boltCount[m] = 2 + m;
    }
    useBearingKind(10, 0.3, 0.5, 0.0);
}

// Deck plates reinforced by an H-section, and the capacity entered.
void deckReinforcedEnteredCapacity() {
    g_CalcConditions.reinforceWithHSection = 1;
    g_DeckReinforcement.reinforce = 1;
    g_DeckReinforcement.H = 200.0;
    g_DeckReinforcement.B = 200.0;
    g_DeckReinforcement.t1 = 8.0;
    g_DeckReinforcement.t2 = 12.0;
    // The modulus (10^3 mm3) and web area (mm2) the floor adds, as its
    // screen requires them of a reinforcing section.
    g_DeckReinforcement.sectionModulus = 472.0;
    g_DeckReinforcement.webArea = 1408.0;
    g_CalcConditions.bearingFormulaKind = 11;
    for (int m = 0; m < kMaxCheckMembers; ++m) {
        g_PileMembers[0][m].directAllowableBearing = 60.0;
        g_PileMembers[1][m].directAllowableBearing = 60.0;
    }
}

// Deck plates reinforced by an H-section in SI units: the floor system's
// stress tables gain the reinforcing girder's columns.
void jettyReinforcedDeckPlates() {
    useDeckPlates();
    g_CalcConditions.reinforceWithHSection = 1;
    g_DeckReinforcement.reinforce = 1;
    g_DeckReinforcement.H = 200.0;
    g_DeckReinforcement.B = 200.0;
    g_DeckReinforcement.t1 = 8.0;
    g_DeckReinforcement.t2 = 12.0;
    // H-200x200x8x12 as the catalogue gives it: Z in 10^3 mm3, the web in mm2.
    g_DeckReinforcement.sectionModulus = 472.0;
    g_DeckReinforcement.webArea = 1408.0;
}

// The most soil layers a project holds, the given ones repeated below the
// last in half-metre steps: the soil tables run over a page.
void fortyLayers() {
    SSoilLayers& s = g_SoilLayers;
    const int given = std::clamp(s.layerCount, 1, kMaxSoilLayers);
    const double bottom = s.depth[given - 1];
    for (int i = given; i < kMaxSoilLayers; ++i) {
        const int from = i % given;
        s.soilType[i] = s.soilType[from];
        s.nValue[i] = s.nValue[from];
        s.unitWeight[i] = s.unitWeight[from];
        s.cohesion[i] = s.cohesion[from];
        s.skinFriction[i] = s.skinFriction[from];
        s.bearing[i] = s.bearing[from];
        s.unconfinedStrength[i] = s.unconfinedStrength[from];
        s.frictionFromN[i] = s.frictionFromN[from];
        s.deformationModulus[i] = s.deformationModulus[from];
        s.depth[i] = bottom + 0.5 * (i - given + 1);
    }
    s.layerCount = kMaxSoilLayers;
}

void deckComputedKH() {
    g_CalcConditions.kHMode = 1;
    g_CalcConditions.pileModel = 0;
    g_CalcConditions.pileStressCheck = 2;
}

// A pile-head force the screen accepts (0-9000 kN) that puts the pile beyond
// its Euler strength in both axes: the chapter and the summary must say so
// in words, never print an unbounded ratio.
void jettyPileBeyondEuler() {
    g_CalcConditions.pileStressCheck = 2;
    g_PileConditions.verticalLoad = 4800.0;
}

// A flange fixing distance the screen accepts beyond the bending formula
// (l/b > 30 for the 400 mm flange): no allowable bending stress, and the
// ratio says so in words and fails.
void jettyPileBeyondBendingFormula() {
    g_CalcConditions.pileStressCheck = 0;
    g_CalcConditions.autoAllowableStress = 1;
    g_CheckMembers[kCheckPile][0].B = 400.0;
    g_CheckAllowables[kCheckPile].flangeFixingDistance = 12001.0;
}

// The main girder under its arbitrary loads alone: they give its
// deflection, and the chapter says so.
void jettyGirderArbitraryLoadsOnly() {
    for (int direction = 0; direction < kLoadingDirectionCount; ++direction)
        for (int kind = 0; kind < kLiveLoadKindCount; ++kind)
            g_LiveLoadSettings[kCheckMainGirder].enabled[direction][kind] = 0;
}

constexpr unsigned kEmbedment = 1u << kCheckEmbedment;

constexpr CorpusProject kProjects[] = {
    {"jetty", "jetty-si.pzs", nullptr},
    {"deck", "deck-conventional.pzm", nullptr},
    {"jetty_every_live_load", "jetty-si.pzs", jettyEveryLiveLoad},
    {"deck_every_live_load", "deck-conventional.pzm", deckEveryLiveLoad},
    {"jetty_fixed_tip", "jetty-si.pzs", jettyFixedTip},
    {"jetty_free_tip", "jetty-si.pzs", jettyFreeTip},
    {"jetty_entered_reactions", "jetty-si.pzs", jettyEnteredReactions},
    // The embedment is not checked for a supporting pile.
    {"jetty_supporting_pile", "jetty-si.pzs", jettySupportingPile, kEmbedment},
    {"jetty_deck_plates", "jetty-si.pzs", jettyDeckPlates},
    {"jetty_entered_kh", "jetty-si.pzs", jettyEnteredKH},
    {"jetty_five_members", "jetty-si.pzs", jettyFiveMembers},
    // Nor with the capacity entered, which the embedment would be found from.
    {"deck_reinforced_entered_capacity", "deck-conventional.pzm", deckReinforcedEnteredCapacity, kEmbedment},
    {"deck_computed_kh", "deck-conventional.pzm", deckComputedKH},
    {"jetty_reinforced_deck_plates", "jetty-si.pzs", jettyReinforcedDeckPlates},
    {"deck_forty_layers", "deck-conventional.pzm", fortyLayers},
    {"jetty_forty_layers", "jetty-si.pzs", fortyLayers},
    {"jetty_pile_beyond_euler", "jetty-si.pzs", jettyPileBeyondEuler},
    {"jetty_pile_beyond_bending_formula", "jetty-si.pzs", jettyPileBeyondBendingFormula},
    {"jetty_girder_arbitrary_loads_only", "jetty-si.pzs", jettyGirderArbitraryLoadsOnly},
};

// The records each calculated project left, by its file and changes.
std::map<std::string, std::string>& keptRecords() {
    static std::map<std::string, std::string> kept;
    return kept;
}

} // namespace

std::span<const CorpusProject> Projects() { return kProjects; }

void ApplyChange(void (*change)(), const ProjectDocument& document) {
    if (change == nullptr)
        return;
    const int before = g_CalcConditions.pileStressCheck;
    change();
    const int after = g_CalcConditions.pileStressCheck;
    if (after == before)
        return;
    g_CalcConditions.pileStressCheck = before;
    testsupport::SwitchPileStressCheck(document, after);
}

LoadStatus LoadAndCalculate(ProjectDocument& document, const std::string& path, void (*change)(), void (*adjust)()) {
    // The calculation fills the engine's load cases only for the checks and
    // loads the project has; beyond them they hold what the project before
    // left, which loading keeps. Cleared, they are what a case run alone
    // sees, whichever case ran before it.
    std::memset(g_TLoadCases, 0, sizeof g_TLoadCases);
    std::memset(g_CrawlerLoadCases, 0, sizeof g_CrawlerLoadCases);
    std::memset(g_TruckLoadCases, 0, sizeof g_TruckLoadCases);
    const LoadStatus status = testsupport::LoadProjectFile(document, path);
    if (status != LoadStatus::Ok)
        return status;
    // The same file and the same change functions make the same records.
    const std::string key = path + "|" + std::to_string(reinterpret_cast<std::uintptr_t>(change)) + "|" +
                            std::to_string(reinterpret_cast<std::uintptr_t>(adjust));
    std::map<std::string, std::string>& kept = keptRecords();
    if (const auto found = kept.find(key); found != kept.end()) {
        keptcalc::restoreRecords(found->second);
        return status;
    }
    ApplyChange(change, document);
    if (adjust != nullptr)
        adjust();
    halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
    keptcalc::captureRecordsInto(kept[key]);
    return status;
}

void CorpusRoadTest::SetUp() {
    m_folder = testsupport::makeTempFolder();
    ASSERT_FALSE(m_folder.empty());
}

void CorpusRoadTest::TearDown() {
    for (int& state : g_CheckState)
        state = 0;
    g_CurrentCheck = 0;
    ProjectDocument::ResetDesignData();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

} // namespace report_corpus
