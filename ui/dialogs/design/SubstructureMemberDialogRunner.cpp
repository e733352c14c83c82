#include "ui/dialogs/design/SubstructureMemberDialogRunner.h"

#include "ui/dialogs/design/SubstructureMemberSettingDlg.h"

#include <cstring>

bool SubstructureMemberDialogRunner::DoModal(SubstructureMemberData& data) {
    CSubstructureMemberSettingDlg dlg(&m_document, nullptr);
    dlg.kind = data.kind;
    dlg.memberCount = data.memberCount;
    std::memcpy(dlg.members, data.members, sizeof data.members);
    std::memcpy(dlg.pileMembers, data.pileMembers, sizeof data.pileMembers);
    dlg.allowables = data.allowables;
    dlg.m_poster = m_poster;
    if (m_run(dlg) != IDOK)
        return false;
    data.memberCount = dlg.memberCount;
    std::memcpy(data.members, dlg.members, sizeof data.members);
    if (data.kind <= 1)
        std::memcpy(data.pileMembers, dlg.pileMembers, sizeof data.pileMembers);
    data.allowables = dlg.allowables;
    return true;
}
