#pragma once
// The crawler-crane screen: edits the crane the checks use (input mode) or
// only maintains the crawler-crane catalogue (registration mode). Register
// and Delete rewrite the catalogue file at once, whatever closes the screen.

#include "data/CommonRecords.h"
#include "input/CraneCatalog.h"
#include "ui/controls/DialogBases.h"

#include <QPoint>

class CNumEdit;
class CSelectLabel;
class CTextEdit;
class CMachineFileDlg;
namespace load_dlg {
class CFigurePicture;
}

class CCrawlerCraneDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 136;
    static constexpr int kFieldCount = 9;

    explicit CCrawlerCraneDlg(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnFieldFocus(int control, int other) override;
    void OnLabelClick(int label) override;

    void OnRegister();
    void OnDelete();
    void OnReference();

    // The working copy: set before the run, read after OK.
    void SetData(const SCrawlerCrane& data) { m_data = data; }
    const SCrawlerCrane& Data() const { return m_data; }
    // 1: the catalogue only (registration), set before the run.
    void SetRegisterMode(int mode) { m_registerMode = mode; }

private:
    void CollectInput();
    void FillControls();
    void RefreshChangedControls();
    void LoadCraneTable();
    void BrowseCraneFile();
    void OnCraneSelected(int index);
    bool ValidateInput();
    void resetScreen();
    void updateReference();
    QString HintOf(int id) const;
    void highlight(int index);
    CSelectLabel* label(int id) const;

    SCrawlerCrane m_shownData;
    SCrawlerCrane m_data;
    int m_registerMode = 0;
    CrawlerCraneCatalog m_catalog;
    QPoint m_listPos;
    int m_selectedLabel = -1;

    CTextEdit* m_name = nullptr;                  // 1187
    CNumEdit* m_edits[kFieldCount] = {};          // record order: L, B, H, W, T, L'f, side, oblique share, L'o
    load_dlg::CFigurePicture* m_picture = nullptr;  // 1197
    // The list while Reference has it open; selections arrive only then.
    CMachineFileDlg* m_openList = nullptr;
};
