/*
 * Lists steel sections on tabs, takes the user's choice by double click, button or drag, and
 * reports it to the owner as an index. The constructor builds the pages and the signal
 * connections; OnInitDialog then gives the pages in use their rows and adds them as tabs, each
 * page being filled before it is added. A choice travels up as a row number and is turned into the
 * index stored for that row when it leaves the picker. OK, Cancel and the close box share one
 * finished flag, so the end is reported once, while a drop leaves the picker open.
 */
#include "ui/dialogs/common/MemberPickerDlg.h"

#include "data/UnitSystem.h"
#include "data/DesignRecords.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/ListCtrlEx.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/MemberDialogSupport.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <algorithm>

// The resource's initialiser lives in the global namespace.
static void initMemberPictures() {
    // Registers the pictures explicitly: a Qt resource linked in from a static library is not
    // registered by itself, and the ":/pictures" path would then find nothing.
    Q_INIT_RESOURCE(member_pictures);
}

namespace {

constexpr int kColumnCount = 10;
// Pixels, in the column order of cellText. They add up to 590, the width to which OnInitDialog
// fits the list before adding the frame and a scroll bar.
constexpr int kColumnWidths[kColumnCount] = {80, 40, 40, 40, 40, 70, 60, 80, 60, 80};
constexpr int kImageWidth = 16;
constexpr int kTypeImagesId = 166;

// Indexed by the check number, which is the picker's mode less 1.
const char* const kCheckListCaptions[3] = {"床組の検討部材", "主桁の検討部材", "桁受けの検討部材"};

// The section-type images, cut from one strip; white is transparent.
QIcon typeImage(int type) {
    // A function-local static, so the registration runs once, at the first image asked for.
    static const bool initialised = (initMemberPictures(), true);
    (void)initialised;
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(kTypeImagesId));
    QPixmap pixmap(kImageWidth, kImageWidth);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid() && type >= 0 && type < kSectionTypeCount) {
        QPainter painter(&pixmap);
        // Draws the whole strip shifted left and lets the pixmap clip it: type 2 starts at x =
        // -32, so the strip's pixels 32 to 47 land in the 16-pixel icon. A type outside the strip
        // skips this and gives a transparent icon, which keeps the names aligned.
        renderer.render(&painter, QRectF(-kImageWidth * type, 0, kImageWidth * kSectionTypeCount, kImageWidth));
    }
    return QIcon(pixmap);
}

// The member is already in shown units, so the unit system changes the decimals and not the value:
// an area of 51.21 reads "51.210" in conventional units. Column 0 takes the default branch, the
// type name.
QString cellText(const SMemberSection& m, int column, bool si) {
    switch (column) {
    case 1:
        return QString::asprintf("%.0f", m.H);
    case 2:
        return QString::asprintf("%.0f", m.B);
    case 3:
        return QString::asprintf("%.1f", m.t1);
    case 4:
        return QString::asprintf("%.1f", m.t2);
    case 5:
        return QString::asprintf(si ? "%.1f" : "%.3f", m.area);
    case 6:
        return QString::asprintf(si ? "%.1f" : "%.2f", m.unitWeight);
    case 7:
        return QString::asprintf("%.2f", m.secondMoment);
    case 8:
        return QString::asprintf(si ? "%.1f" : "%.2f", m.radiusOfGyration);
    case 9:
        return QString::asprintf("%.2f", m.sectionModulus);
    default:
        return member_dlg::sectionTypeName(m.shapeType);
    }
}

} // namespace

// ---- list page ----------------------------------------------------------------

CMemberListPageDlg::CMemberListPageDlg(QWidget* holder) : CChildPageDlg(kTemplateId, holder) {
    m_nPageId = kTemplateId;
    setWindowTitle(QStringLiteral("部材選択"));
}

void CMemberListPageDlg::CreateControls() {
    m_list = new CListCtrlEx(this, kListId);
    // Queued, so the handler runs from the event loop after the list has finished with its own
    // drop handling.
    connect(m_list, &CListCtrlEx::itemDropped, this,
            [this](int, int row, QPoint at) { onListDropped(row, at); }, Qt::QueuedConnection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_list);
    // A double click is OK of the picker (the page posts it to its holder).
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnCommand(IDOK, 0); });
}

