#pragma once
// The member-section page of the members-to-check dialog: the count of
// members (1 to 5, followed while typed) and one grid row per member, filled
// by typing, by the member picker ("参照") or by a picker row dropped on it.
// Values are in shown units (the holder converts).

#include "ui/dialogs/design/MemberRowsPage.h"

class CGridCtrl;
class CNumEdit;
class CNumSpinButton;
class CSuperstructureMemberSettingDlg;

class CSuperstructureMemberGridDlg : public CMemberRowsPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30769;
    static constexpr int kGridId = 1290;
    static constexpr int kRows = 7;
    // The page edits the holder's members and adopted unit weights in place.
    CSuperstructureMemberGridDlg(CSuperstructureMemberSettingDlg* holder, SMemberSection* members,
                                 double (&adoptedUnitWeight)[kMaxCheckMembers]);

    bool OnInitDialog() override;

    void SelectMemberCell(int field, int member);
    // The check the members are for, set before the page opens.
    void SetCheck(int check) { m_check = check; }

protected:
    void CreateControls() override;
    void shapeRow(int grid, int row, bool used) override;
    void exchangeRows(int grid, int first, int end, bool collect) override;
    // A catalogue member comes with its standard unit weight only.
    void putMember(int grid, int i, const SMemberSection& shown) override;
    QString cellHint(int col) const override;

private:
    int m_check = 0;
    // The holder's working copy of the adopted unit weights.
    double (&m_adoptedUnitWeight)[kMaxCheckMembers];
    CGridCtrl* m_grid = nullptr;
    CNumEdit* m_count = nullptr;
    CNumSpinButton* m_spin = nullptr;
    member_dlg::MemberGridLayout m_layout;
};
