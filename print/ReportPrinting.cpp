#include "print/ReportPrinting.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "platform/Messages.h"
#include "platform/draw/MeasuringDevice.h"
#include "print/PageTape.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using halvane::draw::Device;
using halvane::draw::Point;
using halvane::draw::Rect;

namespace {

constexpr char kFontSetFailed[] = "印刷用のフォントを作成できません。印刷を中止します。";

// Margins of the text area from the paper edge, in mm.
constexpr int kTopMargin = 20;
constexpr int kLeftMargin = 25;
constexpr int kBottomMargin = 10;
constexpr int kRightMargin = 10;
// The frame stands this far left of and above the text area, in mm.
constexpr int kFrameLeft = 10;
constexpr int kFrameTop = 5;
constexpr double kPenWidthMm = 0.2;

// Draws onto another device shifted up by a number of device units and keeps
// only what falls into one band of the text area: a text where its top lies,
// a line or a shape the part of it inside. A
// continuation sheet is the page drawn again through this device.
class SheetDevice : public Device {
public:
    SheetDevice(Device& target, int shift, int bandTop, int bandBottom)
        : m_target(target), m_shift(shift), m_top(bandTop), m_bottom(bandBottom) {}

    int GetDeviceCaps(halvane::draw::Capability cap) const override { return m_target.GetDeviceCaps(cap); }
    halvane::draw::FontDesc GetStockFont() const override { return m_target.GetStockFont(); }
    halvane::draw::FontDesc SelectFont(const halvane::draw::FontDesc& font) override {
        return m_target.SelectFont(font);
    }
    const halvane::draw::FontDesc& CurrentFont() const override { return m_target.CurrentFont(); }
    halvane::draw::Pen SelectPen(const halvane::draw::Pen& pen) override { return m_target.SelectPen(pen); }
    halvane::draw::Brush SelectBrush(const halvane::draw::Brush& brush) override {
        return m_target.SelectBrush(brush);
    }
    halvane::draw::BackgroundMode SetBkMode(halvane::draw::BackgroundMode mode) override {
        return m_target.SetBkMode(mode);
    }
    halvane::draw::Colour SetTextColor(halvane::draw::Colour colour) override {
        return m_target.SetTextColor(colour);
    }
    void TextOut(int x, int y, std::string_view text) override {
        if (startsInBand(y - m_shift))
            m_target.TextOut(x, y - m_shift, text);
    }
    halvane::draw::Size GetTextExtent(std::string_view text) const override { return m_target.GetTextExtent(text); }
    Point MoveTo(int x, int y) override {
        const Point old = m_position;
        m_position = {x, y};
        m_target.MoveTo(x, y - m_shift);
        return old;
    }
    Point GetCurrentPosition() const override { return m_position; }
    void LineTo(int x, int y) override {
        segment(m_position, {x, y});
        m_position = {x, y};
        m_target.MoveTo(x, y - m_shift);
    }
    void Polyline(const Point* points, int count) override {
        if (points == nullptr)
            return;
        const Point saved = m_target.GetCurrentPosition();
        for (int i = 1; i < count; ++i)
            segment(points[i - 1], points[i]);
        m_target.MoveTo(saved.x, saved.y);
    }
    // Cut to the band, so a shape that runs past a sheet's foot (a table's
    // frame) ends there and goes on, closed again, on the next sheet.
    void Polygon(const Point* points, int count) override {
        if (points == nullptr || count <= 0)
            return;
        m_shifted.assign(points, points + count);
        for (Point& p : m_shifted)
            p.y -= m_shift;
        clipToBand(true, m_top);
        clipToBand(false, m_bottom);
        if (m_shifted.size() >= 3)
            m_target.Polygon(m_shifted.data(), static_cast<int>(m_shifted.size()));
    }
    void Ellipse(const Rect& box) override {
        const int top = std::min(box.top, box.bottom) - m_shift;
        if (startsInBand(top))
            m_target.Ellipse({box.left, box.top - m_shift, box.right, box.bottom - m_shift});
    }

private:
    bool startsInBand(int y) const { return y >= m_top && y < m_bottom; }

