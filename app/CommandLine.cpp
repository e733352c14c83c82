#include "app/CommandLine.h"

#include "app/ReportPrintJob.h"
#include "platform/Version.h"

namespace {

bool isHelp(const QString& argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

bool isVersion(const QString& argument) { return argument == QLatin1String("--version"); }

} // namespace

CommandRequest TextOnlyRequest(const QStringList& rawArguments) {
    for (const QString& argument : rawArguments) {
        if (isHelp(argument))
            return CommandRequest::Help;
        if (isVersion(argument))
            return CommandRequest::Version;
    }
    return CommandRequest::Window;
}

CommandRequest ClassifyCommandLine(const QStringList& arguments) {
    if (const CommandRequest text = TextOnlyRequest(arguments); text != CommandRequest::Window)
        return text;
    // A lone "-" would name standard input, which the program does not read.
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1Char('-')))
            return CommandRequest::Bad;
    }
    return IsPrintCommandLine(arguments) ? CommandRequest::Print : CommandRequest::Window;
}

QString CommandLineUsage() {
    return QStringLiteral(
        "Usage: halvane [PROJECT]\n"
        "       halvane /p PROJECT\n"
        "       halvane /pt PROJECT PRINTER\n"
        "       halvane --help | --version\n"
        "\n"
        "Structural design calculation of temporary jetties and road-deck coverings.\n"
        "\n"
        "  PROJECT              a project file to open: .pzs (SI units) or .pzm (conventional units);\n"
        "                       given to the Halvane already running on this display, if there is one\n"
        "  /p PROJECT           calculate the project and print its report on the default printer,\n"
        "                       without a window\n"
        "  /pt PROJECT PRINTER  the same on the named printer; a name ending in \".pdf\" writes that PDF file\n"
        "  --help, -h           show this text\n"
        "  --version            show the version\n"
        "\n"
        "The print switches need no display. Exit status: 0 done; 1 the project was not opened or the\n"
        "report not printed (the reason on standard error); 2 an unknown option.\n");
}

QString CommandLineVersion() {
    return QStringLiteral("halvane %1\n").arg(QLatin1String(halvane::ProgramVersionText()));
}

bool NoDisplay() {
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
