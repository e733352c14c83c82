/*
 * Holds the catalogue of report items and the lookups built on it. A code is turned by bisection
 * into its row in kReportItems, and that row number then selects the item's word count and its
 * slot in a function table. ItemBinding fixes the row at compile time, while ItemBindings stores
 * one function per row and finds it again from a code at run time. Enumerators, rows and search
 * depend on one another, so a new item needs both an enumerator and a row at its place in the
 * ascending order.
 */
#pragma once
// The report items: every item code a page-list entry may hold, with the
// number of entry words its content reads, and the binding of one function
// per item that the viewer document and the printed report each keep.
//
// A binding names its item by ReportItem, so a misspelt item does not
// compile, and an enumerator without a catalogue row fails at compile time
// where it is bound (ItemBinding's constructor is consteval). That every item
// has its function on both paths is held by the tests of the two paths
// (DispatcherTest.EveryItemHasItsWriter, PrintedItems.EveryItemPrintsItsContent).

#include <array>
#include <cstddef>
#include <span>

// Enumerators keep the item codes of the page list. Runs 115-120 and 218-221
// (shear) repeat 109-114 and 214-217 (moment) with the same functions.
enum class ReportItem : int {
    // The values are written out and have gaps, so a code is not a row number: TLoadSpec has code
    // 1 and row 0.
    TLoadSpec = 1,
    TLoadSpecAB = 2,
    LLoadSpec = 3,
    LLoadSpecAB = 4,
    CrawlerCraneSpec = 5,
    // Codes 6 to 8 belong to no item, so from here on code and row drift further apart: code 9 is
    // row 5.
    TruckCraneRunSpec = 9,
    TruckCraneWheelSpec = 10,
    TruckCraneWorkSpec = 11,
    // Codes 20 to 22 read five words, the widest entries in the catalogue.
    LiveMomentShearHeading = 20,
    LiveMomentShear = 21,
    MainGirderLiveReaction = 22,
    // From here to code 34 each item reads four words.
    MainGirderLiveMomentShear = 23,
    GirderSupportMomentShear = 24,
    MainGirderReactionSummary = 25,
    LiveReactionInfluence = 26,
    LiveReactionNthGirder = 27,
    GirderSupportNoMoment = 28,
    PileLiveReactionInfluence = 31,
    PileLiveReactionNthGirder = 32,
    LiveReactionTable = 33,
    PileMaxReactionLive = 34,
    // In the run 35 to 39 the word count varies: 35 and 39 read three words, 36 to 38 read two.
    FreeReactionInfluence = 35,
    FreeNthGirderPlaceholder = 36,
    FreeReactionTable = 37,
    PileMaxReactionFree = 38,
    FreeReactionNthGirder = 39,
    // Codes 90 and 91 read four words, 92 and 98 three, and 99 two.
    FloorFreeLoadMomentShear = 90,
    MainGirderFreeReaction = 91,
    MainGirderFreeMomentShear = 92,
    GirderSupportResultList = 98,
    LiveSummary = 99,
    // From here to code 902 each item reads two words.
    BeamCheckTitle = 100,
    StructureShape = 101,
    MemberProperties = 102,
    AllowableStress = 103,
    LoadHeading = 104,
    DeadLoad = 105,
    LiveLoadList = 106,
    FreeLoadTable = 107,
    CalcConditions = 108,
    MomentShearHeading = 109,
    DeadLoadMomentShear = 110,
    LiveForcesPlaceholder = 111,
    FreeForcesPlaceholder = 112,
    LiveSummaryPlaceholder = 113,
    MaxMomentShear = 114,
    // Each code in this second run is its first-run partner plus 6, so 115 pairs with 109 and 120
    // with 114. Both runs have catalogue rows of their own, so each code needs its own binding
    // even where the function is shared.
    MomentShearHeadingSecond = 115,
    DeadLoadMomentShearSecond = 116,
    LiveForcesPlaceholderSecond = 117,
    FreeForcesPlaceholderSecond = 118,
    LiveSummaryPlaceholderSecond = 119,
    MaxMomentShearSecond = 120,
    StressCheck = 121,
    Deflection = 122,
    GirderSupportTitle = 200,
    GirderSupportShape = 201,
    GirderSupportMembers = 202,
    GirderSupportAllowableStress = 203,
    GirderSupportLoadHeading = 204,
    GirderSupportDeadLoad = 205,
    GirderSupportLiveLoadList = 206,
    GirderSupportFreeLoadTable = 207,
    GirderSupportCalcConditions = 208,
    MainGirderReactionTitle = 209,
    DeadLoadReaction = 210,
    LiveReactionPlaceholder = 211,
    FreeReactionPlaceholder = 212,
    ReactionSummaryPlaceholder = 213,
    GirderSupportMomentShearHeading = 214,
    GirderSupportSelfWeightForces = 215,
    GirderSupportLiveForcesPlaceholder = 216,
    GirderSupportForceTotal = 217,
    // The offset is 4 in this run: 218 pairs with 214 and 221 with 217.
    GirderSupportMomentShearHeadingSecond = 218,
    GirderSupportSelfWeightForcesSecond = 219,
    GirderSupportLiveForcesPlaceholderSecond = 220,
    GirderSupportForceTotalSecond = 221,
    GirderSupportStressCheck = 222,
    PileReactionTitle = 300,
    PileReactionShape = 301,
    PileReactionLoadHeading = 302,
    PileReactionDeadLoad = 303,
    PileReactionLiveLoadList = 304,
    PileReactionFreeLoadTable = 305,
    PileReactionCalcConditions = 306,
    PileMaxReactionHeading = 307,
    PileDeadReactionPlaceholder = 308,
    PileLiveReactionPlaceholder = 309,
    PileFreeReactionPlaceholder = 310,
    PileLiveSummary = 311,
    PileMaxReactionSummary = 312,
    PileDeadLoadReaction = 350,
    PileDeadReactionMisc = 351,
    PileDeadReactionSelfWeight = 352,
    PileDeadReactionTotal = 353,
    EmbedmentTitle = 500,
    EmbedmentConditions = 501,
    EmbedmentMembers = 502,
    SoilLayerTable = 503,
    UltimateBearingFormula = 504,
    BearingCalcPlaceholder = 505,
    RequiredEmbedment = 506,
    UltimateBearingCalc = 555,
    PileTitle = 600,
    PileConditions = 601,
    PileMembers = 602,
    PileAllowableStress = 603,
    PileSoilLayerTable = 604,
    PileUltimateBearingFormula = 605,
    PileBearingCalcPlaceholder = 606,
    PileRequiredEmbedment = 607,
    PileSubgradeReaction = 608,
    PileHeadMoment = 609,
    PileStressCheck = 610,
    PileTipForces = 611,
    BraceForce = 703,
    BraceTitle = 800,
    BraceMemberSpecs = 801,
    BraceAllowableStress = 802,
    BraceAxialStress = 803,
    BraceSlenderness = 804,
    BoltTitle = 900,
    BoltBearingStress = 901,
    BoltShearStress = 902,
    // The items from 1000 on read no entry words, so ItemWordsOf gives them five zeros whatever
    // the entry holds.
    InputTitle = 1000,
    InputShape = 1001,
    InputLiveLoads = 1002,
    InputCraneLoads = 1003,
    InputSoilLayers = 1004,
    InputLoadSettings = 1005,
    InputCheckedMember = 1006,
    InputCalcConditions = 1007,
    InputBraceConditions = 1008,
    InputBoltMember = 1009,
    InputFreeLoads = 1010,
    InputPileMember = 1011,
    // The highest code and therefore the last row, 135. ItemShowsIn keeps this item out of the
    // printed output.
    ResultSummary = 1100,
};

