#include "tests/app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "app/QuitOnSignals.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSwitch.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/qt/QtMessages.h"
#include "tests/support/RecordingMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <csignal>

TEST_F(ShellTest, MissingMemberCatalogueEndsStartUpBeforeTheWindowShows) {
    makeApp(/*withCatalogues=*/false);
    EXPECT_FALSE(start());
    ASSERT_EQ(messages.shown().size(), 1u);
    // A new project is in SI units.
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(messages.shown()[0].text,
              "部材ﾌｧｲﾙ(Wx4Buzai1.dat)が見つかりません。再度ｲﾝｽﾄｰﾙを行なってください。\n強制終了します。");
    EXPECT_EQ(messages.shown()[0].buttons, halvane::MessageButtons::Ok);
    ASSERT_NE(app->mainFrame(), nullptr);
    EXPECT_FALSE(app->mainFrame()->isVisible());
}

// A real message box runs an event loop: the design assistant a new project
// posts must not open in it over the message that ends the start.
TEST_F(ShellTest, StopMessageAtStartOpensNoScreenOverIt) {
    struct ModalMessages : halvane::RecordingMessages {
        halvane::MessageAnswer show(std::string_view text, std::string_view caption, halvane::MessageButtons buttons,
                                    halvane::MessageIcon icon) override {
            processEvents();
            return RecordingMessages::show(text, caption, buttons, icon);
        }
    } modal;
    halvane::SetMessageSink(&modal);
    makeApp(/*withCatalogues=*/false);
    EXPECT_FALSE(start());
    EXPECT_EQ(modal.shown().size(), 1u);
    EXPECT_TRUE(prompts.dialogsRun.isEmpty()) << prompts.dialogsRun.join(u',').toStdString();
    halvane::SetMessageSink(&messages);
}

// Logout during a start-up message box ends the start: the box gives way
// and the program does not run on once it is answered.
TEST_F(ShellTest, ASignalDuringAStartUpMessageEndsTheStart) {
    halvane::QtMessages boxes;
    halvane::SetMessageSink(&boxes);
    makeApp(/*withCatalogues=*/false);
    ASSERT_TRUE(QuitOnTerminationSignals(app.get()));
    QTimer::singleShot(300, [] { std::raise(SIGTERM); });
    // Were the signal lost, the box would wait for a user; it is closed for
    // them well after the signal should have ended it.
    constexpr int kLostAfterMs = 20000;
    bool closedByHand = false;
    QTimer lost;
    lost.setSingleShot(true);
    QObject::connect(&lost, &QTimer::timeout, [&closedByHand] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            closedByHand = true;
            box->close();
        }
    });
    lost.start(kLostAfterMs);
    EXPECT_FALSE(start());
    EXPECT_FALSE(closedByHand);
    EXPECT_TRUE(TerminationRequested());
    halvane::SetMessageSink(&messages);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        std::signal(signal, SIG_DFL);
    // The quit the signal left would end every later loop of this test
    // program at once; the application's own loop clears it.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

