#pragma once
// What the member-row grid pages of the members-to-check dialogs share: one
// grid row per member from the first data row, the count of rows shown, a
// catalogue member taken from the picker or dropped on a row, and the count
// field where the page has one. A page says only how a row is prepared,
// cleared, filled and read back, and what else a taken member updates.

#include "data/CheckRecords.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/MemberDialogSupport.h"

#include <QPointer>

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
    // The catalogue entry into the member of grid row `row`; false when
    // either is out of range.
    [[nodiscard]] bool PutCatalogMember(int row, int index);
    // The count the field holds, -1 when it is not 1 to 5; without a count
    // field (or before it is filled) the rows shown.
    virtual int FieldMemberCount() const;
    bool PickerOpen() const { return !m_picker.isNull(); }
    int GetHiddenWidth() const;

    int memberCount = 0;   // rows shown
    QPointer<CMemberPickerDlg> m_picker;

protected:
    // members: the holder's working copy the rows show.
    CMemberRowsPage(int templateId, CStatusBarDlg* holder, MemberRowsHolder& rows, SMemberSection* members,
                    int firstRow, int rowCount);

    // Wiring the page does in CreateControls: the grid's cells tell their
    // hint, its "参照" buttons open the picker, and the hooks below hear the
    // rest.
    void setRowsGrid(CGridCtrl* grid);
    // The caption, count field (1299) and spin button (1300) in a row; the
    // rows follow what is typed, and a count out of range is told when the
    // field is left.
    QHBoxLayout* makeCountRow(CNumEdit*& count, CNumSpinButton*& spin);
    // The count field and its spin button show count.
    void showCount(int count);
    // The first count rows prepared and filled, the rest cleared; the rows
    // follow counts from then on.
    void showRows(int count);
    bool rowsReady() const { return m_rowsGrid && m_rowsReady; }
    bool isMemberRow(int row) const { return row >= m_firstRow && row < m_firstRow + memberCount; }
    int firstRow() const { return m_firstRow; }
    // The "参照" column opens the picker on the clicked row's member.
    void enablePicker() { m_opensPicker = true; }

    // What differs from page to page: a row made ready for a member (used)
    // or cleared, and the rows first..end-1 filled from the data or read
    // back into it (collect).
    virtual void shapeRow(int row, bool used) = 0;
    virtual void exchangeRows(int first, int end, bool collect) = 0;
    // What the page holds beside its rows, after they were read back.
    virtual void collectOther(int /*count*/) {}
    // Member i has just become a catalogue entry.
    virtual void catalogMemberPut(int /*i*/) {}
    // A drop lands on this column at least.
    void setFirstDropColumn(int col) { m_firstDropColumn = col; }
    virtual QString cellHint(int col) const = 0;
    // A count typed in the field, 1 to 5.
    virtual void followCount(int n) { SetMemberCount(n); }
    // A cell of the rows grid left, a choice made in it (after the event).
    virtual void rowsCellLeft(int /*col*/, int /*row*/) {}
    virtual void rowsChoiceMade(int /*index*/, int /*col*/, int /*row*/) {}

    member_dlg::KeptCells m_kept;
    MemberRowsHolder& m_rows;

private:
    int targetRow() const;
    void openPicker(int row);
    void takeMember(int row, int index);
    bool countFieldInRange() const;
    // The count field left for the control `next`: a count out of range is
    // told and the field takes the focus back (not when leaving for Cancel).
    void countLeft(int next);

    CStatusBarDlg* m_statusHolder;
    SMemberSection* m_members;
    CGridCtrl* m_rowsGrid = nullptr;
    CNumEdit* m_countField = nullptr;
    CNumSpinButton* m_spin = nullptr;
    int m_firstRow;
    int m_rowCount;
    bool m_rowsReady = false;
    bool m_opensPicker = false;
    int m_firstDropColumn = 1;
};
