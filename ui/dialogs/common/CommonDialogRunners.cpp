#include "ui/dialogs/common/CommonDialogRunners.h"

#include "ui/dialogs/common/CalcConditionDlg.h"
#include "ui/dialogs/common/HandrailLoadDlg.h"
#include "ui/dialogs/common/ShapeDataDlg.h"

// Every dialog is made without a parent window, on this stack, for one run.

bool ShapeDataDialogRunner::DoModal(SShapeData& data) {
    CShapeDataDlg dlg(0, nullptr);
    dlg.m_data = data;
    dlg.m_poster = m_poster;
    if (m_run(dlg) != IDOK)
        return false;
    data = dlg.m_data;
    return true;
}

bool CalcConditionDialogRunner::DoModal(SCalcConditions& data) {
    CCalcConditionDlg dlg(nullptr);
    dlg.m_data = data;
    dlg.m_poster = m_poster;
    if (m_run(dlg) != IDOK)
        return false;
    data = dlg.m_data;
    return true;
}

bool HandrailLoadDialogRunner::DoModal(SHandrailLoad& data) {
    CHandrailLoadDlg dlg(nullptr);
    dlg.m_data = data;
    if (m_run(dlg) != IDOK)
        return false;
    data = dlg.m_data;
    return true;
}
