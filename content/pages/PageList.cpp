// The report page list: input data, summary and the sections of every
// included check, each entry with the page it starts on.

#include "content/pages/ReportPageList.h"

#include "content/ReportFormats.h"
#include "content/counts/RecordResultCounts.h"
#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "content/items/ReportItems.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/PageCursor.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"

#include <algorithm>
#include <cassert>
#include <iterator>

int g_CommonInputListed = 0;

namespace {

// Input-data items of each check; the check's input title goes first.
constexpr int kInputItemsMax = 6;
struct InputList {
    int count;
    ReportItem items[kInputItemsMax];
};
using R = ReportItem;
constexpr InputList kInputLists[kDesignCheckCount] = {
    {6, {R::InputShape, R::InputLiveLoads, R::InputCraneLoads, R::InputLoadSettings, R::InputCheckedMember,
         R::InputFreeLoads}},
    {6, {R::InputShape, R::InputLiveLoads, R::InputCraneLoads, R::InputLoadSettings, R::InputCheckedMember,
         R::InputFreeLoads}},
    {6, {R::InputShape, R::InputLiveLoads, R::InputCraneLoads, R::InputLoadSettings, R::InputCheckedMember,
         R::InputFreeLoads}},
    {5, {R::InputShape, R::InputLiveLoads, R::InputCraneLoads, R::InputLoadSettings, R::InputFreeLoads}},
    {4, {R::InputShape, R::InputSoilLayers, R::InputCalcConditions, R::InputPileMember}},
    {4, {R::InputShape, R::InputSoilLayers, R::InputCalcConditions, R::InputPileMember}},
    {2, {R::InputShape, R::InputBraceConditions}},
    {2, {R::InputShape, R::InputBraceConditions}},
    {2, {R::InputShape, R::InputBoltMember}},
};

// Items common to several checks, of which only the first occurrence over
// the included checks stays.
constexpr ReportItem kSharedInputItems[] = {R::InputShape, R::InputLiveLoads, R::InputCraneLoads,
                                            R::InputSoilLayers};

int sharedInputIndex(ReportItem item) {
    for (int i = 0; i < static_cast<int>(std::size(kSharedInputItems)); ++i) {
        if (kSharedInputItems[i] == item)
            return i;
    }
    return -1;
}

// The line counters of a list read the result records themselves; it holds
// no state, so every list shares it.
const RecordResultCounts kRecordResults;

// Whether an item's content for an entry's words is headings alone, no line
// of its own below them: such an item belongs on the page of what follows.
bool showsHeadingsOnly(int check, int code, const ProjectDocument* document, const int* words) {
    const content::ItemContent built = BuildItemContent(check, code, document, words, UnitNotation::Screen);
    bool heading = false;
    for (const content::Block& b : built.blocks()) {
        switch (b.kind) {
        case content::BlockKind::ChapterTitle:
        case content::BlockKind::SectionTitle:
        case content::BlockKind::Subtitle:
        case content::BlockKind::Heading: heading = true; break;
        case content::BlockKind::Blank:
        case content::BlockKind::PageBreak: break;
        default: return false;
        }
    }
    return heading;
}

} // namespace

ReportPageList::ReportPageList(ProjectDocument& document)
    : m_document(document), m_counters(kCheckFloorSystem, &document, &kRecordResults) {
    RegisterPageBuilders(*this);
}

PageCursor::PageCursor(ReportPageList& report, int* entry, int* page, int check)
    : m_report(report), m_document(report.document()), m_entry(entry), m_page(page), m_check(check) {}

int PageCursor::place(int height, bool takesBlank, bool newPage) {
    m_running += height;
    if (!newPage && m_running > kLinesPerPage && m_held.entry >= 0 && m_held.opensPage) {
        // The heading has its page to itself: what it heads starts under it
        // and runs on overleaf, rather than leaving the heading alone.
    } else if (m_running > kLinesPerPage || newPage) {
        ++*m_page;
        m_running = height;
        if (!newPage && m_held.entry >= 0 && m_held.lines + height <= kLinesPerPage) {
            m_document.m_reportItems[m_held.entry].page = *m_page;
            m_running += m_held.lines;
        }
    }
    m_held = {};
    m_placed = {height, 0};
    if (!takesBlank)
        return 0;
    m_lastBlank = m_running + 1 < kLinesPerPage ? 1 : 0;
    m_running += m_lastBlank;
    m_placed.blank = m_lastBlank;
    return m_lastBlank;
}

void PageCursor::advancePage() {
    ++*m_page;
    m_running = 0;
    m_held = {};
}

void PageCursor::append(int kind, ReportItem item, int word1, int word2, int word3, int word4, int word5) {
    const int itemCode = ReportItemCode(item);
    assert(ReportItemIndex(itemCode) >= 0 && "the page list holds catalogued items only");
    m_held = {};
    if (*m_entry < kMaxReportItems) {
        m_document.SetReportItem(*m_entry, kind, *m_page, itemCode, m_check, word1, word2, word3, word4, word5);
        m_report.setItemHeight(*m_entry, m_placed);
        // A heading that opens its page stays: moving it would leave the
        // page empty; what follows it starts under it instead. Headings are
        // a few lines; only those are built twice.
        constexpr int kHeadingLinesMax = 4;
        const int words[5] = {word1, word2, word3, word4, word5};
        if (m_placed.lines > 0 && m_placed.lines <= kHeadingLinesMax
            && showsHeadingsOnly(m_check, itemCode, &m_document, words))
            m_held = {*m_entry, m_placed.lines + m_placed.blank, m_lastPage != *m_page};
    }
    m_lastPage = *m_page;
    m_placed = {};
    ++*m_entry;
}

