#pragma once
// Shows which loading direction and live-load kind a calculation of checks 0
// to 3 is working on and how many of the enabled cases are done. Modeless and
// without buttons: the engine runs inside the calculate command on the window
// thread, so the dialog repaints itself at each step instead of waiting for
// an event loop, which would also let the user act during the calculation.

#include <QDialog>

#include <memory>

namespace Ui {
class CalcProgressDlg;
}

class CCalcProgressDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 196;

    explicit CCalcProgressDlg(QWidget* parent = nullptr);
    ~CCalcProgressDlg() override;

    // The check 0..3 being calculated; set before Create.
    void SetCheck(int check) { m_check = check; }

    // Initialises, centres on the parent and shows the dialog, painted at once.
    void Create();
    // The bar runs over the cases whose enabled flag is exactly 1, the cases
    // the engine reports.
    bool OnInitDialog();
    void SetProgressText(const QString& text);
    void StepProgress();

private:
    std::unique_ptr<Ui::CalcProgressDlg> m_ui;
    int m_check = 0;
};
