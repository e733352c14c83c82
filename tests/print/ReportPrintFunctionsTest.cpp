#include "print/ReportPrintFunctions.h"
#include "print/sections/PrintItemTable.h"

#include <gtest/gtest.h>

#include <string>

// Every item the page lists may hold has its content builder or print function once all
// printed sections are bound: an item left without one prints a blank where
// the viewer's report has a section. The printed report has no summary
// table item.
TEST(ReportPrintFunctions, EveryItemHasItsFunction) {
    PrintItemTable table;
    RegisterReportPrintFunctions(table);
    std::string missing;
    for (const ReportItemInfo& info : kReportItems) {
        if (info.item != ReportItem::ResultSummary && !table.Prints(ReportItemCode(info.item)))
            missing += std::to_string(ReportItemCode(info.item)) + "\n";
    }
    EXPECT_EQ(missing, "");
    EXPECT_FALSE(table.Prints(ReportItemCode(ReportItem::ResultSummary)));
}
