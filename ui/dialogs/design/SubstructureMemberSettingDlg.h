#pragma once
// The members-to-check dialog of checks 4 to 7 ("検討部材の設定"): the member
// page, and the pile-condition and pile allowable-stress pages (checks 4 and
// 5) or the brace allowable-stress page (checks 6 and 7), kept in step over
// one working copy that the frame fills before and reads after OK. Members
// and pile members are in shown units while the dialog runs; OK gives them
// back in record units, untouched values bit for bit.

#include "data/CheckRecords.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

class CBraceAllowableStressGridDlg;
class CPageTabCtrl;
class CPileAllowableStressGridDlg;
class CPileConditionGridDlg;
class CSubstructureMemberGridDlg;
class ProjectDocument;

class CSubstructureMemberSettingDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30779;
    static constexpr int kTabId = 1287;
    static constexpr int kShowAll = 1200;
    static constexpr int kDataLink = 1319;
    static constexpr int kPrevious = 3;
    static constexpr int kNext = 4;

    // document: its member catalogue feeds the picker, the drops and the
    // weak-axis search; may be null (no catalogue).
    explicit CSubstructureMemberSettingDlg(const ProjectDocument* document, QWidget* parent = nullptr);
    ~CSubstructureMemberSettingDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    intptr_t OnAppMessage(unsigned msg, uintptr_t wParam, intptr_t lParam) override;
    void OnPrevious();
    void OnNext();
    void OnShowAll();
    void OnDataLink();
    // True when the input passed and the dialog ended with OK.
    bool SaveAndClose();
    void DistributeMembers();
    // target 0 member page, 1 pile-condition (kinds 0, 1) or brace page
    // (kinds 2, 3), 2 pile allowable-stress page; true when that page has a
    // window and took the member.
    bool ApplyMemberToPage(int target, int row, int index);
    void SetActiveTab(int index);
    int ActiveTab() const;

    const SMemberSection* catalogue() const;
    int catalogueCount() const;
    // The weak-axis values of a catalogue member from its paired entry.
    void findWeakAxis(SMemberSection* member) const;

    // The working copy: record units before OnInitDialog and after OK.
    int kind = 0;
    int memberCount = 0;
    SMemberSection members[kMaxCheckMembers] = {};
    SPileMember pileMembers[kMaxCheckMembers] = {};
    SCheckAllowables allowables = {};
    common_dlg::CommandPoster m_poster;

    CSubstructureMemberGridDlg* memberPage = nullptr;
    CPileConditionGridDlg* pileConditionPage = nullptr;
    CPileAllowableStressGridDlg* pileAllowablePage = nullptr;
    CBraceAllowableStressGridDlg* braceAllowablePage = nullptr;
    CPageTabCtrl* m_tab = nullptr;

private:
    void ToDisplayUnits();
    void CollectPages();
    bool countFieldBad() const;
    void relay(unsigned msg, uintptr_t wParam, intptr_t lParam);
    CChildPageDlg* pageOfTab(int tab) const;
    void fieldHint(int id, intptr_t lParam);

    const ProjectDocument* m_document;
    SMemberSection m_storedMembers[kMaxCheckMembers] = {};
    SPileMember m_storedPiles[kMaxCheckMembers] = {};
};
