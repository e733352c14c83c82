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
[[nodiscard]] inline bool parseItems(std::string_view list, ReportItems& out) {
    out = ReportItems{};
    out.inputData = false;
    out.summary = false;
    for (bool& check : out.checks)
        check = false;
    if (list.empty())
        return false;
    while (true) {
        const size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        if (item == "input") {
            out.inputData = true;
        } else if (item == "summary") {
            out.summary = true;
        } else if (item.size() == 1 && item[0] >= '0' && item[0] < '0' + kDesignCheckCount) {
            out.checks[item[0] - '0'] = true;
        } else {
            return false;
        }
        if (comma == std::string_view::npos)
            return true;
        list.remove_prefix(comma + 1);
    }
}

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
inline std::string writeReport(ProjectDocument& document, const ReportItems& items, const std::string& projectPath,
                               std::string folder) {
    document.m_viewerOutput = 1;
    for (int check = 0; check < kDesignCheckCount; ++check)
        document.m_outputInclude[check] = g_CheckState[check] != 0 && items.checks[check] ? 1 : 0;
    document.m_outputInputData = items.inputData ? 1 : 0;
    document.m_outputSummary = items.summary ? 1 : 0;

    if (folder.empty() || folder.back() != '/')
        folder += '/';
    const size_t cut = projectPath.find_last_of('/');
    const std::string title = cut == std::string::npos ? projectPath : projectPath.substr(cut + 1);
    // The report's tables are large: keep them off the stack.
    const auto report = std::make_unique<ReportOutput>(document);
    g_ReportMarkupMode = 1;
    std::string path = report->WriteReportDocument(folder, projectPath, title);
    g_ReportMarkupMode = 0;
    return path;
}

} // namespace halvane::report_tool
