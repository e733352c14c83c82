#pragma once
// Holds every printed item to the height its line counter gave the page
// list: each routed entry of the last list is drawn alone on a recording
// device with the report font set; what it advances, less the trailing
// blank line the list counted, must be the counted height, and nothing may
// be drawn below where it stops. A few items are known to differ; they are
// listed with the reason in one table and reported as kept.

#include "data/ProjectDocument.h"

#include <functional>
#include <string>
#include <vector>

class CPrintFontSet;
class CPrintPage;
class PrintItemTable;
class ReportPageList;
namespace halvane::draw {
class RecordingDevice;
struct FontDesc;
struct Rect;
}

struct PrintHeightFinding {
    int entry = 0;
    int code = 0;
    int countedLines = 0;
    int countedBlank = 0;
    int advancedLines = 0;   // -1 when the advance is not whole lines
    bool drawsBelow = false;
    const char* keptReason = nullptr;   // a listed exception: not a fault
    bool fault() const {
        return keptReason == nullptr && (advancedLines - countedBlank != countedLines || drawsBelow);
    }
};

// The known exceptions: the reason for a code, or nullptr. Some hold only
// for the design data as it stands (read after g_CurrentCheck is set).
const char* KeptPrintHeightException(int code);

// What a caller may read of each drawn entry: its index in the list, the
// device it was drawn on alone and the report font set it was drawn with.
using PrintedEntryVisitor =
    std::function<void(int entry, const halvane::draw::RecordingDevice& dc, const CPrintFontSet& fonts)>;

// One finding per entry that prints (PrintItemTable::Dispatch paints it);
// the others are skipped. visit, when given, sees every drawn entry.
std::vector<PrintHeightFinding> CheckPrintedHeights(ReportPageList& report, const PrintItemTable& table,
                                                    const PrintedEntryVisitor& visit = {});

// Gives page the text area area, its text starting at the top-left corner,
// through SetPrintArea on a printer whose unprintable border leaves it there.
// The page's running head and foot get an empty rectangle.
// False when the page did not take the area.
[[nodiscard]] bool PlaceTextArea(CPrintPage& page, const halvane::draw::Rect& area);

// Whether font is one of the set's nine: what the report's own text is
// drawn in, as against a figure's fonts.
bool IsFontOfSet(const CPrintFontSet& fonts, const halvane::draw::FontDesc& font);

// An entry of code under check with five words, as the page list stores
// one; the printed report paints it with PrintItemTable::Dispatch.
SReportItem ListedEntry(int code, const int* words, int check);
