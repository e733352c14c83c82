#pragma once
// What every page of the calculation-result dialog shares: the check and its
// members, and for the grid pages a read-only grid over placeholder 1290
// filled from the headless table of the page (input/ResultPages.h),
// fitted to its rows and columns and stretched with the page, never beyond
// what it needs. The field pages (tip forces, dead-load totals) show a few
// read-only numbers and keep their size.

#include "data/CheckRecords.h"
#include "ui/controls/DialogBases.h"

#include <vector>

struct ResultGrid;
struct ResultField;
class CGridCtrl;
class QLineEdit;
class QLabel;

class CResultPageDlg : public CChildPageDlg {
    Q_OBJECT
public:
    CResultPageDlg(int templateId, QWidget* parent);

    // What the dialog hands in before the page is first shown.
    void SetCheck(int check) { m_check = check; }
    void SetMembers(const SMemberSection (&members)[kMaxCheckMembers], int count);

    QSize sizeHint() const override;

protected:
    int m_check = 0;
    SMemberSection m_members[kMaxCheckMembers] = {};
    int m_memberCount = 0;

    // Dialog units of the page's template in pixels of the page's font.
    QPoint toPixels(int x, int y) const;
    QSize m_templateSize{338, 152};  // dialog units
};

class CResultGridPage : public CResultPageDlg {
    Q_OBJECT
public:
    static constexpr int kPlaceholderId = 1290;

    CResultGridPage(int templateId, QWidget* parent);

    bool OnInitDialog() override;
    QSize sizeHint() const override;

protected:
    CGridCtrl* m_grid = nullptr;

    void CreateControls() override;
    void resizeEvent(QResizeEvent* event) override;
    // The page's table, read when the page is first shown.
    virtual ResultGrid BuildGrid() const = 0;
    // The placeholder's rectangle in dialog units.
    virtual QRect PlaceholderUnits() const { return {3, 3, 332, 145}; }
    // False where controls sit below the grid: it then keeps its height.
    virtual bool GrowsDown() const { return true; }
    virtual void CreateExtraControls() {}
    virtual void ApplyLabel(const ResultGrid&) {}

private:
    void FillGrid(const ResultGrid& table);
    void FitGrid();

    QRect m_rcPlaceholder;  // pixels
};

class CResultFieldPage : public CResultPageDlg {
    Q_OBJECT
public:
    CResultFieldPage(int templateId, QWidget* parent, std::vector<const char*> captions, int firstEdit,
                     int firstUnit);

    bool OnInitDialog() override;
    QLineEdit* Edit(int i) const;
    QLabel* Unit(int i) const;

protected:
    void CreateControls() override;
    virtual std::vector<ResultField> Fields() const = 0;

private:
    std::vector<const char*> m_captions;
    int m_firstEdit;
    int m_firstUnit;
};
