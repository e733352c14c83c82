#include "platform/qt/Profile.h"

#include "platform/qt/PathNames.h"

#include <QSettings>

namespace halvane {
namespace {

constexpr char kOrganisation[] = "Kobel";
constexpr char kApplication[] = "Halvane";
constexpr char kRecentGroup[] = "Recent File List";

QString entryKey(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

// A name is stored as text where its bytes are UTF-8, so that the profile
// stays readable; any other name as its bytes, which the settings file keeps
// as they are (as text it would lose them to U+FFFD).
QVariant storedPath(const QString& path) {
    const std::string bytes = PathBytes(path);
    const QByteArray raw(bytes.data(), qsizetype(bytes.size()));
    if (QString::fromUtf8(raw).toUtf8() == raw)
        return path;
    return raw;
}

QString pathOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray raw = value.toByteArray();
        return PathFromBytes(std::string_view(raw.constData(), std::size_t(raw.size())));
    }
    return value.toString();
}

} // namespace

Profile::Profile() = default;

QStringList Profile::recentFiles() const {
    QSettings settings(kOrganisation, kApplication);
    settings.beginGroup(kRecentGroup);
    QStringList files;
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        const QString path = pathOf(settings.value(entryKey(i)));
        if (!path.isEmpty())
            files << path;
    }
    return files;
}

void Profile::addRecentFile(const QString& path) {
    if (path.isEmpty())
        return;
    const QString full = AbsolutePathName(path);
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
            settings.setValue(entryKey(i), storedPath(files[i]));
        else
            settings.remove(entryKey(i));
    }
}

} // namespace halvane
