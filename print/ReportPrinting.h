#pragma once
// Printing the report sheet by sheet: the page-number text, the print
// range, the page label, the frame and number of a sheet, and the walk of a
// page's entries through the print-item table. A page of the list that runs
// past the last line of a sheet continues on further sheets, drawn shifted
// up a sheet's lines at a time and clipped to the text area, so nothing
// printed is cut off (a table broken between sheets is closed on the one
// and its header repeated on the next); the job counts and numbers sheets.
// Each page is drawn once, when the sheets are measured, and its sheets
// replay that drawing.

#include "platform/draw/Device.h"

#include <memory>
#include <string>
#include <vector>

class CPrintFontSet;
class CPrintPage;
class PageTape;
class PrintItemTable;
class ProjectDocument;
struct PrintItemContext;
struct SOutputItemSelection;
struct SReportItem;

// Lines of the text area a sheet holds; the list pages by the same count.
constexpr int kLinesPerSheet = 56;

// The page number in one of the seven styles; "" for any other style, so
// that a bad style prints no number.
std::string FormatPageNumber(int page, int total, int style, int filled);

struct PrintPageRange {
    int from = 1;
    int to = 0;
    friend bool operator==(const PrintPageRange&, const PrintPageRange&) = default;
};

// The range the check's options ask for on a job of maxPage sheets; while
// the list is the viewer output's, the job's own range stands.
PrintPageRange ResolvePrintRange(const SOutputItemSelection& options, int maxPage, bool viewerOutput,
                                 PrintPageRange job);

// The number a sheet carries: the sheet itself for the viewer output's
// list, else counted on from the check's first page number.
int PrintPageLabel(const SOutputItemSelection& options, int currentPage, bool viewerOutput);

// Dispatches the entries of one page (they are contiguous) and stops at the
// first entry of another page met after them; the current check is left as
// it was. Returns how many entries were walked.
int WalkPrintPage(PrintItemContext& context, const PrintItemTable& table, const SReportItem* items, int count,
                  int page);

// Which page of the list a sheet shows, and which of its sheets it is.
// offset and height (device units) place the sheet's band on its page; a
// height of 0 is a full sheet at part's place. A sheet that goes on with a
// table broken on the sheet before repeats its header rows first (the band
// of the page from headerFrom, headerHeight high) and shows its own band
// below them; a sheet that ends inside a table closes it with a rule from
// closeLeft to closeRight at its band's foot.
struct PrintSheet {
    int page = 1;
    int part = 0;
    int offset = 0;
    int height = 0;
    int headerFrom = 0;
    int headerHeight = 0;
    int closeLeft = 0;
    int closeRight = 0;
};

// The sheets a page drawn height device units tall goes over, each cut a
// sheet's height down unless that cuts a kept span (then before it, so no
// sheet ends on a heading or inside a formula) or a table's header from its
// first row (then before the table); a cut through a table's body falls
// between two rows and the next sheet repeats the header. page is the
// sheet's page writer after the page was drawn; the sheets' page is 0.
std::vector<PrintSheet> CutSheets(const CPrintPage& page, int height, int sheetHeight);

class ReportPrinting {
public:
    using Device = halvane::draw::Device;

    ReportPrinting(ProjectDocument& document, const PrintItemTable& table);
    ~ReportPrinting();
    ReportPrinting(const ReportPrinting&) = delete;
    ReportPrinting& operator=(const ReportPrinting&) = delete;

    // Draws every page of the list (its first itemCount entries, pages
    // pages) once, laid out as on dc but kept for the sheets rather than
    // drawn on it, and measures it in lines; returns the sheet count, at
    // least 1. The sheets are printed as measured: measure on the device the
    // job prints on, or on one with its metrics.
    int MeasureSheets(Device& dc, int itemCount, int pages);
    // The same on a measuring device of the given metrics.
    int MeasureSheets(const halvane::draw::PageMetrics& metrics, int itemCount, int pages);
    int sheetCount() const { return static_cast<int>(m_sheets.size()); }
    PrintSheet sheet(int number) const;

    // The report font set on the job's device. False when the device's
    // resolution cannot carry it: a message has been shown and the job must
    // be cancelled.
    [[nodiscard]] bool BeginPrinting(Device& dc);
    // One sheet (1-based) of a job of maxPage sheets, in the device's draw
    // rectangle. Does nothing outside BeginPrinting / EndPrinting.
    void PrintSheetAt(Device& dc, const halvane::draw::Rect& drawRect, int sheetNumber, int maxPage);
    // Ends the job and lets the measured drawing go.
    void EndPrinting();
    bool printing() const { return m_fonts != nullptr; }

private:
    // The check whose options frame and number a sheet: that of the first
    // entry of the sheet's page, else that of the last entry on a page
    // before it, else the check current now.
    int checkOfPage(int page) const;
    // The check of the last entry listed on pages 1 to page (the list runs
    // in page order); the current check when there is none.
    int lastCheckThrough(int page) const;
    void drawDecoration(Device& dc, class CPrintPage& page, const SOutputItemSelection& options, int sheetNumber,
                        int maxPage) const;
    void walkPage(Device& dc, CPrintPage& page, int pageNumber);

    ProjectDocument& m_document;
    const PrintItemTable& m_table;
    std::unique_ptr<CPrintFontSet> m_fonts;
    std::vector<PrintSheet> m_sheets{PrintSheet{}};
    // The pages as measured, and for each the check of the last entry on it
    // or before it.
    std::unique_ptr<PageTape> m_tape;
    std::vector<int> m_pageChecks;
    int m_itemCount = 0;
};

// The report font set's arguments.
constexpr int kReportFontSize = 96;
constexpr int kReportScriptSize = 72;
constexpr int kReportLargeSize = 120;
constexpr double kReportLineFactor = 1.4;
