/*
 * Builds the dead-load reactions of a support as two flat text lists, headers and cells, that have
 * to agree column by column. One handrail test, made before anything else, decides both the extra
 * headings and the extra cells of a row, so a row is as long as the column count says. A new
 * column therefore needs its symbol, its unit and its cell at the same position.
 */
#include "content/sections/SupportDeadLoadTable.h"

#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "content/counts/LineCounters.h"

#include <algorithm>

namespace support_dead_load {

Table ReactionTable(const SSupportDeadLoads& dl, int girders, UnitNotation notation) {
    Table t;
    t.handrail = SupportHandrailRows(dl) > 0;
    // The count indexes the per-girder arrays of dl below; zero or less gives a table of headings
    // without rows.
    girders = std::clamp(girders, 0, kMaxGirders);
    const std::string area = UnitLabelAreaLoad(0, notation);
    const std::string line = UnitLabelLineLoad(0);
    const std::string force = UnitLabelForce(0);
    std::vector<std::string> symbols = {"W@_{d1}", "h@_{1}", "Q@_{d1}", "h@_{2}", "P@_{d1}",
                                        "W@_{d2}", "Q@_{d2}", "P@_{d2}"};
    std::vector<std::string> units = {area, "m", line, "m", force, line, line, force};
    if (t.handrail) {
        symbols.insert(symbols.end(), {"Q@_{d3}", "P@_{d3}", "Q@_{d4}", "P@_{d4}"});
        units.insert(units.end(), {line, force, line, force});
    }
    symbols.push_back("P@_{d}");
    units.push_back(force);
    // Counted before the units join the headers: 8 + 1 = 9 columns, or 8 + 4 + 1 = 13 with
    // handrails, for 18 or 26 header texts.
    t.columns = static_cast<int>(symbols.size());
    t.headers = symbols;
    t.headers.insert(t.headers.end(), units.begin(), units.end());

    t.cells.reserve(static_cast<size_t>(t.columns * girders));
    for (int g = 0; g < girders; ++g) {
        // Intensity and girder self weight are single values repeated in each row; the rest are
        // the girder's own.
        t.cells.insert(t.cells.end(), {FormatAreaLoadValue(dl.intensity, 0), FormatMetreValue(dl.width[g], 0),
                                       FormatLineLoadValue(dl.load[g], 0), FormatMetreValue(dl.unitReaction[g], 0),
                                       FormatForceValue(dl.loadReaction[g], 0),
                                       FormatLineLoadValue(dl.girderSelfWeight, 0),
                                       FormatLineLoadValue(dl.selfWeight[g], 0),
                                       FormatForceValue(dl.selfReaction[g], 0)});
        if (t.handrail)
            t.cells.insert(t.cells.end(),
                           {FormatLineLoadValue(dl.handrail1[g], 0), FormatForceValue(dl.handrail1Reaction[g], 0),
                            FormatLineLoadValue(dl.handrail2[g], 0), FormatForceValue(dl.handrail2Reaction[g], 0)});
        t.cells.push_back(FormatForceValue(dl.total[g], 0));
    }
    return t;
}

} // namespace support_dead_load
