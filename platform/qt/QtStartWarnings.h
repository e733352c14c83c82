#pragma once
// Qt says "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ..." on
// standard error whenever it starts without a runtime folder (a cron job, a
// plain ssh login), though our programs keep nothing there that a run needs:
// the window program says itself what it does without one. Header only, as
// the report viewer links no library of ours with Qt in it.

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
inline void dropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (QtMessageHandler previous = previousQtMessageHandler())
        previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
} // namespace detail

// Installs the filter, before the application object is made; every other
// message goes where it went before.
inline void QuietMissingRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    detail::previousQtMessageHandler() = qInstallMessageHandler(detail::dropRuntimeFolderWarning);
}

} // namespace halvane
