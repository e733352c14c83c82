// A project opened, calculated with every check and printed with everything
// ticked, sheet by sheet on the recording device, as the print switches do.
// Nothing may be drawn far off the sheet: a figure whose extents are absurd
// is left out.

#include "data/ProjectDocument.h"
#include "fuzz/FuzzSupport.h"
#include "platform/draw/RecordingDevice.h"
#include "print/ReportPrinting.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ReportOutput.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// A4 at 600 dpi with the printer's usual unprintable margins.
constexpr halvane::draw::PageMetrics kA4{600, 600, 4961, 7016, 100, 100, 4761, 6816};
// Ten sheets' heights around the sheet: far beyond any label that strays.
constexpr int kFarOff = 10 * 7016;

void requireNearTheSheet(const halvane::draw::RecordingDevice& dc) {
    for (const halvane::draw::DrawCall& call : dc.Calls()) {
        for (const halvane::draw::Point& p : call.points) {
            if (p.x < -kFarOff || p.x > kA4.horzRes + kFarOff || p.y < -kFarOff || p.y > kA4.vertRes + kFarOff) {
                std::fprintf(stderr, "drawn at %d,%d: %s\n", p.x, p.y, call.text.c_str());
                std::abort();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::LoadProject(data, size))
        return 0;
    fuzz::CalculateEveryCheck();
    ProjectDocument& document = fuzz::Document();
    fuzz::TickEverything(document);

    static const auto table = std::make_unique<PrintItemTable>();
    const auto report = std::make_unique<ReportOutput>(document);
    const int pages = report->BuildPageList();
    ReportPrinting printing(document, *table);
    const int sheets = printing.MeasureSheets(kA4, report->reportItemCount(), pages);
    // One sheet's calls at a time: a long report must not pile them up.
    halvane::draw::RecordingDevice dc(kA4);
    if (!printing.BeginPrinting(dc))
        return 0;
    for (int s = 1; s <= sheets; ++s) {
        dc.Clear();
        printing.PrintSheetAt(dc, {0, 0, kA4.horzRes, kA4.vertRes}, s, sheets);
        requireNearTheSheet(dc);
    }
    printing.EndPrinting();
    return 0;
}