// One catalogue row. Its position in kReportItems is the index that the bindings and lookups use,
// so inserting a row shifts the index of those after it; the index is not a value to store in
// place of the code.
struct ReportItemInfo {
    ReportItem item;
    int words; // entry words the item reads; the rest read as 0
};

// Ascending by code.
inline constexpr ReportItemInfo kReportItems[] = {
    {ReportItem::TLoadSpec, 2},
    {ReportItem::TLoadSpecAB, 2},
    {ReportItem::LLoadSpec, 2},
    {ReportItem::LLoadSpecAB, 2},
    {ReportItem::CrawlerCraneSpec, 2},
    {ReportItem::TruckCraneRunSpec, 2},
    {ReportItem::TruckCraneWheelSpec, 2},
    {ReportItem::TruckCraneWorkSpec, 2},
    {ReportItem::LiveMomentShearHeading, 5},
    {ReportItem::LiveMomentShear, 5},
    {ReportItem::MainGirderLiveReaction, 5},
    {ReportItem::MainGirderLiveMomentShear, 4},
    {ReportItem::GirderSupportMomentShear, 4},
    {ReportItem::MainGirderReactionSummary, 4},
    {ReportItem::LiveReactionInfluence, 4},
    {ReportItem::LiveReactionNthGirder, 4},
    {ReportItem::GirderSupportNoMoment, 4},
    {ReportItem::PileLiveReactionInfluence, 4},
    {ReportItem::PileLiveReactionNthGirder, 4},
    {ReportItem::LiveReactionTable, 4},
    {ReportItem::PileMaxReactionLive, 4},
    {ReportItem::FreeReactionInfluence, 3},
    {ReportItem::FreeNthGirderPlaceholder, 2},
    {ReportItem::FreeReactionTable, 2},
    {ReportItem::PileMaxReactionFree, 2},
    {ReportItem::FreeReactionNthGirder, 3},
    {ReportItem::FloorFreeLoadMomentShear, 4},
    {ReportItem::MainGirderFreeReaction, 4},
    {ReportItem::MainGirderFreeMomentShear, 3},
    {ReportItem::GirderSupportResultList, 3},
    {ReportItem::LiveSummary, 2},
    {ReportItem::BeamCheckTitle, 2},
    {ReportItem::StructureShape, 2},
    {ReportItem::MemberProperties, 2},
    {ReportItem::AllowableStress, 2},
    {ReportItem::LoadHeading, 2},
    {ReportItem::DeadLoad, 2},
    {ReportItem::LiveLoadList, 2},
    {ReportItem::FreeLoadTable, 2},
    {ReportItem::CalcConditions, 2},
    {ReportItem::MomentShearHeading, 2},
    {ReportItem::DeadLoadMomentShear, 2},
    {ReportItem::LiveForcesPlaceholder, 2},
    {ReportItem::FreeForcesPlaceholder, 2},
    {ReportItem::LiveSummaryPlaceholder, 2},
    {ReportItem::MaxMomentShear, 2},
    {ReportItem::MomentShearHeadingSecond, 2},
    {ReportItem::DeadLoadMomentShearSecond, 2},
    {ReportItem::LiveForcesPlaceholderSecond, 2},
    {ReportItem::FreeForcesPlaceholderSecond, 2},
    {ReportItem::LiveSummaryPlaceholderSecond, 2},
    {ReportItem::MaxMomentShearSecond, 2},
    {ReportItem::StressCheck, 2},
    {ReportItem::Deflection, 2},
    {ReportItem::GirderSupportTitle, 2},
    {ReportItem::GirderSupportShape, 2},
    {ReportItem::GirderSupportMembers, 2},
    {ReportItem::GirderSupportAllowableStress, 2},
    {ReportItem::GirderSupportLoadHeading, 2},
    {ReportItem::GirderSupportDeadLoad, 2},
    {ReportItem::GirderSupportLiveLoadList, 2},
    {ReportItem::GirderSupportFreeLoadTable, 2},
    {ReportItem::GirderSupportCalcConditions, 2},
    {ReportItem::MainGirderReactionTitle, 2},
    {ReportItem::DeadLoadReaction, 2},
    {ReportItem::LiveReactionPlaceholder, 2},
    {ReportItem::FreeReactionPlaceholder, 2},
    {ReportItem::ReactionSummaryPlaceholder, 2},
    {ReportItem::GirderSupportMomentShearHeading, 2},
    {ReportItem::GirderSupportSelfWeightForces, 2},
    {ReportItem::GirderSupportLiveForcesPlaceholder, 2},
    {ReportItem::GirderSupportForceTotal, 2},
    {ReportItem::GirderSupportMomentShearHeadingSecond, 2},
    {ReportItem::GirderSupportSelfWeightForcesSecond, 2},
    {ReportItem::GirderSupportLiveForcesPlaceholderSecond, 2},
    {ReportItem::GirderSupportForceTotalSecond, 2},
    {ReportItem::GirderSupportStressCheck, 2},
    {ReportItem::PileReactionTitle, 2},
    {ReportItem::PileReactionShape, 2},
    {ReportItem::PileReactionLoadHeading, 2},
    {ReportItem::PileReactionDeadLoad, 2},
    {ReportItem::PileReactionLiveLoadList, 2},
    {ReportItem::PileReactionFreeLoadTable, 2},
    {ReportItem::PileReactionCalcConditions, 2},
    {ReportItem::PileMaxReactionHeading, 2},
    {ReportItem::PileDeadReactionPlaceholder, 2},
    {ReportItem::PileLiveReactionPlaceholder, 2},
    {ReportItem::PileFreeReactionPlaceholder, 2},
    {ReportItem::PileLiveSummary, 2},
    {ReportItem::PileMaxReactionSummary, 2},
    {ReportItem::PileDeadLoadReaction, 2},
    {ReportItem::PileDeadReactionMisc, 2},
    {ReportItem::PileDeadReactionSelfWeight, 2},
    {ReportItem::PileDeadReactionTotal, 2},
    {ReportItem::EmbedmentTitle, 2},
    {ReportItem::EmbedmentConditions, 2},
    {ReportItem::EmbedmentMembers, 2},
    {ReportItem::SoilLayerTable, 2},
    {ReportItem::UltimateBearingFormula, 2},
    {ReportItem::BearingCalcPlaceholder, 2},
    {ReportItem::RequiredEmbedment, 2},
    {ReportItem::UltimateBearingCalc, 2},
    {ReportItem::PileTitle, 2},
    {ReportItem::PileConditions, 2},
    {ReportItem::PileMembers, 2},
    {ReportItem::PileAllowableStress, 2},
    {ReportItem::PileSoilLayerTable, 2},
    {ReportItem::PileUltimateBearingFormula, 2},
    {ReportItem::PileBearingCalcPlaceholder, 2},
    {ReportItem::PileRequiredEmbedment, 2},
    {ReportItem::PileSubgradeReaction, 2},
    {ReportItem::PileHeadMoment, 2},
    {ReportItem::PileStressCheck, 2},
    {ReportItem::PileTipForces, 2},
    {ReportItem::BraceForce, 2},
    {ReportItem::BraceTitle, 2},
    {ReportItem::BraceMemberSpecs, 2},
    {ReportItem::BraceAllowableStress, 2},
    {ReportItem::BraceAxialStress, 2},
    {ReportItem::BraceSlenderness, 2},
    {ReportItem::BoltTitle, 2},
    {ReportItem::BoltBearingStress, 2},
    {ReportItem::BoltShearStress, 2},
    {ReportItem::InputTitle, 0},
    {ReportItem::InputShape, 0},
    {ReportItem::InputLiveLoads, 0},
    {ReportItem::InputCraneLoads, 0},
    {ReportItem::InputSoilLayers, 0},
    {ReportItem::InputLoadSettings, 0},
    {ReportItem::InputCheckedMember, 0},
    {ReportItem::InputCalcConditions, 0},
    {ReportItem::InputBraceConditions, 0},
    {ReportItem::InputBoltMember, 0},
    {ReportItem::InputFreeLoads, 0},
    {ReportItem::InputPileMember, 0},
    {ReportItem::ResultSummary, 0},
};
// Taken from the table itself, now 136 rows, so the arrays sized by it grow with each added row.
inline constexpr int kReportItemCount = static_cast<int>(std::size(kReportItems));
// Must be at least the largest word count in the catalogue, now 5: ItemWordsOf fills an array of
// this size by the row's count and does not compare the two.
inline constexpr int kItemWordCount = 5;

