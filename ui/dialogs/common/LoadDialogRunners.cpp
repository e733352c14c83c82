#include "ui/dialogs/common/LoadDialogRunners.h"

#include "ui/controls/ControlIds.h"
#include "ui/dialogs/common/CrawlerCraneDlg.h"
#include "ui/dialogs/common/LLoadDlg.h"
#include "ui/dialogs/common/TLoadDlg.h"
#include "ui/dialogs/common/TruckCraneDlg.h"

namespace {

template <class Dialog, class Record>
bool runOnCopy(const common_dlg::DialogRunner& run, Dialog& dialog, Record& data) {
    dialog.m_data = data;
    if (run(dialog) != IDOK)
        return false;
    data = dialog.m_data;
    return true;
}

} // namespace

bool TLoadDialogRunner::DoModal(STLoad& data) {
    if (m_kind == 0) {
        COldTLoadDlg dialog;
        return runOnCopy(m_run, dialog, data);
    }
    CTLoadDlg dialog(m_kind);
    return runOnCopy(m_run, dialog, data);
}

bool LLoadDialogRunner::DoModal(SLLoad& data) {
    if (m_kind == 0) {
        COldLLoadDlg dialog;
        return runOnCopy(m_run, dialog, data);
    }
    CLLoadDlg dialog(m_kind);
    return runOnCopy(m_run, dialog, data);
}

bool CrawlerCraneDialogRunner::DoModal(SCrawlerCrane& data) {
    CCrawlerCraneDlg dialog;
    return runOnCopy(m_run, dialog, data);
}

bool TruckCraneDialogRunner::DoModal(STruckCrane& data) {
    CTruckCraneDlg dialog(0);
    return runOnCopy(m_run, dialog, data);
}

void RunCrawlerCraneRegistration(const common_dlg::DialogRunner& run) {
    CCrawlerCraneDlg dialog;
    dialog.m_registerMode = 1;
    run(dialog);
}

void RunTruckCraneRegistration(const common_dlg::DialogRunner& run) {
    CTruckCraneDlg dialog(0);
    dialog.m_registerMode = 1;
    run(dialog);
}
