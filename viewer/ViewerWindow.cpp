#include "viewer/ViewerWindow.h"

#include "platform/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The page-number field takes every number typed whole: a spin box would
// refuse the digit that passes the last page, so "999" read 99 and went
// there unannounced. A number outside the document is answered at the field
// and the page stays.
class PageNumberField : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& text, int& pos) const override {
        const QString digits = text.trimmed();
        if (!digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            return QSpinBox::validate(text, pos) == QValidator::Acceptable ? QValidator::Acceptable
                                                                          : QValidator::Intermediate;
        return QSpinBox::validate(text, pos);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            bool ok = false;
            const qlonglong typed = lineEdit()->text().trimmed().toLongLong(&ok);
            if (ok && (typed < minimum() || typed > maximum())) {
                QApplication::beep();
                QToolTip::showText(mapToGlobal(QPoint(0, height())),
                                   QStringLiteral("%1 ページはありません（1～%2 ページ）。").arg(typed).arg(maximum()),
                                   this);
                const QSignalBlocker quiet(this);
                setValue(value());
                lineEdit()->setText(QString::number(value()));
                selectAll();
                event->accept();
                return;
            }
        }
        QSpinBox::keyPressEvent(event);
    }
};

enum StringId : unsigned {
    kTitle = 66000,
    kFileMenu = 66001,
    kPrint = 66002,
    kQuit = 66003,
    kViewMenu = 66004,
    kFirstPage = 66005,
    kPreviousPage = 66006,
    kNextPage = 66007,
    kLastPage = 66008,
    kZoomIn = 66009,
    kZoomOut = 66010,
    kFitWidth = 66011,
    kPageOf = 66012,
    kPrintFailed = 66018,
    kPageList = 66019,
    kHeadingColumn = 66020,
    kPageColumn = 66021,
    kPageFieldTip = 66022,
    kGoToPage = 66023,
};

constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kA4WidthMillimetres = 210.0;
// Grey border around the page in the scroll area, in pixels.
constexpr int kPageBorder = 12;
// The page list's width at the start, in pixels.
constexpr int kPageListWidth = 260;
// Room left around the window for the window manager's title bar and
// borders, which are not known before the window is shown.
constexpr int kFrameSide = 8;
constexpr int kFrameTop = 32;

} // namespace

