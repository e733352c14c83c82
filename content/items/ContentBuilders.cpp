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

namespace {

// Every chapter's bindings; a chapter that moves onto builders adds its
// table here.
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
};

const ItemBindings<ContentBuilder>& builders() {
    static const ItemBindings<ContentBuilder> bound = [] {
        ItemBindings<ContentBuilder> b;
        for (const auto chapter : kChapters)
            b.Bind(chapter());
        return b;
    }();
    return bound;
}

} // namespace

ContentBuilder ContentBuilderOf(int code) { return builders().Of(code); }

content::ItemContent BuildItemContent(int code, const ProjectDocument* document, const int* words) {
    content::ItemContent out;
    if (const ContentBuilder builder = ContentBuilderOf(code))
        builder(out, document, ItemWordsOf(code, words));
    return out;
}

int ItemContentLines(ReportItem item, const ProjectDocument* document, const int* words) {
    return BuildItemContent(ReportItemCode(item), document, words).lines();
}
