#pragma once
// The arbitrary-load screen of checks 0 to 3: up to ten point, uniform or
// varying area loads placed by hand, their impact factor and, for a floor of
// deck plates, the load share.

#include "data/CheckRecords.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/CommonDialogSupport.h"
#include "ui/dialogs/design/DesignDialogSupport.h"

#include <string>
#include <utility>

class CGridCtrl;
class CFocusButton;
class CNumEdit;
class CNumSpinButton;
class QBoxLayout;

class CFreeLoadDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30795;
    explicit CFreeLoadDlg(QWidget* parent = nullptr);
    ~CFreeLoadDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    void OnFieldFocus(int control, int other) override;

    // The data-link popup's choice (32898, 32895, 32896, 32897).
    void OnDataLink(int command);
    void OnInsert();
    void OnDelete();

    // The working copy: set before the run, read after OK.
    const SFreeLoads& Record() const { return m_record; }
    void SetRecord(const SFreeLoads& loads) { m_record = loads; }
    void SetDesign(int check) { m_design = check; }
    void SetPoster(common_dlg::CommandPoster poster) { m_poster = std::move(poster); }

private:
    SFreeLoads m_record;
    int m_design = 0;
    common_dlg::CommandPoster m_poster;

    CGridCtrl* m_grid = nullptr;
    CNumEdit* m_count = nullptr;      // 1363
    CNumSpinButton* m_spin = nullptr; // 1066
    CNumEdit* m_impact = nullptr;     // 1379
    CNumEdit* m_loadShare = nullptr;  // 1380
    CFocusButton* m_ok = nullptr;

    bool deckFloor() const;
    void BuildGrid();
    void FillRow(int load);
    void ClearRow(int load);
    void FillRows();
    void Collect();
    bool Save();
    void SyncCount();
    void OnCountLeft(int next);
    bool countFieldValid() const;
    QString FieldHint(int id) const;
    QString CellHint(int col) const;
    void SetIntensityHeaders(int type);
    void OnCellEnter(int col, int row);
    void OnChoice(int index, int col, int row);

    QBoxLayout* m_gridBox = nullptr;
    int m_shownCount = 0;
    int m_typeList = 0;
    bool m_initialised = false;
    bool m_syncing = false;
    design_dlg::ShownCells m_shown;
};
