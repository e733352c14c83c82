/*
 * Keeps up to three tabs in step over one shared set of arrays. The constructor hands the pages
 * the arrays they edit, SetData fills those in record units, and OnInitDialog sets the record
 * values aside, converts the copy to shown units and adds the pages that the kind needs. After
 * that a tab change collects the page being left into the arrays and, where needed, reloads the
 * one being entered, with the member page deciding the count. SaveAndClose collects the pages,
 * converts back and runs the checks in tab order; it then either closes or restores the shown-unit
 * copy and goes to the failing field. SetData therefore has to run before OnInitDialog.
 */
#include "ui/dialogs/design/SubstructureMemberSettingDlg.h"


#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "input/InputRangeChecks.h"
#include "input/MemberCatalogEdit.h"
#include "input/PickedMembers.h"
#include "input/RangeTest.h"
#include "input/SubstructureMemberPages.h"
#include "platform/Messages.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/design/BraceAllowableStressGridDlg.h"
#include "ui/dialogs/design/PileAllowableStressGridDlg.h"
#include "ui/dialogs/design/PileConditionGridDlg.h"
#include "ui/dialogs/design/SubstructureGridSupport.h"
#include "ui/dialogs/design/SubstructureMemberGridDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <string>

namespace cmd = halvane::cmd;

namespace {

// Indexed by m_kind, like kPreviousCommand below, so both tables must keep the order of checks 4
// to 7.
const char* const kCaptionSuffix[kSubstructureKindCount] = {"（必要根入れ長）", "（杭）", "（斜材）", "（水平つなぎ材）"};
// The conditions screen of the same check, and its calculation.
constexpr int kPreviousCommand[kSubstructureKindCount] = {cmd::kEmbedmentConditions, cmd::kPileConditions,
                                                          cmd::kBracingConditions, cmd::kTieConditions};
// The guided mode in which the next button is enabled and leads to the calculation.
constexpr int kTemporaryJettyMode = 3;

} // namespace

// Copies into the existing arrays, because the pages got their addresses in the constructor. The
// kind and count are taken as they come; OnInitDialog brings them into range.
void CSubstructureMemberSettingDlg::SetData(const SubstructureMemberData& data) {
    m_kind = data.kind;
    memberCount = data.memberCount;
    std::memcpy(members, data.members, sizeof members);
    std::memcpy(m_pileMembers, data.pileMembers, sizeof m_pileMembers);
    allowables = data.allowables;
}

// Builds the four pages whatever the kind, since the kind arrives later with SetData; OnInitDialog
// decides which of them become tabs. Without a document the base gets a null catalogue and a count
// of 0.
CSubstructureMemberSettingDlg::CSubstructureMemberSettingDlg(const ProjectDocument* document, QWidget* parent)
    : CMemberSettingDlg(kTemplateId, document ? document->m_memberCatalog : nullptr,
                        document ? document->m_memberCatalogCount : 0, parent),
      m_document(document) {
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    m_memberPage = new CSubstructureMemberGridDlg(this, members);
    m_pileConditionPage = new CPileConditionGridDlg(this, members, m_pileMembers);
    m_pileAllowablePage = new CPileAllowableStressGridDlg(this, members, allowables);
    m_braceAllowablePage = new CBraceAllowableStressGridDlg(this, members, allowables);

    auto button = [this](int id, const char* text) { return addButton(id, text); };
    auto* showAll = button(kShowAll, "全表示(&A)");
    auto* dataLink = button(kDataLink, "ﾃﾞｰﾀﾘﾝｸ(&L)");
    auto* ok = button(IDOK, "OK");
    ok->setDefault(true);
    auto* cancel = button(IDCANCEL, "ｷｬﾝｾﾙ");
    auto* previous = button(kPrevious, "前(&<)");
    auto* next = button(kNext, "次(&>)");
    // Stays disabled unless OnInitDialog finds the guided mode that goes on to a calculation.
    next->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showAll);
    buttons->addWidget(dataLink);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(previous);
    buttons->addWidget(next);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tab, 1);
    layout->addLayout(buttons);
}

SMemberSection CSubstructureMemberSettingDlg::shownCatalogMember(const SMemberSection& entry) const {
    return SubstructureShownCatalogMember(m_document, m_kind, entry, g_UnitSystem == 0);
}

