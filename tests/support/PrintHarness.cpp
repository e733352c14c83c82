#include "tests/support/PrintHarness.h"

#include "content/pages/ReportPageList.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "tests/support/RecordingDevice.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

struct KeptException {
    int firstCode;
    int lastCode;
    const char* reason;
    bool (*applies)() = nullptr;   // nullptr: always
};

// A pile designed about one axis lists only the strong-axis entry of the
// moment section, which counts the axis subheading it then leaves out.
bool pileOnOneAxis() { return g_CalcConditions.pileStressCheck != 2; }
// With both axes the weak-axis entry opens a page of its own and prints the
// blank line its word asks for, which the list does not count.
bool pileOnBothAxes() { return g_CalcConditions.pileStressCheck == 2; }
// Items whose printed height is not their counted one, and why that is right.
constexpr KeptException kKeptExceptions[] = {
    {1000, 1011, "an input-data item fills its page: the list moves to a new page after it and counts no height"},
    {351, 352, "the pile dead-reaction parts count one spare line below their legend"},
    {609, 609, "the pile moment section of one axis counts the axis subheading it does not print", pileOnOneAxis},
    {609, 609, "the weak-axis pile moment entry prints a trailing blank line the list does not count", pileOnBothAxes},
    {35, 35, "an arbitrary-load influence section counts two spare lines under its girder table when that column "
             "is the taller"},
    {555, 555, "a member's bearing calculation leaves the blank line the list counts after it to the section "
               "that follows, which opens with one"},
};

constexpr int kTop = 1000;
constexpr int kDpi = 600;
// Right and bottom edges of the text area no drawn entry reaches.
constexpr int kFar = 1 << 20;

int lowestDrawn(const halvane::draw::RecordingDevice& dc) {
    int lowest = kTop;
    for (const auto& call : dc.Calls()) {
        for (const auto& p : call.points) {
            const int bottom = call.kind == halvane::draw::CallKind::Text ? p.y + std::abs(call.font.height) : p.y;
            lowest = std::max(lowest, bottom);
        }
    }
    return lowest;
}

} // namespace

const char* KeptPrintHeightException(int code) {
    for (const KeptException& k : kKeptExceptions) {
        if (code >= k.firstCode && code <= k.lastCode && (k.applies == nullptr || k.applies()))
            return k.reason;
    }
    return nullptr;
}

std::vector<PrintHeightFinding> CheckPrintedHeights(ReportPageList& report, const PrintItemTable& table,
                                                    const PrintedEntryVisitor& visit) {
    std::vector<PrintHeightFinding> findings;
    const ProjectDocument& doc = report.document();
    const int savedCheck = g_CurrentCheck;
    const int count = std::clamp(report.reportItemCount(), 0, kMaxReportItems);
    for (int i = 0; i < count; ++i) {
        const SReportItem& item = doc.m_reportItems[i];
        halvane::draw::RecordingDevice dc(halvane::draw::PageMetrics{kDpi, kDpi});
        CPrintFontSet fonts;
        if (fonts.SetupFonts(dc, 96, kMinchoFace, 72, 120, 1.4) != 1)
            break;
        CPrintPage page(&fonts);
        dc.SelectFont(fonts.GetBaseFont());
        if (!PlaceTextArea(page, {kTop, kTop, kFar, kFar}))
            break;
        int y = kTop;
        g_CurrentCheck = std::clamp(item.check, 0, kDesignCheckCount - 1);
        PrintItemContext context{dc, page, page.GetColumnX(8), page.GetColumnX(12), page.GetColumnX(16), &y, doc};
        if (!table.Dispatch(context, item))
            continue;   // the entry prints nothing
        if (visit)
            visit(i, dc, fonts);

        PrintHeightFinding f;
        f.entry = i;
        f.code = item.itemCode;
        const ReportItemHeight counted = report.itemHeight(i);
        f.countedLines = counted.lines;
        f.countedBlank = counted.blank;
        const int lh = page.LineHeight();
        f.advancedLines = lh > 0 && (y - kTop) % lh == 0 ? (y - kTop) / lh : -1;
        f.drawsBelow = lowestDrawn(dc) > y;
        f.keptReason = KeptPrintHeightException(item.itemCode);
        // Items 33, 34 (part 0 of an L load) and 36 count 0 and print nothing.
        if (f.keptReason == nullptr && f.countedLines == 0 && f.advancedLines == 0 && !f.drawsBelow)
            f.keptReason = "an entry of no height prints nothing, not even the blank line the list keeps after it";
        findings.push_back(f);
    }
    g_CurrentCheck = savedCheck;
    return findings;
}

bool PlaceTextArea(CPrintPage& page, const halvane::draw::Rect& area) {
    // Margins of whole millimetres just past the corner; the border makes up
    // the rest, and the printable width and height end the area.
    int left = 1;
    while (page.MmToDeviceX(left) <= area.left)
        ++left;
    int top = 1;
    while (page.MmToDeviceY(top) <= area.top)
        ++top;
    const int offX = page.MmToDeviceX(left) - area.left;
    const int offY = page.MmToDeviceY(top) - area.top;
    halvane::draw::RecordingDevice printer(halvane::draw::PageMetrics{
        96, 96, area.right + offX, area.bottom + offY, offX, offY, area.right, area.bottom});
    PrintInfo info;
    return page.SetPrintArea(printer, info, top, left, 0, 0) == area;
}

bool IsFontOfSet(const CPrintFontSet& fonts, const halvane::draw::FontDesc& font) {
    const halvane::draw::FontDesc* const set[] = {
        &fonts.GetBaseFont(),   &fonts.GetGothicFont(),         &fonts.GetVerticalFont(),
        &fonts.GetItalicFont(), &fonts.GetVerticalItalicFont(), &fonts.GetScriptFont(),
        &fonts.GetVerticalScriptFont(), &fonts.GetLargeGothicFont(), &fonts.GetSmallScriptFont()};
    return std::any_of(std::begin(set), std::end(set), [&](const halvane::draw::FontDesc* f) { return *f == font; });
}

SReportItem ListedEntry(int code, const int* words, int check) {
    SReportItem entry{};
    entry.itemCode = code;
    entry.check = check;
    std::copy_n(words, std::size(entry.words), entry.words);
    return entry;
}
