#pragma once
// The soil-layer and bearing-formula screens as the input commands see them.

#include "data/input/InputCommands.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

class SoilLayerDialogRunner : public RecordDialog<SSoilLayers> {
public:
    explicit SoilLayerDialogRunner(common_dlg::CommandPoster poster) : m_poster(std::move(poster)) {}
    bool DoModal(SSoilLayers& data) override;

private:
    common_dlg::CommandPoster m_poster;
};

class BearingFormulaDialogRunner : public BearingFormulaDialog {
public:
    explicit BearingFormulaDialogRunner(common_dlg::CommandPoster poster) : m_poster(std::move(poster)) {}
    bool DoModal(BearingDialog dialog, int formulaKind, SBearingFormula& data) override;

private:
    common_dlg::CommandPoster m_poster;
};