// ReportItem is a scoped enum and does not convert to int by itself, so comparisons with page-list
// codes go through this cast.
constexpr int ReportItemCode(ReportItem item) { return static_cast<int>(item); }

// The catalogue row of code; -1 for a code no item has.
constexpr int ReportItemIndex(int code) {
    // The search runs over the half-open range from low to high and ends at the first row whose
    // code is not below the one sought.
    int low = 0;
    int high = kReportItemCount;
    while (low < high) {
        const int mid = (low + high) / 2;
        // Code 6, which has no item, narrows high to 68, 34, 17 and 8, moves low to 5 past code 5
        // in row 4, then narrows high to 6 and 5. The search stops at row 5, which holds code 9.
        if (ReportItemCode(kReportItems[mid].item) < code)
            low = mid + 1;
        else
            high = mid;
    }
    // The stopping row is only where the code would belong, so it must still be compared: row 5
    // holds 9, not 6, and the result is -1. For a code above 1100 low ends at 136, and the bound
    // test, which has to come first, prevents a read past the table.
    return low < kReportItemCount && ReportItemCode(kReportItems[low].item) == code ? low : -1;
}

// Compares each row with the one before it, at compile time through the static_assert below.
constexpr bool ReportItemsAscending() {
    for (int i = 1; i < kReportItemCount; ++i) {
        // Equality fails as well, so a code listed twice stops the build just as a misplaced row
        // does.
        if (ReportItemCode(kReportItems[i - 1].item) >= ReportItemCode(kReportItems[i].item))
            return false;
    }
    return true;
}
// An unsorted table would still compile without this, but the bisection could miss codes that are
// present.
static_assert(ReportItemsAscending(), "the catalogue is searched by bisection");

