/*
 * Opens the member-setting dialog with data prepared for one kind of member, after making sure
 * that the document has a catalogue.
 */
#include "tools/screens/SubstructureMemberScreens.h"

#include "data/ProjectDocument.h"
#include "input/SubstructureMemberPages.h"
#include "ui/dialogs/design/SubstructureMemberSettingDlg.h"

#include <QDialog>

std::unique_ptr<QDialog> openSubstructureMemberScreen(ProjectDocument& document, int kind) {
    // Loads only while the catalogue is empty. The result is dropped, so the dialog is built even
    // if loading fails.
    if (document.m_memberCatalogCount == 0)
        (void)document.LoadMemberCatalog();
    SubstructureMemberData data;
    PrepareSubstructureMemberSetting(kind, data);
    auto d = std::make_unique<CSubstructureMemberSettingDlg>(&document);
    d->SetData(data);
    // Pages are named after their screen: several screens share the page templates.
    for (CChildPageDlg* page : d->findChildren<CChildPageDlg*>())
        page->m_nPageId = 0;
    return d;
}
