#pragma once
// The T-load screens: COldTLoadDlg for the old live load (record 0) and
// CTLoadDlg for the A and B live loads (records 1 and 2, B with its grid of
// increase factors). Both enable the fields the vehicle count of the
// calculation conditions uses and arrange their figures for it.

#include "data/CommonRecords.h"
#include "ui/controls/DialogBases.h"

#include <vector>

class CGridCtrl;
class CNumEdit;
class CSelectLabel;
class QHBoxLayout;
class QLabel;
namespace load_dlg {
class CFigurePicture;
}

// What the two T-load screens share: the record pair, the reset and save
// buttons and the figure-label highlight.
class CTLoadDlgBase : public CStatusBarDlg {
    Q_OBJECT
public:
    // The working copy: set before the run, read after OK.
    void SetData(const STLoad& data) { m_data = data; }
    const STLoad& Data() const { return m_data; }

    void OnResetDefaults();
    void OnSaveDefaults();
    void OnOK() override;
    void OnFieldFocus(int control, int other) override;
    void OnLabelClick(int label) override;

    struct Transverse;

protected:
    CTLoadDlgBase(int templateId, QWidget* parent);

    // The standard of the default-value file: 0 old, 1 A, 2 B.
    virtual int standard() const = 0;
    virtual QString saveTitle() const = 0;
    virtual void CollectInput() = 0;
    virtual bool ValidateInput() = 0;
    virtual void RefreshChangedControls() = 0;
    virtual QString HintOf(int id) const = 0;
    // Field index of an edit id (-1 none) and the labels of a field index.
    virtual int fieldIndexOf(int id) const = 0;
    virtual void labelsOf(int index, std::vector<int>& labels) const = 0;
    virtual int fieldOfLabel(int labelId) const = 0;

    CSelectLabel* addLabel(load_dlg::CFigurePicture* picture, int id, const char* text, int x, int y);
    CSelectLabel* label(int id) const;
    void refreshEdit(CNumEdit* edit, double now, double shown);
    // The transverse figure's labels and their places for the vehicle count.
    void addTransverseLabels(const Transverse& labels);
    void arrangeTransverse(const Transverse& labels);
    // Save, reset, OK and Cancel.
    QHBoxLayout* makeButtons(int saveId, int resetId);

    load_dlg::CFigurePicture* m_transversePicture = nullptr;
    STLoad m_shownData;
    STLoad m_data;
    int m_vehicles = 3;       // 1 one vehicle, 2 two, 3 fully loaded

private:
    void highlight(int index);

    int m_selectedLabel = -1;
};

class COldTLoadDlg : public CTLoadDlgBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 132;
    explicit COldTLoadDlg(QWidget* parent = nullptr);
    bool OnInitDialog() override;

protected:
    int standard() const override { return 0; }
    QString saveTitle() const override;
    void CollectInput() override;
    void RefreshChangedControls() override;
    QString HintOf(int id) const override;
    int fieldIndexOf(int id) const override;
    void labelsOf(int index, std::vector<int>& labels) const override;
    int fieldOfLabel(int labelId) const override;

    bool ValidateInput() override;

private:
    bool used(int field) const;

    CNumEdit* m_edits[7] = {};   // 1112 to 1118: W1, W2, W3, a, b, c, d
    load_dlg::CFigurePicture* m_transverse = nullptr;    // 1138
    load_dlg::CFigurePicture* m_longitudinal = nullptr;  // 1139
};

class CTLoadDlg : public CTLoadDlgBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 149;
    // kind 1 the A, 2 the B live load.
    CTLoadDlg(int kind, QWidget* parent = nullptr);
    bool OnInitDialog() override;

protected:
    int standard() const override { return m_kind; }
    QString saveTitle() const override;
    void CollectInput() override;
    void RefreshChangedControls() override;
    QString HintOf(int id) const override;
    int fieldIndexOf(int id) const override;
    void labelsOf(int index, std::vector<int>& labels) const override;
    int fieldOfLabel(int labelId) const override;

    bool ValidateInput() override;

private:
    bool used(int field) const;
    void fillGrid();

    int m_kind;
    CGridCtrl* m_grid = nullptr;   // 1290, B only
    CNumEdit* m_edits[4] = {};     // 1120 to 1123: P1, P2, a, b
    load_dlg::CFigurePicture* m_transverse = nullptr;    // 1163
    load_dlg::CFigurePicture* m_longitudinal = nullptr;  // 1164
};