    // Keeps the part of m_shifted on the band's side of the line y = edge
    // (below it for the top edge, above it for the bottom one).
    void clipToBand(bool top, int edge) {
        const auto in = [&](const Point& p) { return top ? p.y >= edge : p.y <= edge; };
        const auto cross = [&](const Point& a, const Point& b) {
            const double t = static_cast<double>(edge - a.y) / (b.y - a.y);
            return Point{a.x + static_cast<int>((b.x - a.x) * t), edge};
        };
        m_clipped.clear();
        const size_t n = m_shifted.size();
        for (size_t i = 0; i < n; ++i) {
            const Point& a = m_shifted[i];
            const Point& b = m_shifted[(i + 1) % n];
            if (in(a))
                m_clipped.push_back(a);
            if (in(a) != in(b))
                m_clipped.push_back(cross(a, b));
        }
        m_shifted.swap(m_clipped);
    }

    // The part of a segment inside the band, shifted; nothing when it lies
    // wholly outside.
    void segment(Point a, Point b) {
        a.y -= m_shift;
        b.y -= m_shift;
        if (a.y > b.y)
            std::swap(a, b);
        if (b.y < m_top || a.y > m_bottom)
            return;
        const auto at = [&](int y) {
            const double t = static_cast<double>(y - a.y) / (b.y - a.y);
            return Point{a.x + static_cast<int>((b.x - a.x) * t), y};
        };
        const Point from = a.y < m_top ? at(m_top) : a;
        const Point to = b.y > m_bottom ? at(m_bottom) : b;
        m_target.MoveTo(from.x, from.y);
        m_target.LineTo(to.x, to.y);
    }

    Device& m_target;
    int m_shift;
    int m_top;
    int m_bottom;
    Point m_position;
    std::vector<Point> m_shifted;
    std::vector<Point> m_clipped;
};

// The pen a sheet's text area is drawn with.
halvane::draw::Pen sheetPen(const CPrintPage& page) {
    return {halvane::draw::PenStyle::Solid, std::max(1, page.MmToDeviceYReal(kPenWidthMm)), 0};
}


} // namespace

std::vector<PrintSheet> CutSheets(const CPrintPage& page, int height, int sheetHeight) {
    const int top = page.GetPrintArea().top;
    const int end = top + height;
    std::vector<PrintSheet> sheets;
    int start = top;
    const CPrintPage::TableSpan* goingOn = nullptr;   // the table the sheet before broke
    do {
        // A repeated header takes its lines from the sheet; one that would
        // take most of it is not repeated.
        const int repeat = goingOn != nullptr && goingOn->body - goingOn->top < sheetHeight / 2
                               ? goingOn->body - goingOn->top
                               : 0;
        int cut = start + sheetHeight - repeat;
        // Before a kept span the cut would split, and before a table whose
        // header and first row would not stay together; a move may land in
        // another span, so again until it holds.
        for (int round = 0; cut < end && round < 8; ++round) {
            const int was = cut;
            for (const CPrintPage::KeepSpan& k : page.keepSpans()) {
                if (k.top > start && k.top < cut && k.bottom > cut)
                    cut = k.top;
            }
            for (const CPrintPage::TableSpan& t : page.tableSpans()) {
                const int line = t.top + t.lead;
                if (line > start && line < cut && cut < t.firstRow + t.lead)
                    cut = line;
            }
            if (cut == was)
                break;
        }
        PrintSheet sheet{0, static_cast<int>(sheets.size()), start - top, 0};
        if (goingOn != nullptr && repeat > 0) {
            sheet.headerFrom = goingOn->top;
            sheet.headerHeight = repeat;
        }
        goingOn = nullptr;
        if (cut < end) {
            // A cut through a table's body falls between two of its rows.
            for (const CPrintPage::TableSpan& t : page.tableSpans()) {
                if (cut - t.lead <= t.body || cut - t.lead >= t.bottom || t.rowHeight <= 0)
                    continue;
                int rule = t.top + (cut - t.lead - t.top) / t.rowHeight * t.rowHeight;
                // No row alone under the repeated header: the row above goes
                // with it while one stays with the header above the cut.
                if (t.bottom - rule < 2 * t.rowHeight && rule - t.rowHeight >= t.firstRow)
                    rule -= t.rowHeight;
                if (rule + t.lead > start) {
                    cut = rule + t.lead;
                    sheet.closeLeft = t.left;
                    sheet.closeRight = t.right;
                    goingOn = &t;
                }
                break;
            }
        }
        sheet.height = cut - start;
        sheets.push_back(sheet);
        start = cut;
    } while (start < end);
    return sheets;
}