// The count is held to the size of the row arrays, because RowCount is the bound other code uses
// before calling IndexOf, which does no check itself. visibleRows affects the height of the list
// and not its contents.
void CMemberListPageDlg::SetList(int mode, int count, int visibleRows) {
    m_mode = mode;
    m_count = std::clamp(count, 0, kCatalogCapacity);
    m_visibleRows = visibleRows;
}

// Stores the row without raising the count, so SetList decides how many rows appear. A row outside
// the arrays is ignored.
void CMemberListPageDlg::SetRow(int row, int index, const SMemberSection& shown) {
    if (row < 0 || row >= kCatalogCapacity)
        return;
    m_index[row] = index;
    m_members[row] = shown;
}

// Copies the stored rows into the list once. SetList and SetRow must have run before this, as
// later calls change the arrays but not the items shown.
bool CMemberListPageDlg::OnInitDialog() {
    CChildPageDlg::OnInitDialog();
    const bool si = g_UnitSystem == 1;
    // In SI units two headings carry a multiplier: 7210 under I(x10000) stands for 72100000. The
    // conventional headings need none.
    const char* const siHeads[kColumnCount] = {"形鋼名", "H", "B", "t1", "t2", "A", "W", "I(x10000)", "R", "Z(x1000)"};
    const char* const convHeads[kColumnCount] = {"形鋼名", "H", "B", "t1", "t2", "A", "W", "I", "R", "Z"};
    m_list->setColumnCount(kColumnCount);
    QStringList heads;
    for (int c = 0; c < kColumnCount; ++c)
        heads << QString::fromUtf8(si ? siHeads[c] : convHeads[c]);
    m_list->setHeaderLabels(heads);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setStretchLastSection(false);
    int width = 0;
    for (int c = 0; c < kColumnCount; ++c) {
        m_list->header()->resizeSection(c, kColumnWidths[c]);
        m_list->headerItem()->setTextAlignment(c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        width += kColumnWidths[c];
    }
    const int count = std::clamp(m_count, 0, kCatalogCapacity);
    for (int i = 0; i < count; ++i) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setIcon(0, typeImage(m_members[i].shapeType));
        for (int c = 0; c < kColumnCount; ++c) {
            item->setText(c, cellText(m_members[i], c, si));
            item->setTextAlignment(c, c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The list shows m_visibleRows rows and the columns whole, with a scroll
    // bar only when there are more rows.
    const int rowHeight = count > 0 ? m_list->visualItemRect(m_list->topLevelItem(0)).height()
                                    : m_list->fontMetrics().height() + 4;
    // At least one row of height, so that an empty list still has a body under its header.
    const int rows = std::max(m_visibleRows, 1);
    int fitWidth = width + 2 * m_list->frameWidth();
    if (count > rows)
        fitWidth += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int headerHeight = m_list->header()->sizeHint().height();
    const QSize fit(fitWidth, headerHeight + rows * std::max(rowHeight, 1) + 2 * m_list->frameWidth());
    // The same size serves as the minimum and as the list's fitted size, so a layout cannot
    // squeeze columns or rows out of view.
    m_list->setMinimumSize(fit);
    m_list->SetFittedSize(fit);
    // Handles the first row only. An initial row further down is clicked by the picker after it
    // has activated the tab.
    if (m_initialRow == 0 && count > 0)
        m_list->ClickItem(0);
    return true;
}

// The drop point is in screen coordinates and is mapped to the page before the test. A drop back
// on the page is dropped here, so a short slip of the mouse while selecting sends nothing on.
void CMemberListPageDlg::onListDropped(int row, QPoint screenPoint) {
    if (rect().contains(mapFromGlobal(screenPoint)))
        return;   // let go over its own page
    emit rowDropped(row, screenPoint);
}

// ---- picker -----------------------------------------------------------------------

QPoint PickerPosition(const QRect& owner, const QSize& picker, const QRect& area) {
    // Keeps the top on the area: with an area 1040 high from 0 and a picker 400 high, the lowest
    // top is 640, so an owner at 800 gives 640. The inner max covers a picker taller than the
    // area, where std::clamp would otherwise get a lower bound above its upper one, which is
    // undefined.
    const int top = std::clamp(owner.isValid() ? owner.top() : area.top(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - picker.height()));
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: an area of 0 to 1919
    // and a picker 600 wide give 1320.
    const int rightEdge = area.right() + 1 - picker.width();
    if (!owner.isValid())
        return {rightEdge, area.top()};
    // With that area, an owner ending at 1200 puts the picker at 1201, as 1801 fits within 1920.
    // An owner from 700 to 1500 leaves no room on the right, so the next test places it at 100.
    if (owner.right() + 1 + picker.width() <= area.right() + 1)
        return {owner.right() + 1, top};
    if (owner.left() - picker.width() >= area.left())
        return {owner.left() - picker.width(), top};
    // Overlaps the owner when neither side has room. The max keeps the left edge visible if the
    // picker is wider than the area.
    return {std::max(area.left(), rightEdge), top};
}

CMemberPickerDlg::CMemberPickerDlg(const SMemberSection& request, QWidget* owner, int mode,
                                   const SMemberSection* catalogue, int catalogueCount)
    : CStatusBarDlg(kTemplateId, owner), m_request(request), m_mode(std::clamp(mode, 0, 3)), m_owner(owner),
      m_catalogue(catalogue), m_catalogueCount(catalogue ? std::clamp(catalogueCount, 0, kCatalogCapacity) : 0) {
    // A window of its own beside the modal dialog, which it belongs to.
    setWindowFlags(Qt::Window);
    setModal(false);
    setControlId(this, kTemplateId);
    setWindowTitle(QStringLiteral("部材"));
    setFont(member_dlg::dialogFont(font()));

    m_tab = new CPageTabCtrl(this);
    setControlId(m_tab, kTabId);
    // A page is made for each section type up front, but OnInitDialog adds just the ones it fills;
    // in the check modes that is the first page alone.
    for (auto& page : m_pages) {
        page = new CMemberListPageDlg(this);
        connect(page, &CMemberListPageDlg::rowDropped, this, &CMemberPickerDlg::onRowDropped, Qt::QueuedConnection);
    }
    connectOwner();
    auto* ok = new CFocusButton(QStringLiteral("選択(&S)"), this);
    setControlId(ok, IDOK);
    auto* cancel = new CFocusButton(QStringLiteral("閉じる(&C)"), this);
    setControlId(cancel, IDCANCEL);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnCommand(IDOK, 0); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCommand(IDCANCEL, 0); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tab, 1);
    layout->addLayout(buttons);
}

// Mode 0 spreads the catalogue over one tab per type present; the other modes show the members of
// one check on a single tab. The window is sized and placed after the tabs are in, since they
// determine its size.
bool CMemberPickerDlg::OnInitDialog() {
    CStatusBarDlg::OnInitDialog();
    const int conventional = g_UnitSystem == 0;
    int activeTab = 0;
    if (m_mode == 0) {
        PickerGroups groups;
        BuildPickerGroups(m_catalogue, m_catalogueCount, &m_request, conventional, groups);
        int tab = 0;
        for (int type = 0; type < kSectionTypeCount; ++type) {
            m_typeCounts[type] = groups.typeCounts[type];
            if (groups.typeCounts[type] == 0)
                continue;
            // Pages are numbered by type, tabs by position among the types present. With types 0
            // and 3 present, page 3 becomes tab 1, and that is the number activeTab must hold.
            CMemberListPageDlg* page = m_pages[type];
            page->SetList(0, groups.typeCounts[type], 10);
            for (int row = 0; row < page->RowCount(); ++row) {
                // The position in the catalogue handed in, not within the type, because this is
                // what the owner receives.
                const int index = groups.catalogIndex[type][row];
                page->SetRow(row, index, PickerShownMember(m_catalogue[index], conventional, 0));
            }
            if (type == groups.matchType) {
                page->SetInitialRow(groups.matchRow);
                activeTab = tab;
            }
            m_tabTypes[tab++] = type;
            m_tab->AddPage(page, member_dlg::sectionTypeName(type));
        }
    } else {
        const int check = m_mode - 1;
        CMemberListPageDlg* page = m_pages[0];
        const int count = std::clamp(int(g_CheckMemberCount[check]), 0, kMaxCheckMembers);
        // As many visible rows as members, so this list needs no scroll bar; an empty check still
        // gets one row of height.
        page->SetList(m_mode, count, std::max(count, 1));
        for (int i = 0; i < count; ++i)
            page->SetRow(i, i, PickerShownMember(g_CheckMembers[check][i], conventional, m_mode));
        m_tabTypes[0] = 0;
        m_tab->AddPage(page, QString::fromUtf8(kCheckListCaptions[check]));
    }
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Without an owner the rectangle stays invalid, which PickerPosition answers with the
        // area's top-right corner.
        const QRect owner = m_owner ? m_owner->window()->frameGeometry() : QRect();
        move(PickerPosition(owner, frameGeometry().size(), screen->availableGeometry()));
    }
    // A catalogue without members adds no tab, so there is nothing to activate.
    if (m_tab->tabCount() > 0) {
        m_tab->SetActivePage(activeTab);
        CMemberListPageDlg* page = static_cast<CMemberListPageDlg*>(m_tab->GetActivePage());
        // The page has dealt with row 0 in its own OnInitDialog, so the click is needed for later
        // rows only.
        if (page && page->InitialRow() > 0)
            page->List()->ClickItem(page->InitialRow());
    }
    return true;
}

int CMemberPickerDlg::SelectedIndex() const {
    const auto* page = static_cast<const CMemberListPageDlg*>(m_tab->GetActivePage());
    if (!page || page->RowCount() <= 0)
        return -1;
    const int row = page->List()->GetLastSelectedItem();
    if (row < 0 || row >= page->RowCount())
        return -1;
    return page->IndexOf(row);
}

void CMemberPickerDlg::connectOwner() {
    if (!m_owner)
        return;
    // The window is tried before the owner itself, so a dialog that relays for its pages takes
    // precedence over a page that is also a client.
    QWidget* receiver = m_owner->window();
    auto* client = dynamic_cast<PickerClient*>(receiver);
    if (!client) {
        receiver = m_owner;
        client = dynamic_cast<PickerClient*>(m_owner);
    }
    if (!client)
        return;
    // The receiver is the context: destroyed before the event loop comes
    // round, it hears nothing.
    connect(this, &CMemberPickerDlg::memberPicked, receiver, [client](int index) { client->onMemberPicked(index); },
            Qt::QueuedConnection);
    connect(this, &CMemberPickerDlg::pickerClosed, receiver, [client] { client->onPickerClosed(); },
            Qt::QueuedConnection);
    connect(this, &CMemberPickerDlg::itemDropped, receiver,
            [client](int index, QPoint at) { client->onMemberDropped(index, at); }, Qt::QueuedConnection);
}

// Ends the picker once. The flag matters because deletion is deferred: a second click or a close
// event can still arrive after finish().
void CMemberPickerDlg::OnOK() {
    if (m_finished)
        return;
    const int index = SelectedIndex();
    if (index < 0) {
        // Must come before m_finished is set, otherwise OnCancel would return at once and the
        // picker would stay open.
        OnCancel();   // nothing to take: an empty list
        return;
    }
    m_pickedIndex = index;
    m_finished = true;
    emit memberPicked(index);
    finish();
}

void CMemberPickerDlg::OnCancel() {
    if (m_finished)
        return;
    m_finished = true;
    emit pickerClosed();
    finish();
}

// Deferred deletion, because this runs inside the picker's own event handlers and button slots,
// which still use the object when it returns.
void CMemberPickerDlg::finish() {
    hide();
    deleteLater();
}

void CMemberPickerDlg::closeEvent(QCloseEvent* event) {
    // The close box is Cancel.
    OnCancel();
    event->accept();
}

void CMemberPickerDlg::onRowDropped(int row, QPoint screenPoint) {
    // The page has already filtered drops on itself; this test adds the tab bar, the buttons and
    // the rest of the window.
    if (rect().contains(mapFromGlobal(screenPoint)))
        return;   // let go over the picker
    const auto* page = static_cast<const CMemberListPageDlg*>(m_tab->GetActivePage());
    if (!page || row < 0 || row >= page->RowCount())
        return;
    m_pickedIndex = page->IndexOf(row);
    emit itemDropped(m_pickedIndex, screenPoint);
}

void CMemberPickerDlg::OnFieldFocus(int, int) {
    SetStatusText(QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸ or 選択ﾎﾞﾀﾝで鋼材を選択してください。(ﾄﾞﾗｯｸﾞ＆ﾄﾞﾛｯﾌﾟが可能です。)"), 255, 0);
}
