#pragma once
// Tab controls whose tabs can be disabled, and the holder's page tab control.
//
// The control is the whole tab rectangle: a strip of tabs at the top and the
// page area below it. Pages (CChildPageDlg) are children of the holder
// dialog, not of the control, placed over the page area. A page's widgets are
// made at the first selection of its tab, after tabChanged has told the
// holder about the change (a direct connection), so a holder that never opens a page never pays
// for it.

#include <QWidget>

#include <vector>

class CChildPageDlg;
class QKeyEvent;
class QPainter;
class QTabBar;

class CDisableTabCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CDisableTabCtrl(QWidget* parent = nullptr);

    virtual bool IsTabEnabled(int tab) const = 0;
    // Selects the tab as a click would, disabled or not; false when the index
    // is out of range or already selected.
    virtual bool SetActiveTab(int tab);

    // Draws a caption centred in its rectangle; a disabled one embossed
    // (highlight colour, then grey text one pixel up and left).
    virtual void DrawTabText(QPainter& painter, const QRect& rect, const QString& caption, bool disabled);
    // Owner-drawn captions (the form's owner-draw style): the selected tab's
    // caption area is filled with the button face and every caption drawn by
    // DrawTabText. Otherwise the style draws the tabs.
    void SetOwnerDraw(bool on);
    bool IsOwnerDraw() const { return m_ownerDraw; }

    // Ctrl+Tab and Ctrl+Shift+Tab step to the next or previous enabled tab,
    // wrapping; true when the key was taken. Pages call it for keys inside them.
    bool PreTranslateKey(QKeyEvent* event);

    // The next or previous enabled tab from `start`; past either end the search
    // wraps when asked, else it stays at `start`. One round at most.
    int NextEnabledTab(int start, bool wrap) const;
    int PrevEnabledTab(int start, bool wrap) const;

    int tabCount() const;
    int currentTab() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The strip got the focus, or kept it through a change of tab.
    void focusEntered(int control, int tab);

protected:
    // Called after the selection changed; `previous` is the tab selected before.
    virtual void OnSelChange(int previous) = 0;
    // Re-places whatever sits over the page area.
    virtual void OnGeometryChange() {}
    // The page area, in the control's own coordinates.
    QRect pageArea() const;
    // Room the pages need below the tabs (0 when none is known).
    virtual QSize pageSizeHint() const { return {}; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    QTabBar* m_bar;
    int m_nPrevTab = 0;
    bool m_quiet = false;  // set while tabs are inserted, which moves the selection
    bool m_ownerDraw = false;

private:
    void onCurrentChanged(int index);
    void keyDown(QKeyEvent* event);
};

class CPageTabCtrl : public CDisableTabCtrl {
    Q_OBJECT
public:
    explicit CPageTabCtrl(QWidget* parent = nullptr);

    // Appends a tab with the caption (at most 255 characters) for the page and
    // makes this control its owner; the first page is made and shown at once.
    bool AddPage(CChildPageDlg* page, const QString& caption);
    bool SetActivePage(int tab) { return SetActiveTab(tab); }
    bool SetActiveTab(int tab) override;
    int GetActiveIndex() const;
    CChildPageDlg* GetActivePage() const;
    CChildPageDlg* GetPage(int tab) const;
    bool GetTabText(int tab, QString& text) const;
    void DisableTab(int tab);
    bool IsTabEnabled(int tab) const override;

    // The room of the largest page, given by the holder: pages are made at
    // their first selection, too late to size the holder by them, and a
    // holder that changed size with the tab would move its buttons under the
    // mouse. A page that needs more still gets it.
    void ReservePageSize(const QSize& size);
    // Makes every page not made yet, hidden, without telling the holder: for
    // holders whose pages only show what they read once, which then open at
    // the size of their largest page.
    void MakeAllPages();

    QRect m_rcPage;  // where pages go, in the holder's coordinates

signals:
    // The selection changed, told before the new page is made or shown.
    void tabChanged(int control, int current, int previous);

protected:
    void OnSelChange(int previous) override;
    void OnGeometryChange() override;
    QSize pageSizeHint() const override;

private:
    QWidget* holder() const { return parentWidget(); }
    void createPage(CChildPageDlg* page);
    void placePage(CChildPageDlg* page);
    void moveFocusInto(CChildPageDlg* page);

    std::vector<CChildPageDlg*> m_pages;
    std::vector<unsigned> m_tabEnabled;
    QSize m_reservedPage;
};
