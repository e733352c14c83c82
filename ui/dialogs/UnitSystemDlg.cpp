/*
 * Edits the unit system through a working copy: the first show copies m_unitSystem to m_selection
 * and the radio buttons, and OK copies back. Leaving in another way keeps the old value.
 */
#include "ui/dialogs/UnitSystemDlg.h"

#include "ui_UnitSystemDlg.h"

#include <QPushButton>

CUnitSystemDlg::CUnitSystemDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::UnitSystemDlg>()) {
    m_ui->setupUi(this);
    connect(m_ui->okButton, &QPushButton::clicked, this, &CUnitSystemDlg::OnOK);
}

CUnitSystemDlg::~CUnitSystemDlg() = default;

bool CUnitSystemDlg::OnInitDialog() {
    // SetUnitSystem must come before the first show, since a later call does not reach the
    // buttons.
    m_selection = m_unitSystem;
    UpdateData(false);
    return true;
}

void CUnitSystemDlg::OnOK() {
    UpdateData(true);
    m_unitSystem = m_selection;
    accept();
}

void CUnitSystemDlg::showEvent(QShowEvent* event) {
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CUnitSystemDlg::UpdateData(bool fromControls) {
    if (fromControls) {
        m_selection = m_ui->control1344->isChecked() ? 1 : 0;
        return;
    }
    m_ui->control1343->setChecked(m_selection == 0);
    m_ui->control1344->setChecked(m_selection == 1);
}
