// A project opened, calculated with every check and printed with everything
// ticked, sheet by sheet on a measuring device, as the print switches do.
// Nothing may be drawn far off the sheet: a figure whose extents are absurd
// is left out.

#include "data/ProjectDocument.h"
#include "fuzz/FuzzSupport.h"
#include "platform/draw/MeasuringDevice.h"
#include "print/ReportPrinting.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ReportOutput.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// A4 at 600 dpi with the printer's usual unprintable margins.
constexpr halvane::draw::PageMetrics kA4{600, 600, 4961, 7016, 100, 100, 4761, 6816};
// Ten sheets' heights around the sheet: far beyond any label that strays.
constexpr int kFarOff = 10 * 7016;

// Checks each point as it is drawn, so that a long report keeps nothing.
class NearTheSheetDevice : public halvane::draw::MeasuringDevice {
public:
    NearTheSheetDevice() : MeasuringDevice(kA4) {}

    void TextOut(int x, int y, std::string_view text) override {
        require({x, y}, text);
        MeasuringDevice::TextOut(x, y, text);
    }
    void LineTo(int x, int y) override {
        require(GetCurrentPosition(), {});
        require({x, y}, {});
        MeasuringDevice::LineTo(x, y);
    }
    void Polyline(const halvane::draw::Point* points, int count) override {
        requireAll(points, count);
        MeasuringDevice::Polyline(points, count);
    }
    void Polygon(const halvane::draw::Point* points, int count) override {
        requireAll(points, count);
        MeasuringDevice::Polygon(points, count);
    }
    void Ellipse(const halvane::draw::Rect& box) override {
        require({box.left, box.top}, {});
        require({box.right, box.bottom}, {});
        MeasuringDevice::Ellipse(box);
    }

private:
    static void require(halvane::draw::Point p, std::string_view text) {
        if (p.x < -kFarOff || p.x > kA4.horzRes + kFarOff || p.y < -kFarOff || p.y > kA4.vertRes + kFarOff) {
            std::fprintf(stderr, "drawn at %d,%d: %.*s\n", p.x, p.y, int(text.size()), text.data());
            std::abort();
        }
    }
    static void requireAll(const halvane::draw::Point* points, int count) {
        for (int i = 0; i < count; ++i)
            require(points[i], {});
    }
};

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
    NearTheSheetDevice dc;
    if (!printing.BeginPrinting(dc))
        return 0;
    for (int s = 1; s <= sheets; ++s) {
        printing.PrintSheetAt(dc, {0, 0, kA4.horzRes, kA4.vertRes}, s, sheets);
    }
    printing.EndPrinting();
    return 0;
}
