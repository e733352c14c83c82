#pragma once
// The "設計条件" page of the bolt screen: the member count, the allowable
// bearing and shear stresses and one grid row per member (section, shear
// force, bolt diameter and count, and the required count n' computed as a
// row's values are left). It runs the bolt calculation for the holder.

#include "data/ScreenFields.h"
#include "input/BoltDesign.h"
#include "ui/dialogs/design/MemberRowsPage.h"

class CBoltDesignDlg;
class CGridCtrl;
class CNumEdit;
class CNumSpinButton;

class CBoltMemberGridDlg : public CMemberRowsPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30790;
    static constexpr int kGridId = 1290;
    static constexpr int kBearingId = 1334;
    static constexpr int kShearId = 1336;
    static constexpr int kDefaultsId = 1338;
    static constexpr int kRows = 7;
    static constexpr int kCols = 11;

    // The page edits data, the holder's working copy, in place.
    CBoltMemberGridDlg(CBoltDesignDlg* holder, BoltDesignData& data);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;

    // The count the field holds, -1 when it is not a count of 0 to 5.
    int FieldMemberCount() const override;
    void Collect();
    void Refill();
    void SetRowCount(int n);
    // The bolt check on the page's values; the rows show the new n'.
    void RunBoltCheck();
    void FocusCell(int column, int row);
    void ShowPicker(bool show);
    // The girder support's members and shear forces with their required
    // counts; false (a message said why) when it has no members to link.
    bool LinkGirderSupport();

    // The row of the field table behind a value column (3 to 9; None for
    // the others).
    static CheckFieldKey ColumnKey(int col);

protected:
    void CreateControls() override;
    void shapeRow(int grid, int row, bool used) override;
    void rowsCellLeft(int col, int row) override;
    void exchangeRows(int grid, int first, int end, bool collect) override;
    void collectOther(int count) override;
    QString cellHint(int col) const override;
    void followCount(int n) override { SetRowCount(n); }

private:
    void fillRow(int row);
    void collectRow(int row);
    void updateRequiredCount(int row);
    void saveDefaults();

    BoltDesignData& m_data;   // the holder's working copy
    CGridCtrl* m_grid = nullptr;
    CNumEdit* m_count = nullptr;
    CNumSpinButton* m_spin = nullptr;
    CNumEdit* m_bearing = nullptr;
    CNumEdit* m_shear = nullptr;
    int m_shapeList = 0;
};
