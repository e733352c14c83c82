#pragma once
// The L-load screens: COldLLoadDlg for the old live load (record 0: line load
// and uniform load) and CLLoadDlg for the A and B live loads (records 1 and
// 2: p1 for bending and for shear, p2 and the loading length D).

#include "data/CommonRecords.h"
#include "ui/controls/DialogBases.h"

class CNumEdit;

// What both share: the fields by table, reset and save, hints.
class CLLoadDlgBase : public CStatusBarDlg {
    Q_OBJECT
public:
    struct Field;

    // The working copy: set before the run, read after OK.
    void SetData(const SLLoad& data) { m_data = data; }
    const SLLoad& Data() const { return m_data; }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnFieldFocus(int control, int other) override;
    void OnResetDefaults();
    void OnSaveDefaults();

protected:
    CLLoadDlgBase(int templateId, int standard, const Field* fields, int count, QWidget* parent);
    void build(int pictureId, int pictureControl, int saveId, int resetId);
    virtual QString saveName() const = 0;

    int m_standard;

private:
    void CollectInput();
    void RefreshChangedControls();
    QString HintOf(int id) const;

    SLLoad m_shownData = {};
    SLLoad m_data = {};
    const Field* m_fields;
    int m_count;
    int m_saveId = 0;
    int m_resetId = 0;
    CNumEdit* m_edits[4] = {};
};

class COldLLoadDlg : public CLLoadDlgBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 150;
    explicit COldLLoadDlg(QWidget* parent = nullptr);
    bool OnInitDialog() override;

protected:
    QString saveName() const override { return QStringLiteral("Ｌ荷重(旧)"); }
};

class CLLoadDlg : public CLLoadDlgBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 151;
    // kind 1 the A, 2 the B live load.
    CLLoadDlg(int kind, QWidget* parent = nullptr);
    bool OnInitDialog() override;

protected:
    QString saveName() const override;

private:
    int m_kind;
};
