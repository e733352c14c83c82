#include "app/ShellOpen.h"

#include "platform/Files.h"
#include "platform/qt/PathNames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A request: the tag, the path's length (4 bytes, big-endian), the path's
// bytes as the file system names them.
constexpr char kRequestTag[4] = {'H', 'V', 'P', '1'};
constexpr qsizetype kHeaderBytes = sizeof kRequestTag + 4;
// A path longer than this is no path; the connection is dropped.
constexpr quint32 kMaxPathBytes = 16 * 1024;
constexpr char kAccepted = '1';
constexpr char kRefused = '0';
constexpr char kConfirmed = 'C';
// A stale socket answers a connection at once with a refusal; a live program
// accepts well within this.
constexpr int kProbeTimeoutMs = 1000;
// Longer socket paths do not fit a socket address (108 bytes with its end).
constexpr qsizetype kMaxSocketPathBytes = 100;

// The program speaks Japanese, on standard error too: the causes come from
// the file layer's texts, not from the C library's locale.
QString systemError(int error) {
    const std::string text = halvane::files::FileErrorText(halvane::files::FileErrorFromErrno(error));
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Why `folder` is not the user's private folder; empty when it is.
QString privateFolderProblem(const QString& folder) {
    struct stat st {};
    if (lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return systemError(errno);
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("シンボリックリンクです。");
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("フォルダーではありません。");
    if (st.st_uid != geteuid())
        return QStringLiteral("ほかの利用者のものです。");
    if ((st.st_mode & 077) != 0)
        return QStringLiteral("ほかの利用者にも開かれています (モード %1)。").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

// A display's name as part of a file name: '/' and '%' and anything unusual
// written as %XX.
QString encodedForFileName(const QString& text) {
    QString out;
    for (const char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '.' || c == '-' ||
            c == '_' || c == ':')
            out += QLatin1Char(c);
        else
            out += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return out;
}

// The displays this start would open its window on: each display gets a
// program of its own.
QString displayKey() {
    QStringList parts;
    if (const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY"); !wayland.isEmpty())
        parts << QStringLiteral("wayland-") + encodedForFileName(wayland);
    if (const QString x11 = qEnvironmentVariable("DISPLAY"); !x11.isEmpty())
        parts << QStringLiteral("x11-") + encodedForFileName(x11);
    return parts.isEmpty() ? QStringLiteral("nodisplay") : parts.join(QLatin1Char('+'));
}

// The whole request is in `buffer`: its path, or why it is refused.
enum class Parse { Incomplete, Bad, Done };
Parse parseRequest(const QByteArray& buffer, QString& path, qsizetype& used) {
    if (buffer.size() < kHeaderBytes)
        return Parse::Incomplete;
    if (!buffer.startsWith(QByteArrayView(kRequestTag, sizeof kRequestTag)))
        return Parse::Bad;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData() + sizeof kRequestTag);
    if (length == 0 || length > kMaxPathBytes)
        return Parse::Bad;
    if (buffer.size() < kHeaderBytes + qsizetype(length))
        return Parse::Incomplete;
    const QByteArray bytes = buffer.mid(kHeaderBytes, length);
    // A NUL ends a path for the system: a request holding one names no file.
    if (bytes.contains('\0'))
        return Parse::Bad;
    path = halvane::PathFromBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    used = kHeaderBytes + qsizetype(length);
    return Parse::Done;
}

// One connection's progress.
struct Request {
    QByteArray buffer;
    QString path;
    bool answered = false;
    bool confirmed = false;
};

} // namespace

QString ShellOpen::socketFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return QDir::cleanPath(runtime) + QStringLiteral("/halvane");
    return QDir::cleanPath(QDir::tempPath()) + QStringLiteral("/halvane-%1").arg(geteuid());
}

QString ShellOpen::serverName(QString* problem) {
    const QString folder = socketFolder();
    // Made closed to others; one that was there already is taken only as it
    // is checked below, never opened up or changed.
    if (mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        if (problem)
            *problem = folder + QStringLiteral(": ") + systemError(errno);
        return {};
    }
    if (const QString why = privateFolderProblem(folder); !why.isEmpty()) {
        if (problem)
            *problem = folder + QStringLiteral(": ") + why;
        return {};
    }
    QString name = folder + QLatin1Char('/') + displayKey() + QStringLiteral(".socket");
    if (QFile::encodeName(name).size() > kMaxSocketPathBytes) {
        const QByteArray digest = QCryptographicHash::hash(displayKey().toUtf8(), QCryptographicHash::Sha1).toHex();
        name = folder + QStringLiteral("/display-") + QString::fromLatin1(digest.left(16)) + QStringLiteral(".socket");
    }
    return name;
}

QString ShellOpen::socketProblem(const QString& name) {
    const QString folder = QFileInfo(name).path();
    if (const QString why = privateFolderProblem(folder); !why.isEmpty())
        return folder + QStringLiteral(": ") + why;
    struct stat st {};
    if (lstat(QFile::encodeName(name).constData(), &st) != 0)
        return {}; // nothing there yet: nobody listens
    if (!S_ISSOCK(st.st_mode))
        return name + QStringLiteral(": ソケットではありません。");
    if (st.st_uid != geteuid())
        return name + QStringLiteral(": ほかの利用者のものです。");
    return {};
}

ShellOpen::HandOff ShellOpen::handToRunningProgram(const QString& name, const QString& path, int timeoutMs) {
    if (!socketProblem(name).isEmpty())
        return HandOff::NoProgram;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) {
        // A listener whose queue is full is alive but not taking calls.
        return socket.error() == QLocalSocket::SocketTimeoutError ? HandOff::NotAnswered : HandOff::NoProgram;
    }
    const std::string pathBytes = halvane::PathBytes(path);
    const QByteArray bytes(pathBytes.data(), qsizetype(pathBytes.size()));
    QByteArray request(kRequestTag, sizeof kRequestTag);
    char length[4];
    qToBigEndian<quint32>(quint32(bytes.size()), length);
    request.append(length, sizeof length).append(bytes);
    socket.write(request);
    if (!socket.waitForBytesWritten(timeoutMs))
        return HandOff::NotAnswered;
    // The answer comes once the path has been read; a program that is busy
    // or stopped does not answer in time, and then never gets a
    // confirmation: it drops the path when it reads it.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeoutMs))
            return socket.state() == QLocalSocket::ConnectedState ? HandOff::NotAnswered : HandOff::Refused;
    }
    char answer = 0;
    if (!socket.getChar(&answer) || answer != kAccepted)
        return HandOff::Refused;
    socket.putChar(kConfirmed);
    if (!socket.waitForBytesWritten(timeoutMs) && socket.bytesToWrite() > 0)
        return HandOff::NotAnswered;
    socket.disconnectFromServer();
    return HandOff::Taken;
}

