#pragma once
// A stand-in builder in the content table for the life of the scope: the
// page list's line counts, the viewer document and the printed report all
// show the stand-in's blocks for the given items (nullptr: the items have no
// builder). The builders it replaced come back when the scope ends.

#include "content/items/ContentBuilders.h"

#include <initializer_list>
#include <utility>
#include <vector>

// The core test program links its own ContentBuilderOf in place of the
// program's (tests/content/items/ContentBuilderStandIns.cpp): it answers with
// the builder put in an item's slot here, else with the bound one. Puts
// builder (nullptr: none) in item's slot and returns the one it replaced.
ContentBuilder ReplaceContentBuilderForTesting(ReportItem item, ContentBuilder builder);

class ScopedContentBuilder {
public:
    ScopedContentBuilder(std::initializer_list<ReportItem> items, ContentBuilder builder) {
        for (ReportItem item : items)
            m_saved.emplace_back(item, ReplaceContentBuilderForTesting(item, builder));
    }
    ScopedContentBuilder(ReportItem item, ContentBuilder builder) : ScopedContentBuilder({item}, builder) {}
    ~ScopedContentBuilder() {
        // Backwards, so an item named twice gets its first builder back.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            ReplaceContentBuilderForTesting(it->first, it->second);
    }
    ScopedContentBuilder(const ScopedContentBuilder&) = delete;
    ScopedContentBuilder& operator=(const ScopedContentBuilder&) = delete;

private:
    std::vector<std::pair<ReportItem, ContentBuilder>> m_saved;
};
