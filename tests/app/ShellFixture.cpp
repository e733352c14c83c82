#include "tests/app/ShellFixture.h"

#include "data/CheckState.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

void ShellTest::SetUp() {
    ASSERT_TRUE(m_programDir.isValid() && m_userDir.isValid() && m_workDir.isValid());
    m_oldCurrent = QDir::currentPath();
    halvane::files::SetUserDataFolderForTesting(m_userDir.path().toStdString());
    halvane::SetMessageSink(&messages);
    QSettings(QStringLiteral("Kobel"), QStringLiteral("Halvane")).clear();
}

void ShellTest::TearDown() {
    app.reset();
    // Commands posted to a frame that is gone must not run into the next test.
    processEvents();
    halvane::SetMessageSink(nullptr);
    halvane::files::SetProgramFolderForTesting({});
    halvane::files::SetUserDataFolderForTesting({});
    QDir::setCurrent(m_oldCurrent);
}

void ShellTest::makeApp(bool withCatalogues) {
    halvane::files::SetProgramFolderForTesting(m_programDir.path().toStdString());
    if (withCatalogues) {
        for (const char* name : {"Wx4Buzai0.dat", "Wx4Buzai1.dat"}) {
            const QString from = QString::fromUtf8(HALVANE_RUNTIME_DIR) + QStringLiteral("/") + QLatin1String(name);
            ASSERT_TRUE(QFile::copy(from, programFolder() + QLatin1String(name))) << name;
        }
    }
    app = std::make_unique<CQm7App>();
    app->setPrompts(&prompts);
}

bool ShellTest::start(const QStringList& arguments) {
    if (!app)
        makeApp();
    return app->InitInstance(arguments);
}

void ShellTest::processEvents() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QStringList ShellTest::exampleProjects() {
    QDir examples(QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples"));
    QStringList result;
    for (const QString& name : examples.entryList({QStringLiteral("*.pzm"), QStringLiteral("*.pzs")}, QDir::Files))
        result << examples.filePath(name);
    return result;
}
