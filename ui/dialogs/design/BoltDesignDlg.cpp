/*
 * Runs the two-tab bolt screen around one working record. The conditions page edits that record in
 * place, while the results page shows a copy that has to be handed over after each run. Calculate
 * only brings the results tab forward; the run itself sits in the tab-change handler, so it
 * happens however the user gets there. OK runs the calculation once more, range-checks the record
 * and closes only when the check passes. The rest routes button clicks, picker events and
 * status-bar hints to the page or text they belong to.
 */
#include "ui/dialogs/design/BoltDesignDlg.h"

#include "data/CheckState.h"
#include "data/UnitSystem.h"
#include "input/ConditionRangeChecks.h"
#include "input/MemberCatalogEdit.h"
#include "input/RangeTest.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/CommonDialogSupport.h"
#include "ui/dialogs/common/MemberDialogSupport.h"
#include "ui/dialogs/design/BoltMemberGridDlg.h"
#include "ui/dialogs/design/BoltStressGridDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace str = halvane::str;

namespace {

// Index into g_CheckState; a non-zero entry there enables the link button.
constexpr int kCheckGirderSupportState = 2;
// Matches the grids of both pages: 7 rows less 2 heading rows leave 5 for members.
constexpr int kMaxShownCount = 5;

bool girderSupportCalculated() {
    return g_CheckState[kCheckGirderSupportState] != 0;
}

} // namespace

// A null catalogue forces the count to 0 whatever was passed, and any other count is held to 0 to
// kCatalogCapacity, so a loop over catalogueCount() stays in bounds.
CBoltDesignDlg::CBoltDesignDlg(const SMemberSection* catalogue, int catalogueCount, QWidget* parent)
    : CStatusBarDlg(kTemplateId, parent), m_catalogue(catalogue),
      m_catalogueCount(catalogue ? std::clamp(catalogueCount, 0, kCatalogCapacity) : 0) {
    setWindowTitle(QStringLiteral("ﾎﾞﾙﾄの設定"));
    setFont(member_dlg::dialogFont(font()));
    m_tab = new CPageTabCtrl(this);
    setControlId(m_tab, kTabId);
    m_memberPage = new CBoltMemberGridDlg(this, m_data);
    m_resultPage = new CBoltStressGridDlg(this);

    auto* buttons = new QHBoxLayout;
    // Clicks go through OnCommand with code 0, so a button and a command sent with the same id
    // take one path.
    auto button = [this, buttons](int id, const char* text) {
        auto* b = new CFocusButton(QString::fromUtf8(text), this);
        setControlId(b, id);
        connect(b, &QPushButton::clicked, this, [this, id] { OnCommand(id, 0); });
        buttons->addWidget(b);
        return b;
    };
    button(kCalculateId, "計算(&C)");
    button(kLinkId, "ﾃﾞｰﾀﾘﾝｸ(&L)");
    buttons->addStretch();
    for (int id : {3, 4}) {
        // Kept for the screens' button order; this screen has no neighbours.
        QPushButton* b = button(id, id == 3 ? "前(&<)" : "次(&>)");
        b->setEnabled(false);
        b->hide();
    }
    button(IDOK, "OK")->setDefault(true);
    button(IDCANCEL, "ｷｬﾝｾﾙ");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tab, 1);
    layout->addLayout(buttons);
}

// The child widgets still exist here: Qt deletes them in the base destructor, after this body has
// run.
CBoltDesignDlg::~CBoltDesignDlg() {
    common_dlg::releaseFocus(this);
}

bool CBoltDesignDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    // Handed over before the pages are added, because the results page sizes its rows from its own
    // copy when it is initialised.
    m_resultPage->SetData(m_data);
    m_tab->AddPage(m_memberPage, QStringLiteral("設計条件"));
    m_tab->AddPage(m_resultPage, QStringLiteral("計算結果"));
    EnableItem(kLinkId, girderSupportCalculated());
    return true;
}

void CBoltDesignDlg::SetActiveTab(int index) {
    m_tab->SetActivePage(index);
}

// Copies the whole record, so it must follow RunBoltCheck; called earlier, it would leave the
// results page with the stresses of the previous run.
void CBoltDesignDlg::takeMemberPage() {
    m_resultPage->SetData(m_data);
}

// A count field that cannot be read stops everything here, and the results page keeps what it
// showed before.
void CBoltDesignDlg::showResults() {
    if (m_memberPage->FieldMemberCount() < 0)
        return;
    m_memberPage->RunBoltCheck();
    takeMemberPage();
    // Without a window only the copy is refreshed, and the results page builds its rows from it
    // later in OnInitDialog. Rows are set before the refill so that the values land in rows of the
    // right count.
    if (m_resultPage->HasWindow() && m_data.memberCount <= kMaxShownCount) {
        m_resultPage->SetRowCount(m_data.memberCount);
        m_resultPage->Refill();
    }
}

// Starts no calculation itself: OnTabChanged calls showResults once the results tab is in front.
void CBoltDesignDlg::OnCalculate() {
    if (m_data.memberCount <= kMaxShownCount)
        SetActiveTab(1);
}

// The notice appears only when there are 1 to kMaxCheckMembers members to link. The link is tried
// in either case, and its result can be dropped because LinkGirderSupport reports a refusal
// itself.
void CBoltDesignDlg::OnDataLink() {
    if (g_CheckMemberCount[kCheckGirderSupport] >= 1 && g_CheckMemberCount[kCheckGirderSupport] <= kMaxCheckMembers)
        halvane::ShowMessage("桁受けの計算結果をﾘﾝｸします。", "ﾃﾞｰﾀﾘﾝｸ", halvane::MessageButtons::Ok,
                             halvane::MessageIcon::Warning);
    (void)m_memberPage->LinkGirderSupport();
}

