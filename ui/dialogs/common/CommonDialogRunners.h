#pragma once
// The common-data dialogs as the input commands see them: a modal run on a
// copy of the record. Dialogs that lead on to another screen post its command
// through the poster.

#include "data/input/InputCommands.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

class ShapeDataDialogRunner : public RecordDialog<SShapeData> {
public:
    explicit ShapeDataDialogRunner(common_dlg::CommandPoster poster) : m_poster(std::move(poster)) {}
    bool DoModal(SShapeData& data) override;

private:
    common_dlg::CommandPoster m_poster;
};

class CalcConditionDialogRunner : public RecordDialog<SCalcConditions> {
public:
    explicit CalcConditionDialogRunner(common_dlg::CommandPoster poster) : m_poster(std::move(poster)) {}
    bool DoModal(SCalcConditions& data) override;

private:
    common_dlg::CommandPoster m_poster;
};

class HandrailLoadDialogRunner : public RecordDialog<SHandrailLoad> {
public:
    bool DoModal(SHandrailLoad& data) override;
};
