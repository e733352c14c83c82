// Halvane: design calculation of temporary jetties and road-deck coverings.

#include "app/Qm7App.h"
#include "app/ReportPrintJob.h"
#include "app/ShellOpen.h"
#include "platform/Messages.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/QtTranslation.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    // The print switches print and end without a window.
    if (IsPrintCommandLine(arguments)) {
        InstallFontSubstitutes();
        return PrintFromCommandLine(arguments);
    }
    // Only the window speaks Japanese: the print switches' refusals on
    // standard error are English, and so must be the causes Qt adds to them.
    halvane::InstallQtJapanese(qtApp);
    halvane::QtMessages messages;
    halvane::SetMessageSink(&messages);

    // A project opened from the desktop goes to the program already running.
    if (const QString file = ProjectFileArgument(arguments);
        !file.isEmpty() && ShellOpen::handToRunningProgram(ShellOpen::serverName(), QFileInfo(file).absoluteFilePath()))
        return 0;

    CQm7App app;
    if (!app.InitInstance(arguments))
        return 1;
    // Another program listening keeps the desktop's files; this one runs on.
    app.ListenForShellOpen(ShellOpen::serverName());
    const int status = QApplication::exec();
    halvane::SetMessageSink(nullptr);
    return status;
}
