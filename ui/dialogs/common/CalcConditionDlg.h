#pragma once
// The calculation-conditions screen: a holder with three pages (common,
// pile, other). It edits a copy of the conditions, reports which conditions
// changed, resets the copy to the conditions' default file or saves it as the
// new defaults, and leads on to the neighbouring screens.

#include "data/CommonRecords.h"
#include "input/InputCommands.h"
#include "ui/controls/DialogBases.h"
#include "ui/controls/FocusControls.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

#include <QCheckBox>
#include <QRadioButton>

#include <utility>
#include <vector>

class CFocusButton;
class CFocusComboBox;
class CFormulaStatic;
class CGridCtrl;
class CMarkupStatic;
class CMetafileButton;
class CNumEdit;
class CPageTabCtrl;
class QAbstractButton;

// The buttons of one radio group; the value is the checked button's index,
// -1 for none.
struct RadioGroup {
    std::vector<QAbstractButton*> buttons;
    int get() const;
    void set(int index);
};

class CCalcConditionDlg;

class CConditionPageBase : public CChildPageDlg {
    Q_OBJECT
public:
    CConditionPageBase(int templateId, QWidget* parent) : CChildPageDlg(templateId, parent), m_data{} {}
    virtual void FillControls() = 0;
    virtual void CollectInput() = 0;
    bool OnInitDialog() override;
    // The holder's working copy, handed in before the controls are filled
    // and read back after they are collected.
    void SetData(const SCalcConditions& data) { m_data = data; }
    const SCalcConditions& Data() const { return m_data; }

protected:
    CCalcConditionDlg* holder() const;
    SCalcConditions m_data;
};

class CCommonConditionPageDlg : public CConditionPageBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30796;
    explicit CCommonConditionPageDlg(QWidget* parent) : CConditionPageBase(kTemplateId, parent) {}
    void FillControls() override;
    void CollectInput() override;
    bool OnCommand(int id, int code) override;

protected:
    void CreateControls() override;

private:
    RadioGroup m_wheelMode, m_oldVehicles, m_crawlerMode, m_vehicles;
    RadioGroup m_patternAlong, m_patternAcross;  // picture buttons 1422/1423, 1424/1425
    CNumEdit* m_trialInterval = nullptr;  // 1359
    CFocusCheck* m_autoFactor = nullptr;  // 1449
};

class CPileCalcConditionPageDlg : public CConditionPageBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30797;
    explicit CPileCalcConditionPageDlg(QWidget* parent) : CConditionPageBase(kTemplateId, parent) {}
    void FillControls() override;
    void CollectInput() override;
    bool OnInitDialog() override;
    void OnFieldFocus(int control, int other) override;

    CFocusComboBox* PileModel() const { return m_pileModel; }

protected:
    void CreateControls() override;

private:
    RadioGroup m_calcType, m_machinery, m_stressCheck, m_n2Method;
    CFocusComboBox* m_formula = nullptr;    // 1043
    CFocusComboBox* m_pileModel = nullptr;  // 1044
    CFocusComboBox* m_boundary = nullptr;   // 1045
    CFormulaStatic* m_stressFormulas[3] = {};  // 1322 to 1324

    void fillBoundaryList();
    void applyNextRule();
};

class COtherConditionPageDlg : public CConditionPageBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30798;
    explicit COtherConditionPageDlg(QWidget* parent) : CConditionPageBase(kTemplateId, parent) {}
    void FillControls() override;
    void CollectInput() override;
    bool OnInitDialog() override;
    // The range of the deflection cell into the holder's hint line.
    void OnDeflectionCellEnter(int col, int row);

protected:
    void CreateControls() override;

private:
    CFocusComboBox* m_overhangAlong = nullptr;   // 1040
    CFocusComboBox* m_overhangAcross = nullptr;  // 1041
    CFocusCheck* m_girderReactions = nullptr;    // 1064
    CFocusCheck* m_adjacentSpan = nullptr;       // 1048
    CGridCtrl* m_deflection = nullptr;           // 1290
    RadioGroup m_supportInput, m_floorSteel;
    CFocusCheck* m_autoAllowable = nullptr;      // 1046
    CNumEdit* m_young = nullptr;                 // 1292
    CMarkupStatic* m_youngUnit = nullptr;        // 1293
    QString m_shownCells[2][3];
};

class CCalcConditionDlg : public CStatusBarDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 131;
    explicit CCalcConditionDlg(QWidget* parent = nullptr);
    ~CCalcConditionDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    void OnFieldFocus(int control, int other) override;

    void RefreshPages();
    void CollectPages();
    bool ValidateInput();
    bool ApplyConditions(int result);
    void OnResetDefaults();
    void OnSaveDefaults();
    // The page buttons: the conditions are stored, then the other screen opens.
    void OpenScreen(int command);
    // The command Next leads to in the current guided mode.
    int NextCommand() const;
    // The pile page's rule for Next (no screen follows a directly input bearing).
    void EnableNext(bool enable);

    // The working copy: set before the run, read after OK or Next.
    const SCalcConditions& Data() const { return m_data; }
    void SetData(const SCalcConditions& data) { m_data = data; }
    void SetPoster(common_dlg::CommandPoster poster) { m_poster = std::move(poster); }

private:
    QString HintOf(int id, int other) const;

    CCommonConditionPageDlg* m_commonPage;
    CPileCalcConditionPageDlg* m_pilePage;
    COtherConditionPageDlg* m_otherPage;
    SCalcConditions m_data;
    CFocusButton* m_previous = nullptr;  // 1062
    CFocusButton* m_next = nullptr;      // 1061
    CFocusButton* m_ok = nullptr;
    CFocusButton* m_cancel = nullptr;
    CFocusButton* m_save = nullptr;      // 1060
    CFocusButton* m_reset = nullptr;     // 1059
    CPageTabCtrl* m_tab = nullptr;       // 1385
    common_dlg::CommandPoster m_poster;
};
