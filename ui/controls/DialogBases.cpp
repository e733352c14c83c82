#include "ui/controls/DialogBases.h"

#include "ui/controls/FocusControls.h"
#include "ui/controls/GridWnd.h"
#include "ui/controls/ListCtrlEx.h"
#include "ui/controls/MetafilePicture.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/controls/TextEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QLayout>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <cstdlib>

DlgRect toDlgRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QRect toQRect(const DlgRect& rect) {
    return QRect(rect.left, rect.top, rect.width(), rect.height());
}

DlgRect AnchorRect(const DlgRect& initial, int code, int dx, int dy, int maxWidth, int maxHeight) {
    DlgRect r = initial;
    switch (code) {
    case 1: r.left += dx; r.right += dx; break;
    case 2: r.top += dy; r.bottom += dy; break;
    case 3: r.left += dx; r.top += dy; r.right += dx; r.bottom += dy; break;
    case 4: r.left += dx / 2; r.top += dy; r.right += dx / 2; r.bottom += dy; break;  // C++ division truncates towards zero
    case 5: r.right += dx; r.bottom += dy; break;
    case 6: r.right += dx; break;
    case 7: r.top += dy; r.right += dx; r.bottom += dy; break;
    case 8: r.bottom += dy; break;
    case 9: r.left += dx; r.right += dx; r.bottom += dy; break;
    default: break;
    }
    if (r.width() > maxWidth)
        r.right = r.left + maxWidth;
    if (r.height() > maxHeight)
        r.bottom = r.top + maxHeight;
    return r;
}

// ---- CResizableDlg ----

CResizableDlg::CResizableDlg(int templateId, QWidget* parent) : QDialog(parent), m_templateId(templateId) {}

bool CResizableDlg::OnInitDialog() {
    m_rcInitialClient = toDlgRect(rect());
    m_rcInitialWindow = toDlgRect(frameGeometry());
    m_sizeClient = size();
    m_bInitialized = true;
    // A page sits inside its holder's layout; only windows get a minimum.
    if (isWindow())
        setMinimumSize(size());
    return true;
}

void CResizableDlg::RunInitDialog() {
    if (m_bInitialized)
        return;
    // The layout decides the size a screen opens at, unless the screen was
    // given one; record that one. (A window being shown has been sized by Qt
    // already.)
    const bool givenSize = testAttribute(Qt::WA_Resized);
    if (isWindow() && !isVisible())
        adjustSize();
    OnInitDialog();
    ConnectControls();
    // Initialisation fills the controls: texts set and grids sized only now
    // change what the layout needs, so the screen opens at that size unless
    // it chose one itself, before or after the base initialisation recorded
    // its size.
    if (!isWindow() || !layout() || givenSize ||
        size() != QSize(m_rcInitialClient.width(), m_rcInitialClient.height()))
        return;
    layout()->activate();
    const QSize need = sizeHint().expandedTo(minimumSizeHint());
    if (need == size())
        return;
    setMinimumSize(0, 0);
    resize(need);
    m_rcInitialClient = toDlgRect(rect());
    m_rcInitialWindow = toDlgRect(frameGeometry());
    m_sizeClient = size();
    setMinimumSize(size());
}

namespace {
// The dialog a control belongs to: its nearest dialog ancestor.
const CResizableDlg* dialogOf(const QWidget* control) {
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (const auto* dlg = qobject_cast<const CResizableDlg*>(w))
            return dlg;
    return nullptr;
}
}  // namespace

// The controls of type Control that `dlg` holds itself.
template <class Control>
static QList<Control*> ownControls(const CResizableDlg* dlg) {
    QList<Control*> own = dlg->findChildren<Control*>();
    own.removeIf([dlg](const Control* c) { return dialogOf(c) != dlg; });
    return own;
}

// Every control's focus notice goes to OnFieldFocus, told while the focus
// moves (direct).
template <class Control>
static void connectFocus(CResizableDlg* dlg) {
    for (Control* c : ownControls<Control>(dlg))
        QObject::connect(c, &Control::focusEntered, dlg, &CResizableDlg::OnFieldFocus, Qt::UniqueConnection);
}

