#include "data/UnitSwitch.h"

#include "data/Catalog.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <memory>

namespace {

constexpr char kNoticeToSi[] = "従来単位系からＳＩ単位系に変更されました。\n\n全てのﾃﾞｰﾀは初期化されます。";
constexpr char kSaveConventional[] = "\n\n編集した従来単位系のデータを保存します。";
constexpr char kNoticeToConventional[] = "ＳＩ単位系から従来単位系に変更されました。\n\n全てのﾃﾞｰﾀは初期化されます。";
constexpr char kSaveSi[] = "\n\n変更したＳＩ単位系のデータを保存します。";
constexpr char kCatalogMissing[] =
    "部材ﾌｧｲﾙ(Wx4Buzai.dat)が見つかりません。再度ｲﾝｽﾄｰﾙを行なってください。\n単位系の変換は行われません。";
constexpr char kCatalogUnusable[] = "部材ﾌｧｲﾙを読み込めません。\n%s\n単位系の変換は行われません。";

constexpr std::string_view kExtensions[2] = {".pzm", ".pzs"};
constexpr int kExtensionChars = 3;

// The input that means the same in both unit systems, copied before the
// reset. Of the pile-head, bracing and tie records only the dimensions carry
// over; their loads are in tf or kN.
struct UnitFreeInput {
    int checkMemberCount[kDesignCheckCount];
    SShapeData shape;
    SCalcConditions conditions;
    SBearingFormula bearingFormula;
    SMemberSection checkMembers[kDesignCheckCount][kMaxCheckMembers];
    SLiveLoadSetting liveLoadSettings[kLiveLoadCheckCount];
    SCheckAllowables allowables[kDesignCheckCount];
    SPileMember pileMembers[kPileCheckCount][kMaxCheckMembers];
    double pileProjection;
    double bracingVerticalDimension;
    double bracingHorizontalDimension;
    double tieHorizontalDimension;
};

void keepUnitFreeInput(UnitFreeInput& kept) {
    std::memcpy(kept.checkMemberCount, g_CheckMemberCount, sizeof kept.checkMemberCount);
    kept.shape = g_ShapeData;
    kept.conditions = g_CalcConditions;
    kept.bearingFormula = g_BearingFormula;
    std::memcpy(kept.checkMembers, g_CheckMembers, sizeof kept.checkMembers);
    std::memcpy(kept.liveLoadSettings, g_LiveLoadSettings, sizeof kept.liveLoadSettings);
    std::memcpy(kept.allowables, g_CheckAllowables, sizeof kept.allowables);
    std::memcpy(kept.pileMembers, g_PileMembers, sizeof kept.pileMembers);
    kept.pileProjection = g_PileConditions.projection;
    kept.bracingVerticalDimension = g_BracingData.verticalDimension;
    kept.bracingHorizontalDimension = g_BracingData.horizontalDimension;
    kept.tieHorizontalDimension = g_TieData.horizontalDimension;
}

const SMemberSection* findSameSection(const ProjectDocument& doc, const SMemberSection& member) {
    const int count = std::min(doc.m_memberCatalogCount, kMaxCatalogMembers);
    for (int i = 0; i < count; ++i) {
        if (IsSameSection(doc.m_memberCatalog[i], member))
            return &doc.m_memberCatalog[i];
    }
    return nullptr;
}

// Runs on the freshly reset records of the new unit system.
void carryOver(const ProjectDocument& doc, UnitFreeInput& kept) {
    // Young's modulus and allowable stresses are in kgf/cm2 or N/mm2. Entered
    // allowables would be wrong by a factor; computed ones are recomputed
    // before every calculation anyway.
    kept.conditions.youngModulus = g_CalcConditions.youngModulus;
    if (kept.conditions.autoAllowableStress == 0) {
        for (SCheckAllowables& a : kept.allowables)
            std::memset(a.allowable, 0, sizeof a.allowable);
    }
    // The directly entered pile bearing capacity Qa is in tf or kN: 60 tf
    // must not become 60 kN, so it takes the new project's value.
    for (int p = 0; p < kPileCheckCount; ++p) {
        for (int m = 0; m < kMaxCheckMembers; ++m)
            kept.pileMembers[p][m].directAllowableBearing = g_PileMembers[p][m].directAllowableBearing;
    }

    g_TieData.horizontalDimension = kept.tieHorizontalDimension;
    g_BracingData.horizontalDimension = kept.bracingHorizontalDimension;
    g_BracingData.verticalDimension = kept.bracingVerticalDimension;
    g_PileConditions.projection = kept.pileProjection;
    std::memcpy(g_CheckMemberCount, kept.checkMemberCount, sizeof g_CheckMemberCount);

    // Unit weights (kgf/m or N/m) come from the new catalogue; a section it
    // does not hold gets 0 and keeps its dimensions, and its dead-load value
    // keeps the reset's 0.
    for (int check = 0; check < kDesignCheckCount; ++check) {
        const int count = std::clamp(kept.checkMemberCount[check], 0, kMaxCheckMembers);
        for (int j = 0; j < count; ++j) {
            SMemberSection& member = kept.checkMembers[check][j];
            const SMemberSection* entry = findSameSection(doc, member);
            member.unitWeight = entry ? entry->unitWeight : 0.0;
            if (entry && check < kLiveLoadCheckCount)
                g_CheckDeadLoads[check].memberValue[j] = entry->unitWeight;
        }
    }

    g_ShapeData = kept.shape;
    g_CalcConditions = kept.conditions;
    g_BearingFormula = kept.bearingFormula;
    std::memcpy(g_LiveLoadSettings, kept.liveLoadSettings, sizeof g_LiveLoadSettings);
    std::memcpy(g_CheckAllowables, kept.allowables, sizeof g_CheckAllowables);
    std::memcpy(g_PileMembers, kept.pileMembers, sizeof g_PileMembers);
    std::memcpy(g_CheckMembers, kept.checkMembers, sizeof g_CheckMembers);
}

// Code points of a UTF-8 text: every byte that does not continue a sequence.
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string UnitSwitchNotice(int unitSystem, bool modified) {
    std::string text = unitSystem != 0 ? kNoticeToSi : kNoticeToConventional;
    if (modified)
        text += unitSystem != 0 ? kSaveConventional : kSaveSi;
    return text;
}

std::string UnitSwitchCatalogMissingMessage(int unitSystem) {
    // The user's own copy is read first: when it is damaged, installing
    // again would not help, so its name and what is wrong with it are said.
    const std::string damaged = DamagedUserMemberFile(unitSystem != 0 ? 1 : 0);
    if (damaged.empty())
        return kCatalogMissing;
    std::string text = kCatalogUnusable;
    text.replace(text.find("%s"), 2, damaged);
    return text;
}

bool IsSameSection(const SMemberSection& a, const SMemberSection& b) {
    return a.shapeType == b.shapeType && CompareTol(a.H, b.H) == 0 && CompareTol(a.B, b.B) == 0 &&
           CompareTol(a.t1, b.t1) == 0 && CompareTol(a.t2, b.t2) == 0;
}

UnitSwitchStatus SwitchProjectUnitSystem(ProjectDocument& doc, int unitSystem,
                                         const std::function<void()>& startNewProject) {
    const int target = unitSystem != 0 ? 1 : 0;
    const int previous = g_UnitSystem != 0 ? 1 : 0;
    const int previousData = g_DataUnitSystem;
    if (target == previous)
        return UnitSwitchStatus::SameUnitSystem;

    g_UnitSystem = target;
    g_DataUnitSystem = target;
    // The old catalogue stays when the new one is missing: a document without
    // one could not pick or look up any member.
    if (!doc.ReloadMemberCatalog(previous)) {
        g_UnitSystem = previous;
        g_DataUnitSystem = previousData;
        return UnitSwitchStatus::MemberCatalogMissing;
    }

    auto kept = std::make_unique<UnitFreeInput>();
    keepUnitFreeInput(*kept);
    if (startNewProject) {
        startNewProject();
    } else {
        ProjectDocument::ResetDesignData();
        doc.ResetOutputSelection();
    }
    assert(g_UnitSystem == target && "the new project must be in the new unit system");
    carryOver(doc, *kept);
    return UnitSwitchStatus::Switched;
}

std::string UnitSwitchedTitle(std::string_view title, int unitSystem, std::string_view newProjectTitle) {
    if (title == newProjectTitle)
        return std::string(title);
    const std::string_view extension = kExtensions[unitSystem != 0 ? 1 : 0];
    const std::size_t dot = title.rfind('.');
    if (dot != std::string_view::npos && characterCount(title.substr(dot + 1)) == kExtensionChars)
        title = title.substr(0, dot);
    std::string result(title);
    result += extension;
    return result;
}
