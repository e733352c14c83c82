#include "print/ReportPrintFunctions.h"

#include "print/sections/substructure/GirderSupportPrint.h"

void RegisterReportPrintFunctions(PrintItemTable& table) {
    RegisterSubstructurePrintItems(table);
}
