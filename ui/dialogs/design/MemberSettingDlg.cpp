/*
 * Common frame of the member-setting dialogs: a tab of pages, the command buttons and the routing
 * between pages and the member picker. Buttons arrive at OnCommand, which handles moving to the
 * neighbouring screens and showing hidden columns, and leaves the rest to the base class. Moving
 * on saves and closes first, then posts the command that opens the next screen. Picks and drops
 * are passed to the front page, while the member page is told when its picker is done.
 */
#include "ui/dialogs/design/MemberSettingDlg.h"

#include "input/MemberCatalogEdit.h"
#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/TabControls.h"

#include <QPushButton>

#include <algorithm>

namespace str = halvane::str;

namespace {
// Must equal CMemberRowsPage::kCountId, or commonHint no longer recognises the field.
constexpr int kCountId = 1299;    // the member page's count field
constexpr int kFactorId = 1302;   // the allowable-stress page's increase factor
} // namespace

// A null catalogue gets a count of 0 whatever was passed, so no index into it can pass a range
// test.
CMemberSettingDlg::CMemberSettingDlg(int templateId, const SMemberSection* catalogue, int catalogueCount,
                                     QWidget* parent)
    : CStatusBarDlg(templateId, parent), m_catalogue(catalogue),
      m_catalogueCount(catalogue ? std::clamp(catalogueCount, 0, kCatalogCapacity) : 0) {
    setWindowTitle(QStringLiteral("検討部材の設定"));
    setFont(member_dlg::dialogFont(font()));
    m_tab = new CPageTabCtrl(this);
    setControlId(m_tab, kTabId);
}

CMemberSettingDlg::~CMemberSettingDlg() {
    common_dlg::releaseFocus(this);
}

QPushButton* CMemberSettingDlg::addButton(int id, const char* text) {
    auto* b = new CFocusButton(QString::fromUtf8(text), this);
    setControlId(b, id);
    // Code 0 is what OnCommand tests for before it looks at the id.
    connect(b, &QPushButton::clicked, this, [this, id] { OnCommand(id, 0); });
    return b;
}

void CMemberSettingDlg::SetActiveTab(int index) {
    m_tab->SetActivePage(index);
}

void CMemberSettingDlg::OnOK() {
    // The count field checks itself as its edit ends; the focus stays where
    // that check puts it.
    EndFieldEdit(IDOK);
    SaveAndClose();
}

bool CMemberSettingDlg::countFieldBad() const {
    return m_countPage && m_countPage->HasWindow() && m_countPage->FieldMemberCount() < 0;
}

void CMemberSettingDlg::OnPrevious() {
    // A command of 0 means there is no such screen. The order matters: if SaveAndClose fails,
    // nothing is posted and the dialog stays.
    if (m_previousCommand != 0 && SaveAndClose() && m_poster)
        m_poster(m_previousCommand);
}

void CMemberSettingDlg::OnNext() {
    if (m_nextCommand != 0 && SaveAndClose() && m_poster)
        m_poster(m_nextCommand);
}

void CMemberSettingDlg::OnShowAll() {
    if (countFieldBad())
        return;
    const int hidden = hiddenWidth();
    if (hidden <= 0) {
        halvane::ShowMessage("全ての項目が表示されています。");
        return;
    }
    resize(width() + hidden, height());
    // rect() already has the new width here. A dialog widened from 600 to 680 over a parent
    // centred at x 500 moves to 500 - 339 = 161.
    if (QWidget* p = parentWidget())
        move(p->geometry().center() - rect().center());
}

bool CMemberSettingDlg::OnCommand(int id, int code) {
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

namespace {

PickerClient* pickerClient(CChildPageDlg* page) {
    // Gives null for a null page as well as for one that takes no members, so callers need only
    // this one test.
    return dynamic_cast<PickerClient*>(page);
}

} // namespace

void CMemberSettingDlg::onMemberDropped(int index, QPoint at) {
    if (PickerClient* front = pickerClient(frontPage()))
        front->onMemberDropped(index, at);
}

// A member page in front clears its own picker in onMemberPicked; only when another page took the
// pick must it be told separately.
void CMemberSettingDlg::onMemberPicked(int index) {
    CChildPageDlg* member = memberTabPage();
    CChildPageDlg* front = frontPage();
    if (PickerClient* client = pickerClient(front))
        client->onMemberPicked(index);
    // The member page opened the picker: it may open one again.
    if (front != member)
        if (PickerClient* client = pickerClient(member))
            client->onPickerClosed();
}

void CMemberSettingDlg::onPickerClosed() {
    if (PickerClient* member = pickerClient(memberTabPage()))
        member->onPickerClosed();
}

QString CMemberSettingDlg::commonHint(int id, int other) const {
    switch (id) {
    case kTabId: {
        QString caption;
        if (m_tab->GetTabText(other, caption))
            return caption + QStringLiteral("の入力を行います。");
        return {};
    }
    case kCountId:
        // The limits 1 and 5 are hint text only; the count is tested against kMaxCheckMembers, so
        // the two must be changed together.
        return QString::fromStdString(FormatRangeMessage(str::kNamedRangeIntegers, "検討部材数", 1, 5)) +
               QStringLiteral("(↑・↓ｷｰ)");
    case kFactorId:
        return QString::fromStdString(FormatRangeMessage(str::kNamedRange1Decimal, "割増し係数", 0.1, 9.0));
    case kShowAll:
        return QStringLiteral("隠れている項目を全て表示します。");
    case IDOK:
        return common_dlg::resString(str::kOkHint);
    case IDCANCEL:
        return common_dlg::resString(str::kCancelHint);
    case kPrevious:
        return common_dlg::resString(str::kPreviousHint);
    case kNext:
        return common_dlg::resString(str::kNextHint);
    default:
        return {};
    }
}
