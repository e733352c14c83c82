#pragma once
// The viewer's window: one page of the report at a time, page navigation,
// zoom and printing through the print dialog (which also prints to PDF).

#include "viewer/ReportRenderer.h"
#include "viewer/model/ReportModel.h"

#include <QMainWindow>
#include <QWidget>

class QAction;
class QLabel;
class QScrollArea;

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

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void showPage(int page);
    void zoomBy(double factor);
    void fitWidth();
    void print();

    viewer::PagedDocument m_document;
    ReportRenderer m_renderer;
    QScrollArea* m_scroll = nullptr;
    PageView* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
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
