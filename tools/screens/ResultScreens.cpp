#include "tools/screens/ResultScreens.h"

#include "data/CheckState.h"
#include "tools/ReportRoad.h"
#include "ui/controls/DialogBases.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/results/CalcResultDlg.h"

#include <QApplication>

#include <cstdio>

int drawResultScreens(const std::function<bool(QWidget*, const QString&)>& write) {
    halvane::report_tool::calculateEveryCheck([](int check, const std::string& message) {
        std::fprintf(stderr, "check %d not calculated: %s\n", check, message.c_str());
    });
    int failed = 0;
    for (int check = 0; check < kDesignCheckCount; ++check) {
        if (g_CheckState[check] == 0)
            continue;
        CCalcResultDlg dialog;
        dialog.m_check = check;
        dialog.show();
        QApplication::processEvents();
        const int tabs = dialog.m_tab->tabCount();
        if (tabs == 0) {
            std::fprintf(stderr, "results of check %d have no page\n", check);
            ++failed;
        }
        for (int i = 0; i < tabs; ++i) {
            dialog.m_tab->SetActivePage(i);
            QApplication::processEvents();
            if (!write(&dialog, QStringLiteral("30782-%1-%2").arg(check).arg(i + 1)))
                ++failed;
        }
        dialog.hide();
    }
    return failed;
}
