/*
 * Runs the load and crane dialogs as editors of one record. The kind picks the dialog class, the
 * dialog works on its own copy, and the caller's record changes only after OK. The registration
 * functions run the crane dialogs without a record and ignore the result.
 */
#include "ui/dialogs/common/LoadDialogRunners.h"

#include "ui/controls/ControlIds.h"
#include "ui/dialogs/common/CrawlerCraneDlg.h"
#include "ui/dialogs/common/LLoadDlg.h"
#include "ui/dialogs/common/TLoadDlg.h"
#include "ui/dialogs/common/TruckCraneDlg.h"

namespace {

template <class Dialog, class Record>
bool runOnCopy(const common_dlg::DialogRunner& run, Dialog& dialog, Record& data) {
    dialog.SetData(data);
    if (run(dialog) != IDOK)
        return false;
    // Data() refers into the dialog, so the record is copied while the dialog still exists; on any
    // other result data stays as it was.
    data = dialog.Data();
    return true;
}

} // namespace

// Kind 0 has a dialog class of its own; other kinds go to the constructor of the shared one.
bool TLoadDialogRunner::DoModal(STLoad& data) {
    if (m_kind == 0) {
        COldTLoadDlg dialog(m_run.frame());
        return runOnCopy(m_run, dialog, data);
    }
    CTLoadDlg dialog(m_kind, m_run.frame());
    return runOnCopy(m_run, dialog, data);
}

bool LLoadDialogRunner::DoModal(SLLoad& data) {
    if (m_kind == 0) {
        COldLLoadDlg dialog(m_run.frame());
        return runOnCopy(m_run, dialog, data);
    }
    CLLoadDlg dialog(m_kind, m_run.frame());
    return runOnCopy(m_run, dialog, data);
}

bool CrawlerCraneDialogRunner::DoModal(SCrawlerCrane& data) {
    CCrawlerCraneDlg dialog(m_run.frame());
    return runOnCopy(m_run, dialog, data);
}

bool TruckCraneDialogRunner::DoModal(STruckCrane& data) {
    CTruckCraneDlg dialog(0, m_run.frame());
    return runOnCopy(m_run, dialog, data);
}

void RunCrawlerCraneRegistration(const common_dlg::DialogRunner& run) {
    CCrawlerCraneDlg dialog(run.frame());
    dialog.SetRegisterMode(1);
    run(dialog);
}

void RunTruckCraneRegistration(const common_dlg::DialogRunner& run) {
    CTruckCraneDlg dialog(0, run.frame());
    dialog.SetRegisterMode(1);
    run(dialog);
}
