/*
 * Decides from the global design records which commands are available and, when a check cannot be
 * calculated, which message to show and which screen's command goes with it.
 * CalculateCommandRefusal tests one requirement after another and returns the first that is unmet,
 * so the user gets one message at a time. An empty IncompleteInput means there is no objection.
 * Nothing here changes the records.
 */
#include "input/CommandRules.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/CommandIds.h"

namespace {

constexpr int kTipForcesOnly = 1;   // SCalcConditions.pileCalcType

// With pile forces calculated at the tip only, the embedment check is off however complete its
// input is. The results command tests this too, so an outcome calculated before the setting
// changed is not offered.
bool embedmentUnchecked(int check) {
    return check == kCheckEmbedment && g_CalcConditions.pileCalcType == kTipForcesOnly;
}

} // namespace

bool SoilDataCommandEnabled() {
    return g_CalcConditions.bearingFormulaKind != halvane::codes::kBearingDirectInput;
}

bool BearingFormulaCommandEnabled() {
    return halvane::codes::hasBearingFormulaScreen(g_CalcConditions.bearingFormulaKind);
}

bool EmbedmentCommandsEnabled() {
    return SoilDataCommandEnabled() && g_CalcConditions.pileCalcType != kTipForcesOnly;
}

bool PileMembersCommandEnabled() {
    return g_CalcConditions.pileCalcType != kTipForcesOnly;
}

bool CalculateCommandEnabled(int check) {
    return !embedmentUnchecked(check) && IsCheckInputComplete(check) != 0;
}

bool ResultsCommandEnabled(int check) {
    // The range test has to come before check is used as an index into g_CheckState.
    if (check < 0 || check >= kDesignCheckCount || embedmentUnchecked(check))
        return false;
    return g_CheckState[check] != 0;
}

namespace {

namespace cmd = halvane::cmd;

int memberCommand(int check) {
    return check >= 0 && check < cmd::kCheckCount ? cmd::kMembersScreen[check] : 0;
}

// Looks at the second position, so a girder entered only in the first does not count as placed.
bool girdersPlaced() { return IsNonZero(g_ShapeData.girderPos[1]) != 0; }
bool memberSet(int check) { return IsNonZero(g_CheckMembers[check][0].H) != 0; }

} // namespace

IncompleteInput MissingPiles(int pileCount, const double* pilePos) {
    if (PilesEntered(pileCount, pilePos))
        return {};
    return {"杭の位置が入力されていません。\n\n[形状データ] の [主桁直角方向] で杭の本数と位置を入力してください。",
            cmd::kShapeData};
}

IncompleteInput MissingSoilLayers(int layerCount) {
    if (layerCount > 0)
        return {};
    return {"土層データが入力されていません。\n\n[土質データ] で土層を入力してください。", cmd::kSoilData};
}

IncompleteInput MissingKH(int kHMode, double kH) {
    // The value matters only in mode 0: mode 0 with kH 0 is refused, mode 1 with kH 0 passes.
    if (kHMode != 0 || IsNonZero(kH))
        return {};
    return {"横方向地盤反力係数が入力されていません。\n\n[杭の設計] の [計算条件] で入力してください。",
            cmd::kPileConditions};
}

IncompleteInput CalculateCommandRefusal(int check) {
    // An out-of-range check gets the same empty answer as a calculable one, and stops here before
    // it can index the tables below.
    if (check < 0 || check >= kDesignCheckCount || CalculateCommandEnabled(check))
        return {};
    if (embedmentUnchecked(check))
        return {"杭先端の断面力を計算する設定では、必要根入れ長の計算は行いません。", cmd::kCalcConditions};
    const SCalcConditions& c = g_CalcConditions;
    // Relies on the numbering of the checks: those up to kCheckIntermediatePile need girders, and
    // a span too except for the floor system.
    const bool superstructure = check <= kCheckIntermediatePile;
    if (superstructure && !girdersPlaced())
        return {"主桁の位置が入力されていません。\n\n[形状データ] の [主桁直角方向] で主桁の位置を入力してください。",
                cmd::kShapeData};
    if (superstructure && check != kCheckFloorSystem && !IsNonZero(g_ShapeData.span))
        return {"支間長が入力されていません。\n\n[形状データ] の [主桁方向] で支間長を入力してください。",
                cmd::kShapeData};
    if (check == kCheckGirderSupport || check == kCheckIntermediatePile) {
        if (IncompleteInput piles = MissingPiles(g_ShapeData.pileCount, g_ShapeData.pilePos); piles.missing())
            return piles;
    }
    if (check == kCheckEmbedment && c.bearingFormulaKind == halvane::codes::kBearingDirectInput)
        return {"許容支持力を直接入力する設定では、必要根入れ長の計算は行いません。", cmd::kCalcConditions};
    if (check == kCheckPile) {
        if (IncompleteInput kH = MissingKH(c.kHMode, g_PileConditions.kH); kH.missing())
            return kH;
    }
    // The intermediate pile check is left out of the member test; its own requirements are the
    // piles above and the dead load members below.
    if (check != kCheckIntermediatePile && !memberSet(check))
        return {"検討部材が設定されていません。\n\n[検討部材の設定] で部材を選択してください。", memberCommand(check)};
    // Row 0 of g_PileMembers belongs to the embedment check and row 1 to the pile check; the first
    // member's width stands for the row.
    if ((check == kCheckEmbedment && !IsNonZero(g_PileMembers[0][0].pileWidth)) ||
        (check == kCheckPile && !IsNonZero(g_PileMembers[1][0].pileWidth)))
        return {"杭の幅が入力されていません。\n\n[検討部材の設定] で杭の部材を設定してください。", memberCommand(check)};
    if (check == kCheckEmbedment || check == kCheckPile) {
        if (IncompleteInput soil = MissingSoilLayers(g_SoilLayers.layerCount); soil.missing())
            return soil;
    }
    if (check == kCheckGirderSupport || check == kCheckIntermediatePile) {
        const SCheckDeadLoad& dead = g_CheckDeadLoads[check];
        // Both checks need the girder's self weight member, but only the intermediate pile check
        // needs the support's as well.
        if (!IsNonZero(dead.girderSelfWeight.H) || (check == kCheckIntermediatePile && !IsNonZero(dead.supportSelfWeight.H)))
            return {"死荷重の部材が設定されていません。\n\n[死荷重の設定] で部材を選択してください。",
                    cmd::kDeadLoads[check]};
    }
    if (check == kCheckBracing && !IsNonZero(g_BracingData.horizontalDimension))
        return {"水平寸法が入力されていません。\n\n[計算条件] で入力してください。", cmd::kBracingConditions};
    if (check == kCheckHorizontalTie && !IsNonZero(g_TieData.horizontalDimension))
        return {"水平寸法が入力されていません。\n\n[計算条件] で入力してください。", cmd::kTieConditions};
    // Reached when IsCheckInputComplete refuses for a reason none of the tests above names;
    // command 0 means there is no screen to point to.
    return {"この検討の計算に必要な入力が揃っていません。", 0};
}
