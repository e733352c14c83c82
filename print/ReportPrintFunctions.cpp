#include "print/ReportPrintFunctions.h"

#include "print/sections/substructure/GirderSupportPrint.h"
#include "print/sections/superstructure/LiveMomentShearPrint.h"
#include "print/sections/superstructure/MainGirderLiveReactionPrint.h"

void RegisterReportPrintFunctions(PrintItemTable& table) {
    RegisterMainGirderLiveReactionPrint(table);
    RegisterLiveMomentShearPrint(table);
    // The support chapters repeat beam-check items through the functions plugged
    // in above, so they come after them.
    RegisterSubstructurePrintItems(table);
}
