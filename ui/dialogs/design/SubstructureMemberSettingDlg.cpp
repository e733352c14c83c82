#include "ui/dialogs/design/SubstructureMemberSettingDlg.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "engine/CommandIds.h"
#include "input/InputRangeChecks.h"
#include "input/MemberCatalogEdit.h"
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

const char* const kCaptionSuffix[kSubstructureKindCount] = {"（必要根入れ長）", "（杭）", "（斜材）", "（水平つなぎ材）"};
// The conditions screen of the same check, and its calculation.
constexpr int kPreviousCommand[kSubstructureKindCount] = {cmd::kEmbedmentConditions, cmd::kPileConditions,
                                                          cmd::kBracingConditions, cmd::kTieConditions};
constexpr int kTemporaryJettyMode = 3;

} // namespace

void CSubstructureMemberSettingDlg::SetData(const SubstructureMemberData& data) {
    kind = data.kind;
    memberCount = data.memberCount;
    std::memcpy(members, data.members, sizeof members);
    std::memcpy(pileMembers, data.pileMembers, sizeof pileMembers);
    allowables = data.allowables;
}

CSubstructureMemberSettingDlg::CSubstructureMemberSettingDlg(const ProjectDocument* document, QWidget* parent)
    : CMemberSettingDlg(kTemplateId, document ? document->m_memberCatalog : nullptr,
                        document ? document->m_memberCatalogCount : 0, parent),
      m_document(document) {
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    memberPage = new CSubstructureMemberGridDlg(this);
    pileConditionPage = new CPileConditionGridDlg(this);
    pileAllowablePage = new CPileAllowableStressGridDlg(this);
    braceAllowablePage = new CBraceAllowableStressGridDlg(this);

    auto button = [this](int id, const char* text) { return addButton(id, text); };
    auto* showAll = button(kShowAll, "全表示(&A)");
    auto* dataLink = button(kDataLink, "ﾃﾞｰﾀﾘﾝｸ(&L)");
    auto* ok = button(IDOK, "OK");
    ok->setDefault(true);
    auto* cancel = button(IDCANCEL, "ｷｬﾝｾﾙ");
    auto* previous = button(kPrevious, "前(&<)");
    auto* next = button(kNext, "次(&>)");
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
    SMemberSection m = entry;
    if (m_document && SubstructureHasWeakAxis(kind, g_CalcConditions.pileStressCheck))
        m_document->FindCatalogMember(&m, 1);
    return sub_dlg::shownCatalogMember(m, g_UnitSystem == 0);
}

void CSubstructureMemberSettingDlg::ToDisplayUnits() {
    std::memcpy(m_storedMembers, members, sizeof members);
    std::memcpy(m_storedPiles, pileMembers, sizeof pileMembers);
    // All five: a row the count brings back later must be in shown units too,
    // or a save would scale it a second time.
    SubstructureToDisplayUnits(members, pileMembers, kMaxCheckMembers, g_UnitSystem == 0);
}

bool CSubstructureMemberSettingDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    kind = std::clamp(kind, 0, kSubstructureKindCount - 1);
    memberCount = std::clamp(memberCount, 1, kMaxCheckMembers);
    m_countPage = memberPage;
    m_previousCommand = kPreviousCommand[kind];
    // The four kinds are checks 4 to 7, in order.
    m_nextCommand = g_GuidedDesignMode == kTemporaryJettyMode ? cmd::kCalculateFirst + kCheckEmbedment + kind : 0;
    ToDisplayUnits();
    // The pages read and write this dialog's copy; each shows its own rows.
    for (CMemberRowsPage* page : pages())
        page->PresetMemberCount(memberCount);
    memberPage->SetKind(kind);
    pileConditionPage->SetKind(kind);
    pileAllowablePage->SetKind(kind);
    braceAllowablePage->SetKind(kind);

    // The tallest page with the program's fonts: the pile conditions of the
    // pile design, else the member page.
    m_tab->ReservePageSize(QSize(0, kind == 1 ? 270 : 238));
    m_tab->AddPage(memberPage, QStringLiteral(" 検討部材 "));
    QWidget* dataLink = GetDlgItem(kDataLink);
    if (kind <= 1) {
        m_tab->AddPage(pileConditionPage, QStringLiteral(" 杭の条件 "));
    } else {
        braceAllowablePage->SetCheck(kind + kCheckEmbedment);
        m_tab->AddPage(braceAllowablePage, QStringLiteral("許容応力度"));
    }
    if (kind == 1) {
        pileAllowablePage->SetCheck(kCheckPile);
        m_tab->AddPage(pileAllowablePage, QStringLiteral("許容応力度"));
        if (dataLink)
            dataLink->setEnabled(IsCheckInputComplete(kCheckEmbedment) != 0);
    } else if (dataLink) {
        dataLink->hide();
    }
    setWindowTitle(QStringLiteral("検討部材の設定") + QString::fromUtf8(kCaptionSuffix[kind]));
    if (g_GuidedDesignMode == kTemporaryJettyMode) {
        if (QWidget* next = GetDlgItem(kNext)) {
            next->setEnabled(true);
            static_cast<QPushButton*>(next)->setText(QStringLiteral("計算"));
        }
    }
    return true;
}

