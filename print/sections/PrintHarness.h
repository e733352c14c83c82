#pragma once
// Holds every printed item to the height its line counter gave the page
// list: each routed entry of the last list is drawn alone on a recording
// device with the report font set; what it advances, less the trailing
// blank line the list counted, must be the counted height, and nothing may
// be drawn below where it stops. A few items are known to differ; they are
// listed with the reason in one table and reported as kept.

#include <string>
#include <vector>

class PrintItemTable;
class ReportPageList;
class SharedPrintSections;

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

// One finding per entry that has a print function; entries without one are
// skipped.
std::vector<PrintHeightFinding> CheckPrintedHeights(ReportPageList& report, const PrintItemTable& table,
                                                    const SharedPrintSections& shared);
