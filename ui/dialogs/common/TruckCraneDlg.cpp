/*
 * Edits one truck crane record through a name field and two tab pages, one for travel and one for
 * work, each page holding its own copy of the record. DistributeRecord hands the parts of m_data
 * out to the pages, and CollectInput gathers name and pages back, so m_data is current only after
 * a collect. Register, delete, browse and OK therefore collect before they use the record.
 * Browsing previews catalogue entries in the pages and puts the typed input back unless one is
 * accepted. OK checks the collected record part by part before the dialog closes.
 */
#include "ui/dialogs/common/TruckCraneDlg.h"

#include "data/Catalog.h"
#include "data/Defaults.h"
#include "input/InputRangeChecks.h"
#include "input/TruckCraneParts.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/Text.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/controls/TextEdit.h"
#include "ui/dialogs/common/CraneDialogSupport.h"
#include "ui/dialogs/common/InputValidation.h"
#include "ui/dialogs/common/LoadDialogSupport.h"
#include "ui/dialogs/common/MachineFileDlg.h"
#include "ui/dialogs/common/TruckCranePages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <cstring>
#include <string>
#include <utility>

using namespace load_dlg;

namespace str = halvane::str;

namespace {

constexpr int kReference = 1202;
constexpr int kRegister = 1330;
constexpr int kDelete = 1201;
constexpr int kNameId = 1227;
constexpr int kTabId = 1199;
constexpr int kBothParts = 2;

} // namespace

// Only builds the controls. The pages join the tab in OnInitDialog, so the record and the register
// mode can still be set between construction and the run.
CTruckCraneDlg::CTruckCraneDlg(int initialPage, QWidget* parent)
    : CStatusBarDlg(kTemplateId, parent), m_data{}, m_initialPage(initialPage) {
    setWindowTitle(QStringLiteral("ﾄﾗｯｸｸﾚｰﾝ"));
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    setFont(f);

    m_name = new CTextEdit(this);
    setControlId(m_name, kNameId);
    RefuseBlanks(m_name);
    auto* reference = makeButton(this, kReference, QStringLiteral("参照(&R)"));
    auto* registerButton = makeButton(this, kRegister, QStringLiteral("登録(&P)"));
    auto* deleteButton = makeButton(this, kDelete, QStringLiteral("削除(&D)"));
    connect(reference, &QPushButton::clicked, this, [this] { OnReference(); });
    connect(registerButton, &QPushButton::clicked, this, [this] { OnRegister(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { OnDelete(); });
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("名称"), this));
    top->addWidget(m_name);
    top->addWidget(reference);
    top->addWidget(registerButton);
    top->addWidget(deleteButton);

    m_tab = new CPageTabCtrl(this);
    setControlId(m_tab, kTabId);
    m_travelPage = new CTruckTravelPageDlg(this);
    m_workPage = new CTruckWorkPageDlg(this);

    auto* buttons = buttonRow(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tab, 1);
    layout->addLayout(buttons);
}

CTruckCraneDlg::~CTruckCraneDlg() = default;

bool CTruckCraneDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    // Register mode starts from an initialised record, so a record supplied beforehand is replaced
    // here, before the pages receive their parts.
    if (m_registerMode == 1) {
        closeOnly(this);
        setWindowTitle(QStringLiteral("ﾄﾗｯｸｸﾚｰﾝ") + QStringLiteral("重機ﾌｧｲﾙの登録"));
        InitTruckCrane(&m_data, kBothParts);
    }
    // Both pages hold their data and mode before AddPage, so whichever opens first starts with
    // them.
    DistributeRecord();
    m_travelPage->SetRegisterMode(m_registerMode);
    m_workPage->SetRegisterMode(m_registerMode);
    m_tab->AddPage(m_travelPage, QStringLiteral("走行時"));
    m_tab->AddPage(m_workPage, QStringLiteral("作業時"));
    m_tab->SetActivePage(m_initialPage == 1 ? 1 : 0);
    m_name->SetText(fromStd(cp932FieldToUtf8(m_data.name, sizeof m_data.name)), kCraneNameFormat);
    m_catalog.Load();
    updateReference();
    return true;
}

void CTruckCraneDlg::updateReference() { EnableItem(kReference, m_catalog.Count() > 0); }

// A page without a window has no field to read, so it passes. Once the window exists, an axle
// count of 0 blocks register, delete, browse and OK alike.
bool CTruckCraneDlg::axleCountValid() const {
    return !m_travelPage->HasWindow() || m_travelPage->FieldAxleCount() > 0;
}

// Each page's copy is fetched first and only its own part overwritten, so the rest of that copy
// survives SetData.
void CTruckCraneDlg::DistributeRecord() {
    STruckCrane travel = m_travelPage->Data();
    STruckCrane work = m_workPage->Data();
    CopyTruckCraneTravelPart(&travel, &m_data);
    CopyTruckCraneWorkPart(&work, &m_data);
    m_travelPage->SetData(travel);
    m_workPage->SetData(work);
}

