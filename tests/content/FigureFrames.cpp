#include "tests/content/FigureFrames.h"

#include "content/items/ListedItem.h"
#include "data/ProjectDocument.h"
#include "platform/draw/Device.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/FrameStyle.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"
#include "print/ReportPrinting.h"
#include "report/document/ReportOutput.h"
#include "report/figures/SheetFigureFile.h"
#include "tests/support/PrintHarness.h"
#include "tests/support/RecordingDevice.h"
#include "viewer/model/DxfFigure.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace figure_frames {

namespace {

using halvane::figure::FigureOutput;
using halvane::figure::FigurePage;
using halvane::figure::PageFigure;

// The printed report's page: its fonts and a text area from a corner of
// the device, at a printer's resolution.
constexpr int kDpi = 600;
constexpr int kCorner = 1000;
constexpr int kFar = 1 << 20;
// A line may touch its frame: a pen's width and the barb of an arrow head
// (0.3 mm) standing on the frame's edge, 0.4 mm at this resolution.
constexpr int kDeviceSlack = 9;
// The viewer's drawing units are whole numbers; a rounded end may lie one
// past the sheet.
constexpr double kSheetSlack = 1.0;

std::string at(double x, double y) { return std::to_string(x) + ", " + std::to_string(y); }

std::string frameText(const halvane::draw::Rect& r) {
    return "frame " + at(r.left, r.top) + " to " + at(r.right, r.bottom);
}

std::string viewName(const PageFigure& f, std::size_t view) {
    return "view " + std::to_string(view) + " (" + f.file + ")";
}

// The first drawn point of calls (from first on) outside r, or "".
std::string outsideFrame(const std::vector<halvane::draw::DrawCall>& calls, std::size_t first,
                         const halvane::draw::Rect& r) {
    using halvane::draw::CallKind;
    for (std::size_t i = first; i < calls.size(); ++i) {
        const halvane::draw::DrawCall& call = calls[i];
        if (call.kind == CallKind::Text)
            continue;
        for (const halvane::draw::Point& p : call.points)
            if (p.x < r.left - kDeviceSlack || p.x > r.right + kDeviceSlack || p.y < r.top - kDeviceSlack ||
                p.y > r.bottom + kDeviceSlack)
                return "a line at " + at(p.x, p.y) + " outside its " + frameText(r);
    }
    return "";
}

bool inside(const viewer::DxfBounds& b, double x, double y) {
    return x >= b.minX - kSheetSlack && x <= b.maxX + kSheetSlack && y >= b.minY - kSheetSlack &&
           y <= b.maxY + kSheetSlack;
}

// The viewer hangs a reaction's influence line under its sheet, its base
// line this far under the beam line and its ordinate 1.0 this far under
// that: the deepest any ordinate may reach.
constexpr double kInfluenceBaseDrop = 100.0;
constexpr double kInfluenceUnitDepth = 150.0;

// The first line end, vertex, solid corner or circle of figure outside its
// sheet (below it down to the influence line's depth where the view hangs
// one under its beam line beamY), or "".
std::string outsideSheet(const viewer::DxfFigure& figure, bool influence, double beamY) {
    viewer::DxfBounds b = figure.extents;
    if (b.empty)
        return "a file without its sheet";
    if (influence)
        b.minY = std::min(b.minY, beamY - kInfluenceBaseDrop - kInfluenceUnitDepth);
    const std::string sheet =
        " outside its sheet " + at(b.minX, b.minY) + " to " + at(b.maxX, b.maxY);
    for (const std::vector<viewer::DxfPoint>* points : {&figure.lines, &figure.solids})
        for (const viewer::DxfPoint& p : *points)
            if (!inside(b, p.x, p.y))
                return "a line at " + at(p.x, p.y) + sheet;
    for (const viewer::DxfPolyline& line : figure.polylines)
        for (const viewer::DxfPoint& p : line.points)
            if (!inside(b, p.x, p.y))
                return "a polyline at " + at(p.x, p.y) + sheet;
    for (std::size_t i = 0; i < figure.circles.size() && i < figure.radii.size(); ++i) {
        const viewer::DxfPoint& c = figure.circles[i];
        const double r = figure.radii[i];
        if (!inside(b, c.x - r, c.y - r) || !inside(b, c.x + r, c.y + r))
            return "a circle at " + at(c.x, c.y) + sheet;
    }
    return "";
}

} // namespace

