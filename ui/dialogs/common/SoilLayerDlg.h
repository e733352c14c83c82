#pragma once
// The soil-layer screen: up to 40 layers in a grid whose columns follow the
// bearing formula kind, the layer count that the grid rows follow while the
// user types, Insert and Delete, the pile-tip N values of kinds 7 and 10, and
// the layer checks on closing. The record rules are in SoilLayerTable.h.

#include "data/CheckRecords.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

#include <QSize>
#include <QString>

#include <utility>
#include <vector>

class CGridCtrl;
class CMarkupStatic;
class CNumEdit;
class CNumSpinButton;
class CFocusButton;
class QCheckBox;
class QLabel;

class CSoilLayerDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 234;
    explicit CSoilLayerDlg(QWidget* parent = nullptr);
    ~CSoilLayerDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    void OnFieldFocus(int control, int other) override;

    void OnInsertLayer();
    void OnDeleteLayer();
    bool SaveAndClose(int result);
    void SyncLayerCount();

    // The working copy: set before the run, read after OK or Next.
    const SSoilLayers& Data() const { return m_data; }
    void SetData(const SSoilLayers& data) { m_data = data; }
    void SetPoster(common_dlg::CommandPoster poster) { m_poster = std::move(poster); }
    // The bearing formula the columns follow (the conditions' by default).
    void SetFormulaKind(int kind) { m_nFormulaKind = kind; }

    // The formula lines 1064, 1067, 1357 and 1358.
    CMarkupStatic* Line(int i) const { return m_lines[i]; }

private:
    SSoilLayers m_data;
    int m_nLayerCount = 0;
    int m_nFormulaKind = 0;
    QSize m_sizeMinTrack;
    common_dlg::CommandPoster m_poster;

    CGridCtrl* m_grid = nullptr;          // over placeholder 1073
    CNumEdit* m_count = nullptr;          // 1065
    CNumSpinButton* m_spin = nullptr;     // 1066
    QCheckBox* m_tipInput = nullptr;      // 1369
    QCheckBox* m_lowN = nullptr;          // 1468
    CNumEdit* m_n1 = nullptr;             // 1373
    CNumEdit* m_n2 = nullptr;             // 1374
    CFocusButton* m_insert = nullptr;     // 1070
    CFocusButton* m_delete = nullptr;     // 1071
    CFocusButton* m_ok = nullptr;
    CMarkupStatic* m_lines[4] = {};       // 1064, 1067, 1357, 1358

    void BuildGrid();
    void InitLayerRows();
    void numberFirstRow(bool numbered);
    void ShowLayerRow(int row);
    void ShowLayerRows(int first, int end);
    void ClearLayerRows(int first, int end);
    void StoreGrid(int first, int end);
    void ShowFormula();
    void OnCellLeave(int col, int row);
    void OnCellEnter(int col, int row);
    void OnChoiceChanged(int index, int col, int row);
    void OnCountLeft(int next);
    QString CellHint(int col) const;
    QString FieldHint(int id) const;
    int countFieldValue() const;
    bool countFieldInRange() const;
    void focusCell(int col, int row);
    // What a row showed from the record, per cell: an unchanged cell gives
    // back the record's value. A null text marks a cell to take always.
    QString& shown(int col, int row);

    std::vector<QString> m_shown;
    class QVBoxLayout* m_gridColumn = nullptr;  // holds the grid below the count
    int m_soilList = 0;
    int m_frictionList = 0;
    bool m_syncing = false;
};
