/*
 * Runs a strip of tabs over a page area; tabs can be disabled, the keyboard steps past those, and
 * most pages are made late. A click, a key or a call ends in the strip's currentChanged signal;
 * onCurrentChanged passes the tab left behind to OnSelChange, where the page control ends the old
 * page's edit, tells the holder, then makes and shows the new page and settles the focus.
 * m_nPrevTab keeps the tab left behind between changes, and m_quiet silences the signal during
 * AddPage. Tabs, page list and enabled flags share one index and grow together in AddPage.
 */
#include "ui/controls/TabControls.h"

#include "ui/controls/ControlIds.h"
#include "ui/controls/DialogBases.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

static constexpr int kMaxCaption = 255;
static constexpr int kPageMargin = 4;  // page area inside the frame

namespace {
// The strip of tabs; with owner drawing on, the shapes come from the style
// and the captions from the control.
class TabStrip : public QTabBar {
public:
    // Runs while the control is still under construction, so the pointer is only stored; the
    // control's pure virtual methods cannot be called yet.
    explicit TabStrip(CDisableTabCtrl* control) : QTabBar(control), m_control(control) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!m_control->IsOwnerDraw()) {
            QTabBar::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            // With the text emptied the style has no caption to draw; DrawTabText below supplies
            // it.
            option.text.clear();
            painter.drawControl(QStyle::CE_TabBarTabShape, option);
            // A tab of 80x24 at (0,0) gives a caption area of 78x20 at (1,3); the fill for the
            // selected tab reaches one pixel lower, 78x21.
            const QRect caption = tabRect(i).adjusted(1, 3, -1, -1);
            if (i == currentIndex())
                painter.fillRect(caption.adjusted(0, 0, 0, 1), palette().color(QPalette::Button));
            m_control->DrawTabText(painter, caption, tabText(i), !m_control->IsTabEnabled(i));
        }
    }

private:
    CDisableTabCtrl* m_control;
};
}  // namespace

// ---- CDisableTabCtrl ----

CDisableTabCtrl::CDisableTabCtrl(QWidget* parent) : QWidget(parent), m_bar(new TabStrip(this)) {
    m_bar->setDrawBase(true);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(true);
    m_bar->setFocusPolicy(Qt::TabFocus);
    // Focus given to the control lands on the strip, whose key, focus and wheel events the filter
    // installed below sees first.
    setFocusProxy(m_bar);
    setFocusPolicy(Qt::TabFocus);
    m_bar->installEventFilter(this);
    connect(m_bar, &QTabBar::currentChanged, this, &CDisableTabCtrl::onCurrentChanged);
}

void CDisableTabCtrl::SetOwnerDraw(bool on) {
    m_ownerDraw = on;
    m_bar->update();
}

void CDisableTabCtrl::DrawTabText(QPainter& painter, const QRect& rect, const QString& caption, bool disabled) {
    const QPen old = painter.pen();
    const QPalette& p = palette();
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    if (disabled) {
        painter.setPen(p.color(QPalette::Light));
        painter.drawText(rect, flags, caption);
        painter.setPen(p.color(QPalette::Disabled, QPalette::WindowText));
        painter.drawText(rect.translated(-1, -1), flags, caption);
    } else {
        painter.setPen(p.color(QPalette::ButtonText));
        painter.drawText(rect, flags, caption);
    }
    // The painter serves all tabs of one paint pass, so its pen goes back to what the caller had.
    painter.setPen(old);
}

int CDisableTabCtrl::tabCount() const {
    return m_bar->count();
}

int CDisableTabCtrl::currentTab() const {
    return m_bar->currentIndex();
}

bool CDisableTabCtrl::SetActiveTab(int tab) {
    if (tab < 0 || tab >= tabCount() || tab == currentTab())
        return false;
    // Must come before setCurrentIndex: the signal runs onCurrentChanged inside that call, and it
    // reads m_nPrevTab as the tab being left. A true result means the strip was asked to change; a
    // leave rule may already have moved the selection back.
    m_nPrevTab = currentTab();
    m_bar->setCurrentIndex(tab);
    return true;
}

