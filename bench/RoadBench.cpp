// The whole road, what the engineer waits for: load the project, calculate
// all nine checks as the calculate command does (a check it refuses is left
// out, as halvane-report leaves it out; the counter "refused" says how
// many), write the viewer document with its figures through halvane-report's
// code path into a fresh temporary folder, as the program makes one for the
// viewer, and print the report to a PDF file as the print switch does. On
// the long deck and on the example jetty. Each stage is a counter of its own
// (milliseconds of wall time per road) beside the total.

#include "app/ReportPrintJob.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileAccess.h"
#include "engine/substructure/MaxSupportReaction.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "tools/support/ReportRoad.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

namespace {

// The printer needs an application; one for the whole run, without a display.
// It is never destroyed: a static's destructor would run at exit after the
// Qt globals it made had gone, and crash the program on its way out.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "halvane_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}

class StageClock {
public:
    // Seconds since the last call (or since construction).
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - m_last).count();
        m_last = now;
        return seconds;
    }

private:
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

bool printPdf(ProjectDocument& document, const std::string& pdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageSize(QPageSize(QPageSize::A4));
    ReportPrintJob job(document);
    return job.Print(printer);
}

void wholeRoad(benchmark::State& state, const std::string& path) {
    ensureApplication();
    enum Stage { Load, Checks, Report, Print, StageCount };
    double seconds[StageCount] = {};
    int refused = 0;
    for (auto _ : state) {
        // Each repeat from cold, as a project just opened.
        ForgetAlongSearches();
        StageClock clock;
        auto document = std::make_unique<ProjectDocument>();
        halvane::files::FileError cause = halvane::files::FileError::None;
        if (LoadProjectFileWithCause(*document, path, cause) != LoadStatus::Ok) {
            state.SkipWithError(("project does not load: " + path).c_str());
            break;
        }
        seconds[Load] += clock.lap();

        refused = 0;
        halvane::report_tool::calculateEveryCheck([&refused](int, const std::string&) { ++refused; });
        seconds[Checks] += clock.lap();

        std::string folder;
        if (!halvane::process::MakeTempFolder("halvane-bench-", folder)) {
            state.SkipWithError("no temporary folder");
            break;
        }
        const std::string written =
            halvane::report_tool::writeReport(*document, halvane::report_tool::ReportItems{}, path, folder);
        seconds[Report] += clock.lap();

        const bool printed = !written.empty() && printPdf(*document, folder + "/road.pdf");
        seconds[Print] += clock.lap();

        state.PauseTiming();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        state.ResumeTiming();
        if (!printed) {
            state.SkipWithError(written.empty() ? "the report was not written" : "the report was not printed");
            break;
        }
    }
    const char* names[StageCount] = {"load_ms", "checks_ms", "report_ms", "print_ms"};
    for (int s = 0; s < StageCount; ++s)
        state.counters[names[s]] = benchmark::Counter(seconds[s] * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["refused"] = refused;
}

const bool kRegistered = [] {
    const std::string root = HALVANE_SOURCE_DIR;
    for (const auto& [name, path] : {std::pair<std::string, std::string>{"road/long-deck", root + "/bench/long-deck.pzs"},
                                     {"road/limits-deck", root + "/bench/limits-deck.pzs"},
                                     {"road/jetty-si", root + "/examples/jetty-si.pzs"}}) {
        benchmark::RegisterBenchmark(name.c_str(), wholeRoad, path)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(10);
    }
    return true;
}();

} // namespace