CChildPageDlg* CSubstructureMemberSettingDlg::pageOfTab(int tab) const {
    switch (tab) {
    case 0:
        return memberPage;
    case 1:
        return kind <= 1 ? static_cast<CChildPageDlg*>(pileConditionPage) : braceAllowablePage;
    default:
        return pileAllowablePage;
    }
}

int CSubstructureMemberSettingDlg::ActiveTab() const {
    return m_tab->GetActiveIndex();
}

CChildPageDlg* CSubstructureMemberSettingDlg::memberTabPage() const {
    return memberPage;
}

CChildPageDlg* CSubstructureMemberSettingDlg::frontPage() const {
    return pageOfTab(ActiveTab());
}

int CSubstructureMemberSettingDlg::hiddenWidth() const {
    return memberPage->GetHiddenWidth();
}

void CSubstructureMemberSettingDlg::DistributeMembers() {
    if (countFieldBad())
        return;
    memberPage->Exchange(true);
    memberCount = memberPage->MemberCount();
    // An existing page follows the count and reloads; one not created yet
    // builds its rows from the copy when it is.
    for (CMemberRowsPage* page : pages()) {
        if (page == memberPage)
            continue;
        page->SetMemberCount(memberCount);
        page->Exchange(false);
    }
}

std::array<CMemberRowsPage*, 4> CSubstructureMemberSettingDlg::pages() const {
    return {memberPage, pileConditionPage, pileAllowablePage, braceAllowablePage};
}

bool CSubstructureMemberSettingDlg::ApplyMemberToPage(int target, int row, int index) {
    const int i = row - sub_dlg::kFirstRow;
    if (i < 0 || i >= kMaxCheckMembers)
        return false;
    CMemberRowsPage* page = nullptr;
    switch (target) {
    case 0:
        page = memberPage;
        break;
    case 1:
        page = kind <= 1 ? static_cast<CMemberRowsPage*>(pileConditionPage) : braceAllowablePage;
        break;
    case 2:
        if (kind != 1)
            return false;
        page = pileAllowablePage;
        break;
    default:
        return false;
    }
    if (page->HasWindow()) {
        page->Exchange(true);
        return page->PutCatalogMember(row, index);
    }
    // The member is in the copy already; a page not created yet shows the
    // member page's rows when it is, and the pile conditions derive the tips
    // of the row again.
    if (page == memberPage)
        return false;
    page->PresetMemberCount(std::clamp(memberPage->MemberCount(), 1, kMaxCheckMembers));
    if (page == pileConditionPage)
        FillPileTips(&members[i], &pileMembers[i], 1, 0);
    return false;
}

void CSubstructureMemberSettingDlg::MemberTaken(CMemberRowsPage* page, int row, int index) {
    const CMemberRowsPage* const byTarget[3] = {
        memberPage, kind <= 1 ? static_cast<CMemberRowsPage*>(pileConditionPage) : braceAllowablePage,
        pileAllowablePage};
    for (int target = 0; target < 3; ++target)
        if (byTarget[target] != page)
            ApplyMemberToPage(target, row, index);
}

void CSubstructureMemberSettingDlg::CollectPages() {
    memberCount = std::clamp(memberPage->MemberCount(), 1, kMaxCheckMembers);
    SubstructureBackToRecordUnits(m_storedMembers, m_storedPiles, members, kind <= 1 ? pileMembers : nullptr,
                                  kMaxCheckMembers, g_UnitSystem == 0);
}

