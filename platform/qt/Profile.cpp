#include "platform/qt/Profile.h"

#include <QFileInfo>
#include <QSettings>

namespace halvane {
namespace {

constexpr char kOrganisation[] = "Kobel";
constexpr char kApplication[] = "Halvane";
constexpr char kRecentGroup[] = "Recent File List";

QString entryKey(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

Profile::Profile() = default;

QStringList Profile::recentFiles() const {
    QSettings settings(kOrganisation, kApplication);
    settings.beginGroup(kRecentGroup);
    QStringList files;
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        const QString path = settings.value(entryKey(i)).toString();
        if (!path.isEmpty())
            files << path;
    }
    return files;
}

void Profile::addRecentFile(const QString& path) {
    if (path.isEmpty())
        return;
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(full);
    files.prepend(full);
    while (files.size() > kMaxRecentFiles)
        files.removeLast();
    store(files);
}

void Profile::removeRecentFile(int index) {
    QStringList files = recentFiles();
    if (index < 0 || index >= files.size())
        return;
    files.removeAt(index);
    store(files);
}

void Profile::store(const QStringList& files) {
    QSettings settings(kOrganisation, kApplication);
    settings.beginGroup(kRecentGroup);
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        if (i < files.size())
            settings.setValue(entryKey(i), files[i]);
        else
            settings.remove(entryKey(i));
    }
}

} // namespace halvane
