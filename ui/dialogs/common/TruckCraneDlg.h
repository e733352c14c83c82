#pragma once
// The truck-crane screen: the name and the catalogue buttons above the
// travelling and working pages. Input mode edits the crane the checks use;
// registration mode only maintains the truck-crane catalogue.

#include "data/CommonRecords.h"
#include "input/CraneCatalog.h"
#include "ui/controls/DialogBases.h"

#include <QPoint>

class CMachineFileDlg;
class CPageTabCtrl;
class CTextEdit;
class CTruckTravelPageDlg;
class CTruckWorkPageDlg;

class CTruckCraneDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 153;
    explicit CTruckCraneDlg(int initialPage = 0, QWidget* parent = nullptr);
    ~CTruckCraneDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnFieldFocus(int control, int other) override;

    void OnRegister();
    void OnDelete();
    void OnReference();

    // The working copy: set before the run, read after OK.
    void SetData(const STruckCrane& data) { m_data = data; }
    const STruckCrane& Data() const { return m_data; }
    // 1: the catalogue only (registration), set before the run.
    void SetRegisterMode(int mode) { m_registerMode = mode; }

private:
    // False when the axle count on the travelling page is not 2 to 6: the
    // buttons then do nothing until it is corrected.
    bool axleCountValid() const;
    void DistributeRecord();
    void CollectInput();
    void RefreshPages();
    void BrowseCraneFile();
    void OnCraneSelected(int index);
    void showEntry(const STruckCrane& crane);
    void setShownCopies(const STruckCrane& crane);
    void updateReference();
    void FinishInput();
    // What OK does with the collected record: true when the screen closed,
    // false when it stays open (a check failed, or the user goes back to a
    // page).
    bool closeWithInput(const STruckCrane& opened);

    CTruckTravelPageDlg* m_travelPage = nullptr;
    CTruckWorkPageDlg* m_workPage = nullptr;
    STruckCrane m_data;
    int m_registerMode = 0;
    int m_initialPage;
    TruckCraneCatalog m_catalog;
    QPoint m_listPos;

    CTextEdit* m_name = nullptr;     // 1227
    CPageTabCtrl* m_tab = nullptr;   // 1199
    CMachineFileDlg* m_openList = nullptr;
};
