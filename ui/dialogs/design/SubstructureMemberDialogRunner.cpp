/*
 * Runs the members dialog and, after IDOK, copies its count, members and allowables back.
 */
#include "ui/dialogs/design/SubstructureMemberDialogRunner.h"

#include "ui/dialogs/design/SubstructureMemberSettingDlg.h"

#include <cstring>

bool SubstructureMemberDialogRunner::DoModal(SubstructureMemberData& data) {
    CSubstructureMemberSettingDlg dlg(&m_document, m_run.frame());
    dlg.SetData(data);
    dlg.SetPoster(m_poster);
    if (m_run(dlg) != IDOK)
        return false;
    data.memberCount = dlg.MemberCount();
    std::memcpy(data.members, dlg.Members(), sizeof data.members);
    // Other kinds keep the caller's pile members; the copy covers the whole array, not just the
    // used rows.
    if (data.kind <= 1)
        std::memcpy(data.pileMembers, dlg.PileMembers(), sizeof data.pileMembers);
    data.allowables = dlg.Allowables();
    return true;
}
