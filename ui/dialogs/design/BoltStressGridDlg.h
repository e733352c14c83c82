#pragma once
// The "計算結果" page of the bolt screen: the computed bearing and shear
// stresses beside their allowable values, blue within and red beyond. It
// shows its own copy of the results, one read-only row per member.

#include "input/BoltDesign.h"
#include "ui/dialogs/design/MemberRowsPage.h"

class CBoltDesignDlg;
class CGridCtrl;

class CBoltStressGridDlg : public CMemberRowsPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30792;
    static constexpr int kGridId = 1290;
    static constexpr int kRows = 7;
    static constexpr int kCols = 10;

    explicit CBoltStressGridDlg(CBoltDesignDlg* holder);
    bool OnInitDialog() override;

    // The count, members and bolt record to show from the next fill on.
    void SetData(const BoltDesignData& data) { m_data = data; }
    // Rows follow a count of 1 to 5; a row given up is blanked.
    void SetRowCount(int n);
    void Refill() { Exchange(false); }

protected:
    void CreateControls() override;
    void shapeRow(int grid, int row, bool used) override;
    void exchangeRows(int grid, int first, int end, bool collect) override;

private:
    BoltDesignData m_data{};
    CGridCtrl* m_grid = nullptr;
};