// An entry's words as its item reads them: those past the item's word count
// are 0, whatever the entry holds; all 0 for an unknown code or no words.
using ItemWords = std::array<int, kItemWordCount>;
// With code 35, which reads three words, the words 7, 8, 9, 4, 2 come back as 7, 8, 9, 0, 0.
ItemWords ItemWordsOf(int code, const int* words);

namespace report_items_detail {
// Not constexpr-evaluable: reaching it at compile time is the error.
int itemWithoutCatalogueRow();
// Turns an item into its row while compiling. Only the chosen branch of the conditional is
// evaluated, so a catalogued item never touches the non-constexpr call, while a value such as 6
// cast to ReportItem reaches it and the compiler rejects the binding.
consteval int checkedIndex(ReportItem item) {
    const int index = ReportItemIndex(ReportItemCode(item));
    return index >= 0 ? index : itemWithoutCatalogueRow();
}
} // namespace report_items_detail

// One item's function on one path.
template <typename Function>
struct ItemBinding {
    // Being consteval, this needs an item and a function that are both constants at compile time;
    // a function made at run time goes through ItemBindings::Bind with a code or an item instead.
    consteval ItemBinding(ReportItem item_, Function function_)
        : index(report_items_detail::checkedIndex(item_)), function(function_) {}
    // A valid row number by construction, which lets ItemBindings index its array with it
    // unchecked.
    int index;
    Function function;
};