bool CSubstructureMemberSettingDlg::SaveAndClose() {
    if (countFieldBad())
        return false;
    // Check 4's own L' and the hidden values come back with the pages' copies.
    memberPage->Exchange(true);
    pileConditionPage->Exchange(true);
    pileAllowablePage->Exchange(true);
    braceAllowablePage->Exchange(true);
    // The copies stay in shown units until every check passed.
    const int keptCount = memberCount;
    SMemberSection keptMembers[kMaxCheckMembers];
    SPileMember keptPiles[kMaxCheckMembers];
    const SCheckAllowables keptAllowables = allowables;
    std::memcpy(keptMembers, members, sizeof keptMembers);
    std::memcpy(keptPiles, pileMembers, sizeof keptPiles);
    CollectPages();

    int column = 0;
    int row = 0;
    std::string message;
    std::string title;
    int tab = -1;
    RangeTestResult result = CheckSubstructureMemberInput(
        SubstructureHasWeakAxis(kind, g_CalcConditions.pileStressCheck), memberCount, members, &column, &row, message, title);
    if (result != 0) {
        tab = 0;
    } else if (kind <= 1 && (result = CheckPileConditionInput(kind, memberCount, pileMembers, &column, &row, message,
                                                              title)) != 0) {
        tab = 1;
    } else if (kind == 1 && (result = CheckPileAllowableStressInput(kind, memberCount, &allowables, &column, &row,
                                                                    message, title)) != 0) {
        tab = 2;
    } else if (kind >= 2 && (result = CheckBraceAllowableStressInput(kind, memberCount, &allowables, &column, &row,
                                                                     message, title)) != 0) {
        tab = 1;
    }
    if (tab < 0) {
        done(IDOK);
        return true;
    }
    memberCount = keptCount;
    std::memcpy(members, keptMembers, sizeof members);
    std::memcpy(pileMembers, keptPiles, sizeof pileMembers);
    allowables = keptAllowables;
    halvane::ShowMessage(message, title, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
    SetActiveTab(tab);
    if (tab == 0) {
        memberPage->SelectCell(column, row);
    } else if (tab == 1 && kind <= 1) {
        pileConditionPage->SelectCell(column, row);
    } else {
        CChildPageDlg* page = tab == 2 ? static_cast<CChildPageDlg*>(pileAllowablePage) : braceAllowablePage;
        if (QWidget* field = page->GetDlgItem(result))
            field->setFocus();
    }
    return false;
}

void CSubstructureMemberSettingDlg::OnDataLink() {
    if (kind != 1 || countFieldBad())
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
    count = std::clamp(count, 1, kMaxCheckMembers);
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
    SubstructureToDisplayUnits(linked, linkedPiles, count, g_UnitSystem == 0);
    // The grades and stresses typed on the allowable page stay.
    pileAllowablePage->Exchange(true);
    memberCount = count;
    for (int i = 0; i < count; ++i) {
        members[i] = linked[i];
        pileMembers[i] = linkedPiles[i];
    }
    for (CMemberRowsPage* page : pages()) {
        page->SetMemberCount(count);
        page->Exchange(false);
    }
}

bool CSubstructureMemberSettingDlg::OnCommand(int id, int code) {
    if (code == 0 && id == kDataLink) {
        OnDataLink();
        return true;
    }
    return CMemberSettingDlg::OnCommand(id, code);
}

void CSubstructureMemberSettingDlg::fieldHint(int id, int other) {
    QString hint;
    const bool si = g_UnitSystem == 1;
    auto length = [si](const char* label) {
        return si ? sub_dlg::rangeHint(64058, label, 1, 99999) : sub_dlg::rangeHint(64054, label, 0.1, 9999.9);
    };
    switch (id) {
    case CSubstructureAllowablePage::kFlangeId:
        hint = length(kind >= 2 ? "骨組長" : "ﾌﾗﾝｼﾞ固定間距離");
        break;
    case CSubstructureAllowablePage::kBucklingId:
        hint = length("有効座屈長");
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

void CSubstructureMemberSettingDlg::OnTabChanged(int tab, int now, int before) {
    if (controlId(m_tab) != tab || countFieldBad())
        return;
    if (now == 0 && before == 1) {
        if (kind <= 1)
            pileConditionPage->Exchange(true);
        else
            braceAllowablePage->Exchange(true);
    } else if (now == 0 && before == 2) {
        pileAllowablePage->Exchange(true);
    } else if ((now == 1 || now == 2) && before == 0) {
        DistributeMembers();
    } else if (now == 1 && before == 2 && kind <= 1) {
        pileAllowablePage->Exchange(true);
        pileConditionPage->SetMemberCount(memberCount);
        pileConditionPage->Exchange(false);
    } else if (now == 2 && before == 1) {
        pileConditionPage->Exchange(true);
        pileAllowablePage->SetMemberCount(memberCount);
        pileAllowablePage->Exchange(false);
    }
}

void CSubstructureMemberSettingDlg::OnFieldFocus(int control, int other) {
    fieldHint(control, other);
}
