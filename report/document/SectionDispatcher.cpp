// The section dispatcher: item code to section writer, with the words each
// writer takes.

#include "report/document/ReportOutput.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "report/document/MirelFile.h"

#include <algorithm>
#include <cstring>

namespace {

// Ascending by code. Codes that share a writer (109-114 and 115-120, 214-217
// and 218-221) name it twice.
constexpr SectionRoute kRoutes[] = {
    {1, "WriteTLoadSpec", 2},
    {2, "WriteTLoadSpecAB", 2},
    {3, "WriteLLoadSpec", 2},
    {4, "WriteLLoadSpecAB", 2},
    {5, "WriteCrawlerCraneSpec", 2},
    {9, "WriteTruckCraneRunSpec", 2},
    {10, "WriteTruckCraneWheelSpec", 2},
    {11, "WriteTruckCraneWorkSpec", 2},
    {20, "WriteLiveMomentShearHeading", 5},
    {21, "WriteLiveMomentShear", 5},
    {22, "WriteMainGirderLiveReaction", 5},
    {23, "WriteMainGirderLiveMomentShear", 4},
    {24, "WriteGirderSupportMomentShear", 4},
    {25, "WriteMainGirderReactionSummary", 4},
    {26, "WriteLiveReactionInfluence", 4},
    {27, "WriteLiveReactionNthGirder", 4},
    {28, "WriteGirderSupportNoMoment", 4},
    {31, "WritePileLiveReactionInfluence", 4},
    {32, "WritePileLiveReactionNthGirder", 4},
    {33, "WriteLiveReactionTable", 4},
    {34, "WritePileMaxReactionLive", 4},
    {35, "WriteFreeReactionInfluence", 3},
    {36, "WriteFreeNthGirderPlaceholder", 2},
    {37, "WriteFreeReactionTable", 2},
    {38, "WritePileMaxReactionFree", 2},
    {39, "WriteFreeReactionNthGirder", 3},
    {90, "WriteFloorFreeLoadMomentShear", 4},
    {91, "WriteMainGirderFreeReaction", 4},
    {92, "WriteMainGirderFreeMomentShear", 3},
    {98, "WriteGirderSupportResultList", 3},
    {99, "WriteLiveSummary", 2},
    {100, "WriteBeamCheckTitle", 2},
    {101, "WriteStructureShape", 2},
    {102, "WriteMemberProperties", 2},
    {103, "WriteAllowableStress", 2},
    {104, "WriteLoadHeading", 2},
    {105, "WriteDeadLoad", 2},
    {106, "WriteLiveLoadList", 2},
    {107, "WriteFreeLoadTable", 2},
    {108, "WriteCalcConditions", 2},
    {109, "WriteMomentShearHeading", 2},
    {110, "WriteDeadLoadMomentShear", 2},
    {111, "WriteLiveForcesPlaceholder", 2},
    {112, "WriteFreeForcesPlaceholder", 2},
    {113, "WriteLiveSummaryPlaceholder", 2},
    {114, "WriteMaxMomentShear", 2},
    {115, "WriteMomentShearHeading", 2},
    {116, "WriteDeadLoadMomentShear", 2},
    {117, "WriteLiveForcesPlaceholder", 2},
    {118, "WriteFreeForcesPlaceholder", 2},
    {119, "WriteLiveSummaryPlaceholder", 2},
    {120, "WriteMaxMomentShear", 2},
    {121, "WriteStressCheck", 2},
    {122, "WriteDeflection", 2},
    {200, "WriteGirderSupportTitle", 2},
    {201, "WriteGirderSupportShape", 2},
    {202, "WriteGirderSupportMembers", 2},
    {203, "WriteGirderSupportAllowableStress", 2},
    {204, "WriteGirderSupportLoadHeading", 2},
    {205, "WriteGirderSupportDeadLoad", 2},
    {206, "WriteGirderSupportLiveLoadList", 2},
    {207, "WriteGirderSupportFreeLoadTable", 2},
    {208, "WriteGirderSupportCalcConditions", 2},
    {209, "WriteMainGirderReactionTitle", 2},
    {210, "WriteDeadLoadReaction", 2},
    {211, "WriteLiveReactionPlaceholder", 2},
    {212, "WriteFreeReactionPlaceholder", 2},
    {213, "WriteReactionSummaryPlaceholder", 2},
    {214, "WriteGirderSupportMomentShearHeading", 2},
    {215, "WriteGirderSupportSelfWeightForces", 2},
    {216, "WriteGirderSupportLiveForcesPlaceholder", 2},
    {217, "WriteGirderSupportForceTotal", 2},
    {218, "WriteGirderSupportMomentShearHeading", 2},
    {219, "WriteGirderSupportSelfWeightForces", 2},
    {220, "WriteGirderSupportLiveForcesPlaceholder", 2},
    {221, "WriteGirderSupportForceTotal", 2},
    {222, "WriteGirderSupportStressCheck", 2},
    {300, "WritePileReactionTitle", 2},
    {301, "WritePileReactionShape", 2},
    {302, "WritePileReactionLoadHeading", 2},
    {303, "WritePileReactionDeadLoad", 2},
    {304, "WritePileReactionLiveLoadList", 2},
    {305, "WritePileReactionFreeLoadTable", 2},
    {306, "WritePileReactionCalcConditions", 2},
    {307, "WritePileMaxReactionHeading", 2},
    {308, "WritePileDeadReactionPlaceholder", 2},
    {309, "WritePileLiveReactionPlaceholder", 2},
    {310, "WritePileFreeReactionPlaceholder", 2},
    {311, "WritePileLiveSummary", 2},
    {312, "WritePileMaxReactionSummary", 2},
    {350, "WritePileDeadLoadReaction", 2},
    {351, "WritePileDeadReactionMisc", 2},
    {352, "WritePileDeadReactionSelfWeight", 2},
    {353, "WritePileDeadReactionTotal", 2},
    {500, "WriteEmbedmentTitle", 2},
    {501, "WriteEmbedmentConditions", 2},
    {502, "WriteEmbedmentMembers", 2},
    {503, "WriteSoilLayerTable", 2},
    {504, "WriteUltimateBearingFormula", 2},
    {505, "WriteBearingCalcPlaceholder", 2},
    {506, "WriteRequiredEmbedment", 2},
    {555, "WriteUltimateBearingCalc", 2},
    {600, "WritePileTitle", 2},
    {601, "WritePileConditions", 2},
    {602, "WritePileMembers", 2},
    {603, "WritePileAllowableStress", 2},
    {604, "WritePileSoilLayerTable", 2},
    {605, "WritePileUltimateBearingFormula", 2},
    {606, "WritePileBearingCalcPlaceholder", 2},
    {607, "WritePileRequiredEmbedment", 2},
    {608, "WritePileSubgradeReaction", 2},
    {609, "WritePileHeadMoment", 2},
    {610, "WritePileStressCheck", 2},
    {611, "WritePileTipForcesItem", 2},
    {703, "WriteBraceForce", 2},
    {800, "WriteBraceTitle", 2},
    {801, "WriteBraceMemberSpecs", 2},
    {802, "WriteBraceAllowableStress", 2},
    {803, "WriteBraceAxialStress", 2},
    {804, "WriteBraceSlenderness", 2},
    {900, "WriteBoltTitle", 2},
    {901, "WriteBoltBearingStress", 2},
    {902, "WriteBoltShearStress", 2},
    {1000, "WriteInputTitle", 0},
    {1001, "WriteInputShape", 0},
    {1002, "WriteInputLiveLoads", 0},
    {1003, "WriteInputCraneLoads", 0},
    {1004, "WriteInputSoilLayers", 0},
    {1005, "WriteInputLoadSettings", 0},
    {1006, "WriteInputCheckedMember", 0},
    {1007, "WriteInputCalcConditions", 0},
    {1008, "WriteInputBraceConditions", 0},
    {1009, "WriteInputBoltMember", 0},
    {1010, "WriteInputFreeLoads", 0},
    {1011, "WriteInputPileMember", 0},
    {1100, "WriteResultSummary", 0},
};
constexpr int kRouteCount = static_cast<int>(std::size(kRoutes));

constexpr bool routesAscending() {
    for (int i = 1; i < kRouteCount; ++i) {
        if (kRoutes[i - 1].code >= kRoutes[i].code)
            return false;
    }
    return true;
}
static_assert(routesAscending(), "the route table is searched by bisection");

// The subgrade-reaction item is written only with a computed k_H; the pile
// member listing not for pile calculation type 1.
constexpr int kSubgradeReactionItem = 608;
constexpr int kPileMemberInputItem = 1011;

// Fixed columns of the calling convention: indent, value column, text column.
constexpr int kIndentColumn = 8;
constexpr int kValueColumn = 12;
constexpr int kTextColumn = 16;

int routeIndex(int code) {
    const SectionRoute* end = kRoutes + kRouteCount;
    const SectionRoute* it =
        std::lower_bound(kRoutes, end, code, [](const SectionRoute& r, int c) { return r.code < c; });
    return it != end && it->code == code ? static_cast<int>(it - kRoutes) : -1;
}

} // namespace

