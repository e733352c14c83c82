#pragma once
// The member-section page of the members-to-check dialog: the count of
// members (1 to 5, followed while typed) and one grid row per member, filled
// by typing, by the member picker ("参照") or by a picker row dropped on it.
// Values are in shown units (the holder converts).

#include "data/CheckRecords.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/MemberDialogSupport.h"

#include <QPointer>

class CGridCtrl;
class CMemberPickerDlg;
class CNumEdit;
class CNumSpinButton;
class CSuperstructureMemberSettingDlg;

class CSuperstructureMemberGridDlg : public CChildPageDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30769;
    static constexpr int kGridId = 1290;
    static constexpr int kCountId = 1299;
    static constexpr int kSpinId = 1300;
    static constexpr int kRows = 7;
    explicit CSuperstructureMemberGridDlg(CSuperstructureMemberSettingDlg* holder);

    bool OnInitDialog() override;
    bool OnPageMessage(unsigned msg, uintptr_t wParam, intptr_t lParam, intptr_t& result) override;

    // store: the count field (when 1 to 5) and the member rows into the
    // copies; load: the copies into the member rows.
    void Exchange(bool store);
    void SelectMemberCell(int field, int member);
    // Row 2..6 becomes the catalogue entry; false when either is out of range.
    bool PutCatalogMember(int row, int index);
    int GetHiddenWidth() const;
    // The count the field holds, -1 when it is not 1 to 5.
    int FieldMemberCount() const;
    // Rows follow a new count: fewer grey, more show the copies.
    void ApplyMemberCount(int n);
    bool PickerOpen() const { return !m_picker.isNull(); }
    void ReleasePicker() { m_picker.clear(); }

    int memberCount = 0;
    int check = 0;
    SMemberSection members[kMaxCheckMembers] = {};
    double adoptedUnitWeight[kMaxCheckMembers] = {};
    double lengthScale = 1.0;
    double areaScale = 1.0;
    CGridCtrl* m_grid = nullptr;
    CNumEdit* m_count = nullptr;
    CNumSpinButton* m_spin = nullptr;
    QPointer<CMemberPickerDlg> m_picker;

protected:
    void CreateControls() override;

private:
    void fillRows(int first, int end);
    void collectRows(int first, int end);
    void openPicker(int row);
    void onDrop(uintptr_t wParam, intptr_t lParam);
    void onPicked(int index);
    int targetRow() const;

    CSuperstructureMemberSettingDlg* m_holder;
    member_dlg::MemberGridLayout m_layout;
    member_dlg::KeptCells m_kept;
};