// Rebuilds m_data from a reset record: the name first, then the travel part, then the work part.
void CTruckCraneDlg::CollectInput() {
    const STruckCrane before = m_data;
    InitTruckCrane(&m_data, kBothParts);
    // The old name bytes go back after the reset, so any that SetNameField leaves alone keep their
    // former value.
    std::memcpy(m_data.name, before.name, sizeof m_data.name);
    SetNameField(m_data.name, sizeof m_data.name, m_name->GetText());
    // Only a page with a window has fields to collect. The copy below runs either way, so a page
    // never opened still contributes the data it was given.
    if (m_travelPage->HasWindow())
        m_travelPage->Collect(true);
    CopyTruckCraneTravelPart(&m_data, &m_travelPage->Data());
    if (m_workPage->HasWindow())
        m_workPage->Collect(true);
    CopyTruckCraneWorkPart(&m_data, &m_workPage->Data());
}

void CTruckCraneDlg::RefreshPages() {
    m_name->SetTextRedraw(fromStd(cp932FieldToUtf8(m_data.name, sizeof m_data.name)), true);
    if (m_travelPage->HasWindow())
        m_travelPage->Refresh();
    if (m_workPage->HasWindow())
        m_workPage->Refresh();
}

void CTruckCraneDlg::setShownCopies(const STruckCrane& crane) {
    m_travelPage->SetShownData(crane);
    m_workPage->SetShownData(crane);
}

// Puts only the name into m_data; the parts stay in the pages until the next CollectInput.
void CTruckCraneDlg::showEntry(const STruckCrane& crane) {
    std::memcpy(m_data.name, crane.name, sizeof m_data.name);
    m_travelPage->SetData(crane);
    m_workPage->SetData(crane);
    RefreshPages();
    // The shown copies move on after the refresh, so during it the pages still hold the copies
    // from before this entry.
    m_travelPage->SetShownData(m_travelPage->Data());
    m_workPage->SetShownData(m_workPage->Data());
}

void CTruckCraneDlg::OnRegister() {
    if (!axleCountValid())
        return;
    CollectInput();
    ReportRegister(m_catalog.Register(m_data, AskOverwrite), m_catalog.FileProblem(), m_catalog.WriteFailure());
    m_name->setFocus();
    // A first registration takes the count from 0 to 1, which enables the reference button.
    updateReference();
}

void CTruckCraneDlg::OnDelete() {
    if (!axleCountValid())
        return;
    CollectInput();
    const std::string name(halvane::text::fieldText(m_data.name, sizeof m_data.name));
    if (ReportDelete(m_catalog.Delete(name, AskDelete), m_catalog.FileProblem(), m_catalog.WriteFailure())) {
        // The collected input becomes the shown copy before m_data is reset, so RefreshPages runs
        // against what was on screen. If ReportDelete returns false, the fields stay as typed.
        setShownCopies(m_data);
        InitTruckCrane(&m_data, kBothParts);
        DistributeRecord();
        RefreshPages();
    }
    updateReference();
    m_name->setFocus();
}

void CTruckCraneDlg::OnReference() {
    if (!axleCountValid())
        return;
    if (m_catalog.Count() == 0)
        ReportNoCatalogue(61616);
    else
        BrowseCraneFile();
    m_name->setFocus();
}

// Previews the selected entry while the list is open; BrowseCraneFile then keeps or undoes it.
void CTruckCraneDlg::OnCraneSelected(int index) {
    // A selection still queued when the list has closed is stale.
    if (!m_openList || index < 0 || index >= m_catalog.Count())
        return;
    showEntry(m_catalog.Entry(index));
}

void CTruckCraneDlg::BrowseCraneFile() {
    // The first list opens at the top right corner of the reference button; later ones reopen
    // where the last was left.
    if (m_listPos.isNull()) {
        const QWidget* button = GetDlgItem(kReference);
        m_listPos = button->mapToGlobal(QPoint(button->width(), 0));
    }
    CMachineFileDlg list(this);
    // Queued, so the slot runs from the event loop after the list's own handler has returned,
    // possibly after exec has ended. m_openList tells the two cases apart.
    connect(&list, &CMachineFileDlg::selectionChanged, this, &CTruckCraneDlg::OnCraneSelected, Qt::QueuedConnection);
    QStringList names;
    for (int i = 0; i < m_catalog.Count(); ++i)
        names.push_back(fromStd(cp932FieldToUtf8(m_catalog.Entry(i).name, kCraneNameSize)));
    list.SetNames(std::move(names));
    list.SetPosition(m_listPos);
    // Collected before the snapshot, so cancelling the list also brings back typing that was never
    // registered.
    CollectInput();
    const STruckCrane kept = m_data;
    setShownCopies(kept);
    m_openList = &list;
    const int result = list.exec();
    m_openList = nullptr;
    if (result == IDOK && list.SelectedIndex() >= 0 && list.SelectedIndex() < m_catalog.Count()) {
        // Shown again because the queued preview of the last selection may not have run yet.
        showEntry(m_catalog.Entry(list.SelectedIndex()));
    } else {
        m_data = kept;  // the preview is undone
        showEntry(kept);
        update();
    }
    m_listPos = list.Position();
}

