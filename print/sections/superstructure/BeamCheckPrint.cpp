// Item 107 of the printed beam checks, the arbitrary-load table, shared by
// the girder support and the intermediate piles.

#include "print/sections/superstructure/BeamCheckPrint.h"

#include "content/counts/LineCounters.h"
#include "content/sections/FreeLoadGrid.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "print/sections/superstructure/BeamPrintShared.h"
#include "print/sections/superstructure/LoadListTablesPrint.h"

#include <algorithm>

using namespace beam_print;

void BeamCheckPrint::PrintFreeLoadTable(PrintItemContext& c, int numbering, int flags) {
    const int check = g_CurrentCheck;
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    const SFreeLoads& loads = g_FreeLoads[check];
    const int count = std::clamp(loads.count, 0, kMaxFreeLoads);
    if (count == 0)
        return; // no arbitrary loads: no trace, not even the blank line
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "任意荷重", HighHalf(numbering), 2);
    c.page.PrintText(c.dc, c.x8, c.y, free_load_grid::ImpactLine(loads, DeckPlateFloor(check)), 1);

    PrintFreeLoadGrid(c, check);
    trailingBlank(c, flags);
}