// Sets the record values aside before converting, so that CollectPages can hand an untouched value
// back without a rounding trip through the shown units. It must run once per opening: a second run
// would store shown values as if they were record values.
void CSubstructureMemberSettingDlg::ToDisplayUnits() {
    std::memcpy(m_storedMembers, members, sizeof members);
    std::memcpy(m_storedPiles, m_pileMembers, sizeof m_pileMembers);
    // All five: a row the count brings back later must be in shown units too,
    // or a save would scale it a second time.
    SubstructureToDisplayUnits(members, m_pileMembers, kMaxCheckMembers, g_UnitSystem == 0);
}

// The order matters. The kind and count are clamped before they index a table or reach a page, the
// copy is converted before the pages are added, and each page knows its kind by then.
bool CSubstructureMemberSettingDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    m_kind = std::clamp(m_kind, 0, kSubstructureKindCount - 1);
    memberCount = std::clamp(memberCount, 1, kMaxCheckMembers);
    m_countPage = m_memberPage;
    // Kind 2, for example, goes back to kBracingConditions and, in the guided mode, on to
    // kCalculateFirst plus check number 6. In other modes the next command is 0, which goes with
    // the disabled button.
    m_previousCommand = kPreviousCommand[m_kind];
    // The four kinds are checks 4 to 7, in order.
    m_nextCommand = g_GuidedDesignMode == kTemporaryJettyMode ? cmd::kCalculateFirst + kCheckEmbedment + m_kind : 0;
    ToDisplayUnits();
    // The pages read and write this dialog's copy; each shows its own rows.
    for (CMemberRowsPage* page : pages())
        page->PresetMemberCount(memberCount);
    m_memberPage->SetKind(m_kind);
    m_pileConditionPage->SetKind(m_kind);
    m_pileAllowablePage->SetKind(m_kind);
    m_braceAllowablePage->SetKind(m_kind);

    // The tallest page with the program's fonts: the pile conditions of the
    // pile design, else the member page.
    m_tab->ReservePageSize(QSize(0, m_kind == 1 ? 270 : 238));
    // Tab 0 is the member page for each kind. Tab 1 is the pile conditions for kinds 0 and 1 and
    // the brace stresses for kinds 2 and 3; tab 2 exists for kind 1 alone. pageOfTab,
    // ApplyMemberToPage, SaveAndClose and OnTabChanged all count on this order, so a new tab has
    // to be added to them as well.
    m_tab->AddPage(m_memberPage, QStringLiteral(" 検討部材 "));
    QWidget* dataLink = GetDlgItem(kDataLink);
    if (m_kind <= 1) {
        m_tab->AddPage(m_pileConditionPage, QStringLiteral(" 杭の条件 "));
    } else {
        // The stress pages take the check number beside the kind: kind 3 gives 3 + 4 = 7.
        m_braceAllowablePage->SetCheck(m_kind + kCheckEmbedment);
        m_tab->AddPage(m_braceAllowablePage, QStringLiteral("許容応力度"));
    }
    if (m_kind == 1) {
        m_pileAllowablePage->SetCheck(kCheckPile);
        m_tab->AddPage(m_pileAllowablePage, QStringLiteral("許容応力度"));
        // The link copies the members of the embedment design, so it is offered once the input of
        // that check is complete.
        if (dataLink)
            dataLink->setEnabled(IsCheckInputComplete(kCheckEmbedment) != 0);
    } else if (dataLink) {
        // Kinds 0, 2 and 3 have nothing to link; OnDataLink returns at once for them too.
        dataLink->hide();
    }
    setWindowTitle(QStringLiteral("検討部材の設定") + QString::fromUtf8(kCaptionSuffix[m_kind]));
    if (g_GuidedDesignMode == kTemporaryJettyMode) {
        if (QWidget* next = GetDlgItem(kNext)) {
            // The same button that the constructor disabled now starts the calculation held in
            // m_nextCommand, and its text says so.
            next->setEnabled(true);
            static_cast<QPushButton*>(next)->setText(QStringLiteral("計算"));
        }
    }
    return true;
}

// Must mirror the order in which OnInitDialog adds the tabs. An index other than 0 or 1 gives the
// pile stress page, which is a tab for kind 1 alone.
CChildPageDlg* CSubstructureMemberSettingDlg::pageOfTab(int tab) const {
    switch (tab) {
    case 0:
        return m_memberPage;
    case 1:
        return m_kind <= 1 ? static_cast<CChildPageDlg*>(m_pileConditionPage) : m_braceAllowablePage;
    default:
        return m_pileAllowablePage;
    }
}

