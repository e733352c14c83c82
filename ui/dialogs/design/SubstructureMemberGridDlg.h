#pragma once
// The " 検討部材 " page of the substructure members-to-check dialog: the count
// of members (1 to 5, followed while typed) and one row per member, typed,
// picked with "参照" or dropped from the picker. 11 columns, or 14 with the
// weak-axis I, R and Z for the pile check with both axes. Shown units.

#include "data/ScreenFields.h"
#include "ui/dialogs/design/MemberRowsPage.h"

class CGridCtrl;
class CNumEdit;
class CNumSpinButton;
class CSubstructureMemberSettingDlg;

class CSubstructureMemberGridDlg : public CMemberRowsPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30778;
    // The page edits the holder's members in place.
    CSubstructureMemberGridDlg(CSubstructureMemberSettingDlg* holder, SMemberSection* members);

    bool OnInitDialog() override;

    // value: H, B, t1, t2, A, W, I, R, Z from 0.
    void SelectCell(int value, int member);
    // The substructure check (0 to 3) the members are for, set before the
    // page opens.
    void SetKind(int kind) { m_kind = kind; }
    // The field-table row of a value column (3 to the last), which gives the
    // column its limits and its hint its range; None for the others.
    CheckFieldKey ColumnKey(int col) const;

protected:
    void CreateControls() override;

    void shapeRow(int grid, int row, bool used) override;
    void exchangeRows(int grid, int first, int end, bool collect) override;
    QString cellHint(int col) const override;

private:
    void setupGrid();

    int m_kind = 0;
    int m_lastColumn = 11;   // 14 with the weak axis
    CGridCtrl* m_grid = nullptr;
    CNumEdit* m_count = nullptr;
    CNumSpinButton* m_spin = nullptr;

    int m_shapeList = 0;
};
