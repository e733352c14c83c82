#pragma once
// The members-to-check dialog of checks 4 to 7 on the record-editing
// protocol; runs go through the shell's prompt seam.

#include "input/SubstructureMemberPages.h"
#include "ui/dialogs/common/CommonDialogRunners.h"

class ProjectDocument;

class SubstructureMemberDialogRunner : public RecordDialog<SubstructureMemberData> {
public:
    SubstructureMemberDialogRunner(const ProjectDocument& document, common_dlg::DialogRunner run,
                                   common_dlg::CommandPoster poster)
        : m_document(document), m_run(std::move(run)), m_poster(std::move(poster)) {}
    bool DoModal(SubstructureMemberData& data) override;

private:
    const ProjectDocument& m_document;
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
};