int CSubstructureMemberSettingDlg::ActiveTab() const {
    return m_tab->GetActiveIndex();
}

CChildPageDlg* CSubstructureMemberSettingDlg::memberTabPage() const {
    return m_memberPage;
}

CChildPageDlg* CSubstructureMemberSettingDlg::frontPage() const {
    return pageOfTab(ActiveTab());
}

int CSubstructureMemberSettingDlg::hiddenWidth() const {
    return m_memberPage->GetHiddenWidth();
}

// Carries the member page's rows and count to the other three pages. A bad count field stops it
// before anything is collected, so the others keep the last good count.
void CSubstructureMemberSettingDlg::DistributeMembers() {
    if (countFieldBad())
        return;
    // Collecting comes first: the other pages reload from the shared arrays that this call fills.
    m_memberPage->Exchange(true);
    memberCount = m_memberPage->MemberCount();
    // An existing page follows the count and reloads; one not created yet
    // builds its rows from the copy when it is.
    for (CMemberRowsPage* page : pages()) {
        if (page == m_memberPage)
            continue;
        page->SetMemberCount(memberCount);
        page->Exchange(false);
    }
}

// Includes pages that are not tabs for the current kind, so a loop over this array must not assume
// that a page has a window.
std::array<CMemberRowsPage*, 4> CSubstructureMemberSettingDlg::pages() const {
    return {m_memberPage, m_pileConditionPage, m_pileAllowablePage, m_braceAllowablePage};
}

// row is a grid row and index a catalogue position; row less kFirstRow is the slot in the arrays,
// and a row outside the five slots is refused. False also comes back when the page has no window
// yet, although its count and pile tips may have been brought up to date.
bool CSubstructureMemberSettingDlg::ApplyMemberToPage(int target, int row, int index) {
    const int i = row - sub_dlg::kFirstRow;
    if (i < 0 || i >= kMaxCheckMembers)
        return false;
    CMemberRowsPage* page = nullptr;
    switch (target) {
    case 0:
        page = m_memberPage;
        break;
    case 1:
        page = m_kind <= 1 ? static_cast<CMemberRowsPage*>(m_pileConditionPage) : m_braceAllowablePage;
        break;
    case 2:
        // Refused here because the pile stress page is no tab for the other kinds.
        if (m_kind != 1)
            return false;
        page = m_pileAllowablePage;
        break;
    default:
        return false;
    }
    if (page->HasWindow()) {
        // Values still being typed go into the copy before the catalogue member is put over the
        // row.
        page->Exchange(true);
        return page->PutCatalogMember(row, index);
    }
    // The member is in the copy already; a page not created yet shows the
    // member page's rows when it is, and the pile conditions derive the tips
    // of the row again.
    if (page == m_memberPage)
        return false;
    page->PresetMemberCount(std::clamp(m_memberPage->MemberCount(), 1, kMaxCheckMembers));
    // The count of 1 from slot i limits the derivation to the row that changed.
    if (page == m_pileConditionPage)
        FillPileTips(&members[i], &m_pileMembers[i], 1, 0);
    return false;
}

// The page that took the member is skipped and the other targets are told. For kinds other than 1,
// target 2 falls out inside ApplyMemberToPage, so the table can list the pile stress page for each
// kind. The results are not needed: false just means that no open page took it.
void CSubstructureMemberSettingDlg::MemberTaken(CMemberRowsPage* page, int row, int index) {
    const CMemberRowsPage* const byTarget[3] = {
        m_memberPage, m_kind <= 1 ? static_cast<CMemberRowsPage*>(m_pileConditionPage) : m_braceAllowablePage,
        m_pileAllowablePage};
    for (int target = 0; target < 3; ++target)
        if (byTarget[target] != page)
            ApplyMemberToPage(target, row, index);
}

// Reads the count from the member page but does not collect the pages; SaveAndClose does that
// first. The conversion runs in place over all five slots, as ToDisplayUnits did, so afterwards
// the arrays no longer suit the open pages.
void CSubstructureMemberSettingDlg::CollectPages() {
    memberCount = std::clamp(m_memberPage->MemberCount(), 1, kMaxCheckMembers);
    SubstructureBackToRecordUnits(m_storedMembers, m_storedPiles, members, m_kind <= 1 ? m_pileMembers : nullptr,
                                  kMaxCheckMembers, g_UnitSystem == 0);
}

