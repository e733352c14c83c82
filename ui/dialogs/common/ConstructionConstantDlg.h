#pragma once
// The list of construction-method constants a bearing-formula screen takes
// α, β, γ or K from: one mode per reference button, a row chosen by a double
// click or "選択(&S)". It opens at m_listPos and hands back where it was left.

#include "ui/controls/DialogBases.h"

#include <QPoint>

class CListTable;
class CTableListBox;
class QPushButton;
class QLabel;

class CConstructionConstantDlg : public CResizableDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 144;
    CConstructionConstantDlg(int mode, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
    void StoreSelection();

    // Where it opens; after OK where it was left.
    void SetListPos(QPoint at) { m_listPos = at; }
    QPoint ListPos() const { return m_listPos; }
    // The chosen row's constants after OK.
    double Alpha() const { return m_alpha; }
    double Beta() const { return m_beta; }
    double Gamma() const { return m_gamma; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    double m_alpha = 0;
    double m_beta = 0;
    double m_gamma = 0;
    QPoint m_listPos;
    int m_nMode;
    CListTable* m_pTable = nullptr;
    CTableListBox* m_list = nullptr;  // 1098
    QPushButton* m_select = nullptr;  // 1
    QLabel* m_note = nullptr;         // 1352
    DlgRect m_rcSelect;
    DlgRect m_rcNote;
};
