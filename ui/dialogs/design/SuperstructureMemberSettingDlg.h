#pragma once
// The members-to-check dialog of checks 0 to 2: the member page (the deck
// page for a floor of deck plates) and the allowable-stress page over
// working copies the frame fills before and reads after OK. Members are held
// in shown units while the dialog runs; OK gives them back in stored units,
// untouched values bit for bit.

#include "data/CheckRecords.h"
#include "input/MemberCommands.h"
#include "ui/dialogs/design/MemberSettingDlg.h"

class CReinforcedMemberGridDlg;
class CSteelAllowableStressGridDlg;
class CSuperstructureMemberGridDlg;

class CSuperstructureMemberSettingDlg : public CMemberSettingDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30770;

    // catalogue: the document's member catalogue the picker and the drops read.
    CSuperstructureMemberSettingDlg(const SMemberSection* catalogue, int catalogueCount, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnFieldFocus(int control, int other) override;
    void OnTabChanged(int tab, int current, int previous) override;
    bool SaveAndClose() override;
    // Puts the catalogue entry into row of the member page (tab 0) or the
    // allowable-stress page (tab 1); false when that page has no window.
    bool PutMemberIntoPage(int tab, int row, int index);
    // A member taken on the allowable-stress page goes to the member page,
    // and the stresses follow it.
    void MemberTaken(CMemberRowsPage* page, int row, int index) override;

    bool DeckPlateMode() const;
    // With its web area, and conventional A, Aw and R in cm units.
    SMemberSection shownCatalogMember(const SMemberSection& entry) const override;

    // The working copy in record units, set before the run; after OK the
    // members and allowables with the rest below.
    void SetData(const MemberSettingData& data);
    const double (&AdoptedUnitWeights() const)[kMaxCheckMembers] { return m_adoptedUnitWeight; }
    const SDeckReinforcement& Reinforcement() const { return m_reinforcement; }
    int ReinforceWithHSection() const { return m_reinforceWithHSection; }

protected:
    CChildPageDlg* memberTabPage() const override;
    CChildPageDlg* frontPage() const override;
    int hiddenWidth() const override;

private:
    void takeMemberPage();

    // The rest of the working copy; each page is handed the parts it reads
    // and writes when it is made.
    int m_check = 0;
    double m_adoptedUnitWeight[kMaxCheckMembers] = {};
    SDeckReinforcement m_reinforcement = {};
    int m_reinforceWithHSection = 0;   // check 0: the frame writes it on OK

    CSuperstructureMemberGridDlg* m_memberPage = nullptr;
    CSteelAllowableStressGridDlg* m_allowablePage = nullptr;
    CReinforcedMemberGridDlg* m_deckPage = nullptr;
    SMemberSection m_storedMembers[kMaxCheckMembers] = {};
};