// True means that the dialog has closed with members in record units. On false it stays open with
// the copy as the pages left it.
bool CSubstructureMemberSettingDlg::SaveAndClose() {
    if (countFieldBad())
        return false;
    // Check 4's own L' and the hidden values come back with the pages' copies.
    m_memberPage->Exchange(true);
    m_pileConditionPage->Exchange(true);
    m_pileAllowablePage->Exchange(true);
    m_braceAllowablePage->Exchange(true);
    // The copies stay in shown units until every check passed.
    const int keptCount = memberCount;
    SMemberSection keptMembers[kMaxCheckMembers];
    SPileMember keptPiles[kMaxCheckMembers];
    const SCheckAllowables keptAllowables = allowables;
    std::memcpy(keptMembers, members, sizeof keptMembers);
    std::memcpy(keptPiles, m_pileMembers, sizeof keptPiles);
    CollectPages();

    int column = 0;
    int row = 0;
    std::string message;
    std::string title;
    // Stays at -1 while the checks pass; otherwise it is the tab that holds the first wrong value.
    int tab = -1;
    RangeTestResult result = CheckSubstructureMemberInput(
        SubstructureHasWeakAxis(m_kind, g_CalcConditions.pileStressCheck), memberCount, members, &column, &row, message, title);
    // The chain stops at the first failure, so result, column, row and the texts belong to the tab
    // set here. A further check would overwrite them.
    if (result != 0) {
        tab = 0;
    } else if (m_kind <= 1 && (result = CheckPileConditionInput(m_kind, memberCount, m_pileMembers, &column, &row, message,
                                                              title)) != 0) {
        tab = 1;
    } else if (m_kind == 1 && (result = CheckPileAllowableStressInput(m_kind, memberCount, &allowables, &column, &row,
                                                                    message, title)) != 0) {
        tab = 2;
    } else if (m_kind >= 2 && (result = CheckBraceAllowableStressInput(m_kind, memberCount, &allowables, &column, &row,
                                                                     message, title)) != 0) {
        tab = 1;
    }
    if (tab < 0) {
        done(IDOK);
        return true;
    }
    // The pages stay open over these arrays, so the shown-unit values must return. Left in record
    // units, they would be shown wrongly and converted once more at the next OK.
    memberCount = keptCount;
    std::memcpy(members, keptMembers, sizeof members);
    std::memcpy(m_pileMembers, keptPiles, sizeof m_pileMembers);
    allowables = keptAllowables;
    halvane::ShowMessage(message, title, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
    // The tab comes to the front first, so that the cell or field that gets the focus can be seen.
    SetActiveTab(tab);
    if (tab == 0) {
        m_memberPage->SelectCell(column, row);
    } else if (tab == 1 && m_kind <= 1) {
        m_pileConditionPage->SelectCell(column, row);
    } else {
        CChildPageDlg* page = tab == 2 ? static_cast<CChildPageDlg*>(m_pileAllowablePage) : m_braceAllowablePage;
        // For the stress checks the result doubles as the control id of the wrong field.
        if (QWidget* field = page->GetDlgItem(result))
            field->setFocus();
    }
    return false;
}

// Overwrites the first count rows with the members of the embedment design after the user agrees.
// Slots beyond the count keep their values, and kinds other than 1 are ignored.
void CSubstructureMemberSettingDlg::OnDataLink() {
    if (m_kind != 1 || countFieldBad())
        return;
    const auto answer = halvane::ShowMessage(
        "必要根入れ長の設計から必要なﾃﾞｰﾀのﾘﾝｸを行います。\nよろしいですか？\n\n[ はい ] … ﾃﾞｰﾀﾘﾝｸを行う。\n[いいえ] … "
        "中止する。",
        "ﾃﾞｰﾀﾘﾝｸ", halvane::MessageButtons::YesNo, halvane::MessageIcon::Question);
    if (answer != halvane::MessageAnswer::Yes)
        return;
    int count = 0;
    SMemberSection linked[kMaxCheckMembers] = {};
    SPileMember linkedPiles[kMaxCheckMembers] = {};
    CopyEmbedmentMembers(&count, linked, linkedPiles);
    // A linked count of 0 becomes 1, because the pages work with at least one row.
    count = std::clamp(count, 1, kMaxCheckMembers);
    // The pile check with both axes looks the linked members up in the catalogue while they are
    // still in record units; without a document they stay as copied.
    if (g_CalcConditions.pileStressCheck == halvane::codes::kBothAxes)
        for (int i = 0; i < count; ++i)
            if (m_document)
                m_document->FindCatalogMember(&linked[i], 0);
    // The linked values are the new originals: left alone they go back bit
    // for bit.
    for (int i = 0; i < count; ++i) {
        m_storedMembers[i] = linked[i];
        m_storedPiles[i] = linkedPiles[i];
    }
    // Converts just the linked rows. The rest of the copy is in shown units already and must not
    // be scaled again.
    SubstructureToDisplayUnits(linked, linkedPiles, count, g_UnitSystem == 0);
    // The grades and stresses typed on the allowable page stay.
    m_pileAllowablePage->Exchange(true);
    // The new rows go in after the stress page has been collected: that page shares the members
    // array, and a later collect could put its old rows back.
    memberCount = count;
    for (int i = 0; i < count; ++i) {
        members[i] = linked[i];
        m_pileMembers[i] = linkedPiles[i];
    }
    for (CMemberRowsPage* page : pages()) {
        // The member page is included, so its count field agrees with memberCount; a later save
        // reads the count from there.
        page->SetMemberCount(count);
        page->Exchange(false);
    }
}

// Code 0 is a plain click. Other commands, and other notifications of this button, go on to the
// base class.
bool CSubstructureMemberSettingDlg::OnCommand(int id, int code) {
    if (code == 0 && id == kDataLink) {
        OnDataLink();
        return true;
    }
    return CMemberSettingDlg::OnCommand(id, code);
}

void CSubstructureMemberSettingDlg::fieldHint(int id, int other) {
    QString hint;
    auto length = [](const char* label, CheckFieldKey key) { return QString::fromStdString(CheckFieldHint(label, key)); };
    switch (id) {
    case CSubstructureAllowablePage::kFlangeId:
        // One control id serves two quantities: the frame length on the brace page and the flange
        // fixing distance on the pile page.
        hint = m_kind >= 2 ? length("骨組長", CheckFieldKey::FrameLength)
                           : length("ﾌﾗﾝｼﾞ固定間距離", CheckFieldKey::FlangeFixingDistance);
        break;
    case CSubstructureAllowablePage::kBucklingId:
        hint = length("有効座屈長", CheckFieldKey::BucklingLength);
        break;
    case kDataLink:
        hint = QStringLiteral("必要根入れ長のﾃﾞｰﾀと連動します。");
        break;
    default:
        hint = commonHint(id, other);
        break;
    }
    SetStatusText(hint, 255, 0);
}

// Collects the page being left, then reloads the one entered if it depends on it. Going back to
// tab 0 just collects. With a bad count nothing moves, so the copy keeps its last good state.
void CSubstructureMemberSettingDlg::OnTabChanged(int tab, int now, int before) {
    if (controlId(m_tab) != tab || countFieldBad())
        return;
    if (now == 0 && before == 1) {
        if (m_kind <= 1)
            m_pileConditionPage->Exchange(true);
        else
            m_braceAllowablePage->Exchange(true);
    } else if (now == 0 && before == 2) {
        m_pileAllowablePage->Exchange(true);
    } else if ((now == 1 || now == 2) && before == 0) {
        // Reloads the pages behind both other tabs, not just the one entered, so a later move
        // between tabs 1 and 2 starts from current members.
        DistributeMembers();
    } else if (now == 1 && before == 2 && m_kind <= 1) {
        // Collect, then count, then reload: reloading first would show the values from before the
        // edits on the stress page.
        m_pileAllowablePage->Exchange(true);
        m_pileConditionPage->SetMemberCount(memberCount);
        m_pileConditionPage->Exchange(false);
    } else if (now == 2 && before == 1) {
        // No test of the kind is needed here, as tab 2 exists for kind 1 alone.
        m_pileConditionPage->Exchange(true);
        m_pileAllowablePage->SetMemberCount(memberCount);
        m_pileAllowablePage->Exchange(false);
    }
}

void CSubstructureMemberSettingDlg::OnFieldFocus(int control, int other) {
    fieldHint(control, other);
}
