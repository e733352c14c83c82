#pragma once
// Qt says on standard error, in English, whenever it starts without a usable
// runtime folder (a cron job, a plain ssh login, a chroot): "QStandardPaths:
// XDG_RUNTIME_DIR not set, defaulting to ...", "... error creating runtime
// directory ...", "... wrong permissions on runtime directory ...". Our
// programs keep nothing there that a run needs: the window program says
// itself, in its own words, what it does without its socket folder there.
// Header only, as the report viewer links no library of ours with Qt in it.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace halvane {

namespace detail {
inline QtMessageHandler& previousQtMessageHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}
// The folder that cannot be made comes through qErrnoWarning, a critical
// message.
inline bool isRuntimeFolderNote(QtMsgType type, const QString& message) {
    return (type == QtWarningMsg || type == QtCriticalMsg) && message.startsWith(QLatin1String("QStandardPaths: ")) &&
           (message.contains(QLatin1String("XDG_RUNTIME_DIR")) || message.contains(QLatin1String("runtime directory")));
}
inline void dropRuntimeFolderNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isRuntimeFolderNote(type, message))
        return;
    if (QtMessageHandler previous = previousQtMessageHandler())
        previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
} // namespace detail

// Installs the filter, before the application object is made; every other
// message goes where it went before.
inline void QuietRuntimeFolderNotes() {
    detail::previousQtMessageHandler() = qInstallMessageHandler(detail::dropRuntimeFolderNotes);
}

} // namespace halvane
