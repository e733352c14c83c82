/*
 * Gathers the chapters' binding tables into one array of builders indexed by catalogue row, and
 * runs a builder to get an item's content or just its height. The array is filled on the first
 * lookup and only read afterwards. A lookup goes from code to row to slot, and an empty slot
 * leaves the content empty.
 */
#include "content/items/ContentBuilders.h"

#include "content/blocks/Blocks.h"
#include "content/sections/BeamCheckContent.h"
#include "content/sections/BoltContent.h"
#include "content/sections/BracingContent.h"
#include "content/sections/EmbedmentContent.h"
#include "content/sections/FreeLoadContent.h"
#include "content/sections/GirderLiveContent.h"
#include "content/sections/GirderSupportContent.h"
#include "content/sections/InputListingContent.h"
#include "content/sections/LiveLoadContent.h"
#include "content/sections/LoadSpecContent.h"
#include "content/sections/PileContent.h"
#include "content/sections/PileReactionContent.h"
#include "content/sections/PileResultContent.h"
#include "content/sections/ReactionContent.h"
#include "content/sections/SummaryContent.h"
#include "data/CheckState.h"

#include <array>
#include <cstddef>
#include <span>

namespace {

// Every chapter's bindings.
std::span<const ContentBinding> (*const kChapters[])() = {
    BeamCheckContent,
    BoltContent,
    BracingContent,
    InputListingContent,
    LiveLoadContent,
    LoadSpecContent,
    PileContent,
    PileReactionContent,
    ReactionContent,
    PileResultContent,
    EmbedmentContent,
    FreeLoadContent,
    GirderLiveContent,
    GirderSupportContent,
    SummaryContent,
};

// One slot per catalogue row, filled by the chapters.
using BuilderSlots = std::array<ContentBuilder, kReportItemCount>;

const BuilderSlots& slots() {
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together.
    static const BuilderSlots bound = [] {
        BuilderSlots s{};
        for (const auto chapter : kChapters) {
            // The index needs no range check, because ContentBinding's consteval constructor
            // accepts only items with a catalogue row. If two chapters bind the same item, the one
            // later in kChapters wins.
            for (const ContentBinding& b : chapter())
                s[static_cast<size_t>(b.index)] = b.builder;
        }
        return s;
    }();
    return bound;
}

} // namespace

ContentBuilder BoundContentBuilder(int index) {
    // The range test comes first, so the -1 of an unknown code never reaches the array.
    return index < 0 || index >= kReportItemCount ? nullptr : slots()[static_cast<size_t>(index)];
}

content::ItemContent BuildItemContent(int check, int code, const ProjectDocument* document, const int* words,
                                      UnitNotation notation) {
    content::ItemContent out;
    // The check goes to the builder as given; unlike MakeItemContext, nothing here clamps it.
    if (const ContentBuilder builder = ContentBuilderOf(code))
        builder(out, {check, ItemWordsOf(code, words), document, notation});
    return out;
}

int ItemContentLines(int check, ReportItem item, const ProjectDocument* document, const int* words) {
    // The whole content is built and dropped just for its line count, so a call costs as much as
    // building the item.
    return BuildItemContent(check, ReportItemCode(item), document, words, UnitNotation::Screen).lines();
}
