/*
 * Builds the substructure design dialogs and hands them back filled but not shown. Each function
 * copies the global record, lets the preset function change the copy and gives that to the dialog,
 * so the presets do not reach the project's records. The bolt screen takes its data without a
 * preset.
 */
#include "tools/screens/SubstructureScreens.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "input/SubstructurePresets.h"
#include "ui/dialogs/design/BoltDesignDlg.h"
#include "ui/dialogs/design/BracingDesignDlg.h"
#include "ui/dialogs/design/EmbedmentDesignDlg.h"
#include "ui/dialogs/design/PileDesignDlg.h"
#include "ui/dialogs/design/SupportPileDesignDlg.h"

#include <cstring>

std::unique_ptr<QDialog> openPileScreen(bool supportingPile) {
    std::unique_ptr<CPileHeadConditionDlg> d;
    if (supportingPile)
        d = std::make_unique<CSupportPileDesignDlg>();
    else
        d = std::make_unique<CPileDesignDlg>();
    SPileHeadConditions record = g_PileConditions;
    // The flag is the reverse of supportingPile: true for the plain pile screen.
    PresetPileConditions(record, !supportingPile);
    SCalcConditions conditions = g_CalcConditions;
    // Overrides the project's calculation type in the copy, so the conditions match the dialog
    // class chosen above.
    conditions.pileCalcType = supportingPile ? 1 : 0;
    d->SetRecord(record);
    d->SetConditions(conditions);
    return d;
}

std::unique_ptr<QDialog> openEmbedmentScreen() {
    auto d = std::make_unique<CEmbedmentDesignDlg>();
    SPileHeadConditions record = g_EmbedmentConditions;
    PresetEmbedmentConditions(record);
    d->SetRecord(record);
    return d;
}

// Mode 1 takes the tie record and any other mode the bracing record; the dialog gets the mode as
// well.
std::unique_ptr<QDialog> openBracingScreen(int tieMode) {
    auto d = std::make_unique<CBracingDesignDlg>(tieMode);
    if (tieMode == 1) {
        STieData t = g_TieData;
        PresetTieData(t);
        d->SetWorking(TieWorkingOf(t));
    } else {
        SBracingData b = g_BracingData;
        PresetBracingData(b);
        d->SetWorking(BracingWorkingOf(b));
    }
    return d;
}

std::unique_ptr<QDialog> openBoltScreen(const ProjectDocument& document) {
    auto d = std::make_unique<CBoltDesignDlg>(document.m_memberCatalog, document.m_memberCatalogCount);
    BoltDesignData data{};
    data.memberCount = g_CheckMemberCount[kCheckBolt];
    // Copies the whole member array, not just the first memberCount entries, so the global row
    // must be at least as large and of the same element type.
    std::memcpy(data.members, g_CheckMembers[kCheckBolt], sizeof data.members);
    data.bolt = g_BoltData;
    d->SetData(data);
    return d;
}
