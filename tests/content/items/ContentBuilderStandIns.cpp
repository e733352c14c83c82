// The content table as the core test program sees it: the program's lookup
// of an item's builder, with a stand-in in place of an item's builder while a
// ScopedContentBuilder holds one. Linked in place of the program's
// ContentBuilderOf, so the page list, the viewer document and the printed
// report all meet the stand-in.

#include "tests/support/ScopedContentBuilder.h"

#include <array>
#include <cstddef>
#include <optional>

namespace {

std::array<std::optional<ContentBuilder>, kReportItemCount>& standIns() {
    static std::array<std::optional<ContentBuilder>, kReportItemCount> slots;
    return slots;
}

} // namespace

ContentBuilder ContentBuilderOf(int code) {
    const int index = ReportItemIndex(code);
    if (index >= 0 && index < kReportItemCount && standIns()[static_cast<size_t>(index)])
        return *standIns()[static_cast<size_t>(index)];
    return BoundContentBuilder(index);
}

ContentBuilder ReplaceContentBuilderForTesting(ReportItem item, ContentBuilder builder) {
    const int code = ReportItemCode(item);
    const int index = ReportItemIndex(code);
    if (index < 0 || index >= kReportItemCount)
        return nullptr;
    const ContentBuilder replaced = ContentBuilderOf(code);
    standIns()[static_cast<size_t>(index)] = builder;
    return replaced;
}
