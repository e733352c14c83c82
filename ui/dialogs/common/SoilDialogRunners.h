/*
 * Declares two adapters that let input commands open dialogs through abstract interfaces. Each
 * keeps the runner and poster given at construction and uses them again for every dialog it opens.
 */
#pragma once
// The soil-layer and bearing-formula screens as the input commands see them.

#include "input/InputCommands.h"
#include "ui/dialogs/common/CommonDialogRunners.h"

class SoilLayerDialogRunner : public RecordDialog<SSoilLayers> {
public:
    SoilLayerDialogRunner(common_dlg::DialogRunner run, common_dlg::CommandPoster poster)
        : m_run(std::move(run)), m_poster(std::move(poster)) {}
    // True means data now holds the edited record; false means it was left alone.
    bool DoModal(SSoilLayers& data) override;

private:
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
};

class BearingFormulaDialogRunner : public BearingFormulaDialog {
public:
    BearingFormulaDialogRunner(common_dlg::DialogRunner run, common_dlg::CommandPoster poster)
        : m_run(std::move(run)), m_poster(std::move(poster)) {}
    bool DoModal(BearingDialog dialog, int formulaKind, SBearingFormula& data) override;

private:
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
};
