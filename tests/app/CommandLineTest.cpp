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
#include <iterator>
#include <sys/resource.h>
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
// `display` names one for DISPLAY (or `variable`), as one that is gone.
ProgramRun runWithoutDisplay(const QString& program, const QStringList& arguments, const QString& display = {},
                             const char* variable = "DISPLAY") {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(QLatin1String(name));
    if (!display.isEmpty())
        env.insert(QLatin1String(variable), display);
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

// Qt's notes on a runtime folder that is missing, cannot be made or is open
// to others are English and say nothing a print needs: neither program says
// them, nor any note of Qt's with an empty category (": note").
TEST(CommandLine, QtsNotesOnTheRuntimeFolderAreNotSaid) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString open = work.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_TRUE(QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString none = work.filePath(QStringLiteral("none"));
    const QString runtimes[] = {QString(), work.filePath(QStringLiteral("missing/run")), open};
    struct Program {
        const char* path;
        QStringList arguments;
    };
    const Program programs[] = {
        {"halvane", {QStringLiteral("/pt"), none + QStringLiteral(".pzs"), none + QStringLiteral(".pdf")}},
        {"RBN/VANTIR/MIREL.EXE", {none + QStringLiteral(".out"), QStringLiteral("--pdf"), none + QStringLiteral(".pdf")}},
    };
    for (const Program& program : programs) {
        for (const QString& runtime : runtimes) {
            SCOPED_TRACE(std::string(program.path) + " XDG_RUNTIME_DIR=" + runtime.toStdString());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
                env.remove(QLatin1String(name));
            if (!runtime.isEmpty())
                env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QString::fromUtf8(HALVANE_RUNTIME_DIR) + u'/' + QLatin1String(program.path), program.arguments);
            ASSERT_TRUE(p.waitForFinished(300000));
            const QString err = QString::fromUtf8(p.readAllStandardError());
            EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
            EXPECT_TRUE(err.contains(none)) << err.toStdString();
            EXPECT_FALSE(err.contains(QStringLiteral("QStandardPaths"))) << err.toStdString();
            EXPECT_FALSE(err.startsWith(u':') || err.contains(QStringLiteral("\n:"))) << err.toStdString();
        }
    }
}

// A desktop session of its own in `run`: a home, a private runtime folder
// (the shell-open socket's) and the off-screen platform. Empty when the
// folders cannot be made.
QProcessEnvironment sessionEnvironment(const QString& run) {
    if (!QDir().mkpath(run + QStringLiteral("/home")) ||
        !QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return {};
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("HOME"), run + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return env;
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

// A display named but not there (a dead ssh forward, a job that inherited
// DISPLAY): the print switches need none and print, or say why they cannot,
// each cause as it is; none aborts in Qt.
TEST(CommandLine, ThePrintSwitchesPrintWhateverDisplaySays) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString example = QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/deck-conventional.pzm");
    const QString pdf = work.filePath(QStringLiteral("deck.pdf"));
    struct Case {
        QStringList arguments;
        int status;
        QString err;   // a part of standard error
    };
    const Case cases[] = {
        {{QStringLiteral("/pt"), example, pdf}, 0, {}},
        {{QStringLiteral("/pt"), work.filePath(QStringLiteral("none.pzm")), pdf}, 1, QStringLiteral("見つかりません")},
        {{QStringLiteral("/pt"), example, work.filePath(QStringLiteral("gone/deck.pdf"))}, 1,
         QStringLiteral("書き込む先のフォルダーがありません")},
        {{QStringLiteral("/pt"), example, work.filePath(QString(252, u'n') + QStringLiteral(".pdf"))}, 1,
         QStringLiteral("ファイル名が長すぎます")},
        // The usage the help shows.
        {{QStringLiteral("/pt"), example}, 1, QStringLiteral("使い方: halvane /p PROJECT\n        halvane /pt PROJECT PRINTER\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = runWithoutDisplay(QStringLiteral("halvane"), c.arguments, QStringLiteral(":247"));
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
        if (c.err.startsWith(QStringLiteral("使い方: "))) {
            EXPECT_TRUE(CommandLineUsage().contains(c.err.mid(5))) << "a usage line the help does not show";
        }
    }
    EXPECT_TRUE(QFile::exists(pdf));
    // The viewer's --pdf likewise.
    const ProgramRun viewer = runWithoutDisplay(QStringLiteral("RBN/VANTIR/MIREL.EXE"),
                                                {work.filePath(QStringLiteral("none.out")), QStringLiteral("--pdf"), pdf},
                                                QStringLiteral(":247"));
    EXPECT_EQ(viewer.status, 1) << viewer.err.toStdString();
    EXPECT_TRUE(viewer.err.contains(QStringLiteral("見つかりません"))) << viewer.err.toStdString();
}

// A window start on a display that is out of reach (a DISPLAY whose server
// is gone, a Wayland socket alone) says so in one line and ends with 1, the
// program's and the viewer's alike: no abort, no advice to reinstall.
TEST(CommandLine, AWindowOnADisplayOutOfReachIsRefusedInOneLine) {
    const struct {
        const char* program;
        const char* variable;
        const char* display;
        const char* said;
    } cases[] = {
        {"halvane", "DISPLAY", ":247", "(DISPLAY=:247)"},
        {"halvane", "WAYLAND_DISPLAY", "wayland-247", "(WAYLAND_DISPLAY=wayland-247)"},
        {"RBN/VANTIR/MIREL.EXE", "DISPLAY", ":247", "(DISPLAY=:247)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.variable);
        const ProgramRun run = runWithoutDisplay(QLatin1String(c.program), {QStringLiteral("/tmp/none.pzs")},
                                                 QLatin1String(c.display), c.variable);
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("に接続できない"))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.said))) << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    }
}

