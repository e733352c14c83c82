// Halvane: design calculation of temporary jetties and road-deck coverings.

#include "app/CommandLine.h"
#include "app/Qm7App.h"
#include "app/QuitOnSignals.h"
#include "app/ReportPrintJob.h"
#include "app/ShellOpen.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/NumberLocale.h"
#include "platform/qt/PathNames.h"
#include "platform/qt/QtDisplayStart.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/QtStartWarnings.h"
#include "platform/qt/QtTranslation.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

constexpr char kProgramNotAnswering[] =
    "実行中のHalvaneが応答しません(計算中の可能性があります)。\n"
    "\"%1\"は開かれていません。実行中のHalvaneの処理が終わってから、もう一度開いてください。";

void print(std::FILE* stream, const QString& text) {
    std::fputs(halvane::PathBytes(text).c_str(), stream);
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << halvane::PathFromBytes(argv[i]);
    // Answered before Qt starts: they need no display.
    switch (TextOnlyRequest(raw)) {
    case CommandRequest::Help:
        print(stdout, CommandLineUsage());
        return 0;
    case CommandRequest::Version:
        print(stdout, CommandLineVersion());
        return 0;
    default:
        break;
    }
    // The shipped data files come from one folder for the whole run, the
    // print switches' included: found once, from where the program lies; the
    // user's copies likewise, from the environment the program started with.
    halvane::files::SetProgramFolder(halvane::files::ExecutableProgramFolder());
    halvane::files::SetUserDataFolder(halvane::files::UserDataFolderApartFrom(
        halvane::files::EnvironmentUserDataFolder(), halvane::files::ProgramFolder()));
    // The print switches open no window: the off-screen platform serves
    // them whatever DISPLAY says, as Qt would end the program on a display
    // that is not there (a dead ssh forward, a job that inherited DISPLAY).
    // Without any display a window start is refused below.
    const bool noDisplay = NoDisplay();
    if (noDisplay || IsPrintCommandLine(raw))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    halvane::QuietRuntimeFolderNotes();
    // A display named but out of reach is said in one line, where Qt would
    // abort.
    halvane::DisplayStartGuard displayGuard(halvane::PathBytes(
        QStringLiteral("halvane: ディスプレイに接続できないため、ウィンドウを開けません (%1)。\"halvane /pt PROJECT "
                       "OUT.pdf\" でディスプレイなしに報告書を印刷できます。\n")
            .arg(halvane::DisplayNamed())));
    QApplication qtApp(argc, argv);
    displayGuard.Started();
    halvane::UseCNumberNotation();
    // Qt has taken its own options out of argv. What is left is read as the
    // bytes it is: a file name that is not UTF-8 stays the file it names.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << halvane::PathFromBytes(argv[i]);
    const CommandRequest request = ClassifyCommandLine(arguments);
    if (request == CommandRequest::Bad) {
        for (const QString& argument : arguments) {
            if (argument.startsWith(QLatin1Char('-'))) {
                print(stderr, QStringLiteral("halvane: %1 というオプションはありません。\n").arg(argument));
                break;
            }
        }
        print(stderr, CommandLineUsage());
        return 2;
    }
    // The print switches print and end without a window.
    if (request == CommandRequest::Print) {
        InstallFontSubstitutes();
        return PrintFromCommandLine(arguments);
    }
    if (noDisplay) {
        print(stderr, QStringLiteral("halvane: ウィンドウを開くディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も"
                                     "設定されていません)。\"halvane /pt PROJECT OUT.pdf\" でディスプレイなしに報告書を"
                                     "印刷できます。\n"));
        return 1;
    }
    // The program speaks Japanese, on standard error as in the window.
    halvane::InstallQtJapanese(qtApp);
    halvane::QtMessages messages;
    halvane::SetMessageSink(&messages);
    struct Restore {
        ~Restore() { halvane::SetMessageSink(nullptr); }
    } restore;

    // A project opened from the desktop goes to the program already running
    // on this display. Without a private socket folder this program runs on
    // its own and says why.
    QString socketProblem;
    const QString socket = ShellOpen::serverName(&socketProblem);
    if (!socketProblem.isEmpty())
        print(stderr, QStringLiteral("halvane: %1\n実行中のHalvaneにプロジェクトを渡さず、このプログラムで開きます。\n")
                          .arg(socketProblem));
    // From the question to the listening: a start at the same moment waits
    // and then finds this one listening.
    std::optional<ShellOpen::StartGuard> startGuard;
    if (!socket.isEmpty())
        startGuard.emplace(socket);
    if (const QString file = ProjectFileArgument(arguments); !file.isEmpty() && !socket.isEmpty()) {
        const QString path = halvane::AbsolutePathName(file);
        switch (ShellOpen::handToRunningProgram(socket, path)) {
        case ShellOpen::HandOff::Taken:
            return 0;
        case ShellOpen::HandOff::NotAnswered:
            // Opening it here too would put the project in two programs once
            // the other one answers; it never opens what was not confirmed.
            print(stderr, QStringLiteral("halvane: 実行中のHalvaneが応答しません。%1 は開かれていません。\n").arg(path));
            halvane::ShowMessage(QString::fromUtf8(kProgramNotAnswering).arg(path).toStdString(), {},
                                 halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
            return 1;
        case ShellOpen::HandOff::NoProgram:
        case ShellOpen::HandOff::Refused:
            break;
        }
    }

    CQm7App app;
    // Logout and shutdown end the program as its Exit does, so that its
    // project lock goes with it.
    QuitOnTerminationSignals(&app);
    // Listening before the start-up, whose messages may wait for the user:
    // a file handed over meanwhile opens once the window is there.
    // The guard stays until the start-up is done: until then this program
    // answers only inside its messages' loops, and a start at the same
    // moment would hear no answer in time.
    if (!socket.isEmpty())
        app.ListenForShellOpen(socket);
    const bool started = app.InitInstance(arguments);
    startGuard.reset();
    // A signal during the start-up's messages ends the program as its Exit
    // would, whatever the start-up made of the interrupted box.
    if (TerminationRequested())
        return 0;
    if (!started)
        return 1;
    return QApplication::exec();
}
