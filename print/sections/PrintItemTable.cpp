#include "print/sections/PrintItemTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Item code, print function, parameter words; ascending by code. The two
// runs 109-114 / 115-120 and 214-217 / 218-221 share their functions.
constexpr PrintItemRoute kRoutes[] = {
    {1, "PrintTLoadSpec", 2},
    {2, "PrintTLoadSpecAB", 2},
    {3, "PrintLLoadSpec", 2},
    {4, "PrintLLoadSpecAB", 2},
    {5, "PrintCrawlerCraneSpec", 2},
    {9, "PrintTruckCraneRunSpec", 2},
    {10, "PrintTruckCraneWheelSpec", 2},
    {11, "PrintTruckCraneWorkSpec", 2},
    // Item 20: no page list has it, the dispatcher still reaches it.
    {20, "PrintLiveMomentShearHeading", 5},
    {21, "PrintLiveMomentShear", 5},
    {22, "PrintMainGirderLiveReaction", 5},
    {23, "PrintMainGirderLiveMomentShear", 4},
    {24, "PrintGirderSupportMomentShear", 4},
    {25, "PrintMainGirderReactionSummary", 4},
    {26, "PrintLiveReactionInfluence", 4},
    {27, "PrintLiveReactionNthGirder", 4},
    {28, "PrintGirderSupportNoMoment", 4},
    {31, "PrintPileLiveReactionInfluence", 4},
    {32, "PrintPileLiveReactionNthGirder", 4},
    {33, "PrintLiveReactionTable", 4},
    {34, "PrintPileMaxReactionLive", 4},
    {35, "PrintFreeReactionInfluence", 3},
    {36, "PrintFreeNthGirderPlaceholder", 2},
    {37, "PrintFreeReactionTable", 2},
    {38, "PrintPileMaxReactionFree", 2},
    {39, "PrintFreeReactionNthGirder", 3},
    {90, "PrintFloorFreeLoadMomentShear", 4},
    {91, "PrintMainGirderFreeReaction", 4},
    {92, "PrintMainGirderFreeMomentShear", 3},
    {98, "PrintGirderSupportResultList", 3},
    {99, "PrintLiveSummary", 2},
    {100, "PrintBeamCheckTitle", 2},
    {101, "PrintStructureShape", 2},
    {102, "PrintMemberProperties", 2},
    {103, "PrintAllowableStress", 2},
    {104, "PrintLoadHeading", 2},
    {105, "PrintDeadLoad", 2},
    {106, "PrintLiveLoadList", 2},
    {107, "PrintFreeLoadTable", 2},
    {108, "PrintCalcConditions", 2},
    {109, "PrintMomentShearHeading", 2},
    {110, "PrintDeadLoadMomentShear", 2},
    {111, "PrintLiveForcesPlaceholder", 2},
    {112, "PrintFreeForcesPlaceholder", 2},
    {113, "PrintLiveSummaryPlaceholder", 2},
    {114, "PrintMaxMomentShear", 2},
    {115, "PrintMomentShearHeading", 2},
    {116, "PrintDeadLoadMomentShear", 2},
    {117, "PrintLiveForcesPlaceholder", 2},
    {118, "PrintFreeForcesPlaceholder", 2},
    {119, "PrintLiveSummaryPlaceholder", 2},
    {120, "PrintMaxMomentShear", 2},
    {121, "PrintStressCheck", 2},
    {122, "PrintDeflection", 2},
    {200, "PrintGirderSupportTitle", 2},
    {201, "PrintGirderSupportShape", 2},
    {202, "PrintGirderSupportMembers", 2},
    {203, "PrintGirderSupportAllowableStress", 2},
    {204, "PrintGirderSupportLoadHeading", 2},
    {205, "PrintGirderSupportDeadLoad", 2},
    {206, "PrintGirderSupportLiveLoadList", 2},
    {207, "PrintGirderSupportFreeLoadTable", 2},
    {208, "PrintGirderSupportCalcConditions", 2},
    {209, "PrintMainGirderReactionTitle", 2},
    {210, "PrintDeadLoadReaction", 2},
    {211, "PrintLiveReactionPlaceholder", 2},
    {212, "PrintFreeReactionPlaceholder", 2},
    {213, "PrintReactionSummaryPlaceholder", 2},
    {214, "PrintGirderSupportMomentShearHeading", 2},
    {215, "PrintGirderSupportSelfWeightForces", 2},
    {216, "PrintGirderSupportLiveForcesPlaceholder", 2},
    {217, "PrintGirderSupportForceTotal", 2},
    {218, "PrintGirderSupportMomentShearHeading", 2},
    {219, "PrintGirderSupportSelfWeightForces", 2},
    {220, "PrintGirderSupportLiveForcesPlaceholder", 2},
    {221, "PrintGirderSupportForceTotal", 2},
    {222, "PrintGirderSupportStressCheck", 2},
    {300, "PrintPileReactionTitle", 2},
    {301, "PrintPileReactionShape", 2},
    {302, "PrintPileReactionLoadHeading", 2},
    {303, "PrintPileReactionDeadLoad", 2},
    {304, "PrintPileReactionLiveLoadList", 2},
    {305, "PrintPileReactionFreeLoadTable", 2},
    {306, "PrintPileReactionCalcConditions", 2},
    {307, "PrintPileMaxReactionHeading", 2},
    {308, "PrintPileDeadReactionPlaceholder", 2},
    {309, "PrintPileLiveReactionPlaceholder", 2},
    {310, "PrintPileFreeReactionPlaceholder", 2},
    {311, "PrintPileLiveSummary", 2},
    {312, "PrintPileMaxReactionSummary", 2},
    {350, "PrintPileDeadLoadReaction", 2},
    {351, "PrintPileDeadReactionMisc", 2},
    {352, "PrintPileDeadReactionSelfWeight", 2},
    {353, "PrintPileDeadReactionTotal", 2},
    {500, "PrintEmbedmentTitle", 2},
    {501, "PrintEmbedmentConditions", 2},
    {502, "PrintEmbedmentMembers", 2},
    {503, "PrintSoilLayerTable", 2},
    {504, "PrintUltimateBearingFormula", 2},
    {505, "PrintBearingCalcPlaceholder", 2},
    {506, "PrintRequiredEmbedment", 2},
    {555, "PrintUltimateBearingCalc", 2},
    {600, "PrintPileTitle", 2},
    {601, "PrintPileConditions", 2},
    {602, "PrintPileMembers", 2},
    {603, "PrintPileAllowableStress", 2},
    {604, "PrintPileSoilLayerTable", 2},
    {605, "PrintPileUltimateBearingFormula", 2},
    {606, "PrintPileBearingCalcPlaceholder", 2},
    {607, "PrintPileRequiredEmbedment", 2},
    {608, "PrintPileSubgradeReaction", 2},
    {609, "PrintPileHeadMoment", 2},
    {610, "PrintPileStressCheck", 2},
    {611, "PrintPileTipForces", 2},
    {703, "PrintBraceForce", 2},
    {800, "PrintBraceTitle", 2},
    {801, "PrintBraceMemberSpecs", 2},
    {802, "PrintBraceAllowableStress", 2},
    {803, "PrintBraceAxialStress", 2},
    {804, "PrintBraceSlenderness", 2},
    {900, "PrintBoltTitle", 2},
    {901, "PrintBoltBearingStress", 2},
    {902, "PrintBoltShearStress", 2},
    {1000, "PrintInputTitle", 0},
    {1001, "PrintInputShape", 0},
    {1002, "PrintInputLiveLoads", 0},
    {1003, "PrintInputCraneLoads", 0},
    {1004, "PrintInputSoilLayers", 0},
    {1005, "PrintInputLoadSettings", 0},
    {1006, "PrintInputCheckedMember", 0},
    {1007, "PrintInputCalcConditions", 0},
    {1008, "PrintInputBraceConditions", 0},
    {1009, "PrintInputBoltMember", 0},
    {1010, "PrintInputFreeLoads", 0},
    {1011, "PrintInputPileMember", 0},
};

