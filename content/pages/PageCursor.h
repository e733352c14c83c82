#pragma once
// The paging rule every page builder applies. A page holds 56 lines; each
// listed item adds its height to the running count of the page, starts a new
// page when the count passes 56 (or at a chapter heading), and takes one
// trailing blank line while the page still has room for it.

#include "content/items/ReportItems.h"

class ProjectDocument;
class ReportPageList;

// What the page list counted for an entry: its height in lines and whether a
// trailing blank line was counted after it. Printing holds each drawn item
// to it.
struct ReportItemHeight {
    int lines = 0;
    int blank = 0;
};

extern int g_CommonInputListed;

class PageCursor {
public:
    // entry and page are the list's shared counters; the running count of a
    // check starts at 0. Each appended entry's counted height is kept in the
    // report's list beside the items.
    PageCursor(ReportPageList& report, int* entry, int* page, int check);

    // Places an item of height lines: returns its blank-line flag (1 when a
    // trailing blank line was counted). takesBlank is false for the check
    // title and chapter headings; newPage starts the item on a new page.
    int place(int height, bool takesBlank, bool newPage = false);
    // Appends an entry on the current page, with the height of the last
    // place() (0 when nothing was placed since the previous entry). Entries past the end of the
    // list are dropped; the entry counter still advances so that the
    // overflow shows in the count.
    void append(int kind, ReportItem item, int word1 = 0, int word2 = 0, int word3 = 0, int word4 = 0,
                int word5 = 0);
    // The same with the words an item family packed.
    void append(int kind, ReportItem item, const ItemWords& words) {
        append(kind, item, words[0], words[1], words[2], words[3], words[4]);
    }

    // Starts the next page: the running count becomes 0.
    void advancePage();

    // Section numbering of a top-level builder: both indexes start at -1.
    // keepSubsection leaves the subsection index as it is.
    void openSection(bool keepSubsection = false);
    void openSubsection();

    int section() const { return m_section; }
    int subsection() const { return m_subsection; }
    // The blank-line flag of the last item that took the blank-line step.
    int lastBlank() const { return m_lastBlank; }

    int running() const { return m_running; }
    int page() const { return *m_page; }
    int check() const { return m_check; }

private:
    // The last entry when it shows headings alone: the next item that
    // starts a new page takes it along, or, when the heading opened its
    // page, starts under it; so no page ends on a heading whose text stands
    // overleaf.
    struct HeldHeading {
        int entry = -1;
        int lines = 0;   // with its trailing blank line
        bool opensPage = false;
    };

    ReportPageList& m_report;
    ProjectDocument& m_document;
    HeldHeading m_held;
    int m_lastPage = 0;   // the page of the last entry appended (0: none yet)
    ReportItemHeight m_placed;
    int* m_entry;
    int* m_page;
    int m_check;
    int m_running = 0;
    int m_section = -1;
    int m_subsection = -1;
    int m_lastBlank = 0;
};
