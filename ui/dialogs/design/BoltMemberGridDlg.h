#pragma once
// The "設計条件" page of the bolt screen: the member count, the allowable
// bearing and shear stresses and one grid row per member (section, shear
// force, bolt diameter and count, and the required count n' computed as a
// row's values are left). It runs the bolt calculation for the holder.

#include "input/BoltDesign.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/MemberDialogSupport.h"

#include <QPointer>

class CBoltDesignDlg;
class CGridCtrl;
class CMemberPickerDlg;
class CNumEdit;
class CNumSpinButton;

class CBoltMemberGridDlg : public CChildPageDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30790;
    static constexpr int kGridId = 1290;
    static constexpr int kCountId = 1299;
    static constexpr int kSpinId = 1300;
    static constexpr int kBearingId = 1334;
    static constexpr int kShearId = 1336;
    static constexpr int kDefaultsId = 1338;
    static constexpr int kRows = 7;
    static constexpr int kCols = 11;

    explicit CBoltMemberGridDlg(CBoltDesignDlg* holder);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    bool OnPageMessage(unsigned msg, uintptr_t wParam, intptr_t lParam, intptr_t& result) override;

    // The count the field holds, -1 when it is not a count of 0 to 5.
    int FieldMemberCount() const;
    void Collect();
    void Refill();
    void SetRowCount(int n);
    void RunBoltCalculation(int mode);
    void FocusCell(int column, int row);
    void ShowPicker(bool show);
    // The girder support's members and shear forces with their required
    // counts; false (a message said why) when it has no members to link.
    bool LinkGirderSupport();
    bool PickerOpen() const { return !m_picker.isNull(); }

    BoltDesignData data{};
    double sf = 1.0;
    double g = 1.0;

protected:
    void CreateControls() override;

private:
    void prepareRow(int row);
    void clearRow(int row);
    void fillRow(int row);
    void collectRow(int row);
    void updateRequiredCount(int row);
    void openPicker(int row);
    void onPicked(int index);
    void onDrop(uintptr_t wParam, intptr_t lParam);
    void saveDefaults();
    bool putCatalogMember(int row, int index);

    CBoltDesignDlg* m_holder;
    CGridCtrl* m_grid = nullptr;
    CNumEdit* m_count = nullptr;
    CNumSpinButton* m_spin = nullptr;
    CNumEdit* m_bearing = nullptr;
    CNumEdit* m_shear = nullptr;
    QPointer<CMemberPickerDlg> m_picker;
    member_dlg::KeptCells m_kept;
    int m_shapeList = 0;
    int m_rowCount = 0;  // data rows the grid has editable
    bool m_gridReady = false;
};
