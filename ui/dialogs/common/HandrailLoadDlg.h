#pragma once
// The handrail-load screen: loading position and intensity of a line load on
// the left and on the right handrail, over a picture of the deck.

#include "data/CommonRecords.h"
#include "ui/controls/DialogBases.h"

class CNumEdit;
class QLabel;

class CHandrailLoadDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 226;
    explicit CHandrailLoadDlg(QWidget* parent = nullptr);
    ~CHandrailLoadDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnFieldFocus(int control, int other) override;

    // The working copy: set before the run, read after OK.
    const SHandrailLoad& Data() const { return m_data; }
    void SetData(const SHandrailLoad& data) { m_data = data; }

private:
    void FillControls();
    void CollectInput();
    bool ValidateInput();
    QString HintOf(int id) const;

    SHandrailLoad m_data;
    int m_selectedLabel = -1;  // the picture has no labels

    CNumEdit* m_editS1 = nullptr;  // 1466
    CNumEdit* m_editP1 = nullptr;  // 1467
    CNumEdit* m_editS2 = nullptr;  // 1468
    CNumEdit* m_editP2 = nullptr;  // 1469

    QLabel* m_unitP1 = nullptr;  // 1471
    QLabel* m_unitP2 = nullptr;  // 1473
};
