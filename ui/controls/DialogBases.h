#pragma once
// The three dialog bases of the input screens.
//
// CResizableDlg: remembers its size when first initialised and cannot be made
// smaller; moves or stretches controls by the growth of the client area
// (AnchorWindow). It receives what its controls tell: when it initialises
// (and at each show) it connects the signals of the controls it holds itself
// to OnFieldFocus, OnTabChanged, OnLabelClick and OnCommand. What a control
// tells while it acts ("sent") is a direct connection; what the dialog should
// see after the current event ("posted") a queued one. Commands IDOK and
// IDCANCEL close it; Enter runs its default command and Escape Cancel (also
// in its numeric and text fields and grids).
// CStatusBarDlg: adds the one-pane hint line at the bottom.
// CChildPageDlg: a page inside a CPageTabCtrl; passes OK, Cancel, the
// question for the default command and every notice it does not serve on to
// its holder, lets the tab control see Ctrl+Tab, and turns Enter on a focused
// button (not a radio button) into that button's command.

#include "ui/controls/ControlIds.h"

#include <QDialog>
#include <QRect>
#include <QStringList>

class QStatusBar;

class CDisableTabCtrl;

// Edges as the anchor rule counts them: right and bottom are one past the
// last pixel, so width = right - left.
struct DlgRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const DlgRect&, const DlgRect&) = default;
};
DlgRect toDlgRect(const QRect& rect);
QRect toQRect(const DlgRect& rect);

// Where a control's initial rectangle goes when the client area has grown by
// (dx, dy), by anchor code 1..9 (other codes leave it), then cut to the
// maximum width and height (9999 for none).
DlgRect AnchorRect(const DlgRect& initial, int code, int dx, int dy, int maxWidth, int maxHeight);

class CResizableDlg : public QDialog {
    Q_OBJECT
public:
    CResizableDlg(int templateId, QWidget* parent);

    int templateId() const { return m_templateId; }

    // Runs once, at the first show (or when called through RunInitDialog):
    // records the initial rectangles and fixes the minimum size.
    virtual bool OnInitDialog();
    // Initialises now unless done already; a screen that is shown without a
    // modal loop calls it itself.
    void RunInitDialog();

    // Connects the controls this dialog holds itself (a page's belong to the
    // page); once per control, so calling it again after adding some is safe.
    void ConnectControls();

    // What the controls tell; nothing by default.
    // A control got the focus. `other` is the control that lost it (numeric
    // and text fields), the selected tab (a tab strip), else 0.
    virtual void OnFieldFocus(int control, int other);
    // The page tab control `tab` changed from `previous` to `current`, before
    // the new page is made or shown.
    virtual void OnTabChanged(int tab, int current, int previous);
    // An unselected picture label was clicked (after the click).
    virtual void OnLabelClick(int label);

    // IDOK -> OnOK, IDCANCEL -> OnCancel (code 0 only); another id clicks the
    // button of that id. True when handled.
    virtual bool OnCommand(int id, int code);
    virtual void OnOK();
    virtual void OnCancel();

    // The default command; IDOK unless a dialog says otherwise, 0 for none.
    void SetDefID(int id) { m_defId = id; }
    // The command Enter runs: the default command (a page's is its holder's).
    virtual int DefaultCommand() const { return m_defId; }

    // Runs the command after the current event (Enter, Escape, a page's OK).
    void PostCommand(int id);
    // Ends the edit of the field or grid cell that has the focus as leaving
    // it for the control `next` does, and tells now the leave of a field
    // still on its way, so that a command reads what the leave rules make of
    // it. Every command of the dialog runs it first (OK here, a button before
    // its click); a rule runs once for one leave.
    void EndFieldEdit(int next = 0);

    // Control helpers, by control id (see controlId()).
    QWidget* GetDlgItem(int id) const;
    QFont GetDialogFont() const;
    DlgRect GetItemRect(int id) const;
    DlgRect GetWindowRectOf(const QWidget* window) const;
    // False (and nothing done) when the control is already in that state.
    bool EnableItem(int id, bool enable);
    bool ShowItem(int id, bool show);
    void SetItemText(int id, const QString& text);
    DlgRect AnchorWindow(QWidget* window, const DlgRect& initial, int code, int maxWidth, int maxHeight);
    DlgRect AnchorItem(int id, const DlgRect& initial, int code, int maxWidth, int maxHeight);

    DlgRect m_rcInitialClient;
    DlgRect m_rcInitialWindow;
    QSize m_sizeClient;
    bool m_bInitialized = false;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tells the leaves of this dialog's fields still on their way.
    void deliverLeaves();
    // Enter and Escape in the numeric and text fields and grids.
    void numericFieldKey(bool cancel);
    void textFieldKey(bool cancel);
    void gridKey(bool cancel);
    void buttonCommand(int id);

    int m_templateId;
    int m_defId = IDOK;
};

class CStatusBarDlg : public CResizableDlg {
    Q_OBJECT
public:
    CStatusBarDlg(int templateId, QWidget* parent);

    bool OnInitDialog() override;
    // Pane number 255 is the single simple-mode pane every screen uses; type 0
    // the sunken border.
    void SetStatusText(const QString& text, int part = 255, int type = 0);
    QString statusText() const;
    QStatusBar* statusBar() const { return m_statusBar; }
    // Keeps the dialog wide enough for the bar to show each of these hints
    // whole; a hint the bar cuts is lost on the user.
    void FitHints(const QStringList& hints);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeStatusBar();
    QStatusBar* m_statusBar = nullptr;
    int m_hintWidth = 0;  // the widest hint's need
};

class CChildPageDlg : public CResizableDlg {
    Q_OBJECT
public:
    CChildPageDlg(int templateId, QWidget* parent);

    // Makes the page's widgets (CreateControls) under the holder and
    // initialises it; the tab control calls it at the page's first selection.
    void Create(QWidget* holder);
    bool HasWindow() const { return m_created; }

    // OK and Cancel (code 0) are posted to the holder unchanged; other commands
    // are the page's own.
    bool OnCommand(int id, int code) override;
    // A page has no default command of its own: its holder's.
    int DefaultCommand() const override;
    // What a page does not serve itself goes on to its holder unchanged, so
    // the holder serves the page's ids; a derived page that serves some
    // passes the rest to these.
    void OnFieldFocus(int control, int other) override;
    void OnTabChanged(int tab, int current, int previous) override;
    void OnLabelClick(int label) override;
    // The dialog that holds the page: its nearest dialog parent within its
    // window; nullptr when there is none.
    CResizableDlg* Holder() const;

    unsigned m_nPageId;
    CDisableTabCtrl* m_hOwnerTab = nullptr;

protected:
    // Builds the page's widgets (a form's setupUi); called once by Create.
    virtual void CreateControls() {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void watchKeys(QObject* object);
    bool m_created = false;
};
