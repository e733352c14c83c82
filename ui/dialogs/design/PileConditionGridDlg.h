#pragma once
// The " 杭の条件 " page of the substructure members-to-check dialog (checks 4
// and 5): the section of each member read-only, and its pile width (one per
// axis with both axes), tip area, perimeter and, for the pile check, L', L
// and with bearing formula 11 the allowable bearing capacity. Width, tip
// area and perimeter are derived from the section where they are missing or
// where the row has just received a catalogue member. Shown units.

#include "data/CheckRecords.h"
#include "input/SubstructureMemberPages.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/MemberDialogSupport.h"

class CGridCtrl;
class CSubstructureMemberSettingDlg;

class CPileConditionGridDlg : public CChildPageDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30780;
    explicit CPileConditionGridDlg(CSubstructureMemberSettingDlg* holder);

    bool OnInitDialog() override;
    bool OnPageMessage(unsigned msg, uintptr_t wParam, intptr_t lParam, intptr_t& result) override;

    void Exchange(bool collect);
    void SetMemberCount(int n);
    [[nodiscard]] bool PutCatalogMember(int row, int index);
    // value: width, tip area, perimeter, L', L from 0.
    void SelectCell(int value, int member);

    int kind = 0;
    int memberCount = 0;
    SMemberSection members[kMaxCheckMembers] = {};
    SPileMember pileMembers[kMaxCheckMembers] = {};
    CGridCtrl* grid = nullptr;
    int dataColumns = 3;
    int reDeriveTips = -1;   // the row (member index) to derive again on the next fill

protected:
    void CreateControls() override;

private:
    void setupGrid();
    void prepareRow(int row);
    void fillRows(int first, int end);
    void collectRows(int first, int end);
    QString hint(int col) const;
    void putAndRelay(int row, int index);

    CSubstructureMemberSettingDlg* m_holder;
    member_dlg::KeptCells m_kept;
    PileColumnLayout m_layout{};
};
