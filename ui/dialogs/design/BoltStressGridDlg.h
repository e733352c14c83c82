#pragma once
// The "計算結果" page of the bolt screen: the computed bearing and shear
// stresses beside their allowable values, blue within and red beyond.

#include "input/BoltDesign.h"
#include "ui/controls/DialogBases.h"

class CGridCtrl;

class CBoltStressGridDlg : public CChildPageDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30792;
    static constexpr int kGridId = 1290;
    static constexpr int kRows = 7;
    static constexpr int kCols = 10;

    explicit CBoltStressGridDlg(QWidget* holder);
    bool OnInitDialog() override;

    void SetRowCount(int n);
    void Refill();
    CGridCtrl* grid() const { return m_grid; }

    BoltDesignData data{};

protected:
    void CreateControls() override;

private:
    CGridCtrl* m_grid = nullptr;
    int m_rowCount = 0;
};
