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
    CDeadLoadSettingDlg dialog;
    dialog.design = data.design;
    dialog.miscCount = data.miscCount;
    std::memcpy(dialog.misc, data.misc, sizeof data.misc);
    dialog.girderSelfWeight = data.girderSelfWeight;
    dialog.supportSelfWeight = data.supportSelfWeight;
    dialog.m_catalogue = m_catalogue;
    dialog.m_catalogueCount = m_catalogueCount;
    dialog.m_poster = m_poster;
    if (m_run(dialog) != IDOK)
        return false;
    data.miscCount = dialog.miscCount;
    std::memcpy(data.misc, dialog.misc, sizeof data.misc);
    data.girderSelfWeight = dialog.girderSelfWeight;
    data.supportSelfWeight = dialog.supportSelfWeight;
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
    dialog.SetGirderCount(g_ShapeData.girderCount);
    dialog.SetPoster(m_poster);
    if (m_run(dialog) != IDOK)
        return false;
    data = dialog.Record();
    return true;
}
