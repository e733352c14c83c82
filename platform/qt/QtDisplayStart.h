#pragma once
// A window program whose display cannot be reached (DISPLAY names a server
// that is gone, a dead ssh forward, only a Wayland socket with no Wayland
// platform installed) would end in Qt's abort, with a core dump and advice
// to reinstall. The guard, alive while the application object is made, says
// so in one line instead and ends the program with status 1. Header only, as
// the report viewer links no library of ours with Qt in it.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace halvane {

namespace detail {
struct HeldQtMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
struct DisplayStartState {
    QtMessageHandler previous = nullptr;
    std::string refusal;
    std::vector<HeldQtMessage> held;
};
inline DisplayStartState& displayStartState() {
    static DisplayStartState state;
    return state;
}
inline void passOn(QtMessageHandler previous, QtMsgType type, const QMessageLogContext& context,
                   const QString& message) {
    if (previous)
        previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
inline void passOnHeld(DisplayStartState& state) {
    for (const HeldQtMessage& held : state.held) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        passOn(state.previous, held.type, context, held.text);
    }
    state.held.clear();
}
// Qt's notes while the platform starts ("could not connect to display")
// are held: on a good start they go on as they came. When no platform could
// start, a platform that is installed but found no display gets the one
// line; a platform that is not there at all (a misspelt QT_QPA_PLATFORM, a
// broken install) gets Qt's own account, which lists the platforms there
// are. Either ends with status 1, not with an abort.
inline void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    DisplayStartState& state = displayStartState();
    if (type != QtFatalMsg) {
        // A note without a category is Qt's "default" one: passed on with
        // an empty name, it would come out as ": note".
        state.held.push_back({type, QByteArray(context.category ? context.category : "default"), message});
        return;
    }
    if (!message.contains(QLatin1String("platform plugin"))) {
        passOn(state.previous, type, context, message);
        return;
    }
    bool foundButNotStarted = false;
    for (const HeldQtMessage& held : state.held)
        foundButNotStarted = foundButNotStarted || held.text.contains(QLatin1String("even though it was found"));
    // Who asked to see the plugins' search sees it all the same.
    if (!foundButNotStarted || !qEnvironmentVariableIsEmpty("QT_DEBUG_PLUGINS")) {
        passOnHeld(state);
    }
    if (foundButNotStarted)
        std::fputs(state.refusal.c_str(), stderr);
    else
        passOn(state.previous, type, context, message);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}
} // namespace detail

// The display Qt would use, as the user set it: "DISPLAY=:1",
// "WAYLAND_DISPLAY=wayland-0" or "QT_QPA_PLATFORM=…"; empty when none is set.
inline QString DisplayNamed() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return QLatin1String(name) + QLatin1Char('=') + qEnvironmentVariable(name);
    }
    return {};
}

// Made right before the application object, Started() right after it.
// `refusal` is the whole line, its newline included.
class DisplayStartGuard {
public:
    explicit DisplayStartGuard(std::string refusal) {
        detail::DisplayStartState& state = detail::displayStartState();
        state.refusal = std::move(refusal);
        state.held.clear();
        state.previous = qInstallMessageHandler(detail::holdStartMessage);
    }
    ~DisplayStartGuard() { Started(); }
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;

    // The platform is up: the held notes go where they would have gone.
    void Started() {
        if (m_done)
            return;
        m_done = true;
        detail::DisplayStartState& state = detail::displayStartState();
        qInstallMessageHandler(state.previous);
        detail::passOnHeld(state);
    }

private:
    bool m_done = false;
};

} // namespace halvane
