#include "content/items/ContentBuilders.h"
#include "print/sections/PrintItemTable.h"

#include <gtest/gtest.h>

#include <string>

// Every item the page list may hold prints its content: an item without a
// builder would print a blank where the viewer's report has a section. The
// printed report has no results-summary item.
TEST(PrintedItems, EveryItemPrintsItsContent) {
    const PrintItemTable table;
    std::string missing;
    for (const ReportItemInfo& info : kReportItems) {
        const int code = ReportItemCode(info.item);
        if (info.item != ReportItem::ResultSummary && (ContentBuilderOf(code) == nullptr || !table.Prints(code)))
            missing += std::to_string(code) + "\n";
    }
    EXPECT_EQ(missing, "");
    EXPECT_FALSE(table.Prints(ReportItemCode(ReportItem::ResultSummary)));
}
