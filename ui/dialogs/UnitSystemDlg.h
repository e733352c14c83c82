#pragma once
// Asks for the project's unit system: conventional (0) or SI (1).

#include <QDialog>

#include <memory>

namespace Ui {
class UnitSystemDlg;
}

class CUnitSystemDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 181;

    explicit CUnitSystemDlg(QWidget* parent = nullptr);
    ~CUnitSystemDlg() override;

    // In and out: 0 conventional, 1 SI. Changed only by OK.
    int UnitSystem() const { return m_unitSystem; }
    void SetUnitSystem(int system) { m_unitSystem = system; }

    bool OnInitDialog();
    void OnOK();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateData(bool fromControls);

    int m_unitSystem = 0;
    // The radio group: 0 for "従来単位系", 1 for "ＳI単位系".
    int m_selection = 0;

    std::unique_ptr<Ui::UnitSystemDlg> m_ui;
    bool m_initialised = false;
};
