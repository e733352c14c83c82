// Entry point of the window-layer tests: one QApplication on the offscreen
// platform, settings in a temporary folder, the fonts the program maps.

#include "app/Qm7App.h"
#include "platform/qt/QtTranslation.h"
#include "platform/NumberLocale.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsDir;
    if (!settingsDir.isValid())
        return 2;
    // Nothing a test writes reaches the user's own profile.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());

    QApplication app(argc, argv);
    halvane::UseCNumberNotation();
    InstallFontSubstitutes();
    // Message boxes answer with the program's Japanese buttons.
    halvane::InstallQtJapanese(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
