#include "print/ReportPrintFunctions.h"

#include "print/sections/substructure/GirderSupportPrint.h"
#include "print/sections/superstructure/LiveMomentShearPrint.h"

void RegisterReportPrintFunctions(PrintItemTable& table) {
    RegisterLiveMomentShearPrint(table);
    // The support chapters repeat beam-check items through the functions plugged
    // in above, so they come after them.
    RegisterSubstructurePrintItems(table);
}
