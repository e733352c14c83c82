#pragma once
// The pages of the calculation-result dialog. Each reads its values once,
// when it is first shown, from the headless table of input/ResultPages.h.

#include "ui/dialogs/results/ResultGridPage.h"

class CFormulaStatic;
class QLabel;

// Members' stresses, slenderness or bolt stresses beside their limits.
class CStressCheckPageDlg : public CResultGridPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30781;
    explicit CStressCheckPageDlg(QWidget* parent);

protected:
    ResultGrid BuildGrid() const override;
};

// The governing value of every load case of one member, the R_max list of
// the intermediate piles, or the entered main-girder reactions.
class CLoadCaseResultPageDlg : public CResultGridPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30783;
    static constexpr int kLabelId = 1321;
    explicit CLoadCaseResultPageDlg(QWidget* parent);

    void SetMember(int index, const SMemberSection& member) {
        m_memberIndex = index;
        m_member = member;
    }

protected:
    int m_memberIndex = 0;
    SMemberSection m_member = {};

    ResultGrid BuildGrid() const override;
    QRect PlaceholderUnits() const override { return {3, 18, 332, 130}; }
    void CreateExtraControls() override;
    void ApplyLabel(const ResultGrid& table) override;
};

class CEmbedmentResultPageDlg : public CResultGridPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30784;
    explicit CEmbedmentResultPageDlg(QWidget* parent);

protected:
    ResultGrid BuildGrid() const override;
};

class CPileDisplacementPageDlg : public CResultGridPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30785;
    explicit CPileDisplacementPageDlg(QWidget* parent);

    void SetAxis(int axis) { m_axis = axis; }

protected:
    int m_axis = 0;  // 0 strong, 1 weak

    ResultGrid BuildGrid() const override;
};

// The pile stress check, with the design formulas of the check's mode drawn
// below the grid.
class CPileStressCheckPageDlg : public CResultGridPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30786;
    static constexpr int kFormulaId = 1322;
    explicit CPileStressCheckPageDlg(QWidget* parent);

    QSize sizeHint() const override;

protected:
    CFormulaStatic* m_formula = nullptr;
    ResultGrid BuildGrid() const override;
    QRect PlaceholderUnits() const override { return {3, 3, 332, 113}; }
    bool GrowsDown() const override { return false; }
    void CreateExtraControls() override;
    void ApplyLabel(const ResultGrid& table) override;
};

class CDeadLoadResultPageDlg : public CResultGridPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30793;
    explicit CDeadLoadResultPageDlg(QWidget* parent);

protected:
    ResultGrid BuildGrid() const override;
};

// V, H and M at the tip of a supporting pile.
class CPileTipForcePageDlg : public CResultFieldPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30805;
    explicit CPileTipForcePageDlg(QWidget* parent);

    void SetForces(double vertical, double horizontal, double moment) {
        m_verticalForce = vertical;
        m_horizontalForce = horizontal;
        m_moment = moment;
    }

protected:
    double m_verticalForce = 0.0;
    double m_horizontalForce = 0.0;
    double m_moment = 0.0;

    std::vector<ResultField> Fields() const override;
};

// R_d1 and R_d2 of the intermediate piles.
class CDeadLoadTotalPageDlg : public CResultFieldPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 30794;
    explicit CDeadLoadTotalPageDlg(QWidget* parent);

    void SetReactions(double rd1, double rd2) {
        m_reactionRd1 = rd1;
        m_reactionRd2 = rd2;
    }

protected:
    double m_reactionRd1 = 0.0;
    double m_reactionRd2 = 0.0;

    std::vector<ResultField> Fields() const override;
};