// The signals as a terminal's Ctrl+C and Ctrl+\\ send them to a program in
// front (a job in the background would ignore them), and no core file.
void asAtATerminal() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGQUIT, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

// The names of the temporary files a PDF is written through.
QStringList temporaryFilesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".halvane-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// A signal at any moment of a print to PDF (logout, Ctrl+C, Ctrl+\, a
// closed terminal) leaves no half-written temporary file beside the PDF; nor
// does a PDF that would pass the file-size limit, which is refused. The
// program's print switch and the viewer's --pdf are two tests, which ctest
// runs side by side (tests/CMakeLists.txt): each prints the whole jetty
// report some five times over.
struct PdfProgram {
    QString path;
    QStringList arguments;
};
void expectInterruptionsLeaveNoTemporaryFile(const QString& folder, const QString& pdf, const PdfProgram& program) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    SCOPED_TRACE(program.path.toStdString());
    // A whole run first, to spread the signals over its length.
    QElapsedTimer whole;
    whole.start();
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(program.path, program.arguments);
    ASSERT_TRUE(run.waitForFinished(300000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const qint64 length = whole.elapsed();
    // Logout, Ctrl+C, a closed terminal, Ctrl+\, and signals that end a
    // program with a core or by default without one; every such signal is
    // held to this at the moment of writing in FilesTest.
    constexpr int kTrials = 8;
    const int endings[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGTRAP, SIGSYS, SIGUSR1, SIGRTMIN + 1};
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        QProcess interrupted;
        interrupted.setProcessEnvironment(env);
        interrupted.setChildProcessModifier(asAtATerminal);
        interrupted.start(program.path, program.arguments);
        ASSERT_TRUE(interrupted.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(length * (trial + 1) / (kTrials + 1)));
        kill(static_cast<pid_t>(interrupted.processId()), endings[trial % std::size(endings)]);
        ASSERT_TRUE(interrupted.waitForFinished(300000));
        EXPECT_TRUE(temporaryFilesIn(folder).isEmpty()) << temporaryFilesIn(folder).join(u' ').toStdString();
    }
    // The limit a user's "ulimit -f" sets, SIGXFSZ as it comes.
    QFile::remove(pdf);
    QProcess limited;
    limited.setProcessEnvironment(env);
    limited.setChildProcessModifier([] {
        asAtATerminal();
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    limited.start(program.path, program.arguments);
    ASSERT_TRUE(limited.waitForFinished(300000));
    EXPECT_EQ(limited.exitStatus(), QProcess::NormalExit);
    const QString limitedErr = QString::fromUtf8(limited.readAllStandardError());
    EXPECT_EQ(limited.exitCode(), 1) << limitedErr.toStdString();
    EXPECT_TRUE(limitedErr.contains(QStringLiteral("ulimit -f"))) << limitedErr.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList())
        << "beside the document folder";
}

TEST(InterruptedPrint, ThePrintSwitchLeavesNoTemporaryFile) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString example = QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/jetty-si.pzs");
    const QString pdf = work.filePath(QStringLiteral("out.pdf"));
    const QString program = QString::fromUtf8(HALVANE_RUNTIME_DIR) + QStringLiteral("/halvane");
    expectInterruptionsLeaveNoTemporaryFile(work.path(), pdf, {program, {QStringLiteral("/pt"), example, pdf}});
}

