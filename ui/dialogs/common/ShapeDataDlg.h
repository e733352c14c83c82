#pragma once
// The shape-data screen: a holder with three pages (girder and pile positions
// across the deck, spans along the girders, heights of the horizontal ties).
// It edits a copy of the shape record and hands it back on OK or Next.

#include "data/CommonRecords.h"

#include "engine/CommandIds.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

class CFocusButton;
class CGridCtrl;
class CNumEdit;
class CNumSpinButton;
class CPageTabCtrl;
class CSelectLabel;
class CShapeDataDlg;

class CGirderShapePageDlg : public CChildPageDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 141;
    explicit CGirderShapePageDlg(QWidget* parent);

    bool OnInitDialog() override;
    void FillControls();
    void CollectInput();
    bool ValidateInput();
    void ApplyGirderCount(int n);
    void ApplyPileCount(int n);
    void OnFieldFocus(int control, int other) override;
    // The range of the cells of grid 1007 or 1008 into the hint line.
    void OnSpacingCellEnter(int grid);
    // A count field left for the control `next`: a count out of range is
    // told and the field takes the focus back (not when leaving for Cancel).
    void countLeft(CNumEdit* edit, int next);

    CNumEdit* GirderCountEdit() const { return m_girderCountEdit; }
    CNumEdit* PileCountEdit() const { return m_pileCountEdit; }

    // The page's part of the holder's working copy: taken before the page
    // shows, given back after CollectInput.
    void Load(const SShapeData& shape);
    void Store(SShapeData& shape) const;

protected:
    void CreateControls() override;

private:
    void applyRows(CGridCtrl* grid, int n, int applied, const double* values, bool pile);
    void applyCounts();
    void readPositions(CGridCtrl* grid, int count, double* values, QString* shown);
    bool countInRange(const CNumEdit* edit) const;
    bool failAt(CGridCtrl* grid, int row, const std::string& text, const std::string& title);
    CShapeDataDlg* holder() const;

    int m_girderCount = 0;
    int m_pileCount = 0;
    double m_girderPos[kMaxGirders] = {};
    double m_pilePos[kMaxPiles] = {};
    CGridCtrl* m_girderGrid = nullptr;  // 1007
    CGridCtrl* m_pileGrid = nullptr;    // 1008
    int m_appliedGirderCount = -1;
    int m_appliedPileCount = -1;
    CNumSpinButton* m_pileSpin = nullptr;    // 1017
    CNumSpinButton* m_girderSpin = nullptr;  // 1016
    CNumEdit* m_girderCountEdit = nullptr;   // 1006
    CNumEdit* m_pileCountEdit = nullptr;     // 1009
    // The cell texts as this page wrote them, so untouched cells give back
    // the record's value.
    QString m_shownGirder[kMaxGirders];
    QString m_shownPile[kMaxPiles];
    bool m_initialised = false;
};

class CSpanShapePageDlg : public CChildPageDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 142;
    explicit CSpanShapePageDlg(QWidget* parent);

    bool OnInitDialog() override;
    void FillControls();
    void CollectInput();
    bool ValidateInput();
    void OnFieldFocus(int control, int other) override;
    void OnLabelClick(int label) override;

    // The field of value i (Ll, L, Ln, Lr).
    CNumEdit* Edit(int i) const { return m_edits[i]; }

    void Load(const SShapeData& shape);
    void Store(SShapeData& shape) const;
    // The main span as the page shows it (as loaded before it has a window).
    double ShownSpan() const;

protected:
    void CreateControls() override;

private:
    double m_values[4] = {};  // Ll, L, Ln, Lr
    CNumEdit* m_edits[4] = {};  // 1006 Ll, 1004 L, 1005 Ln, 1007 Lr in record order
    common_dlg::LabelHighlight m_labels;
};

class CBracingShapePageDlg : public CChildPageDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 197;
    explicit CBracingShapePageDlg(QWidget* parent);

    bool OnInitDialog() override;
    void FillControls();
    void CollectInput();
    bool ValidateInput();
    void OnFieldFocus(int control, int other) override;
    void OnLabelClick(int label) override;

    // The field of value i (h1 to h4).
    CNumEdit* Edit(int i) const { return m_edits[i]; }

    void Load(const SShapeData& shape);
    void Store(SShapeData& shape) const;

protected:
    void CreateControls() override;

private:
    double m_values[4] = {};  // h1, h2, h3, h4
    CNumEdit* m_edits[4] = {};  // 1425 to 1428
    common_dlg::LabelHighlight m_labels;
};

class CShapeDataDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 130;
    static constexpr int kNextCommand = halvane::cmd::kCalcConditions;
    CShapeDataDlg(int initialPage, QWidget* parent);
    ~CShapeDataDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    void OnFieldFocus(int control, int other) override;
    bool ApplyPages(int result);

    // The working copy: set before the run, read after OK or Next.
    const SShapeData& Data() const { return m_data; }
    void SetData(const SShapeData& data) { m_data = data; }
    void SetPoster(common_dlg::CommandPoster poster) { m_poster = std::move(poster); }

    CPageTabCtrl* Tab() const { return m_tab; }

private:
    CGirderShapePageDlg* m_girderPage;
    CSpanShapePageDlg* m_spanPage;
    CBracingShapePageDlg* m_bracingPage;
    SShapeData m_data;
    int m_initialPage;
    CFocusButton* m_next = nullptr;  // 1002
    CFocusButton* m_ok = nullptr;
    CFocusButton* m_cancel = nullptr;
    CPageTabCtrl* m_tab = nullptr;   // 1000
    common_dlg::CommandPoster m_poster;
};
