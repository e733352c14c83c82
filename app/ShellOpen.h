#pragma once
// Shell open: a project opened from the desktop while the program runs goes
// to the running program over a local socket of this user and this display.
// The socket lives in a folder the program makes for itself and checks
// before every use (a folder, not a link, the user's own, closed to everyone
// else), so no other user can listen in or answer in its place. The first
// program listens; a later start with a file hands the path over and ends.
//
// The hand-off is a small exchange so that a file is never opened twice: the
// start sends the path (its length first, so any byte a path may hold
// arrives), the running program answers that it can take it, and the start
// confirms. The running program opens the file only on the confirmation; a
// start that hears no answer in time (the program is busy, or stopped)
// closes without confirming, and the path it sent is dropped when the
// program gets to it. Neither side waits without a time limit, and a socket
// left by a program that crashed is removed.

#include <QObject>
#include <QString>

class QLocalServer;

class ShellOpen : public QObject {
    Q_OBJECT
public:
    // How long a start waits for the running program to connect and to take
    // the file, each.
    static constexpr int kTimeoutMs = 3000;

    enum class HandOff {
        NoProgram,    // nobody listens (or the socket is not to be trusted): open it here
        Taken,        // the running program opens it
        Refused,      // the running program turned the path down: open it here
        NotAnswered,  // a program listens but did not answer in time: it will not open it
    };

    // The private folder of the user's sockets: "halvane" in $XDG_RUNTIME_DIR
    // when there is one, else "halvane-<uid>" in the temporary folder.
    static QString socketFolder();
    // The socket of this user and display, in socketFolder(), which is made
    // when missing. Empty when the folder cannot be made or is not the
    // user's private folder; `problem` then says which folder and why.
    static QString serverName(QString* problem = nullptr);
    // Why the folder of `name`, or the socket file itself, is not to be used;
    // empty when both are the user's own and closed to others.
    static QString socketProblem(const QString& name);

    // Hands an absolute path to the program listening on `name`.
    static HandOff handToRunningProgram(const QString& name, const QString& path, int timeoutMs = kTimeoutMs);

    // Held by a start from before it asks for a running program until its
    // own start-up is done, so that of two starts at one moment the later
    // one finds the earlier one listening and answering, and hands its file
    // over. Waits a bounded time for another start (one whose start-up
    // waits on a message answers from that message's loop); without the
    // guard file the start goes on unguarded.
    class StartGuard {
    public:
        explicit StartGuard(const QString& name);
        ~StartGuard();
        StartGuard(const StartGuard&) = delete;
        StartGuard& operator=(const StartGuard&) = delete;

    private:
        int m_fd = -1;
    };

    explicit ShellOpen(QObject* parent = nullptr);
    ~ShellOpen() override;

    // Listens on `name`; a stale socket is removed first. False when another
    // program is listening there, the folder is not private, or the socket
    // cannot be made.
    bool listen(const QString& name);

signals:
    // Emitted from the event loop after the sender has confirmed, so that
    // the save question of the open does not hold the other start.
    void openRequested(const QString& path);

private:
    void acceptConnection();

    QLocalServer* m_server = nullptr;
};
