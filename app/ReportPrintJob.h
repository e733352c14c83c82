#pragma once
// The print protocol of the report on a QPrinter: prepare (a fresh page list
// as the viewer output builds it, counted into sheets for the print dialog),
// begin (the report font set on the printer, every page drawn once and
// measured into sheets, the range), one sheet at a time, end. The tree view
// forwards its print overrides here; the command line's print switches run
// the same job without a window.

#include <QString>

#include <memory>

class ProjectDocument;
class QPainter;
class QPrinter;
class ReportOutput;

class ReportPrintJob {
public:
    explicit ReportPrintJob(ProjectDocument& document);
    ~ReportPrintJob();
    ReportPrintJob(const ReportPrintJob&) = delete;
    ReportPrintJob& operator=(const ReportPrintJob&) = delete;

    // Builds the list over the checks included in the output and returns the
    // job's page count: the sheets of the list, continuations included.
    int OnPreparePrinting(QPrinter& printer);
    // False when the printer's resolution cannot carry the report font set
    // (a message has been shown); the job must then be cancelled. Else the
    // pages of the list are drawn and measured on the printer into the
    // sheets the job prints.
    [[nodiscard]] bool OnBeginPrinting(QPainter& painter, QPrinter& printer);
    void OnPrint(int page);
    void OnEndPrinting();

    // The whole protocol over the printer's range, as a print job named
    // after the project; false when nothing could be printed (the printer
    // refused, or the font set failed).
    [[nodiscard]] bool Print(QPrinter& printer);
    // The name the print queue shows for the job: the project's.
    void setJobName(const QString& name) { m_jobName = name; }

private:
    void buildList();

    struct Parts;
    ProjectDocument& m_document;
    std::unique_ptr<Parts> m_parts;
    QString m_jobName;
    int m_pages = 0;
    int m_maxPage = 0;
};

// Runs a print switch of the command line (arguments without the program):
// "/p PROJECT" on the default printer, "/pt PROJECT PRINTER [DRIVER PORT]" on
// the named one, a printer name ending in ".pdf" writing that file. Loads
// and calculates the project, includes the calculated checks with the input
// data and the summary, prints, and returns the exit status: 0 printed, 1
// not, with the reason on standard error (a project that cannot be opened
// and why, a project of which no check can be calculated, a PDF file that
// cannot be written and why). No window opens.
int PrintFromCommandLine(const QStringList& arguments);
// True when the arguments start with a print switch.
bool IsPrintCommandLine(const QStringList& arguments);
