/*
 * Binds the chapter titles and the pile summary, then gives the two repeating items the function
 * FunctionOf returns for the free-load table, which therefore has to be bound earlier.
 */
#include "print/sections/substructure/GirderSupportPrint.h"

#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"

// ---- Routing

namespace {

void printCheckTitle(PrintItemContext& c, const int*) { c.shared.PrintCheckTitle(c.dc, c.page, c.y); }

} // namespace

void RegisterSubstructurePrintItems(PrintItemTable& table) {
    const PrintItemBinding own[] = {
        {ReportItem::GirderSupportTitle, printCheckTitle},
        {ReportItem::PileReactionTitle, printCheckTitle},
        {ReportItem::PileLiveSummary, PrintPileLiveSummary},
    };
    table.SetPrintFunctions(own);

    // The repeated beam-check sections print what the item they repeat prints.
    using I = ReportItem;
    struct Repeat {
        ReportItem item;
        ReportItem repeated;
    };
    // Both chapters repeat the same beam-check item; a further repeat needs just another row.
    const Repeat repeats[] = {
        {I::GirderSupportFreeLoadTable, I::FreeLoadTable},
        {I::PileReactionFreeLoadTable, I::FreeLoadTable},
    };
    for (const Repeat& r : repeats)
        table.SetPrintFunction(r.item, table.FunctionOf(r.repeated));
}