std::string PrintedPageFault(const content::FigureRequest& request, int lines,
                             const halvane::figure::FigureRecords& records) {
    FigurePage page;
    if (!halvane::figure::BuildFigurePage(page, request, lines, FigureOutput::Print, records))
        return "";
    halvane::draw::RecordingDevice dc(halvane::draw::PageMetrics{kDpi, kDpi});
    CPrintFontSet fonts;
    if (fonts.SetupFonts(dc, kReportFontSize, kMinchoFace, kReportScriptSize, kReportLargeSize, kReportLineFactor) != 1)
        return "the report's fonts are not set up";
    CPrintPage reportPage(&fonts);
    dc.SelectFont(fonts.GetBaseFont());
    if (!PlaceTextArea(reportPage, {kCorner, kCorner, kFar, kFar}))
        return "the report's text area is not placed";
    // The frames as the printed page reserves them from the block's first
    // line (a frame that yields its bottom to its caption is painted into
    // less, within this), then each view on the page's figure fonts.
    std::vector<halvane::draw::Rect> frames;
    for (const PageFigure& f : page.figures) {
        int y = kCorner;
        reportPage.AdvanceLines(&y, f.frame.line);
        frames.push_back(
            reportPage.TakeTextRect(reportPage.GetColumnX(f.frame.column), &y, f.frame.width, f.frame.height));
    }
    std::optional<FigureSetup> setup;
    if (page.fonts == halvane::figure::FrameFonts::Figure)
        setup.emplace(dc);
    else if (page.fonts == halvane::figure::FrameFonts::Outline)
        setup.emplace(dc, FigureSetup::kFigureSize, FigureSetup::kShapeFigureSize);
    CPrintPage& on = setup ? setup->page() : reportPage;
    for (std::size_t i = 0; i < page.figures.size(); ++i) {
        const PageFigure& f = page.figures[i];
        DeviceFigureStyle style;
        if (!f.drawn || !FrameFigureStyle(dc, on, f, frames[i], style, reportPage.LineHeight()))
            continue;
        const std::size_t first = dc.Calls().size();
        PaintFigureOnDevice(dc, f.model, style);
        PaintBeamInfluence(dc, f.model, style);
        if (std::string why = outsideFrame(dc.Calls(), first, frames[i]); !why.empty())
            return "printed " + viewName(f, i) + ": " + why;

    }
    return "";
}

std::string ViewerPageFault(const content::FigureRequest& request, int lines,
                            const halvane::figure::FigureRecords& records, const std::string& folder) {
    FigurePage page;
    if (!halvane::figure::BuildFigurePage(page, request, lines, FigureOutput::Viewer, records))
        return "";
    for (std::size_t i = 0; i < page.figures.size(); ++i) {
        const PageFigure& f = page.figures[i];
        if (!f.drawn)
            continue;
        std::string path;
        if (WriteFigureFile(path, folder, f) != FigureStatus::Written)
            return "viewer " + viewName(f, i) + ": not written";
        viewer::DxfFigure read;
        if (viewer::LoadDxfFigure(path, read) != viewer::DxfStatus::Ok)
            return "viewer " + viewName(f, i) + ": not read back";
        if (std::string why = outsideSheet(read, f.model.Influence() != nullptr, f.placement.originY); !why.empty())
            return "viewer " + viewName(f, i) + ": " + why;
    }
    return "";
}

bool WalkReportFigures(ProjectDocument& doc, const std::string& folder, const std::string& project,
                       FaultsByFigure& faults, std::map<int, int>& pages) {
    doc.m_viewerOutput = 1;
    doc.m_outputInputData = 1;
    doc.m_outputSummary = 0;
    ReportOutput report(doc);
    report.BuildPageList();
    bool failed = false;
    for (int i = 0; i < report.reportItemCount() && i < kMaxReportItems; ++i) {
        const SReportItem& entry = doc.m_reportItems[i];
        for (const ReportOutputKind output : {ReportOutputKind::Printed, ReportOutputKind::Viewer}) {
            const ListedItem item(doc, entry, output);
            if (!item.shown())
                continue;
            for (const content::Block& b : item.content().blocks()) {
                if (b.kind != content::BlockKind::Figure)
                    continue;
                const bool printed = output == ReportOutputKind::Printed;
                const int figure = static_cast<int>(b.figure.figure);
                std::string& first = faults[{figure, printed}];
                if (!first.empty())
                    continue;   // one project to look at per figure and output
                const halvane::figure::FigureRecords records = halvane::figure::ProjectFigureRecords(b.figure.check);
                const std::string fault = printed ? PrintedPageFault(b.figure, b.count, records)
                                                  : ViewerPageFault(b.figure, b.count, records, folder);
                ++pages[figure];
                if (fault.empty())
                    continue;
                failed = true;
                first = project + ", item " + std::to_string(entry.itemCode) + " of check " +
                        std::to_string(entry.check) + ": " + fault;
            }
        }
    }
    return failed;
}

} // namespace figure_frames
