#pragma once
// The five screens of the ultimate-bearing-capacity formula's coefficients,
// one per group of formula kinds. They share one frame: the formula's name
// in the caption and its lines in mark-up, fields checked in order on
// closing, Previous (soil layers) and Next (guided mode 3 only), and the
// construction-constant list behind the reference buttons.

#include "data/CheckRecords.h"
#include "ui/controls/DialogBases.h"
#include "ui/dialogs/common/CommonDialogSupport.h"

#include <QPoint>

#include <utility>
#include <vector>

class CNumEdit;
class CMarkupStatic;
class CFocusButton;
class CFocusComboBox;
class QCheckBox;
class QGridLayout;
class QLabel;
class QGroupBox;

class CBearingFormulaDlgBase : public CStatusBarDlg {
    Q_OBJECT
public:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    void OnFieldFocus(int control, int other) override;

    // The working copy: set before the run, read after OK or Next.
    const SBearingFormula& Data() const { return m_data; }
    void SetData(const SBearingFormula& data) { m_data = data; }
    void SetFormulaKind(int kind) { m_nFormulaKind = kind; }
    void SetPoster(common_dlg::CommandPoster poster) { m_poster = std::move(poster); }

    // A coefficient field: its id, the coefficient it edits and its range.
    struct Field {
        int id;
        int coefficient;
        bool integer;
        const char* format;
        double min, max;
        const char* caption;  // of the range message
        unsigned hint;        // 0: none
        CNumEdit* edit;
    };

protected:
    CBearingFormulaDlgBase(int templateId, int previousId, int nextId, QWidget* parent);
    // The name string and the lines (second 0, third 0 when none).
    virtual void FormulaTexts(unsigned& name, unsigned& first, unsigned& second, unsigned& third) const = 0;
    virtual bool ValidateInput();
    virtual void CollectInput();
    virtual void FillControls();
    virtual QString HintOf(int id) const;
    // A reference button pressed.
    virtual void OnReference(int /*id*/) {}

    // Builds the common layout around the screen's own box.
    void buildFrame(QWidget* box);
    CNumEdit* addField(QGridLayout* grid, int row, const char* label, int labelId, const Field& field);
    CFocusButton* addReference(int id, const QString& text);
    // Opens the constant list in the mode; true with the list's values on OK.
    bool OpenConstantList(int mode, int buttonId, double& alpha, double& beta, double& gamma);
    bool SaveAndClose(int result);
    bool isShownField(const Field& field) const;

    SBearingFormula m_data{};
    int m_nFormulaKind = 0;
    QPoint m_listPos;
    common_dlg::CommandPoster m_poster;
    std::vector<Field> m_fields;

    CMarkupStatic* m_line1 = nullptr;
    CMarkupStatic* m_line2 = nullptr;
    CMarkupStatic* m_line3 = nullptr;
    CFocusButton* m_ok = nullptr;
    int m_previousId;
    int m_nextId;
};

// Terzaghi's formula: pile-tip shape and the factors Nc, Nr, Nq, with their
// calculation from the internal friction angle.
class CTerzaghiBearingDlg : public CBearingFormulaDlgBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 138;
    explicit CTerzaghiBearingDlg(QWidget* parent = nullptr);
    ~CTerzaghiBearingDlg() override;
    bool OnInitDialog() override;
    void OnCalcFactors();
    void UpdateCalcButton();

protected:
    void FormulaTexts(unsigned& name, unsigned& first, unsigned& second, unsigned& third) const override;
    bool ValidateInput() override;
    void CollectInput() override;
    void FillControls() override;
    QString HintOf(int id) const override;

private:
    void EnableAuto(bool on);

    CFocusComboBox* m_shape = nullptr;  // 1077
    CNumEdit* m_phi = nullptr;          // 1078
    QCheckBox* m_auto = nullptr;        // 1083
    CFocusButton* m_calc = nullptr;     // 1082
};

// The former and present road-earthwork formulas, the 2003 expressway one and
// the 1998 highway one: α and β, and γ for the former road-earthwork one.
class CBearingCoefficientsDlg : public CBearingFormulaDlgBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 143;
    explicit CBearingCoefficientsDlg(QWidget* parent = nullptr);
    bool OnInitDialog() override;

protected:
    void FormulaTexts(unsigned& name, unsigned& first, unsigned& second, unsigned& third) const override;
    QString HintOf(int id) const override;
    void OnReference(int id) override;
};

// The expressway formula: α (real).
class CBearingAlphaQdDlg : public CBearingFormulaDlgBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 145;
    explicit CBearingAlphaQdDlg(QWidget* parent = nullptr);

protected:
    void FormulaTexts(unsigned& name, unsigned& first, unsigned& second, unsigned& third) const override;
    QString HintOf(int id) const override;
    void OnReference(int id) override;
};

// The sewerage formula: α (integer).
class CBearingAlphaNDlg : public CBearingFormulaDlgBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 146;
    explicit CBearingAlphaNDlg(QWidget* parent = nullptr);

protected:
    void FormulaTexts(unsigned& name, unsigned& first, unsigned& second, unsigned& third) const override;
    QString HintOf(int id) const override;
    void OnReference(int id) override;
};

// The highway end-bearing pile: K (integer).
class CBearingKDlg : public CBearingFormulaDlgBase {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 148;
    explicit CBearingKDlg(QWidget* parent = nullptr);

protected:
    void FormulaTexts(unsigned& name, unsigned& first, unsigned& second, unsigned& third) const override;
    QString HintOf(int id) const override;
    void OnReference(int id) override;
};
