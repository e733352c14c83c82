#pragma once
// What a command line asks for. The text-only requests (--help, --version)
// and the choice of a window system are made before Qt starts, which would
// otherwise end the program when there is no display to connect to.

#include <QString>
#include <QStringList>

enum class CommandRequest {
    Window,   // the program's window, with the project named, if any
    Print,    // a print switch: /p or /pt
    Help,     // --help or -h: the usage on standard output, exit 0
    Version,  // --version: the version on standard output, exit 0
    Bad,      // an option the program does not know: the usage on standard error, exit 2
};

// Arguments without the program's name. Options Qt knows (-platform,
// -style and their kin) must have been taken out already; everything else
// that starts with '-' is unknown.
CommandRequest ClassifyCommandLine(const QStringList& arguments);
// Only the text-only requests, from the raw arguments before Qt has seen
// them; Window for anything else.
CommandRequest TextOnlyRequest(const QStringList& rawArguments);

// The usage, ending in a newline.
QString CommandLineUsage();
// "halvane VERSION", ending in a newline.
QString CommandLineVersion();

// True when no window system is named or reachable: no display of X11 or
// Wayland and no Qt platform chosen. The program then runs on Qt's
// off-screen platform, which serves the print switches and nothing else.
bool NoDisplay();
