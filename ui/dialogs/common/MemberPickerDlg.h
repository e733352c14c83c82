#pragma once
// The steel-member picker: a modeless window beside a modal input dialog
// from which a member grid takes a section, either from the member catalogue
// (one tab per section type present) or from the members to check of design
// check 0, 1 or 2.
//
// Use from an owner page:
//   auto* picker = new CMemberPickerDlg(rowMember, ownerPage, mode, catalogue, count);
//   picker->show();                 // keep a QPointer as "a picker is open"
// The picker deletes itself after OK or Cancel. It tells by its signals
// memberPicked(index), pickerClosed() and itemDropped(index, screen point)
// (the picker stays open after a drop). It connects them, queued, to the
// PickerClient its owner's window is (the dialog holding the owner page,
// which relays by its own active tab), else to the owner when that is one.
// index: mode 0 the entry's index in the catalogue handed in (the entry
// itself, also in a file not grouped by type); modes 1-3 the member's index
// among the members to check. A drop on the picker itself sends nothing.

#include "data/CheckRecords.h"
#include "input/MemberCatalogEdit.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/MemberDialogSupport.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class CListCtrlEx;
class CPageTabCtrl;

class CMemberListPageDlg : public CChildPageDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 165;
    static constexpr int kListId = 1304;
    explicit CMemberListPageDlg(QWidget* holder);

    bool OnInitDialog() override;

    // What the picker fills in before the page is shown: the list's mode,
    // its row count and how many rows it is tall; each row's member in shown
    // units and the index it sends; the row selected first.
    void SetList(int mode, int count, int visibleRows);
    void SetRow(int row, int index, const SMemberSection& shown);
    void SetInitialRow(int row) { m_initialRow = row; }
    int RowCount() const { return m_count; }
    int InitialRow() const { return m_initialRow; }
    // The index row sends (row within 0..RowCount()-1).
    int IndexOf(int row) const { return m_index[row]; }
    CListCtrlEx* List() const { return m_list; }

signals:
    // Posted: a row of the list let go outside this page.
    void rowDropped(int row, QPoint screenPoint);

protected:
    void CreateControls() override;

private:
    SMemberSection m_members[kCatalogCapacity] = {};  // shown units
    int m_index[kCatalogCapacity] = {};               // what a row sends
    int m_count = 0;
    int m_initialRow = 0;
    int m_visibleRows = 10;
    int m_mode = 0;
    CListCtrlEx* m_list = nullptr;

    void onListDropped(int row, QPoint screenPoint);
};

// Where the picker opens: beside the dialog whose frame is owner, to its
// right when the screen area has room, else to its left, else against the
// area's right edge; its top level with the owner's, kept on the area.
// Without an owner (invalid rectangle): the area's top-right corner.
QPoint PickerPosition(const QRect& owner, const QSize& picker, const QRect& area);

class CMemberPickerDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30772;
    static constexpr int kTabId = 1287;

    // request: the member of the requesting row in the owner's shown units;
    // mode 0 the catalogue, 1..3 the members to check of check mode - 1.
    CMemberPickerDlg(const SMemberSection& request, QWidget* owner, int mode, const SMemberSection* catalogue,
                     int catalogueCount);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnFieldFocus(int control, int other) override;

    // The index the active tab's selected row stands for; -1 when none.
    int SelectedIndex() const;

signals:
    void memberPicked(int index);
    void pickerClosed();
    void itemDropped(int index, QPoint screenPoint);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectOwner();
    void onRowDropped(int row, QPoint screenPoint);
    void finish();

    CMemberListPageDlg* m_pages[kSectionTypeCount] = {};
    int m_typeCounts[kSectionTypeCount] = {};
    int m_tabTypes[kSectionTypeCount] = {};
    int m_pickedIndex = -1;
    SMemberSection m_request;
    int m_mode;
    CPageTabCtrl* m_tab = nullptr;
    QWidget* m_owner;
    const SMemberSection* m_catalogue;
    int m_catalogueCount;
    bool m_finished = false;
};
