#pragma once
// The table of a check's enabled live-load cases, built once for the viewer
// document and the printed report, in the input listing and in the check's
// load section: one row per kind and direction that is enabled, with the
// loading ranges, the impact factor and, on a floor of deck plates, the
// share of the load one H-beam of a plate takes.

#include "content/ReportFormats.h"
#include "content/sections/ListingKinds.h"
#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"

#include <string>
#include <vector>

namespace live_load_cases {

struct CaseTable {
    std::vector<std::string> headers;   // row by row, as the value tables take them
    std::vector<std::string> cells;
    int rows = 0;
    int columns = 0;
    int layout = 0;
    int headerRows = 0;
};

// A range of two zeros is the default one.
inline CaseTable Build(int check, bool withShare) {
    CaseTable t;
    const bool floor = check == 0;
    if (floor) {
        t.headers = {"荷重名称", "状態", "方向", "載荷範囲", "衝撃係数", "", "", "", "m", ""};
        if (withShare) {
            t.headers.insert(t.headers.begin() + 5, "荷重分担率");
            t.headers.push_back("");
        }
        t.columns = withShare ? 6 : 5;
        t.layout = 1;
        t.headerRows = 2;
    } else {
        t.headers = {"荷重名称", "状態",         "方向",     "載荷範囲", "", "衝撃係数", "", "", "",
                     "主桁直角方向", "主桁方向", "",         "",         "", "",         "m", "m", ""};
        t.columns = 6;
        t.layout = 2;
        t.headerRows = 3;
    }
    if (check < 0 || check >= kLiveLoadCheckCount)
        return t;
    const SLiveLoadSetting& s = g_LiveLoadSettings[check];
    const auto rangeText = [](double start, double end) {
        return IsNonZero(start) || IsNonZero(end) ? FormatAbsRange(start, end) : std::string("指定無し");
    };
    for (int k = 0; k < kLiveLoadKindCount; ++k) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            if (!LiveLoadCaseFlag(s, d, k))
                continue;
            const int listed = listing_kind::ofRecord(k);
            t.cells.push_back(listing_kind::name(listed));
            t.cells.push_back(listing_kind::state(listed));
            t.cells.push_back(halvane::codes::isLLoad(k) ? "---" : d == 0 ? "平行" : "直交");
            t.cells.push_back(rangeText(s.rangeStartAcross[d][k], s.rangeEndAcross[d][k]));
            if (!floor)
                t.cells.push_back(rangeText(s.rangeStartAlong[d][k], s.rangeEndAlong[d][k]));
            t.cells.push_back(FormatFixed5p3(s.impact[d][k]));
            if (floor && withShare)
                t.cells.push_back(FormatFixed5p3(s.loadShare[d][k]));
            ++t.rows;
        }
    }
    return t;
}

} // namespace live_load_cases
