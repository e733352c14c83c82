#pragma once
// The member page of a floor of deck plates: the deck plate's section in an
// upper grid and, when the box is checked, the H-section reinforcing it in a
// lower grid. The reinforcement flag lives in the working copy; the frame
// writes it into the calculation conditions on OK only.

#include "data/CheckRecords.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/MemberDialogSupport.h"

#include <QColor>
#include <QPointer>

#include <vector>

class CFocusCheck;
class CGridCtrl;
class CMemberPickerDlg;
class CSuperstructureMemberSettingDlg;

class CReinforcedMemberGridDlg : public CChildPageDlg, public PickerClient {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30808;
    static constexpr int kReinforcementGridId = 1290;
    static constexpr int kDeckGridId = 1292;
    static constexpr int kCheckId = 1450;
    explicit CReinforcedMemberGridDlg(CSuperstructureMemberSettingDlg* holder);

    bool OnInitDialog() override;
    void onMemberPicked(int index) override;
    void onPickerClosed() override { m_picker.clear(); }
    void onMemberDropped(int index, QPoint at) override;

    void Exchange(bool store);
    // A cell of the reinforcement grid, whose values are validated.
    void SelectMemberCell(int field, int member);
    bool PutCatalogMember(int row, int index);
    int GetHiddenWidth() const;
    bool PickerOpen() const { return !m_picker.isNull(); }
    void ReleasePicker() { m_picker.clear(); }
    // The reinforcing section as one member record (adopted weight left out).
    SMemberSection ReinforcingMember() const;

    int memberCount = 1;
    int check = 0;
    // The holder's working copy: shown units; member 1 edited.
    SMemberSection (&members)[kMaxCheckMembers];
    double (&adoptedUnitWeight)[kMaxCheckMembers];
    SDeckReinforcement reinforcement = {};            // shown units, never converted
    CGridCtrl* m_grids[2] = {};                       // 0 reinforcement (1290), 1 deck plate (1292)
    CFocusCheck* m_check = nullptr;
    // The reinforcement row's text colours while the check box is off and
    // the row shows greyed, to be given back when it comes on.
    std::vector<QColor> m_enabledColours;
    QPointer<CMemberPickerDlg> m_picker;

protected:
    void CreateControls() override;

private:
    void onCheck();
    void fillRow(int grid);
    void collectRow(int grid);
    // The "参照" button of grid 0 or 1 opens the picker.
    void openPicker(int grid);
    int targetGrid() const;

    CSuperstructureMemberSettingDlg* m_holder;
    member_dlg::MemberGridLayout m_layout;
    member_dlg::KeptCells m_kept[2];
};
