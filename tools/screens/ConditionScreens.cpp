/*
 * Builds condition dialogs and fills them from the global project records, then returns each one
 * to the caller, who owns it and shows it. The design number indexes the record arrays directly,
 * so it must be a valid index there. The live-load and dead-load screens also have their page ids
 * cleared once they are filled.
 */
#include "tools/screens/ConditionScreens.h"

#include "data/DefaultFiles.h"
#include "data/DesignRecords.h"
#include "input/ConditionCommands.h"
#include "platform/Text.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/design/DeadLoadSettingDlg.h"
#include "ui/dialogs/design/FreeLoadDlg.h"
#include "ui/dialogs/design/GirderReactionDlg.h"
#include "ui/dialogs/design/LiveLoadSettingDlg.h"
#include "ui/dialogs/design/MiscLoadListDlg.h"

#include <string>
#include <vector>

namespace {

template <class Dialog>
void unnamePages(Dialog& d) {
    // The search also reaches nested pages, but only pages that exist by now; one created later
    // keeps its id.
    for (CChildPageDlg* page : d.template findChildren<CChildPageDlg*>())
        page->m_nPageId = 0;
}

} // namespace

std::unique_ptr<QDialog> openLiveLoadScreen(int design) {
    auto d = std::make_unique<CLiveLoadSettingDlg>(design);
    d->SetRecord(g_LiveLoadSettings[design]);
    unnamePages(*d);
    return d;
}

std::unique_ptr<QDialog> openDeadLoadScreen(int design) {
    // The presets come before the record's fields are handed over, or the dialog would get the
    // values from before them.
    ApplyDeadLoadPresets(design);
    const SCheckDeadLoad& stored = g_CheckDeadLoads[design];
    auto d = std::make_unique<CDeadLoadSettingDlg>();
    d->SetDesign(design);
    d->SetMiscLoads(stored.miscCount, stored.misc);
    d->SetSelfWeights(stored.girderSelfWeight, stored.supportSelfWeight);
    unnamePages(*d);
    return d;
}

std::unique_ptr<QDialog> openFreeLoadScreen(int design) {
    auto d = std::make_unique<CFreeLoadDlg>();
    d->SetDesign(design);
    d->SetRecord(g_FreeLoads[design]);
    return d;
}

std::unique_ptr<QDialog> openGirderReactionScreen() {
    auto d = std::make_unique<CGirderReactionDlg>();
    d->SetRecord(g_GirderReactions);
    d->SetGirderCount(g_ShapeData.girderCount);
    return d;
}

std::unique_ptr<QDialog> openMiscLoadList() {
    auto d = std::make_unique<CMiscLoadListDlg>();
    std::vector<std::string> stored;
    ReadMiscLoadNames(&stored);
    QStringList names;
    // QString::fromStdString reads its bytes as UTF-8, so the stored names are converted first.
    for (const std::string& n : stored)
        names << QString::fromStdString(halvane::text::toUtf8(n));
    d->SetNames(names);
    return d;
}

std::unique_ptr<QDialog> openNewName() {
    return std::make_unique<CNewNameDlg>();
}
