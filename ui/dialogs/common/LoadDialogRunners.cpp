#include "ui/dialogs/common/LoadDialogRunners.h"

#include "ui/controls/ControlMessages.h"
#include "ui/dialogs/common/CrawlerCraneDlg.h"
#include "ui/dialogs/common/LLoadDlg.h"
#include "ui/dialogs/common/TLoadDlg.h"
#include "ui/dialogs/common/TruckCraneDlg.h"

namespace {

template <class Dialog, class Record>
bool runOnCopy(Dialog& dialog, Record& data) {
    dialog.m_data = data;
    if (dialog.exec() != IDOK)
        return false;
    data = dialog.m_data;
    return true;
}

} // namespace

bool TLoadDialogRunner::DoModal(STLoad& data) {
    if (m_kind == 0) {
        COldTLoadDlg dialog(m_parent);
        return runOnCopy(dialog, data);
    }
    CTLoadDlg dialog(m_kind, m_parent);
    return runOnCopy(dialog, data);
}

bool LLoadDialogRunner::DoModal(SLLoad& data) {
    if (m_kind == 0) {
        COldLLoadDlg dialog(m_parent);
        return runOnCopy(dialog, data);
    }
    CLLoadDlg dialog(m_kind, m_parent);
    return runOnCopy(dialog, data);
}

bool CrawlerCraneDialogRunner::DoModal(SCrawlerCrane& data) {
    CCrawlerCraneDlg dialog(m_parent);
    return runOnCopy(dialog, data);
}

bool TruckCraneDialogRunner::DoModal(STruckCrane& data) {
    CTruckCraneDlg dialog(0, m_parent);
    return runOnCopy(dialog, data);
}

void RunCrawlerCraneRegistration(QWidget* parent) {
    CCrawlerCraneDlg dialog(parent);
    dialog.m_registerMode = 1;
    dialog.exec();
}

void RunTruckCraneRegistration(QWidget* parent) {
    CTruckCraneDlg dialog(0, parent);
    dialog.m_registerMode = 1;
    dialog.exec();
}
