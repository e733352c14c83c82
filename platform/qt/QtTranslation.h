#pragma once
// Qt's own texts (standard buttons "はい", "いいえ", "キャンセル", the file,
// print and colour dialogs) in Japanese, from the translations installed
// with Qt (Debian qt6-translations-l10n). Header only: the report viewer,
// which links no library of ours with Qt in it, calls it as well.

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace halvane {

// Installs the translation on the application, which owns it; false when
// it is not installed on this machine (Qt's English texts stay).
inline bool InstallQtJapanese(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace halvane
