/*
 * Builds the about box from its form and, at the first show, runs the base class's version step
 * before filling in the application name.
 */
#include "ui/dialogs/AboutDlg.h"

#include "ui_AboutDlg.h"

#include <QIcon>

CAboutDlg::CAboutDlg(const QString& applicationName, QWidget* parent)
    : CVersionDlg(kTemplateId, parent), m_ui(std::make_unique<Ui::AboutDlg>()), m_applicationName(applicationName) {
    m_ui->setupUi(this);
    m_ui->programIcon->setPixmap(QIcon(QStringLiteral(":/icons/halvane.svg")).pixmap(32, 32));
}

CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::OnInitDialog() {
    CVersionDlg::OnInitDialog();
    m_ui->control1470->setText(m_applicationName);
    return true;
}
