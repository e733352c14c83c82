// Item 107 of the beam checks, the arbitrary-load table, shared by the
// girder support and the intermediate piles.

#include "report/sections/BeamCheckSections.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportOutput.h"
#include "report/sections/BeamCheckShared.h"
#include "content/counts/LineCounters.h"
#include "content/sections/FreeLoadGrid.h"
#include "report/sections/InputListing.h"

#include <algorithm>

using namespace beam_check;

// Writes the arbitrary-load table of the current check: a subsection title, the impact line and
// the load grid. RegisterBeamCheckSections binds this one writer to three report items, and the
// check set in g_CurrentCheck decides whose loads appear. The range test has to come before
// g_FreeLoads is indexed.
void BeamCheckSections::WriteFreeLoadTable(CMirelFile& file, int* work, int word1, int word2) const {
    const int check = g_CurrentCheck;
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    const SFreeLoads& loads = g_FreeLoads[check];
    // Clamping makes a negative count mean no loads, the same as zero.
    if (std::clamp(loads.count, 0, kMaxFreeLoads) == 0)
        return; // no arbitrary loads: no trace at all
    m_shared.WriteSubsectionTitle(file, work, "任意荷重", HighHalf(word1));
    file.WriteReportText(kMargin, free_load_grid::ImpactLine(loads, DeckPlateFloor(check)));
    WriteFreeLoadGrid(file, kMargin, check);
    trailingBlank(file, word2);
}

// ---------------------------------------------------------------------------

namespace {

// Turns a member function into the plain function a binding needs. The writer object is built anew
// for each call, so it carries nothing from one item to the next. The words array must hold at
// least two entries.
template <void (BeamCheckSections::*Method)(CMirelFile&, int*, int, int) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (BeamCheckSections(report.document()).*Method)(file, work, words[0], words[1]);
}

} // namespace

void RegisterBeamCheckSections(ReportOutput& report) {
    using B = BeamCheckSections;
    const SectionWriterBinding entries[] = {
        {ReportItem::FreeLoadTable, dispatch<&B::WriteFreeLoadTable>},
        {ReportItem::GirderSupportFreeLoadTable, dispatch<&B::WriteFreeLoadTable>},
        {ReportItem::PileReactionFreeLoadTable, dispatch<&B::WriteFreeLoadTable>},
    };
    report.BindSectionWriters(entries);
}
