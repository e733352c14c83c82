#pragma once
// The two pages of the truck-crane screen: the travelling crane (axles, with
// grids and a figure that follow the axle count as it is typed) and the
// working crane on its outriggers. Each holds a full record and edits its
// part; the holder hands the record in and collects it back.

#include "data/CommonRecords.h"
#include "ui/controls/DialogBases.h"

class CGridCtrl;
class CNumEdit;
class CNumSpinButton;
class CSelectLabel;
class CStatusBarDlg;
namespace load_dlg {
class CFigurePicture;
}

class CTruckPageBase : public CChildPageDlg {
    Q_OBJECT
public:
    // The record the page edits: handed in by the holder, read back after
    // Collect.
    const STruckCrane& Data() const { return m_data; }
    void SetData(const STruckCrane& data) { m_data = data; }
    // The record as last shown, which a unit switch converts from.
    void SetShownData(const STruckCrane& data) { m_shownData = data; }
    void SetRegisterMode(int mode) { m_registerMode = mode; }

protected:
    CTruckPageBase(int templateId, CStatusBarDlg* holder);
    STruckCrane m_shownData;
    STruckCrane m_data;
    int m_registerMode = 0;
    int m_selectedLabel = -1;
    void showHint(const QString& hint);
    void selectLabel(int labelId);  // 0: none
    void focusCell(CGridCtrl* grid, int col, int row);
    CStatusBarDlg* m_holder;
    load_dlg::CFigurePicture* m_picture = nullptr;
    int m_selectedLabelId = 0;
};

class CTruckTravelPageDlg : public CTruckPageBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 154;
    explicit CTruckTravelPageDlg(CStatusBarDlg* holder);

    bool OnInitDialog() override;
    void OnFieldFocus(int control, int other) override;
    void OnLabelClick(int label) override;
    void Collect(bool fromControls);
    void Refresh();
    void FocusFailure(int code, int row);
    void ApplyAxleCount(int n);
    // The count the field holds, -1 when it is not a valid count.
    int FieldAxleCount() const;
    // The count field left for the control `next`: a count out of range is
    // told and the field takes the focus back (not when leaving for Cancel).
    void countLeft(int next);

protected:
    void CreateControls() override;

private:
    int m_appliedAxleCount = -1;  // the count the rows and figure follow, -1 before the first
    CNumEdit* m_count = nullptr;        // 1205
    CNumSpinButton* m_spin = nullptr;   // 1206
    CNumEdit* m_weight = nullptr;       // 1207
    CNumEdit* m_tread = nullptr;        // 1208
    CNumEdit* m_contactLength = nullptr;  // 1209
    CGridCtrl* m_axleGrid = nullptr;    // 1203
    CGridCtrl* m_spacingGrid = nullptr; // 1204

    void fillAxleRow(int r);
    void fillSpacingRow(int r);
    void placeLabels(int n);
    QString hintOf(int id, int col) const;
    // A cell of grid 1203 or 1204 became current.
    void OnCellEnter(int grid, int col, int row);
};

class CTruckWorkPageDlg : public CTruckPageBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 156;
    explicit CTruckWorkPageDlg(CStatusBarDlg* holder);

    bool OnInitDialog() override;
    void OnFieldFocus(int control, int other) override;
    void OnLabelClick(int label) override;
    void Collect(bool fromControls);
    void Refresh();
    void FocusFailure(int code, int row);

protected:
    void CreateControls() override;

private:
    CNumEdit* m_edits[6] = {};          // 1211, 1214, 1215, 1216, 1217, 1218
    CGridCtrl* m_shareGrid = nullptr;   // 1220

    void fillGrid();
};
