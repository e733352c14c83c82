#pragma once
// The steel-member catalogue's registration screen: a tab per section type
// 0 to 7 with a grid of that type's members, New, Delete, Up, Down and the
// two sorts on the active tab. OK checks every tab, writes the catalogue back
// into the document in type order (sheet piles, which have no tab, after
// type 7) and writes the member file when the catalogue differs from it,
// merged with what another program changed there meanwhile.

#include "data/CheckRecords.h"
#include "input/MemberCatalogEdit.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/MemberDialogSupport.h"

#include <memory>

class CGridCtrl;
class CPageTabCtrl;
class ProjectDocument;

class CMemberRegistrationGridDlg : public CChildPageDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30787;
    static constexpr int kGridId = 1290;
    static constexpr int kRows = kCatalogCapacity + 2;
    explicit CMemberRegistrationGridDlg(QWidget* holder);

    bool OnInitDialog() override;
    // The cell's range into the holder's hint line.
    void OnCellEnter(int col);

    // true: grid into m_members; false: m_members into the grid.
    void Collect(bool store);
    void SetRowCount(int count);
    // Each works on the current row and refills the rows it touches; false
    // with a message when it cannot.
    bool InsertRow();
    bool DeleteRow();
    bool MoveRowUp();
    bool MoveRowDown();
    void SortAscending();
    void SortDescending();
    // field H..Z from 0, member from 0.
    void FocusCell(int field, int member);
    // The member index of the current row; -1 in the header rows.
    int CurrentMember() const;

    // The members of the page's section type, in stored units; set before
    // the page is made, read after Collect(true).
    void SetMembers(int sectionType, int count, const SMemberSection (&members)[kCatalogCapacity]);
    int Count() const { return m_count; }
    const SMemberSection (&Members() const)[kCatalogCapacity] { return m_members; }

protected:
    void CreateControls() override;

private:
    void fillRows();
    void fillRow(int row);
    void setCurrentRow(int row);
    member_dlg::KeptCells m_kept;

    int m_sectionType = 0;
    int m_count = 0;
    SMemberSection m_members[kCatalogCapacity] = {};
    CGridCtrl* m_grid = nullptr;
    double m_unitFactor = 1.0;
};

class CMemberRegistrationDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30788;
    static constexpr int kTabId = 1287;
    explicit CMemberRegistrationDlg(ProjectDocument& document, QWidget* parent = nullptr);
    ~CMemberRegistrationDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnFieldFocus(int control, int other) override;

    void OnNew();
    void OnDelete();
    void OnUp();
    void OnDown();
    void OnAscending();
    void OnDescending();

    // The member file is written through this; tests put their own.
    void SetMemberFileWriter(MemberFileWriter write) { m_writeMemberFile = write; }

private:
    CMemberRegistrationGridDlg* activePage() const;

    CMemberRegistrationGridDlg* m_pages[kRegisteredTabCount] = {};
    int m_typeCounts[kSectionTypeCount] = {};
    // The catalogue grouped by type; sheet piles (type 8) ride along untouched.
    std::unique_ptr<SMemberSection[][kCatalogCapacity]> m_sortedMembers;
    CPageTabCtrl* m_tab = nullptr;
    MemberFileWriter m_writeMemberFile;
    ProjectDocument& m_document;
};
