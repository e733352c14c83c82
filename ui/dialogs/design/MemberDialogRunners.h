#pragma once
// The member screens as the frame's commands see them: the members-to-check
// dialog of checks 0 to 2 on the record-editing protocol, and the catalogue
// registration on the document. Runs go through the shell's prompt seam.

#include "input/MemberCommands.h"
#include "ui/dialogs/common/CommonDialogRunners.h"

class ProjectDocument;

class MemberSettingDialogRunner : public RecordDialog<MemberSettingData> {
public:
    MemberSettingDialogRunner(const ProjectDocument& document, common_dlg::DialogRunner run,
                              common_dlg::CommandPoster poster)
        : m_document(document), m_run(std::move(run)), m_poster(std::move(poster)) {}
    bool DoModal(MemberSettingData& data) override;

private:
    const ProjectDocument& m_document;
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
};

// 32825: the catalogue changes on OK only, with the member file when it changed.
bool RunMemberRegistration(ProjectDocument& document, const common_dlg::DialogRunner& run);
