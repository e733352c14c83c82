// Numbers read the same in every locale: a decimal-comma locale and one of
// another character set, compiled into a folder of the test's own (LOCPATH),
// as the user's environment would set them.

#include "platform/NumberLocale.h"
#include "platform/Messages.h"
#include "tests/support/RecordingMessages.h"
#include "ui/controls/NumEdit.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// The locales compiled once for the run; `why` says what is missing when a
// locale cannot be made here.
struct CompiledLocales {
    QTemporaryDir folder;
    QString why;
    CompiledLocales() {
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty()) {
            why = QStringLiteral("localedef is not installed");
            return;
        }
        for (const auto& [source, charmap] : {std::pair{"de_DE", "UTF-8"}, std::pair{"ja_JP", "EUC-JP"}}) {
            QProcess compile;
            const QString name = QLatin1String(source) + u'.' + QLatin1String(charmap);
            compile.start(localedef, {QStringLiteral("-i"), QLatin1String(source), QStringLiteral("-f"),
                                      QLatin1String(charmap), folder.filePath(name)});
            if (!compile.waitForFinished(60000) || compile.exitCode() != 0 ||
                !QFile::exists(folder.filePath(name))) {
                why = QStringLiteral("localedef cannot make %1 here (locale sources or charmaps missing)").arg(name);
                return;
            }
        }
    }
    static const CompiledLocales& get() {
        static const CompiledLocales locales;
        return locales;
    }
};

bool pdftotextPresent() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// The text of the deck's printout under `locale`, "" when it was not printed.
QString printedText(const QString& locale, const QString& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LOCPATH"), CompiledLocales::get().folder.path());
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    const QString pdf = folder + u'/' + locale + QStringLiteral(".pdf");
    QProcess print;
    print.setProcessEnvironment(env);
    print.start(QString::fromUtf8(HALVANE_RUNTIME_DIR) + QStringLiteral("/halvane"),
                {QStringLiteral("/pt"), QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples/deck-conventional.pzm"),
                 pdf});
    if (!print.waitForFinished(300000) || print.exitCode() != 0) {
        ADD_FAILURE() << locale.toStdString() << ": " << print.readAllStandardError().toStdString();
        return {};
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(120000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// Sets every category from the environment, as Qt's application object does
// at its making, and puts the test's locale back at the end.
struct UserLocale {
    explicit UserLocale(const char* name) : previous(std::setlocale(LC_ALL, nullptr)) {
        qputenv("LOCPATH", CompiledLocales::get().folder.path().toLocal8Bit());
        qputenv("LC_ALL", name);
        set = std::setlocale(LC_ALL, "") != nullptr;
    }
    ~UserLocale() {
        for (const auto& [name, value] : {std::pair{"LC_ALL", &lcAll}, std::pair{"LOCPATH", &locPath}}) {
            if (value->isNull())
                qunsetenv(name);
            else
                qputenv(name, *value);
        }
        std::setlocale(LC_ALL, previous.c_str());
    }
    // What the environment said before.
    const QByteArray lcAll = qgetenv("LC_ALL");
    const QByteArray locPath = qgetenv("LOCPATH");
    std::string previous;
    bool set = false;
};

} // namespace

// The printout in a decimal-comma locale and in an EUC-JP one reads as in
// C.UTF-8, to the letter: no "14,080" for 14.08.
TEST(NumberLocale, ThePrintoutReadsTheSameInEveryLocale) {
    if (!CompiledLocales::get().why.isEmpty())
        GTEST_SKIP() << CompiledLocales::get().why.toStdString();
    if (!pdftotextPresent())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString plain = printedText(QStringLiteral("C.UTF-8"), out.path());
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_TRUE(plain.contains(QStringLiteral("0.00"))) << "the deck's printout has no decimals to compare";
    for (const char* locale : {"de_DE.UTF-8", "ja_JP.EUC-JP"}) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(printedText(QLatin1String(locale), out.path()), plain);
    }
}

// A screen's number, in the user's decimal-comma locale once the program has
// set its notation: shown with a point, typed with one, in range and taken
// as typed.
TEST(NumberLocale, AScreenTakesANumberAsTypedInADecimalCommaLocale) {
    if (!CompiledLocales::get().why.isEmpty())
        GTEST_SKIP() << CompiledLocales::get().why.toStdString();
    const UserLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.set);
    halvane::UseCNumberNotation();
    halvane::RecordingMessages messages;
    halvane::SetMessageSink(&messages);
    CNumEdit field;
    field.SetRealFormat(0.1, "%7.3lf", 0.0, 1.0);
    EXPECT_EQ(field.text().trimmed(), QStringLiteral("0.100"));
    EXPECT_NE(field.palette().color(QPalette::Text), QColor(255, 0, 0));
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("0.125"));
    EXPECT_EQ(field.text(), QStringLiteral("0.125"));
    EXPECT_TRUE(field.Validate("厚さ"));
    EXPECT_EQ(field.GetDouble(), 0.125);
    field.UpdateText();
    EXPECT_EQ(field.text().trimmed(), QStringLiteral("0.125"));
    EXPECT_TRUE(messages.shown().empty());
    halvane::SetMessageSink(nullptr);
}
