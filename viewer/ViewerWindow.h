#pragma once
// The viewer's window: one page of the report at a time, page navigation
// (buttons, a go-to-page field and the list of the document's headings),
// zoom and printing through the print dialog (which also prints to PDF).

#include "viewer/ReportRenderer.h"
#include "viewer/model/ReportModel.h"

#include <QMainWindow>
#include <QWidget>

#include <string>
#include <vector>

class QAction;
class QLabel;
class QScrollArea;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// Paints one page at the window's zoom.
class PageView : public QWidget {
    Q_OBJECT
public:
    PageView(ReportRenderer& renderer, QWidget* parent);
    void setPage(int page);
    int page() const { return m_page; }
    // zoom 1.0: the page at its real size on the screen.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // The page's width in pixels at zoom 1.0.
    double naturalWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ReportRenderer& m_renderer;
    int m_page = 0;
    double m_zoom = 1.0;
};

class ViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    ViewerWindow(viewer::PagedDocument document, const QString& documentPath, QWidget* parent = nullptr);
    // The folder of the document's figures given as the bytes that name it
    // (a folder name need not be UTF-8); the path names the window.
    ViewerWindow(viewer::PagedDocument document, const QString& documentPath, const std::string& documentFolder,
                 QWidget* parent = nullptr);

    // Shows page index (from 0), clamped to the document.
    void showPage(int page);
    // The window's frame at the start: as tall as the screen's free area
    // allows and wide enough for the page list and a page at its real size,
    // never larger than that area, and inside it.
    static QRect startGeometry(const QRect& available, int wantedWidth);

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createPageList();
    void placeOnScreen();
    void markHeading(int page);
    void zoomBy(double factor);
    void fitWidth();
    void print();

    viewer::PagedDocument m_document;
    ReportRenderer m_renderer;
    QScrollArea* m_scroll = nullptr;
    PageView* m_view = nullptr;
    QSpinBox* m_pageField = nullptr;
    QLabel* m_pageCount = nullptr;
    QTreeWidget* m_pageList = nullptr;
    // Per heading of the list, in document order.
    std::vector<QTreeWidgetItem*> m_headingItems;
    std::vector<int> m_headingPages;
    QAction* m_goToPage = nullptr;
    QAction* m_print = nullptr;
    QAction* m_quit = nullptr;
    QAction* m_first = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_next = nullptr;
    QAction* m_last = nullptr;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_fitWidth = nullptr;
};

// A string of the viewer's area of the string table.
QString viewerString(unsigned id);
