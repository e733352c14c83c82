/*
 * Runs the two member screens modally through the given run object. The settings runner loads a
 * record into its dialog and copies the results back only when the run returns IDOK.
 */
#include "ui/dialogs/design/MemberDialogRunners.h"

#include "data/ProjectDocument.h"
#include "ui/dialogs/common/MemberRegistrationDlg.h"
#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"

#include <cstring>

bool MemberSettingDialogRunner::DoModal(MemberSettingData& data) {
    CSuperstructureMemberSettingDlg dlg(m_document.m_memberCatalog, m_document.m_memberCatalogCount, m_run.frame());
    dlg.SetData(data);
    dlg.SetPoster(m_poster);
    if (m_run(dlg) != IDOK)
        return false;
    data.memberCount = dlg.MemberCount();
    // The size comes from the record, so the copy does not depend on memberCount.
    std::memcpy(data.members, dlg.Members(), sizeof data.members);
    std::memcpy(data.memberValue, dlg.AdoptedUnitWeights(), sizeof data.memberValue);
    data.allowables = dlg.Allowables();
    // For any other check the reinforcement fields keep the values they came in with.
    if (data.check == 0) {
        data.reinforcement = dlg.Reinforcement();
        data.reinforceWithHSection = dlg.ReinforceWithHSection();
    }
    return true;
}

bool RunMemberRegistration(ProjectDocument& document, const common_dlg::DialogRunner& run) {
    CMemberRegistrationDlg dlg(document, run.frame());
    return run(dlg) == IDOK;
}
