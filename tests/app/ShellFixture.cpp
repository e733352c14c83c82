/*
 * Runs the application shell inside a test program, with temporary folders, a recording message
 * sink and scripted prompts around it. SetUp redirects process-wide state, makeApp or start builds
 * the application on top, and TearDown destroys the application before undoing the redirection.
 * The tree lookups start at the menu item and pass null along. FakeOpener swaps PATH for its
 * lifetime to record what a desktop opener is given.
 */
#include "tests/app/ShellFixture.h"

#include "data/CheckState.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <array>
#include <iterator>

int ShownPicture(const QTreeWidgetItem* item) {
    // Told apart by what they draw, as the user tells them apart.
    static const auto pictures = [] {
        // Filled on the first call, which therefore needs a running QApplication for the pixmaps.
        // Both sides are drawn at 16 by 16, as images of different sizes never compare equal.
        std::array<QImage, std::size(kTreePictureIcons)> images;
        for (size_t i = 0; i < images.size(); ++i)
            images[i] = QIcon(QStringLiteral(":/icons/%1.svg").arg(kTreePictureIcons[i])).pixmap(16, 16).toImage();
        return images;
    }();
    if (!item)
        return -1;
    const QImage shown = item->icon(0).pixmap(16, 16).toImage();
    // An item without an icon gives a null image. Two null images compare equal, so it would
    // otherwise match a picture whose file failed to load.
    if (shown.isNull())
        return -1;
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i] == shown)
            return int(i);
    return -1;
}

QTreeWidgetItem* MenuItem(const QTreeWidget* tree) {
    return tree && tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
}

QTreeWidgetItem* ItemNamed(const QTreeWidgetItem* parent, const QString& text) {
    // A null parent ends the loop at once, so callers can pass CheckFolder's result unchecked.
    // Among equal texts the first child wins.
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return nullptr;
}

QTreeWidgetItem* CheckFolder(const QTreeWidget* tree, int check) {
    // Shape, conditions, soil, bearing formula and the live-load folder come
    // first.
    constexpr int kFirstCheckRow = 5;
    const QTreeWidgetItem* menu = MenuItem(tree);
    // Check 0 is row 5 and check 2 is row 7; child() gives null past the last row.
    return menu ? menu->child(kFirstCheckRow + check) : nullptr;
}

QTreeWidgetItem* CalculateItem(const QTreeWidget* tree, int check) {
    return ItemNamed(CheckFolder(tree, check), QStringLiteral("計算"));
}

QTreeWidgetItem* ResultItem(const QTreeWidget* tree, int check) {
    return ItemNamed(CheckFolder(tree, check), QStringLiteral("計算結果"));
}

QTreeWidgetItem* ViewerOutputItem(const QTreeWidget* tree, int check) {
    return ItemNamed(CheckFolder(tree, check), QStringLiteral("Mirel出力"));
}

QTreeWidgetItem* FreeLoadItem(const QTreeWidget* tree, int check) {
    return ItemNamed(CheckFolder(tree, check), QStringLiteral("任意荷重の設定"));
}

void ShellTest::SetUp() {
    ASSERT_TRUE(m_programDir.isValid() && m_userDir.isValid() && m_workDir.isValid());
    m_oldCurrent = QDir::currentPath();
    halvane::files::SetUserDataFolder(m_userDir.path().toStdString());
    halvane::SetMessageSink(&messages);
    QSettings(QStringLiteral("Kobel"), QStringLiteral("Halvane")).clear();
}

void ShellTest::TearDown() {
    app.reset();
    // Commands posted to a frame that is gone must not run into the next test.
    processEvents();
    halvane::SetMessageSink(nullptr);
    halvane::files::SetProgramFolder({});
    halvane::files::SetUserDataFolder({});
    // Starting can move the current folder, even into a temporary one that is deleted with the
    // fixture.
    QDir::setCurrent(m_oldCurrent);
}

void ShellTest::makeApp(bool withCatalogues) {
    halvane::files::SetProgramFolder(m_programDir.path().toStdString());
    if (withCatalogues) {
        for (const char* name : {"Wx4Buzai0.dat", "Wx4Buzai1.dat"}) {
            const QString from = QString::fromUtf8(HALVANE_RUNTIME_DIR) + QStringLiteral("/") + QLatin1String(name);
            // QFile::copy does not overwrite, so a second call with catalogues in one test fails
            // here and leaves app as it was.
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

// Copies in the test's own folder: the program keeps a lock beside a project
// it opens, and test programs running side by side must neither see each
// other's locks nor leave any in the source tree.
QStringList ShellTest::exampleProjects() const {
    const QDir examples(QString::fromUtf8(HALVANE_SOURCE_DIR) + QStringLiteral("/examples"));
    const QString copies = workFolder() + QStringLiteral("examples/");
    QDir().mkpath(copies);
    QStringList result;
    for (const QString& name : examples.entryList({QStringLiteral("*.pzm"), QStringLiteral("*.pzs")}, QDir::Files)) {
        const QString copy = copies + name;
        // A second call in one test returns the same paths and keeps whatever was written to the
        // copies since.
        if (!QFile::exists(copy))
            QFile::copy(examples.filePath(name), copy);
        result << copy;
    }
    return result;
}

FakeOpener::FakeOpener(const QString& folder, int status)
    : m_oldPath(qgetenv("PATH")), m_record(folder + QStringLiteral("/opened")) {
    const QString bin = folder + QStringLiteral("/bin");
    if (!QDir().mkpath(bin))
        return;
    qputenv("PATH", QFile::encodeName(bin));
    // A script left here by an earlier FakeOpener has no write permission, so opening it for
    // writing would normally fail; kMissing also needs it gone.
    QFile::remove(bin + QStringLiteral("/xdg-open"));
    if (status == kMissing) {
        m_valid = true;
        return;
    }
    QFile script(bin + QStringLiteral("/xdg-open"));
    // printf repeats its format for each argument, so "a b" and "c" give two lines. The
    // redirection truncates, so the record holds the last run only.
    const QByteArray text = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(m_record) + "'\nexit " +
                            QByteArray::number(status) + "\n";
    m_valid = script.open(QIODevice::WriteOnly) && script.write(text) == text.size() &&
              script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

FakeOpener::~FakeOpener() {
    qputenv("PATH", m_oldPath);
}

void FakeOpener::waitForOpeners() {
    // Finds only processes parented under the application object, and waits up to 10 seconds for
    // each.
    for (QProcess* opener : QCoreApplication::instance()->findChildren<QProcess*>())
        opener->waitForFinished(10000);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QString FakeOpener::arguments() const {
    QFile file(m_record);
    return file.open(QIODevice::ReadOnly) ? QFile::decodeName(file.readAll()) : QString();
}