void CResizableDlg::ConnectControls() {
    // Unique connections: a page initialised again, or a dialog shown again,
    // keeps one of each.
    constexpr auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connectFocus<CNumEdit>(this);
    connectFocus<CTextEdit>(this);
    connectFocus<CFocusButton>(this);
    connectFocus<CFocusCheck>(this);
    connectFocus<CFocusRadio>(this);
    connectFocus<CFocusComboBox>(this);
    connectFocus<CListCtrlEx>(this);
    connectFocus<CDisableTabCtrl>(this);
    connectFocus<CMetafileButton>(this);
    for (CNumEdit* field : ownControls<CNumEdit>(this))
        connect(field, &CNumEdit::commandKey, this, &CResizableDlg::numericFieldKey, Qt::UniqueConnection);
    for (CTextEdit* field : ownControls<CTextEdit>(this))
        connect(field, &CTextEdit::commandKey, this, &CResizableDlg::textFieldKey, queued);
    for (CGridWnd* grid : ownControls<CGridWnd>(this))
        connect(grid, &CGridWnd::commandKey, this, &CResizableDlg::gridKey, queued);
    for (CPageTabCtrl* tabs : ownControls<CPageTabCtrl>(this))
        connect(tabs, &CPageTabCtrl::tabChanged, this, &CResizableDlg::OnTabChanged, Qt::UniqueConnection);
    for (CSelectLabel* label : ownControls<CSelectLabel>(this))
        connect(label, &CSelectLabel::labelClicked, this, &CResizableDlg::OnLabelClick, queued);
    for (CMetafileButton* button : ownControls<CMetafileButton>(this))
        connect(button, &CMetafileButton::checkedCommand, this, &CResizableDlg::buttonCommand, queued);
    // A press on a button takes the focus from a field before its release
    // clicks; the field's leave, posted then, comes before the command. (Once
    // per button: Qt keeps an event filter once.)
    for (QAbstractButton* button : ownControls<QAbstractButton>(this))
        button->installEventFilter(this);
}

bool CResizableDlg::eventFilter(QObject* watched, QEvent* event) {
    if (qobject_cast<QAbstractButton*>(watched)) {
        const auto type = event->type();
        const bool release = type == QEvent::MouseButtonRelease ||
                             (type == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space);
        if (release)
            deliverLeaves();
    }
    return QDialog::eventFilter(watched, event);
}

void CResizableDlg::deliverLeaves() {
    // A leave rule may delete or move things; a field gone is passed by.
    const QList<CNumEdit*> fields = findChildren<CNumEdit*>();
    QList<QPointer<CNumEdit>> guarded(fields.begin(), fields.end());
    for (const QPointer<CNumEdit>& field : guarded)
        if (field)
            field->DeliverLeave();
}

void CResizableDlg::OnFieldFocus(int, int) {}
void CResizableDlg::OnTabChanged(int, int, int) {}
void CResizableDlg::OnLabelClick(int) {}

void CResizableDlg::PostCommand(int id) {
    // The dialog is the context: destroyed before the event loop comes
    // round, the command is dropped with it.
    QMetaObject::invokeMethod(this, [this, id] { OnCommand(id, 0); }, Qt::QueuedConnection);
}

void CResizableDlg::gridKey(bool cancel) {
    // Enter ends the cell's edit as Tab would before OK reads the cells;
    // Escape discards the screen.
    if (auto* grid = qobject_cast<CGridWnd*>(sender()); grid && !cancel)
        grid->EndEdit();
    OnCommand(cancel ? IDCANCEL : IDOK, 0);
}

void CResizableDlg::buttonCommand(int id) {
    OnCommand(id, 0);
}

void CResizableDlg::numericFieldKey(bool cancel) {
    // Only a dialog whose default command is OK or Cancel takes the key.
    const int defId = DefaultCommand();
    if (defId == IDOK || defId == IDCANCEL)
        OnCommand(cancel ? IDCANCEL : defId, 0);
}

void CResizableDlg::textFieldKey(bool cancel) {
    if (const int id = cancel ? IDCANCEL : DefaultCommand())
        OnCommand(id, 0);
}

void CResizableDlg::showEvent(QShowEvent* event) {
    RunInitDialog();
    ConnectControls();
    QDialog::showEvent(event);
}

void CResizableDlg::resizeEvent(QResizeEvent* event) {
    m_sizeClient = size();
    QDialog::resizeEvent(event);
}

void CResizableDlg::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape become the default command and Cancel, through the same
    // path a field uses, so a dialog serves them in one place.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        if (const int id = DefaultCommand())
            PostCommand(id);
        event->accept();
        return;
    case Qt::Key_Escape:
        if (event->modifiers() != Qt::NoModifier)
            break;
        PostCommand(IDCANCEL);
        event->accept();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void CResizableDlg::EndFieldEdit(int next) {
    deliverLeaves();
    // The field, or the grid whose cell (or editor) has the focus, in this
    // dialog or one of its pages.
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
        if (auto* field = qobject_cast<CNumEdit*>(w)) {
            if (isAncestorOf(field))
                field->EndEdit(next);
            return;
        }
        if (auto* grid = qobject_cast<CGridWnd*>(w)) {
            if (isAncestorOf(grid))
                grid->EndEdit();
            return;
        }
        if (w->isWindow())
            return;
    }
}

