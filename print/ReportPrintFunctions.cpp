#include "print/ReportPrintFunctions.h"

#include "print/sections/substructure/GirderSupportPrint.h"
#include "print/sections/substructure/LiveReactionPrint.h"
#include "print/sections/substructure/PilePrintFormulas.h"
#include "print/sections/substructure/PileStressPrint.h"
#include "print/sections/superstructure/BeamCheckPrint.h"
#include "print/sections/superstructure/FreeLoadPrint.h"
#include "print/sections/superstructure/LiveMomentShearPrint.h"
#include "print/sections/superstructure/LoadSpecPrint.h"

void RegisterReportPrintFunctions(PrintItemTable& table) {
    RegisterBeamCheckPrint(table);
    RegisterLoadSpecPrint(table);
    RegisterPilePrintFormulas(table);
    RegisterPileResultPrint(table);
    RegisterLiveMomentShearPrint(table);
    RegisterFreeLoadPrint(table);
    // The support chapters repeat beam-check items through the functions plugged
    // in above, so they come after them.
    RegisterSubstructurePrintItems(table);
    RegisterReactionPrint(table);
}