std::string FormatPageNumber(int page, int total, int style, int filled) {
    char text[64] = "";
    const bool f = filled != 0;
    switch (style) {
    case 0: std::snprintf(text, sizeof text, f ? "%d" : "   ", page); break;
    case 1: std::snprintf(text, sizeof text, f ? "- %d -" : "-   -", page); break;
    case 2:
        if (f)
            std::snprintf(text, sizeof text, "%2d / %2d", page, total);
        else
            std::snprintf(text, sizeof text, "/");
        break;
    case 3:
        if (f)
            std::snprintf(text, sizeof text, "- %2d / %2d -", page, total);
        else
            std::snprintf(text, sizeof text, "-  /  -");
        break;
    case 4: std::snprintf(text, sizeof text, f ? "P.%2d" : "P.  ", page); break;
    case 5: std::snprintf(text, sizeof text, f ? "Page.%2d" : "Page.  ", page); break;
    case 6: std::snprintf(text, sizeof text, f ? "PAGE.%2d" : "PAGE.  ", page); break;
    default: break;
    }
    return text;
}

PrintPageRange ResolvePrintRange(const SOutputItemSelection& options, int maxPage, bool viewerOutput,
                                 PrintPageRange job) {
    if (viewerOutput)
        return job;
    PrintPageRange r;
    r.from = maxPage < options.fromPage ? maxPage : (options.fromPage != 0 ? options.fromPage : 1);
    r.to = maxPage < options.toPage ? maxPage : (options.toPage != 0 ? options.toPage : maxPage);
    return r;
}

int PrintPageLabel(const SOutputItemSelection& options, int currentPage, bool viewerOutput) {
    return viewerOutput ? currentPage : options.firstPageNumber + currentPage - 1;
}

int WalkPrintPage(PrintItemContext& context, const PrintItemTable& table, const SReportItem* items, int count,
                  int page) {
    int walked = 0;
    for (int i = 0; i < count && items != nullptr; ++i) {
        const SReportItem& item = items[i];
        if (item.page != page) {
            if (walked > 0)
                break;
            continue;
        }
        ++walked;
        table.Dispatch(context, item);
    }
    return walked;
}

ReportPrinting::ReportPrinting(ProjectDocument& document, const PrintItemTable& table)
    : m_document(document), m_table(table) {}

ReportPrinting::~ReportPrinting() = default;

PrintSheet ReportPrinting::sheet(int number) const {
    if (number < 1 || number > sheetCount())
        return {0, 0, 0, 0};
    return m_sheets[static_cast<size_t>(number - 1)];
}

void ReportPrinting::walkPage(Device& dc, CPrintPage& page, int pageNumber) {
    int y = page.GetPrintArea().top;
    PrintItemContext context{dc, page, page.GetColumnX(8), page.GetColumnX(12), page.GetColumnX(16), &y, m_document};
    WalkPrintPage(context, m_table, m_document.m_reportItems, m_itemCount, pageNumber);
}

int ReportPrinting::MeasureSheets(const halvane::draw::PageMetrics& metrics, int itemCount, int pages) {
    halvane::draw::MeasuringDevice dc(metrics);
    return MeasureSheets(dc, itemCount, pages);
}