bool CResizableDlg::OnCommand(int id, int code) {
    if (code == 0 && id == IDOK) {
        EndFieldEdit(IDOK);
        OnOK();
        return true;
    }
    if (code == 0 && id == IDCANCEL) {
        OnCancel();
        return true;
    }
    if (code != 0)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

void CResizableDlg::OnOK() {
    accept();
}

void CResizableDlg::OnCancel() {
    reject();
}

QWidget* CResizableDlg::GetDlgItem(int id) const {
    if (id == 0)
        return nullptr;
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (controlId(w) == id)
            return w;
    }
    return nullptr;
}

QFont CResizableDlg::GetDialogFont() const {
    return font();
}

DlgRect CResizableDlg::GetWindowRectOf(const QWidget* window) const {
    if (!window)
        return {};
    if (window->parentWidget() == this)
        return toDlgRect(window->geometry());
    return toDlgRect(QRect(window->mapTo(this, QPoint(0, 0)), window->size()));
}

DlgRect CResizableDlg::GetItemRect(int id) const {
    return GetWindowRectOf(GetDlgItem(id));
}

bool CResizableDlg::EnableItem(int id, bool enable) {
    QWidget* w = GetDlgItem(id);
    if (!w || w->isEnabled() == enable)
        return false;
    w->setEnabled(enable);
    return true;
}

bool CResizableDlg::ShowItem(int id, bool show) {
    if (QWidget* w = GetDlgItem(id))
        w->setVisible(show);
    return true;
}

void CResizableDlg::SetItemText(int id, const QString& text) {
    QWidget* w = GetDlgItem(id);
    if (!w)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else
        w->setProperty("text", text);
}

DlgRect CResizableDlg::AnchorWindow(QWidget* window, const DlgRect& initial, int code, int maxWidth,
                                    int maxHeight) {
    const int dx = m_sizeClient.width() - m_rcInitialClient.width();
    const int dy = m_sizeClient.height() - m_rcInitialClient.height();
    const DlgRect r = AnchorRect(initial, code, dx, dy, maxWidth, maxHeight);
    if (window) {
        window->setGeometry(toQRect(r));
        window->update();
    }
    return r;
}

DlgRect CResizableDlg::AnchorItem(int id, const DlgRect& initial, int code, int maxWidth, int maxHeight) {
    return AnchorWindow(GetDlgItem(id), initial, code, maxWidth, maxHeight);
}

// ---- CStatusBarDlg ----

CStatusBarDlg::CStatusBarDlg(int templateId, QWidget* parent) : CResizableDlg(templateId, parent) {}

bool CStatusBarDlg::OnInitDialog() {
    // The bar is placed by hand at the bottom, below whatever layout the
    // dialog has; the layout gives up the bar's height.
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    m_statusBar->setMinimumHeight(QFontMetrics(GetDialogFont()).height());
    const bool sizing = minimumSize() != maximumSize() &&
                        !(layout() && layout()->sizeConstraint() == QLayout::SetFixedSize);
    m_statusBar->setSizeGripEnabled(sizing && isWindow());
    const int barHeight = m_statusBar->sizeHint().height();
    if (QLayout* l = layout()) {
        QMargins m = l->contentsMargins();
        m.setBottom(m.bottom() + barHeight);
        l->setContentsMargins(m);
    }
    if (isWindow() && !isVisible())
        adjustSize();
    placeStatusBar();
    m_statusBar->show();
    return CResizableDlg::OnInitDialog();
}

void CStatusBarDlg::placeStatusBar() {
    if (!m_statusBar)
        return;
    const int h = m_statusBar->sizeHint().height();
    m_statusBar->setGeometry(0, height() - h, width(), h);
}

void CStatusBarDlg::resizeEvent(QResizeEvent* event) {
    CResizableDlg::resizeEvent(event);
    placeStatusBar();
}

void CStatusBarDlg::SetStatusText(const QString& text, int part, int type) {
    (void)part;  // one simple-mode pane, one border style
    (void)type;
    if (m_statusBar)
        m_statusBar->showMessage(text);
}

