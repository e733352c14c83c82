#pragma once
// The road of halvane-report, shared with its tests and the whole-road
// benchmark: calculate every check the calculate command would calculate,
// then write the report as the batch output does, into a folder of the
// caller's choosing.

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "engine/CalcPrechecks.h"
#include "report/document/ReportOutput.h"

#include <memory>
#include <string>
#include <string_view>

namespace halvane::report_tool {

// What the batch-output dialog ticks: everything, unless narrowed.
struct ReportItems {
    bool inputData = true;
    bool summary = true;
    bool checks[kDesignCheckCount] = {true, true, true, true, true, true, true, true, true};
};

// "--items" takes a comma-separated list of "input", "summary" and check
// numbers 0 to 8; false for an empty list or an unknown item.
[[nodiscard]] bool parseItems(std::string_view list, ReportItems& out);

// Every check in order, through the calculate command's own preparation;
// a refused check keeps state 0 and its refusal goes to refused().
template <class OnRefusal>
void calculateEveryCheck(OnRefusal refused) {
    for (int check = 0; check < kDesignCheckCount; ++check) {
        if (const CalcRefusal refusal = calculateCheck(check); refusal.refused())
            refused(check, refusal.message);
    }
}

// The batch output's choices for these items (only calculated checks can be
// ticked), then the document with the viewer's settings file into folder
// (existing). Returns the document's path, empty when it cannot be written.
std::string writeReport(ProjectDocument& document, const ReportItems& items, const std::string& projectPath,
                        std::string folder);

} // namespace halvane::report_tool
