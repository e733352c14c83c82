/*
 * Calculates the checks and has the recorder write their result dialogs, page by page. Checks
 * whose state is 0 are passed over. Checks 2 and 5 are then drawn a second time with one 0/1
 * condition switched, which changes the global conditions for a while and puts them back. The
 * returned number counts failed writes and dialogs without a page; a refused calculation is only
 * reported on stderr.
 */
#include "tools/screens/ResultScreens.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "tools/support/ReportRoad.h"
#include "tools/screens/ScreenRecorder.h"
#include "ui/controls/DialogBases.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/results/CalcResultDlg.h"

#include <QApplication>

#include <cstdio>

namespace {

void reportRefusal(int check, const std::string& message) {
    std::fprintf(stderr, "check %d not calculated: %s\n", check, message.c_str());
}

// Every page of the result dialog of one calculated check.
int drawCheck(int check, const QString& name, ScreenRecorder& recorder) {
    CCalcResultDlg dialog;
    dialog.SetCheck(check);
    dialog.show();
    QApplication::processEvents();
    recorder.beginScreen(dialog);
    const int tabs = dialog.Tab()->tabCount();
    if (tabs == 0) {
        std::fprintf(stderr, "results of check %d have no page\n", check);
        return 1;
    }
    int failed = recorder.write(dialog, name, QStringLiteral("30782"), 0) ? 0 : 1;
    for (int i = 0; i < tabs; ++i) {
        // Pending events are processed after each switch so that the page is laid out before it is
        // written. Tab 0 of check 3 is named 30782-3-1.
        dialog.Tab()->SetActivePage(i);
        QApplication::processEvents();
        if (!recorder.write(dialog, QStringLiteral("%1-%2").arg(name).arg(i + 1), QStringLiteral("30782"), i + 1))
            ++failed;
    }
    dialog.hide();
    return failed;
}

// The check calculated with the other choice of a 0/1 condition, drawn, and
// calculated again as it was.
int drawOtherMode(int check, int32_t SCalcConditions::*choice, const char* whenOne, const char* whenZero,
                  ScreenRecorder& recorder) {
    const int32_t kept = g_CalcConditions.*choice;
    // If the condition was 0 it becomes 1 and the whenOne name is used; any other value becomes 0
    // and takes whenZero.
    g_CalcConditions.*choice = kept == 0 ? 1 : 0;
    int failed = 0;
    if (const CalcRefusal refusal = calculateCheck(check); refusal.refused())
        reportRefusal(check, refusal.message);
    else
        failed = drawCheck(check,
                           QStringLiteral("30782-%1-%2").arg(check).arg(QLatin1String(kept == 0 ? whenOne : whenZero)),
                           recorder);
    g_CalcConditions.*choice = kept;
    // Restoring the condition alone would leave the results of the other choice in place, so the
    // check is calculated again.
    if (const CalcRefusal refusal = calculateCheck(check); refusal.refused())
        reportRefusal(check, refusal.message);
    return failed;
}

} // namespace

int drawResultScreens(ScreenRecorder& recorder) {
    halvane::report_tool::calculateEveryCheck(reportRefusal);
    int failed = 0;
    for (int check = 0; check < kDesignCheckCount; ++check) {
        if (g_CheckState[check] != 0)
            failed += drawCheck(check, QStringLiteral("30782-%1").arg(check), recorder);
    }
    // Reactions computed (1) list the load cases; entered (0) the reactions.
    if (g_CheckState[2] != 0)
        failed += drawOtherMode(2, &SCalcConditions::computeGirderReactions, "cases", "reactions", recorder);
    // Pile calculation type 1: the tip forces of supporting piles.
    if (g_CheckState[5] != 0)
        failed += drawOtherMode(5, &SCalcConditions::pileCalcType, "tips", "piles", recorder);
    return failed;
}
