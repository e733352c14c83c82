// The load-case caption and the heading of a run of live-load cases as the
// main girder's and the substructure's printed sections still draw them,
// and the live-load results list the intermediate piles' section paints
// from the live-load content.

#include "print/sections/superstructure/LiveLoadPrint.h"

#include "content/CheckedMemberCaption.h"
#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/LiveLoadContent.h"
#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "print/render/PrintPage.h"
#include "print/sections/ContentPainter.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "print/sections/superstructure/BeamPrintShared.h"

#include <string>

using namespace beam_print;

namespace {

// Draws the headings and captions ahead of live-load cases and paints the live-load results list.
// Packed arguments are split into halves, the content code builds the text, and the page places
// it. Captions depend on the current check's headingOption, which is read from the document here;
// a check out of range gives 1, so m_itemSelection is not indexed with it.
int detailOutputOf(const ProjectDocument& document) {
    const int check = g_CurrentCheck;
    if (check < 0 || check >= kDesignCheckCount)
        return 1;
    return document.m_itemSelection[check].headingOption;
}

void memberCaption(PrintItemContext& c, int member) {
    std::string caption;
    FormatCheckedMemberCaption(caption, member, 0);
    c.page.PrintIndentedText(c.dc, c.y, caption, 2);
}

} // namespace

std::string PrintLoadCaseCaptionText(int kind, int subNumber, int direction, int effect, int withEffect,
                                     int detailOutput) {
    return LoadCaseCaptionText(kind, subNumber, direction, effect, withEffect != 0, detailOutput);
}

void LiveLoadPrint::PrintLoadCaseCaption(PrintItemContext& c, int kind, int subNumber, int direction, int effect,
                                         int withEffect) {
    const std::string text =
        PrintLoadCaseCaptionText(kind, subNumber, direction, effect, withEffect, detailOutputOf(c.document));
    c.page.PrintIndentedText(c.dc, c.y, text, 2);
}

// The first case of the first member block draws the subsection title, and the first case of a
// block draws the member's caption if the check has at least two members. With two members, block
// 0 opens with both, block 1 with the caption alone, and later cases draw nothing.
void LiveLoadPrint::PrintLiveMomentShearHeading(PrintItemContext& c, const int* words) {
    const int loadCounter = LowHalf(words[0]);
    const int effect = HighHalf(words[0]);
    const int member = LowHalf(words[2]);
    const int subsection = HighHalf(words[3]);
    const int memberBlock = LowHalf(words[4]);
    if (memberBlock == 0 && loadCounter == 0)
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y,
                                      effect == 1 ? "活荷重による最大せん断力" : "活荷重による最大曲げモーメント",
                                      subsection, 2);
    if (loadCounter == 0 && memberCount(g_CurrentCheck) >= 2)
        memberCaption(c, member);
}

// The list is collected in a local ItemContent and painted at once. The halves of flags are passed
// in reverse: member from the high half, then the trailing blank as a bool.
void LiveLoadPrint::PrintLiveSummary(PrintItemContext& c, int numbering, int flags) {
    content::ItemContent summary;
    AddLiveSummary(summary, &c.document, LowHalf(numbering), HighHalf(numbering), HighHalf(flags),
                   LowHalf(flags) != 0);
    PaintItemContent(c, summary);
}
