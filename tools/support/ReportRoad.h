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
#include "engine/superstructure/EngineFramework.h"
#include "report/document/ReportOutput.h"

#include <chrono>
#include <cstdio>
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

// Tells on standard error, as "TOOL: check C: direction D, kind K (N s)",
// what a calculation is doing once it has run longer than a few seconds, so
// that a long one is seen to be alive. Installed for its lifetime.
class ProgressOnStderr {
public:
    explicit ProgressOnStderr(const char* tool) : m_tool(tool), m_start(std::chrono::steady_clock::now()) {
        SetCalcProgressHandler([this](int direction, int kind) { tell(direction, kind); });
    }
    ~ProgressOnStderr() { SetCalcProgressHandler({}); }
    ProgressOnStderr(const ProgressOnStderr&) = delete;
    ProgressOnStderr& operator=(const ProgressOnStderr&) = delete;
    void startCheck(int check) {
        m_check = check;
        tell(-1, -1);
    }

private:
    static constexpr double kQuietSeconds = 3.0;
    void tell(int direction, int kind) const {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        if (seconds < kQuietSeconds)
            return;
        if (direction < 0)
            std::fprintf(stderr, "%s: check %d (%.0f s)\n", m_tool, m_check, seconds);
        else
            std::fprintf(stderr, "%s: check %d: direction %d, kind %d (%.0f s)\n", m_tool, m_check, direction, kind,
                         seconds);
    }
    const char* m_tool;
    std::chrono::steady_clock::time_point m_start;
    int m_check = 0;
};

// Every check in order, through the calculate command's own preparation;
// a refused check keeps state 0 and its refusal goes to refused(). With a
// tool name, a long calculation reports its progress on standard error.
template <class OnRefusal>
void calculateEveryCheck(OnRefusal refused, const char* tool = nullptr) {
    std::unique_ptr<ProgressOnStderr> progress;
    if (tool)
        progress = std::make_unique<ProgressOnStderr>(tool);
    for (int check = 0; check < kDesignCheckCount; ++check) {
        if (progress)
            progress->startCheck(check);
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