TEST_F(ShellTest, NewProjectPostsTheDesignAssistant) {
    ASSERT_TRUE(start());
    EXPECT_TRUE(app->mainFrame()->isVisible());
    EXPECT_TRUE(prompts.dialogsRun.isEmpty()); // posted, not yet run
    g_GuidedDesignMode = 3;
    processEvents();
    EXPECT_EQ(prompts.dialogsRun, QStringList{QStringLiteral("DesignAssistantDlg")});
    // The guided mode lasts exactly as long as the assistant is open.
    EXPECT_EQ(g_GuidedDesignMode, 0);
    EXPECT_EQ(app->document()->GetTitle(), QStringLiteral("新規"));
    EXPECT_EQ(app->mainFrame()->windowTitle(), QStringLiteral("新規 - Halvane"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ShellTest, CurrentFolderFollowsTheMostRecentFile) {
    const QString folder = workFolder() + QStringLiteral("projects");
    ASSERT_TRUE(QDir().mkpath(folder));
    app.reset();
    makeApp();
    app->profile().addRecentFile(folder + QStringLiteral("/a.pzm"));
    ASSERT_TRUE(start());
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
}

TEST_F(ShellTest, EmptyRecentListLeavesTheCurrentFolder) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(start());
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST(ProjectFileArgument, SkipsTheSwitchesOfPrinting) {
    EXPECT_EQ(ProjectFileArgument({}), QString());
    EXPECT_EQ(ProjectFileArgument({QStringLiteral("/tmp/a.pzs")}), QStringLiteral("/tmp/a.pzs"));
    EXPECT_EQ(ProjectFileArgument({QStringLiteral("/P"), QStringLiteral("b.pzm")}), QStringLiteral("b.pzm"));
}

namespace {

QByteArray startupFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool putStartupFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// Saved default values that do not read are named in one message of the new
// project, which takes the built-in values and leaves the files as they are.
TEST_F(ShellTest, DamagedSavedDefaultsAreNamedOnceAtANewProject) {
    makeApp();
    const QString user = QString::fromStdString(halvane::files::UserDataFolder());
    ASSERT_TRUE(QDir().mkpath(user));
    const QString conditions = user + QStringLiteral("Qm7D1.def");
    const QString lLoad = user + QStringLiteral("Qm7L11.def");
    ASSERT_TRUE(putStartupFile(conditions, "0 0 1 0 0 1 0 1 0 0 5 3 7 1 200000.0 0.2 400 25 400 25 400 25 0\n"));
    ASSERT_TRUE(putStartupFile(lLoad, "50 x 0 0\n"));
    ASSERT_TRUE(start());
    ASSERT_EQ(messages.shown().size(), 1u);
    const std::string& text = messages.shown()[0].text;
    EXPECT_NE(text.find("組み込みの初期値を使います"), std::string::npos) << text;
    EXPECT_NE(text.find(conditions.toStdString() + ": "), std::string::npos) << text;
    EXPECT_NE(text.find("13番目の値 7 が 1～3 の範囲にありません。"), std::string::npos) << text;
    EXPECT_NE(text.find(lLoad.toStdString() + ": "), std::string::npos) << text;
    EXPECT_EQ(g_CalcConditions.tLoadVehicles, 3);
    EXPECT_EQ(g_CalcConditions.trialInterval, 0.1);
    EXPECT_EQ(startupFileBytes(lLoad), QByteArray("50 x 0 0\n"));
}

// A damaged user's catalogue is named with its cause once at start and the
// shipped state is offered: Yes keeps the damaged file aside (an older one
// too) and reads the shipped one, No changes nothing and a catalogue the
// start needs ends it with the file named again.
TEST_F(ShellTest, DamagedUserCatalogueIsNamedAndTheShippedOneOffered) {
    makeApp();
    const QString user = QString::fromStdString(halvane::files::UserDataFolder());
    const QByteArray shipped = startupFileBytes(programFolder() + QStringLiteral("Wx4Buzai1.dat"));
    const QByteArray twoLines = shipped.left(shipped.indexOf('\n', shipped.indexOf('\n') + 1) + 1);
    struct Case {
        const char* what;
        const char* name;
        QByteArray bytes;
        const char* cause;
        bool startNeedsIt;
        bool olderAside;
    };
    const Case cases[] = {
        {"cut member file", "Wx4Buzai1.dat", twoLines + "  0   100   100", "3行目の途中で切れています。", true, true},
        {"oversized member file", "Wx4Buzai1.dat", twoLines + QByteArray((2 << 20) + 1, ' '),
         "ファイルが大きすぎます。", true, false},
        {"other units' member file", "Wx4Buzai0.dat", "  0  x\n", "1行目が読めません。", false, false},
        {"crane catalogue", "Qm7cc1.dat", "2\nA 1 2 3 4 5 0.3 70 70 0.3\n",
         "登録数 2 に対して、2件目の途中でﾌｧｲﾙが終わっています。", false, false},
    };
    for (const Case& c : cases) {
        for (const bool accept : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (accept ? ", accepted" : ", declined"));
            const QString path = user + QLatin1String(c.name);
            const QString aside = path + QStringLiteral(".damaged");
            QDir(user).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(user));
            ASSERT_TRUE(putStartupFile(path, c.bytes));
            if (c.olderAside) {
                ASSERT_TRUE(putStartupFile(aside, "older"));
            }
            const QString kept = c.olderAside ? aside + QStringLiteral(".2") : aside;
            messages.clear();
            messages.queueAnswer(accept ? halvane::MessageAnswer::Yes : halvane::MessageAnswer::No);
            app = std::make_unique<CQm7App>();
            app->setPrompts(&prompts);
            const bool started = app->InitInstance({});

            ASSERT_FALSE(messages.shown().empty());
            const auto& offer = messages.shown()[0];
            EXPECT_EQ(offer.buttons, halvane::MessageButtons::YesNo);
            EXPECT_NE(offer.text.find(path.toStdString() + ": "), std::string::npos) << offer.text;
            EXPECT_NE(offer.text.find(c.cause), std::string::npos) << offer.text;
            EXPECT_NE(offer.text.find(kept.toStdString()), std::string::npos) << offer.text;
            if (c.olderAside) {
                EXPECT_EQ(startupFileBytes(aside), "older");
            }
            if (accept) {
                EXPECT_TRUE(started);
                EXPECT_EQ(messages.shown().size(), 1u);
                EXPECT_FALSE(QFile::exists(path));
                EXPECT_EQ(startupFileBytes(kept), c.bytes);
                EXPECT_GT(app->document()->data().m_memberCatalogCount, 0);
                continue;
            }
            EXPECT_EQ(started, !c.startNeedsIt);
            EXPECT_EQ(startupFileBytes(path), c.bytes);
            EXPECT_FALSE(QFile::exists(kept));
            if (!c.startNeedsIt) {
                EXPECT_EQ(messages.shown().size(), 1u);
                continue;
            }
            ASSERT_EQ(messages.shown().size(), 2u);
            const std::string& stop = messages.shown()[1].text;
            EXPECT_NE(stop.find(path.toStdString() + ": "), std::string::npos) << stop;
            EXPECT_NE(stop.find("強制終了します。"), std::string::npos) << stop;
        }
    }
}

// A declined damaged catalogue is named again where it is needed, never as
// "not found": a project in its units, the switch to its units.
TEST_F(ShellTest, DeclinedDamagedCatalogueIsNamedWhereItIsNeeded) {
    makeApp();
    const QString path = QString::fromStdString(halvane::files::UserDataFolder()) + QStringLiteral("Wx4Buzai0.dat");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(putStartupFile(path, ""));
    messages.queueAnswer(halvane::MessageAnswer::No);
    EXPECT_FALSE(start({exampleProjects().filter(QStringLiteral("deck-conventional.pzm")).first()}));
    ASSERT_EQ(messages.shown().size(), 2u);
    const std::string named = path.toStdString() + ": ";
    for (const std::string& text : {messages.shown()[1].text, UnitSwitchCatalogMissingMessage(0)}) {
        EXPECT_NE(text.find(named), std::string::npos) << text;
        EXPECT_NE(text.find("空のﾌｧｲﾙです。"), std::string::npos) << text;
        EXPECT_EQ(text.find("見つかりません"), std::string::npos) << text;
    }
    EXPECT_EQ(startupFileBytes(path), "");
}
