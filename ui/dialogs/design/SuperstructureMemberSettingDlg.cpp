#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "input/InputRangeChecks.h"
#include "input/MemberCatalogEdit.h"
#include "platform/Messages.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/CommonDialogSupport.h"
#include "ui/dialogs/design/ReinforcedMemberGridDlg.h"
#include "ui/dialogs/design/SteelAllowableStressGridDlg.h"
#include "ui/dialogs/design/SuperstructureMemberGridDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Previous and next screens of checks 0 to 2: their live loads and dead loads.
constexpr int kPreviousCommand[3] = {32783, 32787, 32791};
constexpr int kNextCommand[3] = {32785, 32789, 32793};
const char* const kCaptionSuffix[3] = {"（床組）", "（主桁）", "（桁受け）"};

} // namespace

CSuperstructureMemberSettingDlg::CSuperstructureMemberSettingDlg(const SMemberSection* catalogue, int catalogueCount,
                                                                 QWidget* parent)
    : CStatusBarDlg(kTemplateId, parent), m_catalogue(catalogue),
      m_catalogueCount(catalogue ? std::clamp(catalogueCount, 0, kCatalogCapacity) : 0) {
    setWindowTitle(QStringLiteral("検討部材の設定"));
    setFont(member_dlg::dialogFont(font()));
    m_tab = new CPageTabCtrl(this);
    setControlId(m_tab, kTabId);
    m_memberPage = new CSuperstructureMemberGridDlg(this);
    m_allowablePage = new CSteelAllowableStressGridDlg(this);
    m_deckPage = new CReinforcedMemberGridDlg(this);

    auto button = [this](int id, const char* text) {
        auto* b = new CFocusButton(QString::fromUtf8(text), this);
        setControlId(b, id);
        connect(b, &QPushButton::clicked, this, [this, id] { OnCommand(id, 0); });
        return b;
    };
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

CSuperstructureMemberSettingDlg::~CSuperstructureMemberSettingDlg() {
    common_dlg::releaseFocus(this);
}

bool CSuperstructureMemberSettingDlg::DeckPlateMode() const {
    return check == 0 && g_CalcConditions.floorDeckSteel == 0;
}

CChildPageDlg* CSuperstructureMemberSettingDlg::memberPage() const {
    if (DeckPlateMode())
        return m_deckPage;
    return m_memberPage;
}

bool CSuperstructureMemberSettingDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    check = std::clamp(check, 0, 2);
    memberCount = std::clamp(memberCount, 1, kMaxCheckMembers);
    m_memberPage->memberCount = m_allowablePage->memberCount = m_deckPage->memberCount = memberCount;
    m_memberPage->check = m_allowablePage->check = m_deckPage->check = check;
    std::memcpy(m_storedMembers, members, sizeof members);
    MembersToShownUnits(members, memberCount, g_UnitSystem == 0);
    if (DeckPlateMode()) {
        m_deckPage->reinforcement = reinforcement;
        m_deckPage->reinforcement.reinforce = reinforceWithHSection;
        std::memcpy(m_deckPage->adoptedUnitWeight, adoptedUnitWeight, sizeof adoptedUnitWeight);
        std::memcpy(m_deckPage->members, members, sizeof members);
    } else {
        std::memcpy(m_memberPage->members, members, sizeof members);
        std::memcpy(m_memberPage->adoptedUnitWeight, adoptedUnitWeight, sizeof adoptedUnitWeight);
    }
    std::memcpy(m_allowablePage->members, members, sizeof members);
    m_allowablePage->allowables = allowables;
    m_tab->ReservePageSize(QSize(0, 240));  // the deck-plate page, with the program's fonts
    m_tab->AddPage(memberPage(), QStringLiteral(" 検討部材 "));
    m_tab->AddPage(m_allowablePage, QStringLiteral("許容応力度"));
    setWindowTitle(QStringLiteral("検討部材の設定") + QString::fromUtf8(kCaptionSuffix[check]));
    return true;
}