// Returning `start` means no other tab was found, and SetActiveTab then refuses it as already
// selected. With 4 tabs, start 2 and tab 3 disabled, wrapping goes 3, then 4 becomes 0, and
// returns 0 if that is enabled; without wrapping the answer is 2.
int CDisableTabCtrl::NextEnabledTab(int start, bool wrap) const {
    const int n = tabCount();
    int i = start;
    for (int step = 0; step < n; ++step) {
        ++i;
        if (i >= n) {
            if (!wrap)
                return start;
            i = 0;
        }
        if (i == start)
            return start;
        if (IsTabEnabled(i))
            return i;
    }
    return start;
}

// Mirror of NextEnabledTab: with 3 tabs and start 0, i becomes -1 and wraps to 2, or the search
// ends at 0 when wrapping is off.
int CDisableTabCtrl::PrevEnabledTab(int start, bool wrap) const {
    const int n = tabCount();
    int i = start;
    for (int step = 0; step < n; ++step) {
        --i;
        if (i < 0) {
            if (!wrap)
                return start;
            i = n - 1;
        }
        if (i == start)
            return start;
        if (IsTabEnabled(i))
            return i;
    }
    return start;
}

bool CDisableTabCtrl::PreTranslateKey(QKeyEvent* event) {
    // Qt reports Ctrl+Shift+Tab as Backtab.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (event->type() != QEvent::KeyPress || !tab || !(event->modifiers() & Qt::ControlModifier))
        return false;
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    const int start = currentTab();
    if (start >= 0)
        SetActiveTab(back ? PrevEnabledTab(start, true) : NextEnabledTab(start, true));
    // Ctrl+Tab counts as taken even with no tab selected or no other tab enabled, so it does not
    // go on to move the focus.
    return true;
}

void CDisableTabCtrl::keyDown(QKeyEvent* event) {
    const int start = currentTab();
    if (start < 0)
        return;
    if (event->key() == Qt::Key_Left)
        SetActiveTab(PrevEnabledTab(start, false));
    else if (event->key() == Qt::Key_Right)
        SetActiveTab(NextEnabledTab(start, false));
}

bool CDisableTabCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_bar)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Asked before the arrow keys, so that Ctrl+Tab is used up here while a plain Tab passes
        // on to ordinary focus movement.
        if (PreTranslateKey(key))
            return true;
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            keyDown(key);
            // Swallowed even when the selection stayed, otherwise QTabBar would do its own
            // stepping as well.
            return true;
        }
        return false;  // Enter, Escape and Tab go on to the holder
    }
    case QEvent::FocusIn:
        emit focusEntered(controlId(this), currentTab());
        // Only observed: the strip still has to handle the event to show its focus.
        return false;
    case QEvent::Wheel:
        return true;  // the wheel would step through disabled tabs
    default:
        return false;
    }
}

void CDisableTabCtrl::onCurrentChanged(int index) {
    // AddPage sets m_quiet while it inserts, and the index is -1 when no tab is selected. Skipping
    // the first insertion leaves m_nPrevTab at its initial 0, which is the tab just selected.
    if (m_quiet || index < 0)
        return;
    const int previous = m_nPrevTab;
    OnSelChange(previous);
    // A leave rule may have selected another tab meanwhile.
    m_nPrevTab = currentTab();
}

QRect CDisableTabCtrl::pageArea() const {
    // Uses the hinted height, the same one resizeEvent gives the strip, so the area is right
    // before the first resize too. A 300x200 control with a 24 pixel strip has its page area at
    // (4,28), 292x168.
    const int top = m_bar->sizeHint().height();
    return QRect(kPageMargin, top + kPageMargin, width() - 2 * kPageMargin, height() - top - 2 * kPageMargin);
}

QSize CDisableTabCtrl::sizeHint() const {
    const QSize bar = m_bar->sizeHint();
    const QSize page = pageSizeHint();
    // The reverse of pageArea: a 400x300 page under a 24 pixel strip asks for 408x332, provided
    // the strip is no wider than that.
    return QSize(std::max(bar.width(), page.width() + 2 * kPageMargin), bar.height() + page.height() + 2 * kPageMargin);
}

QSize CDisableTabCtrl::minimumSizeHint() const {
    // The minimum equals the hint, so a layout that honours it does not squeeze the page area
    // below the largest known page.
    return sizeHint();
}

void CDisableTabCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // Starts on the strip's last pixel row so that tabs and frame join: strip 24 and height 200
    // give y 23 and height 177, ending at the control's bottom edge.
    frame.rect = QRect(0, m_bar->height() - 1, width(), height() - m_bar->height() + 1);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = m_bar->size();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

void CDisableTabCtrl::resizeEvent(QResizeEvent* event) {
    m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
    QWidget::resizeEvent(event);
    OnGeometryChange();
}

void CDisableTabCtrl::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    OnGeometryChange();
}

// ---- CPageTabCtrl ----

CPageTabCtrl::CPageTabCtrl(QWidget* parent) : CDisableTabCtrl(parent) {}

bool CPageTabCtrl::AddPage(CChildPageDlg* page, const QString& caption) {
    if (!page)
        return false;
    // Without the flag that selection would run OnSelChange before m_pages holds the page. The
    // holder therefore gets no tabChanged for the first page.
    m_quiet = true;  // the first insertion selects tab 0 by itself
    const int index = m_bar->addTab(caption.left(kMaxCaption));
    m_quiet = false;
    if (index < 0)
        return false;
    // Both lists are appended only after the strip took the tab, which keeps their indexes equal
    // to the strip's.
    m_pages.push_back(page);
    m_tabEnabled.push_back(1);
    page->m_hOwnerTab = this;
    if (m_pages.size() == 1) {
        createPage(page);
        placePage(page);
        page->raise();
        page->show();
    }
    return true;
}

void CPageTabCtrl::createPage(CChildPageDlg* page) {
    // Callers place the page afterwards, since the steps below can change the size of the control
    // and with it the page area.
    page->Create(holder());
    page->hide();
    // A page may need more room than the pages made before it.
    updateGeometry();
    if (QWidget* w = window(); w && w->layout()) {
        // Activating the layout makes it take in the new hint before the window's sizeHint is
        // read. The window only grows: at 500x400 with a hint of 450x460, `need` is 500x460, and
        // the minimum size is raised to at least that.
        w->layout()->activate();
        const QSize need = w->sizeHint().expandedTo(w->size());
        if (need != w->size()) {
            w->setMinimumSize(w->minimumSize().expandedTo(need));
            w->resize(need);
        }
    }
}

void CPageTabCtrl::placePage(CChildPageDlg* page) {
    if (!holder())
        return;
    const QRect area = pageArea();
    // The page is a sibling of the control, so the area is translated: a control at (10,10) with
    // its area at (4,28) puts the page at (14,38).
    m_rcPage = QRect(mapTo(holder(), area.topLeft()), area.size());
    page->setGeometry(m_rcPage);
}

void CPageTabCtrl::OnGeometryChange() {
    // Layouts move the control; the made pages follow it.
    for (CChildPageDlg* page : m_pages) {
        if (page->HasWindow())
            placePage(page);
    }
}

void CPageTabCtrl::MakeAllPages() {
    for (CChildPageDlg* page : m_pages) {
        // Pages already made are left alone, so a repeated call makes nothing new. If a later page
        // enlarges the control, OnGeometryChange places the earlier ones again.
        if (page->HasWindow())
            continue;
        createPage(page);
        placePage(page);
    }
}

void CPageTabCtrl::ReservePageSize(const QSize& size) {
    m_reservedPage = size;
    updateGeometry();
}

QSize CPageTabCtrl::pageSizeHint() const {
    QSize size = m_reservedPage;
    for (const CChildPageDlg* page : m_pages) {
        // Only made pages can tell their size. Width and height grow separately: 400x300 reserved
        // and a page of 350x320 give 400x320.
        if (page->HasWindow())
            size = size.expandedTo(page->sizeHint());
    }
    return size;
}

bool CPageTabCtrl::SetActiveTab(int tab) {
    return CDisableTabCtrl::SetActiveTab(tab);
}

int CPageTabCtrl::GetActiveIndex() const {
    return currentTab();
}

CChildPageDlg* CPageTabCtrl::GetPage(int tab) const {
    // Null for an index outside the list, including the -1 of an empty strip, so OnSelChange can
    // pass any previous tab without a check.
    return tab >= 0 && tab < int(m_pages.size()) ? m_pages[size_t(tab)] : nullptr;
}