void CStatusBarDlg::FitHints(const QStringList& hints) {
    // The bar draws its message 6 pixels in and stops 12 pixels before its
    // right end, or at the size grip.
    constexpr int kTextLeft = 6, kTextRightGap = 12, kGrip = 16;
    const QFontMetrics metrics(m_statusBar ? m_statusBar->font() : font());
    int widest = 0;
    for (const QString& hint : hints)
        widest = std::max(widest, metrics.horizontalAdvance(hint));
    const bool grip = m_statusBar && m_statusBar->isSizeGripEnabled();
    m_hintWidth = widest + kTextLeft + kTextRightGap + (grip ? kGrip : 0);
    updateGeometry();
    if (width() < m_hintWidth)
        resize(m_hintWidth, height());
}

QSize CStatusBarDlg::sizeHint() const {
    QSize size = CResizableDlg::sizeHint();
    size.setWidth(std::max(size.width(), m_hintWidth));
    return size;
}

QSize CStatusBarDlg::minimumSizeHint() const {
    QSize size = CResizableDlg::minimumSizeHint();
    size.setWidth(std::max(size.width(), m_hintWidth));
    return size;
}

QString CStatusBarDlg::statusText() const {
    return m_statusBar ? m_statusBar->currentMessage() : QString();
}

// ---- CChildPageDlg ----

CChildPageDlg::CChildPageDlg(int templateId, QWidget* parent)
    : CResizableDlg(templateId, parent), m_nPageId(unsigned(templateId)) {
    // A page is a pane of its holder, not a window of its own.
    setWindowFlags(Qt::Widget);
    hide();
}

void CChildPageDlg::Create(QWidget* holder) {
    if (m_created)
        return;
    m_created = true;
    if (holder && parentWidget() != holder)
        setParent(holder, Qt::Widget);
    CreateControls();
    watchKeys(this);
    RunInitDialog();
}

bool CChildPageDlg::OnCommand(int id, int code) {
    if (code == 0 && (id == IDOK || id == IDCANCEL)) {
        // Posted, so the holder closes after the page's current event.
        if (CResizableDlg* holder = Holder())
            holder->PostCommand(id);
        return true;
    }
    return CResizableDlg::OnCommand(id, code);
}

CResizableDlg* CChildPageDlg::Holder() const {
    if (isWindow())
        return nullptr;
    // Bounded by the depth of the widget tree; stops at the page's window.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* dlg = qobject_cast<CResizableDlg*>(w))
            return dlg;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

int CChildPageDlg::DefaultCommand() const {
    const CResizableDlg* holder = Holder();
    return holder ? holder->DefaultCommand() : 0;
}

void CChildPageDlg::OnFieldFocus(int control, int other) {
    if (CResizableDlg* holder = Holder())
        holder->OnFieldFocus(control, other);
}

void CChildPageDlg::OnTabChanged(int tab, int current, int previous) {
    if (CResizableDlg* holder = Holder())
        holder->OnTabChanged(tab, current, previous);
}

void CChildPageDlg::OnLabelClick(int label) {
    if (CResizableDlg* holder = Holder())
        holder->OnLabelClick(label);
}

void CChildPageDlg::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape not taken by a control: Escape is Cancel (relayed to
    // the holder by OnCommand); Enter asks the holder for its default command.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (CResizableDlg* holder = Holder(); holder && holder->DefaultCommand())
            holder->PostCommand(holder->DefaultCommand());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OnCommand(IDCANCEL, 0);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CChildPageDlg::watchKeys(QObject* object) {
    object->installEventFilter(this);
    const QList<QWidget*> children = object->findChildren<QWidget*>();
    for (QWidget* w : children)
        w->installEventFilter(this);
}

void CChildPageDlg::childEvent(QChildEvent* event) {
    if (m_created && event->added() && event->child()->isWidgetType())
        watchKeys(event->child());
    CResizableDlg::childEvent(event);
}

bool CChildPageDlg::eventFilter(QObject* watched, QEvent* event) {
    // The keys are looked at before the focused control sees them, as a
    // dialog's message loop would.
    if (event->type() != QEvent::KeyPress || !m_hOwnerTab)
        return CResizableDlg::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    auto* button = qobject_cast<QAbstractButton*>(watched);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keys go to the focused control first, so a button that receives Enter
    // here is the focused one.
    if (enter && button && !qobject_cast<QRadioButton*>(button)) {
        PostCommand(controlId(button));
        return true;
    }
    if (m_hOwnerTab->PreTranslateKey(key))
        return true;
    return CResizableDlg::eventFilter(watched, event);
}
