/*
 * Runs the member tab and the allowable-stress tab for the three superstructure checks. Two pages
 * compete for the member tab: the deck page when DeckPlateMode holds, else the member page, and
 * the methods here have to branch the same way. SetData fills the shared arrays, OnInitDialog
 * converts them to shown units, and OnTabChanged carries edits from one tab to the other.
 * SaveAndClose converts and checks separate copies and writes them back once they pass, so a
 * failed check leaves the open pages as they were.
 */
#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"


#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "data/DesignRecords.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "input/InputRangeChecks.h"
#include "input/MemberCatalogEdit.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/CommonDialogSupport.h"
#include "ui/dialogs/common/InputValidation.h"
#include "ui/dialogs/design/ReinforcedMemberGridDlg.h"
#include "ui/dialogs/design/SteelAllowableStressGridDlg.h"
#include "ui/dialogs/design/SuperstructureMemberGridDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <string>

namespace cmd = halvane::cmd;
namespace str = halvane::str;

namespace {

// Indexed by m_check, which OnInitDialog clamps to 0 to 2 first.
const char* const kSuperSettingCaptionSuffix[3] = {"（床組）", "（主桁）", "（桁受け）"};

} // namespace

// Both candidates for the member tab are built, because the check that decides between them comes
// later with SetData.
CSuperstructureMemberSettingDlg::CSuperstructureMemberSettingDlg(const SMemberSection* catalogue, int catalogueCount,
                                                                 QWidget* parent)
    : CMemberSettingDlg(kTemplateId, catalogue, catalogueCount, parent) {
    m_memberPage = new CSuperstructureMemberGridDlg(this, members, m_adoptedUnitWeight);
    m_allowablePage = new CSteelAllowableStressGridDlg(this, members, allowables);
    m_deckPage = new CReinforcedMemberGridDlg(this, members, m_adoptedUnitWeight, m_reinforcement);

    auto button = [this](int id, const char* text) { return addButton(id, text); };
    auto* showAll = button(kShowAll, "全表示(&A)");
    auto* previous = button(kPrevious, "前(&<)");
    auto* next = button(kNext, "次(&>)");
    auto* ok = button(IDOK, "OK");
    ok->setDefault(true);
    auto* cancel = button(IDCANCEL, "ｷｬﾝｾﾙ");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showAll);
    buttons->addStretch();
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tab, 1);
    layout->addLayout(buttons);
}

// Fills the arrays in place: the pages already hold pointers and references to them. The count and
// check are brought into range in OnInitDialog.
void CSuperstructureMemberSettingDlg::SetData(const MemberSettingData& data) {
    m_check = data.check;
    memberCount = data.memberCount;
    std::memcpy(members, data.members, sizeof members);
    std::memcpy(m_adoptedUnitWeight, data.memberValue, sizeof m_adoptedUnitWeight);
    m_reinforcement = data.reinforcement;
    m_reinforceWithHSection = data.reinforceWithHSection;
    allowables = data.allowables;
}

// Depends on the check and on the calculation conditions, and is worked out again at each call. A
// call before OnInitDialog would see an unclamped m_check.
bool CSuperstructureMemberSettingDlg::DeckPlateMode() const {
    return m_check == 0 && g_CalcConditions.floorDeckSteel == 0;
}

// Treats the entry as a catalogue of one and puts it into the first row of scratch arrays, so the
// conversion is the one that helper does for a real row. The scratch weight is dropped.
SMemberSection CSuperstructureMemberSettingDlg::shownCatalogMember(const SMemberSection& entry) const {
    SMemberSection shown[kMaxCheckMembers] = {};
    double adopted[kMaxCheckMembers] = {};
    (void)PutCatalogMemberIntoRow(&entry, 1, 0, g_UnitSystem == 0, 0, shown, adopted);
    return shown[0];
}

CChildPageDlg* CSuperstructureMemberSettingDlg::memberTabPage() const {
    if (DeckPlateMode())
        return m_deckPage;
    return m_memberPage;
}

CChildPageDlg* CSuperstructureMemberSettingDlg::frontPage() const {
    if (m_tab->GetActiveIndex() == 1)
        return m_allowablePage;
    return memberTabPage();
}

