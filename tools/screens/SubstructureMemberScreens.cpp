#include "tools/screens/SubstructureMemberScreens.h"

#include "data/ProjectDocument.h"
#include "input/SubstructureMemberPages.h"
#include "ui/dialogs/design/BraceAllowableStressGridDlg.h"
#include "ui/dialogs/design/PileAllowableStressGridDlg.h"
#include "ui/dialogs/design/PileConditionGridDlg.h"
#include "ui/dialogs/design/SubstructureMemberGridDlg.h"
#include "ui/dialogs/design/SubstructureMemberSettingDlg.h"

#include <QDialog>

#include <cstring>

std::unique_ptr<QDialog> openSubstructureMemberScreen(ProjectDocument& document, int kind) {
    if (document.m_memberCatalogCount == 0)
        (void)document.LoadMemberCatalog();
    SubstructureMemberData data;
    PrepareSubstructureMemberSetting(kind, data);
    auto d = std::make_unique<CSubstructureMemberSettingDlg>(&document);
    d->kind = data.kind;
    d->memberCount = data.memberCount;
    std::memcpy(d->members, data.members, sizeof data.members);
    std::memcpy(d->pileMembers, data.pileMembers, sizeof data.pileMembers);
    d->allowables = data.allowables;
    d->memberPage->m_nPageId = 0;
    d->pileConditionPage->m_nPageId = 0;
    d->pileAllowablePage->m_nPageId = 0;
    d->braceAllowablePage->m_nPageId = 0;
    return d;
}
