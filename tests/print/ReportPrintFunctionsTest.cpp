#include "print/ReportPrintFunctions.h"

#include "content/items/ContentBuilders.h"
#include "print/sections/PrintItemTable.h"

#include <gtest/gtest.h>

#include <string>

// Every item the page lists may hold has its content builder or print function once all
// printed sections are bound: an item left without one prints a blank where
// the viewer's report has a section. The printed report has no summary
// table item. No item has both: a bound function would print in place of
// the content.
TEST(ReportPrintFunctions, EveryItemHasItsFunction) {
    PrintItemTable table;
    RegisterReportPrintFunctions(table);
    std::string missing;
    std::string both;
    for (const ReportItemInfo& info : kReportItems) {
        const int code = ReportItemCode(info.item);
        if (info.item != ReportItem::ResultSummary && !table.Prints(code))
            missing += std::to_string(code) + "\n";
        if (table.FunctionOf(code) != nullptr && ContentBuilderOf(code) != nullptr)
            both += std::to_string(code) + "\n";
    }
    EXPECT_EQ(missing, "");
    EXPECT_EQ(both, "");
    EXPECT_FALSE(table.Prints(ReportItemCode(ReportItem::ResultSummary)));
}
