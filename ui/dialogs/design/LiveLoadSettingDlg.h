#pragma once
// The live-load setting screen of checks 0 to 3: which live-load kinds are
// examined in each loading direction, with impact factor, loading ranges and,
// for a floor of deck plates, the load share. Three grid pages: parallel
// loading, perpendicular loading and the L-loads.

#include "data/CommonRecords.h"
#include "input/LoadScreenRules.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/CommonDialogSupport.h"
#include "ui/dialogs/design/DesignDialogSupport.h"

#include <string>
#include <utility>

class CGridCtrl;
class CFocusButton;
class CPageTabCtrl;
class CLiveLoadSettingDlg;

class CLiveLoadPageDlg : public CChildPageDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 160;
    explicit CLiveLoadPageDlg(CLiveLoadSettingDlg* holder);

    // Refills the grid from the page's record (the page's window exists).
    void Fill();
    // Stores what the grid shows into the page's record.
    void Collect();
    void SelectCell(int col, int row);
    // Before a choice cell steps: a row that excludes another clears it, a
    // range switch shows or hides its cells.
    void OnChoiceStepping(int col, int row);

    // What the holder hands in before the page is shown: its working record,
    // the page's place among the pages, the check and the page's layout.
    void Setup(const SLiveLoadSetting& setting, int index, int check, const LiveLoadPageLayout& pageLayout);
    // The record as the page last collected it.
    const SLiveLoadSetting& Record() const { return m_record; }
    void SetRecord(const SLiveLoadSetting& setting) { m_record = setting; }
    const LiveLoadPageLayout& Layout() const { return m_layout; }

protected:
    void CreateControls() override;

private:
    SLiveLoadSetting m_record;
    int m_pageIndex = 0;
    int m_design = 0;
    CGridCtrl* m_grid = nullptr;
    double m_maxAcross = 0.0;
    double m_maxAlong = 0.0;
    LiveLoadPageLayout m_layout{};

    void SetRangeCells(int firstCol, int row, bool on);
    QString CellHint(int col, int row) const;

    CLiveLoadSettingDlg* m_holder;
    int m_choiceList = 0;
    int m_rangeList = 0;
    design_dlg::ShownCells m_shown;
};

class CLiveLoadSettingDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 161;
    explicit CLiveLoadSettingDlg(int design, QWidget* parent = nullptr);
    ~CLiveLoadSettingDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    void OnFieldFocus(int control, int other) override;

    // The data-link popup's choice (32898, 32895, 32896, 32897).
    void OnDataLink(int command);
    void OnReset();

    // The working copy: set before the run, read after OK or Next.
    const SLiveLoadSetting& Record() const { return m_record; }
    void SetRecord(const SLiveLoadSetting& setting) { m_record = setting; }
    void SetPoster(common_dlg::CommandPoster poster) { m_poster = std::move(poster); }

private:
    bool Save();
    QString FieldHint(int id, int other) const;

    int m_design;
    SLiveLoadSetting m_record;
    common_dlg::CommandPoster m_poster;
    CLiveLoadPageDlg* m_pages[kLiveLoadPageCount] = {};
    CPageTabCtrl* m_tab = nullptr;
};
