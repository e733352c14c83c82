#include "ui/dialogs/CalcProgressDlg.h"

#include "data/DesignRecords.h"

#include "ui_CalcProgressDlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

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
    // A window the display has not yet exposed paints nothing, and the
    // calculation about to hold the thread would leave it blank throughout:
    // wait, briefly and with the user's input shut out, until it is exposed.
    constexpr int kExposeWaitMs = 1000;
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < kExposeWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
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
    // Until the engine names its first case the line says what is under way,
    // never the template's placeholder.
    m_ui->control1382->setText(QStringLiteral("計算を開始しています..."));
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