void CSuperstructureMemberSettingDlg::takeMemberPage() {
    if (DeckPlateMode()) {
        if (m_deckPage->HasWindow())
            m_deckPage->Exchange(true);
        memberCount = m_deckPage->memberCount;
        std::memcpy(members, m_deckPage->members, sizeof members);
        std::memcpy(adoptedUnitWeight, m_deckPage->adoptedUnitWeight, sizeof adoptedUnitWeight);
        reinforcement = m_deckPage->reinforcement;
        reinforceWithHSection = reinforcement.reinforce;
        return;
    }
    if (m_memberPage->HasWindow())
        m_memberPage->Exchange(true);
    memberCount = m_memberPage->memberCount;
    std::memcpy(members, m_memberPage->members, sizeof members);
    std::memcpy(adoptedUnitWeight, m_memberPage->adoptedUnitWeight, sizeof adoptedUnitWeight);
}

bool CSuperstructureMemberSettingDlg::SaveAndClose() {
    const bool deck = DeckPlateMode();
    if (!deck && m_memberPage->HasWindow() && m_memberPage->FieldMemberCount() < 0)
        return false;   // the count field says what is wrong when it is left
    takeMemberPage();
    if (m_allowablePage->HasWindow())
        m_allowablePage->Exchange(true);
    SCheckAllowables checked = m_allowablePage->allowables;
    SMemberSection stored[kMaxCheckMembers];
    std::memcpy(stored, members, sizeof stored);
    MembersBackToStoredUnits(m_storedMembers, stored, memberCount, g_UnitSystem == 0);

    int column = 0;
    int row = 0;
    std::string message;
    std::string title;
    RangeTestResult result = 0;
    if (deck) {
        // The reinforcing section is checked while the box is on; the
        // conditions learn the flag only when the frame takes the OK.
        SMemberSection one[kMaxCheckMembers] = {};
        one[0] = m_deckPage->ReinforcingMember();
        const int kept = g_CalcConditions.reinforceWithHSection;
        g_CalcConditions.reinforceWithHSection = reinforceWithHSection;
        result = CheckMemberSectionInput(check, 1, one, &checked, &column, &row, message, title);
        g_CalcConditions.reinforceWithHSection = kept;
    } else {
        result = CheckMemberSectionInput(check, memberCount, stored, &checked, &column, &row, message, title);
    }
    if (result != 0) {
        common_dlg::showWarning(message, title);
        if (result == 1) {
            SetActiveTab(0);
            if (deck)
                m_deckPage->SelectMemberCell(column, row);
            else
                m_memberPage->SelectMemberCell(column, row);
        } else {
            SetActiveTab(1);
            if (QWidget* field = m_allowablePage->GetDlgItem(result))
                field->setFocus();
        }
        return false;
    }
    std::memcpy(members, stored, sizeof members);
    allowables = checked;
    done(IDOK);
    return true;
}

void CSuperstructureMemberSettingDlg::OnOK() {
    if (QWidget* ok = GetDlgItem(IDOK))
        ok->setFocus();
    SaveAndClose();
}

void CSuperstructureMemberSettingDlg::OnPrevious() {
    if (SaveAndClose() && m_poster)
        m_poster(kPreviousCommand[check]);
}

void CSuperstructureMemberSettingDlg::OnNext() {
    if (SaveAndClose() && m_poster)
        m_poster(kNextCommand[check]);
}

void CSuperstructureMemberSettingDlg::OnShowAll() {
    const int hidden = DeckPlateMode() ? m_deckPage->GetHiddenWidth() : m_memberPage->GetHiddenWidth();
    if (hidden == 0) {
        halvane::ShowMessage("全ての項目が表示されています。");
        return;
    }
    resize(width() + hidden, height());
    if (QWidget* p = parentWidget())
        move(p->geometry().center() - rect().center());
}

bool CSuperstructureMemberSettingDlg::OnCommand(int id, int code) {
    if (code == 0) {
        switch (id) {
        case kPrevious:
            OnPrevious();
            return true;
        case kNext:
            OnNext();
            return true;
        case kShowAll:
            OnShowAll();
            return true;
        default:
            break;
        }
    }
    return CStatusBarDlg::OnCommand(id, code);
}

void CSuperstructureMemberSettingDlg::SetActiveTab(int index) {
    m_tab->SetActivePage(index);
}

