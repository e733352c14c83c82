// The stand-in viewer on large documents: load a report document and draw
// every page into a PDF file, as "MIREL.EXE --pdf" does. Each document is
// written by the benchmark into a scratch folder:
//
//   blank-lines/one-page     4 MB of blank lines (bare line ends), no page break
//   blank-lines/paged        the same lines with a page break every 56 lines
//   empty-tables/one-page    657 KB of empty tables of 64 columns and 4096 rows
//   empty-tables/paged       the same tables, one a page
//   report/jetty-si          the whole report of the example jetty
//
// A document beyond what the viewer can show (a page of more lines than it
// may hold) is refused with its message; the counter "refused" is then 1.
// "peak_MB" is the process's peak resident memory over one load and drawing
// (the peak is reset first, to what the process held before: "rss_MB").

#include "data/ProjectFile.h"
#include "data/ProjectFileAccess.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "tools/support/ReportRoad.h"
#include "viewer/ReportRenderer.h"
#include "viewer/model/ReportModel.h"

#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kBlankLineBytes = 4u << 20;
constexpr std::size_t kEmptyTableBytes = 657u << 10;
constexpr int kLinesPerPage = 56;

std::string g_folder;

// A figure of /proc/self/status in MB ("VmHWM", "VmRSS"); 0 when unknown.
double statusMegabytes(const char* key) {
    std::string status;
    if (!halvane::files::ReadWholeFile("/proc/self/status", status))
        return 0.0;
    const std::size_t at = status.find(std::string(key) + ":");
    if (at == std::string::npos)
        return 0.0;
    return std::strtod(status.c_str() + at + std::strlen(key) + 1, nullptr) / 1024.0;
}

// Lets the peak start again from the memory held now (Linux).
void resetPeak() {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

std::string blankLines(bool paged) {
    std::string out;
    out.reserve(kBlankLineBytes + kBlankLineBytes / 16);
    for (std::size_t line = 1; out.size() < kBlankLineBytes; ++line) {
        out += "\r\n";
        if (paged && line % kLinesPerPage == 0)
            out += "@f;\r\n";
    }
    return out;
}

// Tables whose 4096 rows hold no cell: a row line is its rule list alone.
std::string emptyTables(bool paged) {
    std::string table = "@Chart_Begin;Scale=1.0;LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\n"
                        "Column=64;";
    for (int c = 0; c < viewer::kMaxTableColumns; ++c)
        table += "1;";
    table += "Switch=4;\r\n";
    for (int r = 0; r < viewer::kMaxTableRows; ++r)
        table += "4\r\n";
    table += "@Chart_End;\r\n";
    std::string out;
    while (out.size() < kEmptyTableBytes) {
        if (paged && !out.empty())
            out += "@f;\r\n";
        out += table;
    }
    return out;
}

bool writeDocument(const std::string& name, const std::string& bytes, std::string& path) {
    path = g_folder + "/" + name;
    return halvane::files::WriteFileAtomically(path, bytes);
}

// The report of an example project as the batch output writes it.
bool writeExampleReport(const std::string& project, std::string& path) {
    const std::string folder = g_folder + "/report";
    std::filesystem::create_directories(folder);
    auto document = std::make_unique<ProjectDocument>();
    halvane::files::FileError cause = halvane::files::FileError::None;
    if (LoadProjectFileWithCause(*document, project, cause) != LoadStatus::Ok)
        return false;
    halvane::report_tool::calculateEveryCheck([](int, const std::string&) {});
    path = halvane::report_tool::writeReport(*document, halvane::report_tool::ReportItems{}, project, folder);
    return !path.empty();
}

void viewDocument(benchmark::State& state, const std::string& path) {
    std::error_code error;
    const double bytes = static_cast<double>(std::filesystem::file_size(path, error));
    const std::string pdf = path + ".pdf";
    for (auto _ : state) {
        const double before = statusMegabytes("VmRSS");
        resetPeak();
        viewer::PagedDocument document;
        int refused = 0;
        int pages = 0;
        if (viewer::LoadReportDocument(path, document) != viewer::DocumentStatus::Ok) {
            refused = 1;
        } else {
            ReportRenderer renderer(document, std::filesystem::path(path).parent_path().string());
            QPdfWriter writer(QString::fromStdString(pdf));
            PrepareA4(writer);
            writer.setResolution(600);
            if (!renderer.paintPages(writer, 0, renderer.pageCount() - 1)) {
                state.SkipWithError("the PDF was not written");
                break;
            }
            pages = renderer.pageCount();
        }
        state.counters["peak_MB"] = statusMegabytes("VmHWM");
        state.counters["rss_MB"] = before;
        state.counters["file_MB"] = bytes / (1 << 20);
        state.counters["pages"] = pages;
        state.counters["refused"] = refused;
    }
    std::filesystem::remove(pdf, error);
}

bool registerDocuments() {
    struct Made {
        const char* name;
        std::string bytes;
    };
    const Made made[] = {
        {"blank-lines/one-page", blankLines(false)},
        {"blank-lines/paged", blankLines(true)},
        {"empty-tables/one-page", emptyTables(false)},
        {"empty-tables/paged", emptyTables(true)},
    };
    int n = 0;
    for (const Made& m : made) {
        std::string path;
        if (!writeDocument("doc" + std::to_string(n++) + ".out", m.bytes, path))
            return false;
        benchmark::RegisterBenchmark(m.name, viewDocument, path)->Unit(benchmark::kMillisecond)->Iterations(1)
            ->Repetitions(3);
    }
    std::string report;
    if (!writeExampleReport(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs", report))
        return false;
    benchmark::RegisterBenchmark("report/jetty-si", viewDocument, report)->Unit(benchmark::kMillisecond)
        ->Iterations(1)->Repetitions(3);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; no display is needed for a PDF.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!halvane::process::MakeTempFolder("halvane-viewer-bench-", g_folder)) {
        std::fprintf(stderr, "no scratch folder\n");
        return 1;
    }
    int status = 0;
    if (registerDocuments()) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        std::fprintf(stderr, "the documents could not be written into %s\n", g_folder.c_str());
        status = 1;
    }
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(g_folder, error);
    return status;
}