const SectionRoute* FindSectionRoute(int code) {
    const int i = routeIndex(code);
    return i < 0 ? nullptr : &kRoutes[i];
}

int SectionRouteCount() { return kRouteCount; }

bool ReportOutput::SetSectionWriter(std::string_view writerName, SectionWriter writer) {
    static_assert(kRouteCount <= std::tuple_size_v<decltype(m_writers)>);
    bool found = false;
    for (int i = 0; i < kRouteCount; ++i) {
        if (writerName == kRoutes[i].writer) {
            m_writers[static_cast<size_t>(i)] = writer;
            found = true;
        }
    }
    return found;
}

void ReportOutput::WriteReportItem(CMirelFile& file, int entry) {
    if (entry < 0 || entry >= kMaxReportItems)
        return;
    SReportItem& item = document().m_reportItems[entry];
    g_CurrentCheck = item.check;

    const int index = routeIndex(item.itemCode);
    if (index < 0)
        return;
    if (item.itemCode == kSubgradeReactionItem && g_CalcConditions.kHMode != 1) {
        // Nothing to write; the next entry on this page then gets a break.
        ++item.page;
        return;
    }
    if (item.itemCode == kPileMemberInputItem && g_CalcConditions.pileCalcType == 1)
        return;
    const SectionWriter writer = m_writers[static_cast<size_t>(index)];
    if (writer == nullptr)
        return;

    int words[kReportItemWords] = {};
    std::copy_n(item.words, kRoutes[index].words, words);
    int work = 0; // the writer's own; callers must not rely on its value
    writer(*this, file, kIndentColumn, kValueColumn, kTextColumn, &work, words);
}
