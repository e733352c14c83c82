#pragma once
// The pile-head, embedment, bracing, tie and bolt screens as the condition
// commands see them: a modal run on the command's copy through the shell's
// prompt seam. Screens that lead on post the next screen's command.

#include "input/BoltDesign.h"
#include "input/PileDesignRules.h"
#include "ui/dialogs/common/CommonDialogRunners.h"

class ProjectDocument;

class EmbedmentDialogRunner : public RecordDialog<SPileHeadConditions> {
public:
    EmbedmentDialogRunner(common_dlg::DialogRunner run, common_dlg::CommandPoster poster)
        : m_run(std::move(run)), m_poster(std::move(poster)) {}
    bool DoModal(SPileHeadConditions& data) override;

private:
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
};

// The pile screen for pile calculation type 0, else the supporting-pile screen.
class PileConditionsDialogRunner : public RecordDialog<PileConditionsData> {
public:
    PileConditionsDialogRunner(common_dlg::DialogRunner run, common_dlg::CommandPoster poster)
        : m_run(std::move(run)), m_poster(std::move(poster)) {}
    bool DoModal(PileConditionsData& data) override;

private:
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
};

class BracingDialogRunner : public RecordDialog<BracingWorking> {
public:
    BracingDialogRunner(common_dlg::DialogRunner run, common_dlg::CommandPoster poster)
        : m_run(std::move(run)), m_poster(std::move(poster)) {}
    bool DoModal(BracingWorking& data) override;

private:
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
};

class BoltDialogRunner : public RecordDialog<BoltDesignData> {
public:
    BoltDialogRunner(const ProjectDocument& document, common_dlg::DialogRunner run)
        : m_document(document), m_run(std::move(run)) {}
    bool DoModal(BoltDesignData& data) override;

private:
    const ProjectDocument& m_document;
    common_dlg::DialogRunner m_run;
};
