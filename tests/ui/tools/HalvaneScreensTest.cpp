// Runs the screens tool on both example projects: every registered screen
// opens without a Qt warning and leaves a readable, non-empty PNG.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(HalvaneScreens, EveryScreenOfBothExamplesAsAPng) {
    const QString tool = QStringLiteral(HALVANE_RUNTIME_DIR "/halvane-screens");
    ASSERT_TRUE(QFileInfo::exists(tool));
    for (const char* example : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(example);
        QTemporaryDir out;
        ASSERT_TRUE(out.isValid());
        QProcess process;
        process.start(tool, {QStringLiteral(HALVANE_SOURCE_DIR "/examples/") + QString::fromLatin1(example),
                             out.path()});
        ASSERT_TRUE(process.waitForFinished(180000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        const QStringList written =
            QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QSet<QString> names;
        for (const QString& path : written) {
            const QImage image(path);
            EXPECT_FALSE(image.isNull()) << path.toStdString();
            EXPECT_GT(image.width() * image.height(), 0);
            names.insert(QFileInfo(path).completeBaseName());
        }
        for (const char* screen : {"100", "181", "230", "30800", "196", "gallery", "gallery-1", "gallery-2", "gallery-list",
                                   "gallery-table", "grid", "130", "131", "226", "234"})
            EXPECT_TRUE(names.contains(QString::fromLatin1(screen))) << screen;
        // The member screens: members to check of checks 0 to 2 with both
        // pages, the picker on the catalogue and on the members to check, the
        // catalogue registration with its eight tabs.
        for (const char* screen : {"30770-0", "30770-0-1", "30770-0-2", "30770-1", "30770-1-1", "30770-1-2", "30770-2",
                                   "30770-2-1", "30770-2-2", "30772", "30772-1", "30772-check", "30772-check-1",
                                   "30788", "30788-1", "30788-8"})
            EXPECT_TRUE(names.contains(QString::fromLatin1(screen))) << screen;
        // The condition screens of checks 0 to 3, every page.
        for (const char* screen : {"161-0-1", "161-1-2", "161-2-3", "161-3-1", "30774-0-1", "30774-2-2", "30774-3-3",
                                   "30795-0", "30795-3", "179", "167", "168"})
            EXPECT_TRUE(names.contains(QString::fromLatin1(screen))) << screen;
        // The result dialog's pages of checks both examples calculate.
        for (const char* page : {"30782-0-1", "30782-1-1", "30782-2-1", "30782-3-1", "30782-4-1", "30782-5-1",
                                 "30782-6-1", "30782-7-1", "30782-8-1"})
            EXPECT_TRUE(names.contains(QString::fromLatin1(page))) << page;
        // The pile-head, supporting-pile, embedment, bracing, tie and bolt
        // screens, both bolt pages.
        for (const char* screen : {"158", "30804", "30776", "159", "159-tie", "30791", "30790", "30792"})
            EXPECT_TRUE(names.contains(QString::fromLatin1(screen))) << screen;
        // The members to check of checks 4 to 7, every page.
        for (const char* screen : {"30779-0-1", "30779-0-2", "30779-1-1", "30779-1-2", "30779-1-3", "30779-2-1",
                                   "30779-2-2", "30779-3-1", "30779-3-2"})
            EXPECT_TRUE(names.contains(QString::fromLatin1(screen))) << screen;
        EXPECT_EQ(QDir(out.path()).entryList({QStringLiteral("*.png")}).size(), names.size());
    }
}
