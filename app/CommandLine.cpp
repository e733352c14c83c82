/*
 * Sorts a command line into one request by comparing plain strings, so no Qt application object is
 * needed. ClassifyCommandLine runs the text-only scan first, then turns away leftover options, and
 * only then asks whether the rest is a print command. The usage and version texts are returned,
 * not printed.
 */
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
    // The first match wins, so "--version --help" gives Version. Unknown words are passed over, so
    // "-x --help" gives Help.
    for (const QString& argument : rawArguments) {
        if (isHelp(argument))
            return CommandRequest::Help;
        if (isVersion(argument))
            return CommandRequest::Version;
    }
    return CommandRequest::Window;
}

CommandRequest ClassifyCommandLine(const QStringList& arguments) {
    // Text requests come before the dash test below, which would otherwise answer Bad to "--help".
    // The print switches start with '/', so that test lets them through.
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
        "使い方: halvane [PROJECT]\n"
        "        halvane /p PROJECT\n"
        "        halvane /pt PROJECT PRINTER\n"
        "        halvane --help | --version\n"
        "\n"
        "仮桟橋・覆工の構造設計計算を行います。\n"
        "\n"
        "  PROJECT              開くプロジェクトファイル: .pzs (SI単位系) または .pzm (従来単位系)。\n"
        "                       このディスプレイで実行中のHalvaneがあれば、そちらで開きます\n"
        "  /p PROJECT           プロジェクトを計算し、報告書を通常使うプリンターに印刷します\n"
        "                       (ウィンドウは開きません)\n"
        "  /pt PROJECT PRINTER  同じく指定のプリンターに印刷します。名前が \".pdf\" で終わるときは\n"
        "                       そのPDFファイルに書き出します\n"
        "  --help, -h           この説明を表示します\n"
        "  --version            版を表示します\n"
        "\n"
        "印刷のスイッチにディスプレイは要りません。終了状態: 0 完了、1 プロジェクトを開けなかったか\n"
        "報告書を印刷できなかった (理由は標準エラー出力に)、2 知らないオプション。\n");
}

QString CommandLineVersion() {
    return QStringLiteral("halvane %1\n").arg(QLatin1String(halvane::ProgramVersionText()));
}

bool NoDisplay() {
    // A variable that is set but empty counts as unset. One filled variable is enough for false.
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
