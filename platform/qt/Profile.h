#pragma once
// The program's settings profile: QSettings under organisation "Kobel",
// application "Halvane", holding the list of the four most recent files.

#include <QString>
#include <QStringList>

namespace halvane {

class Profile {
public:
    static constexpr int kMaxRecentFiles = 4;

    Profile();

    // Most recent first; never more than kMaxRecentFiles entries.
    QStringList recentFiles() const;
    // Puts path at the top, dropping an older entry of the same path and the
    // entries that no longer fit.
    void addRecentFile(const QString& path);
    void removeRecentFile(int index);

private:
    void store(const QStringList& files);
};

} // namespace halvane
