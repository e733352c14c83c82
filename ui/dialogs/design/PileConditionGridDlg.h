#pragma once
// The " 杭の条件 " page of the substructure members-to-check dialog (checks 4
// and 5): the section of each member read-only, and its pile width (one per
// axis with both axes), tip area, perimeter and, for the pile check, L', L
// and with bearing formula 11 the allowable bearing capacity. Width, tip
// area and perimeter are derived from the section where they are missing or
// where the row has just received a catalogue member. Shown units.

#include "input/SubstructureMemberPages.h"
#include "ui/dialogs/design/MemberRowsPage.h"

class CGridCtrl;
class CSubstructureMemberSettingDlg;

class CPileConditionGridDlg : public CMemberRowsPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30780;
    // The page edits the holder's members and pile members in place.
    CPileConditionGridDlg(CSubstructureMemberSettingDlg* holder, SMemberSection* members,
                          SPileMember (&pileMembers)[kMaxCheckMembers]);

    bool OnInitDialog() override;

    // value: width, tip area, perimeter, L', L from 0.
    void SelectCell(int value, int member);
    // The substructure check (0 or 1) the members are for, set before the
    // page opens.
    void SetKind(int kind) { m_kind = kind; }
    // The field-table row of a value column, which gives the column its
    // limits and its hint its range; None for the others.
    CheckFieldKey ColumnKey(int col) const;

protected:
    void CreateControls() override;

    void shapeRow(int grid, int row, bool used) override;
    void exchangeRows(int grid, int first, int end, bool collect) override;
    // A catalogue member derives its tips again.
    void putMember(int grid, int i, const SMemberSection& shown) override;
    QString cellHint(int col) const override;

private:
    void setupGrid();

    int m_kind = 0;
    // The holder's working copy of the pile members.
    SPileMember (&m_pileMembers)[kMaxCheckMembers];
    CGridCtrl* m_grid = nullptr;
    int m_dataColumns = 3;
    int m_reDeriveTips = -1;   // the row (member index) to derive again on the next fill

    PileColumnLayout m_layout{};
};
