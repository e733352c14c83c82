// The case caption, the heading of a run of cases and the results list as
// the main girder's and the intermediate piles' sections still write them,
// from the live-load content; the main girder's items 22 and 23.

#include "report/sections/LiveLoadSections.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/items/ReportItems.h"
#include "content/sections/LiveLoadContent.h"
#include "report/document/ContentWriter.h"
#include "report/document/MirelFile.h"
#include "report/document/ReportOutput.h"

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

// ---------------------------------------------------------------------------

namespace {

void dispatchGirderReaction(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    LiveLoadSections(report.document()).WriteMainGirderLiveReaction(file, work, words);
}

void dispatchGirderForce(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    LiveLoadSections(report.document()).WriteMainGirderLiveMomentShear(file, work, words);
}

} // namespace

void RegisterLiveLoadSections(ReportOutput& report) {
    const SectionWriterBinding entries[] = {
        {ReportItem::MainGirderLiveReaction, dispatchGirderReaction},
        {ReportItem::MainGirderLiveMomentShear, dispatchGirderForce},
    };
    report.BindSectionWriters(entries);
}
