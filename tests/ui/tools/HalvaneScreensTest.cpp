// Runs the screens tool on both example projects: every registered screen
// opens without a Qt warning and without a fault the tool looks for (raw
// mark-up or a literal "&" on a label, cut texts and hints, grids with empty
// bands, names drawn red) and leaves a readable, non-empty PNG; the table of
// screens lists every PNG, and a screen keeps one size on all its pages, one
// that fits a 1366x768 screen with its title bar.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One line per PNG; a screen's lines are its line of page 0 and the lines
// of its pages after it.
void expectTableOfScreens(const QString& folder, const QString& project, const QSet<QString>& pngs) {
    QFile file(QDir(folder).filePath(QStringLiteral("screens.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith(u'#'));
    QSet<QString> listed;
    QString screen;
    QString screenSize;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(u'\t');
        ASSERT_EQ(f.size(), 5) << lines[i].toStdString();
        SCOPED_TRACE(f[0].toStdString());
        listed.insert(QFileInfo(f[0]).completeBaseName());
        EXPECT_TRUE(f[1] == QLatin1String("-") || f[1].toInt() > 0);
        EXPECT_EQ(f[3], project);
        const QStringList wh = f[4].split(u'x');
        ASSERT_EQ(wh.size(), 2);
        EXPECT_LE(wh[0].toInt(), 1366);
        EXPECT_LE(wh[1].toInt() + 32, 768);  // a title bar above it
        if (f[2] == QLatin1String("0")) {
            screen = f[0];
            screenSize = f[4];
        } else if (f[1] != QLatin1String("-")) {
            EXPECT_EQ(f[4], screenSize) << "a page of " << screen.toStdString();
        }
    }
    EXPECT_EQ(listed, pngs);
}

} // namespace

TEST(HalvaneScreens, EveryScreenOfBothExamplesAsAPng) {
    const QString tool = QString::fromUtf8(HALVANE_RUNTIME_DIR) + QStringLiteral("/halvane-screens");
    ASSERT_TRUE(QFileInfo::exists(tool));
    for (const char* example : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(example);
        QTemporaryDir out;
        ASSERT_TRUE(out.isValid());
        QProcess process;
        process.start(tool, {QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/") +
                                 QString::fromLatin1(example),
                             out.path()});
        // Generous: under the sanitizers on a busy machine one example took over 180 s.
        ASSERT_TRUE(process.waitForFinished(600000));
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
        // Registration and input modes of a holder keep their pages apart;
        // the modes no project shows by itself are drawn as well.
        for (const char* screen : {"154-reg", "156-reg", "154", "156", "143-kind7", "143-kind10", "234-kind9",
                                   "144-mode3", "144-mode4", "144-mode5", "151-A", "30772-floor-1",
                                   "30772-support-1", "30782-2-reactions-1", "30782-5-tips-1"})
            EXPECT_TRUE(names.contains(QString::fromLatin1(screen))) << screen;
        expectTableOfScreens(out.path(), QString::fromLatin1(example), names);
    }
}
