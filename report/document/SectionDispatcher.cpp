// The dispatcher: an entry's item code to its content, built with the words
// the item reads and written as blocks.

#include "report/document/ReportOutput.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "report/document/ContentWriter.h"
#include "report/document/MirelFile.h"

namespace {

// The subgrade-reaction item is written only with a computed k_H; the pile
// member listing not for pile calculation type 1.
constexpr int kSubgradeReactionItem = ReportItemCode(ReportItem::PileSubgradeReaction);
constexpr int kPileMemberInputItem = ReportItemCode(ReportItem::InputPileMember);

} // namespace

void ReportOutput::WriteReportItem(CMirelFile& file, int entry) {
    if (entry < 0 || entry >= kMaxReportItems)
        return;
    SReportItem& item = document().m_reportItems[entry];
    g_CurrentCheck = item.check;

    if (ReportItemIndex(item.itemCode) < 0)
        return;
    if (item.itemCode == kSubgradeReactionItem && g_CalcConditions.kHMode != 1) {
        // Nothing to write; the next entry on this page then gets a break.
        ++item.page;
        return;
    }
    if (item.itemCode == kPileMemberInputItem && g_CalcConditions.pileCalcType == 1)
        return;
    const content::ItemContent content = BuildItemContent(item.itemCode, &document(), item.words);
    WriteItemContent(file, content, &document());
}
