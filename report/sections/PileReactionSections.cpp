/*
 * Passes the chapter titles and the live-load results list on to writers shared with other
 * sections, adding only the list's case number. The registration binds each item to an instance of
 * dispatch, which builds the section object for that one call, so no state lasts from item to
 * item.
 */
#include "report/sections/PileReactionSections.h"

#include "content/ReportFormats.h"
#include "report/document/ReportOutput.h"
#include "report/sections/LiveLoadSections.h"

namespace {

constexpr int kPileReactionCase = 2;   // the results list's case of the pile reaction

} // namespace

// The chapter titles stand alone, without the blank line a chapter title of
// the report content brings.
void PileReactionSections::WriteCheckTitle(CMirelFile& file, int* work, int, int) const {
    m_shared.WriteCheckTitle(file, work);
}

void PileReactionSections::WritePileLiveSummary(CMirelFile& file, int* work, int word1, int word2) const {
    // Only the high half of word 1 goes on; whatever its low half holds is replaced by the fixed
    // case.
    LiveLoadSections(m_document).WriteLiveSummary(file, work, PackHalves(HighHalf(word1), kPileReactionCase), word2);
}

// ---------------------------------------------------------------------------

namespace {

template <void (PileReactionSections::*Method)(CMirelFile&, int*, int, int) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (PileReactionSections(report.document()).*Method)(file, work, words[0], words[1]);
}

} // namespace

void RegisterPileReactionSections(ReportOutput& report) {
    using P = PileReactionSections;
    const SectionWriterBinding entries[] = {
        {ReportItem::GirderSupportTitle, dispatch<&P::WriteCheckTitle>},
        {ReportItem::PileReactionTitle, dispatch<&P::WriteCheckTitle>},
        {ReportItem::PileLiveSummary, dispatch<&P::WritePileLiveSummary>},
    };
    report.BindSectionWriters(entries);
}