constexpr int kRouteCount = static_cast<int>(std::size(kRoutes));

constexpr bool ascending() {
    for (int i = 1; i < kRouteCount; ++i) {
        if (kRoutes[i - 1].code >= kRoutes[i].code)
            return false;
    }
    return true;
}
static_assert(ascending(), "the routes are searched by code");

int indexOf(int code) {
    const auto it = std::lower_bound(std::begin(kRoutes), std::end(kRoutes), code,
                                     [](const PrintItemRoute& r, int c) { return r.code < c; });
    if (it == std::end(kRoutes) || it->code != code)
        return -1;
    return static_cast<int>(it - std::begin(kRoutes));
}

} // namespace

const PrintItemRoute* FindPrintItemRoute(int code) {
    const int i = indexOf(code);
    return i < 0 ? nullptr : &kRoutes[i];
}

int PrintItemRouteCount() { return kRouteCount; }

const PrintItemRoute& PrintItemRouteAt(int index) {
    return kRoutes[std::clamp(index, 0, kRouteCount - 1)];
}

bool PrintItemTable::SetPrintFunction(std::string_view name, PrintItemFunction function) {
    static_assert(kRouteCount <= kCapacity);
    bool found = false;
    for (int i = 0; i < kRouteCount; ++i) {
        if (name == kRoutes[i].function) {
            m_functions[static_cast<size_t>(i)] = function;
            found = true;
        }
    }
    return found;
}

PrintItemFunction PrintItemTable::FunctionOf(int code) const {
    const int i = indexOf(code);
    return i < 0 ? nullptr : m_functions[static_cast<size_t>(i)];
}

bool PrintItemTable::Dispatch(PrintItemContext& context, int code, const int* words) const {
    const int i = indexOf(code);
    if (i < 0 || m_functions[static_cast<size_t>(i)] == nullptr)
        return false;
    // Words past the code's count read as 0, whatever the entry holds.
    int passed[5] = {};
    for (int w = 0; w < kRoutes[i].words && words != nullptr; ++w)
        passed[w] = words[w];
    m_functions[static_cast<size_t>(i)](context, passed);
    return true;
}
