#pragma once
// The members-to-check dialog of checks 0 to 2: the member page (the deck
// page for a floor of deck plates) and the allowable-stress page over
// working copies the frame fills before and reads after OK. Members are held
// in shown units while the dialog runs; OK gives them back in stored units,
// untouched values bit for bit.

#include "data/CheckRecords.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

class CPageTabCtrl;
class CReinforcedMemberGridDlg;
class CSteelAllowableStressGridDlg;
class CSuperstructureMemberGridDlg;

class CSuperstructureMemberSettingDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30770;
    static constexpr int kTabId = 1287;
    static constexpr int kShowAll = 1200;
    static constexpr int kPrevious = 3;
    static constexpr int kNext = 4;

    // catalogue: the document's member catalogue the picker and the drops read.
    CSuperstructureMemberSettingDlg(const SMemberSection* catalogue, int catalogueCount, QWidget* parent = nullptr);
    ~CSuperstructureMemberSettingDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    intptr_t OnAppMessage(unsigned msg, uintptr_t wParam, intptr_t lParam) override;
    void OnPrevious();
    void OnNext();
    void OnShowAll();
    // True when the input passed and the dialog ended with OK.
    bool SaveAndClose();
    void SetActiveTab(int index);
    // Puts the catalogue entry into row of the member page (tab 0) or the
    // allowable-stress page (tab 1); false when that page has no window.
    bool PutMemberIntoPage(int tab, int row, int index);

    bool DeckPlateMode() const;
    const SMemberSection* catalogue() const { return m_catalogue; }
    int catalogueCount() const { return m_catalogueCount; }

    // The working copies, stored units before OnInitDialog and after OK.
    int check = 0;
    int memberCount = 0;
    SMemberSection members[kMaxCheckMembers] = {};
    double adoptedUnitWeight[kMaxCheckMembers] = {};
    SDeckReinforcement reinforcement = {};
    int reinforceWithHSection = 0;   // check 0: the frame writes it on OK
    SCheckAllowables allowables = {};
    common_dlg::CommandPoster m_poster;

    CSuperstructureMemberGridDlg* m_memberPage = nullptr;
    CSteelAllowableStressGridDlg* m_allowablePage = nullptr;
    CReinforcedMemberGridDlg* m_deckPage = nullptr;
    CPageTabCtrl* m_tab = nullptr;

private:
    void takeMemberPage();
    CChildPageDlg* memberPage() const;
    void relay(unsigned msg, uintptr_t wParam, intptr_t lParam);

    SMemberSection m_storedMembers[kMaxCheckMembers] = {};
    const SMemberSection* m_catalogue;
    int m_catalogueCount;
};
