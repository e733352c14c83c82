/*
 * Runs each common-data dialog once over a copy of the caller's record. The edited copy goes back
 * only when the run ends with IDOK, so any other answer leaves the record untouched. Where a
 * dialog takes a poster, it gets it before the run starts.
 */
#include "ui/dialogs/common/CommonDialogRunners.h"

#include "ui/dialogs/common/CalcConditionDlg.h"
#include "ui/dialogs/common/HandrailLoadDlg.h"
#include "ui/dialogs/common/ShapeDataDlg.h"

// Every dialog is made over the runner's frame, on this stack, for one run.

bool ShapeDataDialogRunner::DoModal(SShapeData& data) {
    CShapeDataDlg dlg(0, m_run.frame());
    dlg.SetData(data);
    dlg.SetPoster(m_poster);
    if (m_run(dlg) != IDOK)
        return false;
    data = dlg.Data();
    return true;
}

bool CalcConditionDialogRunner::DoModal(SCalcConditions& data) {
    CCalcConditionDlg dlg(m_run.frame());
    dlg.SetData(data);
    dlg.SetPoster(m_poster);
    if (m_run(dlg) != IDOK)
        return false;
    data = dlg.Data();
    return true;
}

bool HandrailLoadDialogRunner::DoModal(SHandrailLoad& data) {
    CHandrailLoadDlg dlg(m_run.frame());
    dlg.SetData(data);
    if (m_run(dlg) != IDOK)
        return false;
    data = dlg.Data();
    return true;
}
