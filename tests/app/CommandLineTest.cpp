#include "app/CommandLine.h"

#include "platform/FileLocks.h"
#include "tests/support/TestPaths.h"
#include "ui/dialogs/AboutDlg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, TellsTextRequestsAndUnknownOptionsFromFiles) {
    struct Case {
        QStringList arguments;
        CommandRequest request;
    };
    const Case cases[] = {
        {{}, CommandRequest::Window},
        {{QStringLiteral("/home/u/jetty.pzs")}, CommandRequest::Window},
        {{QStringLiteral("--help")}, CommandRequest::Help},
        {{QStringLiteral("-h")}, CommandRequest::Help},
        {{QStringLiteral("--version")}, CommandRequest::Version},
        {{QStringLiteral("jetty.pzs"), QStringLiteral("--help")}, CommandRequest::Help},
        {{QStringLiteral("--bogus")}, CommandRequest::Bad},
        {{QStringLiteral("-x"), QStringLiteral("jetty.pzs")}, CommandRequest::Bad},
        {{QStringLiteral("-")}, CommandRequest::Bad},
        {{QStringLiteral("/pt"), QStringLiteral("a.pzs"), QStringLiteral("a.pdf")}, CommandRequest::Print},
        {{QStringLiteral("/P"), QStringLiteral("a.pzs")}, CommandRequest::Print},
        {{QStringLiteral("/pt"), QStringLiteral("a.pzs"), QStringLiteral("--out")}, CommandRequest::Bad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(ClassifyCommandLine(c.arguments), c.request);
    }
    // Before Qt has taken its own options out, only the text requests count.
    EXPECT_EQ(TextOnlyRequest({QStringLiteral("-platform"), QStringLiteral("xcb")}), CommandRequest::Window);
}

struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// A built program without a display, a chosen platform or a runtime folder,
// as on a server or in a cron job.
ProgramRun runWithoutDisplay(const QString& program, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(HALVANE_RUNTIME_DIR) + u'/' + program, arguments);
    ProgramRun run;
    if (!p.waitForFinished(300000))
        return run;
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// Without a display: the text requests answer on standard output with 0, an
// unknown option gets the usage and 2, a window start says why it cannot be
// and ends with 1; a print that succeeds says nothing. None aborts in Qt.
// The program speaks Japanese on standard error as in its window.
TEST(CommandLine, TheProgramAnswersWithoutADisplay) {
    struct Case {
        QStringList arguments;
        int status;
        QString out;   // a part of standard output
        QString err;   // a part of standard error
    };
    const QString pdf = QDir::tempPath() + QStringLiteral("/halvane-commandline-%1.pdf").arg(getpid());
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("使い方: halvane [PROJECT]"), {}},
        {{QStringLiteral("--version")}, 0, CommandLineVersion(), {}},
        {{QStringLiteral("--bogus")}, 2, {}, QStringLiteral("使い方: halvane [PROJECT]")},
        {{QStringLiteral("/tmp/none.pzs")}, 1, {}, QStringLiteral("ディスプレイがありません")},
        {{QStringLiteral("/pt"), QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/deck-conventional.pzm"),
          pdf},
         0, {}, {}},
    };
    // The build's version, in the about box's form: a major and two digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^halvane [0-9]+\\.[0-9]{2}\n$"))
                    .match(CommandLineVersion()).hasMatch())
        << CommandLineVersion().toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = runWithoutDisplay(QStringLiteral("halvane"), c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.out)) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
        // A long calculation says on standard error that it runs; Qt's note
        // on the missing runtime folder is never said.
        EXPECT_FALSE(run.err.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << run.err.toStdString();
        if (c.status == 0 && c.arguments.size() == 1) {
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        }
        if (c.status != 0) {
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        }
    }
    EXPECT_TRUE(QFile::exists(pdf));
    QFile::remove(pdf);
}

// The about box shows the version --version prints, from the one source.
TEST(CommandLine, TheAboutBoxShowsTheVersionTheProgramPrints) {
    CAboutDlg dialog(QStringLiteral("Halvane"));
    dialog.m_nVersionCtrlId = 1200;
    dialog.OnInitDialog();
    const auto* label = dialog.findChild<QLabel*>(QStringLiteral("control1200"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QStringLiteral("halvane ") + label->text().section(u' ', 1) + u'\n', CommandLineVersion());
}

// Every program built with the window layer answers --help and --version on
// standard output with 0, without a display and without reading anything,
// with the one version the program gives.
TEST(CommandLine, EveryProgramAnswersHelpAndVersion) {
    const QString version = CommandLineVersion().section(u' ', 1).trimmed();
    for (const char* program : {"halvane", "RBN/VANTIR/MIREL.EXE", "halvane-results", "halvane-report",
                                "halvane-screens", "halvane-print"}) {
        SCOPED_TRACE(program);
        if (!QFile::exists(QString::fromUtf8(HALVANE_RUNTIME_DIR) + u'/' + QString::fromUtf8(program)))
            continue;   // not built with this configuration
        const ProgramRun help = runWithoutDisplay(QString::fromUtf8(program), {QStringLiteral("--help")});
        EXPECT_EQ(help.status, 0) << help.err.toStdString();
        EXPECT_TRUE(help.out.contains(QStringLiteral("--version"))) << help.out.toStdString();
        EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
        const ProgramRun shown = runWithoutDisplay(QString::fromUtf8(program), {QStringLiteral("--version")});
        EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
        EXPECT_TRUE(shown.out.endsWith(u' ' + version + u'\n')) << shown.out.toStdString();
        EXPECT_TRUE(shown.err.isEmpty()) << shown.err.toStdString();
    }
    // The viewer's help is never taken for a document, with a display chosen
    // or not.
    const ProgramRun asDocument =
        runWithoutDisplay(QStringLiteral("RBN/VANTIR/MIREL.EXE"), {QStringLiteral("--help"), QStringLiteral("x.out")});
    EXPECT_EQ(asDocument.status, 0) << asDocument.err.toStdString();
}

// Logout and shutdown end the program with SIGTERM (and a lost session with
// SIGHUP): it ends as its Exit does, and the project's lock goes with it, so
// that the next open is not told the project is open elsewhere.
TEST(CommandLine, TheEndOfASessionReleasesTheProjectLock) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString project = work.filePath(QStringLiteral("deck.pzm"));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/deck-conventional.pzm"),
                            project));
    const QString lock = QString::fromStdString(halvane::files::LockFileFor(project.toStdString()));
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const QString run = work.filePath(QStringLiteral("run-%1").arg(signal));
        ASSERT_TRUE(QDir().mkpath(run + QStringLiteral("/home")));
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("HOME"), run + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QString::fromUtf8(HALVANE_RUNTIME_DIR) + QStringLiteral("/halvane"), {project});
        ASSERT_TRUE(program.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(lock) && waited.elapsed() < 60000 && program.state() == QProcess::Running)
            QThread::msleep(50);
        ASSERT_TRUE(QFile::exists(lock)) << program.readAllStandardError().toStdString();
        ASSERT_EQ(kill(static_cast<pid_t>(program.processId()), signal), 0);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
        EXPECT_FALSE(QFile::exists(lock));
    }
}

} // namespace
