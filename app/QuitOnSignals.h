#pragma once
// The end of a session (SIGTERM at logout or shutdown, SIGHUP when the
// terminal or session goes, SIGINT) ends the window program as its Exit
// does: the event loop returns, the document closes and its project lock is
// released, instead of the process vanishing with the lock left behind.

class QObject;

// Installs the handlers; the signals then quit the application's event loop,
// and every loop a message box or dialog runs in, so that one that comes
// during the start-up's messages is not lost. False when they could not be
// installed (the defaults stay).
bool QuitOnTerminationSignals(QObject* parent);
// Whether such a signal has come: the start-up then ends instead of
// entering the event loop.
bool TerminationRequested();
