#pragma once
// The member page of a floor of deck plates: the deck plate's section in an
// upper grid and, when the box is checked, the H-section reinforcing it in a
// lower grid, one member row each. The reinforcement flag lives in the
// working copy; the frame writes it into the calculation conditions on OK only.

#include "data/CheckRecords.h"
#include "ui/dialogs/design/MemberRowsPage.h"

#include <QColor>

#include <vector>

class CFocusCheck;
class CGridCtrl;
class CSuperstructureMemberSettingDlg;

class CReinforcedMemberGridDlg : public CMemberRowsPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30808;
    static constexpr int kReinforcementGridId = 1290;
    static constexpr int kDeckGridId = 1292;
    static constexpr int kCheckId = 1450;
    // The page edits the holder's members, adopted unit weights and
    // reinforcement in place.
    CReinforcedMemberGridDlg(CSuperstructureMemberSettingDlg* holder, SMemberSection* members,
                             double (&adoptedUnitWeight)[kMaxCheckMembers], SDeckReinforcement& reinforcement);

    bool OnInitDialog() override;

    // A cell of the reinforcement grid, whose values are validated.
    void SelectMemberCell(int field, int member);
    // The reinforcing section as one member record (adopted weight left out).
    SMemberSection ReinforcingMember() const;

protected:
    void CreateControls() override;
    void shapeRow(int grid, int row, bool used) override;
    void exchangeRows(int grid, int first, int end, bool collect) override;
    void putMember(int grid, int i, const SMemberSection& shown) override;
    // The picker opens on no member of its own.
    SMemberSection pickerRequest(int, int) const override { return {}; }
    QString cellHint(int col) const override;

private:
    // The grids as the rows base numbers them: a pick or drop goes to the
    // deck plate unless the reinforcement grid has the focus.
    enum Grid { kDeck = 0, kReinforcement = 1 };

    void onCheck();

    // The holder's working copy beside the members (member 1 edited, in
    // shown units): the adopted unit weights and the reinforcement, never
    // converted but for its web area, kept in mm² and shown in cm² in
    // conventional units.
    double (&m_adoptedCopy)[kMaxCheckMembers];
    SDeckReinforcement& m_reinforcement;
    CGridCtrl* m_grids[2] = {};
    CFocusCheck* m_check = nullptr;
    // The reinforcement row's text colours while the check box is off and
    // the row shows greyed, to be given back when it comes on.
    std::vector<QColor> m_enabledColours;
    member_dlg::MemberGridLayout m_layout;
    member_dlg::KeptCells m_keptByGrid[2];
};
