#include "app/CommandLine.h"

#include <QProcess>
#include <QProcessEnvironment>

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

// The built program without a display or a chosen platform, as on a server.
ProgramRun runWithoutDisplay(const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(HALVANE_RUNTIME_DIR) + QStringLiteral("/halvane"), arguments);
    ProgramRun run;
    if (!p.waitForFinished(120000))
        return run;
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}

// Without a display: the text requests answer on standard output with 0, an
// unknown option gets the usage and 2, a window start says why it cannot be
// and ends with 1. None aborts in Qt.
TEST(CommandLine, TheProgramAnswersWithoutADisplay) {
    struct Case {
        QStringList arguments;
        int status;
        QString out;   // a part of standard output
        QString err;   // a part of standard error
    };
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("Usage: halvane [PROJECT]"), {}},
        {{QStringLiteral("--version")}, 0, CommandLineVersion(), {}},
        {{QStringLiteral("--bogus")}, 2, {}, QStringLiteral("Usage: halvane [PROJECT]")},
        {{QStringLiteral("/tmp/none.pzs")}, 1, {}, QStringLiteral("no display")},
    };
    EXPECT_TRUE(CommandLineVersion().startsWith(QStringLiteral("halvane 1.")));   // the build's version, not "unknown"
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = runWithoutDisplay(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.out)) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
        if (c.status == 0)
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        else
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

} // namespace
