/*
 * Reads the choice of report parts from a comma-separated list and writes the report with those
 * choices. parseItems fills a ReportItems, and writeReport copies it into the document's output
 * settings, which stay changed after the call, before the ReportOutput is built.
 */
#include "tools/support/ReportRoad.h"

namespace halvane::report_tool {

// A fresh ReportItems has everything ticked, so the flags are cleared first. On false, items read
// before the bad one stay set: "input,x" leaves inputData true. A trailing comma leaves an empty
// last item, which is refused.
bool parseItems(std::string_view list, ReportItems& out) {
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

std::string writeReport(ProjectDocument& document, const ReportItems& items, const std::string& projectPath,
                        std::string folder) {
    document.m_viewerOutput = 1;
    // A ticked check whose state is 0 is left out.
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
    return report->WriteReportDocument(folder, projectPath, title);
}

} // namespace halvane::report_tool
