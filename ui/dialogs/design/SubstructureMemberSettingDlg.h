#pragma once
// The members-to-check dialog of checks 4 to 7 ("検討部材の設定"): the member
// page, and the pile-condition and pile allowable-stress pages (checks 4 and
// 5) or the brace allowable-stress page (checks 6 and 7), kept in step over
// one working copy that the frame fills before and reads after OK. Members
// and pile members are in shown units while the dialog runs; OK gives them
// back in record units, untouched values bit for bit.

#include "data/CheckRecords.h"
#include "input/SubstructureMemberPages.h"
#include "ui/dialogs/design/MemberSettingDlg.h"

#include <array>

class CBraceAllowableStressGridDlg;
class CPileAllowableStressGridDlg;
class CPileConditionGridDlg;
class CSubstructureMemberGridDlg;
class ProjectDocument;

class CSubstructureMemberSettingDlg : public CMemberSettingDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30779;
    static constexpr int kDataLink = 1319;

    // document: its member catalogue feeds the picker, the drops and the
    // weak-axis search; may be null (no catalogue).
    explicit CSubstructureMemberSettingDlg(const ProjectDocument* document, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void OnFieldFocus(int control, int other) override;
    void OnTabChanged(int tab, int current, int previous) override;
    void OnDataLink();
    bool SaveAndClose() override;
    void DistributeMembers();
    // target 0 member page, 1 pile-condition (kinds 0, 1) or brace page
    // (kinds 2, 3), 2 pile allowable-stress page; true when that page has a
    // window and took the member.
    bool ApplyMemberToPage(int target, int row, int index);
    int ActiveTab() const;
    void MemberTaken(CMemberRowsPage* page, int row, int index) override;

    // A catalogue entry as every page shows it: in shown units, with its
    // weak-axis values from the paired entry when the pile check designs
    // both axes.
    SMemberSection shownCatalogMember(const SMemberSection& entry) const override;

    // The working copy in record units, set before the run; after OK the
    // members and allowables with the pile members below.
    void SetData(const SubstructureMemberData& data);
    const SPileMember (&PileMembers() const)[kMaxCheckMembers] { return m_pileMembers; }

    CSubstructureMemberGridDlg* MemberPage() const { return m_memberPage; }

protected:
    CChildPageDlg* memberTabPage() const override;
    CChildPageDlg* frontPage() const override;
    int hiddenWidth() const override;

private:
    void ToDisplayUnits();
    std::array<CMemberRowsPage*, 4> pages() const;
    void CollectPages();
    CChildPageDlg* pageOfTab(int tab) const;
    void fieldHint(int id, int other);

    // The rest of the working copy; each page is handed the parts it reads
    // and writes when it is made.
    int m_kind = 0;
    SPileMember m_pileMembers[kMaxCheckMembers] = {};

    CSubstructureMemberGridDlg* m_memberPage = nullptr;
    CPileConditionGridDlg* m_pileConditionPage = nullptr;
    CPileAllowableStressGridDlg* m_pileAllowablePage = nullptr;
    CBraceAllowableStressGridDlg* m_braceAllowablePage = nullptr;

    const ProjectDocument* m_document;
    SMemberSection m_storedMembers[kMaxCheckMembers] = {};
    SPileMember m_storedPiles[kMaxCheckMembers] = {};
};
