#include "print/ReportPrintFunctions.h"

#include "print/sections/substructure/PilePrintFormulas.h"
#include "print/sections/superstructure/BeamCheckPrint.h"

void RegisterReportPrintFunctions(PrintItemTable& table) {
    RegisterBeamCheckPrint(table);
    RegisterPilePrintFormulas(table);
}
