/*
 * Runs four load and reaction dialogs on behalf of the condition commands. Each run follows the
 * same path: build the dialog on the shell's frame, load it from the caller's record, run it
 * through m_run, and copy the results back only on IDOK. A cancelled run therefore returns false
 * with the record untouched.
 */
#include "ui/dialogs/design/ConditionDialogRunners.h"

#include "data/DesignRecords.h"
#include "ui/controls/ControlIds.h"
#include "ui/dialogs/design/DeadLoadSettingDlg.h"
#include "ui/dialogs/design/FreeLoadDlg.h"
#include "ui/dialogs/design/GirderReactionDlg.h"
#include "ui/dialogs/design/LiveLoadSettingDlg.h"

#include <cstring>

bool LiveLoadDialogRunner::DoModal(SLiveLoadSetting& data) {
    CLiveLoadSettingDlg dialog(m_design, m_run.frame());
    dialog.SetRecord(data);
    dialog.SetPoster(m_poster);
    if (m_run(dialog) != IDOK)
        return false;
    data = dialog.Record();
    return true;
}

bool DeadLoadDialogRunner::DoModal(DeadLoadData& data) {
    CDeadLoadSettingDlg dialog(m_run.frame());
    dialog.SetDesign(data.design);
    dialog.SetMiscLoads(data.miscCount, data.misc);
    dialog.SetSelfWeights(data.girderSelfWeight, data.supportSelfWeight);
    dialog.SetCatalogue(m_catalogue, m_catalogueCount);
    // The dialog calls the poster while its run is still active, before the results are copied
    // back below, so a posted command must wait until DoModal has returned.
    dialog.SetPoster(m_poster);
    if (m_run(dialog) != IDOK)
        return false;
    data.miscCount = dialog.MiscCount();
    // Copies the whole array, entries beyond miscCount included.
    std::memcpy(data.misc, dialog.MiscLoads(), sizeof data.misc);
    data.girderSelfWeight = dialog.GirderSelfWeight();
    data.supportSelfWeight = dialog.SupportSelfWeight();
    return true;
}

bool FreeLoadDialogRunner::DoModal(SFreeLoads& data) {
    CFreeLoadDlg dialog(m_run.frame());
    dialog.SetDesign(m_design);
    dialog.SetRecord(data);
    dialog.SetPoster(m_poster);
    if (m_run(dialog) != IDOK)
        return false;
    data = dialog.Record();
    return true;
}

bool GirderReactionDialogRunner::DoModal(SGirderReactions& data) {
    CGirderReactionDlg dialog(m_run.frame());
    dialog.SetRecord(data);
    // Read from the shape data at each run, so the dialog follows the current girder count.
    dialog.SetGirderCount(g_ShapeData.girderCount);
    dialog.SetPoster(m_poster);
    if (m_run(dialog) != IDOK)
        return false;
    data = dialog.Record();
    return true;
}
