/*
 * Copies only as many words as the item's catalogue row allows, leaving the rest 0.
 */
#include "content/items/ReportItems.h"

ItemWords ItemWordsOf(int code, const int* words) {
    ItemWords passed{};
    const int index = ReportItemIndex(code);
    if (index < 0 || words == nullptr)
        return passed;
    // The caller's array must hold at least the row's word count.
    for (int w = 0; w < kReportItems[index].words; ++w)
        passed[static_cast<size_t>(w)] = words[w];
    return passed;
}
