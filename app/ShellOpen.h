#pragma once
// Shell open: a project opened from the desktop while the program runs goes
// to the running program over a per-user local socket. The first program
// listens; a later start with a file hands the path over and ends. Neither
// side ever waits without a time limit, and a socket left by a program that
// crashed is removed.

#include <QObject>
#include <QString>

class QLocalServer;

class ShellOpen : public QObject {
    Q_OBJECT
public:
    // How long a start waits for the running program to connect and to take
    // the file, each.
    static constexpr int kTimeoutMs = 3000;

    // The user's socket: in $XDG_RUNTIME_DIR when there is one, else in the
    // temporary folder under the user's id.
    static QString serverName();

    // Hands an absolute path to the program listening on `name`; true when
    // that program took it. False at once without a listener.
    static bool handToRunningProgram(const QString& name, const QString& path, int timeoutMs = kTimeoutMs);

    explicit ShellOpen(QObject* parent = nullptr);
    ~ShellOpen() override;

    // Listens on `name`; a stale socket is removed first. False when another
    // program is listening there (or the socket cannot be made).
    bool listen(const QString& name);

signals:
    // Emitted from the event loop after the sender has been answered, so that
    // the save question of the open does not hold the other start.
    void openRequested(const QString& path);

private:
    void acceptConnection();

    QLocalServer* m_server = nullptr;
};