bool CSuperstructureMemberSettingDlg::PutMemberIntoPage(int tab, int row, int index) {
    if (tab == 0) {
        if (!DeckPlateMode() && m_memberPage->HasWindow()) {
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

void CSuperstructureMemberSettingDlg::relay(unsigned msg, uintptr_t wParam, intptr_t lParam) {
    const bool allowableTab = m_tab->GetActiveIndex() == 1;
    CChildPageDlg* member = memberPage();
    switch (msg) {
    case WM_APP_ITEM_DROPPED:
        (allowableTab ? static_cast<CChildPageDlg*>(m_allowablePage) : member)->OnAppMessage(msg, wParam, lParam);
        break;
    case WM_APP_MEMBER_PICKED:
        if (allowableTab) {
            m_allowablePage->OnAppMessage(msg, wParam, lParam);
            // The member page opened the picker: it may open one again.
            member->OnAppMessage(WM_APP_PICKER_CLOSED, wParam & 0xFFFF, 0);
        } else {
            member->OnAppMessage(msg, wParam, lParam);
        }
        break;
    default:
        member->OnAppMessage(msg, wParam, lParam);
        break;
    }
}

intptr_t CSuperstructureMemberSettingDlg::OnAppMessage(unsigned msg, uintptr_t wParam, intptr_t lParam) {
    switch (msg) {
    case WM_APP_ITEM_DROPPED:
    case WM_APP_MEMBER_PICKED:
    case WM_APP_PICKER_CLOSED:
        relay(msg, wParam, lParam);
        return 0;
    case WM_APP_TAB_CHANGED: {
        if (controlId(m_tab) != int(wParam))
            return 0;
        if (lowWord(lParam) == 0) {
            if (m_allowablePage->HasWindow())
                m_allowablePage->Exchange(true);
            return 0;
        }
        if (!DeckPlateMode() && m_memberPage->HasWindow() && m_memberPage->FieldMemberCount() < 0)
            return 0;
        takeMemberPage();
        std::memcpy(m_allowablePage->members, members, sizeof members);
        if (m_allowablePage->HasWindow() && memberCount <= kMaxCheckMembers) {
            m_allowablePage->SetMemberCount(memberCount);
            m_allowablePage->Exchange(false);
            // Members changed on the other tab: their stresses with them.
            m_allowablePage->RecalcAllowables();
        } else {
            m_allowablePage->memberCount = memberCount;
        }
        return 0;
    }
    case WM_APP_FIELD_FOCUS: {
        QString hint;
        const bool si = g_UnitSystem == 1;
        switch (int(wParam)) {
        case kTabId: {
            QString caption;
            if (m_tab->GetTabText(lowWord(lParam), caption))
                hint = caption + QStringLiteral("の入力を行います。");
            break;
        }
        case CSuperstructureMemberGridDlg::kCountId:
            hint = QString::fromStdString(FormatRangeMessage(64057, "検討部材数", 1, 5)) + QStringLiteral("(↑・↓ｷｰ)");
            break;
        case CSteelAllowableStressGridDlg::kFlangeId:
            hint = QString::fromStdString(si ? FormatRangeMessage(64058, "ﾌﾗﾝｼﾞ固定間距離", 1, 99999)
                                             : FormatRangeMessage(64054, "ﾌﾗﾝｼﾞ固定間距離", 0.1, 9999.9));
            break;
        case CSteelAllowableStressGridDlg::kFactorId:
            hint = QString::fromStdString(FormatRangeMessage(64054, "割増し係数", 0.1, 9.0));
            break;
        case kShowAll:
            hint = QStringLiteral("隠れている項目を全て表示します。");
            break;
        case IDOK:
            hint = common_dlg::resString(62446);
            break;
        case IDCANCEL:
            hint = common_dlg::resString(62447);
            break;
        case kPrevious:
            hint = common_dlg::resString(62469);
            break;
        case kNext:
            hint = common_dlg::resString(62468);
            break;
        default:
            break;
        }
        SetStatusText(hint, 255, 0);
        return 0;
    }
    default:
        return CStatusBarDlg::OnAppMessage(msg, wParam, lParam);
    }
}
