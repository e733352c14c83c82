#include "app/ReportPrintJob.h"

#include "app/MenuResource.h"
#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "engine/superstructure/EngineFramework.h"
#include "input/CommandRules.h"
#include "input/ProjectLoading.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/qt/PathNames.h"
#include "platform/qt/QtDevice.h"
#include "print/ReportPrinting.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ReportOutput.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

// Qt's PDF writer compresses every page through two fresh 16 MB buffers. By
// default the C library hands the top of the heap back to the system after
// each page and maps it in again for the next: a third of a printout's time
// went to the page tables. Keeping 64 MB of free heap, and taking buffers of
// up to 32 MB from the heap rather than from their own mappings, lets every
// page reuse the last one's memory.
void keepPageBuffersMapped() {
    constexpr int kTrimThreshold = 64 << 20;
    constexpr int kMmapThreshold = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
}

// A check that cannot be calculated, on one line of standard error: its
// title, the message the window shows, and where in the menu the screen is
// that completes the input.
void sayNotCalculated(int check, std::string why, int command) {
    for (char& c : why)
        if (c == '\n')
            c = ' ';
    for (std::size_t at; (at = why.find("  ")) != std::string::npos;)
        why.erase(at, 1);
    std::string line = "halvane: ";
    line.append(halvane::LoadResourceString(halvane::str::kCheckTitleFirst + static_cast<unsigned>(check)));
    line += "は計算できません: " + why;
    if (const std::string screen = halvane::menu::MenuPathOf(command); !screen.empty())
        line += " (画面: " + screen + ")";
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

struct ReportPrintJob::Parts {
    explicit Parts(ProjectDocument& document)
        : report(document), printing(document, table) {}
    ReportOutput report;
    PrintItemTable table;
    ReportPrinting printing;
    std::unique_ptr<halvane::QtDevice> device;
    halvane::draw::Rect drawRect;
};

ReportPrintJob::ReportPrintJob(ProjectDocument& document)
    : m_document(document), m_parts(std::make_unique<Parts>(document)) {}

ReportPrintJob::~ReportPrintJob() = default;

void ReportPrintJob::buildList() {
    // A fresh list, never the one some earlier output left behind.
    m_document.m_viewerOutput = 1;
    m_pages = m_parts->report.BuildPageList();
}

int ReportPrintJob::OnPreparePrinting(QPrinter& printer) {
    buildList();
    // Before a painter exists the sheets are counted on the printer's
    // metrics; beginning the job measures them on the printer itself.
    m_maxPage = m_parts->printing.MeasureSheets(halvane::QtDevice::printerMetrics(printer),
                                                m_parts->report.reportItemCount(), m_pages);
    return m_maxPage;
}

bool ReportPrintJob::OnBeginPrinting(QPainter& painter, QPrinter& printer) {
    keepPageBuffersMapped();
    const halvane::draw::PageMetrics metrics = halvane::QtDevice::printerMetrics(printer);
    m_parts->device = std::make_unique<halvane::QtDevice>(painter, metrics);
    m_parts->drawRect = {0, 0, metrics.horzRes, metrics.vertRes};
    if (!m_parts->printing.BeginPrinting(*m_parts->device)) {
        m_parts->device.reset();
        return false;
    }
    // Every page drawn once, with the printer's own text metrics; the
    // sheets replay it.
    m_maxPage = m_parts->printing.MeasureSheets(*m_parts->device, m_parts->report.reportItemCount(), m_pages);
    const int check = std::clamp(g_CurrentCheck, 0, kDesignCheckCount - 1);
    const PrintPageRange range = ResolvePrintRange(m_document.m_itemSelection[check], m_maxPage,
                                                   m_document.m_viewerOutput != 0,
                                                   {printer.fromPage(), printer.toPage()});
    printer.setFromTo(range.from, range.to);
    return true;
}

void ReportPrintJob::OnPrint(int page) {
    if (m_parts->device)
        m_parts->printing.PrintSheetAt(*m_parts->device, m_parts->drawRect, page, m_maxPage);
}

void ReportPrintJob::OnEndPrinting() {
    m_parts->printing.EndPrinting();
    m_parts->device.reset();
}

bool ReportPrintJob::Print(QPrinter& printer) {
    printer.setDocName(m_jobName);
    buildList();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    if (!OnBeginPrinting(painter, printer)) {
        printer.abort();
        painter.end();
        return false;
    }
    // An open end (0) prints to the last page.
    const int from = std::clamp(printer.fromPage() > 0 ? printer.fromPage() : 1, 1, m_maxPage);
    const int to = std::clamp(printer.toPage() > 0 ? printer.toPage() : m_maxPage, from, m_maxPage);
    bool ok = true;
    for (int page = from; page <= to && ok; ++page) {
        if (page > from)
            ok = printer.newPage();
        if (ok)
            OnPrint(page);
    }
    OnEndPrinting();
    return painter.end() && ok;
}

namespace {

const QStringList kPrintSwitches = {QStringLiteral("/p"), QStringLiteral("/pt")};

// Messages of a job without a window go to standard error.
class ErrorStreamMessages : public halvane::MessageSink {
public:
    halvane::MessageAnswer show(std::string_view text, std::string_view, halvane::MessageButtons,
                                halvane::MessageIcon) override {
        std::fprintf(stderr, "halvane: %.*s\n", static_cast<int>(text.size()), text.data());
        return halvane::MessageAnswer::Ok;
    }
};

// A path in the text is written as the bytes that name the file.
int fail(const QString& text) {
    std::fprintf(stderr, "halvane: %s\n", halvane::PathBytes(text).c_str());
    return 1;
}

} // namespace

bool IsPrintCommandLine(const QStringList& arguments) {
    return !arguments.isEmpty() && kPrintSwitches.contains(arguments.first(), Qt::CaseInsensitive);
}

int PrintFromCommandLine(const QStringList& arguments) {
    const bool named = arguments.value(0).compare(QStringLiteral("/pt"), Qt::CaseInsensitive) == 0;
    // The driver and port a named printer may bring mean nothing here.
    const bool shapeOk = named ? (arguments.size() == 3 || arguments.size() == 5) : arguments.size() == 2;
    if (!IsPrintCommandLine(arguments) || !shapeOk || arguments.value(1).isEmpty() ||
        (named && arguments.value(2).isEmpty()))
        return fail(QStringLiteral("使い方: halvane /p PROJECT\n        halvane /pt PROJECT PRINTER"));

    ErrorStreamMessages messages;
    halvane::SetMessageSink(&messages);
    struct Restore {
        ~Restore() { halvane::SetMessageSink(nullptr); }
    } restore;

    const QString project = arguments.value(1);
    const std::string projectPath = halvane::PathBytes(project);
    const QString name = named ? arguments.value(2) : QString();
    const bool toPdf = name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    const std::string pdfPath = halvane::PathBytes(name);
    // The PDF is never the project, nor a folder, pipe or device: said
    // before anything is calculated.
    if (toPdf) {
        if (const halvane::files::FileError error = halvane::files::CheckOutputPath(pdfPath, projectPath);
            error != halvane::files::FileError::None)
            return fail(halvane::PathFromBytes(halvane::files::FileErrorMessage(pdfPath, error)));
    }
    auto document = std::make_unique<ProjectDocument>();
    halvane::files::FileError cause = halvane::files::FileError::None;
    ProjectFileDamage damage;
    const LoadStatus status = LoadProjectForUse(*document, projectPath, cause, &damage);
    if (status != LoadStatus::Ok)
        return fail(halvane::PathFromBytes(LoadFailureMessage(projectPath, status, cause, damage, false)));
    // A calculation that runs longer than a few seconds says on standard
    // error what it is doing, so a long one is seen to be alive.
    const auto started = std::chrono::steady_clock::now();
    int calculating = 0;
    const auto progress = [&](int direction, int kind) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (seconds < 3.0)
            return;
        const std::string title(
            halvane::LoadResourceString(halvane::str::kCheckTitleFirst + static_cast<unsigned>(calculating)));
        if (direction < 0)
            std::fprintf(stderr, "halvane: %sを計算中 (%.0f 秒)\n", title.c_str(), seconds);
        else
            std::fprintf(stderr, "halvane: %sを計算中: 方向 %d、種類 %d (%.0f 秒)\n", title.c_str(), direction, kind,
                         seconds);
    };
    SetCalcProgressHandler(progress);
    struct Disconnect {
        ~Disconnect() { SetCalcProgressHandler({}); }
    } disconnect;
    bool anyCalculated = false;
    for (int check = 0; check < kDesignCheckCount; ++check) {
        calculating = check;
        progress(-1, -1);
        if (const CalcRefusal refusal = calculateCheck(check); refusal.refused()) {
            // Where the window greys the command out, its rules say what is
            // missing and which screen completes it.
            const IncompleteInput missing = CalculateCommandRefusal(check);
            sayNotCalculated(check, missing.missing() ? missing.message : refusal.message,
                             missing.missing() ? missing.command : refusal.command);
        }
        anyCalculated = anyCalculated || g_CheckState[check] != 0;
    }
    // Input data and a summary without one result are no report.
    if (!anyCalculated)
        return fail(project + QStringLiteral(": 計算できる検討がありません。印刷しません。"));
    for (int check = 0; check < kDesignCheckCount; ++check)
        document->m_outputInclude[check] = g_CheckState[check] != 0 ? 1 : 0;
    document->m_outputInputData = 1;
    document->m_outputSummary = 1;

    QPrinter printer(QPrinter::HighResolution);
    // Qt's PDF writer reports no failed write: the PDF goes to a temporary
    // file beside the target, which replaces it only when it ends as a PDF
    // does.
    std::string temp;
    // The temporary file is handed to Qt by its descriptor: Qt would name a
    // folder that is not UTF-8 otherwise than the system does.
    int tempFd = -1;
    struct CloseTemp {
        int& fd;
        ~CloseTemp() {
            if (fd >= 0)
                ::close(fd);
        }
    } closeTemp{tempFd};
    // An interrupted print leaves no half-written file behind. The guard
    // holds the signals until it knows the file, which a printer has none.
    halvane::files::TempFileSignalGuard removeOnSignal;
    const halvane::files::FileError made =
        toPdf ? halvane::files::MakeTempFileBeside(pdfPath, temp) : halvane::files::FileError::None;
    removeOnSignal.Arm(temp);
    if (made != halvane::files::FileError::None)
        return fail(halvane::PathFromBytes(halvane::files::FileErrorMessage(pdfPath, made)));
    if (toPdf) {
        tempFd = ::open(temp.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
        if (tempFd < 0) {
            const halvane::files::FileError error = halvane::files::FileErrorFromErrno(errno);
            halvane::files::DiscardTempFile(temp);
            return fail(halvane::PathFromBytes(halvane::files::FileErrorMessage(pdfPath, error)));
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(tempFd));
        printer.setPageSize(QPageSize(QPageSize::A4));
    } else if (named) {
        if (!QPrinterInfo::availablePrinterNames().contains(name))
            return fail(QStringLiteral("プリンター \"%1\" がありません。").arg(name));
        printer.setPrinterName(name);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        return fail(QStringLiteral("通常使うプリンターがありません。"));
    }
    ReportPrintJob job(*document);
    job.setJobName(halvane::FileNameOfPath(project));
    if (!job.Print(printer)) {
        // On a PDF the file is what failed: say which and why.
        const halvane::files::FileError error = toPdf ? halvane::files::WriteFailureOf(temp) : halvane::files::FileError::None;
        halvane::files::DiscardTempFile(temp);
        if (error != halvane::files::FileError::None)
            return fail(halvane::PathFromBytes(halvane::files::FileErrorMessage(pdfPath, error)));
        return fail(QStringLiteral("報告書を印刷できませんでした。"));
    }
    if (toPdf) {
        if (const halvane::files::FileError error = halvane::files::CommitTempFileEndingWith(temp, pdfPath, "%%EOF");
            error != halvane::files::FileError::None)
            return fail(halvane::PathFromBytes(halvane::files::FileErrorMessage(pdfPath, error)));
    }
    return 0;
}
