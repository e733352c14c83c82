#include "ui/dialogs/CalcProgressDlg.h"

#include "data/DesignRecords.h"

#include "ui_CalcProgressDlg.h"

#include <QCoreApplication>

#include <algorithm>

CCalcProgressDlg::CCalcProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::CalcProgressDlg>()) {
    m_ui->setupUi(this);
}

CCalcProgressDlg::~CCalcProgressDlg() = default;

void CCalcProgressDlg::Create() {
    OnInitDialog();
    adjustSize();
    if (const QWidget* owner = parentWidget()) {
        const QRect area = owner->geometry();
        move(area.center() - rect().center());
    }
    show();
    // Layout and show events of this dialog only: no other event may run
    // while the calculation holds the window thread.
    QCoreApplication::sendPostedEvents(this);
    repaint();
}

bool CCalcProgressDlg::OnInitDialog() {
    int cases = 0;
    if (m_check >= 0 && m_check < kLiveLoadCheckCount) {
        for (const auto& direction : g_LiveLoadSettings[m_check].enabled) {
            for (int enabled : direction)
                cases += enabled == 1 ? 1 : 0;
        }
    }
    m_ui->control1383->setRange(0, cases);
    m_ui->control1383->setValue(0);
    return true;
}

void CCalcProgressDlg::SetProgressText(const QString& text) {
    m_ui->control1382->setText(text);
    m_ui->control1382->repaint();
}

void CCalcProgressDlg::StepProgress() {
    QProgressBar* bar = m_ui->control1383;
    bar->setValue(std::min(bar->value() + 1, bar->maximum()));
    bar->repaint();
}

QString CCalcProgressDlg::progressText() const {
    return m_ui->control1382->text();
}

int CCalcProgressDlg::progressValue() const {
    return m_ui->control1383->value();
}

int CCalcProgressDlg::progressMaximum() const {
    return m_ui->control1383->maximum();
}