TEST(InterruptedPrint, TheViewersPdfLeavesNoTemporaryFile) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString example = QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/jetty-si.pzs");
    const QString runtime = QString::fromUtf8(HALVANE_RUNTIME_DIR);
    // The viewer renders the report document the report tool writes.
    QProcess report;
    report.start(runtime + QStringLiteral("/halvane-report"), {example, work.filePath(QStringLiteral("doc"))});
    ASSERT_TRUE(report.waitForFinished(300000));
    const QStringList documents = QDir(work.filePath(QStringLiteral("doc"))).entryList({QStringLiteral("*.out")});
    ASSERT_EQ(report.exitCode(), 0) << report.readAllStandardError().toStdString();
    ASSERT_FALSE(documents.isEmpty());
    const QString document = work.filePath(QStringLiteral("doc/") + documents.first());
    const QString pdf = work.filePath(QStringLiteral("out.pdf"));
    expectInterruptionsLeaveNoTemporaryFile(
        work.path(), pdf, {runtime + QStringLiteral("/RBN/VANTIR/MIREL.EXE"), {document, QStringLiteral("--pdf"), pdf}});
}

// Two starts of one project on one display at the same moment give one
// program: the later start hands the file to the earlier one and ends.
TEST(CommandLine, TwoStartsOfOneFileAtOnceGiveOneProgram) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString project = work.filePath(QStringLiteral("deck.pzm"));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/deck-conventional.pzm"),
                            project));
    const QProcessEnvironment env = sessionEnvironment(work.filePath(QStringLiteral("run")));
    ASSERT_FALSE(env.isEmpty());
    QProcess first;
    QProcess second;
    for (QProcess* start : {&first, &second})
        start->setProcessEnvironment(env);
    first.start(QString::fromUtf8(HALVANE_RUNTIME_DIR) + QStringLiteral("/halvane"), {project});
    second.start(QString::fromUtf8(HALVANE_RUNTIME_DIR) + QStringLiteral("/halvane"), {project});
    ASSERT_TRUE(first.waitForStarted() && second.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    // waitForFinished also takes note of an end that came meanwhile.
    while (!first.waitForFinished(50) && !second.waitForFinished(50) && waited.elapsed() < 60000) {
    }
    const bool oneEnded = first.state() != QProcess::Running || second.state() != QProcess::Running;
    QProcess& ended = first.state() != QProcess::Running ? first : second;
    QProcess& kept = &ended == &first ? second : first;
    EXPECT_TRUE(oneEnded) << "two programs run on one project";
    if (oneEnded) {
        EXPECT_EQ(ended.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(ended.exitCode(), 0) << ended.readAllStandardError().toStdString();
        EXPECT_EQ(kept.state(), QProcess::Running);
    }
    for (QProcess* program : {&first, &second}) {
        if (program->state() == QProcess::Running) {
            kill(static_cast<pid_t>(program->processId()), SIGTERM);
            program->waitForFinished(60000);
        }
    }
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
                                "halvane-screens", "halvane-print", "halvane-manual", "make-examples"}) {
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
    // An option a program does not know is a bad command line (2), never a
    // file name; a dead display does not abort the programs that draw none.
    for (const char* program : {"halvane", "RBN/VANTIR/MIREL.EXE", "halvane-results", "halvane-report",
                                "halvane-print", "halvane-manual", "make-examples"}) {
        SCOPED_TRACE(program);
        if (!QFile::exists(QString::fromUtf8(HALVANE_RUNTIME_DIR) + u'/' + QString::fromUtf8(program)))
            continue;
        const ProgramRun bogus = runWithoutDisplay(QString::fromUtf8(program), {QStringLiteral("--bogus")});
        EXPECT_EQ(bogus.status, 2) << bogus.err.toStdString();
        EXPECT_TRUE(bogus.err.contains(QStringLiteral("--help"))) << bogus.err.toStdString();
        const ProgramRun dead =
            runWithoutDisplay(QString::fromUtf8(program), {QStringLiteral("--help")}, QStringLiteral(":247"));
        EXPECT_EQ(dead.status, 0) << dead.err.toStdString();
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
        const QProcessEnvironment env = sessionEnvironment(work.filePath(QStringLiteral("run-%1").arg(signal)));
        ASSERT_FALSE(env.isEmpty());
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
