#pragma once
// The "許容応力度" pages of the substructure members-to-check dialog: the pile
// check's (flange fixing distance, effective buckling length, increase
// factor; 2, 4 or 6 stresses per member) and the bracing and tie checks'
// (frame length "骨組長", increase factor; one stress per member). With
// automatic allowable stresses a grade choice or a left field computes the
// stresses at once with the engine's own routine.

#include "input/SubstructureMemberPages.h"
#include "ui/dialogs/design/MemberRowsPage.h"

class CGridCtrl;
class CNumEdit;
class CSubstructureMemberSettingDlg;

// What the two pages share; they differ in their fields and stress columns.
class CSubstructureAllowablePage : public CMemberRowsPage {
    Q_OBJECT
public:
    static constexpr int kFlangeId = 1301;
    static constexpr int kFactorId = 1302;
    static constexpr int kBucklingId = 1303;

    bool OnInitDialog() override;

    void Recompute();
    bool Automatic() const;
    // The substructure check (0 to 3) and the check number the stresses
    // are for, set before the page opens.
    void SetKind(int kind) { m_kind = kind; }
    void SetCheck(int check) { m_check = check; }
    // The field-table row of a stress column, which gives it its limits and
    // its hint's range; None for the others.
    CheckFieldKey ColumnKey(int col) const;

protected:
    // The page edits the holder's members and allowables in place.
    CSubstructureAllowablePage(int templateId, const char* title, bool pile, CSubstructureMemberSettingDlg* holder,
                               SMemberSection* members, SCheckAllowables& allowables);
    void CreateControls() override;
    void shapeRow(int grid, int row, bool used) override;
    void rowsChoiceMade(int index, int col, int row) override;
    void exchangeRows(int grid, int first, int end, bool collect) override;
    QString cellHint(int col) const override;

private:
    void setupGrid();
    void showStresses();
    QString stressFormat() const;

    int m_kind = 0;
    int m_check = 0;
    // The holder's working copy of the allowables.
    SCheckAllowables& m_allowables;
    CGridCtrl* m_grid = nullptr;
    CNumEdit* m_flange = nullptr;
    CNumEdit* m_buckling = nullptr;
    CNumEdit* m_factor = nullptr;
    bool m_pile;
    StressColumnLayout m_stress{};
    int m_gradeList = 0;
    double m_shown[3] = {};   // flange, buckling, factor as filled
};

class CPileAllowableStressGridDlg : public CSubstructureAllowablePage {
public:
    static constexpr int kTemplateId = 30777;
    CPileAllowableStressGridDlg(CSubstructureMemberSettingDlg* holder, SMemberSection* members,
                                SCheckAllowables& allowables)
        : CSubstructureAllowablePage(kTemplateId, "許容応力度", true, holder, members, allowables) {}
};
