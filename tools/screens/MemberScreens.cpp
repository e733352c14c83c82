/*
 * Opens the member dialogs on a project document and returns them to the caller, who owns them.
 * Each opener first makes sure the document has a catalogue, then builds its dialog and clears the
 * page ids. The dialogs are given the document or its catalogue, so the document should outlive
 * them.
 */
#include "tools/screens/MemberScreens.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "input/MemberCommands.h"
#include "ui/dialogs/common/MemberPickerDlg.h"
#include "ui/dialogs/common/MemberRegistrationDlg.h"
#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"

#include <QDialog>

// Pages are named after their screen: several screens share the page templates.
static void unnameMemberPages(QDialog& d) {
    for (CChildPageDlg* page : d.findChildren<CChildPageDlg*>())
        page->m_nPageId = 0;
}

// The catalogue of the project's unit system, read when the project left it empty.
static void ensureCatalogue(ProjectDocument& document) {
    // A catalogue that already has entries is left alone, so the project's own one is not
    // replaced. The result of loading is not passed on to the caller.
    if (document.m_memberCatalogCount == 0)
        (void)document.LoadMemberCatalog();
}

std::unique_ptr<QDialog> openMemberSettingScreen(ProjectDocument& document, int check) {
    ensureCatalogue(document);
    MemberSettingData data;
    PrepareMemberSetting(check, data);
    auto d = std::make_unique<CSuperstructureMemberSettingDlg>(document.m_memberCatalog,
                                                               document.m_memberCatalogCount);
    d->SetData(data);
    unnameMemberPages(*d);
    return d;
}

std::unique_ptr<QDialog> openMemberPickerScreen(ProjectDocument& document, int mode) {
    ensureCatalogue(document);
    // Mode 0 asks for the first catalogue entry; the other modes start from a value-initialised
    // section.
    const SMemberSection request = mode == 0 ? document.m_memberCatalog[0] : SMemberSection{};
    auto d = std::make_unique<CMemberPickerDlg>(request, nullptr, mode, document.m_memberCatalog,
                                                document.m_memberCatalogCount);
    unnameMemberPages(*d);
    return d;
}

std::unique_ptr<QDialog> openMemberRegistrationScreen(ProjectDocument& document) {
    ensureCatalogue(document);
    auto d = std::make_unique<CMemberRegistrationDlg>(document);
    unnameMemberPages(*d);
    return d;
}
