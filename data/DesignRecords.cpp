#include "data/DesignRecords.h"

#include "data/Numeric.h"
#include "platform/Text.h"

#include <cstring>

// The document sets the data's unit system to SI before its first reset.
int g_DataUnitSystem = 1;

SShapeData g_ShapeData;
SCalcConditions g_CalcConditions;
SLiveLoadSetting g_LiveLoadSettings[kLiveLoadCheckCount];
STLoad g_TLoads[kTLoadRecordCount];
SLLoad g_LLoads[kLLoadRecordCount];
SCrawlerCrane g_CrawlerCrane;
STruckCrane g_TruckCrane;
SGirderReactions g_GirderReactions;
SHandrailLoad g_HandrailLoad;

int g_CheckMemberCount[kDesignCheckCount];
SMemberSection g_CheckMembers[kDesignCheckCount][kMaxCheckMembers];
SCheckAllowables g_CheckAllowables[kDesignCheckCount];
SCheckDeadLoad g_CheckDeadLoads[kLiveLoadCheckCount];
SDeckReinforcement g_DeckReinforcement;
SFreeLoads g_FreeLoads[kLiveLoadCheckCount];
SPileMember g_PileMembers[kPileCheckCount][kMaxCheckMembers];
SPileHeadConditions g_EmbedmentConditions;
SPileHeadConditions g_PileConditions;
SBearingFormula g_BearingFormula;
SSoilLayers g_SoilLayers;
SBracingData g_BracingData;
STieData g_TieData;
SBoltData g_BoltData;

int CompareTLoad(const STLoad* a, const STLoad* b) {
    if (DoubleArraysDiffer(a->loadData, b->loadData, 7))
        return 1;
    return DoubleArraysDiffer(&a->increaseFactor[0][0], &b->increaseFactor[0][0], kLiveLoadCheckCount * 2);
}

int CompareLLoad(const SLLoad* a, const SLLoad* b) {
    if (a->kind != b->kind)
        return 1;
    const double left[] = {a->p1Bending, a->p1Shear, a->p2, a->loadingLength};
    const double right[] = {b->p1Bending, b->p1Shear, b->p2, b->loadingLength};
    return DoubleArraysDiffer(left, right, 4);
}

std::string_view sectionNameText(const SSelfWeightEntry& entry) {
    return halvane::text::fieldText(entry.sectionName, sizeof entry.sectionName);
}

void setSectionName(SSelfWeightEntry& entry, std::string_view cp932) {
    const std::string_view cut = halvane::text::cutCp932(cp932, sizeof entry.sectionName);
    std::memset(entry.sectionName, 0, sizeof entry.sectionName);
    std::memcpy(entry.sectionName, cut.data(), cut.size());
}