void CTruckCraneDlg::OnOK() { FinishInput(); }

void CTruckCraneDlg::FinishInput() {
    if (!axleCountValid())
        return;
    // The screen that stays open keeps the record as it was given; the
    // pages keep what was typed.
    const STruckCrane opened = m_data;
    common_dlg::TakeValidInput(m_data, [this] { CollectInput(); }, [this, &opened] { return closeWithInput(opened); });
}

// Returns true once done() has been called, even with IDCANCEL, and false when the screen stays
// open. With travel filled and work empty, for example, travel is checked, then answering no to
// the work question closes with IDOK.
bool CTruckCraneDlg::closeWithInput(const STruckCrane& opened) {
    const bool travel = HasTruckCraneTravelData(&m_data) != 0;
    const bool work = HasTruckCraneWorkData(&m_data) != 0;
    if (!travel && !work) {
        if (askYesNo("走行時・作業時のﾃﾞｰﾀが共に初期値です。入力を行いますか？\n\n[ はい ] … 走行時のﾍﾟｰｼﾞから再度"
                     "入力を行う\n[いいえ] … ﾄﾗｯｸｸﾚｰﾝの入力をｷｬﾝｾﾙする",
                     "再入力")) {
            m_tab->SetActivePage(0);
            m_travelPage->setFocus();
            return false;
        }
        m_data = opened;
        done(IDCANCEL);
        return true;
    }
    // One part at least has data from here on. Answering no skips the travel check and goes on to
    // the work part.
    if (!travel) {
        if (askYesNo("走行時のﾃﾞｰﾀを行いますか？\n\n[ はい ] … ﾃﾞｰﾀ入力を行う\n[いいえ] … 走行時のﾃﾞｰﾀを無視する",
                     "走行時")) {
            m_tab->SetActivePage(0);
            return false;
        }
    } else {
        // The check works on the record, so a page never opened is checked
        // too; its tab comes to the front with the failing field.
        int row = 0;
        if (!common_dlg::ValidateInput(
                [&](std::string& message, std::string& title) {
                    return CheckTruckCraneTravelInput(&m_data, &row, message, title);
                },
                [&](int code) {
                    m_tab->SetActivePage(0);
                    m_travelPage->FocusFailure(code, row);
                }))
            return false;
    }
    // Reached only with travel data present and checked, since the case of both parts empty has
    // already returned.
    if (!work) {
        if (askYesNo("作業時のﾃﾞｰﾀを行いますか？\n\n[ はい ] … ﾃﾞｰﾀ入力を行う\n[いいえ] … 作業時のﾃﾞｰﾀを無視する",
                     "作業時")) {
            m_tab->SetActivePage(1);
            return false;
        }
        done(IDOK);
        return true;
    }
    int row = 0;
    if (!common_dlg::ValidateInput(
            [&](std::string& message, std::string& title) {
                return CheckTruckCraneWorkInput(&m_data, &row, message, title);
            },
            [&](int code) {
                m_tab->SetActivePage(1);
                m_workPage->FocusFailure(code, row);
            })) {
        return false;
    }
    done(IDOK);
    return true;
}

void CTruckCraneDlg::OnFieldFocus(int id, int other) {
    QString hint;
    switch (id) {
    case kReference:
        hint = resString(str::kCraneListHint);
        break;
    case kNameId:
        hint = intHint(61593, kCraneNameFormatWidth, 0);
        break;
    case kRegister:
        hint = QStringLiteral("現在入力されているﾃﾞｰﾀを登録します。");
        break;
    case kDelete:
        hint = QStringLiteral("現在入力されているﾃﾞｰﾀを削除します。該当する名称が無い場合は初期化します。");
        break;
    case IDOK:
        hint = resString(str::kOkHint);
        break;
    case IDCANCEL:
        hint = resString(str::kCancelHint);
        break;
    // For the tab control, other is the tab index. If no caption is found the hint stays empty and
    // the status text is blanked.
    case kTabId: {
        QString caption;
        if (m_tab->GetTabText(other, caption))
            hint = caption + QStringLiteral("の入力を行います。");
        break;
    }
    default:
        // The pages show their own hints.
        return;
    }
    SetStatusText(hint, 255, 0);
    // The active page clears its figure highlight for ids not its own.
    if (CChildPageDlg* page = m_tab->GetActivePage())
        page->OnFieldFocus(id, other);
}