CChildPageDlg* CPageTabCtrl::GetActivePage() const {
    return GetPage(currentTab());
}

bool CPageTabCtrl::GetTabText(int tab, QString& text) const {
    if (tab < 0 || tab >= tabCount())
        return false;
    text = m_bar->tabText(tab);
    return true;
}

bool CPageTabCtrl::IsTabEnabled(int tab) const {
    // An index outside the list counts as disabled, which keeps the stepping searches off it.
    return tab >= 0 && tab < int(m_tabEnabled.size()) && m_tabEnabled[size_t(tab)] != 0;
}

void CPageTabCtrl::DisableTab(int tab) {
    // The bar's own flag refuses clicks on the tab and greys its caption.
    if (tab >= 0 && tab < int(m_tabEnabled.size())) {
        // This flag steers keyboard stepping and owner drawing. It is written before the strip's,
        // because QTabBar may select another tab when its current one is disabled, and OnSelChange
        // then runs inside that call.
        m_tabEnabled[size_t(tab)] = 0;
        m_bar->setTabEnabled(tab, false);
    }
    update();
}

void CPageTabCtrl::OnSelChange(int previous) {
    // Kept in a local because ending the edit below can change the selection; the comparison
    // afterwards needs the tab this call was made for. In that case a nested OnSelChange has done
    // the whole job.
    const int current = currentTab();
    CChildPageDlg* newPage = GetPage(current);
    CChildPageDlg* oldPage = GetPage(previous);
    // A cell being edited on the old page ends its edit before the holder
    // takes the page's values (Ctrl+Tab moves no focus first).
    if (oldPage && oldPage->HasWindow()) {
        oldPage->EndFieldEdit(controlId(this));
        // Its leave rule took the selection back to a page (and served it).
        if (currentTab() != current)
            return;
    }
    emit tabChanged(controlId(this), current, previous);
    if (!newPage)
        return;
    // Taken before the old page hides, which would move the focus away.
    QWidget* focus = QApplication::focusWidget();
    // Made on the first visit only; later visits show the same page again with its fields as they
    // were left.
    if (!newPage->HasWindow()) {
        createPage(newPage);
        placePage(newPage);
    }
    // Shown before the focus moves: Qt gives no focus to a hidden widget.
    newPage->raise();
    newPage->show();
    // When old and new are the same page, hiding it would undo the show above.
    if (oldPage && oldPage != newPage)
        oldPage->hide();

    // The focus sits on the strip and stays there, so no FocusIn event will come; the signal is
    // sent by hand with the new tab.
    if (focus && (focus == this || isAncestorOf(focus))) {
        emit focusEntered(controlId(this), current);
        return;
    }
    // A control placed directly on the holder, such as a button beside the pages, keeps the focus.
    // A field of the old page has that page as parent and falls through.
    if (focus && focus->parentWidget() == holder())
        return;
    moveFocusInto(newPage);
}

// StrongFocus contains the TabFocus bit and passes, ClickFocus does not. isHidden asks for the
// widget's own state, so a field whose window is not shown yet still counts.
static bool takesTabFocus(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden();
}

void CPageTabCtrl::moveFocusInto(CChildPageDlg* page) {
    // A field inside a layout-less container still counts as the page's own:
    // the focus chain of the page is its creation order.
    const QList<QWidget*> own = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : own) {
        if (takesTabFocus(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // Reached when the page has no field that takes the focus. The tab control is itself a child
    // of the holder, so it can be chosen here, and its proxy then puts the focus on the strip.
    // Other pages are passed over by their type.
    if (QWidget* h = holder()) {
        const QList<QWidget*> top = h->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* w : top) {
            if (w != page && takesTabFocus(w) && !qobject_cast<CChildPageDlg*>(w)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        // Last resort; if there is no such button either, the focus stays where it is.
        if (auto* dlg = qobject_cast<CResizableDlg*>(h)) {
            if (QWidget* ok = dlg->GetDlgItem(IDOK))
                ok->setFocus(Qt::TabFocusReason);
        }
    }
}