int ReportPrinting::MeasureSheets(Device& dc, int itemCount, int pages) {
    m_itemCount = std::clamp(itemCount, 0, kMaxReportItems);
    m_sheets.clear();
    m_pageChecks.clear();
    m_tape = std::make_unique<PageTape>();
    pages = std::max(pages, 1);
    CPrintFontSet fonts;
    const bool fontsReady = fonts.SetupFonts(dc, kReportFontSize, kMinchoFace, kReportScriptSize,
                                             kReportLargeSize, kReportLineFactor) == 1;
    PageTapeRecorder tape(*m_tape, dc);
    for (int p = 1; p <= pages && fontsReady; ++p) {
        // The state a sheet starts its page in (PrintSheetAt).
        CPrintPage page(&fonts);
        const halvane::draw::FontScope font(tape, fonts.GetBaseFont());
        const halvane::draw::PenScope pen(tape, sheetPen(page));
        PrintInfo info;
        info.drawRect = {0, 0, dc.GetDeviceCaps(halvane::draw::Capability::HorzRes),
                         dc.GetDeviceCaps(halvane::draw::Capability::VertRes)};
        info.currentPage = p;
        page.SetPrintArea(tape, info, kTopMargin, kLeftMargin, kBottomMargin, kRightMargin);
        const halvane::draw::BkModeScope transparent(tape, halvane::draw::BackgroundMode::Transparent);
        const int top = page.GetPrintArea().top;
        tape.MoveTo(page.GetPrintArea().left, top);
        tape.BeginPage();
        walkPage(tape, page, p);
        m_pageChecks.push_back(lastCheckThrough(p));
        // What was drawn decides, not the running y: a trailing blank line
        // past the last sheet line must not make an empty sheet.
        const int lh = std::max(1, page.LineHeight());
        const int lines = (m_tape->lowestDrawn(p - 1, top) - top + lh - 1) / lh;
        // A page taller than a sheet goes on over sheets (CutSheets).
        for (PrintSheet sheet : CutSheets(page, lines * lh, kLinesPerSheet * lh)) {
            sheet.page = p;
            m_sheets.push_back(sheet);
        }
    }
    // Without the font set nothing was drawn: a sheet per page.
    for (int p = 1; p <= pages && !fontsReady; ++p)
        m_sheets.push_back({p, 0, 0, 0});
    return sheetCount();
}

bool ReportPrinting::BeginPrinting(Device& dc) {
    auto fonts = std::make_unique<CPrintFontSet>();
    if (fonts->SetupFonts(dc, kReportFontSize, kMinchoFace, kReportScriptSize, kReportLargeSize,
                          kReportLineFactor) != 1) {
        halvane::ShowMessage(kFontSetFailed, {}, halvane::MessageButtons::Ok, halvane::MessageIcon::Error);
        return false;
    }
    m_fonts = std::move(fonts);
    return true;
}

void ReportPrinting::EndPrinting() {
    m_fonts.reset();
    m_tape.reset();
}

int ReportPrinting::checkOfPage(int page) const {
    for (int i = 0; i < m_itemCount; ++i) {
        const SReportItem& item = m_document.m_reportItems[i];
        if (item.page == page)
            return std::clamp(item.check, 0, kDesignCheckCount - 1);
    }
    // A page without entries goes on in the check of the pages before it.
    if (page > 1 && page - 1 <= static_cast<int>(m_pageChecks.size()))
        return m_pageChecks[static_cast<size_t>(page - 2)];
    return std::clamp(g_CurrentCheck, 0, kDesignCheckCount - 1);
}

int ReportPrinting::lastCheckThrough(int page) const {
    int check = std::clamp(g_CurrentCheck, 0, kDesignCheckCount - 1);
    for (int i = 0; i < m_itemCount; ++i) {
        const SReportItem& item = m_document.m_reportItems[i];
        if (item.page >= 1 && item.page <= page)
            check = std::clamp(item.check, 0, kDesignCheckCount - 1);
    }
    return check;
}