int CSuperstructureMemberSettingDlg::hiddenWidth() const {
    return DeckPlateMode() ? m_deckPage->GetHiddenWidth() : m_memberPage->GetHiddenWidth();
}

bool CSuperstructureMemberSettingDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    // Must come first: DeckPlateMode, the command tables and the caption all depend on it.
    m_check = std::clamp(m_check, 0, 2);
    m_countPage = DeckPlateMode() ? nullptr : m_memberPage;
    // Back to the check's live loads, on to its dead loads.
    m_previousCommand = cmd::kLiveLoadSetting[m_check];
    m_nextCommand = cmd::kDeadLoads[m_check];
    memberCount = std::clamp(memberCount, 1, kMaxCheckMembers);
    // The pages have no rows to show yet, so the count is only preset; the page left out of the
    // tabs gets it as well.
    m_memberPage->PresetMemberCount(memberCount);
    m_allowablePage->PresetMemberCount(memberCount);
    m_deckPage->PresetMemberCount(memberCount);
    m_memberPage->SetCheck(m_check);
    m_allowablePage->SetCheck(m_check);
    // Taken before the conversion; SaveAndClose passes these stored values along when it converts
    // back.
    std::memcpy(m_storedMembers, members, sizeof members);
    // The pages read and write these copies from here on.
    MembersToShownUnits(members, memberCount, g_UnitSystem == 0);
    // The flag travels apart from the reinforcement record. It is put into the record for the deck
    // page here, and takeMemberPage reads it back.
    if (DeckPlateMode())
        m_reinforcement.reinforce = m_reinforceWithHSection;
    m_tab->ReservePageSize(QSize(0, 240));  // the deck-plate page, with the program's fonts
    m_tab->AddPage(memberTabPage(), QStringLiteral(" 検討部材 "));
    m_tab->AddPage(m_allowablePage, QStringLiteral("許容応力度"));
    setWindowTitle(QStringLiteral("検討部材の設定") + QString::fromUtf8(kSuperSettingCaptionSuffix[m_check]));
    return true;
}

// Passes on a member taken on the stress tab and works out the stresses for it. One taken on the
// member tab needs nothing here, as OnTabChanged reloads the stress page when the user goes there.
void CSuperstructureMemberSettingDlg::MemberTaken(CMemberRowsPage* page, int row, int index) {
    if (page != m_allowablePage)
        return;
    (void)PutMemberIntoPage(0, row, index);
    m_allowablePage->RecalcAllowables();
}

// Brings the member tab's edits and count into the shared copy. Without a window there is nothing
// to collect, but the preset count is still valid.
void CSuperstructureMemberSettingDlg::takeMemberPage() {
    if (DeckPlateMode()) {
        if (m_deckPage->HasWindow())
            m_deckPage->Exchange(true);
        memberCount = m_deckPage->MemberCount();
        m_reinforceWithHSection = m_reinforcement.reinforce;
        return;
    }
    if (m_memberPage->HasWindow())
        m_memberPage->Exchange(true);
    memberCount = m_memberPage->MemberCount();
}

