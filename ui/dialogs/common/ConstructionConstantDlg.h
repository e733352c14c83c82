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

    double m_alpha = 0;
    double m_beta = 0;
    double m_gamma = 0;
    QPoint m_listPos;
    int m_nMode;
    CListTable* m_pTable = nullptr;
    CTableListBox* m_list = nullptr;  // 1098

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* m_select = nullptr;  // 1
    QLabel* m_note = nullptr;         // 1352
    DlgRect m_rcSelect;
    DlgRect m_rcNote;
};
