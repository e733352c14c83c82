#include "content/items/ContentBuilders.h"
#include "content/items/ListedItem.h"

#include <gtest/gtest.h>

#include <string>

// Every item the page list may hold prints its content: an item without a
// builder would print a blank where the viewer's report has a section. The
// printed report has no results-summary item. (Printing paints an entry
// only where ItemShowsIn lets it.)
TEST(PrintedItems, EveryItemPrintsItsContent) {
    std::string missing;
    for (const ReportItemInfo& info : kReportItems) {
        const int code = ReportItemCode(info.item);
        if (info.item != ReportItem::ResultSummary &&
            (ContentBuilderOf(code) == nullptr || !ItemShowsIn(code, ReportOutputKind::Printed)))
            missing += std::to_string(code) + "\n";
    }
    EXPECT_EQ(missing, "");
    EXPECT_FALSE(ItemShowsIn(ReportItemCode(ReportItem::ResultSummary), ReportOutputKind::Printed));
}
