#pragma once
// The calculation-result dialog: a resizable holder of the pages of one
// calculated check. Previous and Next close it and post the neighbouring
// results (or, in guided mode, the next input screen of the chain); 閉じる
// in guided mode posts Save As. Esc closes and posts nothing. The dialog
// only reads the result records.

#include "ui/controls/DialogBases.h"

#include <functional>
#include <utility>

class CPageTabCtrl;
class CStressCheckPageDlg;
class CLoadCaseResultPageDlg;
class CEmbedmentResultPageDlg;
class CPileDisplacementPageDlg;
class CPileStressCheckPageDlg;
class CDeadLoadResultPageDlg;
class CDeadLoadTotalPageDlg;
class CPileTipForcePageDlg;
class QPushButton;

class CCalcResultDlg : public CResizableDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30782;
    static constexpr int kTabId = 1287;
    static constexpr int kPreviousId = 3;
    static constexpr int kNextId = 4;

    explicit CCalcResultDlg(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void OnOK() override;
    void OnNext();
    void OnPrevious();

    // The check whose results are shown; set before the run.
    void SetCheck(int check) { m_check = check; }
    // Posts a command to the main frame after the dialog has closed.
    void SetPoster(std::function<void(int)> poster) { m_poster = std::move(poster); }
    CPageTabCtrl* Tab() const { return m_tab; }

private:
    void post(int command);

    int m_check = 0;
    std::function<void(int)> m_poster;

    CPageTabCtrl* m_tab = nullptr;
    CStressCheckPageDlg* m_stressPage = nullptr;
    CLoadCaseResultPageDlg* m_loadCasePages[5] = {};
    CEmbedmentResultPageDlg* m_embedmentPage = nullptr;
    CPileDisplacementPageDlg* m_displacementPages[2] = {};
    CPileStressCheckPageDlg* m_pileStressPage = nullptr;
    CDeadLoadResultPageDlg* m_deadLoadPage = nullptr;
    CDeadLoadTotalPageDlg* m_deadLoadTotalPage = nullptr;
    CPileTipForcePageDlg* m_tipForcePage = nullptr;
};
