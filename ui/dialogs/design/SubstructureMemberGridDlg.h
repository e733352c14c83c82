#pragma once
// The " 検討部材 " page of the substructure members-to-check dialog: the count
// of members (1 to 5, followed while typed) and one row per member, typed,
// picked with "参照" or dropped from the picker. 11 columns, or 14 with the
// weak-axis I, R and Z for the pile check with both axes. Shown units.

#include "data/CheckRecords.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/MemberDialogSupport.h"

#include <QPointer>

class CGridCtrl;
class CMemberPickerDlg;
class CNumEdit;
class CNumSpinButton;
class CSubstructureMemberSettingDlg;

class CSubstructureMemberGridDlg : public CChildPageDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30778;
    static constexpr int kCountId = 1299;
    static constexpr int kSpinId = 1300;
    explicit CSubstructureMemberGridDlg(CSubstructureMemberSettingDlg* holder);

    bool OnInitDialog() override;
    bool OnPageMessage(unsigned msg, uintptr_t wParam, intptr_t lParam, intptr_t& result) override;

    void Exchange(bool collect);
    void SetMemberCount(int n);
    [[nodiscard]] bool PutCatalogMember(int row, int index);
    // value: H, B, t1, t2, A, W, I, R, Z from 0.
    void SelectCell(int value, int member);
    int GetHiddenWidth() const;
    // The count the field holds, -1 when it is not 1 to 5.
    int FieldMemberCount() const;
    bool PickerOpen() const { return !picker.isNull(); }

    int memberCount = 0;
    int kind = 0;
    SMemberSection members[kMaxCheckMembers] = {};
    QPointer<CMemberPickerDlg> picker;
    double lengthScale = 1.0;
    int lastColumn = 11;
    CGridCtrl* grid = nullptr;
    CNumEdit* m_count = nullptr;
    CNumSpinButton* m_spin = nullptr;

protected:
    void CreateControls() override;

private:
    void setupGrid();
    void prepareRow(int row);
    void fillRows(int first, int end);
    void collectRows(int first, int end);
    QString hint(int col) const;
    int targetRow() const;
    void openPicker(int row);
    void onPicked(int index);
    void onDrop(uintptr_t wParam, intptr_t lParam);

    CSubstructureMemberSettingDlg* m_holder;
    member_dlg::KeptCells m_kept;
    int m_shapeList = 0;
};
