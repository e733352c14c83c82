#include "platform/qt/Profile.h"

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
