#include "print/ReportPrintFunctions.h"
#include "print/sections/PrintItemTable.h"

#include <gtest/gtest.h>

#include <string>

// Every code the page lists may route to a print function has one once all
// printed sections are plugged in: a code left without one prints a blank
// where the viewer's report has a section.
TEST(ReportPrintFunctions, EveryRoutedCodeHasItsFunction) {
    PrintItemTable table;
    RegisterReportPrintFunctions(table);
    std::string missing;
    for (int i = 0; i < PrintItemRouteCount(); ++i) {
        const PrintItemRoute& route = PrintItemRouteAt(i);
        if (table.FunctionOf(route.code) == nullptr)
            missing += std::to_string(route.code) + " " + route.function + "\n";
    }
    EXPECT_EQ(missing, "");
}