ShellOpen::StartGuard::StartGuard(const QString& name) {
    if (!socketProblem(name).isEmpty())
        return;
    const QByteArray guard = QFile::encodeName(name) + ".start";
    m_fd = ::open(guard.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0)
        return;
    // Another start holds it for its hand-off and its start-up.
    constexpr int kWaitMs = 4 * kTimeoutMs;
    constexpr int kStepMs = 20;
    for (int waited = 0; flock(m_fd, LOCK_EX | LOCK_NB) != 0; waited += kStepMs) {
        if (errno != EWOULDBLOCK || waited >= kWaitMs) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        usleep(kStepMs * 1000);
    }
}

ShellOpen::StartGuard::~StartGuard() {
    if (m_fd >= 0)
        ::close(m_fd);   // the lock goes with the descriptor
}

ShellOpen::ShellOpen(QObject* parent) : QObject(parent) {}

ShellOpen::~ShellOpen() = default;

bool ShellOpen::listen(const QString& name) {
    delete m_server;
    m_server = nullptr;
    if (!socketProblem(name).isEmpty())
        return false;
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
        auto request = std::make_shared<Request>();
        // Reads what has come; answers a whole request, opens on the
        // confirmation. A confirmation that arrived before the start closed
        // is still read here after the close.
        const auto serve = [this, socket, request] {
            if (socket->isOpen())
                request->buffer += socket->readAll();
            if (!request->answered) {
                qsizetype used = 0;
                switch (parseRequest(request->buffer, request->path, used)) {
                case Parse::Incomplete:
                    return;
                case Parse::Bad:
                    socket->abort();
                    return;
                case Parse::Done:
                    break;
                }
                request->buffer.remove(0, used);
                request->answered = true;
                const bool accepted = QDir::isAbsolutePath(request->path);
                socket->putChar(accepted ? kAccepted : kRefused);
                socket->flush();
                if (!accepted) {
                    socket->disconnectFromServer();
                    return;
                }
            }
            if (request->confirmed || !request->buffer.contains(kConfirmed))
                return;
            request->confirmed = true;
            socket->disconnectFromServer();
            QMetaObject::invokeMethod(
                this, [this, path = request->path] { emit openRequested(path); }, Qt::QueuedConnection);
        };
        connect(socket, &QLocalSocket::readyRead, this, serve);
        connect(socket, &QLocalSocket::disconnected, this, [socket, serve] {
            serve();
            socket->deleteLater();
        });
        // A start that connects and never sends its path is dropped; once
        // answered, the connection stays until the start confirms or closes.
        QTimer::singleShot(kTimeoutMs, socket, [socket, request] {
            if (!request->answered)
                socket->abort();
        });
        // Data that came with the connection.
        if (socket->bytesAvailable() > 0)
            serve();
    }
}
