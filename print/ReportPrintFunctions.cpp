#include "print/ReportPrintFunctions.h"

#include "print/sections/substructure/EmbedmentPrint.h"
#include "print/sections/substructure/GirderSupportPrint.h"
#include "print/sections/substructure/PilePrintFormulas.h"
#include "print/sections/superstructure/BeamCheckPrint.h"
#include "print/sections/superstructure/BracingBoltPrint.h"
#include "print/sections/superstructure/LoadSpecPrint.h"

void RegisterReportPrintFunctions(PrintItemTable& table) {
    RegisterBeamCheckPrint(table);
    RegisterLoadSpecPrint(table);
    RegisterBracingBoltPrint(table);
    RegisterPilePrintFormulas(table);
    RegisterEmbedmentPrint(table);
    // The support chapters repeat beam-check items through the functions plugged
    // in above, so they come after them.
    RegisterSubstructurePrintItems(table);
}
