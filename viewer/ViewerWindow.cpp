#include "viewer/ViewerWindow.h"

#include "platform/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>

namespace {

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
};

constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kA4WidthMillimetres = 210.0;
// Grey border around the page in the scroll area, in pixels.
constexpr int kPageBorder = 12;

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
    : QMainWindow(parent), m_document(std::move(document)),
      m_renderer(m_document, QFileInfo(documentPath).absolutePath().toStdString()) {
    setWindowTitle(viewerString(kTitle) + QStringLiteral(" - ") + QFileInfo(documentPath).fileName());
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new PageView(m_renderer, m_scroll);
    m_scroll->setWidget(m_view);
    setCentralWidget(m_scroll);
    createActions();
    createMenus();
    createToolBar();
    resize(900, 1000);
    showPage(0);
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
}

void ViewerWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(viewerString(kFileMenu));
    file->addAction(m_print);
    file->addSeparator();
    file->addAction(m_quit);
    QMenu* view = menuBar()->addMenu(viewerString(kViewMenu));
    view->addActions({m_first, m_previous, m_next, m_last});
    view->addSeparator();
    view->addActions({m_zoomIn, m_zoomOut, m_fitWidth});
}

void ViewerWindow::createToolBar() {
    QToolBar* bar = addToolBar(viewerString(kViewMenu));
    bar->setMovable(false);
    bar->addAction(m_print);
    bar->addSeparator();
    bar->addActions({m_first, m_previous});
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(m_pageLabel);
    bar->addActions({m_next, m_last});
    bar->addSeparator();
    bar->addActions({m_zoomOut, m_zoomIn, m_fitWidth});
}

void ViewerWindow::showPage(int page) {
    const int count = m_renderer.pageCount();
    page = std::clamp(page, 0, count - 1);
    m_view->setPage(page);
    m_scroll->verticalScrollBar()->setValue(0);
    m_pageLabel->setText(viewerString(kPageOf).arg(page + 1).arg(count));
    m_first->setEnabled(page > 0);
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(page + 1 < count);
    m_last->setEnabled(page + 1 < count);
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