QString viewerString(unsigned id) {
    const std::string_view s = halvane::LoadResourceString(id);
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

PageView::PageView(ReportRenderer& renderer, QWidget* parent) : QWidget(parent), m_renderer(renderer) {
    setZoom(1.0);
}

double PageView::naturalWidth() const { return kA4WidthMillimetres / kMillimetresPerInch * logicalDpiX(); }

void PageView::setPage(int page) {
    m_page = page;
    update();
}

void PageView::setZoom(double zoom) {
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    const double width = naturalWidth() * m_zoom;
    const double height = width * ReportRenderer::kPageHeight / ReportRenderer::kPageWidth;
    setFixedSize(static_cast<int>(width) + 2 * kPageBorder, static_cast<int>(height) + 2 * kPageBorder);
    update();
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    const QRectF page(kPageBorder, kPageBorder, width() - 2 * kPageBorder, height() - 2 * kPageBorder);
    m_renderer.paintPage(painter, m_page, page);
}

ViewerWindow::ViewerWindow(viewer::PagedDocument document, const QString& documentPath, QWidget* parent)
    : ViewerWindow(std::move(document), documentPath, QFileInfo(documentPath).absolutePath().toStdString(), parent) {}

ViewerWindow::ViewerWindow(viewer::PagedDocument document, const QString& documentPath,
                           const std::string& documentFolder, QWidget* parent)
    : QMainWindow(parent), m_document(std::move(document)), m_renderer(m_document, documentFolder) {
    setWindowTitle(viewerString(kTitle) + QStringLiteral(" - ") + QFileInfo(documentPath).fileName());
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new PageView(m_renderer, m_scroll);
    m_scroll->setWidget(m_view);
    createPageList();
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(m_pageList);
    split->addWidget(m_scroll);
    split->setStretchFactor(1, 1);
    split->setSizes({kPageListWidth, static_cast<int>(m_view->naturalWidth()) + 2 * kPageBorder});
    setCentralWidget(split);
    createActions();
    createMenus();
    createToolBar();
    placeOnScreen();
    showPage(0);
}

QRect ViewerWindow::startGeometry(const QRect& available, int wantedWidth) {
    const QRect room = available.adjusted(kFrameSide, kFrameTop, -kFrameSide, -kFrameSide);
    const int width = std::min(wantedWidth, room.width());
    return QRect(room.left() + (room.width() - width) / 2, room.top(), width, room.height());
}

void ViewerWindow::placeOnScreen() {
    // The screen the window starts on: the one under the pointer, where the
    // program that started the viewer was used.
    QScreen* where = QGuiApplication::screenAt(QCursor::pos());
    if (!where)
        where = screen();
    if (!where)
        return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int wanted = kPageListWidth + static_cast<int>(m_view->naturalWidth()) + 2 * kPageBorder + bar +
                       4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    setGeometry(startGeometry(where->availableGeometry(), wanted));
}

void ViewerWindow::createPageList() {
    m_pageList = new QTreeWidget(this);
    m_pageList->setColumnCount(2);
    m_pageList->setHeaderLabels({viewerString(kHeadingColumn), viewerString(kPageColumn)});
    m_pageList->setAccessibleName(viewerString(kPageList));
    m_pageList->setRootIsDecorated(true);
    m_pageList->setUniformRowHeights(true);
    // A heading's level nests it under the last heading of a lower level.
    std::vector<std::pair<int, QTreeWidgetItem*>> open;
    for (const viewer::Heading& heading : m_document.headings()) {
        while (!open.empty() && open.back().first >= heading.level)
            open.pop_back();
        const QStringList texts{QString::fromStdString(heading.text), QString::number(heading.page + 1)};
        auto* item = open.empty() ? new QTreeWidgetItem(m_pageList, texts)
                                  : new QTreeWidgetItem(open.back().second, texts);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::UserRole, heading.page);
        open.emplace_back(heading.level, item);
        m_headingItems.push_back(item);
        m_headingPages.push_back(heading.page);
    }
    m_pageList->expandAll();
    m_pageList->resizeColumnToContents(1);
    m_pageList->header()->setStretchLastSection(false);
    m_pageList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pageList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    const auto go = [this](QTreeWidgetItem* item) {
        if (item)
            showPage(item->data(0, Qt::UserRole).toInt());
    };
    connect(m_pageList, &QTreeWidget::itemClicked, this, go);
    connect(m_pageList, &QTreeWidget::itemActivated, this, go);
}

void ViewerWindow::createActions() {
    m_print = new QAction(viewerString(kPrint), this);
    m_print->setShortcut(QKeySequence::Print);
    connect(m_print, &QAction::triggered, this, &ViewerWindow::print);
    m_quit = new QAction(viewerString(kQuit), this);
    m_quit->setShortcut(QKeySequence::Quit);
    connect(m_quit, &QAction::triggered, this, &QWidget::close);

    m_first = new QAction(viewerString(kFirstPage), this);
    m_first->setShortcut(Qt::CTRL | Qt::Key_Home);
    connect(m_first, &QAction::triggered, this, [this] { showPage(0); });
    m_previous = new QAction(viewerString(kPreviousPage), this);
    m_previous->setShortcut(QKeySequence::MoveToPreviousPage);
    connect(m_previous, &QAction::triggered, this, [this] { showPage(m_view->page() - 1); });
    m_next = new QAction(viewerString(kNextPage), this);
    m_next->setShortcut(QKeySequence::MoveToNextPage);
    connect(m_next, &QAction::triggered, this, [this] { showPage(m_view->page() + 1); });
    m_last = new QAction(viewerString(kLastPage), this);
    m_last->setShortcut(Qt::CTRL | Qt::Key_End);
    connect(m_last, &QAction::triggered, this, [this] { showPage(m_renderer.pageCount() - 1); });

    m_zoomIn = new QAction(viewerString(kZoomIn), this);
    m_zoomIn->setShortcut(QKeySequence::ZoomIn);
    connect(m_zoomIn, &QAction::triggered, this, [this] { zoomBy(kZoomStep); });
    m_zoomOut = new QAction(viewerString(kZoomOut), this);
    m_zoomOut->setShortcut(QKeySequence::ZoomOut);
    connect(m_zoomOut, &QAction::triggered, this, [this] { zoomBy(1.0 / kZoomStep); });
    m_fitWidth = new QAction(viewerString(kFitWidth), this);
    connect(m_fitWidth, &QAction::triggered, this, &ViewerWindow::fitWidth);
    m_goToPage = new QAction(viewerString(kGoToPage), this);
    m_goToPage->setShortcut(Qt::CTRL | Qt::Key_G);
    connect(m_goToPage, &QAction::triggered, this, [this] {
        m_pageField->setFocus(Qt::ShortcutFocusReason);
        m_pageField->selectAll();
    });
}

void ViewerWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(viewerString(kFileMenu));
    file->addAction(m_print);
    file->addSeparator();
    file->addAction(m_quit);
    QMenu* view = menuBar()->addMenu(viewerString(kViewMenu));
    view->addActions({m_first, m_previous, m_next, m_last, m_goToPage});
    view->addSeparator();
    view->addActions({m_zoomIn, m_zoomOut, m_fitWidth});
}

void ViewerWindow::createToolBar() {
    QToolBar* bar = addToolBar(viewerString(kViewMenu));
    bar->setMovable(false);
    bar->addAction(m_print);
    bar->addSeparator();
    bar->addActions({m_first, m_previous});
    // The field's width is set by the largest page number and the count's
    // text never changes, so the buttons after them stay where they are.
    const int count = m_renderer.pageCount();
    m_pageField = new PageNumberField(bar);
    m_pageField->setRange(1, std::max(count, 1));
    m_pageField->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pageField->setAlignment(Qt::AlignRight);
    m_pageField->setKeyboardTracking(false);   // a page number is taken on Enter, not per digit
    m_pageField->setToolTip(viewerString(kPageFieldTip));
    m_pageField->setFixedWidth(m_pageField->sizeHint().width());
    connect(m_pageField, &QSpinBox::valueChanged, this, [this](int value) { showPage(value - 1); });
    bar->addWidget(m_pageField);
    m_pageCount = new QLabel(viewerString(kPageOf).arg(count), bar);
    m_pageCount->setContentsMargins(4, 0, 8, 0);
    bar->addWidget(m_pageCount);
    bar->addActions({m_next, m_last});
    bar->addSeparator();
    bar->addActions({m_zoomOut, m_zoomIn, m_fitWidth});
}

void ViewerWindow::showPage(int page) {
    const int count = m_renderer.pageCount();
    page = std::clamp(page, 0, count - 1);
    m_view->setPage(page);
    m_scroll->verticalScrollBar()->setValue(0);
    {
        const QSignalBlocker quiet(m_pageField);
        m_pageField->setValue(page + 1);
    }
    markHeading(page);
    m_first->setEnabled(page > 0);
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(page + 1 < count);
    m_last->setEnabled(page + 1 < count);
}

void ViewerWindow::markHeading(int page) {
    const QSignalBlocker quiet(m_pageList);
    // A heading of this page chosen in the list stays marked.
    if (const QTreeWidgetItem* current = m_pageList->currentItem();
        current && current->data(0, Qt::UserRole).toInt() == page)
        return;
    // Else the last heading at or before the page: the part of the report shown.
    const auto after = std::upper_bound(m_headingPages.begin(), m_headingPages.end(), page);
    if (after == m_headingPages.begin()) {
        m_pageList->setCurrentItem(nullptr);
        return;
    }
    QTreeWidgetItem* item = m_headingItems[static_cast<std::size_t>(after - m_headingPages.begin() - 1)];
    m_pageList->setCurrentItem(item);
    m_pageList->scrollToItem(item);
}

void ViewerWindow::zoomBy(double factor) {
    m_view->setZoom(m_view->zoom() * factor);
    m_zoomIn->setEnabled(m_view->zoom() < kMaxZoom);
    m_zoomOut->setEnabled(m_view->zoom() > kMinZoom);
}

void ViewerWindow::fitWidth() {
    const double room = m_scroll->viewport()->width() - 2 * kPageBorder;
    zoomBy(room / (m_view->naturalWidth() * m_view->zoom()));
}

void ViewerWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    PrepareA4(printer);
    printer.setFullPage(true);
    printer.setFromTo(1, m_renderer.pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, m_renderer.pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    int first = 0;
    int last = m_renderer.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = m_view->page();
    }
    if (!m_renderer.paintPages(printer, first, last))
        QMessageBox::warning(this, viewerString(kTitle), viewerString(kPrintFailed));
}

// The window classes' meta-objects, compiled with this file rather than
// alone (viewer/CMakeLists.txt).
#include "moc_ViewerWindow.cpp"
