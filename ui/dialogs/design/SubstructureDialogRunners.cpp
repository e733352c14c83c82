/*
 * Each runner builds its dialog on the frame, loads it with the caller's data, shows it through
 * m_run and copies the result back only when that returns IDOK. On any other result it writes
 * nothing back and returns false, so the caller can treat false as no change.
 */
#include "ui/dialogs/design/SubstructureDialogRunners.h"

#include "data/ProjectDocument.h"
#include "ui/controls/ControlIds.h"
#include "ui/dialogs/design/BoltDesignDlg.h"
#include "ui/dialogs/design/BracingDesignDlg.h"
#include "ui/dialogs/design/EmbedmentDesignDlg.h"
#include "ui/dialogs/design/PileDesignDlg.h"
#include "ui/dialogs/design/SupportPileDesignDlg.h"

#include <memory>

bool EmbedmentDialogRunner::DoModal(SPileHeadConditions& data) {
    CEmbedmentDesignDlg dialog(m_run.frame());
    dialog.SetRecord(data);
    dialog.SetPoster(m_poster);
    if (m_run(dialog) != IDOK)
        return false;
    data = dialog.Record();
    return true;
}

bool PileConditionsDialogRunner::DoModal(PileConditionsData& data) {
    std::unique_ptr<CPileHeadConditionDlg> dialog;
    // Both screens share the base CPileHeadConditionDlg, so the steps below serve either. The type
    // is read once, before opening; changing it inside the dialog does not swap the screen.
    if (data.conditions.pileCalcType == 0)
        dialog = std::make_unique<CPileDesignDlg>(m_run.frame());
    else
        dialog = std::make_unique<CSupportPileDesignDlg>(m_run.frame());
    dialog->SetRecord(data.record);
    dialog->SetConditions(data.conditions);
    dialog->SetPoster(m_poster);
    if (m_run(*dialog) != IDOK)
        return false;
    data.record = dialog->Record();
    data.conditions = dialog->Conditions();
    return true;
}

bool BracingDialogRunner::DoModal(BracingWorking& data) {
    // The tie mode is handed over at construction, ahead of the rest of the working data.
    CBracingDesignDlg dialog(data.tieMode, m_run.frame());
    dialog.SetWorking(data);
    dialog.SetPoster(m_poster);
    if (m_run(dialog) != IDOK)
        return false;
    data = dialog.Working();
    return true;
}

bool BoltDialogRunner::DoModal(BoltDesignData& data) {
    CBoltDesignDlg dialog(m_document.m_memberCatalog, m_document.m_memberCatalogCount, m_run.frame());
    dialog.SetData(data);
    if (m_run(dialog) != IDOK)
        return false;
    data = dialog.Data();
    return true;
}