void PageCursor::openSection(bool keepSubsection) {
    ++m_section;
    if (!keepSubsection)
        m_subsection = -1;
}

void PageCursor::openSubsection() { ++m_subsection; }

void ReportPageList::setItemHeight(int entry, ReportItemHeight height) {
    if (entry < 0 || entry >= kMaxReportItems)
        return;
    if (m_itemHeights.size() < static_cast<size_t>(kMaxReportItems))
        m_itemHeights.resize(kMaxReportItems);
    m_itemHeights[static_cast<size_t>(entry)] = height;
}

void ReportPageList::SetPageBuilder(int check, PageBuilder builder) {
    if (check >= 0 && check < static_cast<int>(m_builders.size()))
        m_builders[static_cast<size_t>(check)] = builder;
}

void ReportPageList::listInputData(int* entry, int* page) {
    ProjectDocument& doc = m_document;
    bool seen[std::size(kSharedInputItems)] = {};
    bool keep[kDesignCheckCount][kInputItemsMax] = {};
    for (int c = 0; c < kDesignCheckCount; ++c) {
        if (!doc.IsCheckIncluded(c))
            continue;
        const InputList& list = kInputLists[c];
        for (int i = 0; i < list.count; ++i) {
            const ReportItem item = list.items[i];
            keep[c][i] = true;
            const int shared = sharedInputIndex(item);
            if (shared < 0)
                continue;
            if (seen[shared]) {
                keep[c][i] = false;
                continue;
            }
            seen[shared] = true;
            if (item == ReportItem::InputShape)
                g_CommonInputListed = 1;
        }
    }

    doc.m_pageRange[kPageRangeInputData][0] = *page;
    for (int c = 0; c < kDesignCheckCount; ++c) {
        if (!doc.IsCheckIncluded(c))
            continue;
        PageCursor cursor(*this, entry, page, c);
        // The title shares its page with the check's first input item.
        cursor.append(ReportItemCode(ReportItem::InputTitle), ReportItem::InputTitle);
        const InputList& list = kInputLists[c];
        for (int i = 0; i < list.count; ++i) {
            if (!keep[c][i])
                continue;
            // An empty arbitrary-load listing is its heading alone: it
            // closes the page of the item before rather than standing on a
            // page of its own.
            const bool emptyFreeLoads = list.items[i] == ReportItem::InputFreeLoads && i > 0
                                        && (c >= kLiveLoadCheckCount || g_FreeLoads[c].count <= 0);
            if (emptyFreeLoads)
                --*page;
            cursor.append(ReportItemCode(list.items[i]), list.items[i]);
            // An input item fills its page; the pile member listing writes
            // nothing for pile calculation type 1 and so takes none.
            if (list.items[i] != ReportItem::InputPileMember || g_CalcConditions.pileCalcType != 1)
                ++*page;
        }
    }
    doc.m_pageRange[kPageRangeInputData][1] = *page;
}

void ReportPageList::listCheck(int check, const int* flags, int* entry, int* page) {
    const PageBuilder builder = m_builders[static_cast<size_t>(check)];
    if (builder != nullptr)
        builder(*this, flags, entry, page, check);
}

int ReportPageList::BuildPageList(int /*unused*/) {
    ProjectDocument& doc = m_document;
    g_CommonInputListed = 0;
    m_itemHeights.assign(kMaxReportItems, {});
    int page = 1;
    int entry = 0;

    if (doc.m_viewerOutput == 0) {
        // Printing lists the current check alone, by the selection's mode.
        const int c = g_CurrentCheck;
        if (c >= 0 && c < kDesignCheckCount) {
            SOutputItemSelection& selection = doc.m_itemSelection[c];
            if (selection.mode == 2)
                selection.mode = 0;
            int flags[kOutputGroupPairs] = {};
            for (int j = 0; j < kOutputGroupCount[c]; ++j)
                flags[j] = selection.mode == 1 ? selection.listB[j] : selection.listA[j];
            doc.m_pageRange[c][0] = page;
            listCheck(c, flags, &entry, &page);
            doc.m_pageRange[c][1] = page;
            ++page;
        }
    } else {
        if (doc.m_outputInputData == 1)
            listInputData(&entry, &page);
        if (doc.m_outputSummary == 1) {
            // The summary carries the last included check; the check after
            // it starts on the same page number, after the summary's own
            // page break.
            int last = std::clamp(g_CurrentCheck, 0, kDesignCheckCount - 1);
            for (int c = 0; c < kDesignCheckCount; ++c) {
                if (doc.IsCheckIncluded(c))
                    last = c;
            }
            PageCursor cursor(*this, &entry, &page, last);
            cursor.append(ReportItemCode(ReportItem::ResultSummary), ReportItem::ResultSummary);
            doc.m_pageRange[kPageRangeSummary][0] = page;
            doc.m_pageRange[kPageRangeSummary][1] = page;
        }
        for (int c = 0; c < kDesignCheckCount; ++c) {
            if (!doc.IsCheckIncluded(c))
                continue;
            g_CurrentCheck = c;
            doc.FitOutputSelectionToCheck();
            int flags[kOutputGroupPairs] = {};
            for (int j = 0; j < kOutputGroupCount[c]; ++j)
                flags[j] = doc.m_itemSelection[c].listA[j];
            doc.m_pageRange[c][0] = page;
            listCheck(c, flags, &entry, &page);
            doc.m_pageRange[c][1] = page;
            ++page;
        }
    }

    // The list holds at most kMaxReportItems entries; a longer list is cut.
    m_reportItemCount = std::min(entry, kMaxReportItems);
    doc.m_reportItemCount = m_reportItemCount;
    return page - 1;
}
