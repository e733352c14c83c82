#include "app/ShellOpen.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <unistd.h>

namespace {

// A path longer than this is no path; the connection is dropped.
constexpr qint64 kMaxRequestBytes = 16 * 1024;
constexpr char kAccepted = '1';
constexpr char kRefused = '0';
// A stale socket answers a connection at once with a refusal; a live program
// accepts well within this.
constexpr int kProbeTimeoutMs = 1000;

} // namespace

QString ShellOpen::serverName() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QDir(runtime).exists())
        return runtime + QStringLiteral("/halvane.socket");
    return QDir::tempPath() + QStringLiteral("/halvane-%1.socket").arg(getuid());
}

bool ShellOpen::handToRunningProgram(const QString& name, const QString& path, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The answer comes once the path has been read; a program that hangs
    // never answers, and this start then opens the file itself.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kAccepted;
}

ShellOpen::ShellOpen(QObject* parent) : QObject(parent) {}

ShellOpen::~ShellOpen() = default;

bool ShellOpen::listen(const QString& name) {
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &ShellOpen::acceptConnection);
    // Asked first: with the user-only access option Qt makes the socket
    // aside and renames it into place, which would take the name from a
    // program that listens. A socket nobody answers on is a crashed
    // program's and goes.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(kProbeTimeoutMs))
        return false;
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

void ShellOpen::acceptConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A client that connects and never sends is dropped.
        QTimer::singleShot(kTimeoutMs, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxRequestBytes)
                    socket->abort();
                return;
            }
            const QString path = QString::fromUtf8(socket->readLine(kMaxRequestBytes).trimmed());
            const bool accepted = QDir::isAbsolutePath(path);
            socket->putChar(accepted ? kAccepted : kRefused);
            socket->flush();
            socket->disconnectFromServer();
            if (accepted)
                QMetaObject::invokeMethod(this, [this, path] { emit openRequested(path); }, Qt::QueuedConnection);
        });
    }
}
