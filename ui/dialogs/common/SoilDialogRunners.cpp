/*
 * Opens the soil-layer and bearing-formula dialogs for the input commands. Each DoModal loads the
 * caller's record and the command poster into a new dialog and runs it through m_run. The record
 * is written back only when the run returns IDOK; after any other result the caller's data is as
 * it was.
 */
#include "ui/dialogs/common/SoilDialogRunners.h"

#include "ui/dialogs/common/BearingFormulaDlg.h"
#include "ui/dialogs/common/SoilLayerDlg.h"

#include <memory>

bool SoilLayerDialogRunner::DoModal(SSoilLayers& data) {
    CSoilLayerDlg dlg(m_run.frame());
    dlg.SetData(data);
    dlg.SetPoster(m_poster);
    if (m_run(dlg) != IDOK)
        return false;
    data = dlg.Data();
    return true;
}

// Returns null for BearingDialog::None, which DoModal turns into false without running anything.
static std::unique_ptr<CBearingFormulaDlgBase> makeBearingDialog(BearingDialog which, QWidget* parent) {
    switch (which) {
    case BearingDialog::Terzaghi:
        return std::make_unique<CTerzaghiBearingDlg>(parent);
    case BearingDialog::Coefficients:
        return std::make_unique<CBearingCoefficientsDlg>(parent);
    case BearingDialog::AlphaQd:
        return std::make_unique<CBearingAlphaQdDlg>(parent);
    case BearingDialog::AlphaN:
        return std::make_unique<CBearingAlphaNDlg>(parent);
    case BearingDialog::K:
        return std::make_unique<CBearingKDlg>(parent);
    case BearingDialog::None:
        break;
    }
    return nullptr;
}

bool BearingFormulaDialogRunner::DoModal(BearingDialog which, int formulaKind, SBearingFormula& data) {
    std::unique_ptr<CBearingFormulaDlgBase> dlg = makeBearingDialog(which, m_run.frame());
    if (!dlg)
        return false;
    dlg->SetData(data);
    dlg->SetFormulaKind(formulaKind);
    dlg->SetPoster(m_poster);
    if (m_run(*dlg) != IDOK)
        return false;
    data = dlg->Data();
    return true;
}