// False keeps the dialog open, with the focus on the wrong cell or field when a range check
// failed.
bool CSuperstructureMemberSettingDlg::SaveAndClose() {
    const bool deck = DeckPlateMode();
    if (countFieldBad())
        return false;   // the count field says what is wrong when it is left
    takeMemberPage();
    if (m_allowablePage->HasWindow())
        m_allowablePage->Exchange(true);
    // The checks get the address of this copy, so whatever they change reaches allowables only
    // after they pass.
    SCheckAllowables checked = allowables;
    SMemberSection stored[kMaxCheckMembers];
    std::memcpy(stored, members, sizeof stored);
    // Converts the local array; members stays in shown units for the pages that are still open.
    MembersBackToStoredUnits(m_storedMembers, stored, memberCount, g_UnitSystem == 0);

    int column = 0;
    int row = 0;
    const auto checkInput = [&](std::string& message, std::string& title) -> RangeTestResult {
        if (!deck)
            return CheckMemberSectionInput(m_check, m_reinforceWithHSection != 0, memberCount, stored, &checked,
                                           &column, &row, message, title);
        // The reinforcing section is checked while the box is on; the
        // conditions learn the flag only when the frame takes the OK.
        SMemberSection one[kMaxCheckMembers] = {};
        one[0] = m_deckPage->ReinforcingMember();
        return CheckMemberSectionInput(m_check, m_reinforceWithHSection != 0, 1, one, &checked, &column, &row, message,
                                       title);
    };
    // A result of 1 means a cell of the member tab, placed by the column and row that the check
    // filled in. Other failures give the id of a control on the stress page.
    const auto focus = [&](RangeTestResult result) {
        if (result == 1) {
            SetActiveTab(0);
            if (deck)
                m_deckPage->SelectMemberCell(column, row);
            else
                m_memberPage->SelectMemberCell(column, row);
        } else {
            SetActiveTab(1);
            common_dlg::focusControl(*m_allowablePage, result);
        }
    };
    if (!common_dlg::ValidateInput(checkInput, focus))
        return false;
    // A guided design goes on to the calculation, which needs a member: rows
    // left all zero would end the chain in a calculation that cannot run.
    if (g_GuidedDesignMode != 0 && !IsNonZero(stored[0].H)) {
        halvane::ShowMessage("検討部材が設定されていません。\n\n部材を選択するか、寸法を入力してください。",
                             "検討部材", halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
        SetActiveTab(0);
        if (deck)
            m_deckPage->SelectMemberCell(0, 0);
        else
            m_memberPage->SelectMemberCell(0, 0);
        return false;
    }
    // The first write to the shared copy. From here it holds stored units, so the dialog has to
    // close right after.
    std::memcpy(members, stored, sizeof members);
    allowables = checked;
    done(IDOK);
    return true;
}

// Tab 0 means whichever page fills the member tab; other values mean the stress page. False when
// that page has no window or does not take the member.
bool CSuperstructureMemberSettingDlg::PutMemberIntoPage(int tab, int row, int index) {
    if (tab == 0) {
        if (!DeckPlateMode() && m_memberPage->HasWindow()) {
            // Collects first, so that values typed but not yet stored are in the copy when the row
            // is replaced.
            m_memberPage->Exchange(true);
            return m_memberPage->PutCatalogMember(row, index);
        }
        if (DeckPlateMode() && m_deckPage->HasWindow()) {
            m_deckPage->Exchange(true);
            return m_deckPage->PutCatalogMember(row, index);
        }
        return false;
    }
    if (!m_allowablePage->HasWindow())
        return false;
    m_allowablePage->Exchange(true);
    return m_allowablePage->PutCatalogMember(row, index);
}

// Ignores other tab controls. Going to the member tab collects the stress page, if it is open;
// going to the stress tab collects the member page and then brings the stress page up to date.
void CSuperstructureMemberSettingDlg::OnTabChanged(int tab, int current, int) {
    if (controlId(m_tab) != tab)
        return;
    if (current == 0) {
        if (m_allowablePage->HasWindow())
            m_allowablePage->Exchange(true);
        return;
    }
    // With a bad count the stress page keeps its former rows.
    if (countFieldBad())
        return;
    takeMemberPage();
    if (m_allowablePage->HasWindow() && memberCount <= kMaxCheckMembers) {
        // The count comes before the reload, so that the right rows are filled, and the stresses
        // are worked out last, from the reloaded members.
        m_allowablePage->SetMemberCount(memberCount);
        m_allowablePage->Exchange(false);
        // Members changed on the other tab: their stresses with them.
        m_allowablePage->RecalcAllowables();
    } else {
        // A page not created yet needs just the count; it reads the shared copy when it opens.
        m_allowablePage->PresetMemberCount(memberCount);
    }
}

void CSuperstructureMemberSettingDlg::OnFieldFocus(int control, int other) {
    QString hint = commonHint(control, other);
    // The flange field has a hint of its own, with its permitted range, in place of the common
    // one.
    if (control == CSteelAllowableStressGridDlg::kFlangeId)
        hint = QString::fromStdString(CheckFieldHint("ﾌﾗﾝｼﾞ固定間距離", CheckFieldKey::FlangeFixingDistance));
    SetStatusText(hint, 255, 0);
}
