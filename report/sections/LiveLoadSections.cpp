// The case caption, the heading of a run of cases and the results list as
// the intermediate piles' section still writes them, from the live-load
// content.

#include "report/sections/LiveLoadSections.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/items/ReportItems.h"
#include "content/sections/LiveLoadContent.h"
#include "report/document/ContentWriter.h"
#include "report/document/MirelFile.h"

namespace {

constexpr int kCaptionMargin = 6;

} // namespace

void LiveLoadSections::WriteLoadCaseCaption(CMirelFile& file, int* /*work*/, int listingKind, int number,
                                            int direction, int effect, int /*mode*/) const {
    file.WriteReportText(kCaptionMargin, LoadCaseCaptionText(listingKind, number, direction, effect, false, 1));
}

void LiveLoadSections::WriteLiveMomentShearHeading(CMirelFile& file, int* /*work*/, const int* words) const {
    content::ItemContent heading;
    AddLiveCaseHeading(heading, &m_document, ItemWordsOf(ReportItemCode(ReportItem::LiveMomentShearHeading), words));
    WriteItemContent(file, heading);
}

void LiveLoadSections::WriteLiveSummary(CMirelFile& file, int* /*work*/, int word1, int word2) const {
    content::ItemContent summary;
    AddLiveSummary(summary, &m_document, LowHalf(word1), HighHalf(word1), HighHalf(word2), LowHalf(word2) != 0);
    WriteItemContent(file, summary);
}
