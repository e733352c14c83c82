#pragma once
// The allowable-stress page of the members-to-check dialog: the flange
// fixing distance, the increase factor and per member the steel grade with
// the allowable bending-compression and shear stresses, computed by the
// engine when the conditions say so and typed otherwise.

#include "ui/dialogs/design/MemberRowsPage.h"

class CGridCtrl;
class CNumEdit;
class CSuperstructureMemberSettingDlg;

class CSteelAllowableStressGridDlg : public CMemberRowsPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30771;
    static constexpr int kGridId = 1290;
    static constexpr int kFlangeId = 1301;
    static constexpr int kFactorId = 1302;
    static constexpr int kRows = 7;
    // The page edits the holder's members and allowables in place.
    CSteelAllowableStressGridDlg(CSuperstructureMemberSettingDlg* holder, SMemberSection* members,
                                 SCheckAllowables& allowables);

    bool OnInitDialog() override;
    // The field-table row of the stress columns (7 and 8), which gives them
    // their limits and their hints' ranges; None for the others.
    static CheckFieldKey ColumnKey(int col);

    // The automatic stresses of the page's members; the global members to
    // check are left as they were.
    void RecalcAllowables();
    bool Automatic() const;
    // The check the members are for, set before the page opens.
    void SetCheck(int check) { m_check = check; }

protected:
    void CreateControls() override;
    void shapeRow(int grid, int row, bool used) override;
    void rowsChoiceMade(int index, int col, int row) override;
    void exchangeRows(int grid, int first, int end, bool collect) override;
    QString cellHint(int col) const override;

private:
    void showStresses();

    int m_check = 0;
    // The holder's working copy of the allowables.
    SCheckAllowables& m_allowables;
    double m_lengthScale = 1.0;
    CGridCtrl* m_grid = nullptr;
    CNumEdit* m_flange = nullptr;
    CNumEdit* m_factor = nullptr;

    int m_gradeList = 0;
    // What the fields showed when filled: an untouched field gives back its value.
    double m_shownFlange = 0.0;
    double m_shownFactor = 0.0;
};
