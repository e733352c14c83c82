#include "content/ReportFormats.h"

#include "data/UnitSystem.h"

namespace {

constexpr std::string_view kSectionNumbers[kReportSectionNumberCount] = {
    "１",   "２",   "３",   "４",   "５",   "６",   "７",   "８",   "９",   "１０", "１１", "１２",
    "１３", "１４", "１５", "１６", "１７", "１８", "１９", "２０", "２１", "２２", "２３", "２４",
    "２５", "２６", "２７", "２８", "２９", "３０", "３１", "３２", "３３", "３４", "３５"};

} // namespace

std::string_view ReportSectionNumber(int index) {
    if (index < 0 || index >= kReportSectionNumberCount)
        return {};
    return kSectionNumbers[index];
}

std::string ReportCaptionNumber(int n) {
    if (n < 0)
        return "　　";
    const std::string_view number = ReportSectionNumber(n);
    return number.empty() ? std::string() : std::string(number) + "）";
}

const char* ReportFormatPair::Select() const { return text[g_UnitSystem == 1 ? 1 : 0]; }