void ReportPrinting::drawDecoration(Device& dc, CPrintPage& page, const SOutputItemSelection& options,
                                    int sheetNumber, int maxPage) const {
    const bool viewerOutput = m_document.m_viewerOutput != 0;
    if (options.mode == 2)
        return;
    const Rect& area = page.GetPrintArea();
    if (options.drawFrame != 0) {
        const int left = area.left - page.MmToDeviceX(kFrameLeft);
        const int top = area.top - page.MmToDeviceY(kFrameTop);
        const Point frame[5] = {{left, top}, {area.right, top}, {area.right, area.bottom}, {left, area.bottom},
                                {left, top}};
        dc.Polyline(frame, 5);
    }
    if (options.pageNumbers == 0)
        return;
    const int label = PrintPageLabel(options, sheetNumber, viewerOutput);
    const int total = viewerOutput || options.totalPages == 0 ? maxPage : options.totalPages;
    const std::string text = FormatPageNumber(label, total, options.pageNumberStyle, options.pageNumberFill);
    if (text.empty())
        return;
    constexpr int kCentred = 0;
    constexpr int kRight = 4;
    switch (options.pageNumberPosition) {
    case 0: page.PrintPageFooter(dc, text, kCentred); break;
    case 1: page.PrintPageFooter(dc, text, kRight); break;
    case 2: page.PrintPageHeader(dc, text, kCentred); break;
    case 3: page.PrintPageHeader(dc, text, kRight); break;
    default: break;
    }
}

void ReportPrinting::PrintSheetAt(Device& dc, const Rect& drawRect, int sheetNumber, int maxPage) {
    if (!m_fonts)
        return;
    const PrintSheet where = sheet(sheetNumber);
    CPrintPage page(m_fonts.get());
    const halvane::draw::FontScope font(dc, m_fonts->GetBaseFont());
    const halvane::draw::PenScope pen(dc, sheetPen(page));
    PrintInfo info;
    info.drawRect = drawRect;
    info.currentPage = sheetNumber;
    page.SetPrintArea(dc, info, kTopMargin, kLeftMargin, kBottomMargin, kRightMargin);
    page.MoveToCurrentPoint(dc);
    const halvane::draw::BkModeScope transparent(dc, halvane::draw::BackgroundMode::Transparent);
    // A sheet is framed and numbered by the options of the check it shows;
    // the check the previous sheet left current would put check 1's options
    // on the first page of check 2.
    drawDecoration(dc, page, m_document.m_itemSelection[checkOfPage(where.page)], sheetNumber, maxPage);
    if (where.page < 1)
        return;

    const int top = page.GetPrintArea().top;
    const int sheetHeight = kLinesPerSheet * page.LineHeight();
    const int shift = where.height > 0 ? where.offset : where.part * sheetHeight;
    const int height = where.height > 0 ? where.height : sheetHeight;
    if (m_tape && where.page <= m_tape->pageCount()) {
        // The rules of a table stand a little above its lines: a band
        // starting or ending between two rows reaches up to the rule.
        const int lead = page.LineHeight() / 7;
        const int header = where.headerHeight;
        if (header > 0) {
            SheetDevice headerDc(dc, where.headerFrom + lead - top, top - lead, top + header - lead);
            m_tape->replay(where.page - 1, headerDc);
        }
        const bool closes = where.closeRight > where.closeLeft;
        const int bottom = std::min(top + header + height - (closes ? lead : 0), page.GetPrintArea().bottom);
        SheetDevice sheetDc(dc, shift - header, top + header - (header > 0 ? lead : 0), bottom);
        m_tape->replay(where.page - 1, sheetDc);
        if (closes) {
            dc.MoveTo(where.closeLeft, bottom);
            dc.LineTo(where.closeRight, bottom);
        }
        return;
    }
    SheetDevice sheetDc(dc, shift, top, std::min(top + height, page.GetPrintArea().bottom));
    // A page the measurement could not draw (no font set on its device).
    sheetDc.MoveTo(page.GetPrintArea().left, top + shift);
    walkPage(sheetDc, page, where.page);
}