void CBoltDesignDlg::OnOK() {
    // Moving the focus makes the field being edited lose it, so its leave handling runs before the
    // values are read.
    if (QWidget* ok = GetDlgItem(IDOK))
        ok->setFocus();
    if (m_memberPage->HasWindow() && m_memberPage->FieldMemberCount() < 0)
        return;  // the count field says what is wrong when it is left
    m_memberPage->RunBoltCheck();
    takeMemberPage();
    int column = 0;
    int row = 0;
    std::string message;
    std::string title;
    // The result is 0 for a pass, 1 for a bad grid cell given by column and row, and otherwise the
    // id of the control at fault.
    const RangeTestResult failed =
        CheckBoltDesignInput(m_data.memberCount, m_data.members, &m_data.bolt, &column, &row, message, title);
    if (failed != 0) {
        halvane::ShowMessage(message, title, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
        // The failed cell or field is on the conditions page, so that tab has to be in front
        // before the focus is set.
        SetActiveTab(0);
        // The check counts from the first typed column and the first member. Column 4, row 1
        // becomes grid cell (7, 3), the shear force of the second member.
        if (failed == 1)
            m_memberPage->FocusCell(column + 3, row + 2);
        else if (QWidget* field = m_memberPage->GetDlgItem(failed))
            field->setFocus();
        return;
    }
    // Reached only with a record that was just calculated and passed the check, which is what the
    // caller then reads through Data().
    done(IDOK);
}

// Handles only plain clicks, code 0, on the two buttons of this screen; OK, Cancel and other codes
// go on to the base class.
bool CBoltDesignDlg::OnCommand(int id, int code) {
    if (code == 0) {
        switch (id) {
        case kCalculateId:
            OnCalculate();
            return true;
        case kLinkId:
            OnDataLink();
            return true;
        default:
            break;
        }
    }
    return CStatusBarDlg::OnCommand(id, code);
}

// The second argument matters only for the tab control, where it is the index of the tab whose
// caption goes into the hint.
QString CBoltDesignDlg::hintOf(int id, int other) const {
    const bool si = g_UnitSystem == 1;
    // Scales the upper limit in the hints: 9000 in SI units, 90000 otherwise.
    const double g = si ? 1.0 : 10.0;
    switch (id) {
    case kTabId: {
        QString caption;
        if (m_tab->GetTabText(other, caption))
            return caption + QStringLiteral("の入力を行います。");
        return {};
    }
    case CBoltMemberGridDlg::kCountId:
        return QString::fromStdString(FormatRangeMessage(str::kNamedRangeIntegers, "検討部材数", 1, 5)) +
               QStringLiteral("(↑・↓ｷｰ)");
    case CBoltMemberGridDlg::kBearingId:
        return QString::fromStdString(FormatRangeMessage(si ? str::kNamedRange1Decimal : str::kNamedRange2Decimals,
                                                         "許容支圧応力度", 0, 9000 * g));
    case CBoltMemberGridDlg::kShearId:
        return QString::fromStdString(FormatRangeMessage(si ? str::kNamedRange1Decimal : str::kNamedRange2Decimals,
                                                         "許容せん断応力度", 0, 9000 * g));
    case CBoltMemberGridDlg::kDefaultsId:
        return QStringLiteral("ﾎﾞﾙﾄの許容応力度の初期値を保存します。次回の新規作成から設定が有効となります。");
    case kCalculateId:
        return QStringLiteral("ﾎﾞﾙﾄの計算を行います。計算後、計算結果画面を表示します。");
    case kLinkId:
        return QStringLiteral("桁受けのﾃﾞｰﾀとﾘﾝｸします。");
    case IDOK:
        return common_dlg::resString(str::kOkHint);
    case IDCANCEL:
        return common_dlg::resString(str::kCancelHint);
    case 3:
        return common_dlg::resString(str::kPreviousHint);
    default:
        return {};
    }
}

void CBoltDesignDlg::onMemberDropped(int index, QPoint at) {
    if (m_tab->GetActiveIndex() != 1)
        m_memberPage->onMemberDropped(index, at);
}

// With the results tab in front the picked index is dropped and the pick is passed on as a close.
void CBoltDesignDlg::onMemberPicked(int index) {
    if (m_tab->GetActiveIndex() == 1)
        m_memberPage->onPickerClosed();
    else
        m_memberPage->onMemberPicked(index);
}

void CBoltDesignDlg::onPickerClosed() {
    m_memberPage->onPickerClosed();
}

void CBoltDesignDlg::OnTabChanged(int tab, int current, int) {
    if (controlId(m_tab) != tab)
        return;
    // The link button is judged afresh on each return to the conditions tab, not restored to its
    // former state.
    if (current == 0) {
        m_memberPage->ShowPicker(true);
        EnableItem(kCalculateId, true);
        EnableItem(kLinkId, girderSupportCalculated());
        return;
    }
    m_memberPage->ShowPicker(false);
    // Both buttons start from the conditions page, so they are off while the results are shown.
    // The run comes last and is repeated on each entry, so edits made in between are always picked
    // up.
    EnableItem(kCalculateId, false);
    EnableItem(kLinkId, false);
    showResults();
}

void CBoltDesignDlg::OnFieldFocus(int control, int other) {
    SetStatusText(hintOf(control, other), 255, 0);
}