// The functions of one path, one slot per catalogue row.
template <typename Function>
class ItemBindings {
public:
    // May be called several times to add up tables. Slots not named in the span keep what they
    // had, and an item bound again takes the later function.
    void Bind(std::span<const ItemBinding<Function>> bindings) {
        for (const ItemBinding<Function>& b : bindings)
            m_functions[static_cast<size_t>(b.index)] = b.function;
    }
    // For functions made at run time (tests); false for a code without an item.
    bool Bind(int code, Function function) {
        // The code is only known at run time here, so it is looked up and tested; an unknown one
        // changes nothing.
        const int index = ReportItemIndex(code);
        if (index < 0)
            return false;
        m_functions[static_cast<size_t>(index)] = function;
        return true;
    }
    // Returns false for an enumerator that lacks a catalogue row, where ItemBinding would not
    // compile.
    bool Bind(ReportItem item, Function function) { return Bind(ReportItemCode(item), function); }
    // nullptr for an unknown code or an item without a function.
    Function Of(int code) const {
        // Function must be constructible from nullptr, as a function pointer or std::function is,
        // since that is the answer for an unknown code. A known but unbound item gives the same
        // empty value from its slot, so callers need a single test before calling.
        const int index = ReportItemIndex(code);
        return index < 0 ? nullptr : m_functions[static_cast<size_t>(index)];
    }
    Function Of(ReportItem item) const { return Of(ReportItemCode(item)); }

private:
    // The braces value-initialise the slots, so function pointers start as nullptr and an unbound
    // item can be told from a bound one.
    std::array<Function, kReportItemCount> m_functions{};
};
