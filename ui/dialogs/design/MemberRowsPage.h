#pragma once
// What the member-row grid pages share: one grid row per member from the
// first data row, the count of rows shown, a catalogue member taken from the
// picker or dropped on a row, and the count field where the page has one. A
// page says only how a row is prepared, cleared, filled and read back, and
// what else a taken member updates. A page may hold two grids of the same
// rows (the deck page: the deck plate and its reinforcement, one row each);
// a drop then goes to the grid under it, a pick to the grid with the focus.

#include "data/CheckRecords.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/MemberDialogSupport.h"

#include <QPointer>

#include <algorithm>

class CGridCtrl;
class CMemberPickerDlg;
class CMemberRowsPage;
class CNumEdit;
class CNumSpinButton;
class CStatusBarDlg;
class QHBoxLayout;

// The dialog around the pages: its catalogue feeds the picker and the drops.
class MemberRowsHolder {
public:
    virtual const SMemberSection* catalogue() const = 0;
    virtual int catalogueCount() const = 0;
    // A catalogue entry as the pages show it.
    virtual SMemberSection shownCatalogMember(const SMemberSection& entry) const = 0;
    virtual void SetActiveTab(int index) = 0;
    // A member picked or dropped on page's row is in place: the other pages
    // take it too.
    virtual void MemberTaken(CMemberRowsPage* /*page*/, int /*row*/, int /*index*/) {}

protected:
    ~MemberRowsHolder() = default;
};

class CMemberRowsPage : public CChildPageDlg, public PickerClient {
    Q_OBJECT
public:
    static constexpr int kCountId = 1299;
    static constexpr int kSpinId = 1300;

    // The picker's member goes into the current row (the first when the
    // current is none), a dropped one into the row under the drop.
    void onMemberPicked(int index) override;
    void onPickerClosed() override { m_picker.clear(); }
    void onMemberDropped(int index, QPoint at) override;

    // collect: the count field (when valid) and the rows into the page's
    // data; else the data into the rows.
    void Exchange(bool collect);
    // Rows follow a count of 1 to 5: the rows given up keep their values in
    // the data, new rows show it.
    void SetMemberCount(int n);
    // The catalogue entry into the member of grid row `row` (of the grid
    // with the focus, else the first); false when either is out of range.
    [[nodiscard]] bool PutCatalogMember(int row, int index);
    // The count the field holds, -1 when it is not 1 to 5; without a count
    // field (or before it is filled) the rows shown.
    virtual int FieldMemberCount() const;
    bool PickerOpen() const { return !m_picker.isNull(); }
    // The picker this page opened, null when none is open.
    CMemberPickerDlg* Picker() const;
    int GetHiddenWidth() const;

    // The members the holder gives to show; the rows shown (at most as many
    // as the grid has member rows) while the page runs.
    int MemberCount() const { return m_memberCount; }
    // The count taken as it is, the rows left as they are: for a page whose
    // rows are not shown yet, or that shows them from its own count later.
    void PresetMemberCount(int n) { m_memberCount = n; }

protected:
    // members: the copy the rows show (mostly the holder's working copy);
    // rows firstRow..rowCount-1 of each grid are member rows.
    CMemberRowsPage(int templateId, CStatusBarDlg* holder, MemberRowsHolder& rows, SMemberSection* members,
                    int firstRow, int rowCount);

    // Wiring the page does in CreateControls, once per grid (two at most):
    // the grid's cells tell their hint, its "参照" buttons open the picker,
    // and the hooks below hear the rest. Grid indexes follow this order.
    void setRowsGrid(CGridCtrl* grid);
    // A grid that only shows the rows: no hints, no picker.
    void setShownRowsGrid(CGridCtrl* grid);
    // The caption, count field (1299) and spin button (1300) in a row; the
    // rows follow what is typed, and a count out of range is told when the
    // field is left.
    QHBoxLayout* makeCountRow(CNumEdit*& count, CNumSpinButton*& spin);
    // The count field and its spin button show count.
    void showCount(int count);
    // The first count rows prepared and filled, the rest cleared; the rows
    // follow counts from then on.
    void showRows(int count);
    bool rowsReady() const { return m_gridCount > 0 && m_rowsReady; }
    bool isMemberRow(int row) const { return row >= m_firstRow && row < rowsEnd(m_memberCount); }
    int firstRow() const { return m_firstRow; }
    // The members the rows show.
    SMemberSection* members() const { return m_members; }
    // The "参照" column opens the picker on the clicked row's member.
    void enablePicker() { m_opensPicker = true; }

    // What differs from page to page: a row of a grid made ready for a
    // member (used) or cleared, and the rows first..end-1 of a grid filled
    // from the data or read back into it (collect).
    virtual void shapeRow(int grid, int row, bool used) = 0;
    virtual void exchangeRows(int grid, int first, int end, bool collect) = 0;
    // What the page holds beside its rows, after they were read back.
    virtual void collectOther(int /*count*/) {}
    // A catalogue entry, as the pages show it, becomes member i of the
    // grid's rows; the grid's row is refilled after.
    virtual void putMember(int grid, int i, const SMemberSection& shown);
    // What the picker opened on member i of the grid looks for first.
    virtual SMemberSection pickerRequest(int /*grid*/, int i) const { return m_members[i]; }
    // A drop lands on this column at least.
    void setFirstDropColumn(int col) { m_firstDropColumn = col; }
    virtual QString cellHint(int /*col*/) const { return {}; }
    // A count typed in the field, 1 to 5.
    virtual void followCount(int n) { SetMemberCount(n); }
    // A cell of the rows grid left, a choice made in it (after the event).
    virtual void rowsCellLeft(int /*col*/, int /*row*/) {}
    virtual void rowsChoiceMade(int /*index*/, int /*col*/, int /*row*/) {}

    member_dlg::KeptCells m_kept;
    MemberRowsHolder& m_rows;

private:
    // The end of the member rows for a count of members.
    int rowsEnd(int count) const { return m_firstRow + std::clamp(count, 0, m_rowCount - m_firstRow); }
    void addRowsGrid(CGridCtrl* grid, bool edited);
    // The grid a pick goes to: one that has the focus, else the first.
    int targetGrid() const;
    int targetRow(int grid) const;
    void openPicker(int grid, int row);
    bool putCatalogMember(int grid, int row, int index);
    void takeMember(int grid, int row, int index);
    bool countFieldInRange() const;
    // The count field left for the control `next`: a count out of range is
    // told and the field takes the focus back (not when leaving for Cancel).
    void countLeft(int next);

    CStatusBarDlg* m_statusHolder;
    SMemberSection* m_members;
    QPointer<CMemberPickerDlg> m_picker;
    CGridCtrl* m_rowsGrids[2] = {};
    int m_gridCount = 0;
    CNumEdit* m_countField = nullptr;
    CNumSpinButton* m_spin = nullptr;
    int m_memberCount = 0;
    int m_firstRow;
    int m_rowCount;
    bool m_rowsReady = false;
    bool m_opensPicker = false;
    int m_firstDropColumn = 1;
};
