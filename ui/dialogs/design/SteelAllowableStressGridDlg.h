#pragma once
// The allowable-stress page of the members-to-check dialog: the flange
// fixing distance, the increase factor and per member the steel grade with
// the allowable bending-compression and shear stresses, computed by the
// engine when the conditions say so and typed otherwise.

#include "data/CheckRecords.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/MemberDialogSupport.h"

class CGridCtrl;
class CNumEdit;
class CSuperstructureMemberSettingDlg;

class CSteelAllowableStressGridDlg : public CChildPageDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30771;
    static constexpr int kGridId = 1290;
    static constexpr int kFlangeId = 1301;
    static constexpr int kFactorId = 1302;
    static constexpr int kRows = 7;
    explicit CSteelAllowableStressGridDlg(CSuperstructureMemberSettingDlg* holder);

    bool OnInitDialog() override;
    bool OnPageMessage(unsigned msg, uintptr_t wParam, intptr_t lParam, intptr_t& result) override;

    void Exchange(bool store);
    void SetMemberCount(int n);
    // The catalogue entry into the page's member row, converted to shown
    // units as the member page does.
    bool PutCatalogMember(int row, int index);
    // The automatic stresses of the page's members; the global members to
    // check are left as they were.
    void RecalcAllowables();
    bool Automatic() const;

    int memberCount = 0;
    int check = 0;
    SMemberSection members[kMaxCheckMembers] = {};   // shown units
    SCheckAllowables allowables = {};
    double stressScale = 1.0;
    double lengthScale = 1.0;
    CGridCtrl* m_grid = nullptr;
    CNumEdit* m_flange = nullptr;
    CNumEdit* m_factor = nullptr;

protected:
    void CreateControls() override;

private:
    void prepareRow(int row);
    void clearRow(int row);
    void fillRows(int first, int end);
    void collectRows(int first, int end);
    void showStresses();
    void onDrop(uintptr_t wParam, intptr_t lParam);
    void onPicked(int index);
    void putAndRelay(int row, int index);

    CSuperstructureMemberSettingDlg* m_holder;
    member_dlg::KeptCells m_kept;
    int m_gradeList = 0;
    // What the fields showed when filled: an untouched field gives back its value.
    double m_shownFlange = 0.0;
    double m_shownFactor = 0.0;
};
