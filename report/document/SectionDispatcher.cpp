// The section dispatcher: item code to its bound section writer, with the
// words the item reads.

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

// Fixed columns of the calling convention: indent, value column, text column.
constexpr int kIndentColumn = 8;
constexpr int kValueColumn = 12;
constexpr int kTextColumn = 16;

} // namespace

void ReportOutput::BindSectionWriters(std::span<const ItemBinding<SectionWriter>> bindings) {
    m_writers.Bind(bindings);
}

bool ReportOutput::BindSectionWriter(int code, SectionWriter writer) { return m_writers.Bind(code, writer); }

bool ReportOutput::Writes(int code) const { return ContentBuilderOf(code) != nullptr || m_writers.Of(code) != nullptr; }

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
    const ItemWords words = ItemWordsOf(item.itemCode, item.words);
    // A writer bound to the item writes it; no item is both bound and built
    // (the dispatcher test holds that), so this order serves stand-ins alone.
    if (const SectionWriter writer = m_writers.Of(item.itemCode)) {
        int work = 0; // the writer's own; callers must not rely on its value
        writer(*this, file, kIndentColumn, kValueColumn, kTextColumn, &work, words.data());
        return;
    }
    if (const ContentBuilder builder = ContentBuilderOf(item.itemCode)) {
        content::ItemContent content;
        builder(content, &document(), words);
        WriteItemContent(file, content, &document());
    }
}
