#pragma once
// The common-data dialogs as the input commands see them: a modal run on a
// copy of the record. Dialogs that lead on to another screen post its command
// through the poster; the run itself goes through the shell's prompt seam, so
// tests can answer the dialog.

#include "input/InputCommands.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

#include <functional>
#include <type_traits>
#include <utility>

class QDialog;
class QWidget;

namespace common_dlg {
// Runs a dialog modally; QDialog::Accepted (IDOK) or Rejected. It carries the
// window the dialogs are made over (the frame; none in a test's run).
class DialogRunner {
public:
    DialogRunner() = default;
    template <class Run>
        requires std::is_invocable_r_v<int, Run&, QDialog&>
    DialogRunner(Run run, QWidget* frame = nullptr) : m_run(std::move(run)), m_frame(frame) {}

    int operator()(QDialog& dialog) const { return m_run(dialog); }
    QWidget* frame() const { return m_frame; }

private:
    std::function<int(QDialog&)> m_run;
    QWidget* m_frame = nullptr;
};
} // namespace common_dlg

class ShapeDataDialogRunner : public RecordDialog<SShapeData> {
public:
    ShapeDataDialogRunner(common_dlg::DialogRunner run, common_dlg::CommandPoster poster)
        : m_run(std::move(run)), m_poster(std::move(poster)) {}
    bool DoModal(SShapeData& data) override;

private:
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
};

class CalcConditionDialogRunner : public RecordDialog<SCalcConditions> {
public:
    CalcConditionDialogRunner(common_dlg::DialogRunner run, common_dlg::CommandPoster poster)
        : m_run(std::move(run)), m_poster(std::move(poster)) {}
    bool DoModal(SCalcConditions& data) override;

private:
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
};

class HandrailLoadDialogRunner : public RecordDialog<SHandrailLoad> {
public:
    explicit HandrailLoadDialogRunner(common_dlg::DialogRunner run) : m_run(std::move(run)) {}
    bool DoModal(SHandrailLoad& data) override;

private:
    common_dlg::DialogRunner m_run;
};
