#include "platform/qt/Profile.h"

#include "platform/qt/PathNames.h"

#include <QSettings>

#include <gtest/gtest.h>

using halvane::Profile;

namespace {

struct ProfileTest : ::testing::Test {
    void SetUp() override { QSettings(QStringLiteral("Kobel"), QStringLiteral("Halvane")).clear(); }
};

} // namespace

TEST_F(ProfileTest, KeepsTheFourMostRecentFilesNewestFirst) {
    Profile profile;
    for (const char* name : {"/p/a.pzm", "/p/b.pzs", "/p/c.pzm", "/p/d.pzm", "/p/e.pzs"})
        profile.addRecentFile(QString::fromLatin1(name));
    EXPECT_EQ(profile.recentFiles(),
              (QStringList{QStringLiteral("/p/e.pzs"), QStringLiteral("/p/d.pzm"), QStringLiteral("/p/c.pzm"),
                           QStringLiteral("/p/b.pzs")}));

    // Opening a listed file again moves it to the top instead of doubling it.
    profile.addRecentFile(QStringLiteral("/p/c.pzm"));
    EXPECT_EQ(profile.recentFiles().first(), QStringLiteral("/p/c.pzm"));
    EXPECT_EQ(profile.recentFiles().size(), 4);
    EXPECT_EQ(profile.recentFiles().count(QStringLiteral("/p/c.pzm")), 1);
}

TEST_F(ProfileTest, ListSurvivesInTheSettingsUnderKobelHalvane) {
    Profile().addRecentFile(QStringLiteral("/data/bridge.pzm"));
    QSettings settings(QStringLiteral("Kobel"), QStringLiteral("Halvane"));
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), QStringLiteral("/data/bridge.pzm"));
    EXPECT_EQ(Profile().recentFiles(), QStringList{QStringLiteral("/data/bridge.pzm")});

    Profile().removeRecentFile(0);
    EXPECT_TRUE(Profile().recentFiles().isEmpty());
}

// A name that is not UTF-8 (CP932 bytes from a shared folder) comes back as
// the bytes it was, and two such names of one length stay two entries.
TEST_F(ProfileTest, KeepsTheBytesOfANameThatIsNotUtf8) {
    const std::string file = "/share/\xcc\xa7\xb2\xd9.pzm";    // ﾌｧｲﾙ in CP932
    const std::string other = "/share/\xcc\xa7\xb2\xda.pzm";
    Profile().addRecentFile(halvane::PathFromBytes(file));
    Profile().addRecentFile(halvane::PathFromBytes(other));
    const QStringList files = Profile().recentFiles();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(halvane::PathBytes(files[0]), other);
    EXPECT_EQ(halvane::PathBytes(files[1]), file);
    // The settings file keeps such a name as bytes (text would turn them
    // into U+FFFD on disk); a UTF-8 name stays readable text.
    Profile().addRecentFile(QStringLiteral("/data/橋.pzm"));
    QSettings settings(QStringLiteral("Kobel"), QStringLiteral("Halvane"));
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).typeId(), QMetaType::QString);
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File2")).typeId(), QMetaType::QByteArray);
}
