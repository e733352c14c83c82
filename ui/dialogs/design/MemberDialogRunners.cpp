#include "ui/dialogs/design/MemberDialogRunners.h"

#include "data/ProjectDocument.h"
#include "ui/dialogs/common/MemberRegistrationDlg.h"
#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"

#include <cstring>

bool MemberSettingDialogRunner::DoModal(MemberSettingData& data) {
    CSuperstructureMemberSettingDlg dlg(m_document.m_memberCatalog, m_document.m_memberCatalogCount, nullptr);
    dlg.check = data.check;
    dlg.memberCount = data.memberCount;
    std::memcpy(dlg.members, data.members, sizeof data.members);
    std::memcpy(dlg.adoptedUnitWeight, data.memberValue, sizeof data.memberValue);
    dlg.reinforcement = data.reinforcement;
    dlg.reinforceWithHSection = data.reinforceWithHSection;
    dlg.allowables = data.allowables;
    dlg.m_poster = m_poster;
    if (m_run(dlg) != IDOK)
        return false;
    data.memberCount = dlg.memberCount;
    std::memcpy(data.members, dlg.members, sizeof data.members);
    std::memcpy(data.memberValue, dlg.adoptedUnitWeight, sizeof data.memberValue);
    data.allowables = dlg.allowables;
    if (data.check == 0) {
        data.reinforcement = dlg.reinforcement;
        data.reinforceWithHSection = dlg.reinforceWithHSection;
    }
    return true;
}

bool RunMemberRegistration(ProjectDocument& document, const common_dlg::DialogRunner& run) {
    CMemberRegistrationDlg dlg(document, run.frame());
    return run(dlg) == IDOK;
}
